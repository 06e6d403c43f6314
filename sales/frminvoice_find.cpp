// The invoice's find list, the showing of a stored invoice, browsing by number, and the print.

#include "sales/frminvoice.h"

#include "accounts/ledgerposting.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/words.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "sales/invoicetypes.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// True when the lookup closed with a row whose first column has text. The handlers below clear
// run::HelpResult before they open the lookup, because an earlier pick left in it would otherwise
// pass for a new one.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

// The number a value's text begins with, as text; a stored number as it is.
double numberOf(const rt::Variant &v) { return v.isNumber() ? v.toDoubleOr(0) : NumericValue(v.toStringOr()); }
// Brings a stored value to plain number text whatever its column type: a text column holding
// "12/A" shows as 12.
QString numberText(const rt::Variant &v) { return rt::CStr(numberOf(v)); }

} // namespace

// Needs the controls to exist already, since their pointers start as null and are dereferenced
// here.
void frmInvoice::attachToolbarHandlers()
{
    // The issue time in words, as the invoice prints it.
    dtpissuetime->Change = [this] {
        // Rebuilt whole at each change of the picker: 14:05 gives the words for 14, " Hour ", the
        // words for 5 and " Minute ".
        const rt::Date t = dtpissuetime->date();
        TXTtimeinword->setText(NumberWordsTo59(std::int16_t(t.hour())) + QStringLiteral(" Hour ") +
                               NumberWordsTo59(std::int16_t(t.minute())) + QStringLiteral(" Minute "));
    };
    Command4->Click = [this] { prevClick(); };
    Command5->Click = [this] { nextClick(); };
    MSFlexGrid2->DblClick = [this] { findListChoose(); };
    MSFlexGrid2->KeyPress = [this](int &k) { findListKeyPress(k); };
    // A key here never types into the box. Its character is remembered first, because k is then
    // zeroed to swallow it, and the box changes only by a pick from the list. Leaving the list
    // without a pick keeps the old text.
    cmbcust->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(QStringLiteral("select partyName,Partycode,city from PartyMaster "),
                                 {{QStringLiteral("Party Name"), 5000},
                                  {QStringLiteral("Party Code"), 0},
                                  {QStringLiteral("City"), 3000}});
        if (chosen())
            cmbcust->setText(rt::Trim(run::HelpResult.at(0)));
    };
    cmbpono->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        run::HelpResult.clear();
        // The code is one of the fixed type codes, never typed text.
        FrmFindWindow().ShowHelp(QStringLiteral("select  pono,PARTYNAME from invhead,PARTYMASTER WHERE "
                                                "invhead.PARTYCODE=PARTYMASTER.PARTYCODE AND INVTYPE='%1' ")
                                     .arg(sales::InvTypenew(cmbInvType->Text())),
                                 {{QStringLiteral("PO NO"), 4000}, {QStringLiteral("Party NAME"), 7000}});
        // An order picked here fills the customer box as well, so the search that follows is
        // narrowed by both.
        if (chosen()) {
            cmbpono->setText(rt::Trim(run::HelpResult.at(0)));
            cmbcust->setText(rt::Trim(run::HelpResult.value(1)));
        }
    };
}

// ---- The find list ------------------------------------------------------------------------------

