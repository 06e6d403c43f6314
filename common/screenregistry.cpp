/*
 * Keeps a map from class name to the functions that reach a screen, filled by registerScreen and
 * read by the openers. openScreen gives the shared instance, newScreen a separate one from the
 * maker, and existingScreen looks only for one already made. The two openers ask for module access
 * before they look in the map, while existingScreen asks nothing and shows no message.
 */
#include "common/screenregistry.h"

#include "common/moduleaccess.h"
#include "platform/forms/dialogs.h"

#include <map>

namespace {

struct Entry {
    ScreenFactory factory;
    ScreenInstance instance;
    ScreenMaker maker;
};

std::map<QString, Entry> &registry()
{
    // Built on the first call, so a registration made while other static objects are being set up
    // still finds the map ready.
    static std::map<QString, Entry> screens;
    return screens;
}

} // namespace

void registerScreen(const QString &className, ScreenFactory factory, ScreenInstance instance, ScreenMaker maker)
{
    // A name registered again gets a whole new entry: functions left out this time are empty, not
    // carried over.
    registry()[className] = Entry{std::move(factory), std::move(instance), std::move(maker)};
}

void unregisterScreen(const QString &className) { registry().erase(className); }

void clearScreenRegistry() { registry().clear(); }

bool isScreenRegistered(const QString &className) { return registry().count(className) != 0; }

QStringList registeredScreens()
{
    QStringList names;
    for (const auto &entry : registry())
        names << entry.first;
    return names;
}

QString screenNotAvailableText(const QString &className)
{
    return QStringLiteral("The screen %1 is not available in this version.").arg(className);
}

QString entryNotAvailableText(const QString &caption)
{
    return QStringLiteral("\"%1\" is not available in this version.").arg(caption);
}

forms::Form *openScreen(const QString &className)
{
    // A denied screen is refused before anything is said of it.
    if (!ScreenAllowedOrRefused(className))
        return nullptr;
    auto it = registry().find(className);
    if (it == registry().end()) {
        forms::MsgBox(screenNotAvailableText(className), forms::vbInformation | forms::vbOKOnly);
        return nullptr;
    }
    return &it->second.factory();
}

forms::Form *newScreen(const QString &className)
{
    if (!ScreenAllowedOrRefused(className))
        return nullptr;
    auto it = registry().find(className);
    // Calling an empty std::function throws, so a screen without a maker is turned away here.
    if (it == registry().end() || !it->second.maker) {
        forms::MsgBox(screenNotAvailableText(className), forms::vbInformation | forms::vbOKOnly);
        return nullptr;
    }
    return it->second.maker();
}

forms::Form *existingScreen(const QString &className)
{
    auto it = registry().find(className);
    if (it == registry().end())
        return nullptr;
    if (it->second.instance)
        return it->second.instance();
    return forms::FormRegistry::byName(className);
}
