/*
 * Adds, renames and deletes the rows of AccountHead from one small screen. The text of the search
 * combo decides what Save does: empty means a new type, anything else names the type to rename.
 * Save and Delete each ask first, then do their reading and writing in one transaction under the
 * AccountHead numbering lock, and show their message after that transaction has ended. The list is
 * read again after each successful change, so the combo matches the table.
 */
#include "accounts/frmaccountheade.h"

#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/gridhelpers.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <optional>

using forms::MsgBox;

FrmAccountHeade::FrmAccountHeade() : forms::Form(QStringLiteral("FrmAccountHeade")) { setMdiChild(true); }

void FrmAccountHeade::CreateControls()
{
    setCaption(QStringLiteral("VOUCHER TYPE"));
    setDesignSize(6600, 3600);

    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("VOUCHER TYPE"));
    lblHeading->setFontBold(true);
    lblHeading->Move(240, 200, 4000, 330);

    auto *search = make<forms::Label>(QStringLiteral("Label1"));
    search->setCaption(QStringLiteral("Search"));
    search->Move(240, 800, 1700, 285);
    make(cmbACHead, QStringLiteral("cmbACHead"));
    cmbACHead->Move(2000, 770, 4300, 315);
    // Puts the searched name into the edit box, ready to be changed. The handler looks up
    // txtacname when it runs; that box is made further down, so the combo's text must not change
    // before then.
    cmbACHead->Change = [this] { txtacname->setText(cmbACHead->Text()); };
    cmbACHead->Click = cmbACHead->Change;

    auto *name = make<forms::Label>(QStringLiteral("Label2"));
    name->setCaption(QStringLiteral("Vauchers Type"));
    name->Move(240, 1300, 1500, 285);
    auto *star = make<forms::Label>(QStringLiteral("Label3"));
    star->setCaption(QStringLiteral("*"));
    star->setForeColor(0x0000FF);
    star->Move(1750, 1300, 200, 285);
    make(txtacname, QStringLiteral("txtacname"));
    txtacname->Move(2000, 1270, 4300, 315);

    auto *note = make<forms::Label>(QStringLiteral("Label4"));
    note->setCaption(QStringLiteral("* Fields are compulsory"));
    note->setForeColor(0x0000FF);
    note->Move(240, 1800, 3000, 285);

    // One entry per button: the member to fill, its name, its caption and the method its click
    // runs. The buttons start at 240, 1800, 3360 and 4920, so the last ends at 6320, inside the
    // form's 6600.
    const struct {
        forms::CommandButton *FrmAccountHeade::*slot;
        const char *name, *caption;
        void (FrmAccountHeade::*click)();
    } buttons[] = {{&FrmAccountHeade::Command1, "Command1", "&Save", &FrmAccountHeade::Command1_Click},
                   {&FrmAccountHeade::Command2, "Command2", "&Delete", &FrmAccountHeade::Command2_Click},
                   {&FrmAccountHeade::Command3, "Command3", "&Refresh", &FrmAccountHeade::Command3_Click},
                   {&FrmAccountHeade::Command4, "Command4", "&Exit", &FrmAccountHeade::Command4_Click}};
    double left = 240;
    for (const auto &b : buttons) {
        forms::CommandButton *button = make(this->*b.slot, QString::fromLatin1(b.name));
        button->setCaption(QString::fromLatin1(b.caption));
        button->Move(left, 2500, 1400, 500);
        // The method pointer is copied into the handler, because the table is gone once
        // CreateControls returns.
        button->Click = [this, click = b.click] { (this->*click)(); };
        left += 1560;
    }
}

void FrmAccountHeade::Form_Load() { fillList(); }

void FrmAccountHeade::fillList() { FillCombo(*cmbACHead, QStringLiteral("Select * from AccountHead"), QStringLiteral("acname")); }

// Emptying the search is what makes the next Save an add instead of a rename.
void FrmAccountHeade::clearFields()
{
    cmbACHead->setText(QString());
    txtacname->setText(QString());
    txtacname->SetFocus();
}

