/*
 * Records deposits as PLACr rows of trantype 1 and keeps the carried openings in step with them.
 * The toolbar sets AddMode or EditMode, and these decide whether saverecord takes a new number or
 * takes the old amounts back, deletes the row and writes it again. Saving and deleting lock the
 * PLA account before they touch its rows. calbalance works out the balances when an amount or the
 * entry's date changes, and its hidden boxes are what gets stored. The find list leads through
 * pickFromList to showrecord, which fills the fields that editing and deleting then rely on.
 */
#include "excise/frmplacredit.h"
#include "common/bookamounts.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "excise/exciseaccounts.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// Also serves as a mark: toolbarSave compares the failure text with it to tell a taken challan
// from other failures.
const QString ChallanTaken = QStringLiteral("The GAR-7 Challan No is Already Exists");

// Digits, points (any number of them) and Backspace.
void digitFilter(int &KeyAscii)
{
    if (!((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == 8))
        KeyAscii = 0;
}

// Challan, PLA and entry numbers pass through here, so that they reach the database as whole
// 32-bit numbers and not as the text typed.
std::int32_t boxNumber(const forms::TextBox *box) { return rt::CLng(rt::Variant(NumericValue(box->Text()))); }

QString plain(double amount) { return rt::CStr(rt::Variant(amount)); }

} // namespace

frmPLACredit::frmPLACredit() : FindEntryScreen(QStringLiteral("frmPLACredit")) {}

frmPLACredit::~frmPLACredit()
{
    // The controls outlive this part of the screen: their focus and change events reach nothing.
    for (forms::Control *c : {static_cast<forms::Control *>(txtGar), static_cast<forms::Control *>(DTPicker1)})
        if (c)
            c->LostFocus = nullptr;
    // The handlers capture this and call methods of this class, whose part of the object is gone
    // once the destructor ends. The pointers are null if the controls were never created, hence
    // the tests.
    if (DTPicker1)
        DTPicker1->Change = nullptr;
    for (forms::TextBox *box : {txtCenvatDr, txtEdCessDr, txthedcess})
        if (box)
            box->Change = nullptr;
}

void frmPLACredit::CreateControls()
{
    setCaption(QStringLiteral("PLA Credit Entry"));
    setDesignSize(14400, 7800);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 7800, 6300, 120);
    double top = 300;
    // Lays out one caption and its control and moves down by the height plus 120, so the order of
    // the calls is the order on the screen. Entry No stands at 300, the challan at 735, the date
    // at 1170 and Particulars at 1605; being 700 high, Particulars puts the next row at 2425.
    auto row = [&](auto *&slot, const char *name, const char *label, double height = 315) {
        caption(QString::fromLatin1(label), Frame1, 240, top + 30, 2000);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(2300, top, 5200, height);
        top += height + 120;
    };
    row(txtEntryNo, "txtEntryNo", "Entry No");
    // The number is the key by which editing and deleting find the stored row, so it is set by
    // code and not typed.
    txtEntryNo->setEnabled(false);
    row(txtGar, "txtGar", "GAR-7 Challan No");
    row(DTPicker1, "DTPicker1", "Date");
    DTPicker1->setFormat(forms::dtpShortDate);
    row(txtParticulars, "txtParticulars", "Particulars", 700);
    txtParticulars->setMultiLine(true);
    txtParticulars->setMaxLength(100);
    row(txtDrawn, "txtDrawn", "Drawn On");
    row(Dtdate2, "Dtdate2", "Date");
    Dtdate2->setFormat(forms::dtpShortDate);
    row(cmbType, "cmbType", "Payment By");
    // validate accepts only a text found in this list.
    for (const char *type : {"Cash", "Cheque", "Draft", "Pay"})
        cmbType->AddItem(QString::fromLatin1(type));
    row(txtNo, "txtNo", "Cheque/DD No");
    txtNo->setMaxLength(10);
    row(txtCenvatDr, "txtCenvatDr", "GAR 7 Amount");
    row(txtEdCessDr, "txtEdCessDr", "Ed.Cess Amount");
    row(txthedcess, "txthedcess", "HEd.Cess Amount");
    row(TXTPLANO, "TXTPLANO", "PLA  No");
    TXTPLANO->setMaxLength(5);
    for (forms::TextBox *amount : {txtCenvatDr, txtEdCessDr, txthedcess})
        amount->setAlignment(forms::vbRightJustify);

    // Worked out, saved, never shown.
    for (auto [slot, name] : {std::pair{&txtBal1, "txtBal1"}, {&txtBal2, "txtBal2"}, {&txtbal3, "txtbal3"}, {&txtCVD, "txtCVD"}}) {
        // These boxes carry values between methods: calbalance or showrecord fills the balances,
        // showrecord fills txtCVD, and saverecord reads all four back.
        make(*slot, QString::fromLatin1(name), Frame1);
        (*slot)->setVisible(false);
    }
    txtBal1->setLocked(true);
    txtBal2->setLocked(true);
    txtbal3->setLocked(true);

    // The challan box takes as many digits as its numbers run to.
    txtGar->KeyPress = digitFilter;
    txtCenvatDr->KeyPress = digitFilter;
    txtEdCessDr->KeyPress = digitFilter;
    for (forms::TextBox *amount : {txtCenvatDr, txtEdCessDr, txthedcess})
        amount->Change = [this] { calbalance(); };
    // The balances are those at the entry's date.
    DTPicker1->Change = [this] { calbalance(); };
    // This check comes early, while the user is still at the box; the one that decides is made
    // again in saverecord.
    txtGar->LostFocus = [this] { checkChallan(); };
    DTPicker1->LostFocus = [this] { checkYear(); };

    makeFindFrame(8040, 6240, 6300);

    makeToolbar(7800, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1260, .width = 1200});
    Picture1->Move(0, 6540, 7800, 780);
    make(Command2, QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("Bank Master"));
    Command2->Move(8040, 6600, 1800, 600);
    Command2->Click = [this] { openInMainWindow(QStringLiteral("FrmBankMast")); };
}

