/*
 * Edits group, tax details, credit days and opening balance of all parties in one grid and saves
 * them together. fillGrid() loads the parties once when the window opens, and m_filled records
 * whether the whole list was read; savegrid() refuses to run without it. The save writes the rows
 * back in a single transaction, to the party master and to the opening ledger of the current year,
 * and then closes the window. Grid columns, the select list and the save are tied together by
 * column position, so they have to change together.
 */
#include "accounts/frmoppartygroupledger.h"

#include "accounts/ledgerrebuild.h"
#include "common/bookamounts.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

namespace {
// Loading and saving move the bar one step per row and stop here: with 1200 parties it stays at
// 900 for the last 300. The bar's own maximum is 3000.
constexpr int ProgressTop = 900;

// Null and empty values become an empty text, so a missing field shows as a blank cell; other
// values are trimmed.
QString cellText(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? QString() : rt::Trim(rt::CStr(v)); }
} // namespace

frmoppartygroupledger::frmoppartygroupledger() : forms::Form(QStringLiteral("frmoppartygroupledger"))
{
    setMdiChild(true);
}

void frmoppartygroupledger::CreateControls()
{
    setCaption(QStringLiteral("Form1"));
    setDesignSize(15000, 9600);
    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(0, 0, 15000, 720);
    make(CmdMenu, 0, QStringLiteral("CmdMenu"), Picture1);
    CmdMenu[0]->setCaption(QStringLiteral("SAVE"));
    CmdMenu[0]->Move(120, 120, 1320, 480);
    CmdMenu[0]->Click = [this] { CmdMenu_Click(0); };
    make(Command1, QStringLiteral("Command1"), Picture1);
    Command1->setCaption(QStringLiteral("EXIT"));
    Command1->Move(1560, 120, 1320, 480);
    Command1->Click = [this] { Command1_Click(); };
    make(Command2, QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("OP-CL"));
    Command2->Move(13440, 840, 1320, 420);
    Command2->Click = [this] { Command2_Click(); };

    make(fa, QStringLiteral("fa"));
    fa->Move(120, 1380, 14760, 8100);
    fa->setCols(Columns);
    fa->setRows(1);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDKbdMouse);
    fa->setBackColor(CellColour);
    fa->sortOnKeys = true;
    const struct {
        const char *caption;
        double width;
    } heads[Columns] = {{"Code", 615},    {"Party name", 2880}, {"party group", 1440}, {"ExciseType", 1050},
                        {"Ex.Apl", 735},  {"Party type", 1005}, {"cr.day", 870},       {"Vat no", 900},
                        {"cst no", 1215}, {"ecc no", 1080},     {"op value", 1080},    {"", 1080}};
    for (int c = 0; c < Columns; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(heads[c].caption));
        fa->setColWidth(c, heads[c].width);
    }
    // Codes and names are not typed over; the group is picked from its list.
    fa->KeyPressEdit = [this](int, int col, int &key) {
        if (col <= GroupCol)
            key = 0;
    };
    fa->BeforeEdit = [](int, int col, bool &cancel) {
        if (col == CodeCol || col == NameCol)
            cancel = true;
    };
    fa->AfterRowColChange = [this](int oldRow, int oldCol, int newRow, int newCol) {
        // "a" and "d" sort only in the code and name columns: elsewhere a letter picks a group or
        // types a figure, and a sort would move another ledger under the pointer.
        fa->sortOnKeys = newCol <= NameCol;
        if (oldRow >= fa->FixedRows() && oldRow < fa->Rows()) {
            fa->setCellBackColor(oldRow, oldCol, CellColour);
            if (newRow >= 0 && newRow < fa->Rows())
                fa->setCellBackColor(newRow, newCol, CurrentCellColour);
        }
        fa->setAllowUserResizing(1);
    };

    // The bar is a child of the grid and lies over its rows, so it is hidden except while work is
    // running.
    make(ProgressBar1, QStringLiteral("ProgressBar1"), fa);
    ProgressBar1->Move(3000, 3600, 8000, 300);
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(3000);
    ProgressBar1->setVisible(false);
}

