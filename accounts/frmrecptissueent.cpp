/*
 * Runs the receipt and payment voucher screen: a header with bank account, dates and amounts, a
 * grid of bill lines, and a second grid of the ledger lines the voucher will post. An edit flows
 * one way, from the bill lines through recompute to the header boxes, and from there through
 * SAVEfillaccountgridnew to the ledger lines. The flag m_computing stops that chain while the code
 * itself fills boxes, as it does when clearing the screen or loading a stored voucher.
 * ShownVoucher holds the key of the voucher on screen; printing, deleting and replacing work from
 * it, so it has to be set by showrecord or saverecord first. AddMode decides whether a save writes
 * a new voucher or replaces the shown one.
 */
#include "accounts/frmrecptissueent.h"
#include "common/bookamounts.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

using accounts::AccountGrid;
using accounts::VoucherMode;
using forms::MsgBox;

namespace {

// Compared as exact text with the Type cell, so it has to stay identical to the first entry of the
// TypeCol combo list in makeBillGrid. If one changes alone, the pending check and the hiding of
// the bill columns stop recognising such lines.
const QString AgsRef = QStringLiteral("Ags.Ref");

std::int32_t boxNumber(const forms::TextBox *box) { return rt::CLng(rt::Variant(rt::Val(box->Text()))); }
double amountOf(const forms::TextBox *box) { return NumericValue(box->Text()); }
QString plain(double v) { return rt::CStr(v); }

} // namespace

frmRecptIssueEnt::frmRecptIssueEnt() : EntryScreen(QStringLiteral("frmRecptIssueEnt")) {}

