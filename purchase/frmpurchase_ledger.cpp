// The bill's ledger lines in faac: built from the amounts (the supplier and the TDS ledger
// credited, duties, charges and taxes debited, the discount credited), completed by the user
// (the goods' own ledger), totalled into txtdr; Enter in the remark rebuilds them.

#include "purchase/frmpurchase.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/ordergrid.h"
#include "common/screens.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "purchase/billpostings.h"
#include "accounts/ledgergrid.h"
#include "state/runstate.h"

#include <map>

using accounts::AccountGrid;
using money::Dec;

namespace {

// Turns the bill's amounts into ledger lines and looks after their editing in faac. ledgerDocument
// collects the boxes into a BillDocument, billLedgerLines makes the postings from it, and
// SAVEfillaccountgridnew shows them. For posting, the lines are generated afresh and set against
// the grid, so that what the user added or named there is carried over. The amounts are read from
// the boxes' text, so they have to be computed before a document is built. The ledger lookup
// answers in the shared run::HelpResult, which has to be cleared before the window opens.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

} // namespace

// Leaves d.own unfilled; postedLedgerLines adds the user's lines itself.
purchase::BillDocument frmPurchase::ledgerDocument(data::Connection &cn) const
{
    purchase::BillDocument d;
    const auto amount = [](const forms::TextBox *box) { return Dec::fromText(box->Text()); };
    d.supplier = txtCustName->Text();
    d.grandTotal = amount(txtGrandTotal);
    d.tds = amount(txtTcsAmount);
    // The TDS ledger is found in two steps: the supplier's TDSCODE is the partycode of another
    // party, whose name is the ledger. Without a TDS amount neither query runs.
    if (!d.tds.isZero()) {
        const rt::Variant code =
            cn.scalar(QStringLiteral("select TDSCODE from PartyMaster where partyname=? limit 1"), {txtCustName->Text()});
        d.tdsLedger = rt::Trim(
            cn.scalar(QStringLiteral("select partyname from PartyMaster where partycode=? limit 1"), {code}).toStringOr());
    }
    d.kind = cmbEntrytype->Text();
    d.cenvat = amount(txtcenvat);
    d.edcess = amount(txtedcess);
    d.hedcess = amount(txthedcess);
    d.discount = amount(txtdisc);
    d.freight = amount(txtfreight);
    d.cvd = amount(txtCVD);
    // Packing comes from txtother, as in boxes(), and the tax amount below is posted as vat with
    // the ledger named in cmbTax.
    d.packing = amount(txtother);
    d.extra = amount(txtextra);
    d.vat = amount(txtTaxAmt);
    d.taxLedger = cmbTax->Text();
    d.lines = accounts::gridLineLedgers(cn, *fa, ColTaxName, ColTaxAmt);
    return d;
}

std::vector<accounts::PostingLine> frmPurchase::shownLedgerLines() const { return accounts::gridLedgerLines(*faac); }

// Finds the user's lines by building the lines the bill itself produces and comparing the grid
// with them.
std::vector<accounts::PostingLine> frmPurchase::ownLedgerLines(data::Connection &cn) const
{
    const std::vector<accounts::PostingLine> shown = shownLedgerLines();
    return accounts::ownLines(
        shown, accounts::namedByHand(purchase::billLedgerLines(ledgerDocument(cn), purchase::BillLedgers::read(cn)), shown));
}

std::vector<accounts::PostingLine> frmPurchase::postedLedgerLines(data::Connection &cn) const
{
    purchase::BillDocument d = ledgerDocument(cn);
    const purchase::BillLedgers ledgers = purchase::BillLedgers::read(cn);
    const std::vector<accounts::PostingLine> shown = shownLedgerLines();
    // Two passes are needed. The first builds the lines while d.own is still empty, so that the
    // user's lines stand out; the second builds them with those included. Filling d.own earlier
    // would make the user's lines look generated.
    d.own = accounts::ownLines(shown, accounts::namedByHand(purchase::billLedgerLines(d, ledgers), shown));
    return accounts::namedByHand(purchase::billLedgerLines(d, ledgers), shown);
}

