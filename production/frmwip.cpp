/*
 * Builds the production entry screen, wires its keys and turns a picked bill and a quantity into
 * priced material lines. productLookup picks the bill, bomdtl explodes it for no quantity into
 * m_base, and later quantity changes only scale that stored result. Whatever alters the inputs of
 * the explosion, such as the step, the batch date, the product or the switch to editing, has to
 * drop or reread m_base, or stale figures go on being scaled. m_showing silences the quantity and
 * rate handlers while code fills their boxes. Entry types that use no bill skip the explosion and
 * price each grid line by itself.
 */
#include "production/frmwip.h"

#include "common/gridhelpers.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/stockonhand.h"
#include "common/strictreads.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// Frames and grids take their widths from DesignWidth less a margin, so a change here moves them
// all: frmMain becomes 15200 - 240 = 14960 wide and the line grid 15200 - 480 = 14720.
constexpr double DesignWidth = 15200;
constexpr double DesignHeight = 10400;

// One width per column in GridColumn order. The enum names columns 0 to 12 but sets GridColumns to
// 15, so the last two widths belong to the uncaptioned columns 13 and 14.
constexpr double GridWidths[FRMWIP::GridColumns] = {645,  1995, 2430, 585, 1020, 1440, 825, 1470,
                                                    1200, 1110, 615,  1080, 1890, 1080, 1080};
// Pairs with GridWidths by position. A caption left out would shift those after it and leave a
// null pointer in the last slot, because the array size is fixed by GridColumns.
const char *const GridCaptions[FRMWIP::GridColumns] = {
    "Sr.No.", "Item Size", "Description", "Unit", "Bom Qty", "Consumes", "Productcode", "Stock", "Rate ",
    "Amount", "SCRAP", "SCRAP QTY", "Party Name", "", ""};

} // namespace

FRMWIP::FRMWIP() : FindFrameScreen(QStringLiteral("FRMWIP")) {}

// The order matters: each frame has to exist before the boxes placed in it, and attachKeys comes
// last because its handlers copy the control pointers, which are still null until the build
// methods have run.
void FRMWIP::CreateControls()
{
    designWindow(QStringLiteral("WIP & Manufacture"), DesignWidth, DesignHeight, Label1, QStringLiteral("WIP"), 3000);
    // Form_KeyPress sends the focus to the first toolbar button, so the form must not see the keys
    // typed in the boxes before they do.
    KeyPreview = false;
    makeEntry(frmMain, QStringLiteral("frmMain"), DesignWidth - 240, 9100);
    buildHeader();
    buildDetail();
    buildFind();
    attachKeys();
}

void FRMWIP::buildHeader()
{
    make(frmHeader, QStringLiteral("frmHeader"), frmMain);
    frmHeader->Move(60, 60, DesignWidth - 360, 2450);
    // The slot is taken by reference to the member pointer, so labelledBox can fill it in; being
    // generic, the one helper serves text boxes, combo boxes and date pickers.
    auto box = [this](auto *&slot, const char *name, const char *label, double left, double top, double width,
                      double labelWidth) {
        labelledBox(slot, frmHeader, name, QString::fromLatin1(label), left, top, width, labelWidth);
    };
    box(CmbbomType, "CmbbomType", "Type", 120, 150, 2300, 600);
    for (const QString &t : production::wipEntryTypes())
        CmbbomType->AddItem(t);
    CmbbomType->setText(QStringLiteral("WIP"));
    box(txtEntNo, "txtEntNo", "Entry No.", 3300, 150, 1100, 900);
    box(dtpEntDt, "dtpEntDt", "Batch Date", 5600, 150, 1600, 1000);
    box(txtBNo, "txtBNo", "Batch  No.", 8500, 150, 1100, 1000);
    box(cmbshift, "cmbshift", "Shift", 10900, 150, 900, 600);
    for (const char *s : {"I", "II", "III"})
        cmbshift->AddItem(QString::fromLatin1(s));
    box(cmbcustname, "cmbcustname", "Product No", 120, 600, 2600, 1100);
    box(txtItemDesc, "txtItemDesc", "Item Description", 4000, 600, 3800, 1400);
    box(txtstep, "txtstep", "Step", 9400, 600, 700, 500);
    box(machine, "machine", "Machine Process", 10750, 600, 1700, 1400);
    make(CommandButton1, QStringLiteral("CommandButton1"), frmHeader);
    CommandButton1->setCaption(QStringLiteral("Cleck"));
    CommandButton1->Move(13950, 600, 700, 330);

    box(txtqty, "txtqty", "Product Qty", 120, 1050, 1400, 1100);
    box(operator_, "operator", "Operator", 3000, 1050, 3000, 900);
    box(txtpartyname, "txtpartyname", "Party Name", 7200, 1050, 3800, 1000);

    box(txtpono, "txtpono", "Po.No.", 120, 1500, 2400, 1100);
    box(txtchallanno, "txtchallanno", "Challan no", 4000, 1500, 2400, 1000);
    box(CMBPRODUCTIONTYPE, "CMBPRODUCTIONTYPE", "Type", 7800, 1500, 2350, 600);
    for (const char *s : {"With Material", "Labour Charge", "Sub Contractor"})
        CMBPRODUCTIONTYPE->AddItem(QString::fromLatin1(s));
    // Left unlocked although typed characters are not kept: attachKeys gives each of these six
    // boxes a KeyPress handler that sets the key to zero.
    for (forms::TextBox *b : {cmbcustname, txtItemDesc, machine, txtpartyname, txtpono, txtchallanno})
        b->setLocked(false);
}