// Creation comes before wiring: the loops over boxes, the key chain and enterTo copy the control
// pointers as they stand at that moment. A control made after the wiring that names it would be
// passed on as whatever its pointer held before. The handlers that capture this read the members
// later, when they run.
void frmRecptIssueEnt::CreateControls()
{
    setCaption(QStringLiteral("Receipt / Payment Voucher"));
    setDesignSize(15200, 10600);

    makeToolbar(15200, {{0, "ADD"}, {1, "VIEW"}, {3, "DELETE"}, {4, "PRINT"}, {5, "CANCEL"}});
    make(cmdClose, QStringLiteral("cmdClose"), Picture1);
    cmdClose->setCaption(QStringLiteral("EXIT"));
    cmdClose->Move(7200, 60, 1100, 600);
    cmdClose->Click = [this] { Unload(); };
    make(ProgressBar1, QStringLiteral("ProgressBar1"), Picture1);
    ProgressBar1->Move(8600, 200, 3000, 300);
    ProgressBar1->setVisible(false);

    make(frmType, QStringLiteral("frmType"));
    frmType->Move(120, 780, 14960, 480);
    make(optreceipt, QStringLiteral("optreceipt"), frmType);
    optreceipt->setCaption(QStringLiteral("Receipt  Voucher "));
    optreceipt->Move(120, 150, 2200, 285);
    make(optissue, QStringLiteral("optissue"), frmType);
    optissue->setCaption(QStringLiteral("Payment  Voucher "));
    optissue->Move(2500, 150, 2200, 285);
    make(optjv, QStringLiteral("optjv"), frmType);
    optjv->setCaption(QStringLiteral("JOURNAL VOUCHER"));
    optjv->Move(4900, 150, 2200, 285);
    optjv->setEnabled(false);
    make(chkjv, QStringLiteral("chkjv"), frmType);
    chkjv->setCaption(QStringLiteral("JV Ags. payment/ Receipt "));
    chkjv->Move(7300, 150, 2800, 285);
    chkjv->setEnabled(false);
    make(lblusername, QStringLiteral("lblusername"), frmType);
    lblusername->Move(10400, 150, 4000, 285);
    optreceipt->Click = [this] { setMode(VoucherMode::Receipt); };
    optissue->Click = [this] { setMode(VoucherMode::Payment); };
    optjv->Click = [this] { setMode(VoucherMode::Journal); };

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 14960, 9100, 1320);
    caption(QStringLiteral("ACCOUNT"), Frame1, 120, 300, 1000);
    make(cmbTax1, QStringLiteral("cmbTax1"), Frame1);
    cmbTax1->Move(1200, 270, 4500, 315);
    caption(QStringLiteral(" Entry No."), Frame1, 5900, 300, 1000);
    make(txtEntNo, QStringLiteral("txtEntNo"), Frame1);
    txtEntNo->Move(6950, 270, 1100, 315);
    caption(QStringLiteral("Entry Date"), Frame1, 8200, 300, 1000);
    make(dtpEntDt, QStringLiteral("dtpEntDt"), Frame1);
    dtpEntDt->Move(9250, 270, 1500, 315);
    caption(QStringLiteral("Cheque No"), Frame1, 120, 700, 1000);
    make(txtchqno, QStringLiteral("txtchqno"), Frame1);
    txtchqno->Move(1200, 670, 2500, 315);
    caption(QStringLiteral("Cheque Date"), Frame1, 3900, 700, 1100);
    make(dtpchqdt, QStringLiteral("dtpchqdt"), Frame1);
    dtpchqdt->Move(5050, 670, 1500, 315);

    makeBillGrid();

    make(faac, QStringLiteral("faac"), Frame1);
    faac->Move(120, 4700, 9000, 2600);
    faac->setOptions(accounts::AccountGridOptions::receiptPayment());
    make(txtdr, QStringLiteral("txtdr"), Frame1);
    txtdr->Move(7300, 7350, 1800, 315);
    faac->debitTotalBox = txtdr;
    // Reads the box when called, so the ledger grid gets the net amount of that moment and not the
    // one at start-up.
    faac->NetAmountText = [this] { return txtnetamt->Text(); };
    faac->SaveKey = [this] { Command1_Click(0); };

    const double left = 9400, labelW = 1400, boxW = 1600;
    auto amountBox = [&](forms::TextBox *&box, const char *name, const char *label, double top) {
        caption(QString::fromLatin1(label), Frame1, left, top + 30, labelW);
        make(box, QString::fromLatin1(name), Frame1);
        box->Move(left + labelW + 100, top, boxW, 315);
    };
    amountBox(txtsubtotal, "txtsubtotal", " Amount", 4700);
    amountBox(txttdsper, "txttdsper", "TDS(%)", 5100);
    amountBox(txttdsamt, "txttdsamt", "TDS Amt", 5500);
    amountBox(txtdedper, "txtdedper", "Ded(%)", 5900);
    amountBox(txtdedamt, "txtdedamt", "Ded Amt", 6300);
    amountBox(txtdiscper, "txtdiscper", "Disc(%)", 6700);
    amountBox(txtdiscamt, "txtdiscamt", "Disc Amt", 7100);
    amountBox(txtnetamt, "txtnetamt", "Net Amount", 7900);
    make(addcheck, QStringLiteral("addcheck"), Frame1);
    addcheck->setCaption(QStringLiteral("Add Total header"));
    addcheck->Move(left, 7530, 2500, 285);
    addcheck->setEnabled(false);
    caption(QStringLiteral("Narration"), Frame1, 120, 7830, 1000);
    make(txtnarr, QStringLiteral("txtnarr"), Frame1);
    txtnarr->Move(1200, 7800, 7900, 315);

    // These boxes only rework the header figures. The ledger lines follow from here only if the
    // recalculation alters the TDS or discount amount, which recompute checks at its end.
    for (forms::TextBox *box : {txtsubtotal, txttdsper, txtdedper, txtdiscper, txtdedamt})
        box->Change = [this] { CalcNetAmountall(); };
    for (forms::TextBox *box : {txttdsamt, txtdiscamt})
        box->Change = [this] {
            // The net amount has to be settled first, because the rebuild reads txtnetamt for its
            // postings. If the recalculation has already rebuilt the lines, the second call just
            // repeats the work, since a rebuild starts from an emptied grid.
            CalcNetAmountall();
            SAVEfillaccountgridnew();
        };
    addcheck->Click = [this] { CalcNetAmountall(); };

    cmbTax1->KeyPress = [this](int &KeyAscii) { pickAccount(KeyAscii); };
    // The account box heads the chain: Down and Right go on to the entry number, Up and Left stay.
    cmbTax1->KeyDown = [this](int &KeyCode, int) {
        if (KeyCode == 39 || KeyCode == 40) {
            txtEntNo->SetFocus();
            KeyCode = 0;
        } else if (KeyCode == 37 || KeyCode == 38) {
            KeyCode = 0;
        }
    };
    forms::KeyChain({cmbTax1}).attachFocusColours();
    // Enter walks entry number, entry date, cheque number, cheque date and then the bill grid.
    // From the amount box it goes over the TDS boxes and narration to the net amount, the debit
    // total and button 0. The deduction and discount boxes are not on that path; they have their
    // own Enter chain below, which joins again at the net amount.
    attachChain({txtEntNo, txtchqno, txtsubtotal, txttdsper, txttdsamt, txtnarr, txtnetamt, txtdr},
                [this](forms::Control *field, int &KeyAscii) {
                    // Key 19 is Ctrl+S. It saves from the narration box here; the bill grid has
                    // the same shortcut in its own KeyPress, and the ledger grid gets it through
                    // SaveKey.
                    if (KeyAscii == 19 && field == txtnarr) {
                        KeyAscii = 0;
                        Command1_Click(0);
                        return;
                    }
                    if (KeyAscii != 13)
                        return;
                    // Zeroing the key marks it as used, so the box doesn't also act on the Enter.
                    KeyAscii = 0;
                    forms::Control *next = nullptr;
                    if (field == txtEntNo) next = dtpEntDt;
                    else if (field == txtchqno) next = dtpchqdt;
                    else if (field == txtsubtotal) next = txttdsper;
                    else if (field == txttdsper) next = txttdsamt;
                    else if (field == txttdsamt) next = txtnarr;
                    else if (field == txtnarr) next = txtnetamt;
                    else if (field == txtnetamt) next = txtdr;
                    else next = Command1[0];
                    next->SetFocus();
                },
                [this](forms::Control *field, int &KeyCode) {
                    const bool back = KeyCode == 37 || KeyCode == 38, on = KeyCode == 39 || KeyCode == 40;
                    if (!back && !on)
                        return;
                    struct Way { forms::Control *field, *back, *on; };
                    // Each row names a field, where Left or Up leads and where Right or Down
                    // leads. The arrows don't mirror the Enter order: Right from the amount box
                    // goes to the cheque date, while Enter goes to the TDS rate. A field has one
                    // row at most, so the loop below moves the focus once even though it doesn't
                    // stop at the match.
                    const Way ways[] = {{txtEntNo, cmbTax1, dtpEntDt},  {txtchqno, dtpEntDt, dtpchqdt},
                                        {txtsubtotal, cmbTax1, dtpchqdt}, {txttdsper, txtsubtotal, txttdsamt},
                                        {txttdsamt, txttdsper, txtnarr}, {txtnarr, txttdsamt, txtnetamt},
                                        {txtnetamt, txtnarr, txtdr},     {txtdr, txtnetamt, Command1[0]}};
                    for (const Way &w : ways)
                        if (w.field == field) {
                            (back ? w.back : w.on)->SetFocus();
                            KeyCode = 0;
                        }
                });
    auto enterTo = [](forms::Control *from, forms::Control *to) {
        from->KeyPress = [to](int &KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                to->SetFocus();
            }
        };
    };
    enterTo(dtpEntDt, txtchqno);
    enterTo(txtdedper, txtdedamt);
    enterTo(txtdedamt, txtdiscper);
    enterTo(txtdiscper, txtdiscamt);
    enterTo(txtdiscamt, txtnetamt);
    dtpchqdt->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii != 13)
            return;
        KeyAscii = 0;
        fa->SetFocus();
        // Row 1 is the first bill line, below the heading row, and column 0 is its first cell.
        fa->Select(1, 0);
    };

    // DELETE stays off until a voucher is loaded; Form_Load and toolbarView switch it on again.
    Command1[3]->setEnabled(false);
}

