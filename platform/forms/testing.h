#pragma once
// DialogScript: for tests. While it lives it answers every message box, input box and modal show
// from queued answers and records what was shown.

#include "platform/forms/dialogs.h"

#include <deque>
#include <functional>
#include <vector>

namespace forms::testing {

struct Shown {
    enum Kind { Message, Input, Modal } kind = Message;
    QString prompt;      // the text, or the form's class name for a modal show
    QString title;       // the title, or the form's caption
    int buttons = 0;     // the whole Buttons argument of a message box
    int icon() const { return buttons & 0x70; }
    int buttonSet() const { return buttons & 7; }
    int defaultButton() const { return buttons & 0x300; }
    QString defaultText;
};

class DialogScript : public DialogHook {
public:
    DialogScript();
    ~DialogScript() override;
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    void answer(int vbAnswer);                        // the next message box answers this
    void answerInput(const QString &text);            // the next input box returns this
    void cancelInput();
    void onModal(std::function<void(Form &)> act);    // runs inside the next modal show

    const std::vector<Shown> &shown() const { return m_shown; }
    std::vector<Shown> messages() const;              // message boxes only
    QString lastPrompt() const;
    int beeps() const { return m_beeps; }
    const std::vector<int> &pointers() const { return m_pointers; }
    int unanswered() const { return m_unanswered; }   // boxes answered by their default button
    void clear();

    int msgBox(const MsgBoxRequest &request) override;
    std::optional<QString> inputBox(const InputBoxRequest &request) override;
    void showModal(Form &form) override;
    void beep() override { ++m_beeps; }
    void setMousePointer(int pointer) override { m_pointers.push_back(pointer); }

private:
    std::deque<int> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<std::function<void(Form &)>> m_modals;
    std::vector<Shown> m_shown;
    std::vector<int> m_pointers;
    int m_beeps = 0, m_unanswered = 0;
};

} // namespace forms::testing
