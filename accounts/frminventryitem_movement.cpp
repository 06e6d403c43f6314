// The item movement ledger of the stock statement: the item's opening and every receipt and issue
// of the period from every stock-moving kind (common/stockkinds.h) into tmpcommenITEMDTL, listed
// by date in the grid, totalled into the boxes and offered for print on "rptinventryitemwise.rpt".

#include "accounts/frminventryitem.h"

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
#include "platform/system/system.h"
#include "state/runstate.h"

namespace {

constexpr int GridColumns = 20;

QString dmy(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

// "00.00": at least two digits before the point, two after it.
QString boxed(double v) { return rt::Format(rt::Variant(rt::Round(v, 2)), QStringLiteral("00.00")); }

// The number a text begins with, in plain decimal (0 when it begins with none).
QString numberOf(const rt::Variant &v)
{
    return rt::CStr(v.isNull() || v.isEmpty() ? 0.0 : rt::Val(rt::CStr(v)));
}
QString trimmed(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? QString() : rt::Trim(rt::CStr(v)); }

// A kind's text: {n1} the number column 1 begins with, {t1} column 1 trimmed, {u1} as stored,
// {party} the party's name.
QString kindText(const char *pattern, const QString &party, const rt::Variant (&columns)[3])
{
    QString out = QString::fromLatin1(pattern);
    out.replace(QStringLiteral("{party}"), party);
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        out.replace(QStringLiteral("{n") + n + QLatin1Char('}'), numberOf(columns[i]));
        out.replace(QStringLiteral("{t") + n + QLatin1Char('}'), trimmed(columns[i]));
        out.replace(QStringLiteral("{u") + n + QLatin1Char('}'),
                    columns[i].isNull() || columns[i].isEmpty() ? QString() : rt::CStr(columns[i]));
    }
    return out;
}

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
    ReceivedTotal = ReceivedValueTotal = IssuedTotal = IssuedValueTotal = 0;
    OpeningQuantity = NegativeOpeningQuantity = 0;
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
    const rt::Date monthEnd = rt::DateSerial(rt::Year(to), rt::Month(to) + 1, 0);
    // The month's rate where a row holds one, else the item master's rate.
    const rt::Variant monthRate = db.scalar(QStringLiteral("select RATE from OPDSAPRODUCT where Productcode=? and "
                                                           "ENTRYdt>=? and ENTRYdt<=? and RATE is not null order by "
                                                           "ENTRYdt, rowid limit 1"),
                                            {item, monthStart, monthEnd});
    run::ItemMonthRate = !monthRate.isNull() && !monthRate.isEmpty()
                             ? monthRate.toDoubleOr(0)
                             : GetNumberValue(QStringLiteral("select rate from ProductMaster where productcode=? order "
                                                             "by rowid limit 1"),
                                              QStringLiteral("rate"), {item});

