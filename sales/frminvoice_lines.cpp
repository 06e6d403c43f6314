// The invoice's line grid (the picks, the line arithmetic and its checks, the keys and colours)
// and the glue from every amount box to the one amount computation.

#include "sales/frminvoice.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/stockonhand.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "sales/invoicetypes.h"
#include "sales/orderbalance.h"
#include "state/runstate.h"

using forms::MsgBox;
using money::Dec;

namespace {

// Ctrl with a letter reaches KeyPress as the letter's place in the alphabet, so S arrives as 19
// and O as 15.
constexpr int CtrlS = 19;
constexpr int CtrlO = 15;
constexpr std::uint32_t CellLeftColour = 0x80000018u;
constexpr std::uint32_t CellEnteredColour = 0xFFFFC0u;

// An empty list and an empty first value both count as no choice. The list is tested first because
// at(0) needs an element to read.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }
// value() gives an empty string for a position past the end, so a short result row reads as blanks
// instead of failing.
QString result(int position) { return run::HelpResult.value(position); }

// The lists a press may offer, in the order they are taken.
enum List { NoList, ItemList, GoodsInwardList, CustomerItemList, OrderList, LabourOrderList, ReceiptList };

} // namespace

void frmInvoice::attachHandlers()
{
    cmbInvType->Click = [this] { cmbInvTypeClick(); };
    // Zeroing the key discards it, so this box takes no typed text and changes through its list or
    // from code.
    CMBCT->KeyPress = [](int &k) { k = 0; };
    CMBCT->Click = [this] { CMBCTClick(); };
    chkbomornot->Click = [this] { chkbomornotClick(); };
    Command6->Click = [this] { frameSwitch(); };
    cmdcongn->Click = [this] { consigneePick(false); };
    cmdtariffhead->Click = [this] { tariffPick(false); };

    // Every amount input goes through the one computation.
    for (forms::TextBox *input : {txtdiscper, txtdisc, txtpackper, txtpackamt, txtcenvat, txtedcess, txthedcess,
                                  txtVatPer, txtTcsRate, txtfreight, cmbTax})
        input->Change = [this] { recompute(); };
    // Writing the heading from code runs this handler too, so a pick that sets the box also brings
    // its rates. While m_computing is on it does nothing.
    txttariffhead->Change = [this] {
        if (m_computing)
            return;
        // The stored rates are taken for the General kind alone; for another kind the rate boxes
        // keep their text. chainInputs tests the same word for generalKind, so the two must change
        // together.
        if (CMBCT->Text() == QLatin1String("General"))
            takeTariffRates();
        recompute();
    };
    // The day count is added to the invoice date and part days are dropped: 30 gives the date 30
    // days later, and 2.7 gives 2 days later. An empty box or a missing date leaves dtpcrday as it
    // is.
    txtnoofbox->Change = [this] {
        if (txtnoofbox->Text().isEmpty())
            return;
        const rt::Variant date = DTPicker1->Value();
        if (date.isNull())
            return;
        dtpcrday->setValue(rt::Variant(rt::Date(date.toDate().serial() + std::floor(NumericValue(txtnoofbox->Text())))));
    };
    txtTotal->LostFocus = [this] {
        if (Command1[0])
            Command1[0]->SetFocus();
    };

    // Part No and Description are filled by the pick and closed to typing, because every later
    // lookup of the item needs both texts exactly as ProductMaster holds them.
    fa->CellButtonClick = [this](int r, int c) { itemPick(r, c); };
    fa->KeyPressEdit = [this](int, int c, int &k) {
        if (c == ColPartNo || c == ColDescription)
            k = 0;
    };
    fa->AfterEdit = [this](int r, int c) { lineEdited(r, c); };
    fa->KeyDown = [this](int &k, int s) { gridKeyDown(k, s); };
    fa->KeyPress = [this](int &k) { gridKeyPress(k); };
    // A letter in Part No or Description opens the item pick from that letter.
    AttachLookupCellKeys(*fa);
    // Both grids share one colouring routine, so each handler passes its own grid along.
    fa->AfterRowColChange = [this](int r0, int c0, int r1, int c1) { gridRowColChange(r0, c0, r1, c1, fa); };
    fa1->AfterRowColChange = [this](int r0, int c0, int r1, int c1) { gridRowColChange(r0, c0, r1, c1, fa1); };
    faac->GotFocus = [this] { calTotalfacc(); };
    txtAdd->KeyDown = [this](int &k, int) { sizeBoxKeyDown(k); };
    txtAdd->MouseDown = [this](int button, int, double x, double y) {
        if (button == forms::vbLeftButton)
            DragFloatingBox(*txtAdd, x, y);
    };
    attachFieldChain();
    attachDetailHandlers();
}

