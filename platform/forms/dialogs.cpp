/*
 * Free functions such as MsgBox and InputBox fill in a request and pass it to whichever hook
 * dialogHook() returns at that moment. With none installed, that is the QtDialogs object, which
 * opens real windows and runs nested event loops. A DialogScript installs itself while it lives
 * and answers from queues filled beforehand, recording what would have been shown. The hook
 * pointer, program title and last pointer shape are file-wide state shared by all callers.
 */
#include "platform/forms/dialogs.h"
#include "platform/forms/lastresort.h"

#include "platform/forms/form.h"
#include "platform/forms/testing.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace forms {

namespace {

struct Answer { QMessageBox::StandardButton button; int value; };

// The order is that of the default-button index, so reordering a row changes which answer is the
// default. Unlisted sets fall back to OK alone, so the result is never empty and front() is valid.
std::vector<Answer> answersOf(int set)
{
    using B = QMessageBox;
    switch (set) {
    case vbOKCancel: return {{B::Ok, vbOK}, {B::Cancel, vbCancel}};
    case vbAbortRetryIgnore: return {{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}};
    case vbYesNo: return {{B::Yes, vbYes}, {B::No, vbNo}};
    case vbRetryCancel: return {{B::Retry, vbRetry}, {B::Cancel, vbCancel}};
    default: return {{B::Ok, vbOK}};
    }
}

class QtDialogs : public DialogHook {
public:
    int msgBox(const MsgBoxRequest &r) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title);
        box.setText(r.prompt);
        switch (r.icon()) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        const auto answers = answersOf(r.buttonSet());
        QMessageBox::StandardButtons all;
        for (const Answer &a : answers) all |= a.button;
        box.setStandardButtons(all);
        // The masked value is 0, 256, 512 or 768, giving index 0 to 3. With vbYesNo plus 256 the
        // index is 1, which is No; an index past the end leaves the choice to Qt.
        const int def = r.defaultButton() / 256;
        if (def < int(answers.size())) box.setDefaultButton(answers[def].button);
        // A named local, so it lasts until exec() has returned.
        const NestedLoop nested;
        const auto clicked = QMessageBox::StandardButton(box.exec());
        for (const Answer &a : answers)
            if (a.button == clicked) return a.value;
        // Closed by Esc or the close box: the cancel answer when there is one.
        for (const Answer &a : answers)
            if (a.value == vbCancel || a.value == vbNo) return a.value;
        // Reached when the set has neither answer: OK alone gives vbOK.
        return answers.front().value;
    }

    std::optional<QString> inputBox(const InputBoxRequest &r) override
    {
        bool ok = false;
        const NestedLoop nested;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), r.title, r.prompt,
                                                   QLineEdit::Normal, r.defaultText, &ok);
        if (!ok) return std::nullopt;
        return text;
    }

    // Blocks in the form's own event loop until the form is hidden or unloaded.
    void showModal(Form &form) override { form.runModalLoop(); }
    void beep() override { QApplication::beep(); }
    // Qt stacks override cursors, so the stack is emptied first; otherwise repeated calls would
    // pile up and vbDefault would not bring the normal cursor back.
    void setMousePointer(int pointer) override
    {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        if (pointer == vbHourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (pointer != vbDefault) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
};

QtDialogs g_qt;
DialogHook *g_hook = nullptr;
QString g_title = QStringLiteral("Tavrin ERP");
int g_pointer = vbDefault;

} // namespace

// Works from the same table as the real box but opens nothing, so a script can use it when no
// answer is queued.
int MsgBoxRequest::defaultAnswer() const
{
    const auto answers = answersOf(buttonSet());
    const size_t def = size_t(defaultButton() / 256);
    return def < answers.size() ? answers[def].value : answers.front().value;
}

DialogHook &dialogHook() { return g_hook ? *g_hook : g_qt; }
// The hook is not owned: it must outlive its installation.
void setDialogHook(DialogHook *hook) { g_hook = hook; }
void setProgramTitle(const QString &title) { g_title = title; }
QString programTitle() { return g_title; }

