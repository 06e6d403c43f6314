#pragma once
// Window calls that act on widgets: the elliptic window region and dragging a control with the
// mouse (the capture-release idiom).

#include <QRegion>

class QWidget;

namespace forms {

class Control;

// SetWindowRgn: the widget (its window frame when it sits in an MDI child window) shows only the region.
void setWindowRegion(QWidget *window, const QRegion &region);
void clearWindowRegion(QWidget *window);

// Every press of the left button on the control moves it with the mouse
// inside its container until the button is released.
void enableMouseDrag(Control *control);
void startMouseDrag(Control *control);   // from a MouseDown handler: follow the mouse now

} // namespace forms