// ---- The amounts -----------------------------------------------------------------------------

void frmInvoice::takeTariffRates()
{
    // The heading is bound as a parameter, while the column name is put straight into the SQL
    // text. The lambda must therefore be called with fixed column names and never with text from a
    // box.
    const QString heading = txttariffhead->Text();
    const auto rate = [&](const char *column) {
        const double v = GetNumberValue(QStringLiteral("select %1 from ChptMast where TarrifNo=?").arg(QLatin1String(column)),
                                        QString::fromLatin1(column), {heading});
        return Dec::fromDouble(v).plain();
    };
    // The earlier state is kept and put back, rather than set to false, so a call made inside a
    // running computation does not end that computation's hold on the handlers.
    const bool was = m_computing;
    m_computing = true;
    txtcenvatper->setText(rate("cenvat"));
    txteduper->setText(rate("edcess"));
    txtheduper->setText(rate("hedecess"));
    m_computing = was;
}

// Takes the texts of the grid and the boxes just as they stand and leaves the arithmetic to
// computeChain. recompute and amountsHold both read through here, so they judge the same figures;
// a new amount box must be added here to count in either.
sales::ChainInputs frmInvoice::chainInputs() const
{
    sales::ChainInputs in;
    // Row 0 holds the headings. The blank entry row at the end is passed along as well, with empty
    // texts.
    for (int r = 1; r < fa->Rows(); ++r)
        in.lines.push_back({fa->TextMatrix(r, ColQty), fa->TextMatrix(r, ColAmount), fa->TextMatrix(r, ColVatAmt),
                            fa->TextMatrix(r, ColTotal)});
    in.discountPercent = txtdiscper->Text();
    in.discount = txtdisc->Text();
    in.packingPercent = txtpackper->Text();
    in.packing = txtpackamt->Text();
    in.generalKind = CMBCT->Text() == QLatin1String("General");
    in.dutyRate = txtcenvatper->Text();
    in.eduRate = txteduper->Text();
    in.heduRate = txtheduper->Text();
    in.duty = txtcenvat->Text();
    in.eduCess = txtedcess->Text();
    in.heduCess = txthedcess->Text();
    in.vatRate = txtVatPer->Text();
    in.tcsRate = txtTcsRate->Text();
    in.freight = txtfreight->Text();
    return in;
}

// Runs the same computation as recompute but throws the result away and writes no box. False means
// one thing, an amount too large to hold; any other error goes on to the caller.
bool frmInvoice::amountsHold() const
{
    try {
        sales::computeChain(chainInputs(), chain);
        return true;
    } catch (const rt::Error &e) {
        if (e.number() == money::AmountTooLarge)
            return false;
        throw;
    }
}

void frmInvoice::recompute()
{
    // The writes below fire Change on boxes whose handler is this very method. Without the
    // m_computing test, writing txtdisc would start a second computation in the middle of the
    // first. Nothing is computed either while the amounts are held or before the settings are
    // read.
    if (m_computing || m_amountsHeld || !m_settingsRead)
        return;
    m_computing = true;
    try {
        // The whole result exists before the first box is written, so an error thrown by
        // computeChain cannot leave the boxes half old and half new.
        const sales::ChainResult out = sales::computeChain(chainInputs(), chain);
        // A box is written only when its text changes, so the one being typed keeps its caret.
        const auto put = [](forms::TextBox *box, const QString &text) {
            if (box->Text() != text)
                box->setText(text);
        };
        put(txtTotal, out.total);
        put(txtpackig, out.totalQuantity);
        // The discount, packing and duty boxes are inputs as well as results. They are written
        // when the computation worked them out; otherwise the amount in the box was the input and
        // stays.
        if (out.discountComputed)
            put(txtdisc, out.discount);
        if (out.packingComputed)
            put(txtpackamt, out.packing);
        put(txtassamt, out.assessable);
        if (out.dutyComputed) {
            put(txtcenvat, out.duty);
            put(txtedcess, out.eduCess);
            put(txthedcess, out.heduCess);
        }
        put(txtsubtotal, out.subTotal);
        put(txtMVat, out.vat);
        put(txtTcsAmount, out.tcs);
        put(txtnetamount, out.net);
    } catch (const rt::Error &e) {
        // A box that cannot be written keeps its text; the chain shows no message, except for
        // an amount too large to hold: every box then keeps what it shows, and the save refuses.
        m_computing = false;
        // Once per amount too large, not at every handler the same typing runs.
        if (e.number() == money::AmountTooLarge && !m_tooLargeShown)
            ShowErrorMessage(e);
        // Any other error, like a computation that succeeds, clears the mark, so the next amount
        // that is too large is reported again.
        m_tooLargeShown = e.number() == money::AmountTooLarge;
        return;
    }
    m_tooLargeShown = false;
    m_computing = false;
}