void frmRecptIssueEnt::makeBillGrid()
{
    make(fa, QStringLiteral("fa"), Frame1);
    fa->Move(120, 1100, 14700, 3500);
    fa->setCols(BillCols);
    fa->setRows(2);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDKbdMouse);
    // Captions and widths are matched to the columns by position, as is the list of database
    // columns in showrecord. Inserting or moving a column means changing all three together with
    // the column enum.
    const char *captions[BillCols] = {"Ledger name", "cr/dr", "Type", "Inv Type", "Chln", "Date", "Amount", "Bal",
                                      "TDS(%)", "TDSAmt", "Dr(%)", "DrAmt", "Rec Amt", "InvEntryNo", "Disc%", "DiscAmt"};
    const double widths[BillCols] = {5505, 630, 1020, 930, 1005, 915, 1380, 645, 810, 915, 645, 840, 2280, 735, 870, 1125};
    for (int c = 0; c < BillCols; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
        fa->setColWidth(c, widths[c]);
    }
    // Hidden columns still hold data. validate looks at CrDrCol to tell which lines are in use,
    // and voucherOnScreen saves the values of all six.
    for (int c : {CrDrCol, InvTypeCol, BalCol, DrPerCol, DrAmtCol, InvEntryCol})
        fa->setColHidden(c, true);
    fa->setColFormat(PendingCol, QStringLiteral("####.##"));
    fa->setColFormat(BalCol, QStringLiteral("####.##"));
    // The "..." entry gives the cell a button instead of a list; pressing it arrives in
    // billCellButton, which tells the two columns apart.
    fa->setColComboList(LedgerCol, QStringLiteral("..."));
    fa->setColComboList(ChlnCol, QStringLiteral("..."));
    // FillGirdCombo
    fa->setColComboList(CrDrCol, QStringLiteral("Cr|Dr"));
    fa->setColComboList(TypeCol, QStringLiteral("Ags.Ref|On A/c|Deposit"));
    fa->setColComboList(InvTypeCol, QStringLiteral("Excise|Labour"));

    fa->CellButtonClick = [this](int r, int c) { billCellButton(r, c); };
    fa->AfterEdit = [this](int r, int c) { billAfterEdit(r, c); };
    fa->BeforeEdit = [this](int r, int c, bool &cancel) { billBeforeEdit(r, c, cancel); };
    fa->AfterRowColChange = [this](int o, int oc, int n, int nc) { billRowColChange(o, oc, n, nc); };
    fa->KeyDown = [this](int &KeyCode, int) { billKeyDown(KeyCode); };
    fa->KeyPress = [this](int &KeyAscii) {
        GridEnterNavigation(*fa, std::int16_t(KeyAscii));
        if (KeyAscii == 19)
            Command1_Click(0);
    };
}

// The option buttons are the only place the mode is kept, so it is read afresh at each call.
// Journal is tested first, and with no button chosen the answer is Receipt.
VoucherMode frmRecptIssueEnt::mode() const
{
    if (optjv->Value())
        return VoucherMode::Journal;
    return optissue->Value() ? VoucherMode::Payment : VoucherMode::Receipt;
}

// Only the heading of the amount column changes here; Journal keeps whatever heading is already
// there.
void frmRecptIssueEnt::setMode(VoucherMode m)
{
    if (m == VoucherMode::Receipt)
        fa->setTextMatrix(0, AmountCol, QStringLiteral("Receive Amt"));
    else if (m == VoucherMode::Payment)
        fa->setTextMatrix(0, AmountCol, QStringLiteral("Paid Amt"));
}

