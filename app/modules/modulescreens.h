#pragma once
// Every screen of the build joins the registry by its class name, so launchers, shortcut keys and
// the drill-down open it by that name.

void registerModuleScreens();
