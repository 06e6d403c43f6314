/*
 * Lays out an order entry window and runs its common behaviour: toolbar states, terms frame, find
 * list, header keys and line grid. The make and design methods create the controls and must come
 * first, in parent order, since the find list sits inside the find frame. After that the handlers
 * show, hide and enable those frames and move the focus between them. Line grid keys are delegated
 * to the orders functions, and Ctrl+S ends in Command1_Click(0), the toolbar's own handler.
 */
#include "common/orderscreen.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/keyhops.h"
#include "common/ordergrid.h"
#include "common/screens.h"
#include "common/strictreads.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <vector>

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

// Only a missing row or column reads as off: a switch that could not be read fails what reads it.
QString OrderScreen::setting(const char *column) const { return UtilitySettingStrict(run::CompanyConnection(), QString::fromLatin1(column)); }

void OrderScreen::enabletext(bool on)
{
    frmHeader->setEnabled(on);
    frmDetail->setEnabled(on);
}

void OrderScreen::showTerms(bool focusPayment)
{
    // The frame is shown first because a box in a hidden frame cannot take the focus.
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
    // cleartext runs while the mode flags still hold their old values; CANCELCLICK comes last and
    // finds both off, the entry disabled and the extra frames hidden.
    cleartext();
    AddMode = EditMode = false;
    enabletext(false);
    FRMTERM->setVisible(false);
    showFindFrame(false);
    CANCELCLICK();
}

void OrderScreen::toolbarOther(int Index)
{
    // Other indexes do nothing here. Index 7 hides the find frame but leaves it enabled, unlike
    // showFindFrame(false).
    if (Index == 6)
        fillList();
    else if (Index == 7)
        Frame1->setVisible(false);
}