    const auto write = [&](const rt::Date &date, const QString &a1, const QString &a4, stock::Side side, double qty,
                           const rt::Variant &value, const rt::Variant &type, const rt::Variant &entry, bool company) {
        const bool receipt = side == stock::Side::Receipt;
        db.execute(QString::fromLatin1(InsertRow),
                   {RowSerial, date, a1, a4, receipt ? rt::Variant(qty) : rt::Variant::null(),
                    receipt ? rt::Variant::null() : rt::Variant(qty), receipt ? value : rt::Variant::null(),
                    receipt ? rt::Variant::null() : value, type, entry,
                    company ? rt::Variant(run::CompanyCode) : rt::Variant::null()});
        RowSerial += 1;
    };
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
        const double carried = stock::onHand(db, item, rt::DateAdd(QStringLiteral("d"), -1, from));
        if (earlier || carried != 0)
            opening(carried, rt::Round(carried * run::ItemMonthRate, 2), item);
    }

    const stock::KindSettings settings = stock::kindSettings(db);
    for (const stock::MovementKind &kind : stock::movementKinds()) {
        if (!settings.on(kind.gate))
            continue;
        const bool counts = settings.on(kind.counts);
        const bool receipt = kind.side == stock::Side::Receipt;
        for (data::Recordset rs(db, stock::kindRowsStatement(kind), {item, from, to}); !rs.EOF(); rs.MoveNext()) {
            const rt::Variant columns[3] = {rs.value(6), rs.value(7), rs.value(8)};
            const QString party = trimmed(rs.value(3));
            const double qty = rs.value(1).toDoubleOr(0);
            const rt::Variant value = rs.value(2);
            write(rt::CDate(rs.value(0)).datePart(), kindText(kind.reference, party, columns),
                  kindText(kind.particulars, party, columns), kind.side, qty, value, rs.value(4), rs.value(5),
                  kind.writesCompany);
            if (counts) {
                (receipt ? ReceivedTotal : IssuedTotal) += qty;
                if (kind.value)
                    (receipt ? ReceivedValueTotal : IssuedValueTotal) += value.toDoubleOr(0);
            }
            if (kind.progress == stock::Progress::PerRow || kind.progress == stock::Progress::PerRowAndOnceAfter)
                progress(50);
        }
        if (kind.progress == stock::Progress::PerRowAndOnceAfter)
            progress(50);
        if (kind.progress == stock::Progress::PerHead) {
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

void frminventryitem::listMovement()
{
    data::Connection &db = run::CompanyConnection();
    fa->setRows(1);
    fa->setCols(1);
    fa->setCols(GridColumns);
    for (int c = 0; c < GridColumns; ++c)
        fa->setColHidden(c, c >= 7 && c <= 9);
    const char *const captions[] = {"Date", "Type & billno", "Rec Qty", "Iss Qty ", "particulars", "rec value",
                                    "Iss Value"};
    for (int c = 0; c < 7; ++c)
        fa->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
    fa->setRedraw(false);
    for (data::Recordset rs(db, QStringLiteral("select Date1, a1, a101, a111, a4, a161, a171, Type, EntryNo from "
                                               "tmpcommenITEMDTL order by Date1, srno"));
         !rs.EOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < 9; ++i) {
            const rt::Variant v = rs.value(i);
            cells << (v.isNull() || v.isEmpty() ? QString() : i == 0 ? dmy(rt::CDate(v)) : rt::Trim(rt::CStr(v)));
        }
        fa->AddItem(cells.join(QLatin1Char('\t')));
    }
    fa->setRedraw(true);

    // The closing from the unrounded totals; the boxes only show it rounded.
    const double openingShown = OpeningQuantity != 0 ? OpeningQuantity : NegativeOpeningQuantity;
    txtoping->setText(rt::CStr(openingShown));
    txtrec->setText(boxed(ReceivedTotal - OpeningQuantity));
    txtiss->setText(boxed(IssuedTotal));
    const double closing = ReceivedTotal + NegativeOpeningQuantity - IssuedTotal;
    txtcloqty->setText(boxed(closing));
    txtdroping->setText(boxed(openingShown * run::ItemMonthRate));
    txtrecvalue->setText(boxed(ReceivedValueTotal));
    txtissuvalue->setText(boxed(IssuedValueTotal));
    txtbalvalue->setText(boxed(rt::Round(closing * run::ItemMonthRate, 0)));

    const QString description = rt::Trim(GetTextValue(
        QStringLiteral("select Description from ProductMaster where productcode=? order by rowid limit 1"),
        QStringLiteral("Description"), {run::WorkItemCode}));
    const QString itemLine = QStringLiteral("Description =   ") + description;

    ClearReportFormulas();
    forms::setMousePointer(forms::vbDefault);
    sys::sleepMs(1000);
    if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) == forms::vbYes) {
        reports::ReportControl &report = *run::MainReportControl;
        report.setDiscardSavedData(true);
        report.setSelectionFormula(QString());
        ClearReportFormulas();
        const QString partNo = rt::Trim(GetTextValue(
            QStringLiteral("select PartNo from ProductMaster where productcode=? order by rowid limit 1"),
            QStringLiteral("PartNo"), {run::WorkItemCode}));
        report.setFormulas(0, QStringLiteral("x='From ") + dmy(dtfrom->date()) + QStringLiteral(" To ") +
                                  dmy(run::PeriodToDate) + QStringLiteral("'"));
        report.setFormulas(1, QStringLiteral("y=' Name-   ") + itemLine + QStringLiteral("                Item code - ") +
                                  partNo + QStringLiteral("'   "));
        report.setFormulas(2, QStringLiteral("CLCENVAT=") + txtoping->Text() + QStringLiteral(" "));
        report.setFormulas(3, QStringLiteral("issuetoal=") + txtiss->Text() + QStringLiteral(" "));
        report.setFormulas(4, QStringLiteral("rectotal=") + txtrec->Text() + QStringLiteral(" "));
        report.setFormulas(5, QStringLiteral("CLCENVAT1=") + txtcloqty->Text() + QStringLiteral(" "));
        report.setWindowTitle(QStringLiteral("Stock Register"));
        report.setReportFileName(run::BasePath + QStringLiteral("\\Reports\\rptinventryitemwise.rpt"));
        report.setAction(1);
    }
    db.execute(QStringLiteral("delete from tmpcommenITEMDTL"));
}
