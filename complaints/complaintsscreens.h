#pragma once
// The complaint and feedback screens join the screen registry under their class names.

void registerComplaintsScreens();
