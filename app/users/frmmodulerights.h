#pragma once
// frmModuleRights: five rights (add, edit, delete, view, preview) of one user on every screen that
// FormMaster lists, kept in UserModule. The grid shows each right as a CHECK or UNCHECK picture;
// the check box Check1 floats over the rights cell being edited.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <QPixmap>
#include <map>
#include <utility>

namespace grid {
class FlexGrid;
}

class frmModuleRights : public forms::Form {
    Q_OBJECT
public:
    frmModuleRights();

    // The five rights columns of the grid and the UserModule field each is stored in.
    static constexpr int FirstRightsCol = 2;
    static constexpr int LastRightsCol = 6;
    static QString fieldOfColumn(int col);

    enum class Mark { None, Checked, Unchecked };

    forms::Label *Label1 = nullptr;             // "User Name"
    forms::ComboBox *cmbUserName = nullptr;
    grid::FlexGrid *MSFlexGrid1 = nullptr;
    forms::CheckBox *Check1 = nullptr;
    forms::CommandButton *Command1 = nullptr;   // "&Save"
    forms::CommandButton *Command3 = nullptr;   // "&Refresh"
    forms::CommandButton *Command4 = nullptr;   // "&Exit"

    // What a cell shows: the checked mark, the unchecked mark, or no mark.
    Mark markAt(int row, int col) const;

    void Form_Load() override;
    void Form_Resize() override;
    void fillUser();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();

    // Grid and check-box events.
    void MSFlexGrid1_EnterCell();
    void MSFlexGrid1_LeaveCell();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_KeyPress(int &KeyAscii);
    void MSFlexGrid1_MouseUp(int Button, int Shift, double X, double Y);
    void MSFlexGrid1_Scroll();
    void Check1_KeyPress(int &KeyAscii);
    void cmbUserName_Click();
    void cmbUserName_Change();

protected:
    void CreateControls() override;

private:
    static bool isRightsCell(int row, int col) { return row >= 1 && col >= FirstRightsCol && col <= LastRightsCol; }
    bool quiet() const { return m_filling || m_saving; }
    // Puts the picture of the state in the cell; raises when the picture cannot be loaded.
    void setMark(int row, int col, bool checked);
    QPixmap markPicture(bool checked);
    void placeCheckBox();
    void markFromCheckBox();
    void toggleMark(int row, int col);
    void fillUserList();

    std::map<std::pair<int, int>, Mark> m_marks;
    bool m_filling = false;
    bool m_saving = false;
};
