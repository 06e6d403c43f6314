/*
 * Keeps item conversions, stored as BOMHeader rows of their own type with their items in
 * BOMDetail. A product may be added as a conversion once: validate checks this early for a quick
 * answer, and saverecord checks again under the numbering lock, where the answer counts. The head
 * is written first, and its entry number ties the lines to it. Controls, grid handling and the
 * frame of a save come from BillScreen; the overrides here supply the SQL and the fields.
 */
#include "production/frmconversion.h"

#include "common/dataaccess.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/bills.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// Saving, the duplicate check and the list all use this one value, so a changed spelling would cut
// off the conversions already stored.
const QString ConversionKind = QStringLiteral("conversion");
const QString DuplicateText =
    QStringLiteral("Duplicate product Size and description! Please Enter Different Item Size or description");
const QString ProductSql = QStringLiteral("select PartNo, Description, productcode, UnitCode from ProductMaster");

std::vector<HelpColumn> productColumns()
{
    return {{QStringLiteral("Part No"), 5000}, {QStringLiteral("Description"), 3000}, {QStringLiteral("Unit"), 1000}};
}


} // namespace

FRMconversion::FRMconversion() : BillScreen(QStringLiteral("FRMconversion"), 6) {}

void FRMconversion::CreateControls()
{
    setCaption(QStringLiteral("Item Conversion"));
    makeBillControls(QStringLiteral("Item Conversion"), {645, 2820, 4500, 1380, 1605, 1080});
    make(cmdnewitem, QStringLiteral("cmdnewitem"), frmDetail)->Move(120, DetailBottom, 1500, 400);
    cmdnewitem->setCaption(QStringLiteral("New Item"));
    cmdnewitem->Click = [this] { openInMainWindow(QStringLiteral("frmProductmast")); };

    fa->setColFormat(QtyCol, QStringLiteral("####.###"));
    fa->setColFormat(ProductcodeCol, QStringLiteral("#,###.##"));

    MSFlexGrid2->setFormatString(QStringLiteral("Entry no |< Product No |< Item Description"));
    const double widths[] = {500, 3300, 3500};
    for (int c = 0; c < 3; ++c)
        MSFlexGrid2->setColWidth(c, widths[c]);

    // The product and the list's item come from their lookups only.
    cmbcustname->KeyPress = [](int &k) { k = 0; };
    // Setting the key to 0 discards it, so the text cannot drift from the product picked in the
    // lookup.
    cmbcname->KeyPress = [](int &k) { k = 0; };
    cmdcustname->Click = [this] {
        try {
            lookupProduct(ProductSql, productColumns());
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
}

// Tells whether the chosen product already has a conversion. The scalar is null when no row
// matches, and one match is enough. The connection is a parameter so that the same test can run
// both before a save and inside it.
bool FRMconversion::converted(data::Connection &connection) const
{
    return !connection
                .scalar(QStringLiteral("SELECT 1 FROM BOMHeader WHERE partycode = ? AND type = ? LIMIT 1"),
                        {ProductCode, ConversionKind})
                .isNull();
}

// ---- Toolbar ----------------------------------------------------------------------------------------

void FRMconversion::toolbarAdd()
{
    beginEntry(true);
    cmdcustname->SetFocus();
    // This number is only a preview, read without the lock; saverecord takes the final one.
    txtEntNo->setText(QString::number(production::nextBillNumber(run::CompanyConnection())));
}

void FRMconversion::toolbarSave()
{
    // After a refused or failed save the focus is left alone, so it stays where the check put it.
    if (saveAndClear())
        cmbcustname->SetFocus();   // ready for the next conversion
}

void FRMconversion::toolbarEdit()
{
    FindFrameScreen::toolbarEdit();
    cmbcustname->SetFocus();
}

// ---- Checks, save and show -----------------------------------------------------------------------------

bool FRMconversion::validate()
{
    try {
        // The checks on the form's own data come first and stop at the first failure, so the
        // database is asked only about a product that was chosen.
        if (!productChosen() || !quantitiesPositive())
            return false;
        // Only a new entry is tested, because a conversion being edited would find its own row and
        // be refused.
        if (AddMode && converted(run::CompanyConnection()))
            return entry::refuseEntry(DuplicateText, cmbcustname);
        return firstLineFilled();
    } catch (const rt::Error &e) {
        // A check that could not be completed counts as failed, so nothing is saved on a database
        // error.
        ShowErrorMessage(e);
        return false;
    }
}

bool FRMconversion::saverecord()
{
    const bool adding = AddMode;
    // An edit writes back under the number shown; an addition replaces this value inside the save.
    int entryNo = ShownEntryNo;
    // Beside other desks' saves, under the bills' numbering lock from its start, as a bill's.
    const bool saved = writeRecord([&](data::Connection &cn) -> rt::Variant {
        // The lock comes before both the duplicate check and the numbering. Taken later, two desks
        // could both pass the check, or both be given the same next number.
        LockNumbering(cn, QStringLiteral("BOMHeader"));
        if (adding) {
            // Another desk may have converted the product since the check.
            if (converted(cn))
                entry::refuse(DuplicateText, cmbcustname, forms::vbInformation);
            entryNo = production::nextBillNumber(cn);
        }
        // The last argument chooses between adding a row and changing the one with this number.
        entry::writeRow(cn, QStringLiteral("BOMHeader"), {QStringLiteral("EntryNO"), entryNo},
                        {{"EntryDate", rt::Variant(dtpEntDt->date().datePart())},
                         {"partycode", ProductCode},
                         {"drgDesc", txtItemDesc},
                         {"clientcode", run::CompanyCode},
                         {"type", rt::Variant(ConversionKind)}},
                        adding);
        // The old lines are removed and written anew, so lines deleted or reordered in the grid
        // need no matching against stored ones.
        cn.execute(QStringLiteral("DELETE FROM BOMDetail WHERE entryno = ?"), {entryNo});
        return entryNo;
    });
    // The form takes the number only after a successful save; a failed addition leaves
    // ShownEntryNo as it was.
    if (saved) {
        // The box may have shown 58 while another desk saved its own 58; it now shows the number
        // really used, such as 59.
        txtEntNo->setText(QString::number(entryNo));
        ShownEntryNo = entryNo;
    }
    return saved;
}

// Serial numbers count written lines, not grid rows: if only rows 1 and 3 are written, they get 1
// and 2. Each line stores two codes, MaterialProdCode for the item on the line, found by its part
// number, and productcode for the product being converted.
void FRMconversion::writeLines(data::Connection &connection, const rt::Variant &headKey)
{
    int srno = 0;
    for (int r : writtenRows()) {
        ++srno;
        entry::insertRow(connection, QStringLiteral("BOMDetail"), {},
                         {{"srno", srno},
                          {"entryno", headKey},
                          {"MaterialProdCode", production::itemByPartNo(connection, fa->TextMatrix(r, ItemSizeCol))},
                          {"grade", rt::Variant(rt::Trim(fa->TextMatrix(r, UnitCol)))},
                          {"weight", NumericValue(fa->TextMatrix(r, QtyCol))},
                          {"productcode", ProductCode}});
    }
}

// Puts a stored conversion on the form. The description comes from the head row as it was saved,
// not from ProductMaster, and a database error gives a message and false.
bool FRMconversion::showrecord(int entryNo)
{
    try {
        return readRecord(QStringLiteral("select * from BOMHeader where EntryNO = ?"), {entryNo},
                          [this, entryNo](const entry::Record &r) {
                              showHead(entryNo, r);
                              txtItemDesc->setText(rt::Trim(r[QStringLiteral("drgDesc")].toStringOr()));
                          });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void FRMconversion::readLines(data::Connection &connection, const entry::Record &head)
{
    // The lines are sought by the number in the head row just read, so head and lines belong to
    // the same entry.
    showLines(connection, head[QStringLiteral("EntryNO")], QStringLiteral("productcode"));
}

void FRMconversion::fillGrid()
{
    // The columns follow the headings set in CreateControls: number, part number, description. The
    // inner join leaves out a head whose product is not in ProductMaster.
    listBills(QStringLiteral("SELECT h.EntryNO, p.PartNo, p.Description FROM BOMHeader h JOIN ProductMaster p "
                             "ON p.ProductCode = h.partycode"),
              ConversionKind, QStringLiteral("h.EntryNO"), {true, false, false});
}

// ---- The grid ------------------------------------------------------------------------------------------

QString FRMconversion::pickerSql() const
{
    // pickedItem reads the first two columns by position, so part number and description must stay
    // in front. An item whose unit is not in UnitMaster is not offered.
    return QStringLiteral("select PartNo, Description, unitname, rate, ProductCode from ProductMaster, UnitMaster "
                          "where ProductMaster.unitcode = UnitMaster.unitcode");
}

std::vector<HelpColumn> FRMconversion::pickerColumns() const
{
    // Four headings for five selected columns: ProductCode comes last and has none.
    return {{QStringLiteral("Part Number"), 3000},
            {QStringLiteral("Description"), 2000},
            {QStringLiteral("UnitName"), 2000},
            {QStringLiteral("Rate"), 1000}};
}

// Only texts go into the grid; writeLines later finds the item again by its part number, so the
// cell must hold it exactly as picked.
void FRMconversion::pickedItem(int row)
{
    fa->setTextMatrix(row, ItemSizeCol, run::HelpResult.value(0));
    fa->setTextMatrix(row, DescriptionCol, run::HelpResult.value(1));
}
