#pragma once
// The item master and the unit master join the screen registry under their class names.

void registerItemScreens();
