#pragma once
// The common frame of the entry and report screens: caption, window state and background on load,
// and the proportional enlargement of every control when the window is shown maximised.
//
// One layout record (run::FormLayout) serves the whole program; the window prepared or resized
// last owns it.

#include <QString>
#include <vector>

namespace forms {
class Form;
}

// In a screen's load event: caption, window state from setting E, background picture, layout.
// Errors go to ShowErrorMessage and skip the remaining steps.
void PrepareForm(forms::Form &form);
// Remembers the window's size and every control's position (line end points for lines).
void RecordControlLayout(forms::Form &form);
// In a screen's resize event: enlarges every control by the window's growth while maximised.
void ResizeFormControls(forms::Form &form);

// The back colour of every enlarged control (&HBBGGRR).
constexpr unsigned ResizedBackColor = 0xC0DCE3u;