void frmPurchase::SAVEfillaccountgridnew()
{
    try {
        // The grid is cut back to its heading row, so lines entered by hand go too, and the new
        // ones come from the amounts alone.
        faac->setRows(1);
        recompute(purchase::BillInput::Extra);   // the net amount afresh
        data::Connection &cn = run::CompanyConnection();
        accounts::showLedgerLines(*faac, purchase::billLedgerLines(ledgerDocument(cn), purchase::BillLedgers::read(cn)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::calTotalfacc() { faac->calTotalfacc(); }

// The rebuild has to come first, because it would wipe a line opened before it.
void frmPurchase::remarkEnter()
{
    SAVEfillaccountgridnew();
    accounts::openOwnLine(*faac, *txtdr);
}

void frmPurchase::attachLedgerGrid()
{
    faac->KeyPressEdit = [this](int r, int c, int &k) { ledgerKeyPressEdit(r, c, k); };
    faac->AfterEdit = [this](int r, int c) { ledgerAfterEdit(r, c); };
    faac->KeyPress = [this](int &k) { ledgerKeyPress(k); };
    faac->KeyDown = [this](int &k, int) {
        if (k != forms::vbKeyDelete)
            return;
        // The key is cleared so that the grid does not act on it as well.
        k = 0;
        try {
            orders::deleteCurrentLine(*faac);
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    // Handed over as a function, so the grid gets the net amount as it stands at the moment it
    // asks.
    faac->NetAmountText = [this] { return txtGrandTotal->Text(); };
    cmbTax->Click = [this] {
        // The change of tax ledger has to be computed before the rebuild, which itself recomputes
        // merely as a change of txtextra.
        recompute(purchase::BillInput::TaxLedger);
        SAVEfillaccountgridnew();
    };
}

void frmPurchase::pickLedgerInto(int row, bool allLedgers)
{
    run::HelpResult.clear();
    // The form's own query lists ledgers of every group; the grid's query serves the ordinary
    // pick.
    const QString sql = allLedgers ? ledgerLookupSql(true) : faac->ledgerLookupSql();
    FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Ledger Name"), 5000},
                                   {QStringLiteral("Party Code"), 0},
                                   {QStringLiteral("City"), 3000},
                                   {QStringLiteral("group Name"), 3000}});
    // An open cell editor is closed before the name is written, or its old text could replace the
    // pick.
    if (faac->isEditing())
        faac->cancelEdit();
    if (chosen()) {
        faac->setTextMatrix(row, AccountGrid::ParticularsCol, rt::Trim(run::HelpResult.at(0)));
        // A picked ledger is marked "BY". When nothing is picked, the lookup over all ledgers
        // empties the name, while the ordinary one leaves the cell as it was.
        faac->setTextMatrix(row, AccountGrid::MarkerCol, QStringLiteral("BY"));
    } else if (allLedgers) {
        faac->setTextMatrix(row, AccountGrid::ParticularsCol, QString());
    }
}

void frmPurchase::ledgerKeyPressEdit(int row, int col, int &KeyAscii)
{
    try {
        constexpr int CtrlA = 1;
        if (KeyAscii == CtrlA)
            pickLedgerInto(row, true);
        if (col == AccountGrid::ParticularsCol) {
            // The typed character is remembered before it is cleared. It does not reach the cell,
            // because names come from the lookup.
            RememberKeyChar(std::int16_t(KeyAscii));
            KeyAscii = 0;
            pickLedgerInto(row, false);
            GridEnterNavigation(*faac, forms::vbKeyReturn);
        }
        // Typing in the last row adds another, so there is room for the next line.
        if (row == faac->Rows() - 1)
            faac->setRows(faac->Rows() + 1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::ledgerKeyPress(int &KeyAscii)
{
    try {
        GridEnterNavigation(*faac, std::int16_t(KeyAscii));
        if (KeyAscii == 19) {
            KeyAscii = 0;
            Command1_Click(0);
        } else if (KeyAscii == forms::vbKeyTab) {
            KeyAscii = 0;
            showPage(false);
            txtbuyername->SetFocus();
        } else if (KeyAscii == 1) {
            // ledgerKeyPressEdit takes the key by reference and may change it, so it gets a local
            // variable.
            int ctrlA = 1;
            ledgerKeyPressEdit(faac->Row(), AccountGrid::ParticularsCol, ctrlA);
            KeyAscii = 0;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::ledgerAfterEdit(int row, int col)
{
    try {
        const bool amountColumn = col == AccountGrid::DebitCol || col == AccountGrid::CreditCol;
        // An amount typed on a line without a ledger asks for the ledger at once. The remembered
        // character is cleared because no typed letter led to this lookup.
        if (amountColumn && faac->TextMatrix(row, AccountGrid::ParticularsCol).isEmpty()) {
            run::LastKeyChar.clear();
            pickLedgerInto(row, false);
            GridEnterNavigation(*faac, forms::vbKeyReturn);
        }
        if (row == faac->Rows() - 1)
            faac->setRows(faac->Rows() + 1);
        calTotalfacc();
        // A line without a ledger takes what the debits lack of the credits.
        const double debit = faac->debitTotal(), credit = faac->creditTotal();
        // Balances the bill on a line still without a ledger: with credits of 1180 and debits of
        // 1000 the line gets a debit of 180. The totals are compared as text, so a difference too
        // small to show does not count.
        if (faac->TextMatrix(row, AccountGrid::ParticularsCol).isEmpty() &&
            (col == AccountGrid::ParticularsCol || col == AccountGrid::DebitCol) &&
            accounts::totalText(debit) != accounts::totalText(credit)) {
            const Dec rest = Dec::fromDouble(credit) - Dec::fromDouble(debit);
            faac->setTextMatrix(row, AccountGrid::DebitCol, rest.rounded(2).plain());
            // The debit just written changes the totals, so they are taken again.
            calTotalfacc();
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
