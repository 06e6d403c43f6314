// The bill's ledger lines in faac: built from the amounts (the supplier and the TDS ledger
// credited, duties, charges and taxes debited, the discount credited), completed by the user
// (the goods' own ledger), totalled into txtdr; Enter in the remark rebuilds them.

#include "purchase/frmpurchase.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "sales/ordergrid.h"
#include "state/runstate.h"

#include <map>

using accounts::AccountGrid;
using sales::Dec;

namespace {

QString ledgerOfTaxName(const char *taxName)
{
    return rt::Trim(GetTextValue(QStringLiteral("select partyname from PartyMaster where TAXNAME=? "
                                                "order by partycode desc limit 1"),
                                 QStringLiteral("partyname"), {QString::fromLatin1(taxName)}));
}

QString standardLedger(int suptypecode)
{
    return rt::Trim(GetTextValue(QStringLiteral("select partyname from PartyMaster where suptypecode=? limit 1"),
                                 QStringLiteral("partyname"), {suptypecode}));
}

bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

} // namespace

void frmPurchase::SAVEfillaccountgridnew()
{
    try {
        faac->setRows(1);
        recompute(purchase::BillInput::Extra);   // the net amount afresh
        const auto add = [this](const char *side, const QString &ledger, Dec debit, Dec credit) {
            const int r = faac->Rows();
            faac->setRows(r + 1);
            faac->setTextMatrix(r, AccountGrid::MarkerCol, QString::fromLatin1(side));
            faac->setTextMatrix(r, AccountGrid::ParticularsCol, ledger);
            faac->setTextMatrix(r, AccountGrid::DebitCol, debit.plain());
            faac->setTextMatrix(r, AccountGrid::CreditCol, credit.plain());
        };
        const auto amount = [](forms::TextBox *box) { return Dec::fromText(box->Text()); };
        const Dec tds = amount(txtTcsAmount);
        add("TO", txtCustName->Text(), {}, amount(txtGrandTotal) - tds);
        if (!tds.isZero()) {
            const double code = GetNumberValue(QStringLiteral("select TDSCODE from PartyMaster where partyname=?"),
                                               QStringLiteral("TDSCODE"), {txtCustName->Text()});
            add("TO", rt::Trim(GetTextValue(QStringLiteral("select partyname from PartyMaster where partycode=?"),
                                            QStringLiteral("partyname"), {code})),
                {}, tds);
        }
        const QString kind = cmbEntrytype->Text();
        const auto debit = [&](const Dec &value, const QString &ledger) {
            if (!value.isZero())
                add("BY", ledger, value, {});
        };
        if (kind == QLatin1String("Cenvat")) {
            debit(amount(txtcenvat), ledgerOfTaxName("Excise Duty Rec."));
            debit(amount(txtedcess), ledgerOfTaxName("Edu.Cess Rec."));
            debit(amount(txthedcess), ledgerOfTaxName("H.Edu.Cess Rec."));
        }
        // The discount lowers what the goods cost: it is credited, as the sales discount is debited.
        if (const Dec discount = amount(txtdisc); !discount.isZero())
            add("TO", standardLedger(9), {}, discount);
        debit(amount(txtfreight), standardLedger(10));
        debit(amount(txtCVD), standardLedger(11));
        debit(amount(txtother), standardLedger(14));
        debit(amount(txtextra), standardLedger(15));
        debit(amount(txtTaxAmt), cmbTax->Text());
        if (fa->Rows() > 1 && !fa->TextMatrix(1, ColTaxName).isEmpty()) {
            // Grouped without regard to letter case, each under its first spelling, in name order.
            std::map<QString, std::pair<QString, Dec>> groups;
            for (int r = 1; r < fa->Rows(); ++r) {
                const QString name = rt::Trim(fa->TextMatrix(r, ColTaxName));
                if (name.isEmpty())
                    continue;
                auto &group = groups[name.toUpper()];
                if (group.first.isEmpty())
                    group.first = name;
                group.second += Dec::fromText(fa->TextMatrix(r, ColTaxAmt));
            }
            for (const auto &[key, group] : groups)
                add("BY", group.first, group.second, {});
        }
        if (kind == QLatin1String("Capital Goods")) {
            const Dec halves[] = {Dec::fromUnits(amount(txtcenvat).units() / 2),
                                  Dec::fromUnits(amount(txtedcess).units() / 2),
                                  Dec::fromUnits(amount(txthedcess).units() / 2)};
            for (int first : {16, 23})
                for (int i = 0; i < 3; ++i)
                    debit(halves[i], standardLedger(first + i));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::calTotalfacc() { faac->calTotalfacc(); }

void frmPurchase::remarkEnter()
{
    SAVEfillaccountgridnew();
    faac->AddItem(QStringLiteral("TO"), 2);
    faac->SetFocus();
    faac->Select(2, AccountGrid::ParticularsCol);
    txtdr->setText(QStringLiteral("0"));
}

void frmPurchase::attachLedgerGrid()
{
    faac->KeyPressEdit = [this](int r, int c, int &k) { ledgerKeyPressEdit(r, c, k); };
    faac->AfterEdit = [this](int r, int c) { ledgerAfterEdit(r, c); };
    faac->KeyPress = [this](int &k) { ledgerKeyPress(k); };
    faac->KeyDown = [this](int &k, int) {
        if (k != forms::vbKeyDelete)
            return;
        k = 0;
        try {
            orders::deleteCurrentLine(*faac);
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    faac->NetAmountText = [this] { return txtGrandTotal->Text(); };
    cmbTax->Click = [this] {
        recompute(purchase::BillInput::TaxLedger);
        SAVEfillaccountgridnew();
    };
}

void frmPurchase::pickLedgerInto(int row, bool allLedgers)
{
    run::HelpResult.clear();
    const QString sql = allLedgers ? ledgerLookupSql(true) : faac->ledgerLookupSql();
    FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Ledger Name"), 5000},
                                   {QStringLiteral("Party Code"), 0},
                                   {QStringLiteral("City"), 3000},
                                   {QStringLiteral("group Name"), 3000}});
    if (faac->isEditing())
        faac->cancelEdit();
    if (chosen()) {
        faac->setTextMatrix(row, AccountGrid::ParticularsCol, rt::Trim(run::HelpResult.at(0)));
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
            RememberKeyChar(std::int16_t(KeyAscii));
            KeyAscii = 0;
            pickLedgerInto(row, false);
            GridEnterNavigation(*faac, forms::vbKeyReturn);
        }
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
        if (faac->TextMatrix(row, AccountGrid::ParticularsCol).isEmpty() &&
            (col == AccountGrid::ParticularsCol || col == AccountGrid::DebitCol) &&
            accounts::totalText(debit) != accounts::totalText(credit)) {
            const Dec rest = Dec::fromDouble(credit) - Dec::fromDouble(debit);
            faac->setTextMatrix(row, AccountGrid::DebitCol, rest.rounded(2).plain());
            calTotalfacc();
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
