/*
 * Shows one user's rights as ticked or unticked pictures, a row for each form in FormMaster, and
 * writes them back to UserModule. Form_Load builds the rows, choosing a user runs fillUser, and
 * Command1_Click replaces the user's stored rows. m_marks holds the state behind the pictures, and
 * saving reads that map and not the pictures. Check1 edits the current cell, and its value counts
 * once markFromCheckBox has carried it into the map. The flags m_filling and m_saving, read
 * through quiet(), keep the grid's events from editing while code is moving through the cells.
 */
#include "app/users/frmmodulerights.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using namespace forms;

namespace {

constexpr long FileNotFound = 53;

// Raises the flag for the life of the object, whatever way the block is left.
class QuietScope {
public:
    // The destructor lowers the flag and does not restore an earlier value, so when two scopes
    // hold the same flag the end of the inner one already lowers it. Copying is deleted because a
    // dying copy would lower the flag too early.
    explicit QuietScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~QuietScope() { m_flag = false; }
    QuietScope(const QuietScope &) = delete;
    QuietScope &operator=(const QuietScope &) = delete;

private:
    bool &m_flag;
};

const QString FormModuleSql = QStringLiteral("select ModuleID from FormMaster where FormName = ?");
const QString UserIdSql = QStringLiteral("select UID from UserMaster where UName = ?");

} // namespace

QString frmModuleRights::fieldOfColumn(int col)
{
    // The five fields taken in alphabetical order against the grid's columns, so "EDIT" lives in
    // Delete and "DELETE" in Modify, "VIEW" in Preview and "Preview" in View: rows stored that
    // way must read back as they were ticked.
    static const char *const fields[] = {"Add", "Delete", "Modify", "Preview", "View"};
    // Column 3, headed EDIT, gives index 1 and so Delete. A column outside 2 to 6 gives an empty
    // string. Reading and saving both go through this method, so a change to the order would also
    // change the meaning of rows already stored.
    return col >= FirstRightsCol && col <= LastRightsCol ? QString::fromLatin1(fields[col - FirstRightsCol]) : QString();
}

frmModuleRights::frmModuleRights() : Form(QStringLiteral("frmModuleRights")) { setMdiChild(true); }

