/*
 * Supplies the pieces the launcher tables are made of and ties the tables to their windows. The
 * builders turn Latin-1 literals into filled-in value structures, which the table functions nest
 * inside one another. The constructors hand each window its table by reference, and
 * registerLaunchers enters the window classes in the screen registry, so it has to run before a
 * launcher is asked for by name.
 */
#include "app/launchers/launchers.h"

#include "app/launchers/tablebuild.h"
#include "common/screenregistry.h"

namespace launchers::build {

EntryAction nothing() { return EntryAction{}; }

EntryAction closeLauncher()
{
    EntryAction a;
    a.kind = EntryAction::Close;
    return a;
}

EntryAction showPanel(const char *panel)
{
    EntryAction a;
    a.kind = EntryAction::Panel;
    a.target = QString::fromLatin1(panel);
    return a;
}

EntryAction open(const char *target, bool clear)
{
    EntryAction a;
    a.kind = EntryAction::Open;
    a.target = QString::fromLatin1(target);
    a.clearDrillDown = clear;
    return a;
}

// Calls open() without its second argument, so DrillDownNumber keeps its value. An empty literal
// still gives a non-null string and would set the run-wide type to empty; only a null pointer
// leaves that type alone.
EntryAction openWithRegister(const char *target, const char *registerType)
{
    EntryAction a = open(target);
    a.registerType = QString::fromLatin1(registerType);
    return a;
}

EntryAction openWithPresets(const char *target, std::vector<Preset> presets, bool clear)
{
    EntryAction a = open(target, clear);
    a.presets = std::move(presets);
    return a;
}

Preset text(const char *control, const char *value)
{
    return {Preset::Text, QString::fromLatin1(control), QString::fromLatin1(value)};
}

// The state travels as a word because Preset has one string field for every kind of value.
Preset option(const char *control, bool value)
{
    return {Preset::Option, QString::fromLatin1(control), value ? QStringLiteral("True") : QStringLiteral("False")};
}

Preset hide(const char *control) { return {Preset::Hide, QString::fromLatin1(control), QString()}; }

Preset date(const char *control, const char *runWideDate)
{
    return {Preset::Date, QString::fromLatin1(control), QString::fromLatin1(runWideDate)};
}

// Leaves panel, backColor and kind at their defaults, which gives a push button in the window
// itself. Tables with panels amend the returned copy.
ButtonDef button(int tab, int column, int row, const char *name, const char *caption, EntryAction action)
{
    ButtonDef b;
    b.tab = tab;
    b.column = column;
    b.row = row;
    b.name = QString::fromLatin1(name);
    b.caption = QString::fromLatin1(caption);
    b.action = std::move(action);
    return b;
}

// The result is always enabled; for a greyed entry, clear the flag on the result before putting it
// into its menu.
MenuEntryDef entry(const char *name, const char *caption, EntryAction action)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), std::move(action), true};
}

QString hyphens(int n) { return QString(n, QLatin1Char('-')); }

} // namespace launchers::build

// Launcher keeps a reference to the table, not a copy, so the object returned by the table
// function has to outlive the window.
frmmodulemaster::frmmodulemaster() : Launcher(launchers::masterLauncherTable()) {}
FRMmodulePURCHASEMODULE::FRMmodulePURCHASEMODULE() : Launcher(launchers::purchaseLauncherTable()) {}
FRMmoduleSTOREMODULE::FRMmoduleSTOREMODULE() : Launcher(launchers::storeLauncherTable()) {}
FRMmodulePRODUCTIONMODULE::FRMmodulePRODUCTIONMODULE() : Launcher(launchers::productionLauncherTable()) {}
FRMmodule57F4::FRMmodule57F4() : Launcher(launchers::f57F4LauncherTable()) {}
FRMmoduleQUALITYMODULE::FRMmoduleQUALITYMODULE() : Launcher(launchers::qualityLauncherTable()) {}
FRMmoduleLI::FRMmoduleLI() : Launcher(launchers::labourChargeLauncherTable()) {}
FRMmoduleSALES::FRMmoduleSALES() : Launcher(launchers::salesLauncherTable()) {}
FRMmoduleACCOUNTMODULE::FRMmoduleACCOUNTMODULE() : Launcher(launchers::accountLauncherTable()) {}
FRMmodulePAYROLLMODULE::FRMmodulePAYROLLMODULE() : Launcher(launchers::payrollLauncherTable()) {}
FRMmoduleEXCISE::FRMmoduleEXCISE() : Launcher(launchers::exciseLauncherTable()) {}
FRMmoduleMARKETING::FRMmoduleMARKETING() : Launcher(launchers::marketingLauncherTable()) {}
FRMMODULECRM::FRMMODULECRM() : Launcher(launchers::crmLauncherTable()) {}

namespace launchers {

// Holds addresses, so the tables must live as long as the program. The first call runs all
// thirteen table functions and later calls return the same vector. A new launcher needs a line
// here besides its constructor and its registration.
const std::vector<const LauncherTable *> &allLauncherTables()
{
    static const std::vector<const LauncherTable *> tables = {
        &masterLauncherTable(),     &purchaseLauncherTable(),     &storeLauncherTable(),
        &productionLauncherTable(), &f57F4LauncherTable(),        &qualityLauncherTable(),
        &labourChargeLauncherTable(), &salesLauncherTable(),      &accountLauncherTable(),
        &payrollLauncherTable(),    &exciseLauncherTable(),       &marketingLauncherTable(),
        &crmLauncherTable(),
    };
    return tables;
}

} // namespace launchers

// Each string repeats the class name as declared, capitals included: frmmodulemaster, but
// FRMMODULECRM.
void registerLaunchers()
{
    registerScreen<frmmodulemaster>(QStringLiteral("frmmodulemaster"));
    registerScreen<FRMmodulePURCHASEMODULE>(QStringLiteral("FRMmodulePURCHASEMODULE"));
    registerScreen<FRMmoduleSTOREMODULE>(QStringLiteral("FRMmoduleSTOREMODULE"));
    registerScreen<FRMmodulePRODUCTIONMODULE>(QStringLiteral("FRMmodulePRODUCTIONMODULE"));
    registerScreen<FRMmodule57F4>(QStringLiteral("FRMmodule57F4"));
    registerScreen<FRMmoduleQUALITYMODULE>(QStringLiteral("FRMmoduleQUALITYMODULE"));
    registerScreen<FRMmoduleLI>(QStringLiteral("FRMmoduleLI"));
    registerScreen<FRMmoduleSALES>(QStringLiteral("FRMmoduleSALES"));
    registerScreen<FRMmoduleACCOUNTMODULE>(QStringLiteral("FRMmoduleACCOUNTMODULE"));
    registerScreen<FRMmodulePAYROLLMODULE>(QStringLiteral("FRMmodulePAYROLLMODULE"));
    registerScreen<FRMmoduleEXCISE>(QStringLiteral("FRMmoduleEXCISE"));
    registerScreen<FRMmoduleMARKETING>(QStringLiteral("FRMmoduleMARKETING"));
    registerScreen<FRMMODULECRM>(QStringLiteral("FRMMODULECRM"));
}
