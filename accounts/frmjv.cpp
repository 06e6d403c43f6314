/*
 * Runs the entry screen on which a journal voucher is added, viewed, edited and deleted. The
 * toolbar handlers set AddMode, EditMode and ShownVoucher, and the save path reads these three to
 * decide between a new voucher and the replacement of a stored one. A voucher reaches the screen
 * through Form_Load() on a drill-down or through a pick in toolbarView(), and both end in
 * showVoucher(), which remembers its key. Saving goes from toolbarSave() through saveEntry() to
 * saverecord(), whose database work runs inside writeRecord(). The key has to be dropped when an
 * entry ends, or a later edit or delete would act on the earlier voucher.
 */
#include "accounts/frmjv.h"

#include "common/bookamounts.h"

#include "accounts/journalvoucher.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using accounts::AccountGrid;
using forms::MsgBox;

namespace {

// The type a drill-down must carry for this screen to act on it, and the type part of the key
// built from a picked row.
const QString Journal = QStringLiteral("JV");

// The number a box holds: its leading number, 32 bits wide.
std::int32_t boxNumber(const forms::TextBox *box) { return rt::CLng(rt::Variant(rt::Val(box->Text()))); }

// An error of a toolbar action: a related row refusing the statement has its fixed words.
void sayFailure(const rt::Error &e)
{
    if (e.number() == rt::err::RelatedRecord)
        MsgBox(entry::relatedRecordText(), forms::vbInformation);
    else
        ShowErrorMessage(e);
}

} // namespace

frmJV::frmJV() : EntryScreen(QStringLiteral("frmJV")) {}

void frmJV::CreateControls()
{
    setCaption(QStringLiteral("Journal Voucher "));
    setDesignSize(14000, 8000);

    makeEntryFrame(Frameitem, QStringLiteral("Frameitem"), 13760, 6560, 120);
    make(txtEntryno, QStringLiteral("txtEntryno"), Frameitem);
    txtEntryno->Move(240, 300, 1000, 315);
    // The entry number is the file's: a new voucher takes the next one when it is saved.
    txtEntryno->setLocked(true);
    caption(QStringLiteral("JV  NO"), Frameitem, 1500, 330, 800);
    make(txtchlnno, QStringLiteral("txtchlnno"), Frameitem);
    txtchlnno->Move(2300, 300, 1200, 315);
    caption(QStringLiteral("Entry Date"), Frameitem, 3700, 330, 1240);
    make(DTPicker1, QStringLiteral("DTPicker1"), Frameitem);
    DTPicker1->Move(5000, 300, 1600, 315);

    make(faac, QStringLiteral("faac"), Frameitem);
    faac->Move(240, 800, 13420, 4300);
    faac->setOptions(accounts::AccountGridOptions::journal());
    make(txtdr, QStringLiteral("txtdr"), Frameitem);
    txtdr->Move(8745, 5160, 1800, 315);
    txtdr->setLocked(true);
    make(txtnetamount, QStringLiteral("txtnetamount"), Frameitem);
    txtnetamount->Move(10545, 5160, 1800, 315);
    txtnetamount->setLocked(true);
    // The grid is handed both total boxes, and validate() compares their texts after
    // calTotalfacc(). They are locked so that a typed figure cannot stand in for a total.
    faac->debitTotalBox = txtdr;
    faac->creditTotalBox = txtnetamount;
    // The key takes the same path as a click on button 0 and obeys its enabled state:
    // toolbarView() disables that button, and the key then does nothing.
    faac->SaveKey = [this] {
        if (Command1[0]->Enabled())
            Command1_Click(0);
    };

    caption(QStringLiteral("Narration"), Frameitem, 240, 5640, 1000);
    make(txtnarr, QStringLiteral("txtnarr"), Frameitem);
    txtnarr->Move(1300, 5600, 7200, 315);
    make(lblusername, QStringLiteral("lblusername"), Frameitem);
    lblusername->Move(240, 6100, 4000, 285);

    makeToolbar(14000, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1160, .width = 1100});
    Picture1->Move(0, 7160, 14000, 780);
    make(ProgressBar1, QStringLiteral("ProgressBar1"), Picture1);
    ProgressBar1->Move(7200, 200, 3000, 300);
    ProgressBar1->setVisible(false);
    make(Command5, QStringLiteral("Command5"), Picture1);
    Command5->setCaption(QStringLiteral("NEXT"));
    Command5->Move(10800, 60, 1100, 600);
    make(Command6, QStringLiteral("Command6"), Picture1);
    Command6->setCaption(QStringLiteral("PREV"));
    Command6->Move(12000, 60, 1100, 600);
    // EDIT and DELETE start disabled and are enabled by a drill-down in Form_Load() or by
    // toolbarView().
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

