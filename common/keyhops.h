#pragma once
// The hops of a screen's header: where Enter and the arrow keys take the focus from each
// field. Each screen keeps its own table of fields; the walk along it is one.

#include <initializer_list>
#include <optional>
#include <utility>

namespace forms {
class Control;
}

namespace keyhops {

// Down or Right: 1; Up or Left: -1; any other key: 0.
int arrowStep(int KeyCode);

// One field's neighbours along the chain; a null neighbour keeps the focus where it is.
struct Move {
    forms::Control *field, *next, *previous;
};
// Down and Right go to the next, Up and Left to the previous, and the key is taken; a move into a
// grid starts at its first line's `column` when `column` is given. True when the key was an arrow
// and the field one of the table's.
bool arrow(std::initializer_list<Move> moves, forms::Control *field, int &KeyCode,
           std::optional<int> column = std::nullopt);

// Enter in `from` goes to `to`, and the key is taken. True when the field is one of the table's.
bool enter(std::initializer_list<std::pair<forms::Control *, forms::Control *>> steps, forms::Control *field,
           int &KeyAscii);

} // namespace keyhops
