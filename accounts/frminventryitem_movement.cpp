// The item movement ledger of the stock statement: the item's opening and every receipt and issue
// of the period from every stock-moving kind (common/stockkinds.h) into tmpcommenITEMDTL, listed
// by date in the grid, totalled into the boxes and offered for print on "rptinventryitemwise.rpt".

#include "accounts/frminventryitem.h"
#include "accounts/frminventryitem_texts.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/stockkinds.h"
#include "common/stockonhand.h"
#include "platform/data/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "platform/system/system.h"
#include "state/runstate.h"

namespace {

// Builds one item's stock movement ledger in a work table, then shows, totals and prints it.
// itemdtl clears the table and the running totals, then has gatherMovement write the opening and
// the movements, and listMovement fill the grid and boxes, offer the print and empty the table.
// The two steps share their state through the total members, run::WorkItemCode and
// run::ItemMonthRate, so gathering must come before listing. The grid, print and caption helpers
// that follow take their table, report or item as arguments, because the party and summary views
// use them too.
constexpr int GridColumns = 20;

using stocktext::boxed;
using stocktext::boxedQuantity;
using stocktext::dmy;

// The placeholders are bound by position, so the column order here and the value list in the write
// lambda of gatherMovement must change together.
const char *const InsertRow = "insert into tmpcommenITEMDTL (srno, Date1, a1, a4, a101, a111, a161, a171, Type, EntryNo, "
                              "clientcode) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

} // namespace

void frminventryitem::itemdtl()
{
    data::Connection &db = run::CompanyConnection();
    // The table is this connection's own: rows a failed run of this desk left are emptied, no wait.
    PendingRowCount = 0;
    db.execute(QStringLiteral("delete from tmpcommenITEMDTL"));
    if (!optitemdtl->Value()) {
        db.execute(QStringLiteral("delete from tmpcommenITEMDTL"));
        return;
    }
    // gatherMovement adds to these totals, so they must start from zero or a second run would
    // carry the first run's figures.
    ReceivedTotal = ReceivedValueTotal = IssuedTotal = IssuedValueTotal = 0;
    // An opening sets one of these two according to its sign, and listMovement falls back on the
    // negative one when the other is 0, so both must be cleared first.
    OpeningQuantity = NegativeOpeningQuantity = 0;
    // Both the part number and the description must match; where several products do, the lowest
    // rowid wins.
    run::WorkItemCode = int(GetNumberValue(QStringLiteral("select productcode from ProductMaster where PartNo=? and "
                                                          "Description=? order by rowid limit 1"),
                                           QStringLiteral("productcode"),
                                           {rt::Trim(txtdata->Text()), rt::Trim(TXTPRODUCTDESC->Text())}));
    gatherMovement(run::WorkItemCode);
    listMovement();
}

