#pragma once
// The thirteen launcher windows of the main window's module buttons, each one shared instance,
// reached by class name through the screen registry.

#include "app/launchers/launcher.h"

class frmmodulemaster : public launchers::Launcher {
public:
    frmmodulemaster();
};
class FRMmodulePURCHASEMODULE : public launchers::Launcher {
public:
    FRMmodulePURCHASEMODULE();
};
class FRMmoduleSTOREMODULE : public launchers::Launcher {
public:
    FRMmoduleSTOREMODULE();
};
class FRMmodulePRODUCTIONMODULE : public launchers::Launcher {
public:
    FRMmodulePRODUCTIONMODULE();
};
class FRMmodule57F4 : public launchers::Launcher {
public:
    FRMmodule57F4();
};
class FRMmoduleQUALITYMODULE : public launchers::Launcher {
public:
    FRMmoduleQUALITYMODULE();
};
class FRMmoduleLI : public launchers::Launcher {
public:
    FRMmoduleLI();
};
class FRMmoduleSALES : public launchers::Launcher {
public:
    FRMmoduleSALES();
};
class FRMmoduleACCOUNTMODULE : public launchers::Launcher {
public:
    FRMmoduleACCOUNTMODULE();
};
class FRMmodulePAYROLLMODULE : public launchers::Launcher {
public:
    FRMmodulePAYROLLMODULE();
};
class FRMmoduleEXCISE : public launchers::Launcher {
public:
    FRMmoduleEXCISE();
};
class FRMmoduleMARKETING : public launchers::Launcher {
public:
    FRMmoduleMARKETING();
};
class FRMMODULECRM : public launchers::Launcher {
public:
    FRMMODULECRM();
};

// Registers the thirteen launchers under their class names (called once at start-up).
void registerLaunchers();