void frmPLACredit::Form_Load()
{
    try {
        DTPicker1->setValue(rt::Variant(rt::Today()));
        Dtdate2->setValue(rt::Variant(rt::Today()));
        // Nothing can be entered until ADD or EDIT enables the frame. EDIT and DELETE, buttons 1
        // and 2, wait until pickFromList has shown a deposit for them to act on.
        Frame1->setEnabled(false);
        Frame2->setEnabled(false);
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
        // The five columns follow the order in which fillGrid builds its lines: entryno, PLANO,
        // cenvatcr, edcesscr, hedcess.
        MSFlexGrid1->setFormatString(
            QStringLiteral("Entry No |<PLA No |< GAR 7 Amount |< Ed. Cess Credit |< HEd. Cess Credit"));
        const double widths[] = {800, 800, 1200, 1200, 1200};
        for (int c = 0; c < 5; ++c)
            MSFlexGrid1->setColWidth(c, widths[c]);
        ResetFlexGrid(*MSFlexGrid1);
        // The banks in the order written, each as branch=bank.
        for (const entry::Record &bank :
             entry::readRecords(run::CompanyConnection(), QStringLiteral("SELECT Branch, bank FROM BankMst ORDER BY rowid")))
            txtDrawn->AddItem(rt::CStr(bank["Branch"]) + QStringLiteral("=") + rt::CStr(bank["bank"]));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// While adding, this is only the number proposed by ADDCLICK; while editing or deleting, it is the
// key of the stored deposit.
std::int32_t frmPLACredit::shownEntry() const { return boxNumber(txtEntryNo); }

void frmPLACredit::calbalance()
{
    try {
        // While editing, the entry's own number goes along with the date. The typed amounts are
        // added below, so a held balance that still contained the stored deposit would count it
        // twice. With 1000 held and 250 typed, the balance becomes 1250.
        const excise::Heads held = excise::plaBalance(run::CompanyConnection(), DTPicker1->date(),
                                                      EditMode ? std::optional(shownEntry()) : std::nullopt);
        txtBal1->setText(plain(held.basic + NumericValue(txtCenvatDr->Text())));
        txtBal2->setText(plain(held.cess + NumericValue(txtEdCessDr->Text())));
        txtbal3->setText(plain(held.highCess + NumericValue(txthedcess->Text())));
    } catch (const rt::Error &e) {
        // The balances stay as they were; the entry goes on.
        rt::logSwallowed("frmPLACredit::calbalance", e);
    }
}

// Looks for the challan number now in the box among PLACr rows of whatever trantype, on the
// connection given, so that saverecord can ask from inside its write.
bool frmPLACredit::challanTaken(data::Connection &cn) const
{
    data::Params params{boxNumber(txtGar)};
    QString own;
    if (EditMode) {
        // Only the deposit being edited is left out, or it would clash with its own number. A row
        // of another trantype with the same entryno still counts as taken. The entry number is
        // pushed second because its placeholder follows that of the challan.
        own = QStringLiteral(" AND NOT (trantype = 1 AND entryno = ?)");
        params.push_back(shownEntry());
    }
    return !entry::readRecords(cn, QStringLiteral("SELECT 1 FROM PLACr WHERE GAR7ChNo = ?") + own + QStringLiteral(" LIMIT 1"), params)
                .empty();
}

void frmPLACredit::checkChallan()
{
    try {
        // With the frame disabled nothing is being entered, so leaving the box while a stored
        // deposit is shown raises no message about its own challan.
        if (!Frame1->Enabled() || !challanTaken(run::CompanyConnection()))
            return;
        MsgBox(ChallanTaken, forms::vbInformation);
        txtGar->setText(QString());
        txtGar->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPLACredit::checkYear()
{
    const rt::Date d = DTPicker1->date();
    // The first and the last day of the financial year both count as inside. The message does not
    // change the date.
    if (d.serial() < run::YearStartDate.serial() || d.serial() > run::YearEndDate.serial())
        MsgBox(QStringLiteral("Date is Not Financial Of Date"), forms::vbOKOnly);
}

// The checks run in order and the first that fails ends the method through refuseEntry, which is
// given the message and the control concerned. A runtime error is shown and counts as a refusal
// too.
bool frmPLACredit::validate()
{
    try {
        if (DTPicker1->date().serial() > rt::Today().serial())
            return entry::refuseEntry(QStringLiteral("Please Enter Date Less Than Current Date"), DTPicker1);
        // This tests for empty text and not for zero, so a typed 0 counts as filled.
        if (txtCenvatDr->Text().isEmpty() && txtEdCessDr->Text().isEmpty() && txthedcess->Text().isEmpty() &&
            txtCVD->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Pls Fill any One of Taxes Field"), txtCenvatDr);
        if (txtGar->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("GAR-7 Challan No. Should Not be Empty"), txtGar);
        // The text must be one of the items loaded from BankMst; a bank typed freely is refused
        // with the same message as an empty box.
        if (txtDrawn->Text().isEmpty() || !ComboContainsText(*txtDrawn))
            return entry::refuseEntry(QStringLiteral("Drawn On Should Not be Empty"), txtDrawn);
        if (cmbType->Text().isEmpty() || !ComboContainsText(*cmbType))
            return entry::refuseEntry(QStringLiteral("Payment By Should Not be Empty"), cmbType);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

namespace {

// The stored deposit's amounts leave the openings carried after its month, before it is
// rewritten or deleted.
void takeBackDeposit(data::Connection &cn, std::int32_t entryNo)
{
    // The amounts come from the stored row and not from the screen, where they may have been
    // changed already. The row must therefore still exist when this runs, ahead of the DELETE in
    // both callers.
    const auto rows = entry::readRecords(cn, QStringLiteral("SELECT entrydate, cenvatcr, edcesscr, hedcess FROM PLACr WHERE "
                                                            "trantype = 1 AND entryno = ?"),
                                         {entryNo});
    const auto amount = [](const rt::Variant &v) { return v.isNull() ? 0.0 : rt::CDbl(v); };
    // The amounts are carried with their sign turned, at the stored date. If 500 is edited to 700,
    // minus 500 goes out here and 700 goes in after the insert, a net 200; if the date was edited
    // as well, each movement goes to its own date.
    for (const auto &r : rows)
        excise::carryPlaMovement(cn, rt::CDate(r["entrydate"]),
                                {-amount(r["cenvatcr"]), -amount(r["edcesscr"]), -amount(r["hedcess"])});
}

} // namespace

bool frmPLACredit::saverecord()
{
    bool duplicate = false;
    // Holds the shown number when editing; when adding, it is replaced inside the write by the
    // number taken there.
    std::int32_t written = shownEntry();
    const rt::Date paid = Dtdate2->date();
    const double total = NumericValue(txtCenvatDr->Text()) + NumericValue(txtEdCessDr->Text()) + NumericValue(txthedcess->Text());
    const excise::LatePayment late = excise::latePayment(paid, total);
    // Saved beside other desks' saves, under the PLA account's lock from its first read: the
    // challan's check, the deposit's number and the openings it carries.
    const bool saved = writeRecord([&](data::Connection &cn) {
        excise::lockPlaAccount(cn);
        // Checked again inside the write: another desk may have taken the challan meanwhile.
        if (challanTaken(cn)) {
            duplicate = true;
            // Leaves the write before a row has been touched. The error itself carries no text;
            // the duplicate flag tells the code below why the write failed.
            throw rt::Error(0, QString());
        }
        if (AddMode) {
            // The number shown since ADDCLICK may have been used by another desk, so it is read
            // anew under the lock. If two desks both show 41 and one has saved it, the other does
            // not write 41 again.
            written = GetNextNumber(QStringLiteral("SELECT MAX(entryno) FROM PLACr"));
        } else {
            // The order matters: the old amounts are read from the row that the next statement
            // deletes.
            takeBackDeposit(cn, written);
            if (cn.execute(QStringLiteral("DELETE FROM PLACr WHERE trantype = 1 AND entryno = ?"), {written}) == 0)
                rt::raise(rt::err::NoCurrentRecord);   // deleted meanwhile on another desk
        }
        // The trantype of 1 is what marks the row as a deposit; the find list, showrecord, editing
        // and deleting all select by it together with their other conditions.
        const entry::Fields fields{{"PLANO", boxNumber(TXTPLANO)},
                                   {"entrydate", rt::Variant(DTPicker1->date())},
                                   {"particulars", txtParticulars, entry::As::Trimmed},
                                   {"cenvatcr", txtCenvatDr, entry::As::Number},
                                   {"balance1", txtBal1, entry::As::Number},
                                   {"edcesscr", txtEdCessDr, entry::As::Number},
                                   {"balance2", txtBal2, entry::As::Number},
                                   {"hedcess", txthedcess, entry::As::Number},
                                   {"balance3", txtbal3, entry::As::Number},
                                   {"trantype", 1},
                                   {"CVD", txtCVD, entry::As::Number},
                                   {"GAR7ChNo", boxNumber(txtGar)},
                                   {"clientcode", run::CompanyCode},
                                   {"DrawnOn", rt::Variant(txtDrawn->Text())},
                                   {"Date1", rt::Variant(paid)},
                                   {"OrderType", rt::Variant(cmbType->Text())},
                                   {"ONo", txtNo},
                                   {"day1", late.days},
                                   {"AmountChar", rt::Variant(late.words)}};
        // Amounts the books hold, or no deposit: the amount in words is made from them.
        books::requireAmount(total, QStringLiteral("Total"));
        books::requireAmounts(fields);
        entry::insertRow(cn, QStringLiteral("PLACr"), {QStringLiteral("entryno"), written}, fields);
        // The counterpart of takeBackDeposit, with the amounts in the same order: basic duty,
        // cess, higher cess. It uses the date on the screen, where the take-back used the stored
        // one.
        excise::carryPlaMovement(cn, DTPicker1->date(),
                                {NumericValue(txtCenvatDr->Text()), NumericValue(txtEdCessDr->Text()), NumericValue(txthedcess->Text())});
        return rt::Variant(written);
    });
    // Set only after writeRecord has returned, so that this text stands in place of whatever the
    // empty error left there.
    if (duplicate)
        m_saveTexts.failed = ChallanTaken;
    // Only a successful save shows the number really written, which may differ from the one
    // proposed.
    if (saved)
        txtEntryNo->setText(QString::number(written));
    return saved;
}

void frmPLACredit::cleartext()
{
    for (forms::TextBox *box : {txtEntryNo, txtGar, txtParticulars, txtNo, txtCenvatDr, txtEdCessDr, txthedcess, TXTPLANO,
                                txtBal1, txtBal2, txtbal3, txtCVD})
        box->setText(QString());
    txtDrawn->setText(QString());
    cmbType->setText(QString());
    // Only the entry's date goes back to today; the payment date in Dtdate2 keeps its value for
    // the next entry.
    DTPicker1->setValue(rt::Variant(rt::Today()));
}

void frmPLACredit::ADDCLICK()
{
    EntryScreen::ADDCLICK();
    // toolbarEdit comes through here as well, and an edited deposit must keep its own entry and
    // challan numbers.
    if (!AddMode)
        return;
    // Both numbers are proposals. The entry number is taken again when saving, and the challan
    // number can be typed over.
    txtEntryNo->setText(QString::number(GetNextNumber(QStringLiteral("SELECT MAX(entryno) FROM PLACr"))));
    txtGar->setText(QString::number(GetNextNumber(QStringLiteral("SELECT MAX(GAR7ChNo) FROM PLACr"))));
    calbalance();
}

void frmPLACredit::CANCELCLICK()
{
    browse({1, 2}, Frame1);
    // Both flags must fall: calbalance and challanTaken would otherwise go on leaving out the
    // entry last edited.
    AddMode = false;
    EditMode = false;
}

void frmPLACredit::toolbarAdd()
{
    try {
        Frame1->setEnabled(true);
        // The flags are set before ADDCLICK, which proposes numbers only in AddMode and then calls
        // calbalance, which reads EditMode.
        AddMode = true;
        EditMode = false;
        DTPicker1->SetFocus();
        TXTPLANO->setText(QString::number(GetNextNumber(QStringLiteral("SELECT MAX(PLANO) FROM PLACr"))));
        ADDCLICK();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPLACredit::toolbarEdit()
{
    Frame1->setEnabled(true);
    // The find list is shut during an edit, since picking another deposit would change the entry
    // number by which saverecord finds the row to replace.
    Frame2->setEnabled(false);
    EditMode = true;
    AddMode = false;
    DTPicker1->SetFocus();
    ADDCLICK();
}

void frmPLACredit::toolbarSave()
{
    // Fresh texts for each attempt, so that a taken challan from an earlier one is not mistaken
    // for the cause of this failure.
    m_saveTexts = entry::SaveTexts{.question = QStringLiteral("Save Record")};
    const entry::Saved outcome = saveEntry([this] { return saverecord(); }, m_saveTexts);
    // Only the challan box is emptied; the rest of the entry stays, so that another number can be
    // typed and saved.
    if (outcome == entry::Saved::Failed && m_saveTexts.failed == ChallanTaken) {
        txtGar->setText(QString());
        txtGar->SetFocus();
    }
    if (outcome != entry::Saved::Yes)
        return;
    cleartext();
    CANCELCLICK();
    Frame2->setEnabled(false);
    ResetFlexGrid(*MSFlexGrid1);
}

void frmPLACredit::toolbarDelete()
{
    try {
        // Taken from the box once, before the deletion starts, and copied into the callback, so
        // the take-back and the DELETE work on the same number.
        const std::int32_t entryNo = shownEntry();
        const bool deleted = deleteEntry([entryNo](data::Connection &cn) -> std::optional<QString> {
            // A returned text refuses the deletion and nullopt lets it stand. The role is tested
            // first, before the lock is taken or a row is changed.
            if (run::CurrentRoleId == 1)
                return entry::noDeleteRightsText();
            excise::lockPlaAccount(cn);
            // The combined debit's row of the same number is not a deposit.
            takeBackDeposit(cn, entryNo);
            cn.execute(QStringLiteral("DELETE FROM PLACr WHERE trantype = 1 AND entryno = ?"), {entryNo});
            return std::nullopt;
        });
        if (deleted)
            fillGrid();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPLACredit::toolbarView() { startFinding(Frame1); }

void frmPLACredit::fillGrid()
{
    try {
        const QString text = rt::Trim(txtSearch->Text());
        QString where = QStringLiteral("trantype = 1");
        data::Params params;
        // A numeric text asks for exactly that entry number, so 12 finds entry 12 and not 120;
        // other text is matched against the particulars, and an empty box lists all deposits. What
        // the user typed goes into params, while the SQL is joined from fixed pieces only.
        if (!text.isEmpty() && rt::IsNumeric(rt::Variant(text))) {
            where += QStringLiteral(" AND entryno = ?");
            params.push_back(rt::Val(text));
        } else if (!text.isEmpty()) {
            where += QStringLiteral(" AND particulars LIKE ? ESCAPE '\\'");
            params.push_back(data::Connection::likePrefix(text));
        }
        const auto deposits = entry::readRecords(
            run::CompanyConnection(),
            QStringLiteral("SELECT entryno, PLANO, cenvatcr, edcesscr, hedcess FROM PLACr WHERE ") + where +
                QStringLiteral(" ORDER BY entryno, rowid"),
            params);
        std::vector<QStringList> lines;
        for (const entry::Record &d : deposits) {
            QStringList line;
            for (const char *column : {"entryno", "PLANO", "cenvatcr", "edcesscr", "hedcess"})
                line << rt::Trim(rt::CStr(d[QString::fromLatin1(column)]));
            lines.push_back(line);
        }
        showLines(lines);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPLACredit::pickFromList()
{
    try {
        const std::optional<std::int32_t> picked = pickedEntry();
        if (!picked)
            return;
        txtEntryNo->setText(QString::number(*picked));
        showrecord(boxNumber(txtEntryNo));
        // From here on the entry box names a stored deposit, which editing and deleting need.
        Command1[1]->setEnabled(true);
        Command1[2]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmPLACredit::showrecord(std::int32_t entryNo)
{
    const auto rows = entry::readRecords(run::CompanyConnection(),
                                         QStringLiteral("SELECT * FROM PLACr WHERE trantype = 1 AND entryno = ?"), {entryNo});
    // With no such deposit the fields are left as they were.
    if (rows.empty())
        return false;
    const entry::Record &d = rows.front();
    // A null amount shows as 0.00 and others get two decimals, so 1250.5 shows as 1250.50.
    auto money = [](const rt::Variant &v) { return rt::Format(rt::Variant(v.isNull() ? 0.0 : rt::Val(rt::CStr(v))), QStringLiteral("0.00")); };
    auto text = [](const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v); };
    // Each field on its own: one that cannot be shown is passed over.
    auto step = [](const auto &f) {
        try {
            f();
        } catch (const rt::Error &e) {
            rt::logSwallowed("frmPLACredit::showrecord", e);
        }
    };
    step([&] { txtEntryNo->setText(QString::number(rt::CLng(d["entryno"]))); });
    step([&] { DTPicker1->setValue(d["entrydate"]); });
    step([&] { txtParticulars->setText(rt::Trim(text(d["particulars"]))); });
    step([&] { txtCenvatDr->setText(money(d["cenvatcr"])); });
    step([&] { txtBal1->setText(money(d["balance1"])); });
    step([&] { txtEdCessDr->setText(money(d["edcesscr"])); });
    step([&] { txtBal2->setText(money(d["balance2"])); });
    step([&] { txthedcess->setText(money(d["hedcess"])); });
    step([&] { txtbal3->setText(money(d["balance3"])); });
    step([&] { txtCVD->setText(money(d["CVD"])); });
    step([&] { txtGar->setText(text(d["GAR7ChNo"])); });
    step([&] { txtDrawn->setText(text(d["DrawnOn"])); });
    step([&] { Dtdate2->setValue(d["Date1"]); });
    step([&] { cmbType->setText(text(d["OrderType"])); });
    step([&] { txtNo->setText(text(d["ONo"])); });
    step([&] { TXTPLANO->setText(text(d["PLANO"])); });
    return true;
}
