// The vendor-wise views of the stock statement ("Vender Wise"), both in tmpcommenVENDER: with an
// item named, every movement of that item between the company and the party, each row with the
// running balance; without one, the party's stock summary, one row per item that lies with it.
// Both read the party kinds of common/stockkinds.h, so a summary row is its movement's closing.

#include "accounts/frminventryitem.h"
#include "accounts/frminventryitem_texts.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/stockkinds.h"
#include "platform/data/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "platform/system/system.h"
#include "state/runstate.h"

#include <map>
#include <set>

namespace {

using stocktext::boxed;

constexpr int GridColumns = 20;

struct Flow {
    double received = 0, issued = 0;
};

data::Connection &company() { return run::CompanyConnection(); }

std::int32_t partyNamed(const QString &name)
{
    return std::int32_t(GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=? order by rowid "
                                                      "limit 1"),
                                       QStringLiteral("partycode"), {name}));
}

// What each item of the party received from it and issued to it over the dates, by the kinds
// the summary adds.
std::map<std::int32_t, Flow> partyFlows(const stock::KindSettings &settings, std::int32_t party, const rt::Date &from,
                                        const rt::Date &to)
{
    std::map<std::int32_t, Flow> flows;
    if (from > to)
        return flows;
    for (data::Recordset rs(company(), stock::partyFlowsStatement(settings), {party, from, to}); !rs.EOF(); rs.MoveNext())
        flows[std::int32_t(rs.value(0).toDoubleOr(0))] = {rs.value(1).toDoubleOr(0), rs.value(2).toDoubleOr(0)};
    return flows;
}

// The year's opening row of each item with the party.
std::map<std::int32_t, double> yearOpenings(std::int32_t party)
{
    std::map<std::int32_t, double> out;
    for (data::Recordset rs(company(), QStringLiteral("select Productcode, OPQTY from opparty where PARTYCODE=? and "
                                                      "ENTRYdt=? order by rowid"),
                            {party, run::YearStartDate.datePart()});
         !rs.EOF(); rs.MoveNext())
        out.emplace(std::int32_t(rs.value(0).toDoubleOr(0)), rs.value(1).toDoubleOr(0));
    return out;
}

} // namespace