void frmoppartygroupledger::Form_Load()
{
    PrepareForm(*this);
    // Filled once as the window opens: a later loss of focus must not throw edits away.
    fillGrid();
}

void frmoppartygroupledger::Form_Resize() { ResizeFormControls(*this); }

void frmoppartygroupledger::fillGrid()
{
    // Set back to true only after the last row has been read. A list cut short by an error stays
    // on view, but savegrid() will not write it.
    m_filled = false;
    fa->setRows(1);
    try {
        fa->setColComboList(ExciseTypeCol, QStringLiteral("Manufacturer|I or IInd Dealer|Other"));
        fa->setColComboList(PartyTypeCol, QStringLiteral("Customer|Supplier|Sub Contractor|Other"));
        fa->setColComboList(ExciseCol, QStringLiteral("True|False"));
        // The group list starts with "None", followed by the distinct group names; the bar
        // character separates the choices.
        QStringList groups{QStringLiteral("None")};
        for (data::Recordset g(run::CompanyConnection(), QStringLiteral("select distinct groupname  from groupmaster"));
             !g.EOF(); g.MoveNext())
            groups << cellText(g.value(0));
        fa->setColComboList(GroupCol, groups.join(QLatin1Char('|')));

        // The select list has to follow the order of the grid columns, because the loop below
        // copies field c into cell c, from the code up to the opening balance. The left join keeps
        // parties without a group, whose group cell is then blank.
        data::Recordset rs(run::CompanyConnection(),
                           QStringLiteral("select p.PARTYCODE, p.partyname, g.GroupName, p.supptype, p.exapp, "
                                          "p.partytype, p.creditdays, p.vatno, p.cstno, p.eccno, p.OpeningBal "
                                          "from partymaster p left join groupmaster g on g.GroupCode = p.GROUPCODE "
                                          "ORDER BY p.partyname"));
        // Drawing is off while the rows are added, and both the normal path and the error path
        // turn it on again.
        fa->setRedraw(false);
        for (; !rs.EOF(); rs.MoveNext()) {
            QStringList cells;
            for (int c = 0; c <= OpeningCol; ++c) {
                const rt::Variant v = rs.value(c);
                // The excise flag is turned into True or False to match its pick list and the
                // comparison in savegrid(). A null flag stays blank and is saved as null again.
                cells << (c == ExciseCol && !v.isNull() && !v.isEmpty() ? rt::CStr(rt::CBool(v)) : cellText(v));
            }
            // One tab-separated line fills the row from the first column on, so blank fields must
            // stay in the list to hold their place.
            fa->AddItem(cells.join(QLatin1Char('\t')));
            if (ProgressBar1->Value() < ProgressTop)
                ProgressBar1->setValue(ProgressBar1->Value() + 1);
        }
        fa->setRedraw(true);
        m_filled = true;
    } catch (const rt::Error &e) {
        fa->setRedraw(true);
        ShowErrorMessage(e);
    }
    ProgressBar1->setVisible(false);
}

