/*
 * Lists customer and work order lines in a grid and closes the ones the user marks "Yes".
 * fillGrid() reads the lines into m_lines and adds one grid row for each, cmdAdd_Click() turns
 * marked rows back into m_lines entries, and Command1_Click() has the balances recomputed. Both
 * buttons end by refilling the grid, so it shows what is stored after the change.
 */
#include "sales/frmclosepo.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

QString number(double v) { return rt::Variant(v).toStringOr(); }

} // namespace

frmClosePO::frmClosePO() : forms::Form(QStringLiteral("frmClosePO")) { setMdiChild(true); }

void frmClosePO::CreateControls()
{
    setCaption(QStringLiteral("Close PO"));
    setDesignSize(14400, 8400);

    make(Label1, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("Close PO Entry"));
    Label1->Move(240, 120, 6000, 400);

    make(fa, QStringLiteral("fa"));
    fa->Move(240, 600, 13800, 6600);
    fa->setCols(9);
    fa->setRows(1);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDKbdMouse);
    static const char *const headers[] = {"Party Name", "Po No", "Item Name", "Description", "QTY",
                                          "Total Inv. Qty", "CLOSE PO", "BAL", "Type"};
    static const double widths[] = {2985, 1005, 1575, 2115, 960, 1650, 1005, 1080, 1080};
    // headers and widths are matched by position; the AddItem() call in fillGrid() follows the
    // same order of nine columns.
    for (int c = 0; c < 9; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
        fa->setColWidth(c, widths[c]);
    }

    auto button = [this](forms::CommandButton *&slot, const char *name, const char *caption, double left) {
        make(slot, QString::fromLatin1(name));
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, 7400, 1400, 500);
    };
    button(cmdAdd, "cmdAdd", "ADD", 240);
    button(cmdList, "cmdList", "LIST", 1740);
    button(cmdExit, "cmdExit", "EXIT", 3240);
    button(Command1, "Command1", "Command1", 4740);
    cmdAdd->Click = [this] { cmdAdd_Click(); };
    cmdExit->Click = [this] { Unload(); };
    Command1->Click = [this] { Command1_Click(); };
}

void frmClosePO::Form_Load()
{
    PrepareForm(*this);
    fillGrid();
    fa->setColComboList(6, QStringLiteral("Yes|NO"));
}

void frmClosePO::fillGrid()
{
    // The grid and m_lines are emptied together before the read, so a failed read leaves only the
    // heading row and nothing that could be closed.
    fa->setRows(1);
    m_lines.clear();
    try {
        m_lines = sales::ClosingLines(run::CompanyConnection());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    for (const sales::ClosingLine &l : m_lines)
        fa->AddItem(QStringList{l.party, l.orderNo, l.partNo, l.description, number(l.ordered),
                                number(l.dispatched), l.rem, number(l.balance), l.type}
                        .join(QLatin1Char('\t')));
}

void frmClosePO::cmdAdd_Click()
{
    std::vector<sales::ClosingLine> chosen;
    // Grid row 0 is the heading, so row 1 belongs to m_lines[0] and row 5 to m_lines[4]. The
    // second bound keeps a row without a matching line from being looked up. Column 6 must read
    // exactly "Yes", apart from spaces around it.
    for (int r = 1; r < fa->Rows() && r - 1 < int(m_lines.size()); ++r)
        if (fa->TextMatrix(r, 6).trimmed() == QLatin1String("Yes"))
            chosen.push_back(m_lines[std::size_t(r - 1)]);
    try {
        sales::CloseOrderLines(run::CompanyConnection(), chosen);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        // Returning here leaves the grid unfilled, so the user's marks survive for another try.
        return;
    }
    fillGrid();
    forms::MsgBox(QStringLiteral("Record Updated Successfully"), forms::vbInformation);
}

void frmClosePO::Command1_Click()
{
    try {
        sales::RecomputeCustomerOrderLines(run::CompanyConnection());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return;
    }
    fillGrid();
}
