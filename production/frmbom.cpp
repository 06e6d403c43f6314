/*
 * Runs the bill-of-material entry screen on top of BillScreen: product and item lookups, checks,
 * saving, display, listing and printing. The grid holds part numbers and descriptions as text, and
 * the material codes are looked up from them when the lines are checked and again when they are
 * written. validate checks before the save, and saverecord repeats the version and duplicate-child
 * checks under the numbering lock, where the final numbers are taken. AddMode, EditMode and the
 * copy box decide together whether a save makes a new bill or rewrites the shown one.
 */
#include "production/frmbom.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/bills.h"
#include "production/frmbomtree.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// The character code a key press delivers for Ctrl+S, S being the 19th letter.
constexpr int CtrlS = 19;

// Shared by validate and saverecord, so the early check and the one under the lock give the same
// message.
const QString DuplicateChildText =
    QStringLiteral("Duplicate Child Item! Please Enter Different Child Item! or description ........");


} // namespace

FRMBOM::FRMBOM() : BillScreen(QStringLiteral("FRMBOM"), 9) {}

// The line is the count among the written rows, not the grid row. Both texts go in through a
// single arg call, so a part number that happens to contain %3 is not taken for a place marker.
QString FRMBOM::unknownItemText(int line, const QString &partNo, const QString &description)
{
    return QStringLiteral("Line %1: \"%2\" / \"%3\" Is Not In Product Master. Please Select The Item From List")
        .arg(line)
        .arg(rt::Trim(partNo), rt::Trim(description));
}

QString FRMBOM::versionTakenText(int version, int entryNo)
{
    return QStringLiteral("bom Step %1 Of This Item Is Already Given To Entry No. %2. Please Enter Another bom Step")
        .arg(version)
        .arg(entryNo);
}

// The common bill controls come first, then this screen's own boxes, the grid headings and
// formats, and last the key and click handlers.
void FRMBOM::CreateControls()
{
    setCaption(QStringLiteral("Bill Of Material "));
    makeBillControls(QStringLiteral("BILL OF MATERIAL"), {645, 2820, 4500, 1380, 1605, 1200, 1400, 300, 300});

    caption(QStringLiteral("bom Step"), Picture1, 7200, 210, 900);
    make(txtstep, QStringLiteral("txtstep"), Picture1)->Move(8160, 190, 900, 330);
    make(Command2, QStringLiteral("Command2"), Picture1)->Move(9300, 60, 1300, 600);
    Command2->setCaption(QStringLiteral("Command2"));
    Command2->Click = [this] { Command2_Click(); };

    make(Label10, QStringLiteral("Label10"));
    Label10->setCaption(QStringLiteral("Type"));
    Label10->Move(9000, 830, 540, 285);
    make(CmbbomType, QStringLiteral("CmbbomType"))->Move(9600, 800, 2600, 315);
    CmbbomType->AddItem(QStringLiteral("FINISHED GOODS"));
    CmbbomType->AddItem(QStringLiteral("SEMI FINISH GOODS"));
    // This text is also what fillGrid passes to the list, so the box starts on a real type.
    CmbbomType->setText(QStringLiteral("FINISHED GOODS"));

    make(chkcopypaste, QStringLiteral("chkcopypaste"), frmHeader)->Move(240, 240, 2100, 315);
    chkcopypaste->setCaption(QStringLiteral("Copy Paste Entry"));
    caption(QStringLiteral("Type"), frmHeader, 11800, HeaderRow2 + 20, 540);
    make(CMBWIPTYPE, QStringLiteral("CMBWIPTYPE"), frmHeader)->Move(12400, HeaderRow2, 2500, 315);
    for (const char *t : {"With Material", "Labour Charge", "Sub Contractor"})
        CMBWIPTYPE->AddItem(QString::fromLatin1(t));

    caption(QStringLiteral("Size"), frmDetail, 120, DetailBottom + 20, 540);
    make(txtsize1, QStringLiteral("txtsize1"), frmDetail)->Move(720, DetailBottom, 14280, 315);

    fa->setTextMatrix(0, ScrapCol, QStringLiteral("SCRAP QTY"));
    fa->setColFormat(UnitCol, QStringLiteral("####.###"));
    fa->setColFormat(QtyCol, QStringLiteral("####.####"));
    fa->setColFormat(ProductcodeCol, QStringLiteral("#,###.##"));

    MSFlexGrid2->setFormatString(QStringLiteral("Entry no |< Product No             |< Item Description                     "
                                                "|<  step|< Child Item                    |<User name"));
    // One width for each of the six columns in the format string above. The string, this array,
    // the loop bound and the columns selected in fillGrid have to change together.
    const double widths[] = {500, 3300, 5500, 500, 6000, 2000};
    for (int c = 0; c < 6; ++c)
        MSFlexGrid2->setColWidth(c, widths[c]);

    cmbcustname->KeyPress = [this](int &k) { cmbcustname_KeyPress(k); };
    // lookupProduct lets its errors through, so each handler that calls it catches them itself.
    cmdcustname->Click = [this] {
        try {
            lookupProduct();
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    txtItemDesc->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            CMBWIPTYPE->SetFocus();
    };
    CMBWIPTYPE->KeyPress = [this](int &k) {
        if (k != forms::vbKeyReturn)
            return;
        // Row 0 holds the headings, so entry starts at the item column of row 1.
        fa->Select(1, ItemSizeCol);
        fa->SetFocus();
    };
    txtstep->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            Command1[0]->SetFocus();
    };
    // The typed key is remembered for the lookup and then cleared, so the box itself does not
    // receive it.
    cmbcname->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        lookupFilter();
    };
}