void FRMWIP::buildDetail()
{
    make(frmDetail, QStringLiteral("frmDetail"), frmMain);
    frmDetail->Move(60, 2560, DesignWidth - 360, 6450);
    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(60, 120, DesignWidth - 480, 4900);
    // The hidden columns still carry data. showLines writes all four of them, and itemPick stores
    // the product code of a picked item in ColProdCode, so they cannot be dropped as unused.
    DesignLineGrid(*fa, {.columns = GridColumns,
                         .captions = GridCaptions,
                         .widths = GridWidths,
                         .hidden = {ColSrNo, ColProdCode, ColScrap, ColScrapQty},
                         .partNo = ColPartNo,
                         .description = ColDescription,
                         .back = TooltipBack});
    fa->setColFormat(ColBomQty, QStringLiteral("####.###"));
    fa->setColFormat(ColConsumes, QStringLiteral("####.###"));
    auto box = [this](auto *&slot, const char *name, const char *label, double left, double top, double width,
                      double labelWidth) {
        labelledBox(slot, frmDetail, name, QString::fromLatin1(label), left, top, width, labelWidth);
    };
    box(txtrate, "txtrate", "Product Rate", 120, 5150, 1400, 1200);
    box(TXTAMT, "TXTAMT", "Product value", 3100, 5150, 1600, 1300);
    box(reason, "reason", "Remark", 6300, 5150, 7000, 800);
    // Has no caption because it shows the child item text of the bill, filled by productLookup and
    // again by bomdtl.
    box(txtsize1, "txtsize1", "", 120, 5650, DesignWidth - 900, 0);
}

void FRMWIP::buildFind()
{
    makeFindFrame(Frame1, QStringLiteral("Frame1"), DesignWidth - 240, 9100);
    findCriterion(cmbcname, "cmbcname", "Product No", 120, 1100, 1250, 2400);
    lookupButton(cmdfilterCustname, "cmdfilterCustname", Frame1, 3700, 250);
    findCriterion(DTPicker2, "DTPicker2", "From Date", 4300, 1000, 5350, 1600);
    findCriterion(DTPicker3, "DTPicker3", "TO Date", 7200, 900, 8150, 1600);
    makeFindButtons("CLOSE", 10200, 11450);
    makeFindList(MSFlexGrid2, DesignWidth - 480, 8100,
                 QStringLiteral("Entry|< Part No       |< Description                     |< Date  |< Qty  "
                                "|<Batch|< Child Item name |<User Name"),
                 {500, 3000, 4500, 1200, 800, 800, 4500, 3000});
}