// Called after the lines change, once computeLine has written the row, because the totals are
// added up from the grid's texts and not from quantity and rate.
void frmInvoice::calTotal()
{
    // A change of the lines drops the tax ledger, its rate and an amount not computed here.
    m_computing = true;
    // cmbTax, txtVatPer and txtdisc each run recompute on Change. With m_computing on, clearing
    // them does not set off a computation for every box on figures that are half cleared.
    cmbTax->setText(QString());
    txtVatPer->setText(QString());
    txtMVat->setText(QString());
    if (!chain.discreq)
        txtdisc->setText(QString());
    if (!chain.packreq)
        txtpackamt->setText(QString());
    // The flag has to be off before the call, since recompute returns at once while it is on.
    m_computing = false;
    recompute();
}

// ---- The pick ---------------------------------------------------------------------------------

std::vector<HelpColumn> frmInvoice::goodsInwardColumns(std::initializer_list<HelpColumn> more)
{
    // The caller's columns follow the eleven fixed ones, so the first extra column is position 11.
    // itemPick puts the product code there and fillPick reads it from there. The captions must
    // stay in the order of the select list they head.
    std::vector<HelpColumn> columns = {{QStringLiteral("part No"), 2500},    {QStringLiteral("Discription"), 5000},
                                       {QStringLiteral("u"), 10},            {QStringLiteral("r"), 10},
                                       {QStringLiteral("ok qty"), 1000},     {QStringLiteral("size"), 10},
                                       {QStringLiteral("GIN No"), 1000},     {QStringLiteral("Challan No"), 1500},
                                       {QStringLiteral("Challan Date"), 1500}, {QStringLiteral("PO No"), 1500},
                                       {QStringLiteral("Type"), 1500}};
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

// Offers the lists that the invoice type and settings call for, copies the chosen row into the
// grid through fillPick, then works out the line and the totals. The steps depend on that order:
// the line needs the picked rate, and the totals need the line.
void frmInvoice::itemPick(int row, int col)
{
    try {
        // An edit still open in a cell is dropped first, since the pick is about to write the
        // row's cells itself.
        if (fa->isEditing())
            fa->cancelEdit();
        const std::int32_t customer = customerCode();
        // Code 0 means no customer is named. The order, receipt and goods inward lists are all
        // limited to one customer, so the pick stops here.
        if (customer == 0) {
            MsgBox(QStringLiteral("Please Select The Customer Name"), forms::vbInformation);
            cmbcustname->SetFocus();
            return;
        }
        // lineEdited reads this code later, when it looks up the order a line is held to.
        run::WorkPartyCode = customer;
        const QString type = cmbInvType->Text();
        // ShowHelp takes finished SQL with no parameters, so values go into the text itself: codes
        // as plain numbers, texts and dates through quote().
        const QString customerText = QString::number(customer);
        const QString yearFrom = data::Connection::quote(run::YearStartDate.toIso());
        const QString yearTo = data::Connection::quote(run::YearEndDate.toIso());
        bool itemListPick = false;
        List offered = NoList;
        // Each offer clears the earlier choice and records its own list. When several conditions
        // hold, the lists open one after another and the last one decides. offered must match the
        // list that was answered, because fillPick reads positions by it.
        const auto offer = [&](List list, const QString &sql, const std::vector<HelpColumn> &columns) {
            run::HelpResult.clear();
            FrmFindWindow().ShowHelp(sql, columns);
            offered = list;
        };
        // The order of these columns is a contract with fillPick, which reads the product code at
        // position 5 for both item lists. Moving a column here means changing the positions there.
        const QString itemColumns = QStringLiteral(
            "p.partno, p.description, p.unitcode, p.rate, p.chptcode, p.productcode, p.clstock");
        const std::vector<HelpColumn> itemCaptions = {{QStringLiteral("Part No"), 3000},
                                                      {QStringLiteral("Description"), 5500},
                                                      {QStringLiteral("Unitcode"), 0},
                                                      {QStringLiteral(" Rate"), 2000},
                                                      {QStringLiteral("CHPT"), 0},
                                                      {QStringLiteral("PRCODE"), 0},
                                                      {QStringLiteral("STOCK"), 1000}};
        if (settingOn("ckhwithoutpoinvoice")) {
            itemListPick = true;
            offer(ItemList, QStringLiteral("select %1 from ProductMaster p").arg(itemColumns), itemCaptions);
        }
        // These five types pick from the goods inward entries of this customer and company, dated
        // within the current year, both end dates included.
        if (type == QLatin1String("Debit note") || type == QLatin1String("Credit Note") ||
            type == QLatin1String("Performa Invoice") || type == QLatin1String("Salesrejection") ||
            type == QLatin1String("Purchaserejection")) {
            itemListPick = true;
            offer(GoodsInwardList,
                  QStringLiteral("select p.partno, p.description, d.unitcode, d.rate, d.okqty, d.size1, h.GinNo1, "
                                 "h.chlnno, h.chlndt, h.pono, h.EntryType, p.productcode from GINHead h "
                                 "join GINdetl d on d.entryno=h.entryno join ProductMaster p on p.productcode=d.materialcode "
                                 "where h.supcode=%1 and h.clientcode=%2 and h.gindate>=%3 and h.gindate<=%4")
                      .arg(customerText)
                      .arg(run::CompanyCode)
                      .arg(yearFrom, yearTo),
                  goodsInwardColumns({{QStringLiteral("PRCODE"), 0}}));
        }
        if (settingOn("ginnotsame")) {
            itemListPick = true;
            offer(CustomerItemList,
                  QStringLiteral("select %1 from ProductMaster p where p.partycode=%2").arg(itemColumns, customerText),
                  itemCaptions);
        }
        // Builds the list for both order types; kind selects the potype. fillPick reads order
        // number 5, order date 6, line number 8 and grade 9 from this select list, so its order
        // must hold.
        const auto orderList = [&](List list, const QString &kind, bool oneOrder) {
            QString sql = QStringLiteral(
                              "select p.partno, p.description, d.Unitcode, d.Rate, d.quantity, d.pono1, h.podate, "
                              "d.BALQTY, d.srno, d.GRADENAME, h.OANO, p.productcode, p.clstock from PODetail d "
                              "join POHeader h on h.entryno=d.entryno join ProductMaster p on p.productcode=d.productcode "
                              "where d.custcode=%1 and d.custcode in (select partycode from PartyMaster) and d.rem='N' "
                              "and h.potype='%2'")
                              .arg(customerText, kind);
            // With oneOrder the list is cut down to the order named in cmbPo; otherwise it covers
            // all matching orders of the customer.
            if (oneOrder)
                sql += QStringLiteral(" and d.PONO=%1 and h.PONO=d.PONO").arg(data::Connection::quote(cmbPo->Text()));
            offer(list, sql,
                  {{QStringLiteral("Part No"), 2000},
                   {QStringLiteral("Description"), 3500},
                   {QStringLiteral("Unitcode"), 0},
                   {QStringLiteral("Rate"), 800},
                   {QStringLiteral("PO QTY"), 1000},
                   {QStringLiteral("PO No"), 1500},
                   {QStringLiteral("PO Date"), 1300},
                   {QStringLiteral("Po Bal"), 1000},
                   {QStringLiteral("Po SrNo"), oneOrder ? 1100.0 : 1000.0},
                   {QStringLiteral("grade"), 0},
                   {QStringLiteral("oa no"), 0},
                   {QStringLiteral("PRODUCTCODE"), 0},
                   {QStringLiteral("STOCK"), 1000}});
        };
        // An order list turns the order-quantity check on again, also after the monthly fill.
        if (type == QLatin1String("Excise Invoice") && !itemListPick) {
            LineWithoutOrder = false;
            orderList(OrderList, QStringLiteral("EI"), !settingOn("chkpoingrid"));
        }
        // A labour charge has two sources, and the setting picks exactly one: N offers the lines
        // of the order in cmbPo, any other value the receipts that still have a balance. An item
        // list offered earlier rules out both.
        const bool labour = type == QLatin1String("Labour Charge") && !itemListPick;
        if (labour && setting("chkwithoutpolabourcharge") == QLatin1String("N")) {
            orderList(LabourOrderList, QStringLiteral("LI"), true);
            LineWithoutOrder = false;
        }
        if (labour && setting("chkwithoutpolabourcharge") != QLatin1String("N")) {
            offer(ReceiptList,
                  QStringLiteral("select p.partno, p.description, p.unitcode, d.rate, d.quantity, h.POno, h.PoDate, "
                                 "d.balqty, h.chlnno, h.challanno, d.chlndti, p.productcode, p.clstock from InvDtl d "
                                 "join InvHead h on h.entryno=d.entryno and h.chlnno=d.chlnno "
                                 "join ProductMaster p on p.productcode=d.productcode "
                                 "where h.invtype='MR' and h.partycode=%1 and d.balqty>0")
                      .arg(customerText),
                  {{QStringLiteral("Part No"), 2000},
                   {QStringLiteral("Description"), 3500},
                   {QStringLiteral("Unitcode"), 0},
                   {QStringLiteral("Rate"), 800},
                   {QStringLiteral("QTY"), 1000},
                   {QStringLiteral("PO No"), 1500},
                   {QStringLiteral("PO Date"), 1300},
                   {QStringLiteral("Po Bal"), 1000},
                   {QStringLiteral("Gin no"), 1000},
                   {QStringLiteral("challan no"), 1500},
                   {QStringLiteral(""), 0},
                   {QStringLiteral("PRODUCTCODE"), 0},
                   {QStringLiteral("STOCK"), 1000}});
        }
        if (offered == NoList) {
            // Nothing fits the type and settings: the items are offered.
            itemListPick = true;
            offer(ItemList, QStringLiteral("select %1 from ProductMaster p").arg(itemColumns), itemCaptions);
        }
        // With nothing chosen, the row keeps its item, rate and links.
        if (chosen())
            fillPick(row, offered);
        // A picked line starts at quantity zero and so adds nothing to the totals. Typing the
        // quantity runs lineEdited, which makes the stock and order checks.
        fa->setTextMatrix(row, ColQty, QStringLiteral("0"));
        // The contents per box are the product of the two packing cells: 12 and 5 give 60.
        fa->setTextMatrix(row, ColPerBox,
                          Dec::times(Dec::fromText(fa->TextMatrix(row, ColPkgBox)),
                                     Dec::fromText(fa->TextMatrix(row, ColSanVal)))
                              .plain());
        computeLine(row);
        txtAdd->setVisible(stopscreen);
        txtAdd->setText(fa->TextMatrix(row, ColSize));
        // The row is compared after it is filled, because duplicateItem reads the texts in the
        // grid. The test for a Part No comes first, since two blank rows would otherwise count as
        // the same item.
        if (col == ColPartNo && !fa->TextMatrix(row, ColPartNo).isEmpty() &&
            setting("Multiitems") == QLatin1String("N") && duplicateItem(row)) {
            MsgBox(QStringLiteral("Already Entered This Item.."));
            ClearGridRow(*fa, std::int16_t(row));
            return;
        }
        calTotal();
        GridEnterNavigation(*fa, forms::vbKeyReturn);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::fillPick(int row, int list)
{
    // What an earlier pick left in the row's links goes first.
    for (int c : {ColSize, ColPoNo, ColPoDate, ColPoSrNo, ColGinNo, ColChallanNo, ColGinDate})
        fa->setTextMatrix(row, c, QString());
    // Filling the last row adds a new one, so there is a blank row to enter the next line in.
    if (row == fa->Rows() - 1)
        fa->setRows(fa->Rows() + 1);
    fa->setTextMatrix(row, ColPartNo, result(0));
    fa->setTextMatrix(row, ColDescription, result(1));
    // The lists carry the unit's code, while the grid shows its name.
    fa->setTextMatrix(row, ColUnit, GetTextValue(QStringLiteral("select unitname from UnitMaster where unitcode=?"),
                                                 QStringLiteral("unitname"), {rt::Variant(NumericValue(result(2)))}));
    fa->setTextMatrix(row, ColRate, result(3));
    // The product code is at position 5 in the two item lists and at 11 in the goods inward, order
    // and receipt lists.
    const int productPosition = list == GoodsInwardList ? 11 : (list == ItemList || list == CustomerItemList ? 5 : 11);
    const QString heading = GetTextValue(
        QStringLiteral("select c.TarrifNo from ProductMaster p join ChptMast c on c.CHPTCODE=p.chptcode "
                       "where p.productcode=?"),
        QStringLiteral("TarrifNo"), {rt::Variant(NumericValue(result(productPosition)))});
    // This write runs the heading's Change handler, which fetches the rates for the General kind
    // and recomputes. The row's own amount is not worked out yet at that point; itemPick does that
    // afterwards and totals again.
    txttariffhead->setText(heading);
    // The order number and line number stored here are what lineEdited later checks the quantity
    // against. A row from any other list has them blank and skips that check.
    if (list == OrderList || list == LabourOrderList) {
        fa->setTextMatrix(row, ColPoSrNo, result(8));
        fa->setTextMatrix(row, ColSize, result(9));
        fa->setTextMatrix(row, ColPoNo, result(5));
        fa->setTextMatrix(row, ColPoDate, result(6));
        cmbPo->setText(result(5));
        // The order date may be blank or unreadable, and CDate would raise an error on it; the
        // date box then keeps its value.
        if (rt::IsDate(rt::Variant(result(6))))
            dtPoDates->setValue(rt::Variant(rt::CDate(rt::Variant(result(6)))));
        cmbTax->setText(GetTextValue(QStringLiteral("select PARTYNAME from PartyMaster where PARTYCODE=?"),
                                     QStringLiteral("PARTYNAME"), {rt::Variant(NumericValue(result(10)))}));
    } else if (list == GoodsInwardList) {
        fa->setTextMatrix(row, ColSize, result(5));
    } else if (list == ReceiptList) {
        fa->setTextMatrix(row, ColGinNo, result(8));
        fa->setTextMatrix(row, ColChallanNo, result(9));
        fa->setTextMatrix(row, ColGinDate, result(10));
    }
}

// Both Part No and Description must be equal, compared exactly as the grid shows them. The same
// part number with another description is a different item.
bool frmInvoice::duplicateItem(int row) const
{
    for (int r = 1; r < fa->Rows(); ++r)
        if (r != row && fa->TextMatrix(r, ColPartNo) == fa->TextMatrix(row, ColPartNo) &&
            fa->TextMatrix(r, ColDescription) == fa->TextMatrix(row, ColDescription))
            return true;
    return false;
}

// ---- The line arithmetic and checks ---------------------------------------------------------

void frmInvoice::computeLine(int row)
{
    // Quantity 3 at rate 125.55 with 10 percent off: gross 376.65, discount 37.665, net 338.985.
    // With no VAT name the amount stays 338.985. With a ledger at 18 percent it becomes 339, the
    // VAT 61.02 and the total 400.02.
    const Dec q = Dec::fromText(fa->TextMatrix(row, ColQty));
    const Dec r = Dec::fromText(fa->TextMatrix(row, ColRate));
    const Dec p = Dec::fromText(fa->TextMatrix(row, ColDiscPer));
    const Dec gross = Dec::times(q, r);
    // Eight places keep the discount from being rounded to paise before it is taken off the gross.
    const Dec discount = Dec::percentOf(p, gross, 8);
    fa->setTextMatrix(row, ColDiscAmt, discount.plain());
    const QString vatName = fa->TextMatrix(row, ColVatName);
    const bool ledger = !vatName.isEmpty() &&
                        RecordExists(QStringLiteral("select partycode from PartyMaster where PARTYNAME=?"), {vatName});
    if (ledger) {
        // The amount is rounded to whole rupees before the VAT is taken, so the VAT is a
        // percentage of the amount the line shows.
        const Dec amount = (gross - discount).rounded(0);
        const Dec rate = Dec::fromDouble(GetNumberValue(QStringLiteral("select taxrate from PartyMaster where PARTYNAME=?"),
                                                        QStringLiteral("taxrate"), {vatName}));
        // The line's VAT is money: in paise, as its ledger line posts it.
        const Dec vat = Dec::percentOf(rate, amount, 2);
        fa->setTextMatrix(row, ColAmount, amount.plain());
        fa->setTextMatrix(row, ColVatAmt, vat.plain());
        fa->setTextMatrix(row, ColTotal, (vat + amount).plain());
    } else {
        // "None", or a name no ledger has, is no VAT; a named line's amount is still in rupees.
        const Dec amount = vatName.isEmpty() ? gross - discount : (gross - discount).rounded(0);
        fa->setTextMatrix(row, ColAmount, amount.plain());
        // The cell is emptied so that the VAT of a ledger chosen earlier does not stay in the row
        // and enter the totals.
        fa->setTextMatrix(row, ColVatAmt, QString());
        fa->setTextMatrix(row, ColTotal, amount.plain());
    }
}

// Finds the code from the two texts in the row, since the grid keeps no code of its own.
// lineEdited treats 0 as no known item.
std::int32_t frmInvoice::itemCodeOf(int row) const
{
    return std::int32_t(GetNumberValue(
        QStringLiteral("select Productcode from ProductMaster where PartNo=? and Description=?"),
        QStringLiteral("Productcode"),
        {rt::Trim(fa->TextMatrix(row, ColPartNo)), rt::Trim(fa->TextMatrix(row, ColDescription))}));
}

// Adds up what the other rows already take of an item, so that several lines cannot each claim the
// same stock or order balance. The given row is left out, as the caller compares its quantity
// itself. An empty orderLine counts every row of the item; otherwise the order number and line
// must match too.
double frmInvoice::quantityElsewhere(int row, std::int32_t item, const QString &orderNo, const QString &orderLine) const
{
    double sum = 0;
    for (int r = 1; r < fa->Rows(); ++r) {
        // The blank test stands before itemCodeOf, which runs a query, so empty rows cost no
        // lookup.
        if (r == row || fa->TextMatrix(r, ColPartNo).isEmpty() || itemCodeOf(r) != item)
            continue;
        if (!orderLine.isEmpty() &&
            (fa->TextMatrix(r, ColPoNo) != orderNo || fa->TextMatrix(r, ColPoSrNo) != orderLine))
            continue;
        sum += NumericValue(fa->TextMatrix(r, ColQty));
    }
    return sum;
}

// Runs after an edit in any column: works out the line, refreshes heading and size box, then
// checks the quantity against stock and against the order line. A refused line is cleared and the
// totals redone, and the method ends there; a line that passes may add a new blank row.
void frmInvoice::lineEdited(int row, int col)
{
    (void)col;
    try {
        computeLine(row);
        const QString heading = GetTextValue(
            QStringLiteral("select c.TarrifNo from ProductMaster p join ChptMast c on c.CHPTCODE=p.chptcode "
                           "where p.Description=? and p.PartNo=?"),
            QStringLiteral("TarrifNo"), {fa->TextMatrix(row, ColDescription), fa->TextMatrix(row, ColPartNo)});
        // Writing the heading runs its Change handler, which for the General kind fetches the
        // rates again. An unchanged heading is left alone so that an ordinary edit does not reload
        // them.
        if (txttariffhead->Text() != heading)
            txttariffhead->setText(heading);
        txtAdd->setVisible(stopscreen);
        txtAdd->setText(fa->TextMatrix(row, ColSize));
        const std::int32_t item = itemCodeOf(row);
        ItemCode = item;
        const double q = NumericValue(fa->TextMatrix(row, ColQty));
        const QString partNo = fa->TextMatrix(row, ColPartNo), description = fa->TextMatrix(row, ColDescription);
        // An item is counted in stock when its wom is not zero. For an unknown item the query is
        // skipped.
        const bool stockItem = item != 0 && GetNumberValue(QStringLiteral("select wom from ProductMaster where productcode=?"),
                                                           QStringLiteral("wom"), {item}) != 0;
        if (AddMode && stockItem) {
            const rt::Variant date = DTPicker1->Value();
            // floor takes the time off the date's serial, so stock is asked for a whole day.
            // Without an invoice date, today is used.
            const double onHand = stock::onHand(run::CompanyConnection(), item,
                                                date.isNull() ? rt::Today() : rt::Date(std::floor(date.toDate().serial())));
            // With 10 on hand and 3 on another row of the same item, this row may take 7.
            const double available = onHand - quantityElsewhere(row, item, {}, {});
            const QString requno = setting("requno");
            // The check needs K at N and requno switched on, which may be stored as True or as a
            // number other than zero. With the check off, the stock cell below is still filled and
            // can go negative.
            const bool checked = setting("K") == QLatin1String("N") &&
                                 (requno == QLatin1String("True") || NumericValue(requno) != 0);
            // The margin absorbs binary rounding: 0.3 less 0.1 comes out just under 0.2, and
            // without it a quantity of exactly 0.2 would be refused.
            if (checked && q > available + 1e-9) {
                MsgBox(QStringLiteral("Stock Not Available For Item [") + partNo + QStringLiteral(" / ") + description +
                           QStringLiteral("  ") + QStringLiteral("stock Available =     ") + QStringLiteral("  ") +
                           rt::CStr(available) + QStringLiteral("  ]   &   ....!!!!"),
                       forms::vbCritical, QStringLiteral(" Stock Problem "));
                ClearGridRow(*fa, std::int16_t(row));
                // Written after the row is cleared, so the available stock still shows in the
                // emptied row.
                fa->setTextMatrix(row, ColStock, rt::Format(available, QStringLiteral("0.00")));
                calTotal();
                return;
            }
            // Shows what is left after this line: 10 on hand, 3 on other rows and 4 here give
            // 3.00.
            fa->setTextMatrix(row, ColStock, rt::Format(available - q, QStringLiteral("0.00")));
        }
        // A line from an order list is held to its own order line's open quantity, on the order
        // an invoice of this date serves.
        const QString orderNo = fa->TextMatrix(row, ColPoNo), orderLine = fa->TextMatrix(row, ColPoSrNo);
        if (AddMode && !LineWithoutOrder && !orderNo.isEmpty() && !orderLine.isEmpty()) {
            const rt::Variant invoiceDate = DTPicker1->Value();
            const std::int32_t entry = sales::ServedOrderEntry(
                run::CompanyConnection(), orderNo, run::WorkPartyCode,
                rt::Variant(invoiceDate.isNull() ? rt::Today().datePart() : invoiceDate.toDate().datePart()));
            const double open = GetNumberValue(
                QStringLiteral("select BalQty from PODetail where entryno=? and SRNO=? and productcode=?"),
                QStringLiteral("BalQty"), {entry, NumericValue(orderLine), item});
            // Only rows on the same order line share its balance. With a BalQty of 100 and 60 on
            // another such row, 40 is accepted here and 41 is refused.
            const double available = open - quantityElsewhere(row, item, orderNo, orderLine);
            if (q > available + 1e-9) {
                MsgBox(QStringLiteral("PO PO PO  Po QTY Not Available For Item [") + partNo + QStringLiteral(" / ") +
                           description + QStringLiteral("  ") + QStringLiteral("PO QTY  Available =     ") +
                           QStringLiteral("  ") + rt::CStr(available) + QStringLiteral("  ]   &   ....!!!!"),
                       forms::vbCritical, QStringLiteral(" Stock Problem "));
                ClearGridRow(*fa, std::int16_t(row));
                calTotal();
                return;
            }
        }
        if (row == fa->Rows() - 1)
            fa->setRows(fa->Rows() + 1);
        calTotal();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Keys and colours -------------------------------------------------------------------------

void frmInvoice::gridKeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != forms::vbKeyDelete)
        return;
    // The key is used up before the question is asked, so the grid does not act on it as well,
    // whatever the answer.
    KeyCode = 0;
    if (MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
        return;
    const int row = fa->Row();
    // Row 0 holds the headings and must not be removed.
    if (row >= 1 && row < fa->Rows())
        fa->RemoveItem(row);
    // After the last line is removed, the headings and one blank row remain, so there is still a
    // row to pick into.
    if (fa->Rows() <= 1)
        fa->setRows(2);
    calTotal();
}

void frmInvoice::gridKeyPress(int &KeyAscii)
{
    GridEnterNavigation(*fa, std::int16_t(KeyAscii));
    // Zeroing the key keeps the control character out of the grid once the shortcut has been
    // taken.
    if (KeyAscii == CtrlS) {
        KeyAscii = 0;
        Command1_Click(0);
    } else if (KeyAscii == CtrlO) {
        KeyAscii = 0;
        Command6->setCaption(QStringLiteral("Other Calculation"));
        frameSwitch();
        cmbTax->SetFocus();
    }
}

// Paints the cell just left and the cell just entered. A move out of the heading row paints
// neither.
void frmInvoice::gridRowColChange(int oldRow, int oldCol, int newRow, int newCol, grid::FlexGrid *grid)
{
    if (oldRow == 0)
        return;
    // The old position can lie beyond the grid when rows were removed before this event, so both
    // positions are tested against the present size.
    if (oldRow < grid->Rows() && oldCol < grid->Cols())
        grid->setCellBackColor(oldRow, oldCol, CellLeftColour);
    if (newRow < grid->Rows() && newCol < grid->Cols())
        grid->setCellBackColor(newRow, newCol, CellEnteredColour);
}

// The Control key closes the floating size box and stores its text in the current row. The size
// plays no part in the amounts, so nothing is recomputed.
void frmInvoice::sizeBoxKeyDown(int &KeyCode)
{
    if (KeyCode != forms::vbKeyControl)
        return;
    const int row = fa->Row();
    if (row >= 1 && row < fa->Rows())
        fa->setTextMatrix(row, ColSize, txtAdd->Text());
    txtAdd->setVisible(false);
    fa->SetFocus();
}

// ---- Consignee and tariff heading -------------------------------------------------------------

void frmInvoice::consigneePick(bool moveOn)
{
    try {
        // The consignees of the customer named on screen; none named, none listed.
        run::WorkPartyCode = customerCode();
        // An earlier pick's result would otherwise be read as this one's if the window is closed
        // without a choice.
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(QStringLiteral("select entno, consignname, consignAddr from ConsignorMst "
                                                "where partycode=%1 and clientcode=%2")
                                     .arg(run::WorkPartyCode)
                                     .arg(run::CompanyCode),
                                 {{QStringLiteral("Congno"), 0},
                                  {QStringLiteral("Consignor Name"), 4000},
                                  {QStringLiteral("Address"), 5000}});
        if (chosen()) {
            // The number is kept beside the two texts because the list hides it with a zero width
            // column. Without a choice, number, name and address all stay as they were.
            ConsigneeNumber = std::int32_t(NumericValue(result(0)));
            txtconsineename->setText(rt::Trim(result(1)));
            txtconsingneeaddr->setText(rt::Trim(result(2)));
        }
        // The focus moves on whether or not a consignee was chosen. The button passes false, so
        // there the focus is not moved on.
        if (moveOn)
            txtvehno->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::tariffPick(bool moveOn)
{
    try {
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(QStringLiteral("Select Tarrifno,chptname,chptcode FROM chptmast"),
                                 {{QStringLiteral("Tariff Number"), 2500},
                                  {QStringLiteral("Tariff Name"), 5000},
                                  {QStringLiteral("chptno"), 0}});
        // Setting the heading is enough: its Change handler takes the rates for the General kind
        // and recomputes the amounts.
        if (chosen())
            txttariffhead->setText(rt::Trim(result(0)));
        if (moveOn)
            txtremark->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