void frmRecptIssueEnt::Form_Load()
{
    try {
        PrepareForm(*this);
        Frame1->setEnabled(false);
        dtpEntDt->setValue(rt::Variant(run::SelectionDate));
        dtpchqdt->setValue(rt::Variant(run::SelectionDate));
        // A choice already made before loading is kept; Receipt is the fallback when no button is
        // set, so that screen and mode() agree.
        if (!optreceipt->Value() && !optissue->Value() && !optjv->Value())
            optreceipt->setValue(true);
        static const QStringList codes{"I", "R", "J", "receipt", "Receipt", "Payment", "payment", "JV"};
        // The type is only a gate, compared with case: "payment" and "Payment" pass, "PAYMENT"
        // doesn't. The mode shown comes from the entry type stored with the voucher, which
        // showrecord reads. Without a number or a listed type the form opens empty, with its entry
        // frame disabled.
        if (run::DrillDownNumber == 0 || !codes.contains(run::DrillDownType))
            return;
        cleartext();
        Frame1->setEnabled(true);
        EditMode = true;
        // With AddMode off, a later save hands over ShownVoucher as the voucher to replace, so the
        // opened entry is changed and not added a second time.
        AddMode = false;
        ADDCLICK();
        showrecord(rt::CLng(rt::Variant(run::DrillDownNumber)));
        Command1[3]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmRecptIssueEnt::Form_Resize() { ResizeFormControls(*this); }

double frmRecptIssueEnt::cell(int row, int col) const { return NumericValue(fa->TextMatrix(row, col)); }

// The match is exact and case-sensitive: "Excise" gives "EI", while "excise" or an unlisted word
// gives an empty string.
QString frmRecptIssueEnt::InvTypeShortName(const QString &name)
{
    static const std::pair<const char *, const char *> codes[] = {
        {"Excise", "EI"}, {"Labour", "LI"}, {"Export", "EXI"}, {"PerForma", "PI"}, {"Octroi", "OCI"}};
    for (const auto &[word, code] : codes)
        if (name == QLatin1String(word))
            return QString::fromLatin1(code);
    return QString();
}

// ---- Amounts ----

void frmRecptIssueEnt::recompute(bool linesChanged)
{
    if (m_computing)
        return;
    m_computing = true;
    accounts::HeaderInputs in;
    if (linesChanged) {
        accounts::LineSums sums;
        for (int r = 1; r < fa->Rows(); ++r) {
            sums.amount += cell(r, AmountCol);
            sums.tds += cell(r, TdsAmtCol);
            sums.deduction += cell(r, DrAmtCol);
            sums.discount += cell(r, DiscAmtCol);
        }
        in.lines = sums;
    }
    in.subtotal = amountOf(txtsubtotal);
    in.tdsRate = amountOf(txttdsper);
    in.deductionRate = amountOf(txtdedper);
    in.discountRate = amountOf(txtdiscper);
    in.tdsAmount = amountOf(txttdsamt);
    in.deductionAmount = amountOf(txtdedamt);
    in.discountAmount = amountOf(txtdiscamt);
    in.addTotalHeader = addcheck->Value() == forms::vbChecked;
    const accounts::HeaderAmounts out = accounts::headerAmounts(in);
    // A box that already shows the result is left alone, so it raises no needless change.
    auto set = [](forms::TextBox *box, const QString &text) {
        if (box->Text() != text)
            box->setText(text);
    };
    // The texts are kept before writing because the Change handlers are muted during it; comparing
    // afterwards is the only way to see that one of these amounts moved.
    const QString tdsBefore = txttdsamt->Text(), discountBefore = txtdiscamt->Text();
    set(txtsubtotal, plain(out.subtotal));
    set(txttdsamt, plain(out.tdsAmount));
    set(txtdedamt, plain(out.deductionAmount));
    set(txtdiscamt, plain(out.discountAmount));
    set(txtnetamt, rt::Format(rt::Variant(out.net), QStringLiteral("0.00")));
    // Has to be cleared before the rebuild below, which returns without doing anything while the
    // flag is set.
    m_computing = false;
    // A TDS or discount set here is a change of its box like a typed one: its rule rebuilds the
    // ledger lines from the finished figures, or a rate typed after the bills would never post.
    if (txttdsamt->Text() != tdsBefore || txtdiscamt->Text() != discountBefore)
        SAVEfillaccountgridnew();
}

// Call this one when bill lines have changed, since it adds them up first. CalcNetAmountall suits
// a change in the header boxes, which it takes as they stand. The grid handlers call this one
// first and CalcNetAmountall after it, and only then rebuild the ledger lines.
void frmRecptIssueEnt::CalcNetAmount() { recompute(true); }
void frmRecptIssueEnt::CalcNetAmountall() { recompute(false); }

// Throws away the present ledger lines and builds them anew from mode, account, net, discount, TDS
// and the bill lines. Lines typed by hand into the ledger grid are therefore lost at the next
// rebuild. It does nothing while m_computing is set, which lets showrecord keep the stored lines.
void frmRecptIssueEnt::SAVEfillaccountgridnew()
{
    if (m_computing)
        return;
    try {
        accounts::PostingInputs in;
        in.mode = mode();
        in.account = cmbTax1->Text();
        in.net = amountOf(txtnetamt);
        in.discount = amountOf(txtdiscamt);
        in.tds = amountOf(txttdsamt);
        // The blank last line of the bill grid goes along as well, with an empty ledger name.
        for (int r = 1; r < fa->Rows(); ++r)
            in.bills.push_back({fa->TextMatrix(r, LedgerCol), cell(r, AmountCol)});
        const auto lines = accounts::voucherPostings(in, accounts::StandardLedgers::read(run::CompanyConnection()));
        faac->clearLines();
        // Two rows more than there are lines: the heading in row 0 and one blank line at the end.
        // Three postings give five rows, with rows 1 to 3 filled and row 4 free for typing.
        faac->setRows(int(lines.size()) + 2);
        int r = 1;
        for (const accounts::BuiltLine &l : lines) {
            faac->setTextMatrix(r, AccountGrid::MarkerCol, l.marker);
            faac->setTextMatrix(r, AccountGrid::ParticularsCol, l.ledger);
            faac->setTextMatrix(r, AccountGrid::DebitCol, rt::Format(rt::Variant(l.debit), QStringLiteral("0.00")));
            faac->setTextMatrix(r, AccountGrid::CreditCol, rt::Format(rt::Variant(l.credit), QStringLiteral("0.00")));
            ++r;
        }
        // Totals come last, once all lines are in the grid.
        faac->calTotalfacc();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The account picker and the bill grid ----

void frmRecptIssueEnt::pickAccount(int &KeyAscii)
{
    try {
        RememberKeyChar(std::int16_t(KeyAscii));
        KeyAscii = 0;
        if (mode() == VoucherMode::Journal)
            FrmFindWindow().ShowHelp(QStringLiteral("select partyName,Partycode,city from PartyMaster  "),
                                     {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 0},
                                      {QStringLiteral("City"), 3000}});
        else
            FrmFindWindow().ShowHelp(
                QStringLiteral("select partyName,Partycode,city,groupname from PartyMaster partymaster,GROUPMASTER "
                               "WHERE partymaster.GROUPCODE=GROUPMASTER.GROUPCODE AND (GROUPMASTER.GroupName= 'Bank "
                               "Accounts' or GROUPMASTER.GroupName= 'Bank OD A/c' or GROUPMASTER.GroupName= "
                               "'Cash-in-Hand' or GROUPMASTER.GroupName= 'Bank OCC A/C') "),
                {{QStringLiteral("Ledger Name"), 5000}, {QStringLiteral("Party Code"), 0},
                 {QStringLiteral("City"), 3000}, {QStringLiteral("group Name"), 3000}});
        if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty())
            cmbTax1->setText(rt::Trim(run::HelpResult.at(0)));
        txtEntNo->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Adds a line only when the given row is the last one: with two rows, working in row 1 makes it
// three. billCellButton depends on this, as it writes into row r + 1 straight afterwards.
void frmRecptIssueEnt::keepEmptyLastBillLine(int row)
{
    if (row == fa->Rows() - 1)
        fa->setRows(fa->Rows() + 1);
}

// Serves both picker buttons of a bill line. The bill picker needs an account in the header and a
// ledger name on the line; the ledger picker needs only the account. Afterwards the line is
// marked, the totals and ledger lines are redone, and the next line is prepared with the same
// ledger name.
void frmRecptIssueEnt::billCellButton(int r, int c)
{
    try {
        // Set before the checks, so pressing the button already marks the line as in use, and
        // validate will then demand an amount above zero on it.
        fa->setTextMatrix(r, CrDrCol, QStringLiteral("Cr"));
        if (rt::Trim(cmbTax1->Text()).isEmpty()) {
            MsgBox(QStringLiteral("Select bank Name From List"), forms::vbExclamation);
            cmbTax1->SetFocus();
            return;
        }
        data::Connection &cn = run::CompanyConnection();
        if (c == ChlnCol) {
            const QString party = fa->TextMatrix(r, LedgerCol);
            if (party.isEmpty()) {
                MsgBox(QStringLiteral("Select Party Name From List"), forms::vbExclamation);
                fa->SetFocus();
                return;
            }
            const std::int32_t code = accounts::ledgerCodeOfName(cn, party);
            // The query has one form for receipts and one for everything else, so a journal gets
            // the payment form, in keeping with the column list chosen below.
            QString sql = accounts::openBillsSql(mode() == VoucherMode::Receipt ? VoucherMode::Receipt : VoucherMode::Payment);
            // The picker takes finished SQL text, so the placeholders are filled by hand. The
            // order matters: the first one is the ledger code, and once it is replaced by digits
            // the next search finds the second, the company code.
            sql.replace(sql.indexOf(QLatin1Char('?')), 1, QString::number(code));
            sql.replace(sql.indexOf(QLatin1Char('?')), 1, QString::number(run::CompanyCode));
            if (mode() == VoucherMode::Receipt)
                FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Invoice No"), 2000}, {QStringLiteral("Invoice Date"), 2000},
                                               {QStringLiteral("Invoice Amount"), 2500}, {QStringLiteral("entryno"), 0},
                                               {QStringLiteral("entryno"), 0}, {QStringLiteral("Pending Amount"), 2500},
                                               {QStringLiteral("TYPE"), 2000}});
            else
                FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Purchase No"), 2000}, {QStringLiteral("Purchase Date"), 2000},
                                               {QStringLiteral("Purchase Amt "), 2000}, {QStringLiteral("entryno"), 0},
                                               {QStringLiteral("Pending Amount"), 2500}, {QStringLiteral("Bill no"), 2500}});
            const QStringList got = run::HelpResult;
            if (!got.isEmpty() && !got.at(0).isEmpty()) {
                // The two queries return different columns. The entry number is at position 3 in
                // both, but the pending amount is at 5 for a receipt and at 4 for a payment, and
                // only a receipt has the type at 6. Change these positions together with the
                // query.
                const bool receipt = mode() == VoucherMode::Receipt;
                const QString entryNo = got.value(3);
                fa->setTextMatrix(r, ChlnCol, got.value(0));
                fa->setTextMatrix(r, DateCol, got.value(1));
                fa->setTextMatrix(r, PendingCol, receipt ? got.value(5) : got.value(4));
                fa->setTextMatrix(r, InvEntryCol, entryNo);
                // Excise needs both a receipt and the type "EI"; a payment's bill always gets
                // Labour.
                fa->setTextMatrix(r, InvTypeCol, receipt && got.value(6) == QLatin1String("EI") ? QStringLiteral("Excise")
                                                                                                : QStringLiteral("Labour"));
                // A new voucher proposes to settle the bill in full, so the open balance becomes
                // the line's amount. When a stored voucher is edited, the amount already on the
                // line is kept.
                if (AddMode) {
                    const QString open = plain(accounts::CalcBalanceAmount(cn, rt::Val(entryNo)));
                    fa->setTextMatrix(r, BalCol, open);
                    fa->setTextMatrix(r, AmountCol, open);
                }
            }
        }
        // A bill picked above may have set a new amount, so the lines are added up before the
        // header is used again.
        CalcNetAmount();
        if (c == LedgerCol) {
            FrmFindWindow().ShowHelp(
                QStringLiteral("select partyName,Partycode,city,partytype,groupname from PartyMaster, GroupMaster "
                               "where PartyMaster.groupcode = GroupMaster.groupcode"),
                {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 0}, {QStringLiteral("City"), 1500},
                 {QStringLiteral("PARTY TYPE"), 1500}, {QStringLiteral("group name"), 2500}});
            if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty())
                fa->setTextMatrix(r, LedgerCol, run::HelpResult.at(0));
        }
        fa->setTextMatrix(r, TypeCol, AgsRef);
        GridEnterNavigation(*fa, 13);
        CalcNetAmountall();
        SAVEfillaccountgridnew();
        // Must come before the next statement: if r was the last line, row r + 1 exists only after
        // this call. The copied ledger name alone doesn't make that line count, because
        // voucherOnScreen skips a line without a type and validate looks for an amount only where
        // Cr or Dr is set.
        keepEmptyLastBillLine(r);
        fa->setTextMatrix(r + 1, LedgerCol, fa->TextMatrix(r, LedgerCol));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Rates are taken on the pending amount of the bill, not on the amount being paid: with 1000
