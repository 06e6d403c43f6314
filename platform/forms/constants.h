#pragma once
// The run time's named constants that the screens use with the forms layer.

namespace forms {

// MsgBox buttons, icons, default button and answers.
enum : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
    vbApplicationModal = 0, vbSystemModal = 4096,
};
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Show modes, window states, unload modes, mouse pointers.
enum : int { vbModeless = 0, vbModal = 1 };
enum : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3, vbFormMDIForm = 4 };
enum : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

// Check box values.
enum : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// Mouse buttons and shift state.
enum : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Key codes (KeyDown/KeyUp) and characters (KeyPress).
enum : int {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18,
    vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36,
    vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46,
    vbKey0 = 48, vbKeyA = 65, vbKeyNumpad0 = 96,
    vbKeyF1 = 112, vbKeyF2 = 113, vbKeyF4 = 115, vbKeyF5 = 116, vbKeyF8 = 119, vbKeyF9 = 120, vbKeyF12 = 123,
};

// Combo box and list box styles; DTPicker formats; alignment.
enum : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };
enum : int { vbListBoxStandard = 0, vbListBoxCheckbox = 1 };
enum : int { dtpLongDate = 0, dtpShortDate = 1, dtpTime = 2, dtpCustom = 3 };
enum : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

} // namespace forms
