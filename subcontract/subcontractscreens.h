#pragma once
// The 57F4 sub-contracting screens join the screen registry under their class names.

void registerSubcontractScreens();
