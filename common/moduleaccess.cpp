/*
 * Decides whether the signed-in user may open a screen by joining a process-wide map of class
 * names to columns with the user's switches, which are read from the database again for each check
 * of a screen that has columns. One listed column that is on is enough. A class without an entry
 * is open, so the map must be filled before the first check.
 */
#include "common/moduleaccess.h"

#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

const char *const kColumns[] = {"MASTER", "PURCHASE", "STORE",  "PRODUCTION", "A57F4",     "QUALITY", "LI", "SALES",
                                "ACCOUNT", "PAYROLL", "EXCISE", "MARKETING",  "A",         "B",       "C",  "D"};

std::map<QString, QStringList> &gates()
{
    static std::map<QString, QStringList> screens;
    return screens;
}

} // namespace

std::map<QString, bool> ModuleSwitches(int userId)
{
    std::map<QString, bool> on;
    // Puts every known column in the map as off; the row loop then asks for exactly these names.
    for (const char *c : kColumns)
        on[QString::fromLatin1(c)] = false;
    data::Recordset rs(run::LoginConnection(), QStringLiteral("SELECT * FROM ModuleAccess WHERE userid = ?"), {userId});
    for (; !rs.EOF(); rs.MoveNext()) {
        for (auto &[column, value] : on) {
            const rt::Variant v = rs.value(column);
            value = !v.isNull() && rt::CStr(v) == QLatin1String("Y");
        }
    }
    return on;
}

void setScreenModules(const QString &className, const QStringList &columns)
{
    // An empty list opens the screen again rather than closing it.
    if (columns.isEmpty())
        gates().erase(className);
    else
        gates()[className] = columns;
}

QStringList screenModules(const QString &className)
{
    const auto it = gates().find(className);
    return it == gates().end() ? QStringList() : it->second;
}

void clearScreenModules() { gates().clear(); }

bool ScreenAllowed(const QString &className)
{
    const QStringList columns = screenModules(className);
    if (columns.isEmpty())
        return true;
    try {
        const std::map<QString, bool> on = ModuleSwitches(run::LoginUserId);
        for (const QString &c : columns) {
            // A column name that is not in kColumns is never found here and so grants nothing.
            const auto it = on.find(c);
            if (it != on.end() && it->second)
                return true;
        }
    } catch (const rt::Error &e) {
        // No readable access row is no access.
        rt::logSwallowed("module access", e);
    }
    return false;
}

bool ScreenAllowedOrRefused(const QString &className)
{
    if (ScreenAllowed(className))
        return true;
    forms::Beep();
    forms::MsgBox(NoRightsText(), forms::vbOKOnly);
    return false;
}

QString NoRightsText() { return QStringLiteral("You Have No Rights to Access This Utility"); }