void frminventryitem::partyitem()
{
    data::Connection &db = company();
    db.execute(QStringLiteral("delete from tmpcommenVENDER"));
    ProgressBar1->setValue(1);
    ProgressBar1->setVisible(true);
    if (!optparty->Value()) {
        db.execute(QStringLiteral("delete from tmpcommenVENDER"));
        return;
    }
    if (txtProductmaster->Text().isEmpty()) {
        partyitemsum();
        db.execute(QStringLiteral("delete from tmpcommenVENDER"));
        return;
    }

    ReceivedTotal = IssuedTotal = OpeningQuantity = 0;
    const std::int32_t party = partyNamed(txtdata->Text());
    run::WorkItemCode = party;
    const std::int32_t item = run::PickedItemCode;
    const rt::Date from = run::PeriodFromDate.datePart(), to = run::PeriodToDate.datePart();
    const stock::KindSettings settings = stock::kindSettings(db);
    // The running balance: every listed receipt less every listed issue, in gathering order.
    double receipts = 0, issues = 0;

    const auto write = [&](const rt::Date &date, const QString &a1, const QString &a4, stock::Side side, double qty,
                           const rt::Variant &value, const rt::Variant &type, const rt::Variant &entry) {
        const bool receipt = side == stock::Side::Receipt;
        (receipt ? receipts : issues) += qty;
        db.execute(QStringLiteral("insert into tmpcommenVENDER (srno, Date1, a1, a4, a101, a111, a121, a161, a171, Type, "
                                  "EntryNo) values (?,?,?,?,?,?,?,?,?,?,?)"),
                   {RowSerial, date, a1, a4, receipt ? rt::Variant(qty) : rt::Variant::null(),
                    receipt ? rt::Variant::null() : rt::Variant(qty), receipts - issues,
                    receipt ? value : rt::Variant::null(), receipt ? rt::Variant::null() : value, type, entry});
        RowSerial += 1;
    };
    // What lies with the party stands on the issued side; a negative balance on the received.
    const auto opening = [&](double balance) {
        const double qty = rt::Abs(balance);
        OpeningQuantity = qty;
        if (balance >= 0) {
            IssuedTotal += qty;
            write(from, QStringLiteral("OPENING PARTY BAL   "), QString(), stock::Side::Issue, qty, rt::Variant::null(),
                  rt::Variant::null(), rt::Variant::null());
        } else {
            ReceivedTotal += qty;
            write(from, QStringLiteral("OPENING PARTY BAL   "), QString(), stock::Side::Receipt, qty, rt::Variant::null(),
                  rt::Variant::null(), rt::Variant::null());
        }
    };

    bool opened = false;
    for (data::Recordset rs(db, QStringLiteral("select OPQTY from opparty where Productcode=? and PARTYCODE=? and "
                                               "ENTRYdt=? order by ENTRYdt, rowid"),
                            {item, party, from});
         !rs.EOF(); rs.MoveNext()) {
        opened = true;
        opening(rs.value(0).toDoubleOr(0));
    }
    // No row of the from date: the year's row and the party's movements since the year began.
    const rt::Date yearStart = run::YearStartDate.datePart();
    if (!opened && from > yearStart) {
        const auto year = yearOpenings(party);
        const auto flows = partyFlows(settings, party, yearStart, rt::DateAdd(QStringLiteral("d"), -1, from));
        const auto y = year.find(item);
        const auto f = flows.find(item);
        if (y != year.end() || f != flows.end())
            opening((y == year.end() ? 0.0 : y->second) +
                    (f == flows.end() ? 0.0 : f->second.issued - f->second.received));
    }

    for (const stock::PartyKind &kind : stock::partyKinds()) {
        if (!settings.on(kind.listed))
            continue;
        const bool counts = settings.on(kind.counted);
        for (data::Recordset rs(db, stock::partyKindRowsStatement(kind), {item, party, from, to}); !rs.EOF();
             rs.MoveNext()) {
            const rt::Variant columns[2] = {rs.value(6), rs.value(7)};
            const double qty = rs.value(1).toDoubleOr(0);
            write(rt::CDate(rs.value(0)).datePart(), stock::kindText(kind.reference, QString(), columns, 2),
                  rs.value(3).isNull() ? QString() : rt::Trim(rt::CStr(rs.value(3))), kind.side, qty, rs.value(2),
                  rs.value(4), rs.value(5));
            if (counts)
                (kind.side == stock::Side::Receipt ? ReceivedTotal : IssuedTotal) += qty;
        }
    }

    listWorkRows("tmpcommenVENDER", true);
    txtoping->setText(QStringLiteral("0"));
    txtrec->setText(boxed(ReceivedTotal));
    txtiss->setText(boxed(IssuedTotal));
    // What went to the party beyond what came back; more back than sent shows below 0.
    txtcloqty->setText(rt::CStr(rt::Val(txtiss->Text()) - rt::Val(txtrec->Text())));
    txtrecvalue->setText(boxed(GetNumberStrict(QStringLiteral("select sum(a161)as op from tmpcommenVENDER  "),
                                         QStringLiteral("op"))));
    txtissuvalue->setText(boxed(GetNumberStrict(QStringLiteral("select sum(a171)as op from tmpcommenVENDER  "),
                                          QStringLiteral("op"))));
    txtbalvalue->setText(rt::CStr(rt::Val(txtissuvalue->Text()) - rt::Val(txtrecvalue->Text())));

    if (askPreview()) {
        const QString partNo = partNumber(item);
        printStatement("rptinventrypartyitemwise.rpt",
                       {periodFormula(run::PeriodToDate, QStringLiteral("              Item Code -  ") + partNo +
                                                             QStringLiteral("  ")),
                        QStringLiteral("y=' Party Name-   ") + txtdata->Text() + QStringLiteral("        Description - ") +
                            txtProductmaster->Text() + QStringLiteral("  '         "),
                        QStringLiteral("CLCENVAT1=") + rt::CStr(OpeningQuantity) + QStringLiteral(" "),
                        QStringLiteral("issuetoal=") + rt::CStr(IssuedTotal) + QStringLiteral(" "),
                        QStringLiteral("rectotal=") + rt::CStr(ReceivedTotal) + QStringLiteral(" "),
                        QStringLiteral("CLCENVAT=") + rt::CStr(IssuedTotal - ReceivedTotal) + QStringLiteral(" ")});
    }
    db.execute(QStringLiteral("delete from tmpcommenVENDER"));
}

