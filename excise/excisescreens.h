#pragma once
// The excise screens join the screen registry under their class names.

void registerExciseScreens();
