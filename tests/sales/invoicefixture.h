#pragma once
// The invoice screen on a fresh company file: a clerk of company 3 in the year 2008-09, two
// customers and a supplier, a VAT ledger of 12.5%, two units, three items (two of them stock
// items under one tariff heading of 10% duty with cesses of 2% and 1%), the opening stock of one,
// and message boxes and lookups answered by a script.

#include "accounts/accountgrid.h"
#include "common/frmfind.h"
#include "platform/forms/constants.h"
#include "platform/runtime/functions.h"
#include "sales/frminvoice.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QTest>
#include <QToolButton>
#include <memory>

class InvoiceTest : public testsupport::ScreenTest {
protected:
    InvoiceTest()
        : ScreenTest(testsupport::clerkDesk(2008))
    {
    }

    static constexpr int Acme = 10, Bharat = 11, Vat = 50;
    static constexpr int Flange = 100, Ring = 101, Gasket = 102;

    void SetUp() override
    {
        ScreenTest::SetUp();
        run::MonthStartDate = rt::Date::fromYmd(2008, 6, 1);
        run::MonthEndDate = rt::Date::fromYmd(2008, 6, 30);
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
                     "(10, 'Acme Engineering', 'Customer', 'Pune'), (11, 'Bharat Forge', 'Customer', 'Satara'), "
                     "(12, 'Steel Traders', 'Supplier', 'Nasik')");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE, TAXNAME) VALUES "
                     "(50, 'VAT 12.5%', 'SalesDuties & Taxes', 12.5, 'VAT')");
        db().execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG')");
        db().execute("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, cenvat, edcess, hedecess) VALUES "
                     "(1, '7307', 'Flanges', 10, 2, 1)");
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, chptcode, wom, "
                     "partycode) VALUES "
                     "(100, 'FL-100', 'Flange 100 NB', 1, 200, 1, 1, 10), "
                     "(101, 'RG-20', 'Ring 20 mm', 1, 50, 1, 1, 0), "
                     "(102, 'GK-20', 'Gasket 20 mm', 2, 15, 0, 0, 10)");
        db().execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (100, '2008-04-01', 50)");
    }

    void settings(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        for (const auto &[c, v] : values)
            setting(c, QString::fromLatin1(v));
    }

    frmInvoice &inv() { return screen<frmInvoice>(); }
    // What a saved invoice posts to and prints with: the job-work heading without duty, the
    // duties' and additions' ledgers and the sales account, the company's name and the invoice
    // templates, the reports reading through the test's connection.
    void postingsAndPrints()
    {
        db().execute("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, cenvat, edcess, hedecess) VALUES "
                     "(2, '9988', 'Job work', 0, 0, 0)");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, TAXNAME, suptypecode, groupcode) VALUES "
                     "(61, 'Excise Duty', 'Excise Duty Payble', NULL, 2), (62, 'Edu Cess', 'Edu.Cess Payble', NULL, 2), "
                     "(63, 'SHE Cess', 'H.Edu.Cess Payble', NULL, 2), (64, 'Discount on Sales', NULL, 4, 1), "
                     "(65, 'Freight on Sales', NULL, 5, 1), (66, 'Packing on Sales', NULL, 12, 1), "
                     "(67, 'Tcs on Sales', NULL, 13, 2), (70, 'Sales Account', NULL, NULL, 1)");
        db().execute("INSERT INTO ClientMaster (ClientCode, Name, Address, Place) VALUES (3, 'Tavrin Forgings', "
                     "'MIDC Bhosari', 'Pune')");
        copyTemplates({"rptInvoicelaser1.rpt", "rptInvoicelaserli.rpt"});
        reports::ReportControl::setConnectionSource([this] { return &db(); });
    }
    // The ledger grid from the amounts, completed with the sales ledger for what balances it.
    void ledger()
    {
        frmInvoice &f = inv();
        f.SAVEfillaccountgridnew();
        const double rest = f.faac->debitTotal() - f.faac->creditTotal();
        const int r = f.faac->Rows();
        f.faac->setRows(r + 1);
        f.faac->setTextMatrix(r, accounts::AccountGrid::MarkerCol, QStringLiteral("TO"));
        f.faac->setTextMatrix(r, accounts::AccountGrid::ParticularsCol, QStringLiteral("Sales Account"));
        f.faac->setTextMatrix(r, accounts::AccountGrid::CreditCol, rt::CStr(rest));
        f.calTotalfacc();
    }
    // SAVE answered Yes, its message taken, the preview declined.
    void save()
    {
        ScreenTest::save(inv().Command1[0]);
    }
    // The screen closed and loaded afresh, as a change of the settings takes effect.
    void reopen()
    {
        closeScreens();
        dialogs = std::make_unique<forms::testing::DialogScript>();
    }

    // ADD, then the type chosen and the customer named.
    void start(const QString &type = QStringLiteral("Excise Invoice"), const QString &customer = QStringLiteral("Acme Engineering"))
    {
        frmInvoice &f = inv();
        f.Command1[0]->raiseClick();
        chooseType(type);
        f.cmbcustname->setText(customer);
    }
    void chooseType(const QString &type)
    {
        frmInvoice &f = inv();
        f.cmbInvType->setText(type);
        f.cmbInvTypeClick();
    }
    // The row's cell button pressed, with the lookups it opens answered in turn.
    void pick(int row, const std::vector<QString> &answers, QStringList *sqlSeen = nullptr)
    {
        frmInvoice &f = inv();
        auto seen = std::make_shared<std::vector<QString>>(answers.size());
        int i = 0;
        for (const QString &a : answers)
            pickInLookup(a, nullptr, &(*seen)[std::size_t(i++)]);
        f.fa->Select(row, frmInvoice::ColPartNo);
        f.fa->cellButton()->click();
        if (sqlSeen)
            for (const QString &s : *seen)
                *sqlSeen << s;
    }
    void setCell(int row, int col, const QString &text)
    {
        editCell(inv().fa, row, col, text);
    }
    // An open customer order line.
    void order(int entry, const char *number, int customer, const char *kind, int srno, int item, double quantity,
               double balance, const char *rem = "N", const char *grade = "")
    {
        if (db().scalar("SELECT count(*) FROM POHeader WHERE entryno=?", {entry}).toLong() == 0)
            db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, oano) VALUES (?, ?, ?, ?, "
                         "'2008-05-10', 50)",
                         {entry, kind, customer, number});
        db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, Unitcode, Rate, quantity, "
                     "BalQty, rem, gradename) VALUES (?, ?, ?, ?, ?, ?, 1, 210, ?, ?, ?, ?)",
                     {entry, number, number, srno, customer, item, quantity, balance, rem, grade});
    }
};