// pending and 400 paid, lineRateAmount gets the 1000. An amount typed directly stays until its
// rate cell is edited again.
void frmRecptIssueEnt::billAfterEdit(int r, int c)
{
    try {
        const double pending = cell(r, PendingCol);
        if (c == TdsPerCol)
            fa->setTextMatrix(r, TdsAmtCol, plain(accounts::lineRateAmount(pending, cell(r, TdsPerCol))));
        else if (c == DrPerCol)
            fa->setTextMatrix(r, DrAmtCol, plain(accounts::lineRateAmount(pending, cell(r, DrPerCol))));
        else if (c == DiscPerCol)
            fa->setTextMatrix(r, DiscAmtCol, plain(accounts::lineRateAmount(pending, cell(r, DiscPerCol))));
        // This is a notice and not a refusal: 1200 against 1000 pending brings the message, and
        // the 1200 still goes into the totals. Lines on account or for a deposit aren't compared.
        if (fa->TextMatrix(r, TypeCol) == AgsRef && cell(r, AmountCol) > pending)
            MsgBox(QStringLiteral("Amount Does Not Match  "), forms::vbOKOnly);
        keepEmptyLastBillLine(r);
        CalcNetAmount();
        CalcNetAmountall();
        SAVEfillaccountgridnew();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Date, pending amount and balance come from the picked bill, so typing into them is cancelled.
// The invoice type can be edited only on a receipt line that refers to a bill.
void frmRecptIssueEnt::billBeforeEdit(int r, int c, bool &cancel)
{
    if (c == InvTypeCol && fa->TextMatrix(r, TypeCol) == AgsRef && mode() == VoucherMode::Receipt)
        return;
    if (c == InvTypeCol || c == DateCol || c == PendingCol || c == BalCol)
        cancel = true;
}

void frmRecptIssueEnt::billRowColChange(int oldRow, int oldCol, int newRow, int newCol)
{
    // The old row may be gone by now, for instance after a deletion, so both rows are checked
    // against the present row count; row 0 is the heading and keeps its colour.
    if (oldRow > 0 && oldRow < fa->Rows())
        fa->setCellBackColor(oldRow, oldCol, AccountGrid::CellColour);
    if (newRow > 0 && newRow < fa->Rows())
        fa->setCellBackColor(newRow, newCol, 0xFFFFC0u);
    if (newRow < 1 || newRow >= fa->Rows())
        return;
    const QString kind = fa->TextMatrix(newRow, TypeCol);
    if (kind.isEmpty())
        return;
    // Columns are hidden for the whole grid, so the line under the cursor decides what all lines
    // show: moving onto an "On A/c" line hides the bill number, date and pending amount
    // everywhere. A line without a type leaves the columns as they were.
    for (int col : {ChlnCol, DateCol, PendingCol})
        fa->setColHidden(col, kind != AgsRef);
}

void frmRecptIssueEnt::billKeyDown(int &KeyCode)
{
    // Key code 46 is the Delete key.
    if (KeyCode != 46)
        return;
    try {
        if (MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo | forms::vbQuestion) != forms::vbYes)
            return;
        const int r = fa->Row();
        if (r >= fa->FixedRows() && r < fa->Rows()) {
            // The last remaining line is blanked instead of removed, so a line is left to type in:
            // with two rows and one fixed, the count is 1 and the cells are emptied.
            if (fa->Rows() - fa->FixedRows() > 1)
                fa->RemoveItem(r);
            else
                for (int c = 0; c < BillCols; ++c)
                    fa->setTextMatrix(r, c, QString());
        }
        CalcNetAmount();
        CalcNetAmountall();
        SAVEfillaccountgridnew();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Checks and saving ----

bool frmRecptIssueEnt::validate()
{
    bool ok = true;
    try {
        if (rt::Trim(cmbTax1->Text()).isEmpty()) {
            MsgBox(QStringLiteral("Please Enter bank Name"), forms::vbInformation);
            return false;
        }
        // A stored voucher without bill lines leaves the grid with its heading alone, so the row
        // count is tested before row 1 is read.
        if (fa->Rows() < 2 || fa->TextMatrix(1, LedgerCol).isEmpty()) {
            MsgBox(QStringLiteral("You have select one of the item in the list "), forms::vbInformation);
            fa->SetFocus();
            return false;
        }
        if (amountOf(txtnetamt) == 0) {
            MsgBox(QStringLiteral("Pls,Add Record In List...  "), forms::vbExclamation);
            // A net of zero doesn't return at once; the checks below still run and may show their
            // own message, but the result stays false.
            ok = false;
        }
        // Only lines marked Cr or Dr are held to this, which lets the prepared blank line pass.
        // Zero and negative amounts are both refused.
        for (int r = 1; r < fa->Rows(); ++r)
            if (!fa->TextMatrix(r, CrDrCol).isEmpty() && !(cell(r, AmountCol) > 0)) {
                fa->setRow(r);
                MsgBox(QStringLiteral("Please Enter Amount More Than Zero"), forms::vbInformation);
                fa->SetFocus();
                return false;
            }
        // Brings the debit total box up to date, since it is compared with the net amount further
        // down.
        faac->calTotalfacc();
        const std::vector<accounts::LedgerLine> lines = faac->ledgerLines();
        // One cause, one message: a figure the books cannot hold says so, a line without a
        // ledger of the file (the paise's line when there is no "Discount on Account") asks for
        // one, and only then are the sides compared.
        bool held = money::held(amountOf(txtnetamt));
        // A ledger line may have no debit at all, which counts as zero here and in the test for
        // blank lines below.
        for (const accounts::LedgerLine &l : lines)
            held = held && money::held(l.debit.value_or(0)) && money::held(l.credit);
        if (!held) {
            MsgBox(QString::fromLatin1(money::AmountTooLargeText), forms::vbInformation);
            fa->SetFocus();
            return false;
        }
        data::Connection &cn = run::CompanyConnection();
        // A line with no name and no figures is passed over, such as the blank one at the end of
        // the ledger grid. A line with either has to name a ledger on file; a code of 0 means none
        // was found.
        for (const accounts::LedgerLine &l : lines)
            if (!rt::Trim(l.ledgerName).isEmpty() || l.debit.value_or(0) != 0 || l.credit != 0)
                if (accounts::ledgerCodeOfName(cn, rt::Trim(l.ledgerName)) == 0) {
                    MsgBox(QStringLiteral("You have select one of the item in the list "), forms::vbInformation);
                    faac->SetFocus();
                    return false;
                }
        // Two separate conditions share this message: the net amount has to agree with the debit
        // total as the mode requires, and the debits and credits of the lines have to balance.
        if (!accounts::netMatchesDebitTotal(mode(), amountOf(txtnetamt), amountOf(txtdr), lines,
                                            accounts::StandardLedgers::read(cn)) ||
            !accounts::postedTotals(lines).balanced()) {
            MsgBox(QStringLiteral("Credit - debit dose not match"), forms::vbInformation);
            faac->SetFocus();
            return false;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return ok;
}

// Company and financial year together mark out the series; toolbarAdd asks for the next number in
// it, and saverecord hands the same one to the save.
accounts::Series frmRecptIssueEnt::series() const
{
    return {run::CompanyCode, run::YearStartDate, run::YearEndDate};
}

// Copies the screen into one plain record, so the save works from fixed values and not from
// controls.
accounts::Voucher frmRecptIssueEnt::voucherOnScreen() const
{
    accounts::Voucher v;
    v.mode = mode();
    v.voucherNo = boxNumber(txtEntNo);
    v.entryDate = dtpEntDt->date();
    v.account = cmbTax1->Text();
    v.chqno = txtchqno->Text();
    v.chqdate = dtpchqdt->date();
    // Not visible on the screen: showrecord keeps the stored code, and it is written back
    // unchanged here.
    v.bankcode = VoucherBankCode;
    v.net = amountOf(txtnetamt);
    v.subtotal = amountOf(txtsubtotal);
    v.tdsPer = amountOf(txttdsper);
    v.tdsAmt = amountOf(txttdsamt);
    v.drPer = amountOf(txtdedper);
    v.drAmt = amountOf(txtdedamt);
    v.discPer = amountOf(txtdiscper);
    v.discAmt = amountOf(txtdiscamt);
    v.addcheck = addcheck->Value() == forms::vbChecked;
    v.narration = txtnarr->Text();
    for (int r = 1; r < fa->Rows(); ++r) {
        accounts::VoucherBillLine l;
        // The serial number is the grid row, so skipped lines leave gaps: with row 2 blank, the
        // lines saved are numbered 1 and 3. showrecord sorts by this number, and the order
        // survives.
        l.srno = r;
        l.ledger = fa->TextMatrix(r, LedgerCol);
        l.crdr = fa->TextMatrix(r, CrDrCol);
        l.type = fa->TextMatrix(r, TypeCol);
        // A bill line counts only with both a ledger and a type; this drops the prepared last
        // line, which has at most a ledger name.
        if (rt::Trim(l.ledger).isEmpty() || rt::Trim(l.type).isEmpty())
            continue;
        l.invType = fa->TextMatrix(r, InvTypeCol);
        l.invno = cell(r, ChlnCol);
        const QString date = rt::Trim(fa->TextMatrix(r, DateCol));
        // A blank or unreadable date leaves the invoice date unset instead of failing the save.
        if (!date.isEmpty() && rt::IsDate(rt::Variant(date)))
            l.invdate = rt::CDate(rt::Variant(date));
        l.invamt = cell(r, PendingCol);
        l.balamt = cell(r, BalCol);
        l.tdsPer = cell(r, TdsPerCol);
        l.tdsAmt = cell(r, TdsAmtCol);
        l.drPer = cell(r, DrPerCol);
        l.drAmt = cell(r, DrAmtCol);
        l.amount = cell(r, AmountCol);
        l.invEntryNo = cell(r, InvEntryCol);
        l.discPer = cell(r, DiscPerCol);
        l.discAmt = cell(r, DiscAmtCol);
        v.lines.push_back(l);
    }
    v.ledgerLines = faac->ledgerLines();
    return v;
}

// Takes the voucher from the screen first and then writes it inside writeRecord. On success
// ShownVoucher becomes the key just written, which printt relies on right afterwards; on failure
// the old key and the screen stay as they were.
bool frmRecptIssueEnt::saverecord()
{
    ProgressBar1->setVisible(true);
    const accounts::Voucher voucher = voucherOnScreen();
    // An empty key means a new voucher; otherwise the shown one is replaced.
    const std::optional<accounts::VoucherKey> replacing = AddMode ? std::nullopt : ShownVoucher;
    accounts::VoucherKey written;
    // Saved beside other desks' saves: the voucher takes its own locks.
    const bool saved = writeRecord([&](data::Connection &cn) {
        written = accounts::saveVoucher(cn, voucher, replacing, series(), run::LoginUserId);
        return rt::Variant(written.entryNo);
    });
    ProgressBar1->setVisible(false);
    if (!saved)
        return false;
    ShownVoucher = written;
    // The number written is the one that counts, so the box is set from it and not left at the
    // number proposed when the entry was begun.
    txtEntNo->setText(QString::number(written.voucherNo));
    return true;
}

void frmRecptIssueEnt::printt()
{
    if (!ShownVoucher)
        return;
    try {
        if (MsgBox(QStringLiteral("take a Preview Preview Current Entry?"), forms::vbYesNo) != forms::vbYes)
            return;
        accounts::printVoucher(ShownVoucher->entryNo, ShownVoucher->mode);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Showing ----

bool frmRecptIssueEnt::showrecord(std::int32_t entryNo)
{
    try {
        data::Connection &cn = run::CompanyConnection();
        const auto heads = entry::readRecords(cn, QStringLiteral("select * from PayRecHeader where EntryNo = ?"), {entryNo});
        if (heads.empty())
            return false;
        const entry::Record &h = heads.front();
        const VoucherMode m = accounts::modeOfEntryType(h[QStringLiteral("entrytype")].toStringOr());
        m_computing = true;   // stored figures, not worked out again
        (m == VoucherMode::Receipt ? optreceipt : m == VoucherMode::Payment ? optissue : optjv)->setValue(true);
        // From here on, saving, printing and deleting refer to this voucher.
        ShownVoucher = accounts::VoucherKey{m, entryNo, rt::CLng(rt::Variant(h[QStringLiteral("receiptno")].toDoubleOr(0)))};
        txtEntNo->setText(QString::number(ShownVoucher->voucherNo));
        // A date never stored leaves the box's.
        auto showDate = [](forms::DTPicker *box, const rt::Variant &v) {
            if (!v.isNull() && rt::IsDate(v))
                box->setValue(rt::Variant(rt::CDate(v)));
        };
        showDate(dtpEntDt, h[QStringLiteral("entrydate")]);
        // Kept aside for voucherOnScreen, as no box shows it.
        VoucherBankCode = h[QStringLiteral("bankcode")].toDoubleOr(0);
        txtchqno->setText(h[QStringLiteral("chqno")].toStringOr());
        showDate(dtpchqdt, h[QStringLiteral("chqdate")]);
        txtnetamt->setText(rt::Format(rt::Variant(h[QStringLiteral("totalamt")].toDoubleOr(0)), QStringLiteral("0.00")));
        txtnarr->setText(h[QStringLiteral("Narration")].toStringOr());
        const QString nameSql = QStringLiteral("select partyname from PartyMaster where partycode = ?");
        cmbTax1->setText(GetTextValue(nameSql, QStringLiteral("partyname"), {h[QStringLiteral("ledgercode")]}));
        const std::pair<forms::TextBox *, const char *> boxes[] = {
            {txtsubtotal, "subtotal"}, {txttdsper, "TDSPer"}, {txttdsamt, "tdsamt"}, {txtdedper, "DrPer"},
            {txtdedamt, "dramt"},      {txtdiscper, "discper"}, {txtdiscamt, "discamt"}};
        for (const auto &[box, column] : boxes)
            box->setText(plain(h[QString::fromLatin1(column)].toDoubleOr(0)));
        lblusername->setCaption(GetTextValue(QStringLiteral("select UName from UserMaster where UID = ?"),
                                             QStringLiteral("UName"), {h[QStringLiteral("usercode")]}));
        addcheck->setValue(h[QStringLiteral("addcheck")].toDoubleOr(0) != 0 ? forms::vbChecked : forms::vbUnchecked);

        // The left join keeps a line whose ledger code has no party; its name cell is then blank.
        // Sorting by the serial number restores the order of entry.
        const auto lines = entry::readRecords(
            cn, QStringLiteral("select d.*, p.partyname from PayRecDtl d left join PartyMaster p on p.partycode = "
                               "d.LEDGERCODE where d.EntryNo = ? order by d.srno"),
            {entryNo});
        // Drops all bill lines but keeps the heading; the loop then adds one row for each stored
        // line, so no blank line follows the last one until an edit there adds it.
        fa->setRows(1);
        const char *columns[BillCols] = {"partyname", "crdr",    "Type",       "InvType", "invno",  "invdate",
                                         "invamt",    "balamt",  "TDSPer",     "tdsamt",  "DrPer",  "dramt",
                                         "totalamt",  "InvEntryNo", "discper", "discamt"};
        for (const entry::Record &l : lines) {
            const int r = fa->Rows();
            fa->setRows(r + 1);
            for (int c = 0; c < BillCols; ++c) {
                fa->setTextMatrix(r, c, l[QString::fromLatin1(columns[c])].toStringOr());
            }
        }
        // The ledger lines are shown as stored and not rebuilt from the bills. The flag is cleared
        // only after them, so that no change handler replaces them meanwhile.
        faac->showLines(accounts::readLedgerLines(cn, ShownVoucher->ledgerKey()));
        m_computing = false;
        return true;
    } catch (const rt::Error &e) {
        // Without this a failed load would leave the flag set, and no later edit would be
        // calculated.
        m_computing = false;
        ShowErrorMessage(e);
        return false;
    }
}

// ---- Toolbar ----

void frmRecptIssueEnt::Command1_Click(int Index)
{
    // Button 1 reads "VIEW" and 3 "DELETE" here.
    if (Index == 1)
        Index = 3;
    else if (Index == 3)
        Index = 2;
    EntryScreen::Command1_Click(Index);
}

void frmRecptIssueEnt::cleartext()
{
    // The former state is remembered and put back, so clearing in the middle of another
    // calculation doesn't switch the handlers on too early.
    const bool computing = m_computing;
    m_computing = true;
    for (forms::TextBox *box : {cmbTax1, txtEntNo, txtchqno, txtsubtotal, txttdsper, txttdsamt, txtdedper, txtdedamt,
                                txtdiscper, txtdiscamt, txtnarr, txtnetamt, txtdr})
        box->setText(QString());
    dtpEntDt->setValue(rt::Variant(run::SelectionDate));
    dtpchqdt->setValue(rt::Variant(run::SelectionDate));
    // Going down to one row discards the bill lines with their contents, and the second call adds
    // a single blank line.
    fa->setRows(1);
    fa->setRows(2);
    faac->clearLines();
    m_computing = computing;
}

// Leaves ShownVoucher in place; toolbarCancel resets it after calling this.
void frmRecptIssueEnt::CANCELCLICK()
{
    entry::showBrowse(Command1, {3});
    cleartext();
}

void frmRecptIssueEnt::toolbarAdd()
{
    try {
        // Read before ADDCLICK, which may relabel the button, so that the EXIT caption can be put
        // back afterwards.
        Frame1->setEnabled(true);
        // Button 5 keeps its caption: after a cancel it still reads "EXIT" and closes.
        const bool exitShown = Command1[5]->Caption() == QLatin1String("EXIT");
        ADDCLICK();
        if (exitShown)
            entry::showExit(Command1);
        AddMode = true;
        EditMode = false;
        cleartext();
        // Forgets the voucher shown before, so that printing or deleting can't refer to it while a
        // new one is being typed.
        ShownVoucher.reset();
        lblusername->setCaption(QString());
        cmbTax1->SetFocus();
        data::Connection &cn = run::CompanyConnection();
        accounts::nextVoucherEntry(cn);   // overflow said here, before anything is typed
        // Has to follow cleartext, which empties this box. The number is a proposal for the mode
        // chosen now; saverecord shows the one really written.
        txtEntNo->setText(QString::number(accounts::nextVoucherNumber(cn, mode(), series())));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Anything but a completed save returns here with the screen intact, so the entry can be corrected
// and saved again. After a save the print question comes first, and only then is the screen
// cleared and the frame disabled.
void frmRecptIssueEnt::toolbarSave()
{
    if (saveEntry([this] { return saverecord(); },
                  {.question = QStringLiteral("Save Current Entry..."), .saved = QString()}) != entry::Saved::Yes)
        return;
    printt();
    entry::showBrowse(Command1, {3, 4});
    cleartext();
    Frame1->setEnabled(false);
}

void frmRecptIssueEnt::toolbarView()
{
    try {
        const QString type = accounts::entryTypeOf(mode());
        // The list shows vouchers of this company and of the mode chosen now. The entry number
        // travels in a column of width 0 at position 5, because showrecord searches by it and not
        // by the visible voucher number.
        FrmFindWindow().ShowHelp(
            QStringLiteral("SELECT R.ReceiptNo,c.partyname,R.entrydate,R.paytype,R.TotalAmt,R.entryno FROM PayRecHeader "
                           "R,partymaster C WHERE R.clientCode=%1 AND R.Custcode=C.partycode and R.EntryType='%2' ")
                .arg(run::CompanyCode)
                .arg(type),
            {{QStringLiteral("Voucher No"), 1000}, {QStringLiteral("Party Name"), 5000},
             {QStringLiteral("Entry Date"), 1500}, {QStringLiteral("Pay By"), 1500},
             {QStringLiteral("Amount"), 1500}, {QStringLiteral("Entno"), 0}});
        const QStringList chosen = run::HelpResult;
        if (!chosen.isEmpty() && !chosen.at(0).isEmpty()) {
            // Clearing comes before loading, since showrecord leaves a date box alone when the
            // stored date is missing; the box then shows the selection date and not the previous
            // voucher's.
            cleartext();
            entry::showEntry(Command1);
            Command1[3]->setEnabled(true);
            showrecord(rt::CLng(rt::Variant(rt::Val(chosen.value(5)))));
            Frame1->setEnabled(true);
        } else {
            cleartext();
        }
        AddMode = false;
        EditMode = true;
        Command1[4]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmRecptIssueEnt::toolbarDelete()
{
    if (!ShownVoucher)
        return;
    QStringList ledgers;
    // The ledger names are collected while the lines are still on screen and handed to the
    // deletion together with the key.
    for (int r = faac->FixedRows(); r < faac->Rows(); ++r)
        ledgers << faac->TextMatrix(r, AccountGrid::ParticularsCol);
    // A copy, so the deletion works with a fixed key even though ShownVoucher is reset afterwards.
    // That reset happens only when the deletion went through.
    const accounts::VoucherKey key = *ShownVoucher;
    // Beside other desks' saves, under the locks the voucher's edit takes.
    if (deleteEntry([&](data::Connection &cn) -> std::optional<QString> {
            accounts::deleteVoucher(cn, key, ledgers);
            return std::nullopt;
        })) {
        ShownVoucher.reset();
        Frame1->setEnabled(false);
    }
}

void frmRecptIssueEnt::toolbarPrint() { printt(); }

void frmRecptIssueEnt::toolbarCancel()
{
    CANCELCLICK();
    // toolbarAdd looks at this caption to decide whether the button goes on reading EXIT during
    // the next entry.
    Command1[5]->setCaption(QStringLiteral("EXIT"));
    Frame1->setEnabled(false);
    ShownVoucher.reset();
}

void frmRecptIssueEnt::toolbarExit()
{
    Frame1->setEnabled(false);
    Unload();
}
