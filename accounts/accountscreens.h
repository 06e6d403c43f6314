#pragma once
// The accounts screens join the screen registry under their class names.

void registerAccountScreens();
