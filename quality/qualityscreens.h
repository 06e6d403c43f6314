#pragma once
// The quality screens join the screen registry under their class names.

void registerQualityScreens();
