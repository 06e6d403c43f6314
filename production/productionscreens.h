#pragma once
// The production screens join the screen registry under their class names.

void registerProductionScreens();
