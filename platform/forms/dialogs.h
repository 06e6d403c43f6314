#pragma once
// MsgBox, InputBox, Beep, the mouse pointer and every modal show go through one replaceable
// hook, so tests answer them and read back what was shown.

#include "platform/forms/constants.h"

#include <QString>

#include <optional>

namespace forms {

class Form;

struct MsgBoxRequest {
    QString prompt;
    QString title;
    int buttons = vbOKOnly;   // the whole Buttons argument
    int buttonSet() const { return buttons & 7; }
    int icon() const { return buttons & 0x70; }
    int defaultButton() const { return buttons & 0x300; }
    int defaultAnswer() const;  // what Enter would answer
};

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

class DialogHook {
public:
    virtual ~DialogHook() = default;
    virtual int msgBox(const MsgBoxRequest &request) = 0;               // vbOK, vbYes, ...
    virtual std::optional<QString> inputBox(const InputBoxRequest &request) = 0;  // nullopt: Cancel
    virtual void showModal(Form &form) = 0;                             // returns when it closes
    virtual void beep() = 0;
    virtual void setMousePointer(int pointer) = 0;                      // vbDefault, vbHourglass
};

// The hook in force (Qt dialogs unless replaced); setDialogHook(nullptr) restores them.
DialogHook &dialogHook();
void setDialogHook(DialogHook *hook);

// The program's title: the title of a message box that names none.
void setProgramTitle(const QString &title);
QString programTitle();

int MsgBox(const QString &prompt, int buttons = vbOKOnly, std::optional<QString> title = std::nullopt);
QString InputBox(const QString &prompt, std::optional<QString> title = std::nullopt,
                 const QString &defaultText = {});  // "" on Cancel
void Beep();
void setMousePointer(int pointer);  // Screen.MousePointer
int mousePointer();

} // namespace forms
