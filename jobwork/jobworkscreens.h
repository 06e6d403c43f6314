#pragma once
// The labour-charge screens join the screen registry under their class names.

void registerJobworkScreens();