void frmModuleRights::CreateControls()
{
    setCaption(QStringLiteral("Module Rights"));
    setDesignSize(9600, 7200);

    make(Label1, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("User Name"));
    Label1->Move(240, 300, 1400, 300);
    make(cmbUserName, QStringLiteral("cmbUserName"));
    cmbUserName->Move(1680, 240, 3600, 375);
    cmbUserName->Click = [this] { cmbUserName_Click(); };
    cmbUserName->Change = [this] { cmbUserName_Change(); };

    make(MSFlexGrid1, QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->Move(240, 840, 9120, 5400);
    MSFlexGrid1->EnterCell = [this] { MSFlexGrid1_EnterCell(); };
    MSFlexGrid1->LeaveCell = [this] { MSFlexGrid1_LeaveCell(); };
    MSFlexGrid1->Click = [this] { MSFlexGrid1_Click(); };
    MSFlexGrid1->KeyPress = [this](int &k) { MSFlexGrid1_KeyPress(k); };
    MSFlexGrid1->MouseUp = [this](int b, int s, double x, double y) { MSFlexGrid1_MouseUp(b, s, x, y); };
    MSFlexGrid1->Scroll = [this] { MSFlexGrid1_Scroll(); };

    // Made after the grid, so it lies over it.
    make(Check1, QStringLiteral("Check1"));
    // The position is provisional: placeCheckBox moves the box over a cell before showing it.
    Check1->Move(0, 0, 200, 200);
    Check1->setVisible(false);
    Check1->KeyPress = [this](int &k) { Check1_KeyPress(k); };

    // The table holds the address of each member pointer, so that make can fill it in the loop.
    // The handlers are attached after the loop because the pointers are null until then.
    const struct {
        CommandButton **slot;
        const char *name, *caption;
        double left;
    } buttons[] = {{&Command1, "Command1", "&Save", 240},
                   {&Command3, "Command3", "&Refresh", 1680},
                   {&Command4, "Command4", "&Exit", 3120}};
    for (const auto &b : buttons) {
        make(*b.slot, QString::fromLatin1(b.name));
        (*b.slot)->setCaption(QString::fromLatin1(b.caption));
        (*b.slot)->Move(b.left, 6480, 1300, 500);
    }
    Command1->Click = [this] { Command1_Click(); };
    Command3->Click = [this] { Command3_Click(); };
    Command4->Click = [this] { Command4_Click(); };
    Command4->setCancel(true);
}

void frmModuleRights::Form_Load()
{
    // Setting rows and texts can raise cell events, and the flag keeps them from placing the check
    // box on a half-built grid. The old marks go too, since they are keyed by row number and the
    // rows are about to be rebuilt.
    QuietScope quiet(m_filling);
    m_marks.clear();
    try {
        grid::FlexGrid &g = *MSFlexGrid1;
        // Row 0 holds the headings and column 0 the serial number, which placeCheckBox writes when
        // a rights cell is visited.
        g.setCols(7);
        g.setRows(1);
        g.setFixedRows(1);
        g.setFixedCols(1);
        const char *headings[] = {"Sr No.", "Form Name", "ADD", "EDIT", "DELETE", "VIEW", "Preview"};
        for (int c = 0; c < 7; ++c)
            g.setTextMatrix(0, c, QString::fromLatin1(headings[c]));
        g.setColWidth(1, 2500);
        for (int c = FirstRightsCol; c <= LastRightsCol; ++c)
            g.setColWidth(c, 1000);

        data::Recordset rs(run::CompanyConnection(), QStringLiteral("select FormName from FormMaster order by rowid"));
        for (; !rs.EOF(); rs.MoveNext()) {
            // The grid grows by one row per form and the name goes in the last: the first form
            // raises the count from 1 to 2 and lands in row 1. fillUser and the save later find
            // the ModuleID from this text.
            g.setRows(g.Rows() + 1);
            g.setTextMatrix(g.Rows() - 1, 1, rs.value(0).isNull() ? QString() : rt::CStr(rs.value(0)));
        }
        rs.close();
        // Every right starts unticked. A picture that cannot be loaded raises out of both loops,
        // and the cells not yet reached keep Mark::None.
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = FirstRightsCol; c <= LastRightsCol; ++c)
                setMark(r, c, false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Outside the try block, so the user list is still filled after a failure in building the
    // grid.
    fillUserList();
    Check1->setValue(vbUnchecked);
    // The proportional resize needs this screen's own layout to start from.
    RecordControlLayout(*this);
}

void frmModuleRights::Form_Resize() { ResizeFormControls(*this); }

void frmModuleRights::fillUserList()
{
    FillCombo(*cmbUserName, QStringLiteral("select UName from UserMaster"), QStringLiteral("UName"));
}

// ---- marks ---------------------------------------------------------------------------------

frmModuleRights::Mark frmModuleRights::markAt(int row, int col) const
{
    // A lookup that adds nothing to the map: a cell that setMark never reached has no entry and
    // reads as None.
    const auto it = m_marks.find({row, col});
    return it == m_marks.end() ? Mark::None : it->second;
}

QPixmap frmModuleRights::markPicture(bool checked)
{
    const QString path = run::BasePath + (checked ? QStringLiteral("\\pictures\\CHECK.jpg")
                                                  : QStringLiteral("\\pictures\\UNCHECK.jpg"));
    // A null picture is turned into an error here, so that callers learn of a missing file and no
    // cell is given an empty picture.
    const QPixmap picture = LoadPicture(path);
    if (picture.isNull())
        rt::raise(FileNotFound, QStringLiteral("File not found: ") + path);
    return picture;
}

void frmModuleRights::setMark(int row, int col, bool checked)
{
    // Loaded before anything is changed. If it raises, the cell's picture and its entry in m_marks
    // both stay as they were and still agree, which fillUser counts on when it carries on after a
    // failure.
    const QPixmap picture = markPicture(checked);
    MSFlexGrid1->setCellPicture(row, col, picture);
    m_marks[{row, col}] = checked ? Mark::Checked : Mark::Unchecked;
}

void frmModuleRights::toggleMark(int row, int col)
{
    try {
        // Whatever is not Checked becomes Checked, so a cell without a mark is ticked by its first
        // toggle.
        setMark(row, col, markAt(row, col) != Mark::Checked);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmModuleRights::markFromCheckBox()
{
    // The box does not remember which cell it lies over; the grid's current cell is taken for it.
    // Call this while the current cell is still the one edited, as when leaving a cell, scrolling
    // or saving.
    const int row = MSFlexGrid1->Row(), col = MSFlexGrid1->Col();
    if (!isRightsCell(row, col))
        return;
    try {
        setMark(row, col, Check1->Value() == vbChecked);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- filling -------------------------------------------------------------------------------

void frmModuleRights::fillUser()
{
    // Runs on Change as well as on Click, so text that is still being typed can arrive here. Until
    // it equals a name in the list, the grid keeps what it shows.
    if (!ComboContainsText(*cmbUserName))
        return;
    QuietScope quiet(m_filling);
    grid::FlexGrid &g = *MSFlexGrid1;
    const double userId = GetNumberValue(UserIdSql, QStringLiteral("UID"), {cmbUserName->Text()});
    for (int r = 1; r < g.Rows(); ++r) {
        const double moduleId = GetNumberValue(FormModuleSql, QStringLiteral("ModuleID"), {g.TextMatrix(r, 1)});
        std::vector<rt::Variant> stored;
        try {
            // One lookup per form row, of which the first record found is used. The fields are
            // fetched by name through fieldOfColumn, so the order of columns in the table does not
            // matter.
            data::Recordset rs(run::CompanyConnection(),
                               QStringLiteral("select * from UserModule where uid = ? and ModuleID = ?"),
                               {userId, moduleId});
            if (!rs.EOF())
                for (int c = FirstRightsCol; c <= LastRightsCol; ++c)
                    stored.push_back(rs.value(fieldOfColumn(c)));
        } catch (const rt::Error &e) {
            // A row that cannot be read shows no right, as a missing one.
            rt::logSwallowed("frmModuleRights: reading the rights", e);
        }
        for (int c = FirstRightsCol; c <= LastRightsCol; ++c) {
            const rt::Variant v = stored.empty() ? rt::Variant() : stored[std::size_t(c - FirstRightsCol)];
            // A missing row, a null and an empty value all count as no right. CBool is reached
            // only with a real value.
            const bool on = !v.isNull() && !v.isEmpty() && rt::CBool(v);
            try {
                setMark(r, c, on);
            } catch (const rt::Error &e) {
                // The cell keeps the mark it had.
                rt::logSwallowed("frmModuleRights: marking a right", e);
            }
        }
    }
    // The box may still hold a tick belonging to the user shown before. Save and Scroll carry the
    // box over only while it is visible, so hiding it keeps that tick out of the new user's marks.
    Check1->setVisible(false);
    setMousePointer(vbDefault);
}

void frmModuleRights::cmbUserName_Click() { fillUser(); }
void frmModuleRights::cmbUserName_Change() { fillUser(); }

// ---- editing -------------------------------------------------------------------------------

void frmModuleRights::placeCheckBox()
{
    grid::FlexGrid &g = *MSFlexGrid1;
    const int row = g.Row(), col = g.Col();
    // The heading row, the serial number and the form name cannot be edited, so the box goes away
    // when one of them becomes current.
    if (!isRightsCell(row, col)) {
        Check1->setVisible(false);
        return;
    }
    g.setTextMatrix(row, 0, QString::number(row));
    // The box is 200 wide, so starting 95 left of the cell's middle nearly centres it: in a cell
    // 1000 wide it starts 405 from the cell's left edge.
    Check1->Move(g.Left() + g.CellLeft() + g.CellWidth() / 2 - 95, g.Top() + g.CellTop() + g.CellHeight() / 6);
    const bool checked = markAt(row, col) != Mark::Unchecked;
    Check1->setValue(checked ? vbChecked : vbUnchecked);
    try {
        setMark(row, col, checked);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Shown only once its place and value are set, then raised above the grid. With the focus
    // here, Enter is handled by Check1_KeyPress.
    Check1->setVisible(true);
    Check1->raise();
    Check1->SetFocus();
}

void frmModuleRights::MSFlexGrid1_EnterCell()
{
    if (!quiet())
        placeCheckBox();
}

void frmModuleRights::MSFlexGrid1_Click()
{
    if (!quiet())
        placeCheckBox();
}

void frmModuleRights::MSFlexGrid1_LeaveCell()
{
    if (quiet())
        return;
    // The grid's current cell is still the one being left, so the tick is stored there. The box
    // stays visible, and entering the next cell moves or hides it.
    if (isRightsCell(MSFlexGrid1->Row(), MSFlexGrid1->Col()))
        markFromCheckBox();
    else
        Check1->setVisible(false);
}

void frmModuleRights::MSFlexGrid1_KeyPress(int &KeyAscii)
{
    if (quiet())
        return;
    grid::FlexGrid &g = *MSFlexGrid1;
    if (KeyAscii == vbKeySpace && isRightsCell(g.Row(), g.Col())) {
        toggleMark(g.Row(), g.Col());
        // The box is brought into line with the toggled mark. Otherwise leaving the cell would
        // write the box's old value back over it.
        Check1->setValue(markAt(g.Row(), g.Col()) == Mark::Checked ? vbChecked : vbUnchecked);
    } else if (KeyAscii == 4 && g.Rows() <= g.FixedRows()) {
        // Ctrl+D on a grid without data rows gives it an empty one.
        g.AddItem(QString());
    }
}

void frmModuleRights::MSFlexGrid1_MouseUp(int Button, int Shift, double X, double Y)
{
    (void)Shift;
    (void)X;
    (void)Y;
    if (quiet() || Button != vbLeftButton)
        return;
    // The cell under the pointer is taken from the grid, which need not be its current cell; that
    // is why X and Y go unused. A release over the headings or the form names changes nothing.
    const int row = MSFlexGrid1->MouseRow(), col = MSFlexGrid1->MouseCol();
    if (isRightsCell(row, col))
        toggleMark(row, col);
}

void frmModuleRights::MSFlexGrid1_Scroll()
{
    if (quiet() || !Check1->Visible())
        return;
    // The box is a control of its own and does not move with the rows. Its tick is stored first,
    // then it is hidden until a cell is entered or clicked again.
    markFromCheckBox();
    Check1->setVisible(false);
}

void frmModuleRights::Check1_KeyPress(int &KeyAscii)
{
    if (KeyAscii != vbKeyReturn)
        return;
    // Clearing the code consumes the Enter key, which here means moving on to the next right.
    KeyAscii = 0;
    grid::FlexGrid &g = *MSFlexGrid1;
    const int row = g.Row(), col = g.Col();
    if (!isRightsCell(row, col))
        return;
    // Moves along the row and then to the start of the next: from row 3, column 6 it goes to row
    // 4, column 2. On the last right of the last row it stays. No tick is stored here; that work
    // is in MSFlexGrid1_LeaveCell.
    if (col < LastRightsCol)
        g.Select(row, col + 1);
    else if (row < g.Rows() - 1)
        g.Select(row + 1, FirstRightsCol);
}

// ---- buttons -------------------------------------------------------------------------------

void frmModuleRights::Command1_Click()
{
    // A tick made in the floating box and not yet carried into its cell counts.
    if (!quiet() && Check1->Visible())
        markFromCheckBox();
    // Zero stands for no user, both for text that is not in the list and for a lookup that yields
    // 0, and nothing is written for it.
    const double userId = ComboContainsText(*cmbUserName)
                              ? GetNumberValue(UserIdSql, QStringLiteral("UID"), {cmbUserName->Text()})
                              : 0;
    if (userId == 0) {
        MsgBox(QStringLiteral("Please Select User Name From List"), vbInformation);
        cmbUserName->SetFocus();
        return;
    }
    try {
        QuietScope quiet(m_saving);
        grid::FlexGrid &g = *MSFlexGrid1;
        data::Connection &db = run::CompanyConnection();
        QStringList fields;
        // The field names are collected in column order, and the values below are pushed in the
        // same order. The insert relies on the two matching.
        for (int c = FirstRightsCol; c <= LastRightsCol; ++c)
            fields << data::Connection::quoteName(fieldOfColumn(c));
        // The user's rows replaced at once: all or nothing.
        data::Transaction transaction(db);
        // Two desks replacing one user's rows would leave both sets.
        data::lockFor(db, QStringLiteral("usermodule:%1").arg(qint64(userId)));
        // The lock is taken before this delete and names the user, as in usermodule:7, so saves
        // for different users use different keys. An error after the delete skips the commit
        // below.
        db.execute(QStringLiteral("delete from UserModule where uid = ?"), {userId});
        for (int r = 1; r < g.Rows(); ++r) {
            const QString formName = g.TextMatrix(r, 1);
            // Rows without a form name, such as the empty one Ctrl+D adds, have no module to store
            // rights for.
            if (formName.isEmpty())
                continue;
            // The user, the module and the five rights make the seven values that the insert has
            // placeholders for.
            data::Params values{userId, GetNumberValue(FormModuleSql, QStringLiteral("ModuleID"), {formName})};
            for (int c = FirstRightsCol; c <= LastRightsCol; ++c)
                values.push_back(markAt(r, c) == Mark::Unchecked ? 0 : 1);
            db.execute(QStringLiteral("insert into UserModule (uid, ModuleID, %1) values (?, ?, ?, ?, ?, ?, ?)")
                           .arg(fields.join(QStringLiteral(", "))),
                       values);
        }
        transaction.commit();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Reads the user list again. The form names are read from FormMaster only in Form_Load, so a newly
// added form appears when the screen is next loaded.
void frmModuleRights::Command3_Click() { fillUserList(); }

void frmModuleRights::Command4_Click() { Unload(); }
