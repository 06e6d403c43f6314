// Bill-wise opening balances: each unpaid bill a party carries into the year is an InvHead row
// marked "Pending", dated the day before the year, with one InvDtl line. The vouchers settle
// them like the year's own bills.

#include "masters/frmpartymaster.h"
#include "common/savelocks.h"
#include "common/inpututils.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "masters/inuse.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <set>

namespace {

// 31/03 before a year that starts on 01/04.
rt::Date OpeningBillDate() { return rt::DateSerial(rt::Year(run::YearStartDate), rt::Month(run::YearStartDate), 0); }


} // namespace

// The name is bound as a parameter, so a quote in it cannot break the query. A name that no party
// holds gives 0, which Command4_Click takes as a party not saved yet.
int frmpartyMaster::partyCodeOfName(const QString &name)
{
    return int(GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                              QStringLiteral("partycode"), {name}));
}

void frmpartyMaster::Check1_Click()
{
    try {
        Frame5->setVisible(Check1->Value() == forms::vbChecked);
        loadOpeningBills();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Rebuilds the grid under its heading row. Columns 0 to 5 follow the select list: billno, chlnno,
// txtnoofbox, netamt, invtype, ENTRYNO. calTotal, fa_KeyPressEdit and Command4_Click rely on these
// positions, so a change to the list must be made there too.
void frmpartyMaster::loadOpeningBills()
{
    fa->setRows(1);
    // The bills stay with the party they were loaded for, whatever the name box says later.
    m_billsParty = EditMode ? int(CurrentPartyCode) : partyCodeOfName(txtName->Text());
    // The conditions mirror what Command4_Click writes: the opening date, an entrytype of Invoice
    // or Purchase, and Total 0. A bill stored with other values would not come back into the grid.
    data::Recordset rs(run::CompanyConnection(),
                       QStringLiteral("select billno,chlnno,txtnoofbox,netamt,invtype,ENTRYNO from InvHead "
                                      "where partycode=? and chlndt=? and (entrytype='Invoice' or entrytype='Purchase') "
                                      "and Total=0 order by ENTRYNO"),
                       {m_billsParty, OpeningBillDate()});
    for (; !rs.EOF(); rs.MoveNext()) {
        const int row = fa->Rows();
        fa->setRows(row + 1);
        for (int c = 0; c < 6; ++c)
            fa->setTextMatrix(row, c, rs.value(c).toStringOr());
    }
    if (fa->Rows() == 1)
        fa->setRows(2);
}

void frmpartyMaster::fa_AfterEdit(int Row, int Col)
{
    (void)Col;
    // Editing the last row adds one below it, so there is a free row for the next bill; the save
    // skips rows left blank.
    if (Row == fa->Rows() - 1)
        fa->setRows(fa->Rows() + 1);
    calTotal();
}

void frmpartyMaster::fa_KeyPressEdit(int Row, int Col, int &KeyAscii)
{
    (void)Row;
    (void)Col;
    // Column 5 ties a row to its stored bill. Zeroing the key drops it, because a typed number
    // would make the save overwrite a different bill.
    if (fa->Col() == 5)
        KeyAscii = 0;
}

// Adds up the whole grid each time, so no running total can drift. Halves round to the even digit,
// so 0.125 becomes 0.12, and the format pads to two whole digits: 5 shows as 05.00.
void frmpartyMaster::calTotal()
{
    try {
        double sum = 0;
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
            sum += NumericValue(fa->TextMatrix(r, 3));
        txtOpeningBal->setText(rt::Format(money::halfEven(sum, 2), QStringLiteral("00.00")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmpartyMaster::Command4_Click()
{
    try {
        if (forms::MsgBox(QStringLiteral("Are You Sure?"), forms::vbYesNo) != forms::vbYes)
            return;
        if (!GridHasEntryInColumn(*fa, 0)) {
            forms::MsgBox(QStringLiteral("Please Enter Detail Part"), forms::vbInformation);
            fa->setRow(1);
            return;
        }
        if (m_billsParty == 0) {
            // A party not saved yet has no code to carry its bills.
            forms::MsgBox(QStringLiteral("Please Save The Party First"), forms::vbInformation);
            return;
        }
        data::Connection &cn = run::CompanyConnection();
        const bool vouchers = masters::TableExists(cn, QStringLiteral("PayRecDtl"));
        // Beside other desks' saves: the stored bills under their document locks, in order, which
        // a voucher settling them takes; a new bill's entry number claimed as every InvHead row's.
        data::Transaction tx(cn);
        // The set sorts the numbers and drops repeats: rows holding 12, 7 and 12 ask for the locks
        // of 7 and 12. Desks that lock in the same rising order cannot each hold a bill the other
        // is waiting for.
        std::set<int> storedBills;
        for (int r = 1; r < fa->Rows(); ++r)
            if (const double entry = rt::Val(fa->TextMatrix(r, 5)); entry > 0)
                storedBills.insert(int(entry));
        QStringList billLocks;
        for (int entry : storedBills)
            billLocks << QStringLiteral("document:invhead:%1").arg(entry);
        data::lockFor(cn, billLocks);
        for (int r = 1; r < fa->Rows(); ++r) {
            const QString number = fa->TextMatrix(r, 1), days = fa->TextMatrix(r, 2);
            if (number.isEmpty() && days.isEmpty())
                continue;
            const double entry = rt::Val(fa->TextMatrix(r, 5));
            // A number in the cell is not enough: if its InvHead row has gone, the bill counts as
            // new and takes a fresh entry number.
            const bool stored =
                entry > 0 && !cn.scalar(QStringLiteral("select 1 from InvHead where ENTRYNO=?"), {entry}).isNull();
            const int entryNo = stored ? int(entry) : TakeEntryNumber(cn, QStringLiteral("InvHead"), QStringLiteral("ENTRYNO"));
            const QString type = rt::Trim(fa->TextMatrix(r, 4));
            const double amount = NumericValue(rt::Trim(fa->TextMatrix(r, 3)));
            // What vouchers have settled of a stored bill stays settled.
            double settled = 0;
            // Read after the bill locks are held, so a voucher taking the same lock cannot change
            // the sum midway. A bill of 1000 with 400 settled gets a BalanceAmount of 600; a new
            // bill keeps settled at 0 and is open in full.
            if (stored && vouchers)
                settled = cn.scalar(QStringLiteral("select sum(totalamt) from PayRecDtl where invno=? and InvEntryNo=?"),
                                    {rt::Val(number), entryNo})
                              .toDoubleOr(0);
            // The entry number stands last so that one list serves both statements: it is the
            // where value of the update and the final column of the insert. A type other than
            // exactly SupPurchase, blank included, is filed as Invoice.
            const data::Params values = {rt::Val(number), OpeningBillDate(), m_billsParty, type,
                                         type == QLatin1String("SupPurchase") ? QStringLiteral("Purchase") : QStringLiteral("Invoice"),
                                         amount, amount - settled, NumericValue(rt::Trim(days)), rt::Trim(fa->TextMatrix(r, 0)),
                                         0, QStringLiteral("Pending"), run::CompanyCode, run::LoginUserId, entryNo};
            if (stored)
                cn.execute(QStringLiteral("update InvHead set chlnno=?,chlndt=?,partycode=?,invtype=?,entrytype=?,netamt=?,"
                                          "BalanceAmount=?,txtnoofbox=?,billno=?,Total=?,PENDINGNEXTYEAR=?,clientcode=?,"
                                          "usercode=? where ENTRYNO=?"),
                           values);
            else
                cn.execute(QStringLiteral("insert into InvHead (chlnno,chlndt,partycode,invtype,entrytype,netamt,BalanceAmount,"
                                          "txtnoofbox,billno,Total,PENDINGNEXTYEAR,clientcode,usercode,ENTRYNO) "
                                          "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                           values);
            const data::Params line = {rt::Val(number), 0, QStringLiteral("OPENING FOR LAST MONTH "), entryNo};
            // A count of 0 changed rows means the bill has no line yet, which covers a new bill as
            // well as a stored one that lacks its line.
            if (cn.execute(QStringLiteral("update InvDtl set chlnno=?,productcode=?,Description1=? where ENTRYNO=?"), line) == 0)
                cn.execute(QStringLiteral("insert into InvDtl (chlnno,productcode,Description1,ENTRYNO) values (?,?,?,?)"), line);
        }
        tx.commit();
        // Reached only after the commit, so an error leaves the panel open with the typed rows
        // still in it.
        Frame5->setVisible(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmpartyMaster::Command5_Click() { Frame5->setVisible(false); }