// Writes every row that has a name or a group, whether it was changed or not. An error on one row,
// such as an opening balance too large to hold, ends the loop before the commit, and the window
// stays open with the edits still in the grid.
void frmoppartygroupledger::savegrid(grid::FlexGrid &msflx)
{
    if (!m_filled) {
        forms::MsgBox(QStringLiteral("The list of parties was not read: nothing is saved."), forms::vbInformation);
        return;
    }
    try {
        ProgressBar1->setValue(1);
        ProgressBar1->setVisible(true);
        data::Connection &cn = run::CompanyConnection();
        {
            // Beside other desks' saves, as an edit of the parties: under their numbering lock
            // from its start, which every change of the party master holds.
            data::Transaction tx(cn);
            LockNumbering(cn, QStringLiteral("PartyMaster"));
            // The date part alone is used, and the same value serves the delete and the insert
            // below, so both address the same opening.
            const rt::Variant yearStart(run::YearStartDate.datePart());
            // Row 0 holds the headings.
            for (int r = 1; r < msflx.Rows(); ++r) {
                const QString name = msflx.TextMatrix(r, NameCol), group = rt::Trim(msflx.TextMatrix(r, GroupCol));
                if (!name.isEmpty() || !group.isEmpty()) {
                    // The party code decides which record is written. Its column cannot be edited,
                    // so it is still the code that was loaded, even after the rows were sorted.
                    const auto code = std::int32_t(rt::Val(msflx.TextMatrix(r, CodeCol)));
                    // A group that could not be read is not group 0: the save stops, nothing written.
                    const double groupCode = GetNumberStrict(
                        QStringLiteral("select GroupCode from GroupMaster where GroupName=? order by rowid limit 1"),
                        QStringLiteral("GroupCode"), {group});
                    // As every amount box reads its text: a figure too large to hold is refused.
                    const double opening = books::requireAmountText(msflx.TextMatrix(r, OpeningCol),
                                                                    QStringLiteral("Opening Balance Of ") + rt::Trim(name));
                    // Three outcomes: a blank cell is stored as null, "True" as true, and other
                    // text as false.
                    const QString excise = rt::Trim(msflx.TextMatrix(r, ExciseCol));
                    // The party name is not among the fields written. The group is stored by its
                    // code, rounded to a whole number, and STOCKREM becomes 'Y' on every row
                    // saved.
                    cn.execute(QStringLiteral("update partymaster set GroupCode=?, supptype=?, exapp=?, partytype=?, "
                                              "creditdays=?, vatno=?, cstno=?, eccno=?, OpeningBal=?, STOCKREM='Y' "
                                              "where partycode=?"),
                               {money::halfEven(groupCode, 0), msflx.TextMatrix(r, ExciseTypeCol),
                                excise.isEmpty() ? rt::Variant::null() : rt::Variant(excise == QLatin1String("True")),
                                msflx.TextMatrix(r, PartyTypeCol), rt::Val(msflx.TextMatrix(r, CreditDaysCol)),
                                msflx.TextMatrix(r, VatCol), msflx.TextMatrix(r, CstCol), msflx.TextMatrix(r, EccCol),
                                opening, code});
                    // The year's opening of this row's party; openings of other dates stay.
                    cn.execute(QStringLiteral("delete from opledger where PARTYCODE=? and ENTRYdt=?"), {code, yearStart});
                    // With the delete before it this replaces the opening: a change from 500 to
                    // 750 removes the row of 500 and adds one of 750, and saving twice does not
                    // leave two rows. The same figure goes into OpeningBal above, which keeps the
                    // two tables in step.
                    cn.execute(QStringLiteral("insert into opledger (PARTYCODE, ENTRYdt, opvalue) values (?, ?, ?)"),
                               {code, yearStart, opening});
                }
                if (ProgressBar1->Value() < ProgressTop)
                    ProgressBar1->setValue(ProgressBar1->Value() + 1);
            }
            // All parties are stored together here; until this point an error undoes the rows
            // already written.
            tx.commit();
        }
        // The messages come after the transaction's block has closed, so other desks are not kept
        // waiting while a box is open.
        ProgressBar1->setVisible(false);
        forms::MsgBox(QStringLiteral("OK saved"), forms::vbOKOnly);
        // Closing ends the edit; the next opening of the window reads the stored values afresh.
        Unload();
    } catch (const rt::Error &e) {
        ProgressBar1->setVisible(false);
        ShowErrorMessage(e);
    }
}

void frmoppartygroupledger::CmdMenu_Click(int Index)
{
    if (Index == 0)
        savegrid(*fa);
}

void frmoppartygroupledger::Command1_Click() { Unload(); }

// Rebuilds the ledger lines from what is stored. The grid is neither saved nor read again, so
// edits not yet saved take no part. The bar merely shows that work is going on: it stays at 1
// until the rebuild returns.
void frmoppartygroupledger::Command2_Click()
{
    try {
        ProgressBar1->setValue(1);
        ProgressBar1->setVisible(true);
        accounts::rebuildLedgerLines(run::CompanyConnection());
        ProgressBar1->setVisible(false);
        forms::MsgBox(QStringLiteral("CLOSING OPENING ALL ITEM OF ALL YEAR END "), forms::vbOKOnly);
    } catch (const rt::Error &e) {
        ProgressBar1->setVisible(false);
        ShowErrorMessage(e);
    }
}
