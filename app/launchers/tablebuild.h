#pragma once
// Builders that keep the launcher tables one line per entry.

#include "app/launchers/launcher.h"

namespace launchers::build {

EntryAction nothing();
EntryAction closeLauncher();
EntryAction showPanel(const char *panel);
// Opens the screen; `clear` first sets DrillDownNumber to 0.
EntryAction open(const char *target, bool clear = false);
EntryAction openWithRegister(const char *target, const char *registerType);
EntryAction openWithPresets(const char *target, std::vector<Preset> presets, bool clear = false);

Preset text(const char *control, const char *value);
Preset option(const char *control, bool value);
Preset hide(const char *control);
Preset date(const char *control, const char *runWideDate);

ButtonDef button(int tab, int column, int row, const char *name, const char *caption, EntryAction action);
MenuEntryDef entry(const char *name, const char *caption, EntryAction action);

// The caption of a menu entry made of n hyphens (an ordinary entry that does nothing).
QString hyphens(int n);

} // namespace launchers::build