void FRMWIP::attachKeys()
{
    // Boxes only a lookup fills: the key starts the lookup's search and is not kept.
    const auto lookupKey = [](forms::TextBox *box, std::function<void()> lookup, forms::Control *next) {
        // The lookup and the next control are captured by value, since the handler runs long after
        // attachKeys has returned.
        box->KeyPress = [lookup, next](int &k) {
            // Has to come before the key is cleared, or the search would start from character 0
            // instead of the one typed.
            RememberKeyChar(std::int16_t(k));
            k = 0;
            try {
                lookup();
            } catch (const rt::Error &e) {
                ShowErrorMessage(e);
            }
            // Reached after a pick, a cancelled pick and a failed lookup alike, so the user always
            // moves on. The filter box passes nullptr and keeps the focus.
            if (next)
                next->SetFocus();
        };
    };
    lookupKey(cmbcustname, [this] { productLookup(); }, txtItemDesc);
    lookupKey(machine, [this] { processLookup(); }, txtqty);
    lookupKey(cmbcname, [this] { filterLookup(); }, nullptr);
    lookupKey(txtpartyname, [this] { partyLookup(); }, txtpono);
    lookupKey(txtpono, [this] { orderLookup(); }, txtchallanno);
    lookupKey(txtchallanno, [this] { challanLookup(); }, txtBNo);
    // The key is cleared whether or not it was Enter, so typed characters never change the
    // description; it follows the product picked in productLookup.
    txtItemDesc->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            machine->SetFocus();
        k = 0;
    };
    // Typing is refused so that the text stays one of the listed types; billType decides from this
    // text whether the lines come from a bill.
    CmbbomType->KeyPress = [](int &k) { k = 0; };
    txtstep->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            operator_->SetFocus();
    };
    const auto enterTo = [](forms::TextBox *box, forms::Control *next) {
        // Only Enter is taken and cleared; other keys pass through, so these boxes accept ordinary
        // typing.
        box->KeyPress = [next](int &k) {
            if (k == forms::vbKeyReturn) {
                k = 0;
                next->SetFocus();
            }
        };
    };
    enterTo(txtqty, txtpartyname);
    enterTo(txtBNo, operator_);
    enterTo(operator_, txtrate);
    enterTo(txtrate, TXTAMT);
    enterTo(TXTAMT, reason);
    enterTo(reason, Command1[0]);
    // The field chain; from the process box back leads to the product box.
    m_chain.setOrder({cmbcustname, txtItemDesc, machine, txtqty, txtpartyname, txtpono, txtchallanno, txtBNo, operator_,
                      txtrate, TXTAMT, reason, Command1[0]});
    m_chain.attach();
    // A second, temporary chain without the toolbar button, so that only the text boxes get the
    // focus colours.
    forms::KeyChain({cmbcustname, txtItemDesc, machine, txtqty, txtpartyname, txtpono, txtchallanno, txtBNo, operator_,
                     txtrate, TXTAMT, reason})
        .attachFocusColours();
    // Up or Left skips the description box. The assignment replaces whatever handler stood here,
    // so it has to stay after m_chain.attach().
    machine->KeyDown = [this](int &k, int) {
        if (k == forms::vbKeyUp || k == forms::vbKeyLeft) {
            k = 0;
            cmbcustname->SetFocus();
        }
    };
    // The same lookup as typing in the process box, but without a remembered key and without
    // moving the focus on.
    CommandButton1->Click = [this] {
        try {
            processLookup();
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    cmdfilterCustname->Click = [this] {
        try {
            filterLookup();
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    txtqty->Change = [this] { quantityChanged(); };
    txtrate->Change = [this] { rateChanged(); };
    // Example: a bill with step 2 is picked and the user types 3. m_bill drops to 0 and the next
    // explosion searches by product and step 3. Typing 2 again does not bring the picked bill
    // back; the search is then by product and step 2.
    txtstep->Change = [this] {
        // A step typed over the picked bill's: the bills of the item carrying it.
        if (m_bill != 0 && NumericValue(txtstep->Text()) != m_billStep)
            m_bill = 0;
        // Only drops the stored figures. The grid keeps its lines until the next quantity change,
        // grid edit or pick calls bomdtl.
        m_base.reset();
    };
    // The stock in m_base is the stock at the batch date, so another date makes it wrong even
    // though the bill is the same.
    dtpEntDt->Change = [this] { m_base.reset(); };

    attachItemGrid(*fa, ColPartNo, ColDescription, [this](int r) { itemPick(r); },
                   [this](int r, int c) { gridAfterEdit(r, c); });
    attachFindList([this] { findListChoose(); });
}

// Only a missing row or column reads as off: a switch that could not be read fails what reads it.
QString FRMWIP::setting(const char *column) const { return UtilitySettingStrict(run::CompanyConnection(), QString::fromLatin1(column)); }

// Switches on the shortage messages in bomdtl. The column may hold the word True or a number, so
// "True", "1" and "-1" all count as on and "0" as off.
bool FRMWIP::requno() const
{
    const QString v = setting("requno");
    return v == QLatin1String("True") || NumericValue(v) != 0;
}

bool FRMWIP::billType() const { return production::isBillEntryType(CmbbomType->Text()); }

void FRMWIP::Form_Load()
{
    try {
        PrepareForm(*this);
        AddMode = EditMode = false;
        startBrowsing(*dtpEntDt, *DTPicker2, *DTPicker3, *fa, ColPartNo, [this] { FillGirdCombo(); });
        // Both switches are read once per load; challanLookup uses them later, so a change in the
        // settings shows only after the screen is opened again.
        m_sepli = setting("sepli") == QLatin1String("Y");
        m_sepwi = setting("sepwi") == QLatin1String("Y");
        // With a drill-down number and the type "WIP" set, the screen opens straight on that
        // entry. cleartext has to run first, because it empties the entry number and zeroes the
        // state that the shown record relies on.
        if (run::DrillDownNumber != 0 && run::DrillDownType == QLatin1String("WIP")) {
            cleartext();
            beginEntry(false);
            const auto entryNo = std::int32_t(run::DrillDownNumber);
            txtEntNo->setText(QString::number(entryNo));
            showrecord(entryNo);
            Command1[2]->setEnabled(true);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMWIP::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    Command1[0]->SetFocus();
}

// Errors end here in a message, so a failed read does not stop the caller. If the unit list fails,
// the party list is not set either, as both share one try block.
void FRMWIP::FillGirdCombo()
{
    try {
        fa->setColComboList(ColUnit, unitList());
        // "None" is put in front so that a line can be set back to having no party.
        fa->setColComboList(ColParty, QStringLiteral("None|") +
                                          columnList(QStringLiteral("select partyname from PartyMaster order by partyname")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Leaves exactly one line below the fixed rows. With one fixed row, 5 rows become 2, 1 row becomes
// 2, and 2 rows stay as they are. A first line that already exists keeps its text.
void FRMWIP::cutGridBack()
{
    if (fa->Rows() > fa->FixedRows() + 1)
        fa->setRows(fa->FixedRows() + 1);
    else if (fa->Rows() == fa->FixedRows())
        fa->setRows(fa->FixedRows() + 1);
}

// Leaves CmbbomType and cmbshift alone, which is why toolbarAdd sets them itself.
void FRMWIP::cleartext()
{
    m_showing = true;   // no explosion while the boxes empty
    for (forms::TextBox *box : {txtEntNo, cmbcustname, txtItemDesc, txtstep, machine, txtqty, operator_, txtBNo,
                                txtpartyname, txtpono, txtchallanno, TXTAMT, reason, txtsize1})
        box->setText(QString());
    dtpEntDt->setValue(rt::Variant(rt::Today()));
    txtrate->setText(QStringLiteral("0"));
    TXTAMT->setText(QString());
    // Cutting down to the fixed rows before adding one gives a fresh, empty line. Going straight
    // to one line, as cutGridBack does, would keep the old text in it.
    fa->setRows(fa->FixedRows());
    fa->setRows(fa->FixedRows() + 1);
    CMBPRODUCTIONTYPE->setText(QString());
    ProductCode = 0;
    m_bill = 0;
    m_billStep = 0;
    m_shownEntry = 0;
    m_base.reset();
    m_showing = false;
}

// ---- The explosion ------------------------------------------------------------------------------

void FRMWIP::showLines(const std::vector<production::WipLine> &lines)
{
    // The whole grid is rebuilt on each call, so anything typed into the lines is lost. A bill
    // without lines leaves only the fixed rows, with no blank line to type in.
    fa->setRows(fa->FixedRows());
    for (const production::WipLine &l : lines) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        fa->setTextMatrix(r, ColSrNo, QString::number(l.srno));
        fa->setTextMatrix(r, ColPartNo, l.partNo);
        fa->setTextMatrix(r, ColDescription, l.description);
        fa->setTextMatrix(r, ColUnit, l.unit);
        fa->setTextMatrix(r, ColBomQty, rt::CStr(l.bomQty));
        fa->setTextMatrix(r, ColConsumes, rt::CStr(l.consumes));
        fa->setTextMatrix(r, ColProdCode, QString::number(l.material));
        // Stock, amount and scrap quantity are stored as rounded text: 7.1284 stands in the cell
        // as 7.13. Calculations that need the full figure have to take it from the explosion, not
        // from the grid.
        fa->setTextMatrix(r, ColStock, rt::Format(rt::Variant(l.stock), QStringLiteral("0.00")));
        fa->setTextMatrix(r, ColRate, rt::CStr(l.rate));
        fa->setTextMatrix(r, ColAmount, rt::Format(rt::Variant(l.amount), QStringLiteral("0.00")));
        fa->setTextMatrix(r, ColScrap, rt::CStr(l.scrap));
        fa->setTextMatrix(r, ColScrapQty, rt::Format(rt::Variant(l.scrapQty), QStringLiteral("0.00")));
        fa->setTextMatrix(r, ColParty, l.partyName);
    }
}

// Runs in two stages: the bill is exploded for quantity 0 and kept in m_base, then scaled to the
// quantity in the box. While m_base holds, a keystroke in the quantity box costs no database read.
void FRMWIP::bomdtl(bool readStock)
{
    if (readStock || !m_base) {
        // Stock at the batch date by the shared query, the changed entry's own rows counted back.
        m_base = production::explodeForEntry(run::CompanyConnection(), m_bill, ProductCode, NumericValue(txtstep->Text()),
                                             0, dtpEntDt->date().datePart(), EditMode ? m_shownEntry : 0);
    }
    const double quantity = NumericValue(txtqty->Text());
    const production::WipExplosion e = production::scaleExplosion(*m_base, quantity);
    // Only a new entry is checked, and only as a warning: the grid is filled afterwards either
    // way, and each short line brings its own message.
    if (AddMode && requno()) {
        // The same index is used in both line lists, so scaleExplosion has to keep the number and
        // order of the lines.
        for (std::size_t i = 0; i < e.lines.size(); ++i) {
            const production::WipLine &l = e.lines[i];
            // Taken from the unscaled base, whose stock is the plain stock on hand, and not from
            // the scaled line.
            const double onHand = m_base->lines[i].stock;
            // The save issues the scrap too.
            const double issued = l.consumes + l.scrapQty;
            // With 41 on hand, 40 consumed and 2 scrapped, 42 is more than 41 and the message
            // shows -1; the consumption alone would have passed. Using up the stock exactly raises
            // no message.
            if (issued > onHand) {
                const QString shortBy = rt::CStr(onHand - issued);
                MsgBox(QStringLiteral("Stock Not Available For Item [") + l.partNo + QStringLiteral("]. .. [") +
                           l.description + QStringLiteral("]  .  Stock  -[") + shortBy + QStringLiteral("] !!!!"),
                       forms::vbCritical + forms::vbOKOnly,
                       QStringLiteral(" Stock Problem -[") + shortBy + QStringLiteral("] "));
            }
        }
    }
    showLines(e.lines);
    txtsize1->setText(e.childItems);
    // Filling the box sets off rateChanged, which works out the product value from this rounded
    // text: a rate of 7.5 reads 07.500 and with quantity 10 gives 75.00.
    txtrate->setText(rt::Format(rt::Variant(e.productRate), QStringLiteral("00.000")));
}

// For entry types without a bill this does nothing, so their product value changes only through
// rateChanged.
void FRMWIP::quantityChanged()
{
    if (m_showing)
        return;
    try {
        if (billType() && ProductCode != 0)
            bomdtl();
        // Needed even after bomdtl, because the product rate may come out the same and then
        // nothing else would rework the value: at a rate of 5, going from 10 to 20 pieces must
        // turn 50.00 into 100.00.
        if (billType())
            TXTAMT->setText(rt::Format(rt::Variant(NumericValue(txtqty->Text()) * NumericValue(txtrate->Text())),
                                       QStringLiteral("0.00")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMWIP::rateChanged()
{
    if (m_showing)
        return;
    // Not limited to bill types, so a rate typed by hand also updates the value.
    TXTAMT->setText(rt::Format(rt::Variant(NumericValue(txtqty->Text()) * NumericValue(txtrate->Text())),
                               QStringLiteral("0.00")));
}

// ---- Lookups -------------------------------------------------------------------------------------

void FRMWIP::productLookup()
{
    // One row is offered per bill, so a product with three bills is listed three times. The query
    // tests for null separately because in SQL null <> 'conversion' is not true, and bills without
    // a type would otherwise drop out.
    if (billType()) {
        // Every product with each of its bills; item conversions are no bills to make a batch by.
        if (!pick(
                QStringLiteral("select p.PartNo, p.Description, p.UnitCode, p.ProductCode, b.txtstep, b.EntryNO, b.txtsize1, "
                               "b.txtstep from ProductMaster p join BOMHeader b on b.partycode=p.ProductCode "
                               "where b.type is null or b.type<>'conversion' collate nocase"),
                {{QStringLiteral("Part No"), 3000},
                 {QStringLiteral("Description"), 5000},
                 {QStringLiteral("Unit"), 0},
                 {QStringLiteral("Code"), 0},
                 {QStringLiteral("stp"), 500},
                 {QStringLiteral("Entry"), 0},
                 {QStringLiteral("Child Item"), 5000},
                 {QStringLiteral("extra"), 1000}})) {
            // A cancelled pick keeps the header as it was but cuts the grid back to one line.
            cutGridBack();
            return;
        }
        cmbcustname->setText(rt::Trim(run::HelpResult.value(0)));
        txtItemDesc->setText(rt::Trim(run::HelpResult.value(1)));
        ProductCode = std::int32_t(NumericValue(run::HelpResult.value(3)));
        m_billStep = NumericValue(run::HelpResult.value(4));
        // Cleared before the step box is filled and set again after it, so the box's Change
        // handler cannot drop the new bill if the step read back from the text differs from
        // m_billStep.
        m_bill = 0;
        txtstep->setText(rt::CStr(m_billStep));
        m_bill = int(NumericValue(run::HelpResult.value(5)));
        txtsize1->setText(run::HelpResult.value(6));
        // The forced reread matters when the new product has the same step as the last one: the
        // step text then does not change, and m_base could still hold the previous product's
        // lines.
        bomdtl(true);
        return;
    }
    // Here a cancel leaves both the header and the grid untouched.
    if (!pick(QStringLiteral("select PartNo, Description, UnitCode, ProductCode from ProductMaster"),
              {{QStringLiteral("Part No"), 5000},
               {QStringLiteral("Description"), 3000},
               {QStringLiteral("Unit"), 0},
               {QStringLiteral("Code"), 0}}))
        return;
    cmbcustname->setText(rt::Trim(run::HelpResult.value(0)));
    txtItemDesc->setText(rt::Trim(run::HelpResult.value(1)));
    ProductCode = std::int32_t(NumericValue(run::HelpResult.value(3)));
    // No bill belongs to a product picked this way, so the bill number and the stored explosion of
    // the previous product both have to go.
    m_bill = 0;
    m_base.reset();
    cutGridBack();
}

void FRMWIP::processLookup()
{
    if (pick(QStringLiteral("SELECT ProcessName, ProcessCode from ProcessMaster"),
             {{QStringLiteral("Process Name "), 6200}, {QStringLiteral("Process code "), 1200}}))
        machine->setText(rt::Trim(run::HelpResult.value(0)));
}

void FRMWIP::filterLookup()
{
    if (!pick(QStringLiteral("select PartNo, Description, ProductCode, UnitCode from ProductMaster"),
              {{QStringLiteral("Part No"), 5000},
               {QStringLiteral("Description"), 3000},
               {QStringLiteral("Code"), 1000},
               {QStringLiteral("Unit"), 0}}))
        return;
    cmbcname->setText(rt::Trim(run::HelpResult.value(0)));
    // The code is column 2 in this query but column 3 in productLookup; the index follows the
    // order of the select list. It goes to FilterCode and leaves the header's ProductCode alone.
    FilterCode = std::int32_t(NumericValue(run::HelpResult.value(2)));
}

// Finds the code by the exact name in the box. An empty box gives 0 without a query, and the order
// and challan lookups then filter on party code 0.
std::int32_t FRMWIP::partyCode() const
{
    if (rt::Trim(txtpartyname->Text()).isEmpty())
        return 0;
    return std::int32_t(GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                       QStringLiteral("partycode"), {txtpartyname->Text()}));
}

void FRMWIP::partyLookup()
{
    // Only the value "N" limits the list to customers; any other value, or a missing setting,
    // offers every party.
    const bool customers = setting("chkallparty") == QLatin1String("N");
    if (pick(QStringLiteral("select partyName, Partycode, city from PartyMaster") +
             (customers ? QStringLiteral(" where partytype='Customer'") : QString()),
         {{QStringLiteral("Party Name"), 5000},
          {QStringLiteral("Party Code"), 0},
          {QStringLiteral("City"), 3000}}))
        txtpartyname->setText(rt::Trim(run::HelpResult.value(0)));
}

// The party has to be chosen first, since its code filters the list. Only the order number is
// taken from the picked line; the item, rate and quantities are there to help the choice.
void FRMWIP::orderLookup()
{
    // The party's code is a number the screen found, never typed text.
    if (pick(
            QStringLiteral("select d.pono1, p.PartNo, p.Description, d.RATE, h.podate, h.drawingPer, d.quantity, p.unitcode, "
                           "d.BALQTY, h.OANO from PODetail d join POHeader h on h.entryno=d.entryno "
                           "join ProductMaster p on p.ProductCode=d.productcode "
                           "where d.custcode=%1 and h.potype='EI' and d.rem='N'")
                .arg(partyCode()),
            {{QStringLiteral("Po No"), 1500},
             {QStringLiteral("Part No"), 1700},
             {QStringLiteral("Description"), 3000},
             {QStringLiteral("Po Rate"), 1000},
             {QStringLiteral("PO Date"), 1400},
             {QStringLiteral("Qty"), 0},
             {QStringLiteral("PO Qty"), 2000},
             {QStringLiteral("Bal Qty"), 0},
             {QStringLiteral("Bal Qty"), 2000},
             {QString(), 0}}))
        txtpono->setText(run::HelpResult.value(0));
}

void FRMWIP::challanLookup()
{
    data::Connection &cn = run::CompanyConnection();
    // Has to run before the pick, because the query reads tmpItemStock. The left join keeps items
    // that have no stock row.
    stock::fillItemStock(cn, dtpEntDt->date().datePart());
    if (!pick(
            QStringLiteral("select p.partno, p.Description, p.unitcode, d.rate, p.chptcode, d.quantity, h.POno, h.PoDate, "
                           "p.ProductCode, d.balqty, h.chlnno, h.challanno, s.stock from InvHead h "
                           "join InvDtl d on d.entryno=h.entryno and d.chlnno=h.chlnno "
                           "join ProductMaster p on p.ProductCode=d.productcode "
                           "left join tmpItemStock s on s.ProductCode=p.ProductCode "
                           "where h.invtype='MR' and h.partycode=%1 and d.balqty>0")
                .arg(partyCode()),
            {{QStringLiteral("Part No"), 2000},
             {QStringLiteral("Description"), 3500},
             {QStringLiteral("Unitcode"), 0},
             {QStringLiteral("Rate"), 800},
             {QStringLiteral("chpt"), 0},
             {QStringLiteral("QTY"), 1000},
             {QStringLiteral("PO No"), 1500},
             {QStringLiteral("PO Date"), 1300},
             {QStringLiteral("PRODUCTCODE"), 0},
             {QStringLiteral(" Bal"), 1000},
             {QStringLiteral("Gin no"), 1000},
             {QStringLiteral("challan no"), 1500},
             {QStringLiteral("STOCK"), 1000}}))
        return;
    // Column 11 is challanno; its neighbour, column 10, is chlnno, so a change to the select list
    // has to keep this index in step.
    txtchallanno->setText(run::HelpResult.value(11));
    // The batch is numbered like the invoice that will bill it.
    QString sql = QStringLiteral("select max(chlnno) from InvHead where entrytype='Invoice' and chlndt>=? and chlndt<=?");
    // Only when both switches are on does the number follow the 'LI' invoices alone; otherwise all
    // invoices of the year count.
    if (m_sepli && m_sepwi)
        sql += QStringLiteral(" and invtype='LI'");
    // Replaces the batch number that toolbarAdd proposed. The search is bounded by the year's
    // dates, so numbers of other years have no effect.
    txtBNo->setText(QString::number(GetNextNumber(sql, {run::YearStartDate, run::YearEndDate})));
}

void FRMWIP::itemPick(int row)
{
    try {
        data::Connection &cn = run::CompanyConnection();
        stock::fillItemStock(cn, dtpEntDt->date().datePart());
        if (pickForLine(
                *fa,
                QStringLiteral("select p.PartNo, p.Description, p.UnitCode, p.ProductCode, p.rate, s.stock from ProductMaster p "
                               "left join tmpItemStock s on s.ProductCode=p.ProductCode"),
                {{QStringLiteral("Part Number "), 3000},
                 {QStringLiteral("Description"), 5000},
                 {QStringLiteral("UnitName"), 0},
                 {QStringLiteral("PRODUCODE"), 0},
                 {QStringLiteral("Rate"), 1000},
                 {QStringLiteral("STOCK"), 2000}})) {
            fa->setTextMatrix(row, ColPartNo, rt::Trim(run::HelpResult.value(0)));
            fa->setTextMatrix(row, ColDescription, rt::Trim(run::HelpResult.value(1)));
            // The picked row carries the unit's code while the cell shows its name, hence the
            // extra query.
            fa->setTextMatrix(row, ColUnit,
                              GetTextValue(QStringLiteral("select UnitName from UnitMaster where UnitCode=?"),
                                           QStringLiteral("UnitName"), {NumericValue(run::HelpResult.value(2))}));
            fa->setTextMatrix(row, ColProdCode, rt::Trim(run::HelpResult.value(3)));
            fa->setTextMatrix(row, ColRate, rt::Trim(run::HelpResult.value(4)));
            fa->setTextMatrix(row, ColStock, rt::CStr(NumericValue(run::HelpResult.value(5))));
            // For a bill entry the lines come from the bill alone: bomdtl rebuilds the grid, and
            // the row just filled gives way to the bill's own lines.
            if (billType() && ProductCode != 0)
                bomdtl();
        }
        // Runs after a cancelled pick too.
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMWIP::gridAfterEdit(int row, int col)
{
    try {
        if (col < ColRate || col > ColParty) {
            if (billType()) {
                // Rebuilds the lines from the bill, so a value typed into a cell goes back to what
                // the bill gives for the current quantity.
                if (ProductCode != 0)
                    bomdtl();
            } else {
                // A line entered by hand is priced by its own cells: rate 2.5 times 4 consumed
                // gives 10. The result is stored unrounded, unlike the two decimals showLines
                // writes.
                fa->setTextMatrix(row, ColAmount,
                                  rt::CStr(NumericValue(fa->TextMatrix(row, ColRate)) *
                                           NumericValue(fa->TextMatrix(row, ColConsumes))));
            }
        }
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Toolbar ------------------------------------------------------------------------------------

void FRMWIP::toolbarAdd()
{
    beginEntry(true);
    cmbcustname->SetFocus();
    cmbshift->setText(QStringLiteral("I"));
    CMBPRODUCTIONTYPE->setText(QStringLiteral("With Material"));
    // The entry type is not reset by cleartext, so without this a new entry would keep the type of
    // the last one.
    CmbbomType->setText(QStringLiteral("WIP"));
    // Both numbers are proposals put in the boxes; the batch number may still be replaced when a
    // challan is picked.
    const production::WipNumbers n = production::nextWipNumbers(run::CompanyConnection());
    txtEntNo->setText(QString::number(n.entryNo));
    txtBNo->setText(QString::number(n.batch));
}

void FRMWIP::toolbarSave()
{
    if (saveDocument(QStringLiteral("Save Current Record .....")) != entry::Saved::Yes)
        return;   // a refusal or a failure keeps what was typed, with no print
    // Printed only once the save has answered Yes, and before readyForNext prepares the screen for
    // another entry.
    printWip();
    readyForNext();
}

// A base read while browsing has the entry's own issue already taken off the stock. If 10 are left
// after this entry used 30, the reread with EditMode set counts the 30 back and works from 40.
void FRMWIP::toolbarEdit()
{
    m_base.reset();   // the stock of a changed entry counts its own lines back
    FindFrameScreen::toolbarEdit();
}

void FRMWIP::toolbarView()
{
    // The search period returns to the current month's limits each time the find frame is opened,
    // whatever dates were used before.
    DTPicker2->setValue(rt::Variant(run::MonthStartDate));
    DTPicker3->setValue(rt::Variant(run::MonthEndDate));
    openFindFrame(true, true);
}

void FRMWIP::toolbarPrint() { printWip(); }