void frminventryitem::gatherMovement(std::int32_t item)
{
    data::Connection &db = run::CompanyConnection();
    const rt::Date from = run::PeriodFromDate.datePart(), to = run::PeriodToDate.datePart();
    const rt::Date monthStart = rt::DateSerial(rt::Year(to), rt::Month(to), 1);
    // Day 0 of the following month is the last day of the month of the to date: a period ending in
    // mid February gives the 28th or 29th. The rate therefore belongs to the month the period ends
    // in, whatever month it starts in.
    const rt::Date monthEnd = rt::DateSerial(rt::Year(to), rt::Month(to) + 1, 0);
    run::ItemMonthRate = db.scalar(QStringLiteral("select ") + stock::monthRateSql(QStringLiteral("?1"), 2),
                                   {item, monthStart, monthEnd})
                             .toDoubleOr(0);

    // Writes one ledger row. A receipt fills a101 and a161, an issue a111 and a171, and the
    // opposite pair is null rather than 0 so that its grid cells stay blank. Totals are left to
    // the caller, since not every listed row is counted.
    const auto write = [&](const rt::Date &date, const QString &a1, const QString &a4, stock::Side side, double qty,
                           const rt::Variant &value, const rt::Variant &type, const rt::Variant &entry, bool company) {
        const bool receipt = side == stock::Side::Receipt;
        db.execute(QString::fromLatin1(InsertRow),
                   {RowSerial, date, a1, a4, receipt ? rt::Variant(qty) : rt::Variant::null(),
                    receipt ? rt::Variant::null() : rt::Variant(qty), receipt ? value : rt::Variant::null(),
                    receipt ? rt::Variant::null() : value, type, entry,
                    company ? rt::Variant(run::CompanyCode) : rt::Variant::null()});
        // The rising serial keeps the gathering order among rows of one date. The opening is
        // written first and bears the from date, so it sorts ahead of that day's movements.
        RowSerial += 1;
    };
    // Places the opening by its sign. One of 10 goes to the received side and into ReceivedTotal.
    // One of -5 goes to the issued side still negative, valued at the month rate instead of the
    // value passed in, and is left out of IssuedTotal because listMovement adds
    // NegativeOpeningQuantity itself.
    const auto opening = [&](double qty, double value, const rt::Variant &entry) {
        if (qty >= 0) {
            write(from, QStringLiteral("OPENING"), QStringLiteral("OPENING"), stock::Side::Receipt, qty, value,
                  rt::Variant::null(), entry, false);
            ReceivedTotal += qty;
            ReceivedValueTotal += value;
            OpeningQuantity = qty;
        } else {
            write(from, QStringLiteral("OPENING"), QStringLiteral("OPENING"), stock::Side::Issue, qty,
                  qty * run::ItemMonthRate, rt::Variant::null(), entry, false);
            NegativeOpeningQuantity = qty;
        }
    };

    // The opening rows of the from date; without one, the stock brought forward to it.
    bool openedToday = false;
    for (data::Recordset rs(db, QStringLiteral("select QTY, opvalue, Productcode from OPDSAPRODUCT where "
                                               "Productcode=? and ENTRYdt=? order by rowid"),
                            {item, from});
         !rs.EOF(); rs.MoveNext()) {
        openedToday = true;
        opening(rs.value(0).toDoubleOr(0), rs.value(1).toDoubleOr(0), rs.value(2).isNull() ? rt::Variant(0) : rs.value(2));
    }
    if (!openedToday) {
        const bool earlier = db.scalar(QStringLiteral("select count(*) from OPDSAPRODUCT where Productcode=? and "
                                                      "ENTRYdt<?"),
                                       {item, from})
                                 .toLong() != 0;
        // Stock is taken at the end of the day before the from date, so that day's own movements
        // are not counted twice.
        const double carried = stock::onHand(db, item, rt::DateAdd(QStringLiteral("d"), -1, from));
        // An item with earlier opening rows gets an opening line even when nothing is carried; one
        // without them gets a line only for a balance other than 0. The value is rounded half to
        // even: 0.5 at a rate of 0.25 is 0.125 and becomes 0.12.
        if (earlier || carried != 0)
            opening(carried, money::halfEven(carried * run::ItemMonthRate, 2), item);
    }

    const stock::KindSettings settings = stock::kindSettings(db);
    for (const stock::MovementKind &kind : stock::movementKinds()) {
        // The gate decides whether a kind is listed at all, while counts decides whether its rows
        // enter the totals. A listed row may thus be missing from the boxes, and the totals cannot
        // be rebuilt by adding up the grid.
        if (!settings.on(kind.gate))
            continue;
        const bool counts = settings.on(kind.counts);
        const bool receipt = kind.side == stock::Side::Receipt;
        for (data::Recordset rs(db, stock::kindRowsStatement(kind), {item, from, to}); !rs.EOF(); rs.MoveNext()) {
            // The row's columns are read by position: date, quantity, value, party, type, entry,
            // then three columns for the kind's text patterns. Every statement from
            // kindRowsStatement has to keep that order.
            const rt::Variant columns[3] = {rs.value(6), rs.value(7), rs.value(8)};
            const QString party = rs.value(3).isNull() ? QString() : rt::Trim(rt::CStr(rs.value(3)));
            const double qty = rs.value(1).toDoubleOr(0);
            const rt::Variant value = rs.value(2);
            write(rt::CDate(rs.value(0)).datePart(), stock::kindText(kind.reference, party, columns, 3),
                  stock::kindText(kind.particulars, party, columns, 3), kind.side, qty, value, rs.value(4), rs.value(5),
                  kind.writesCompany);
            if (counts) {
                (receipt ? ReceivedTotal : IssuedTotal) += qty;
                // The value stays a variant up to here, so a null reaches the table as null and
                // adds 0 to the total.
                if (kind.value)
                    (receipt ? ReceivedValueTotal : IssuedValueTotal) += value.toDoubleOr(0);
            }
            if (kind.progress == stock::Progress::PerRow || kind.progress == stock::Progress::PerRowAndOnceAfter)
                progress(50);
        }
        if (kind.progress == stock::Progress::PerRowAndOnceAfter)
            progress(50);
        if (kind.progress == stock::Progress::PerHead) {
            // This count covers all document heads of the kind in the period, not just those with
            // this item. It only drives the progress bar, and the loop stops once the bar reaches
            // 900.
            const long heads = db.scalar(QStringLiteral("select count(*) from InvHead h where %1 and h.chlndt>=? and "
                                                        "h.chlndt<=?")
                                             .arg(QLatin1String(kind.filter)),
                                         {from, to})
                                   .toLong();
            for (long i = 0; i < heads && ProgressBar1->Value() < 900; ++i)
                progress(50);
        }
    }
}