void OrderScreen::cancelEntry(std::initializer_list<int> disabled)
{
    // An error ends as a message, and the steps after it are skipped: if cleartext raises, AddMode
    // and EditMode keep their values.
    try {
        entry::showBrowse(Command1, disabled);
        Frame1->setEnabled(false);
        cleartext();
        AddMode = EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void OrderScreen::attachLineKeys(int itemColumn, int sizeColumn)
{
    // showSizeBox reads this column later, so the keys must be attached before the box is first
    // shown.
    m_sizeColumn = sizeColumn;
    // lockedColumn is not given and keeps its default of -1, so no column is locked. The handlers
    // capture this screen, which must outlive them.
    orders::attachLineKeys(*fa, txtAdd,
                           {.itemColumn = itemColumn,
                            .sizeColumn = sizeColumn,
                            .save = [this] { Command1_Click(0); },
                            .total = [this] { calTotal(); },
                            .afterEdit = [this](int r, int c) { gridAfterEdit(r, c); }});
}

void OrderScreen::showSizeBox(int row)
{
    // The switch is read at each call, and a failed read raises before the box is touched.
    orders::showSizeBox(*txtAdd, *fa, row, m_sizeColumn, setting("stopscreen") == QLatin1String("Y"));
}

double OrderScreen::buildTermsFrame(double left, double top, double width, double height,
                                    const std::vector<TermRow> &rows)
{
    // As a child of frmDetail, the terms frame is disabled along with it by enabletext(false).
    make(FRMTERM, QStringLiteral("FRMTERM"), frmDetail);
    FRMTERM->setCaption(QStringLiteral("Terms && Condition"));
    FRMTERM->Move(left, top, width, height);
    FRMTERM->setBackColor(0x8000000Fu);   // it stands over the grid
    FRMTERM->setVisible(false);
    double y = 380;
    for (const TermRow &r : rows) {
        // An empty caption leaves out the label but the box still takes its row. The pointer
        // itself must not be null.
        if (*r.caption)
            caption(QString::fromLatin1(r.caption), FRMTERM, 200, y + 40, 2500);
        make(*r.box, QString::fromLatin1(r.name), FRMTERM);
        (*r.box)->Move(2800, y, 5700, 330);
        (*r.box)->setMaxLength(r.maxLength);
        (*r.box)->setBackColor(0xFFFFFFu);
        y += 460;
    }
    // The first free position under the boxes: three rows stand at 380, 840 and 1300, and 1760 is
    // returned.
    return y;
}

int OrderScreen::arrowStep(int KeyCode) { return keyhops::arrowStep(KeyCode); }

void OrderScreen::designOrderWindow(const QString &caption, double width, double height, const QString &heading,
                                    const QString &frameName)
{
    setCaption(caption);
    setDesignSize(width, height);
    makeDocumentToolbar(width);
    // Picture1 must exist by now, as it is the button's parent.
    make(cmdtermCondition, QStringLiteral("cmdtermCondition"), Picture1);
    cmdtermCondition->setCaption(QStringLiteral("Terms and Condition"));
    cmdtermCondition->Move(7600, 60, 2200, 600);
    makeHeading(lblHeading, QStringLiteral("lblHeading"), heading, 120, 800, 7000);
    makeEntryFrame(frmMain, frameName, width - 240, 9480, 1200)->setBorderStyle(0);
}

void OrderScreen::makeFindFrame(double top, double width)
{
    make(Frame1, QStringLiteral("Frame1"));
    // Leaves 120 free on either side: a width of 12000 gives a frame from 120 to 11880.
    Frame1->Move(120, top, width - 240, 9480);
    Frame1->setBackColor(0x8000000Fu);   // it stands over the entry
    Frame1->setVisible(false);
}

void OrderScreen::makeFindList(double width) { makeFindGrid(MSFlexGrid2, Frame1, {120, 1300, width - 480, 7950}, 0); }

void OrderScreen::attachFindList(const std::function<void()> &choose) { AttachFindListKeys(*MSFlexGrid2, choose); }

void OrderScreen::addFindFilters(QString &sql, data::Params &params, const QString &partyColumn,
                                 const QString &numberColumn,
                                 const std::function<double(const QString &name)> &partyCode) const
{
    // Each condition is added together with its value because the "?" marks are matched by
    // position. The texts begin with "and", so the statement must already have a where clause, and
    // the column names go in unbound, so they must come from code and not from typed text.
    if (ComboContainsText(*cmbcname)) {
        sql += QStringLiteral(" and ") + partyColumn + QStringLiteral("=?");
        params.push_back(partyCode(rt::Trim(cmbcname->Text())));
    }
    if (ComboContainsText(*Combo3)) {
        sql += QStringLiteral(" and ") + numberColumn + QStringLiteral("=?");
        params.push_back(rt::Trim(Combo3->Text()));
    }
}

void OrderScreen::pickBoxKey(int &KeyAscii, const std::function<void()> &lookup, forms::Control *next, bool saves)
{
    // The key is kept because it is zeroed before the lookup but still decides about saving
    // afterwards.
    const int key = KeyAscii;
    if (key != CtrlS)
        RememberKeyChar(std::int16_t(KeyAscii));
    KeyAscii = 0;
    lookup();
    next->SetFocus();
    // Saving comes after the lookup, so the document is saved with the value just picked.
    if (saves && key == CtrlS)
        Command1_Click(0);
}

// False comes back only for Enter in a field that is neither the party, the tax nor the last head
// field; the key is then already zeroed and the focus has not moved, which is left to the caller.
// Any other key in an ordinary field returns true with its code intact, so it is typed as usual.
bool OrderScreen::headKey(forms::Control *field, int &KeyAscii, const HeadKeys &keys)
{
    if (field == keys.party) {
        pickBoxKey(KeyAscii, keys.partyLookup, keys.afterParty, false);
        return true;
    }
    if (field == keys.tax) {
        pickBoxKey(KeyAscii, keys.taxLookup, txtfreight, true);
        return true;
    }
    if (KeyAscii != forms::vbKeyReturn)
        return true;
    KeyAscii = 0;
    if (field != keys.lastHead)
        return false;
    fa->SetFocus();
    fa->Select(1, keys.column);
    return true;
}

void OrderScreen::fillLines(data::Recordset &lines, int columns)
{
    fa->setRows(fa->FixedRows());
    for (; !lines.EOF(); lines.MoveNext()) {
        // The old row count is the index of the new line: with one heading row the first line gets
        // index 1 and the grid grows to 2.
        const int r = fa->Rows();
        fa->setRows(r + 1);
        for (int c = 0; c < columns; ++c) {
            const rt::Variant v = lines.value(c);
            fa->setTextMatrix(r, c, v.isNull() ? QString() : rt::Trim(v.toString()));
        }
    }
    // Matters for an order without lines, which would leave just the heading.
    KeepOneGridLine(*fa);
}

void OrderScreen::fillFindList(data::Recordset &rs, int queried, int columns, int dateColumn)
{
    // The rows are read whole when the statement opens: the list takes as many rows at once and
    // each cell its text in place.
    MSFlexGrid2->setRedraw(false);
    // Cutting back to the heading first drops the old texts. Going straight from 50 rows to 30
    // would leave them in cells whose new value is null, since nulls are skipped below.
    MSFlexGrid2->setRows(1);
    MSFlexGrid2->setRows(1 + int(rs.RecordCount()));
    const QString dayPattern = QStringLiteral("dd/mm/yyyy");
    // The smaller count wins: 8 list columns over 6 queried ones fill columns 0 to 5 and leave the
    // rest blank.
    for (int r = 1; !rs.EOF(); rs.MoveNext(), ++r)
        for (int c = 0; c < columns && c < queried; ++c) {
            const rt::Variant v = rs.value(c);
            if (!v.isNull())
                MSFlexGrid2->setTextMatrix(r, c, c == dateColumn ? rt::Format(v, dayPattern) : rt::Trim(v.toString()));
        }
    MSFlexGrid2->setRedraw(true);
}

std::vector<references::SavedRows> OrderScreen::savedRows(const rt::Variant &headKey) const
{
    // Head and lines are both selected by the same entryno, so one key covers the whole order.
    return {{QStringLiteral("POHeader"), QStringLiteral("entryno=?"), {headKey}},
            {QStringLiteral("PODetail"), QStringLiteral("entryno=?"), {headKey}}};
}
