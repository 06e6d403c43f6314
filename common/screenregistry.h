#pragma once
// The screens the shared openers (function keys, drill-down, launchers) reach by class name.
// Each screen joins when it is built, e.g. at start-up:
//   registerScreen<frmInvoice>(QStringLiteral("frmInvoice"));
// Register explicitly from the program's start-up (or a folder's own registration function):
// a registering static object in a static library is dropped by the linker when nothing else
// refers to its file.

#include "platform/forms/form.h"

#include <QString>
#include <QStringList>
#include <functional>

// Gives the screen's shared instance, loaded (forms::Default<T>()).
using ScreenFactory = std::function<forms::Form &()>;
// Gives the shared instance when it was made, without building or loading it.
using ScreenInstance = std::function<forms::Form *()>;
// Gives a new instance beside the shared one (forms::New<T>()), not loaded yet.
using ScreenMaker = std::function<forms::Form *()>;

// Without an instance function the instance is found by its class name among the forms made.
void registerScreen(const QString &className, ScreenFactory factory, ScreenInstance instance = {},
                    ScreenMaker maker = {});
template <class T>
void registerScreen(const QString &className)
{
    registerScreen(
        className, []() -> forms::Form & { return forms::Default<T>(); },
        []() -> forms::Form * { return forms::DefaultIfCreated<T>(); },
        []() -> forms::Form * { return forms::New<T>(); });
}
void unregisterScreen(const QString &className);
void clearScreenRegistry();                       // tests
bool isScreenRegistered(const QString &className); // exact name, letter case included
QStringList registeredScreens();

// The shared instance of a registered screen, built and loaded; nullptr when the screen is not
// part of this build, or the signed-in user's module access denies it (ScreenAllowed), after the
// message that says so.
// What a launcher entry with no screen behind it says: "\"<caption>\" is not available in this version."
QString entryNotAvailableText(const QString &caption);
forms::Form *openScreen(const QString &className);
// A new instance of a registered screen, not loaded yet (a drill-down that opens a window of its
// own each time); nullptr when the screen is not part of this build, was registered without a
// maker or is denied by the module access, after the message that says so.
forms::Form *newScreen(const QString &className);
// The shared instance of a registered screen when it was made (loaded or not); nullptr otherwise.
forms::Form *existingScreen(const QString &className);

// The message shown for a screen that is not part of this build.
QString screenNotAvailableText(const QString &className);