// The movement listings' grid: the work table's rows by date, then as gathered.
void frminventryitem::listWorkRows(const char *table, bool hideKindColumns)
{
    data::Connection &db = run::CompanyConnection();
    fa->setRows(1);
    fa->setCols(1);
    fa->setCols(GridColumns);
    // Columns 7 and 8 receive Type and EntryNo, which have no caption here; hiding is set for
    // every column so that an earlier view's choice does not linger.
    for (int c = 0; c < GridColumns; ++c)
        fa->setColHidden(c, hideKindColumns && c >= 7 && c <= 9);
    const char *const captions[] = {"Date", "Type & billno", "Rec Qty", "Iss Qty ", "particulars", "rec value",
                                    "Iss Value"};
    for (int c = 0; c < 7; ++c)
        fa->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
    fa->setRedraw(false);
    // A table name cannot be a bound parameter, so it is spliced into the text; callers pass fixed
    // literals, never input.
    for (data::Recordset rs(db, QStringLiteral("select Date1, a1, a101, a111, a4, a161, a171, Type, EntryNo from %1 "
                                               "order by Date1, srno")
                                    .arg(QLatin1String(table)));
         !rs.EOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < 9; ++i) {
            const rt::Variant v = rs.value(i);
            cells << (v.isNull() || v.isEmpty() ? QString() : i == 0 ? dmy(rt::CDate(v)) : rt::Trim(rt::CStr(v)));
        }
        fa->AddItem(cells.join(QLatin1Char('\t')));
    }
    fa->setRedraw(true);
}

// "x='From <from picker> To <to>...'": the period line of every stock print.
QString frminventryitem::periodFormula(const rt::Date &to, const QString &tail) const
{
    // The tail lands inside the quoted text, before the closing quote, so a caller can extend the
    // line, as the party listing does with its item code.
    return QStringLiteral("x='From ") + dmy(dtfrom->date()) + QStringLiteral(" To ") + dmy(to) + tail +
           QStringLiteral("'");
}

// The item's part number, trimmed; empty when no item has the code.
QString frminventryitem::partNumber(std::int32_t item)
{
    return rt::Trim(GetTextValue(QStringLiteral("select PartNo from ProductMaster where productcode=? order by rowid limit 1"),
                                 QStringLiteral("PartNo"), {item}));
}