int MsgBox(const QString &prompt, int buttons, std::optional<QString> title)
{
    MsgBoxRequest r;
    r.prompt = prompt;
    r.buttons = buttons;
    r.title = title ? *title : g_title;
    return dialogHook().msgBox(r);
}

QString InputBox(const QString &prompt, std::optional<QString> title, const QString &defaultText)
{
    InputBoxRequest r{prompt, title ? *title : g_title, defaultText};
    // Cancel and an empty entry both come back as an empty string here; only the hook tells them
    // apart.
    return dialogHook().inputBox(r).value_or(QString());
}

void Beep() { dialogHook().beep(); }

void setMousePointer(int pointer)
{
    // Kept here so that mousePointer() answers the same whichever hook is in force.
    g_pointer = pointer;
    dialogHook().setMousePointer(pointer);
}

int mousePointer() { return g_pointer; }

// ---- DialogScript

namespace testing {

DialogScript::DialogScript() { setDialogHook(this); }
// Removes only itself: a hook installed later stays in place.
DialogScript::~DialogScript() { if (&dialogHook() == this) setDialogHook(nullptr); }

void DialogScript::answer(int vbAnswer) { m_answers.push_back(vbAnswer); }
void DialogScript::answerInput(const QString &text) { m_inputs.push_back(text); }
void DialogScript::cancelInput() { m_inputs.push_back(std::nullopt); }
void DialogScript::onModal(std::function<void(Form &)> act) { m_modals.push_back(std::move(act)); }

std::vector<Shown> DialogScript::messages() const
{
    std::vector<Shown> out;
    for (const Shown &s : m_shown)
        if (s.kind == Shown::Message) out.push_back(s);
    return out;
}

// Looks at the last entry of whatever kind; for a modal show that is the form's name.
QString DialogScript::lastPrompt() const { return m_shown.empty() ? QString() : m_shown.back().prompt; }

// Empties queues and records alike, but the script stays installed.
void DialogScript::clear()
{
    m_answers.clear();
    m_inputs.clear();
    m_modals.clear();
    m_shown.clear();
    m_pointers.clear();
    m_beeps = 0;
    m_unanswered = 0;
}

int DialogScript::msgBox(const MsgBoxRequest &r)
{
    m_shown.push_back({Shown::Message, r.prompt, r.title, r.buttons, {}});
    if (m_answers.empty()) {
        ++m_unanswered;
        return r.defaultAnswer();
    }
    const int a = m_answers.front();
    m_answers.pop_front();
    return a;
}

std::optional<QString> DialogScript::inputBox(const InputBoxRequest &r)
{
    m_shown.push_back({Shown::Input, r.prompt, r.title, 0, r.defaultText});
    if (m_inputs.empty()) {
        ++m_unanswered;
        // Acts as OK pressed on the untouched default, not as Cancel.
        return r.defaultText;
    }
    // Taken apart rather than copied whole: GCC 12 misreads a copied optional<QString> at -O2.
    const bool cancelled = !m_inputs.front().has_value();
    QString text = cancelled ? QString() : *m_inputs.front();
    m_inputs.pop_front();
    if (cancelled)
        return std::nullopt;
    return text;
}

void DialogScript::showModal(Form &form)
{
    m_shown.push_back({Shown::Modal, form.Name(), form.Caption(), 0, {}});
    if (m_modals.empty()) {
        ++m_unanswered;
        // With no action queued nobody would close the form, so it is unloaded at once.
        form.Unload();
        return;
    }
    // Taken off the queue before it runs, so a modal show inside the action gets the next entry,
    // not this one again.
    auto act = std::move(m_modals.front());
    m_modals.pop_front();
    // The plain widget show; Show(vbModal) would lead back into this hook.
    form.show();
    act(form);
    // The action may have unloaded or hidden the form itself.
    if (form.isLoaded() && form.isVisible()) form.Hide();
}

} // namespace testing
} // namespace forms
