#pragma once
// Every screen of the build joins the registry by its class name, so launchers, shortcut keys and
// the drill-down open it by that name.

void registerModuleScreens();

// Every screen a launcher offers is opened only by a user whose ModuleAccess row allows the module
// of one of the launchers that offer it (the column of that module's main-window button), and so
// is each launcher itself; the function keys, drill-downs and screens opening screens meet the
// same check. The program calls it once after registering the screens.
void gateScreensByModule();