// A stock print: the whole work table, the formulas by index, "Stock Register".
void frminventryitem::printStatement(const char *file, const QStringList &formulas)
{
    reports::ReportControl &report = *run::MainReportControl;
    report.setDiscardSavedData(true);
    report.setSelectionFormula(QString());
    // The report control is shared by the stock prints, so formulas of a longer earlier list would
    // remain at the higher indexes if they were not cleared.
    ClearReportFormulas();
    for (int i = 0; i < formulas.size(); ++i)
        report.setFormulas(i, formulas.at(i));
    report.setWindowTitle(QStringLiteral("Stock Register"));
    report.setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + QLatin1String(file));
    // Setting the action starts the report, so every other property has to be set before it.
    report.setAction(1);
}

// The summaries' grid: the caption row alone, ten captions.
void frminventryitem::summaryHeader()
{
    fa->setRows(1);
    fa->setCols(1);
    fa->setCols(GridColumns);
    // Shows columns 7 to 9 again, which the movement listings hide and which hold the received,
    // issued and closing values here.
    for (int c = 0; c < GridColumns; ++c)
        fa->setColHidden(c, false);
    const char *const captions[] = {"Part no",   "Description", "Opening",   "Rec Qty",  "Iss Qty ",
                                    "Close Qty", "op. value",   "rec value", "Iss Value", "Close Value"};
    for (int c = 0; c < 10; ++c)
        fa->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
}

void frminventryitem::listMovement()
{
    data::Connection &db = run::CompanyConnection();
    listWorkRows("tmpcommenITEMDTL", true);

    // The closing from the unrounded totals; the boxes only show it rounded.
    const double openingShown = OpeningQuantity != 0 ? OpeningQuantity : NegativeOpeningQuantity;
    txtoping->setText(rt::CStr(openingShown));
    // ReceivedTotal includes a positive opening, which is taken off so that the box shows the
    // period's receipts alone.
    txtrec->setText(boxedQuantity(ReceivedTotal - OpeningQuantity));
    txtiss->setText(boxedQuantity(IssuedTotal));
    // A positive opening is already inside ReceivedTotal; a negative one is added here. Opening
    // 10, receipts 20, issues 8: 30 + 0 - 8 = 22. Opening -5 with the same movements: 20 - 5 - 8 =
    // 7.
    const double closing = ReceivedTotal + NegativeOpeningQuantity - IssuedTotal;
    txtcloqty->setText(boxedQuantity(closing));
    txtdroping->setText(boxed(openingShown * run::ItemMonthRate));
    txtrecvalue->setText(boxed(ReceivedValueTotal));
    txtissuvalue->setText(boxed(IssuedValueTotal));
    // The closing value is rounded to a whole number before formatting: 2 at a rate of 13.25 is
    // 26.5, shown as "26.00".
    txtbalvalue->setText(boxed(money::halfEven(closing * run::ItemMonthRate, 0)));

    const QString description = rt::Trim(GetTextValue(
        QStringLiteral("select Description from ProductMaster where productcode=? order by rowid limit 1"),
        QStringLiteral("Description"), {run::WorkItemCode}));
    const QString itemLine = QStringLiteral("Description =   ") + description;

    if (askPreview()) {
        const QString partNo = partNumber(run::WorkItemCode);
        // The quantities are passed as the box texts, so the print shows the same rounded figures
        // as the screen.
        printStatement("rptinventryitemwise.rpt",
                       {periodFormula(run::PeriodToDate),
                        QStringLiteral("y=' Name-   ") + itemLine + QStringLiteral("                Item code - ") + partNo +
                            QStringLiteral("'   "),
                        QStringLiteral("CLCENVAT=") + txtoping->Text() + QStringLiteral(" "),
                        QStringLiteral("issuetoal=") + txtiss->Text() + QStringLiteral(" "),
                        QStringLiteral("rectotal=") + txtrec->Text() + QStringLiteral(" "),
                        QStringLiteral("CLCENVAT1=") + txtcloqty->Text() + QStringLiteral(" ")});
    }
    // Emptied only after the print, which needs the rows, and also when the preview is declined.
    db.execute(QStringLiteral("delete from tmpcommenITEMDTL"));
}