void FrmAccountHeade::Command1_Click()
{
    try {
        if (txtacname->Text().isEmpty()) {
            entry::refuseEntry(QStringLiteral("Please Enter Department Name "), txtacname);
            return;
        }
        if (MsgBox(QStringLiteral("Save Records ?"), forms::vbYesNo) != forms::vbYes)
            return;
        const QString picked = cmbACHead->Text();
        // Set on both paths that reach the commit; the path that finds no row leaves the method,
        // so the text is there when it is shown below.
        std::optional<QString> said;
        {
            // The inner block ends the transaction before the list is reloaded and the message
            // waits for an answer, so other desks are not held up by an open box.
            data::Connection &cn = run::CompanyConnection();
            // Beside other desks' saves, one change of the types at a time: their numbering lock
            // from its start.
            data::Transaction tx(cn);
            LockNumbering(cn, QStringLiteral("AccountHead"));
            if (!picked.isEmpty()) {
                // The first type of the picked name takes the new one; none of that name, nothing.
                const rt::Variant row = cn.scalar(
                    QStringLiteral("select rowid from AccountHead where ACName=? order by rowid limit 1"), {picked});
                if (row.isNull() || row.isEmpty())
                    return;
                // The number in acno is untouched, so documents that keep it follow the new name.
                // With two types of the same name, just the one with the lower rowid is renamed.
                cn.execute(QStringLiteral("update AccountHead set ACName=? where rowid=?"), {txtacname->Text(), row});
                said = QStringLiteral("Record Updated Successfully");
            } else {
                // Taken inside the write: two desks adding at once get two numbers.
                const std::int32_t acno = GetNextNumber(QStringLiteral("select max(acno) from AccountHead"));
                cn.execute(QStringLiteral("insert into AccountHead (acno, ACName, clientcode, usercode) values (?,?,?,?)"),
                           {acno, txtacname->Text(), run::CompanyCode, run::LoginUserId});
                said = QStringLiteral("Record Save Successfully");
            }
            tx.commit();
        }
        fillList();
        MsgBox(*said, forms::vbInformation);
        clearFields();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmAccountHeade::Command2_Click()
{
    try {
        // The text must be one of the names in the list, so a half-typed name never reaches the
        // delete.
        if (!ComboContainsText(*cmbACHead)) {
            entry::refuseEntry(QStringLiteral("Please Select Department Name From List"), cmbACHead);
            return;
        }
        if (MsgBox(QStringLiteral("Delete Records ?"), forms::vbYesNo) != forms::vbYes)
            return;
        // Role 1 may not delete. The test comes after the question, so a user of that role is
        // asked first and then refused.
        if (run::CurrentRoleId == 1) {
            MsgBox(entry::noDeleteRightsText(), forms::vbInformation);
            return;
        }
        bool used = false;
        {
            data::Connection &cn = run::CompanyConnection();
            // The test and the delete in one write: no document takes the type in between.
            data::Transaction tx(cn);
            LockNumbering(cn, QStringLiteral("AccountHead"));
            data::holdForDelete(cn, QStringLiteral("AccountHead"), QStringLiteral("ACName"), cmbACHead->Text());
            // Names may repeat, and both the test and the delete go by name. If two types called
            // "Cash" have the numbers 3 and 7, one document with 7 keeps them both.
            const QString numbers = QStringLiteral("(select acno from AccountHead where ACName=?)");
            used = RecordExists(QStringLiteral("select acno from InvHead where acno in ") + numbers, {cmbACHead->Text()}) ||
                   RecordExists(QStringLiteral("select acno from GINHead where acno in ") + numbers, {cmbACHead->Text()});
            // A type in use leaves the block without a commit; the flag is declared outside it so
            // the refusal can be shown afterwards.
            if (!used) {
                cn.execute(QStringLiteral("delete from AccountHead where ACName=?"), {cmbACHead->Text()});
                tx.commit();
            }
        }
        if (used) {
            MsgBox(entry::relatedRecordText(), forms::vbInformation);
            return;
        }
        MsgBox(QStringLiteral("Record Deleted Successfully"), forms::vbInformation);
        cmbACHead->setText(QString());
        txtacname->setText(QString());
        txtacname->SetFocus();
        fillList();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Clears the fields without reading the table again; types added at another desk show up after the
// next load, save or delete here.
void FrmAccountHeade::Command3_Click() { clearFields(); }

void FrmAccountHeade::Command4_Click() { Unload(); }
