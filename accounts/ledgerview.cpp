/*
 * Fills the work table tmpcommenLEDGER with one of three kinds of rows and names the query that
 * reads them back by date and serial. A ledger's lines and a period's bills are each copied inside
 * the database by insert-select statements, while a group's ledgers are walked here, since each
 * one needs its own balance. The writers only append and hand back how many rows they wrote, so a
 * caller can start the next block at its serial plus that count.
 */
#include "accounts/ledgerview.h"

#include "accounts/ledgerbalance.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

namespace accounts {

namespace {

// The counter-ledger is line 2 of the line's own document for its line 1, else line 1; the
// cheque number is the voucher's when the line is a receipt's or a payment's, looked up for those
// lines only (a voucher's entry number is its own). The lines are numbered in document-number
// order by their keys alone (the sort carries no texts), then each line is read whole. The rows'
// keys are given (the next after the table's last, as the table would number them): a server
// numbering the rows itself reads the table again for every row.
#define LEDGER_ROWS(amountColumn, side)                                                                     \
    "insert into tmpcommenLEDGER (seq, srno, Date1, a1, a4, " amountColumn ", Type, EntryNo) "            \
    "select (select coalesce(max(seq), 0) from tmpcommenLEDGER) + o.n, ?4 + o.n - 1, a.chlndate, "         \
    "a.type || '/' || coalesce(a.chlnno, 0) || case when a.type in ('Payment', 'Receipt') then '  ' || "    \
    "coalesce((select case when trim(coalesce(h.chqno, '')) <> '' then 'cheque no- ' || h.chqno end "      \
    "from PayRecHeader h where h.EntryNo = a.EntryNo), '') || ' ' else '' end, "                           \
    "(select p.partyname from account c join PartyMaster p on p.partycode = c.ledgercode "                 \
    " where c.EntryNo = a.EntryNo and c.chlnno = a.chlnno and c.type = a.type "                            \
    " and c.SRNO = case when a.SRNO = 1 then 2 else 1 end order by c.rowid limit 1), "                     \
    "a." side ", a.type, a.EntryNo "                                                                        \
    "from (select x.rowid as r, row_number() over (order by coalesce(x.chlnno, 0), x.chlndate, x.rowid) as n " \
    "from account x where x.ledgercode = ?1 and x.chlndate >= ?2 and x.chlndate <= ?3 and x." side " <> 0) o " \
    "cross join account a on a.rowid = o.r"

} // namespace

// Credits fill a171 and debits a161 from one macro body, so both statements take the same four
// parameters: ledger, first date, last date, first serial.
const char *const LedgerCreditRowsSql = LEDGER_ROWS("a171", "CR");
const char *const LedgerDebitRowsSql = LEDGER_ROWS("a161", "DR");

// The serial only decides the order within one date, so rows of different blocks mix by date
// first.
const char *const LedgerWorkRowsSql =
    "select date1,a1,a4,a161,a171,a101,a111,type,entryno from tmpcommenLEDGER order by date1,srno";

int writeLedgerRows(data::Connection &cn, std::int32_t ledgerCode, const rt::Date &from, const rt::Date &to,
                    double serial)
{
    // Both ends are cut to the bare date and both are included, so a time of day in the caller's
    // dates cannot shift the period.
    const rt::Date first = from.datePart(), last = to.datePart();
    const long long credits = cn.execute(QString::fromLatin1(LedgerCreditRowsSql), {ledgerCode, first, last, serial});
    // The debit pass starts where the credit pass stopped: with serial 1 and three credit lines,
    // credits take 1 to 3 and debits begin at 4. The credits must therefore be written first, as
    // their count is needed here.
    const long long debits = cn.execute(QString::fromLatin1(LedgerDebitRowsSql),
                                        {ledgerCode, first, last, serial + double(credits)});
    return int(credits + debits);
}

int writeBillRows(data::Connection &cn, int companyCode, const QString &kind, bool creditColumn, const rt::Date &from,
                  const rt::Date &to, double serial)
{
    QString filter;
    // The order of this list fixes the ?1 to ?5 of the statement below. A sixth value is added
    // only by the branch whose filter names ?6.
    data::Params params{serial, creditColumn ? 1 : 0, companyCode, from.datePart(), to.datePart()};
    if (kind == QLatin1String("All")) {
        filter = QStringLiteral("h.entrytype = 'Invoice'");
    } else if (kind == QLatin1String("Purchase")) {
        filter = QStringLiteral("h.entrytype = 'Purchase'");
    } else {
        // The kind is bound as a value and does not become part of the statement's text; the
        // filters joined on below are fixed strings.
        filter = QStringLiteral("h.entrytype = 'Invoice' and h.invtype = ?6");
        params.push_back(rt::Trim(kind));
    }
    // The two CASE terms fill one amount column and leave the other null. The left join keeps a
    // bill whose party has no master row, with an empty name.
    return int(cn.execute(
        QStringLiteral("insert into tmpcommenLEDGER (srno, Date1, a1, a4, a161, a171, Type, EntryNo) "
                       "select ?1 + row_number() over (order by coalesce(h.chlnno, 0), h.chlndt, h.rowid) - 1, h.chlndt, "
                       "h.invtype || '/' || coalesce(h.chlnno, 0), p.partyname, "
                       "case when ?2 = 0 then h.netamt end, case when ?2 = 1 then h.netamt end, h.invtype, h.ENTRYNO "
                       "from InvHead h left join PartyMaster p on p.partycode = h.partycode "
                       "where h.clientcode = ?3 and h.chlndt >= ?4 and h.chlndt <= ?5 and ") + filter,
        params));
}

int writeGroupRows(data::Connection &cn, const QString &groupName, const rt::Date &at, double serial)
{
    // If several groups bear the name, the one stored first is used. A name that no group bears
    // finds no ledgers, and the result is 0.
    data::Recordset ledgers(cn, QStringLiteral("select p.PARTYCODE, p.PARTYNAME from PartyMaster p "
                                               "where p.GroupCode = (select g.GroupCode from GroupMaster g "
                                               "where g.GroupName = ? order by g.rowid limit 1) order by p.PARTYNAME"),
                            {groupName});
    int written = 0;
    for (; !ledgers.EOF(); ledgers.MoveNext()) {
        const std::int32_t code = std::int32_t(ledgers.value(0).toDoubleOr(0));
        const double balance = ledgerBalanceAt(cn, code, at);
        // A balance of 250 is written as 250 in a161, and one of -250 as 250 in a171, with the
        // other column null.
        const rt::Variant debit = balance > 0 ? rt::Variant(balance) : rt::Variant::null();
        const rt::Variant credit = balance > 0 ? rt::Variant::null() : rt::Variant(-balance);
        // The row is dated today even when the balance is taken at another date. One date for the
        // whole block lets the serial keep the ledgers in name order when they are read back.
        cn.execute(QStringLiteral("insert into tmpcommenLEDGER (srno, Date1, a4, a161, a171) values (?, ?, ?, ?, ?)"),
                   {serial + written, rt::Date::today(), ledgers.value(1), debit, credit});
        ++written;
    }
    return written;
}

QString ledgerAmountText(double amount)
{
    // Formatting does the rounding, Val turns the text into a number again, and CStr then drops
    // the trailing zeros: -75.5 becomes "-75.50", then 75.5 without its sign, then "75.5".
    return rt::CStr(rt::Abs(rt::Val(rt::Format(rt::Variant(amount), QStringLiteral("00.00")))));
}

} // namespace accounts