void frmInvoice::fillGrid()
{
    // The statement grows by one condition for each criterion filled in, all joined by "and". Its
    // parameters are matched by position, so each condition must push its values at the moment it
    // adds its question marks; moving one without the other would bind values to the wrong
    // columns.
    try {
        // Only the heading row is left before anything is read, so a search that fails shows an
        // empty list and not the result of the search before.
        MSFlexGrid2->setRows(1);
        QString sql = QStringLiteral(
            "select h.entryno, h.chlnno, h.chlndt, p.partyname, h.PONO, h.vehno, h.netamt, u.UName from InvHead h "
            "left join PartyMaster p on p.partycode=h.partycode left join UserMaster u on u.UID=h.usercode "
            "where h.chlndt<=? and h.invtype=? and h.entrytype='Invoice'");
        data::Params params{run::YearEndDate, sales::InvTypenew(cmbInvType->Text())};
        // One number alone searches for exactly that number: 15 in either box becomes 15 to 15.
        // After these two steps the boxes are both filled or both empty, which is why the test
        // below looks at Combo2 only.
        if (Combo3->Text().isEmpty())
            Combo3->setText(Combo2->Text());
        if (Combo2->Text().isEmpty())
            Combo2->setText(Combo3->Text());
        const bool byNumber = !Combo2->Text().isEmpty();
        if (byNumber) {
            sql += QStringLiteral(" and h.chlnno>=? and h.chlnno<=?");
            params.push_back(NumericValue(Combo2->Text()));
            params.push_back(NumericValue(Combo3->Text()));
        }
        const bool byOrder = !cmbpono->Text().isEmpty();
        if (byOrder) {
            sql += QStringLiteral(" and h.pono=?");
            params.push_back(cmbpono->Text());
        }
        // The customer criterion works on the party code behind the name. Unlike a number or an
        // order, it does not lift the date range: a customer alone is still searched between the
        // two dates.
        if (!cmbcust->Text().isEmpty()) {
            sql += QStringLiteral(" and h.partycode=?");
            params.push_back(GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                            QStringLiteral("partycode"), {cmbcust->Text()}));
        }
        // The two dates count only when neither a number nor an order is given. A search for
        // number 15 therefore finds it whatever the pickers show, limited only by the year end in
        // the base condition. datePart drops the pickers' time of day, so the bounds are plain
        // dates.
        if (!byNumber && !byOrder) {
            sql += QStringLiteral(" and h.chlndt>=? and h.chlndt<=?");
            params.push_back(DTPicker2->date().datePart());
            params.push_back(DTPicker3->date().datePart());
        }
        // Added last, as it carries the ordering: highest invoice number first, and among equal
        // numbers the latest entry first.
        sql += QStringLiteral(" and h.clientcode=? order by h.chlnno desc, h.entryno desc");
        params.push_back(run::CompanyCode);
        data::Recordset rs(run::CompanyConnection(), sql, params);
        // Read whole at the open: the list takes its rows at once, each cell its text in place.
        MSFlexGrid2->setRedraw(false);
        // One row more than the records, because row 0 is the heading; the filling below starts at
        // row 1 for the same reason.
        MSFlexGrid2->setRows(1 + int(rs.RecordCount()));
        for (int r = 1; !rs.EOF(); rs.MoveNext(), ++r) {
            for (int c = 0; c < 8; ++c) {
                const rt::Variant v = rs.value(c);
                // The columns are taken by position, so the select list and the grid must keep the
                // same order. Column 0 has to stay the entry number, as findListChoose uses it as
                // its key, and column 2 is the date, shown as a day.
                MSFlexGrid2->setTextMatrix(r, c, c == 2 && v.isDate() ? rt::DayText(v.toDate()) : v.toStringOr());
            }
        }
        MSFlexGrid2->setRedraw(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::findListChoose()
{
    // The key is the entry number and not the invoice number, because several entries can carry
    // the same invoice number.
    const entry::FindChoice choice{.keyColumn = 0, .row = entry::ChoiceRow::Selected, .first = [this] {
                                       txtchlnno->setText(QString());
                                       fa->setRows(1);
                                   }};
    entry::chooseFound(*MSFlexGrid2, Frame3, Command1, choice, [this](const QString &key) {
        const auto entryNo = std::int32_t(NumericValue(key));
        txtentryno->setText(QString::number(entryNo));
        showrecord(entryNo);
        return true;
    });
}

void frmInvoice::findListKeyPress(int &KeyAscii)
{
    // Enter does the same as a double click; "a" and "d", in either case, sort the list upwards or
    // downwards.
    if (KeyAscii == forms::vbKeyReturn) {
        findListChoose();
    } else if (KeyAscii == 'a' || KeyAscii == 'A') {
        MSFlexGrid2->Sort(grid::flexSortGenericAscending);
    } else if (KeyAscii == 'd' || KeyAscii == 'D') {
        MSFlexGrid2->Sort(grid::flexSortGenericDescending);
    }
}

// ---- Showing ------------------------------------------------------------------------------------

const QString frmInvoice::StoredLineColumns = QStringLiteral(
    "select p.PartNo, p.Description, d.pack, d.quantity, u.Unitname, d.rate, d.amount, d.kg, d.rod, d.fod, d.FID, "
    "d.pono, d.podate, t.PARTYNAME, d.taxamt, d.stock, d.sno, d.billnoi, d.challanno, d.chlndti, d.kgquantity, "
    "d.BalQty");
// The names come from subqueries and not from conditions on the head, so a code without a master
// row gives a null name and the invoice is still found. The shown_ prefix keeps these names apart
// from the columns of h.*, and they must match the entries of ShownNames.
const QString frmInvoice::ShownHeadStatement = QStringLiteral(
    "select h.*, (select partyname from PartyMaster where partycode=h.partycode) as shown_party, "
    "(select PARTYNAME from PartyMaster where PARTYCODE=h.TAXCODE) as shown_tax, "
    "(select partyname from PartyMaster where partycode=h.ledgercode) as shown_ledger, "
    "(select ACName from AccountHead where acno=h.acno) as shown_account, "
    "(select TarrifNo from ChptMast where ChptCode=h.chptcode) as shown_tariff, "
    "(select consignname from ConsignorMst where Entno=cast(h.consinee as integer)) as shown_consignee, "
    "(select consignAddr from ConsignorMst where Entno=cast(h.consinee as integer)) as shown_consignee_address "
    "from InvHead h where h.ENTRYNO=?");
// The position is what showrecord works with: 0 party, 1 tax ledger, 2 ledger, 3 account, 4 tariff
// number, 5 consignee, 6 its address. A change of order or length has to be made in showrecord
// too.
const char *const frmInvoice::ShownNames[7] = {"shown_party",   "shown_tax",       "shown_ledger",
                                               "shown_account", "shown_tariff",    "shown_consignee",
                                               "shown_consignee_address"};
// Left joins, so a line whose product, unit or tax ledger has no master row still appears, with
// that name empty. The blanks at both ends matter: showrecord sets its "where" directly behind
// this text.
const QString frmInvoice::StoredLineJoins = QStringLiteral(
    " left join ProductMaster p on p.ProductCode=d.productcode left join UnitMaster u on u.UnitCode=d.Unitcode "
    "left join PartyMaster t on t.PARTYCODE=d.TAXCODE ");

// Reads the record by position, so it depends on the column order of StoredLineColumns; a column
// inserted there shifts every index after it. ColSanVal, ColPrevRate and ColSpare are not filled
// here.
int frmInvoice::putStoredLine(const data::Recordset &d)
{
    const int r = fa->Rows();
    fa->setRows(r + 1);
    const auto v = [&](int i) { return d.value(i); };
    // A real date is shown as dd/mm/yyyy; anything else in the column is shown as the text it
    // holds.
    const auto dateText = [&](int i) { return v(i).isDate() ? rt::Format(v(i), QStringLiteral("dd/mm/yyyy")) : v(i).toStringOr(); };
    fa->setTextMatrix(r, ColPartNo, v(0).toStringOr());
    fa->setTextMatrix(r, ColDescription, v(1).toStringOr());
    fa->setTextMatrix(r, ColSize, rt::Trim(v(2).toStringOr()));
    fa->setTextMatrix(r, ColQty, rt::Trim(v(3).toStringOr()));
    fa->setTextMatrix(r, ColUnit, rt::Trim(v(4).toStringOr()));
    fa->setTextMatrix(r, ColRate, rt::Trim(v(5).toStringOr()));
    fa->setTextMatrix(r, ColAmount, rt::Trim(v(6).toStringOr()));
    fa->setTextMatrix(r, ColPkgBox, rt::Trim(v(7).toStringOr()));
    fa->setTextMatrix(r, ColPerBox, rt::Trim(v(8).toStringOr()));
    fa->setTextMatrix(r, ColDiscPer, v(9).toStringOr());
    fa->setTextMatrix(r, ColDiscAmt, v(10).toStringOr());
    fa->setTextMatrix(r, ColPoNo, v(11).toStringOr());
    fa->setTextMatrix(r, ColPoDate, dateText(12));
    fa->setTextMatrix(r, ColVatName, v(13).toStringOr());
    fa->setTextMatrix(r, ColVatAmt, v(14).toStringOr());
    // The line total is worked out from the stored amount and VAT: 1000 and 125 show as 1125. The
    // other figures are shown as stored, without computeLine.
    fa->setTextMatrix(r, ColTotal, rt::CStr(numberOf(v(14)) + numberOf(v(6))));
    fa->setTextMatrix(r, ColStock, numberText(v(15)));
    fa->setTextMatrix(r, ColPoSrNo, numberText(v(16)));
    fa->setTextMatrix(r, ColGinNo, numberText(v(17)));
    fa->setTextMatrix(r, ColChallanNo, rt::Trim(v(18).toStringOr()));
    fa->setTextMatrix(r, ColGinDate, dateText(19));
    fa->setTextMatrix(r, ColWeight, numberText(v(20)));
    return r;
}

// Works in a fixed order: head read, boxes emptied, head written, lines and ledger lines appended,
// and last the boxes that no step reached. On success m_amountsHeld is still set when it returns,
// so the stored figures stay held until holdAmounts(false) is called.
bool frmInvoice::showrecord(std::int32_t entryNo)
{
    fa->setRows(1);
    std::vector<entry::Record> heads;
    // A failed read is logged and leaves the list empty, so it takes the same way out as an entry
    // number that does not exist.
    try {
        heads = entry::readRecords(run::CompanyConnection(), ShownHeadStatement, {entryNo});
    } catch (const rt::Error &e) {
        rt::logSwallowed("frmInvoice::showrecord", e, ShownHeadStatement);
    }
    if (heads.empty()) {
        // The heading and one blank line.
        fa->setRows(2);
        return false;
    }
    const entry::Record &h = heads.front();
    // Emptied first, so nothing of the invoice shown before stays; then the stored figures as
    // they are: no reaction runs while they are written.
    const QString entryText = QString::number(entryNo);
    const bool wasHeld = m_amountsHeld;
    // This table serves twice: its boxes join the set that cleartext leaves alone, and later each
    // is written from its column. A box added here is therefore covered on both sides.
    const struct {
        forms::TextBox *box;
        const char *column;
    } plain[] = {{txtTotal, "Total"},      {txtdiscper, "disper"},  {txtdisc, "disamt"},     {txtpackper, "packper"},
                 {txtpackamt, "packamt"},  {txtassamt, "assamt"},   {txtcenvatper, "cenper"}, {txtcenvat, "cenvat"},
                 {txteduper, "eduper"},    {txtedcess, "edamt"},    {txtheduper, "hedper"},   {txthedcess, "hedamt"},
                 {txtsubtotal, "subtotal"}, {txtVatPer, "vatper"},  {txtTcsRate, "tcsrate"},  {txtTcsAmount, "tcsamt"},
                 {txtDelirvNote, "note"},  {txtremark, "remark"},   {Txttestno, "CTNO"},      {txtnoofbox, "txtnoofbox"},
                 {txttransport, "txttransport"}, {txtpackig, "txtpackig"}, {txtpackig1, "txtpackig1"},
                 {txtpackig2, "txtpackig2"}, {txtpackig3, "txtpackig3"}, {TXTtimeinword, "timeinword"},
                 {txtfreight, "freamt"},   {txtnetamount, "netamt"}};
    // Emptied as a show: the kind and date reactions of a new entry (the tariff's rates read
    // again, the month's lines) would only be overwritten by the stored figures. The boxes the
    // show writes are left to it, so each is laid out once; one the show does not reach (a
    // reaction that failed) is emptied after.
    m_keptForShow = {txtchlnno, cmbcustname, cmbPo, cmbTax, txtmot, txtvehno, CMBCT, cmbTax1, txttariffhead,
                     txtMVat, txtconsineename, txtconsingneeaddr, txtentryno, txtdebittotal, txtdr};
    for (const auto &p : plain)
        m_keptForShow.insert(p.box);
    {
        // The date picker is left to the show only when a date is stored. Without one, cleartext
        // has to reset it, as no later step would.
        const rt::Variant day = h["chlnDt"];
        if (!day.isNull() && !day.toStringOr().isEmpty())
            m_keptForShow.insert(DTPicker1);
    }
    // Collects each control once its stored value is in. The difference between this set and
    // m_keptForShow is what must be emptied at the end.
    QSet<const QObject *> written;
    // Set before cleartext, so that the emptying itself sets off no reaction. m_keptForShow must
    // also be complete by now, since cleartext goes by it.
    m_showing = true;
    cleartext();
    lockRateBoxes();
    // putStoredLine appends below the last row, so the grid must hold nothing but its heading
    // here; a blank row would end up above the stored lines.
    fa->setRows(1);
    txtentryno->setText(entryText);
    written.insert(txtentryno);
    m_computing = true;
    m_amountsHeld = true;
    // Runs one step and logs its error, so the steps after it still run. Within a step, everything
    // after the failing statement is skipped; the boxes missed that way are caught by the pass at
    // the end.
    const auto safely = [](const auto &step) {
        try {
            step();
        } catch (const rt::Error &e) {
            rt::logSwallowed("frmInvoice::showrecord", e);
        }
    };
    // The names of the head's codes and its consignee, read with the head.
    ConsigneeNumber = std::int32_t(NumericValue(h["consinee"].toStringOr()));
    std::vector<rt::Variant> names(7);
    for (int i = 0; i < 7; ++i)
        names[size_t(i)] = h[QString::fromLatin1(ShownNames[i])];
    const auto name = [&](int i) { return names[size_t(i)].isNull() ? QString() : rt::Trim(rt::CStr(names[size_t(i)])); };
    // A null or blank date leaves the picker untouched. The conversion has its own guard although
    // the caller has one too: a text that is no date then costs only this picker and not the rest
    // of the head.
    const auto date = [&](forms::DTPicker *picker, const char *column) {
        const rt::Variant v = h[QString::fromLatin1(column)];
        if (!v.isNull() && !v.toStringOr().isEmpty())
            safely([&] {
                picker->setValue(rt::Variant(rt::CDate(v)));
                written.insert(picker);
            });
    };
    // The box is noted only after setText has returned, so a write that fails leaves it among
    // those to be emptied.
    const auto write = [&](auto *box, const QString &t) {
        box->setText(t);
        written.insert(box);
    };
    const auto put = [&](forms::TextBox *box, const char *column, bool trimmed = false) {
        const QString t = h[QString::fromLatin1(column)].toStringOr();
        write(box, trimmed ? rt::Trim(t) : t);
    };
    safely([&] {
        write(txtchlnno, numberText(h["chlnno"]));
        write(cmbcustname, name(0));
        put(cmbPo, "PONo", true);
        date(DTPicker1, "chlnDt");
        write(cmbTax, name(1));
        put(txtmot, "mot", true);
        put(txtvehno, "vehno", true);
        // Set before the table below is written, because that table holds TXTtimeinword: the
        // stored words come after the picker's and are the ones that remain.
        date(dtpissuetime, "istime");
        date(dtpremovetime, "RmTime");
        for (const auto &p : plain)
            put(p.box, p.column);
        write(CMBCT, h["CT"].toStringOr());
        date(DTPTestdate, "CTDATE");
        write(cmbTax1, name(2));
        cmbvtype->setText(name(3));
        write(txttariffhead, name(4));
        date(DTPicker4, "challandt");
        date(dtPoDates, "podate");
        date(dtpcrday, "dtpcrday");
        // Must be written before the ledger lines are read, as their key takes the type from this
        // list's text.
        cmbInvType->setText(h["BILLINGTYPE"].toStringOr());
        write(txtMVat, numberText(h["vatamt"]));
    });
    // The consignee.
    write(txtconsineename, names[5].toStringOr());
    write(txtconsingneeaddr, names[6].toStringOr());
    // Taken after the boxes are written, since the tariff is read from its box. It keeps the
    // number, type and tariff as stored, whatever the user then changes on the screen.
    m_stored = {entryNo, std::int32_t(NumericValue(h["chlnno"].toStringOr())), h["invtype"].toStringOr(), txttariffhead->Text()};

    // The lines.
    safely([&] {
        // Lines are matched on both the entry and the invoice number and come in the order of
        // their serial number.
        data::Recordset d(run::CompanyConnection(),
                          StoredLineColumns + QStringLiteral(" from InvDtl d") + StoredLineJoins +
                              QStringLiteral("where d.ENTRYNO=? and d.CHLNNO=? order by d.srno"),
                          {entryNo, m_stored.invoiceNo});
        for (; !d.EOF(); d.MoveNext())
            putStoredLine(d);
    });

    // The ledger lines, as stored.
    safely([&] {
        faac->setRows(1);
        for (const accounts::StoredLine &l : accounts::readLedgerLines(
                 run::CompanyConnection(), {sales::InvTypenew(cmbInvType->Text()), entryNo, m_stored.invoiceNo})) {
            const int r = faac->Rows();
            faac->setRows(r + 1);
            // The side is decided by the debit alone: a line with debit 0 and credit 1180 is
            // marked TO, any line with a debit BY. Both amounts are written, the zero included.
            faac->setTextMatrix(r, accounts::AccountGrid::MarkerCol, l.debit != 0 ? QStringLiteral("BY") : QStringLiteral("TO"));
            faac->setTextMatrix(r, accounts::AccountGrid::ParticularsCol, l.ledgerName);
            faac->setTextMatrix(r, accounts::AccountGrid::DebitCol, rt::CStr(l.debit));
            faac->setTextMatrix(r, accounts::AccountGrid::CreditCol, rt::CStr(l.credit));
        }
        // The totals count as written only once the lines are read and added up. If the reading
        // fails, both boxes are emptied below and do not keep the totals of the invoice shown
        // before.
        calTotalfacc();
        // The invoice's grid shows both totals.
        written.insert(txtdebittotal);
        written.insert(txtdr);
    });
    // What cleartext left to the show and the show did not write is emptied as cleartext would.
    for (const QObject *kept : std::as_const(m_keptForShow)) {
        // Whatever is left falls back to its empty state: today for the invoice date, "General"
        // for the kind, 0 for the total and the three excise and cess rates, and blank for the
        // other boxes.
        if (written.contains(kept))
            continue;
        if (kept == DTPicker1)
            safely([&] { DTPicker1->setValue(rt::Variant(rt::Today())); });
        else if (kept == CMBCT)
            safely([&] { CMBCT->setText(QStringLiteral("General")); });
        else if (auto *box = qobject_cast<forms::TextBox *>(const_cast<QObject *>(kept)))
            safely([&] {
                const bool zero = box == txtTotal || box == txtcenvatper || box == txteduper || box == txtheduper;
                box->setText(zero ? QStringLiteral("0") : QString());
            });
    }
    // Cleared so that the next cleartext outside a show empties these boxes again.
    m_keptForShow.clear();
    // An invoice without readable lines gets one blank row under the heading.
    if (fa->Rows() == 1)
        fa->setRows(2);
    // Released only now, after the last box is written, so the emptying above runs under the same
    // guard as the stored figures.
    m_computing = false;
    m_showing = false;
    (void)wasHeld;
    return true;
}

// ---- PREV and NEXT ------------------------------------------------------------------------------

void frmInvoice::browseStep(int step)
{
    try {
        data::Connection &cn = run::CompanyConnection();
        // Browsing puts the first button back to ADD before anything is looked up, so it reads ADD
        // even when no invoice is found.
        Command1[0]->setCaption(QStringLiteral("ADD"));
        // Shared by the three queries below. Its question marks come first, so each query starts
        // from a copy of the year's parameters and adds the invoice number behind them.
        const QString inYear = QStringLiteral(" from InvHead where entrytype='Invoice' and chlndt>=? and chlndt<=? "
                                              "and clientcode=?");
        const data::Params year{run::YearStartDate, run::YearEndDate, run::CompanyCode};
        // PREV on an empty number box takes the highest number of the year among the 'REG'
        // invoices as its starting point. In a year without any, the maximum is null and the box
        // gets 0.
        if (step < 0 && txtchlnno->Text().isEmpty()) {
            const rt::Variant top = cn.scalar(QStringLiteral("select max(chlnno)") + inYear + QStringLiteral(" and PENDINGNEXTYEAR='REG'"), year);
            txtchlnno->setText(rt::CStr(top.toDoubleOr(0)));
        }
        const double n = NumericValue(txtchlnno->Text());
        data::Params here = year;
        here.push_back(n);
        // The step is taken only from a number that exists in this year and company; from any
        // other, browsing stops without a message.
        if (cn.scalar(QStringLiteral("select count(*)") + inYear + QStringLiteral(" and chlnno=?"), here).toLong() == 0)
            return;
        data::Params there = year;
        there.push_back(n + step);
        // Looks for exactly the next number and does not jump gaps: with 14 and 16 stored, NEXT
        // from 14 looks for 15 and reports the end. The type is not part of the condition, so
        // browsing passes from one type to another, and where several entries share the number the
        // lowest entry number is shown.
        const rt::Variant entryNo =
            cn.scalar(QStringLiteral("select entryno") + inYear + QStringLiteral(" and chlnno=? order by entryno limit 1"), there);
        if (entryNo.isNull()) {
            MsgBox(QStringLiteral("end the record"), forms::vbOKOnly);
            return;
        }
        txtentryno->setText(rt::CStr(entryNo.toDouble()));
        showrecord(std::int32_t(entryNo.toDouble()));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::prevClick()
{
    // The find frame is put away before the step.
    Frame3->setVisible(false);
    browseStep(-1);
}

void frmInvoice::nextClick() { browseStep(1); }

// ---- Print --------------------------------------------------------------------------------------

void frmInvoice::printInvoice()
{
    ClearReportFormulas();
    // Any answer but Yes ends here, with nothing printed.
    if (MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
        return;
    ClearReportFormulas();
    reports::ReportControl *report = &MainReport();
    // Decides both the report file and the set of copy labels.
    const bool excise = cmbInvType->Text() == QLatin1String("Excise Invoice");
    const char *const exciseLabels[] = {" Orignal For Buyer ", " Duplicate For Transporter ", " Triplicate For Assessee ",
                                        " Extra Copy "};
    const char *const otherLabels[] = {" Orignal for buyer ", " Duplicate for transport ", " Triplicate for Assessee ",
                                       " Extra Copy "};
    const QString file = run::BasePath + (excise ? QStringLiteral("\\Reports\\rptInvoicelaser1.rpt")
                                                 : QStringLiteral("\\Reports\\rptInvoicelaserli.rpt"));
    for (int copy = 0; copy < 4; ++copy) {
        if (copy == 1) {
            // Read once, after the first copy is out: null or "N" ends with that one copy, while
            // any other value lets the remaining three follow.
            const rt::Variant b = run::CompanyConnection().scalar(QStringLiteral("select B from Utility limit 1"));
            if (b.isNull() || b.toString() == QLatin1String("N"))
                return;
        }
        QString type = sales::InvTypenew(cmbInvType->Text());
        // The type stands between single quotes in the selection formula, so a quote inside it is
        // doubled; otherwise it would end the text early.
        type.replace(QLatin1Char('\''), QStringLiteral("''"));
        report->setDiscardSavedData(true);
        // Entry number and type are asked for beside the invoice number, because the number alone
        // can belong to more than one invoice. The report reads the stored invoice, so changes not
        // yet saved do not appear on it.
        report->setSelectionFormula(QStringLiteral("{invhead.chlnno}=") + rt::CStr(NumericValue(txtchlnno->Text())) +
                                    QStringLiteral(" and {invhead.entryno}=") + rt::CStr(NumericValue(txtentryno->Text())) +
                                    QStringLiteral(" and {invhead.entrytype}='Invoice' and {InvHead.invtype}='") + type +
                                    QStringLiteral("' "));
        // The label is the only setting that differs from copy to copy: for an excise invoice,
        // copy 0 carries the buyer's label and copy 1 the transporter's.
        report->setFormulas(1, QStringLiteral("name='") + QString::fromLatin1((excise ? exciseLabels : otherLabels)[copy]) +
                                   QStringLiteral("' "));
        report->setWindowTitle(QStringLiteral("Invoice"));
        report->setReportFileName(file);
        // Starts the report, so everything it depends on has to be set above.
        report->setAction(1);
    }
}
