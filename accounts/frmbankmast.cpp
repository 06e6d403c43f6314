/*
 * Shows one bank of BankMst at a time and adds, changes or deletes it. CmdMenu_Click sends each
 * toolbar button to its action, reading the captions to tell browsing from editing, and
 * CurrentBankNo carries the choice between the actions: add sets it to 0, pickBank to the chosen
 * bank, and save and remove act on it. Frame1 holds the input boxes and is enabled just while a
 * bank is being typed or changed. Writes run in a transaction under the BankMst numbering lock,
 * with the messages shown after it ends.
 */
#include "accounts/frmbankmast.h"

#include "common/cmdmenuscreen.h"
#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

FrmBankMast::FrmBankMast() : forms::Form(QStringLiteral("FrmBankMast")) { setMdiChild(true); }

void FrmBankMast::CreateControls()
{
    setCaption(QStringLiteral("BANK MASTER"));
    setDesignSize(8400, 5000);

    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(0, 0, 8400, 720);
    // The first function makes the button for an index, the second handles its click. A step of
    // 1380 with a width of 1320 leaves 60 between buttons.
    entry::build({{0, "ADD"}, {1, "EDIT/LIST"}, {2, "LIST"}, {3, "DELETE"}, {4, "PRINT"}, {5, "EXIT"}},
                 {.step = 1380, .width = 1320},
                 [this](int i) { return make(CmdMenu, i, QStringLiteral("CmdMenu"), Picture1); },
                 [this](int i) { CmdMenu_Click(i); });
    // No bank is on the screen yet, so there is nothing to delete.
    CmdMenu[3]->setEnabled(false);

    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("BANK MASTER"));
    lblHeading->setFontBold(true);
    lblHeading->Move(120, 800, 4000, 330);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 1200, 8160, 3600);
    // Makes a label and its text box as a pair and stores the box in the member passed by
    // reference. A top of 300 puts the label at 330, level with the text in the box.
    auto box = [this](forms::TextBox *&slot, const char *name, const char *label, double top, double height) {
        auto *caption = make<forms::Label>(QStringLiteral("lbl") + QString::fromLatin1(name), Frame1);
        caption->setCaption(QString::fromLatin1(label));
        caption->Move(240, top + 30, 1600, 285);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(1900, top, 6000, height);
        // Each box shows one blank until the first entry empties it.
        slot->setText(QStringLiteral(" "));
    };
    box(txTBank, "txTBank", "Bank ", 300, 315);
    box(txtBranch, "txtBranch", "Branch ", 800, 315);
    box(txtaddr, "txtaddr", "Address ", 1300, 1200);
    txtaddr->setMultiLine(true);
    box(txtAcNo, "txtAcNo", "Account No.", 2700, 315);
    // Tagged boxes are compulsory; the tag names them in the refusal.
    txTBank->Tag = QStringLiteral("Bank Name");
    txtBranch->Tag = QStringLiteral("Branch Name");
}

void FrmBankMast::Form_Load()
{
    Frame1->setEnabled(false);
    PrepareForm(*this);
}

void FrmBankMast::Form_Resize() { ResizeFormControls(*this); }

