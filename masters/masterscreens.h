#pragma once
// The master screens join the screen registry under their class names.

void registerMasterScreens();
