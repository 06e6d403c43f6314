#include "platform/system/system.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

#include <optional>

namespace sys {

namespace {

std::optional<Qt::Key> namedKey(const QString &name)
{
    static const QHash<QString, Qt::Key> keys = {
        {"DOWN", Qt::Key_Down},       {"UP", Qt::Key_Up},          {"LEFT", Qt::Key_Left},
        {"RIGHT", Qt::Key_Right},     {"HOME", Qt::Key_Home},      {"END", Qt::Key_End},
        {"TAB", Qt::Key_Tab},         {"ENTER", Qt::Key_Return},   {"ESC", Qt::Key_Escape},
        {"ESCAPE", Qt::Key_Escape},   {"DEL", Qt::Key_Delete},     {"DELETE", Qt::Key_Delete},
        {"BS", Qt::Key_Backspace},    {"BKSP", Qt::Key_Backspace}, {"BACKSPACE", Qt::Key_Backspace},
        {"PGUP", Qt::Key_PageUp},     {"PGDN", Qt::Key_PageDown},  {"INSERT", Qt::Key_Insert},
        {"INS", Qt::Key_Insert},      {"F1", Qt::Key_F1},          {"F2", Qt::Key_F2},
        {"F3", Qt::Key_F3},           {"F4", Qt::Key_F4},          {"F5", Qt::Key_F5},
        {"F6", Qt::Key_F6},           {"F7", Qt::Key_F7},          {"F8", Qt::Key_F8},
        {"F9", Qt::Key_F9},           {"F10", Qt::Key_F10},        {"F11", Qt::Key_F11},
        {"F12", Qt::Key_F12},
    };
    auto it = keys.find(name.toUpper());
    if (it == keys.end()) return std::nullopt;
    return *it;
}

QString keyText(Qt::Key key, Qt::KeyboardModifiers mods)
{
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) return {};
    switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Backspace: return QString(QChar(8));
    default: return {};
    }
}

void deliver(Qt::Key key, Qt::KeyboardModifiers mods, const QString &text)
{
    QObject *target = QGuiApplication::focusObject();
    if (!target) return;
    QPointer<QObject> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(target, &press);
    // The key may have moved the focus; the release goes where the press went, when it lives.
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(guard, &release);
    }
}

void deliverChar(QChar c, Qt::KeyboardModifiers mods)
{
    Qt::Key key = Qt::Key_unknown;
    const QChar up = c.toUpper();
    if (up >= 'A' && up <= 'Z') key = Qt::Key(Qt::Key_A + (up.unicode() - 'A'));
    else if (c >= '0' && c <= '9') key = Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
    else if (c == ' ') key = Qt::Key_Space;
    else key = Qt::Key(c.unicode());
    QString text = (mods & (Qt::ControlModifier | Qt::AltModifier)) ? QString() : QString(c);
    if (mods & Qt::ShiftModifier) text = text.toUpper();
    deliver(key, mods, text);
}

} // namespace

void sendKeys(const QString &keys)
{
    Qt::KeyboardModifiers mods;
    for (int i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == '+') { mods |= Qt::ShiftModifier; continue; }
        if (c == '^') { mods |= Qt::ControlModifier; continue; }
        if (c == '%') { mods |= Qt::AltModifier; continue; }
        if (c == '~') {
            deliver(Qt::Key_Return, mods, keyText(Qt::Key_Return, mods));
        } else if (c == '{') {
            const int close = keys.indexOf('}', i + 2);  // "{}}" names the brace itself
            if (close < 0) return;
            QString name = keys.mid(i + 1, close - i - 1);
            i = close;
            int repeat = 1;
            const int blank = name.indexOf(' ');
            if (blank > 0) {
                repeat = qMax(1, name.mid(blank + 1).toInt());
                name = name.left(blank);
            }
            for (int r = 0; r < repeat; ++r) {
                if (auto k = namedKey(name))
                    deliver(*k, mods, keyText(*k, mods));
                else if (name.size() == 1)
                    deliverChar(name.at(0), mods);
            }
        } else {
            deliverChar(c, mods);
        }
        mods = {};
    }
}

} // namespace sys
