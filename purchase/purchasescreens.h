#pragma once
// The purchase screens join the screen registry under their class names.

void registerPurchaseScreens();