// Refuses the first tagged box that is empty once trimmed, so the single blank the boxes start
// with does not pass as a name. Giving another text box a Tag makes it compulsory with no change
// here.
bool FrmBankMast::validate()
{
    try {
        for (forms::Control *c : Controls()) {
            auto *box = qobject_cast<forms::TextBox *>(c);
            if (box && !box->Tag.isEmpty() && rt::Trim(box->Text()).isEmpty())
                return entry::refuseEntry(QStringLiteral("Please Enter ") + box->Tag, box);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

// Clears the texts alone. CurrentBankNo keeps its value, so a new bank also needs the 0 that add
// sets.
void FrmBankMast::cleartext()
{
    for (forms::TextBox *box : {txTBank, txtBranch, txtaddr, txtAcNo})
        box->setText(QString());
}

void FrmBankMast::ADDCLICK() { cmdmenu::showAdding(CmdMenu, [this] { cleartext(); }); }

void FrmBankMast::EDITCLICK() { cmdmenu::showEditing(CmdMenu, [this] { cleartext(); }); }

void FrmBankMast::SaveClick() { cmdmenu::showSaved(CmdMenu, [this] { cleartext(); }); }

void FrmBankMast::CANCELCLICK()
{
    try {
        cleartext();
        entry::showBrowse(CmdMenu, {3});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmBankMast::CmdMenu_Click(int Index)
{
    // This toolbar tells its errors in a plain box.
    try {
        // The caption of the pressed button is the screen's mode: button 0 adds under "ADD" and
        // saves under any other text, and button 5 leaves under "EXIT" and cancels otherwise.
        // Changing either caption changes what the click does.
        const bool browsing = CmdMenu[Index]->Caption() == QLatin1String("ADD") ||
                              CmdMenu[Index]->Caption() == QLatin1String("EXIT");
        switch (Index) {
        case 0:
            browsing ? add() : save();
            break;
        case 1:
            pickBank();
            break;
        case 3:
            remove();
            break;
        case 5:
            if (browsing) {
                Unload();
            } else {
                CANCELCLICK();
                Frame1->setEnabled(false);
            }
            break;
        default:   // "LIST" and "PRINT"
            break;
        }
    } catch (const rt::Error &e) {
        MsgBox(e.description());
    }
}

void FrmBankMast::add()
{
    // Enabled before the focus is set below, as a box in a disabled frame cannot take it.
    Frame1->setEnabled(true);
    ADDCLICK();
    CurrentBankNo = 0;
    txTBank->SetFocus();
}

void FrmBankMast::save()
{
    if (!validate())
        return;
    {
        data::Connection &cn = run::CompanyConnection();
        // Beside other desks' saves; one desk at a time adds or changes a bank.
        data::Transaction tx(cn);
        LockNumbering(cn, QStringLiteral("BankMst"));
        // The same list serves a new bank and an edit, so the company and the current user are
        // passed in both cases.
        const entry::Fields fields{{"bank", txTBank},
                                   {"Branch", txtBranch},
                                   {"Addr", txtaddr},
                                   {"acno", txtAcNo},
                                   {"clientcode", run::CompanyCode},
                                   {"usercode", run::LoginUserId}};
        const bool adding = CurrentBankNo == 0;
        // A new bank's number is taken inside the write, so two desks adding at once never
        // share one; an edit changes its own bank only, and none that went meanwhile.
        const std::int16_t number =
            adding ? rt::CInt(rt::Variant(GetNextNumber(QStringLiteral("SELECT MAX(uniqno) FROM bankmst")))) : CurrentBankNo;
        entry::writeRow(cn, QStringLiteral("BankMst"), {QStringLiteral("uniqno"), number}, fields, adding);
        tx.commit();
        // Taken over after the commit: if the insert fails, the number is still 0 and a second
        // Save is again an add.
        CurrentBankNo = number;
    }
    MsgBox(QStringLiteral("Record Save Successfully"), forms::vbInformation);
    SaveClick();
    Frame1->setEnabled(false);
}

void FrmBankMast::pickBank()
{
    // The fifth column has no heading and no width; it carries uniqno, read back below as value 4.
    FrmFindWindow().ShowHelp(QStringLiteral("SELECT Bank,branch,Addr,Acno,uniqno FROM BankMst "),
                             {{QStringLiteral("Bank"), 2000},
                              {QStringLiteral("Branch"), 2000},
                              {QStringLiteral("Address"), 4500},
                              {QStringLiteral("Account No."), 2000},
                              {QString(), 0}});
    // Closing the lookup without a choice empties the boxes and opens nothing for editing.
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty()) {
        cleartext();
        return;
    }
    const std::int16_t number = rt::CInt(rt::Variant(rt::Val(run::HelpResult.value(4))));
    // Switches the toolbar before the record is shown, because the switch is given cleartext and
    // would otherwise wipe the loaded texts.
    EDITCLICK();
    // The bank as stored, blanks and lines of its address included.
    const auto rows = entry::readRecords(run::CompanyConnection(),
                                         QStringLiteral("select bank, Branch, Addr, acno from BankMst where uniqno=?"),
                                         {number});
    // A bank deleted since the lookup was filled gives no row, and the boxes then stay empty.
    if (!rows.empty())
        entry::showRecord(rows.front(), {{"bank", txTBank}, {"Branch", txtBranch}, {"Addr", txtaddr}, {"acno", txtAcNo}});
    CurrentBankNo = number;
    Frame1->setEnabled(true);
}

void FrmBankMast::remove()
{
    if (MsgBox(QStringLiteral("Are You Sure?"), forms::vbYesNo) != forms::vbYes)
        return;
    // Declared outside the block so that the refusal is shown once the transaction, and the hold
    // on the bank's row, are over.
    bool used = false;
    {
        data::Connection &cn = run::CompanyConnection();
        // The test and the delete in one write: no voucher takes the bank in between. Beside
        // other desks' saves, the bank's row held first: the vouchers naming it end before the
        // test, and later ones find it gone.
        data::Transaction tx(cn);
        LockNumbering(cn, QStringLiteral("BankMst"));
        references::HoldForDelete(references::Kind::Bank, CurrentBankNo, cn);
        used = references::IsReferenced(references::Kind::Bank, CurrentBankNo, cn);
        if (!used) {
            cn.execute(QStringLiteral("delete from BankMst where uniqno=?"), {CurrentBankNo});
            tx.commit();
        }
    }
    if (used) {
        MsgBox(entry::relatedRecordText(), forms::vbInformation);
        return;
    }
    MsgBox(QStringLiteral("Record Deleted Successfully"), forms::vbInformation);
    CANCELCLICK();
    // CANCELCLICK clears the texts and resets the toolbar but leaves the frame enabled, so it is
    // disabled here.
    Frame1->setEnabled(false);
}