void FRMBOM::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    // A key that reaches the form moves the focus to the same button that Ctrl+S presses from the
    // grid.
    Command1[0]->SetFocus();
}

bool FRMBOM::lookupProduct()
{
    // The five headings pair by position with the five selected columns. The product code and unit
    // code have width 0 but are still fetched.
    return BillScreen::lookupProduct(
        QStringLiteral("select PartNo, Description, productcode, UnitCode, disc1 from ProductMaster"),
        {{QStringLiteral("Part No"), 3000},
         {QStringLiteral("Description"), 5000},
         {QStringLiteral("Unit"), 0},
         {QStringLiteral("Unit"), 0},
         {QStringLiteral("drg no"), 2000}});
}

void FRMBOM::cmbcustname_KeyPress(int &KeyAscii)
{
    // The box holds only what the lookup puts there; the key starts the lookup's search.
    RememberKeyChar(std::int16_t(KeyAscii));
    KeyAscii = 0;
    try {
        lookupProduct();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // The focus moves on even when the lookup failed, because the error has already been shown
    // above.
    txtItemDesc->SetFocus();
}

// With the box ticked, saving an edit writes a new bill and leaves the shown one as it was.
bool FRMBOM::copying() const { return chkcopypaste->Value() == forms::vbChecked; }

void FRMBOM::cleartext()
{
    BillScreen::cleartext();
    // Unticked here so that the next edit is not saved as a copy by mistake.
    chkcopypaste->setValue(forms::vbUnchecked);
}

// ---- Toolbar ----------------------------------------------------------------------------------------

void FRMBOM::toolbarAdd()
{
    beginEntry(true);
    // Only a proposal: saverecord takes the number again under the lock, so the saved bill may
    // carry a higher one if another desk saved first.
    txtEntNo->setText(QString::number(production::nextBillNumber(run::CompanyConnection())));
    CMBWIPTYPE->setText(QStringLiteral("With Material"));
    cmbcustname->SetFocus();
}

void FRMBOM::toolbarSave()
{
    entry::SaveTexts texts = entry::documentTexts();
    texts.question = QStringLiteral("Save Current Record .....");
    // Anything but a completed save leaves the entry on the screen, so the user can correct it and
    // try again.
    if (saveEntry([this] { return saverecord(); }, texts) != entry::Saved::Yes)
        return;
    // Must run before cleartext, since the report selection is built from the number in txtEntNo,
    // which saverecord has just set.
    printbom();
    enabletext(false);
    CANCELCLICK();
    cleartext();
}

void FRMBOM::toolbarPrint() { printbom(); }

void FRMBOM::Command2_Click()
{
    try {
        frmbomtree &tree = forms::Default<frmbomtree>();
        tree.showBill(int(NumericValue(txtEntNo->Text())));
        ShowInMainWindow(tree);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Checks ------------------------------------------------------------------------------------------

QString FRMBOM::gridChildList() const
{
    std::vector<production::Child> children;
    // Rows without a part number are left out, so blank grid rows do not affect the comparison
    // with other bills.
    for (int r = 1; r < fa->Rows(); ++r)
        if (!fa->TextMatrix(r, ItemSizeCol).isEmpty())
            children.emplace_back(fa->TextMatrix(r, ItemSizeCol), fa->TextMatrix(r, DescriptionCol));
    return production::childList(children);
}

bool FRMBOM::linesNameItems()
{
    data::Connection &cn = run::CompanyConnection();
    int line = 0;
    for (int r : writtenRows()) {
        ++line;
        const QString part = fa->TextMatrix(r, ItemSizeCol), description = fa->TextMatrix(r, DescriptionCol);
        if (production::itemByPartAndDescription(cn, part, description) != 0)
            continue;
        // Puts the grid on the refused row, as the line number in the message can differ from the
        // row.
        fa->setRow(r);
        return entry::refuseEntry(unknownItemText(line, part, description), fa);
    }
    return true;
}

bool FRMBOM::validate()
{
    try {
        data::Connection &cn = run::CompanyConnection();
        if (!productChosen() || !quantitiesPositive())
            return false;
        // A second bill for the same product is allowed when the user confirms it. The later check
        // for the same child list is a plain refusal without that choice.
        if (AddMode && production::hasBill(cn, ProductCode) &&
            MsgBox(QStringLiteral("Duplicate product Size and description! Please Enter Different Item Size or "
                                  "description ...R U Save Record ?....."),
                   forms::vbYesNo) != forms::vbYes) {
            cmbcustname->SetFocus();
            return false;
        }
        if (!firstLineFilled() || !linesNameItems())
            return false;
        if (EditMode) {
            // A copy takes the next version at its save; an edit keeps its own, unshared.
            if (copying())
                return true;
            const int version = rt::CLng(rt::Variant(NumericValue(txtstep->Text())));
            // The bill's own number goes along because an edited bill already holds its version in
            // the table and must not clash with itself.
            if (const int other = production::billWithVersion(cn, ProductCode, version, ShownEntryNo))
                return entry::refuseEntry(versionTakenText(version, other), txtstep);
            return true;
        }
        // Reached only when not editing, so neither an edit nor a copy is compared by its child
        // list.
        if (production::billWithChildren(cn, ProductCode, gridChildList()) != 0) {
            MsgBox(DuplicateChildText);
            fa->SetFocus();
            return false;
        }
        return true;
    } catch (const rt::Error &e) {
        // A check that could not be completed counts as a refusal, so a database error does not
        // let an unchecked bill through.
        ShowErrorMessage(e);
        return false;
    }
}

// ---- Save and show -----------------------------------------------------------------------------------

bool FRMBOM::saverecord()
{
    const bool asNew = AddMode || copying();
    // These locals are filled inside the write and reach the screen only after it succeeds, so a
    // failed save leaves the shown number and version alone.
    int entryNo = ShownEntryNo, version = 0;
    // Beside other desks' saves, one bill's save at a time (the bills' numbering lock from its
    // start): the version and duplicate checks count the other desk's bill.
    const bool saved = writeRecord([&](data::Connection &cn) -> rt::Variant {
        LockNumbering(cn, QStringLiteral("BOMHeader"));
        // The checks again, now that no other desk can write: the numbers are taken here.
        if (asNew) {
            entryNo = production::nextBillNumber(cn);
            version = production::nextVersion(cn, ProductCode);
            // A copy skips this check because it normally has the same children as the bill it
            // came from and would be refused.
            if (AddMode && production::billWithChildren(cn, ProductCode, gridChildList()) != 0)
                entry::refuse(DuplicateChildText, fa, forms::vbOKOnly);
        } else {
            // Read from the box again instead of being carried over from validate, and then tested
            // under the lock.
            version = rt::CLng(rt::Variant(NumericValue(txtstep->Text())));
            if (const int other = production::billWithVersion(cn, ProductCode, version, entryNo))
                entry::refuse(versionTakenText(version, other), txtstep, forms::vbInformation);
        }
        entry::writeRow(cn, QStringLiteral("BOMHeader"), {QStringLiteral("EntryNO"), entryNo},
                        {{"EntryDate", rt::Variant(dtpEntDt->date().datePart())},
                         {"partycode", ProductCode},
                         {"drgDesc", CMBWIPTYPE},
                         {"clientcode", run::CompanyCode},
                         {"type", CmbbomType},
                         {"usercode", run::LoginUserId},
                         {"txtstep", version},
                         {"txtsize1", txtsize1}},
                        asNew);
        // The lines are replaced as a whole, so rows removed from the grid do not stay behind in
        // the table. For a copy, entryNo is already the new number here, so the source bill keeps
        // its lines.
        cn.execute(QStringLiteral("DELETE FROM BOMDetail WHERE entryno = ?"), {entryNo});
        return entryNo;
    });
    if (!saved)
        return false;
    // Saved: the screen shows the bill's number and version.
    txtEntNo->setText(QString::number(entryNo));
    txtstep->setText(QString::number(version));
    ShownEntryNo = entryNo;
    // The bill now exists, so add mode has to end; otherwise another save would take a further
    // number and version.
    if (asNew) {
        AddMode = false;
        EditMode = false;
    }
    return true;
}

// Stores the grid's written rows under the head's key, numbered from 1 without gaps. The weight
// and SCRAP written here are the per-unit figures the explosion multiplies: a weight of 2.5 gives
// 25 for a quantity of 10.
void FRMBOM::writeLines(data::Connection &connection, const rt::Variant &headKey)
{
    int srno = 0;
    for (int r : writtenRows()) {
        ++srno;
        const QString part = fa->TextMatrix(r, ItemSizeCol), description = fa->TextMatrix(r, DescriptionCol);
        // The code is looked up again inside the write, since the grid carries only text and
        // ProductMaster may have changed after validate. A code of 0 is refused, so no line is
        // stored without its material.
        const int material = production::itemByPartAndDescription(connection, part, description);
        if (material == 0)
            entry::refuse(unknownItemText(srno, part, description), fa, forms::vbInformation);
        entry::insertRow(connection, QStringLiteral("BOMDetail"), {},
                         {{"srno", srno},
                          {"entryno", headKey},
                          {"MaterialProdCode", material},
                          {"grade", rt::Variant(rt::Trim(fa->TextMatrix(r, UnitCol)))},
                          {"weight", NumericValue(fa->TextMatrix(r, QtyCol))},
                          {"SCRAP", NumericValue(fa->TextMatrix(r, ScrapCol))},
                          {"productcode", ProductCode},
                          {"clientcode", run::CompanyCode}});
    }
}

bool FRMBOM::showrecord(int entryNo)
{
    try {
        return readRecord(QStringLiteral("select * from BOMHeader where EntryNO = ?"), {entryNo},
                          [this, entryNo](const entry::Record &r) {
                              showHead(entryNo, r);
                              // The description is taken from ProductMaster as it is now, by the
                              // product code, and not from the bill's own row.
                              txtItemDesc->setText(GetTextValue(
                                  QStringLiteral("select Description from ProductMaster where productcode = ?"),
                                  QStringLiteral("Description"), {ProductCode}));
                              CMBWIPTYPE->setText(rt::Trim(r[QStringLiteral("drgDesc")].toStringOr()));
                              CmbbomType->setText(rt::Trim(r[QStringLiteral("type")].toStringOr()));
                              const rt::Variant step = r[QStringLiteral("txtstep")];
                              // A bill stored without a version shows 0, the same value keepsEntry
                              // uses for a null.
                              txtstep->setText(step.isNull() ? QStringLiteral("0") : rt::CStr(step.toDouble()));
                              txtsize1->setText(rt::Trim(r[QStringLiteral("txtsize1")].toStringOr()));
                          });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void FRMBOM::readLines(data::Connection &connection, const entry::Record &head)
{
    showLines(connection, head[QStringLiteral("EntryNO")], QStringLiteral("MaterialProdCode"), {QStringLiteral("SCRAP")});
}

// Gives the text that explains why a bill must stay, or nothing when it may go. The test is by
// item and version rather than entry number, as the production entry also takes its bills by item
// and version.
std::optional<QString> FRMBOM::keepsEntry(data::Connection &connection, int entryNo)
{
    data::Recordset head(connection, QStringLiteral("SELECT partycode, txtstep FROM BOMHeader WHERE EntryNO = ?"),
                         {entryNo});
    // A number without a bill gives no reason to keep anything.
    if (head.EOF())
        return std::nullopt;
    const int item = head.value(0).isNull() ? 0 : head.value(0).toLong();
    const int version = head.value(1).isNull() ? 0 : head.value(1).toLong();
    if (production::versionProduced(connection, item, version))
        return entry::relatedRecordText();
    return std::nullopt;
}

// ---- The list and the print ----------------------------------------------------------------------------

void FRMBOM::fillGrid()
{
    // A bill whose product is missing from ProductMaster is not listed, while one whose user is
    // missing still is, with the name empty. The highest entry numbers come first.
    listBills(QStringLiteral("SELECT h.EntryNO, p.PartNo, p.Description, h.txtstep, h.txtsize1, u.UName FROM BOMHeader h "
                             "JOIN ProductMaster p ON p.ProductCode = h.partycode "
                             "LEFT JOIN UserMaster u ON u.UID = h.usercode"),
              CmbbomType->Text(), QStringLiteral("h.EntryNO DESC"), {true, false, false, true, false, false});
}

// Rebuilds the size text from the grid and replaces whatever the box held. Rows P1 with Plate and
// P2 with Bolt give "P1,Plate/P2,Bolt/", which is then saved with the bill's head.
void FRMBOM::calTotal()
{
    QString summary;
    for (int r = 1; r < fa->Rows(); ++r)
        summary += fa->TextMatrix(r, ItemSizeCol) + QLatin1Char(',') + fa->TextMatrix(r, DescriptionCol) + QLatin1Char('/');
    txtsize1->setText(summary);
}

void FRMBOM::printbom()
{
    try {
        ClearReportFormulas();
        // A No skips both reports and nothing else; after a save, the bill is already stored by
        // this point.
        if (MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
            return;
        // The selection is built from the number, never from the box's text.
        entry::printReport(QStringLiteral("rptbom.rpt"), QStringLiteral("rptbom"),
                           QStringLiteral("{BOMHeader.EntryNO}=") + rt::CStr(NumericValue(txtEntNo->Text())));
        entry::printReport(QStringLiteral("rptbomall.rpt"), QStringLiteral("rptbom"), QString());
    } catch (const rt::Error &e) {
        // The error is shown and not passed on, so toolbarSave still goes on to disable and clear
        // the screen.
        ShowErrorMessage(e);
    }
}

// ---- The grid ------------------------------------------------------------------------------------------

QString FRMBOM::pickerSql() const
{
    // pickedItem reads these columns by position, so their order must stay as it is. A product
    // whose unit code has no UnitMaster row is not offered.
    return QStringLiteral("select PartNo, Description, unitname, rate, ProductCode, weight from ProductMaster, "
                          "UnitMaster where ProductMaster.unitcode = UnitMaster.unitcode");
}

std::vector<HelpColumn> FRMBOM::pickerColumns() const
{
    // Only the first four selected columns get a heading; the product code and weight come after
    // them, so the headings still line up.
    return {{QStringLiteral("Part Number"), 3000},
            {QStringLiteral("Description"), 5000},
            {QStringLiteral("UnitName"), 2000},
            {QStringLiteral("Rate"), 1000}};
}

void FRMBOM::pickedItem(int row)
{
    fa->setTextMatrix(row, ItemSizeCol, run::HelpResult.value(0));
    fa->setTextMatrix(row, DescriptionCol, run::HelpResult.value(1));
    fa->setTextMatrix(row, UnitCol, run::HelpResult.value(2));
    // Column 5 is the product's weight, which fills in the quantity as a starting value.
    fa->setTextMatrix(row, QtyCol, run::HelpResult.value(5));
}

void FRMBOM::afterPick(int row)
{
    // Moves on as if Return had been pressed in the grid, before the row handling below it.
    GridEnterNavigation(*fa, forms::vbKeyReturn);
    appendAfter(row);
}

// The shared handler sees the key first, then Ctrl+S is consumed and presses the first toolbar
// button. In the item columns, characters from 32 up are dropped, while control keys such as
// Return (13) pass.
void FRMBOM::fa_KeyPress(int &KeyAscii)
{
    BillScreen::fa_KeyPress(KeyAscii);
    if (KeyAscii == CtrlS) {
        KeyAscii = 0;
        Command1_Click(0);
        return;
    }
    // The item columns take no typing: an item comes from the picker.
    if (KeyAscii >= 32 && (fa->Col() == ItemSizeCol || fa->Col() == DescriptionCol))
        KeyAscii = 0;
}

// The same rule while a cell is being edited, but stricter: in the two item columns every
// character is dropped, control characters included. Ctrl+S is tested first, so it still works
// from those cells.
void FRMBOM::fa_KeyPressEdit(int Row, int Col, int &KeyAscii)
{
    (void)Row;
    if (saveOnCtrlSInCell(*fa, KeyAscii))
        return;
    if (Col == ItemSizeCol || Col == DescriptionCol)
        KeyAscii = 0;
}
