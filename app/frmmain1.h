#pragma once
// The main window: the frame of a run after the year selection. One button per module (enabled
// as the user's ModuleAccess row says), the signed-in user, the report control every printing
// screen uses, and the area the screens open in. It closes only through Exit.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <memory>

class QMdiArea;
namespace reports {
class ReportControl;
}

class frmmain1 : public forms::Form {
    Q_OBJECT
public:
    frmmain1();
    ~frmmain1() override;

    // The module buttons as the table of the main window names them.
    struct Module {
        const char *button;     // "Command1"
        const char *caption;    // "&MASTER"
        const char *column;     // ModuleAccess column
        const char *moduleName; // CurrentModuleName
        const char *launcher;   // the launcher window's class name
    };
    static const std::vector<Module> &modules();

    forms::ControlArray<forms::CommandButton> Command;   // 1..12 and 14 the modules, 13 Exit
    forms::PictureBox *picButtons = nullptr;
    forms::Label *lbluser = nullptr;
    forms::StatusBar *StatusBar1 = nullptr;
    std::unique_ptr<reports::ReportControl> MDICrystalRpt;
    QMdiArea *mdiArea() const { return m_mdi; }

    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void Form_KeyDown(int &KeyCode, int Shift) override;
    void ModuleButton_Click(int index);
    void Command13_Click();

protected:
    void CreateControls() override;

private:
    void applyModuleAccess();
    QMdiArea *m_mdi = nullptr;
};