// The party's stock summary: for every item it dealt in, the opening at the from date (the
// year's row plus the movements since the year began), what came from it and went to it in the
// period, and what lies with it: opening + issued - received.
void frminventryitem::partyitemsum()
{
    data::Connection &db = company();
    const stock::KindSettings settings = stock::kindSettings(db);
    if (settings.f != QLatin1String("Y"))
        return;
    const std::int32_t party = partyNamed(txtdata->Text());
    run::WorkPartyCode = party;
    const rt::Date from = run::PeriodFromDate.datePart(), to = run::PeriodToDate.datePart();
    const rt::Date yearStart = run::YearStartDate.datePart();

    // The party's items: its opening rows, its documents, its goods inward of the period.
    std::vector<std::int32_t> items;
    {
        std::set<std::int32_t> seen;
        const std::pair<const char *, std::vector<rt::Variant>> lists[] = {
            {"select distinct Productcode from opparty where PARTYCODE=? order by 1", {party}},
            {"select distinct d.productcode from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO where h.partycode=? and "
             "coalesce(h.invtype,'')<>'IS' collate nocase order by 1",
             {party}},
            // From the party's notes of the period to their lines: the planner would walk every
            // note line in item order for the list's order instead.
            {"select distinct d.materialcode from GINHead h cross join GINdetl d on d.entryno=h.entryno and d.ginno=h.Ginno "
             "where h.supCode=? and h.Gindate>=? and h.Gindate<=? order by 1",
             {party, from, to}},
        };
        for (const auto &[sql, params] : lists)
            for (data::Recordset rs(db, QString::fromLatin1(sql), params); !rs.EOF(); rs.MoveNext())
                if (!rs.value(0).isNull() && seen.insert(std::int32_t(rs.value(0).toDoubleOr(0))).second)
                    items.push_back(std::int32_t(rs.value(0).toDoubleOr(0)));
    }

    const auto year = yearOpenings(party);
    const auto before = partyFlows(settings, party, yearStart, rt::DateAdd(QStringLiteral("d"), -1, from));
    const auto period = partyFlows(settings, party, from, to);
    const auto flowOf = [](const std::map<std::int32_t, Flow> &m, std::int32_t item) {
        const auto it = m.find(item);
        return it == m.end() ? Flow{} : it->second;
    };
    // The rows go to this connection's TEMP table; one transaction spares a commit per row, and
    // many rows a statement spare a server's round trips (a row a statement was most of the time).
    const rt::Variant partyValue(party);
    data::Transaction transaction(db, data::Transaction::WorkTablesOnly{});
    data::insertRows(db,
                     QStringLiteral("insert into tmpcommenVENDER (Productcode, PARTYCODE, a131, a101, a111, a121, a29, a30) "
                                    "values "),
                     QLatin1String("(?, ?, ?, ?, ?, ?, '', '')"), items.size(), [&](std::size_t i, data::Params &params) {
                         const std::int32_t item = items[i];
                         const auto y = year.find(item);
                         const Flow b = flowOf(before, item), p = flowOf(period, item);
                         const double opening = (y == year.end() ? 0.0 : y->second) + b.issued - b.received;
                         const double closing = money::halfEven(opening + p.issued - p.received, 3);
                         params.insert(params.end(), {item, partyValue, opening, p.received, p.issued, closing});
                         if (ProgressBar1->Value() < 3000)
                             ProgressBar1->setValue(ProgressBar1->Value() + 25);
                     });
    // The names in one statement, each item's row found once (a code is one item's); an item no
    // longer in the master keeps the empty names it went in with.
    db.execute(QStringLiteral("update tmpcommenVENDER set a29=coalesce(trim(p.PartNo),''), "
                              "a30=coalesce(trim(p.Description),'') from ProductMaster p "
                              "where p.ProductCode=tmpcommenVENDER.Productcode"));
    transaction.commit();

    summaryHeader();

    db.execute(QStringLiteral("delete from tmpcommenVENDER where coalesce(a131,0)=0 and coalesce(a101,0)=0 and "
                              "coalesce(a111,0)=0"));
    if (optsummaryall->Value() == forms::vbChecked)
        db.execute(QStringLiteral("delete from tmpcommenVENDER where a141 = 0 or a121 = 0"));

    fa->setRedraw(false);
    for (data::Recordset rs(db, QStringLiteral("select a29, a30, a131, a101, a111, a121 from tmpcommenVENDER order by "
                                               "seq"),
                            {}, data::CursorType::ForwardOnly);
         !rs.EOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < 6; ++i)
            cells << (rs.value(i).isNull() ? QString() : rt::Trim(rt::CStr(rs.value(i))));
        fa->AddItem(cells.join(QLatin1Char('\t')));
        if (ProgressBar1->Value() < 900)
            ProgressBar1->setValue(ProgressBar1->Value() + 2);
    }
    fa->setRedraw(true);

    // The four totals in one pass over the rows.
    double totals[4] = {};
    {
        data::Recordset rs(db, QStringLiteral("select sum(a131), sum(a101), sum(a111), sum(a121) from tmpcommenVENDER"));
        for (int i = 0; i < 4 && !rs.EOF(); ++i)
            if (const rt::Variant v = rs.value(i); !v.isNull())
                totals[i] = rt::Val(rt::CStr(v));
    }
    txtoping->setText(rt::CStr(totals[0]));
    txtrec->setText(boxed(totals[1]));
    txtiss->setText(boxed(totals[2]));
    txtcloqty->setText(boxed(totals[3]));

    forms::setMousePointer(forms::vbDefault);
    sys::sleepMs(1000);
    if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) == forms::vbYes) {
        printStatement("rptinventryparty.rpt",
                       {periodFormula(dtto->date()), QStringLiteral("y=' Name-   ") + txtdata->Text() + QStringLiteral("' ")});
    }
}
