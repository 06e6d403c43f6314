/*
 * Drives an order entry screen: switches its entry areas on and off, handles keys in its grid and
 * pick boxes, and loads its line grid and find list from recordsets. attachLineKeys stores the
 * size column that showSizeBox later passes on, so it has to run first. Saves from grid keys and
 * from pick boxes both go through Command1_Click(0).
 */
#include "sales/orderscreen.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "sales/ordergrid.h"

namespace {

constexpr int CtrlS = 19;

} // namespace

void OrderScreen::Form_Resize() { ResizeFormControls(*this); }

void OrderScreen::Form_KeyDown(int &KeyCode, int Shift)
{
    (void)KeyCode;
    (void)Shift;
    // The bands are disabled when the screen opens: a key then goes to the toolbar.
    if (Command1[0] && Command1[0]->isEnabled())
        Command1[0]->SetFocus();
}

QString OrderScreen::setting(const char *column) const { return UtilitySetting(column); }

void OrderScreen::enabletext(bool on)
{
    frmHeader->setEnabled(on);
    frmDetail->setEnabled(on);
}

void OrderScreen::showTerms(bool focusPayment)
{
    FRMTERM->setVisible(true);
    if (focusPayment)
        txtpayment->SetFocus();
}

void OrderScreen::showFindFrame(bool shown)
{
    Frame1->setEnabled(shown);
    Frame1->setVisible(shown);
}

void OrderScreen::toolbarCancel()
{
    cleartext();
    AddMode = EditMode = false;
    enabletext(false);
    FRMTERM->setVisible(false);
    showFindFrame(false);
    // Runs last, so it finds both modes already false and the terms and find frames put away.
    CANCELCLICK();
}

void OrderScreen::toolbarOther(int Index)
{
    if (Index == 6)
        fillList();
    else if (Index == 7)
        Frame1->setVisible(false);
}

void OrderScreen::attachLineKeys(int itemColumn, int sizeColumn)
{
    m_sizeColumn = sizeColumn;
    orders::attachLineKeys(*fa, *txtAdd,
                           {.itemColumn = itemColumn,
                            .sizeColumn = sizeColumn,
                            .save = [this] { Command1_Click(0); },
                            .total = [this] { calTotal(); },
                            .afterEdit = [this](int r, int c) { gridAfterEdit(r, c); }});
}

void OrderScreen::showSizeBox(int row)
{
    orders::showSizeBox(*txtAdd, *fa, row, m_sizeColumn, setting("stopscreen") == QLatin1String("Y"));
}

void OrderScreen::pickBoxKey(int &KeyAscii, const std::function<void()> &lookup, forms::Control *next, bool saves)
{
    // The character is copied because KeyAscii is zeroed below, which keeps it out of the box.
    // Ctrl+S is not remembered as typed, but it still runs the lookup; with `saves` set, the save
    // follows only after the lookup has returned.
    const int key = KeyAscii;
    if (key != CtrlS)
        RememberKeyChar(std::int16_t(KeyAscii));
    KeyAscii = 0;
    lookup();
    next->SetFocus();
    if (saves && key == CtrlS)
        Command1_Click(0);
}

void OrderScreen::fillLines(data::Recordset &lines, int columns)
{
    fa->setRows(fa->FixedRows());
    for (; !lines.EOF(); lines.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        for (int c = 0; c < columns; ++c) {
            const rt::Variant v = lines.value(c);
            fa->setTextMatrix(r, c, v.isNull() ? QString() : rt::Trim(v.toString()));
        }
    }
    // The grid keeps at least one row below the fixed ones: with one fixed row, three lines give
    // four rows and an empty result gives two.
    if (fa->Rows() <= fa->FixedRows())
        fa->setRows(fa->FixedRows() + 1);
}

void OrderScreen::fillFindList(data::Recordset &rs, int queried, int columns, int dateColumn)
{
    MSFlexGrid2->setRows(1);
    QStringList rows;
    for (; !rs.EOF(); rs.MoveNext()) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) {
            // Columns from `queried` on are not read and stay blank: with 5 queried of 7, cells 5
            // and 6 are empty.
            const rt::Variant v = c < queried ? rs.value(c) : rt::Variant::null();
            cells << (v.isNull()         ? QString()
                      : c == dateColumn ? rt::Format(v, QStringLiteral("dd/mm/yyyy"))
                                        : rt::Trim(v.toString()));
        }
        // AddItem splits a row at its tabs, so a blank cell must still be joined in to hold its
        // place.
        rows << cells.join(QLatin1Char('\t'));
    }
    MSFlexGrid2->setRedraw(false);
    for (const QString &row : rows)
        MSFlexGrid2->AddItem(row);
    MSFlexGrid2->setRedraw(true);
}
