#pragma once
// The stores screens join the screen registry under their class names.

void registerStoresScreens();
