#pragma once
// The screens of this folder join the screen registry under their class names.

void registerUtilityScreens();
