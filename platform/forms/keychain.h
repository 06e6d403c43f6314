#pragma once
// KeyChain: Enter (and the arrows) move the focus along a list of controls, and focus colours
// are painted on entry and exit. It runs after the screen's own key handler, so a handler that
// sets KeyAscii (or KeyCode) to 0 or moves the focus itself overrides the chain for that key.

#include "platform/forms/control.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace forms {

struct FocusColours {
    std::uint32_t focusBack = 0x000000, focusFore = 0xFFFFFF;   // white on black while focused
    std::uint32_t blurBack = 0xC0DCE3, blurFore = 0x000000;     // black on &HC0DCE3 after
};

class KeyChain {
public:
    // Which arrows a control gives to the chain. Automatic: single-line text boxes and buttons
    // give all four, combo boxes Left and Right, date pickers, lists and multi-line boxes none.
    enum class Arrows { Automatic, All, LeftRight, UpDown, None };

    KeyChain() = default;
    explicit KeyChain(std::vector<Control *> order) { setOrder(std::move(order)); }
    void setOrder(std::vector<Control *> order);
    void setArrows(Control *c, Arrows a);
    void setLast(std::function<void()> atEnd) { m_atEnd = std::move(atEnd); }  // Enter on the last one
    void setWrap(bool wrap) { m_wrap = wrap; }
    void attach();                                 // installs the key hooks on every control
    void attachFocusColours(const FocusColours &colours = {});

    bool next(Control *from);                      // focus the next control that can take it
    bool previous(Control *from);

private:
    Arrows arrowsOf(Control *c) const;
    int position(Control *c) const;
    bool moveFrom(int pos, int step);
    std::vector<Control *> m_order;
    std::vector<std::pair<Control *, Arrows>> m_arrows;
    std::function<void()> m_atEnd;
    bool m_wrap = false;
};

} // namespace forms