void frmJV::Form_Load()
{
    try {
        Frameitem->setEnabled(false);
        PrepareForm(*this);
        // Cleared before the early return below, so that a load without a drill-down cannot keep
        // the key of a voucher shown earlier.
        ShownVoucher.reset();
        // Both parts must fit: number 57 with type "JV" goes on to show entry 57, while 57 with
        // another type, or number 0, leaves the screen waiting for the toolbar.
        if (run::DrillDownNumber == 0 || run::DrillDownType != Journal)
            return;
        cleartext();
        Frameitem->setEnabled(true);
        Command1[1]->setEnabled(true);
        Command1[2]->setEnabled(true);
        Command1[3]->setCaption(QStringLiteral("VIEW"));
        Command1[3]->setEnabled(false);
        // The drill-down brings an entry number alone. The full key, which also holds the JV
        // number, is looked up from it; when none is found ShownVoucher stays empty, and
        // saverecord() then takes the numbers from the boxes.
        const std::int32_t entryNo = rt::CLng(rt::Variant(run::DrillDownNumber));
        if (const auto key = accounts::journalOfEntry(run::CompanyConnection(), entryNo))
            showVoucher(*key);
        else
            // No lines to show: EDIT writes the voucher under the entry drilled to.
            txtEntryno->setText(QString::number(entryNo));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmJV::Form_Resize() { ResizeFormControls(*this); }

void frmJV::showVoucher(const accounts::DocumentKey &key)
{
    // The lines are read before anything on the screen changes, so a failed read leaves
    // ShownVoucher and the number boxes as they were.
    const std::vector<accounts::StoredLine> lines = accounts::readLedgerLines(run::CompanyConnection(), key);
    ShownVoucher = key;
    txtEntryno->setText(QString::number(key.entryNo));
    txtchlnno->setText(QString::number(key.chlnno));
    // Date and narration are stored on the account rows, so the first line supplies them for the
    // whole voucher. Without lines both boxes keep what they hold, while the numbers still come
    // from the key.
    if (!lines.empty()) {
        DTPicker1->setValue(rt::Variant(lines.front().date));
        txtnarr->setText(rt::Trim(lines.front().remark));
    }
    faac->showLines(lines);
}

// Looks at the rows in order and returns the first that could not be posted. A row with neither
// name nor amount is passed over; a row with a debit of 500 and no name is returned, and so is a
// named row whose lookup gives ledger code 0.
int frmJV::lineWithoutLedger() const
{
    data::Connection &cn = run::CompanyConnection();
    for (int r = faac->FixedRows(); r < faac->Rows(); ++r) {
        const QString name = rt::Trim(faac->TextMatrix(r, AccountGrid::ParticularsCol));
        const bool amount = !rt::Trim(faac->TextMatrix(r, AccountGrid::DebitCol)).isEmpty() ||
                            !rt::Trim(faac->TextMatrix(r, AccountGrid::CreditCol)).isEmpty();
        if (name.isEmpty() && !amount)
            continue;
        if (name.isEmpty() || accounts::ledgerCodeOfName(cn, name) == 0)
            return r;
    }
    return -1;
}

// Checks from the cheapest to the dearest: size of the amounts, balance, a name in the first row,
// and last a ledger lookup for the filled rows, which reads the database. The first failure shows
// its message and ends the checks.
bool frmJV::validate()
{
    try {
        // Gives the message, puts the focus in the grid and returns false, so that a check can
        // refuse in one statement. A row of -1 leaves the current row where it is, for faults that
        // belong to no single line.
        auto refuse = [this](const QString &message, int row) {
            MsgBox(message, forms::vbInformation);
            if (row > 0)
                faac->setRow(row);
            faac->SetFocus();
            return false;
        };
        // The totals are worked out afresh first, because the balance check reads the texts of the
        // total boxes.
        calTotalfacc();
        // One cause, one message: a figure the books cannot hold says so before the sides.
        if (!faac->amountsHeld())
            return refuse(QString::fromLatin1(money::AmountTooLargeText), -1);
        // As shown, and as stored: each amount is stored rounded to paise, so lines whose shown
        // totals agree may still not balance once stored.
        if (txtnetamount->Text() != txtdr->Text() || !accounts::postedTotals(faac->ledgerLines()).balanced())
            return refuse(QStringLiteral("Credit - debit dose not match"), -1);
        // lineWithoutLedger() passes over blank rows and would find nothing wrong with a grid that
        // has no entries. Asking for a name in the first row is what stops an empty voucher. The
        // row count is tested first, so a grid without lines counts as an empty name.
        const QString first = faac->Rows() > faac->FixedRows() ? faac->TextMatrix(faac->FixedRows(), AccountGrid::ParticularsCol)
                                                              : QString();
        if (first.isEmpty())
            return refuse(QStringLiteral("You have select one of the item in the list "), faac->FixedRows());
        // Every line with an amount or a name posts to a ledger of the file, never to code 0.
        if (const int row = lineWithoutLedger(); row > 0)
            return refuse(QStringLiteral("You have select one of the item in the list "), row);
    } catch (const rt::Error &e) {
        // A check that could not be carried out, such as a failed ledger lookup, counts as a
        // refusal.
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

// Builds the voucher from the screen and stores it inside writeRecord(). The voucher and the
// resulting key are declared outside the callback because the boxes are filled from the key after
// the write has succeeded.
bool frmJV::saverecord()
{
    ProgressBar1->setVisible(true);
    accounts::JournalVoucher voucher;
    accounts::DocumentKey written;
    // Saved beside other desks' saves: the numbers under the journals' numbering lock, an edit
    // under its voucher's lock (accounts::saveJournalVoucher).
    const bool saved = writeRecord([&](data::Connection &cn) {
        voucher.jvNo = boxNumber(txtchlnno);
        voucher.date = DTPicker1->date();
        voucher.narration = txtnarr->Text();
        voucher.lines = faac->ledgerLines();
        // Edited with nothing shown (a drill-down to an entry without lines): the numbers the
        // boxes hold, each while no other journal voucher has it.
        if (EditMode && !ShownVoucher)
            voucher.entryNo = boxNumber(txtEntryno);
        // An edit writes the voucher it was shown with, whatever the boxes hold meanwhile.
        written = accounts::saveJournalVoucher(cn, voucher, EditMode ? ShownVoucher : std::nullopt, run::LoginUserId);
        // writeRecord() gets the entry number alone; the whole key stays in written.
        return rt::Variant(written.entryNo);
    });
    ProgressBar1->setVisible(false);
    ProgressBar1->setValue(0);
    // On failure the boxes, the lines and ShownVoucher are left alone, so the same entry can be
    // saved again.
    if (!saved)
        return false;
    // The stored numbers replace those proposed by toolbarAdd(): if another desk saved first, a
    // box showing 41 may now have to show 42.
    txtEntryno->setText(QString::number(written.entryNo));
    txtchlnno->setText(QString::number(written.chlnno));
    ShownVoucher.reset();
    return true;
}

// Empties the narration and the lines only. Numbers, date, user name and ShownVoucher are left to
// the callers, so clearing alone does not end an edit.
void frmJV::cleartext()
{
    txtnarr->setText(QString());
    faac->clearLines();
}

// The lock depends on EditMode and ShownVoucher, so toolbarAdd() and toolbarEdit() must settle
// both before calling this.
void frmJV::ADDCLICK()
{
    EntryScreen::ADDCLICK();
    // The JV number is the desk's to change only for a voucher not yet stored.
    txtchlnno->setLocked(EditMode && ShownVoucher.has_value());
}

// Ends an entry, both after a successful save and on cancel. It forgets the voucher and releases
// the JV number that an edit had locked.
void frmJV::CANCELCLICK()
{
    browse({1, 2}, Frameitem);
    ShownVoucher.reset();
    txtchlnno->setLocked(false);
}

void frmJV::toolbarAdd()
{
    Frameitem->setEnabled(true);
    cleartext();
    AddMode = true;
    EditMode = false;
    ShownVoucher.reset();
    lblusername->setCaption(QString());
    ADDCLICK();
    DTPicker1->setValue(rt::Variant(rt::Today()));
    txtEntryno->SetFocus();
    // Both numbers are proposals. In add mode saverecord() passes on the JV number box but does
    // not read the entry number box.
    data::Connection &cn = run::CompanyConnection();
    txtEntryno->setText(QString::number(accounts::nextEntryNumber(cn)));
    txtchlnno->setText(QString::number(accounts::nextJournalNumber(cn)));
}

void frmJV::toolbarSave()
{
    try {
        // Any result but Yes returns at once, leaving lines, mode and ShownVoucher in place for
        // another try.
        if (saveEntry([this] { return saverecord(); }, entry::documentTexts()) != entry::Saved::Yes)
            return;
        cleartext();
        CANCELCLICK();
        Command1[0]->SetFocus();
    } catch (const rt::Error &e) {
        sayFailure(e);
    }
}

// ShownVoucher is left untouched: with a key the save replaces that voucher, without one it writes
// under the numbers in the boxes.
void frmJV::toolbarEdit()
{
    Frameitem->setEnabled(true);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
}

void frmJV::toolbarDelete()
{
    try {
        // The ledger names are taken from the grid as it stands, blank rows included, and handed
        // on with the key.
        QStringList ledgers;
        for (int r = faac->FixedRows(); r < faac->Rows(); ++r)
            ledgers << faac->TextMatrix(r, AccountGrid::ParticularsCol);
        // Beside other desks' saves, under the lock the voucher's edit takes.
        deleteEntry(
            [this, &ledgers](data::Connection &cn) -> std::optional<QString> {
                // A returned text refuses the deletion; nullopt raises no objection.
                if (run::CurrentRoleId == 1)
                    return entry::noDeleteRightsText();
                // A drill-down to an entry without journal lines shows no voucher: nothing to remove.
                if (ShownVoucher)
                    accounts::deleteJournalVoucher(cn, *ShownVoucher, ledgers);
                return std::nullopt;
            },
            QStringLiteral(" Delete recoord"));
    } catch (const rt::Error &e) {
        sayFailure(e);
    }
}

void frmJV::toolbarView()
{
    try {
        Command1[2]->setEnabled(true);
        Command1[1]->setEnabled(true);
        Command1[0]->setEnabled(false);
        Command1[3]->setEnabled(false);
        Command1[4]->setEnabled(false);
        entry::showCancel(Command1);
        // The list has one row per account line, so a voucher of three lines can appear three
        // times, and each of them leads to the same voucher. The order of the selected columns
        // matters, since the code below reads the result by position: 1 is the JV number, 2 the
        // entry number, 7 the user code. Columns of width 0 are there for that purpose.
        FrmFindWindow().ShowHelp(
            QStringLiteral("select PartyMaster.partyname, account.chlnno, account.entryno, account.chlndate, account.CR, "
                           "account.DR, account.REMARK, account.usercode from account, PartyMaster "
                           "where account.ledgercode = PartyMaster.partycode and account.type = 'JV'"),
            {{QStringLiteral("TYPE"), 6000},
             {QStringLiteral("JV No"), 2000},
             {QStringLiteral("ENTRY No"), 0},
             {QStringLiteral("JV Date"), 2000},
             {QStringLiteral("CR"), 2000},
             {QStringLiteral("DR"), 2000},
             {QString(), 0},
             {QString(), 0}});
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        // Copied out of the shared run state, so that the calls below work on the row that was
        // picked.
        const QStringList chosen = run::HelpResult;
        cleartext();
        // The key takes the entry number before the JV number, the reverse of the list: a row with
        // JV No 12 and ENTRY No 340 becomes JV, 340, 12.
        showVoucher({Journal, rt::CLng(rt::Variant(rt::Val(chosen.value(2)))), rt::CLng(rt::Variant(rt::Val(chosen.value(1))))});
        lblusername->setCaption(GetTextValue(QStringLiteral("select UName from UserMaster where UID=?"),
                                             QStringLiteral("UName"), {rt::Val(chosen.value(7))}));
    } catch (const rt::Error &e) {
        sayFailure(e);
    }
}

void frmJV::toolbarCancel()
{
    cleartext();
    Frameitem->setEnabled(false);
    CANCELCLICK();
}
