#include "platform/forms/keychain.h"

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

namespace forms {

void KeyChain::setOrder(std::vector<Control *> order) { m_order = std::move(order); }

void KeyChain::setArrows(Control *c, Arrows a)
{
    for (auto &p : m_arrows)
        if (p.first == c) { p.second = a; return; }
    m_arrows.emplace_back(c, a);
}

KeyChain::Arrows KeyChain::arrowsOf(Control *c) const
{
    for (const auto &p : m_arrows)
        if (p.first == c && p.second != Arrows::Automatic) return p.second;
    if (auto *t = qobject_cast<TextBox *>(c)) return t->MultiLine() ? Arrows::None : Arrows::All;
    if (qobject_cast<ComboBox *>(c)) return Arrows::LeftRight;
    if (qobject_cast<DTPicker *>(c) || qobject_cast<ListBox *>(c) || qobject_cast<ListView *>(c)) return Arrows::None;
    return Arrows::All;
}

int KeyChain::position(Control *c) const
{
    for (size_t i = 0; i < m_order.size(); ++i)
        if (m_order[i] == c) return int(i);
    return -1;
}

bool KeyChain::moveFrom(int pos, int step)
{
    const int n = int(m_order.size());
    for (int k = 1; k <= n; ++k) {
        int i = pos + step * k;
        if (i < 0 || i >= n) {
            if (!m_wrap) return false;
            i = (i % n + n) % n;
        }
        Control *c = m_order[i];
        if (c && c->isEnabled() && c->isVisible()) {
            c->SetFocus();
            return true;
        }
    }
    return false;
}

bool KeyChain::next(Control *from)
{
    const int pos = position(from);
    if (pos < 0) return false;
    if (moveFrom(pos, +1)) return true;
    if (m_atEnd) { m_atEnd(); return true; }
    return false;
}

bool KeyChain::previous(Control *from)
{
    const int pos = position(from);
    return pos >= 0 && moveFrom(pos, -1);
}

void KeyChain::attach()
{
    for (Control *c : m_order) {
        if (!c) continue;
        c->keyPressHooks.push_back([this](Control &self, int &keyAscii) {
            if (keyAscii == 13 && next(&self)) keyAscii = 0;
        });
        c->keyDownHooks.push_back([this](Control &self, int &keyCode, int shift) {
            if (shift & (vbCtrlMask | vbAltMask)) return;
            const Arrows a = arrowsOf(&self);
            const bool lr = a == Arrows::All || a == Arrows::LeftRight;
            const bool ud = a == Arrows::All || a == Arrows::UpDown;
            bool moved = false;
            if ((keyCode == vbKeyRight && lr) || (keyCode == vbKeyDown && ud)) moved = next(&self);
            else if ((keyCode == vbKeyLeft && lr) || (keyCode == vbKeyUp && ud)) moved = previous(&self);
            if (moved) keyCode = 0;
        });
    }
}

void KeyChain::attachFocusColours(const FocusColours &colours)
{
    for (Control *c : m_order) {
        if (!c) continue;
        c->focusHooks.push_back([colours](Control &self, bool got) {
            self.setBackColor(got ? colours.focusBack : colours.blurBack);
            self.setForeColor(got ? colours.focusFore : colours.blurFore);
        });
    }
}

} // namespace forms
