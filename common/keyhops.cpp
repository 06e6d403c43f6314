/*
 * Moves the focus along a table of controls that the caller passes in with the key, so nothing is
 * kept between calls. Both walks compare pointers, act on the first matching row and zero the
 * caller's key code; a field that is not in the table leaves the key untouched.
 */
#include "common/keyhops.h"

#include "platform/forms/controls.h"
#include "platform/grid/flexgrid.h"

namespace keyhops {

int arrowStep(int KeyCode)
{
    if (KeyCode == forms::vbKeyDown || KeyCode == forms::vbKeyRight)
        return 1;
    if (KeyCode == forms::vbKeyUp || KeyCode == forms::vbKeyLeft)
        return -1;
    return 0;
}

bool arrow(std::initializer_list<Move> moves, forms::Control *field, int &KeyCode, std::optional<int> column)
{
    const int step = arrowStep(KeyCode);
    if (step == 0)
        return false;
    for (const Move &m : moves) {
        if (m.field != field)
            continue;
        KeyCode = 0;
        forms::Control *to = step > 0 ? m.next : m.previous;
        // The key is already zeroed, so Up on the first field is swallowed.
        if (!to)
            return true;
        if (column)
            if (auto *lines = dynamic_cast<grid::FlexGrid *>(to))
                lines->Select(1, *column);
        to->SetFocus();
        return true;
    }
    return false;
}

bool enter(std::initializer_list<std::pair<forms::Control *, forms::Control *>> steps, forms::Control *field,
           int &KeyAscii)
{
    for (const auto &[from, to] : steps)
        if (from == field) {
            KeyAscii = 0;
            // Unlike a Move's neighbours, `to` must not be null.
            to->SetFocus();
            return true;
        }
    return false;
}

} // namespace keyhops
