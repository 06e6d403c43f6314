#pragma once
// The sales screens join the screen registry under their class names.

void registerSalesScreens();
