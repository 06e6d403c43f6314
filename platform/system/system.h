#pragma once
// What the Windows calls do for the screens: the program folder and path
// resolution, sending keys, window regions, sleeping and starting another program.

#include <QPoint>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <functional>

namespace sys {

// The program folder is read once at start (the executable's folder); tests set their own.
void setProgramFolder(const QString &folder);
QString programFolder();          // App.Path; the executable's folder until set
QString basePath();               // the parent of the program folder

// Joins a path written with "\" (or "/"), taking each existing component without regard to
// letter case ("\PICTURES\save.bmp" finds pictures/save.bmp). Missing tail components are kept
// as written. Relative paths are taken from the program folder.
QString resolvePath(const QString &path);
QString resolveUnderBase(const QString &relative);   // BasePath & "\" & relative
bool fileExists(const QString &path);                // through resolvePath

// SendKeys: "{DOWN}", "{HOME}", "{RIGHT}", "{F4}", "{TAB}", "{ENTER}" or "~", plain text, and the
// prefixes + (Shift), ^ (Ctrl), % (Alt) before one key. Keys go to the focused object at once.
void sendKeys(const QString &keys);

// CreateEllipticRgn: the ellipse in the bounding box, in pixels of the window.
QRegion ellipticRegion(int left, int top, int right, int bottom);

// ReleaseCapture with the move message after it: from the mouse press that calls it until the
// left button is released, every mouse move goes to `follow` with the mouse's place on the
// screen (the caller moves its control there) and to nothing else.
void dragWithMouse(std::function<void(QPoint globalPos)> follow);
bool dragging();   // a drag is under way

// Sleep: blocks the calling thread. The length passes through one scale so tests can shorten it.
void sleepMs(int milliseconds);
void setSleepScale(double scale);  // 1 = real time, 0 = no wait
double sleepScale();
long long totalSleptMs();          // the lengths asked for, unscaled, since start (for tests)

// Shell: starts a program without waiting. Returns false when it cannot start.
bool startProgram(const QString &program, const QStringList &arguments = {},
                  const QString &workingFolder = {});

} // namespace sys
