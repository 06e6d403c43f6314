// The next invoice number and the duty and standard ledgers an invoice posts to, read by the
// statements the save runs: the year's largest regular number of the kind, whatever the dates'
// order; the latest ledger of a tax name; the ledger of a standard code.

#include "sales/invoicepostings.h"
#include "sales/invoicetypes.h"
#include "tests/support/programfolder.h"

using namespace testsupport;

namespace {

class InvoiceNumberTest : public DatabaseTest {
protected:
    void invoice(int entry, int number, const char *date, const char *type, const char *kind = "REG")
    {
        db.execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, PENDINGNEXTYEAR) "
                   "VALUES (?, ?, ?, 'Invoice', ?, ?)",
                   {entry, number, date, type, kind});
    }
    std::int32_t next(const QString &type = {})
    {
        return sales::nextInvoiceNumber(db, rt::Date::fromYmd(2012, 4, 1), rt::Date::fromYmd(2013, 3, 31), type);
    }
};

TEST_F(InvoiceNumberTest, TheYearsLargestRegularNumberOfTheKindIsFollowed)
{
    EXPECT_EQ(next(), 1);   // none yet
    invoice(1, 7, "2012-05-01", "EI");
    invoice(2, 3, "2013-03-30", "EI");            // a later date, a smaller number
    invoice(3, 40, "2013-04-02", "EI");           // the next year
    invoice(4, 90, "2012-03-31", "EI");           // the year before
    invoice(5, 55, "2012-06-01", "EI", "Pending");   // an opening bill, not numbered in the year
    invoice(6, 12, "2012-07-01", "LI");
    db.execute("INSERT INTO InvHead (ENTRYNO, chlndt, entrytype, invtype) VALUES (7, '2012-08-01', 'Invoice', 'EI')");
    EXPECT_EQ(next(), 13);
    EXPECT_EQ(next(QStringLiteral("EI")), 8);
    EXPECT_EQ(next(QStringLiteral("LI")), 13);
    EXPECT_EQ(next(QStringLiteral("CO")), 1);
}

TEST_F(InvoiceNumberTest, DutyLedgersAreTheLatestOfTheirTaxNameAndStandardOnesByCode)
{
    db.execute("INSERT INTO PartyMaster (partycode, partyname, TAXNAME) VALUES (1, 'Duty Old', 'Excise Duty Payble'), "
               "(5, 'Duty New', 'Excise Duty Payble'), (3, 'Cess', 'Edu.Cess Payble'), (4, 'Customer', NULL)");
    db.execute("INSERT INTO PartyMaster (partycode, partyname, suptypecode) VALUES (20, 'Freight Outward', 5), "
               "(21, 'Discount Allowed', 4)");
    const sales::InvoiceLedgers l = sales::InvoiceLedgers::read(db);
    EXPECT_EQ(l.duty, QStringLiteral("Duty New"));
    EXPECT_EQ(l.eduCess, QStringLiteral("Cess"));
    EXPECT_EQ(l.heduCess, QString());
    EXPECT_EQ(l.freight, QStringLiteral("Freight Outward"));
    EXPECT_EQ(l.discount, QStringLiteral("Discount Allowed"));
    EXPECT_EQ(l.packing, QString());
}

} // namespace
