/*
 * Builds and drives the customer feedback screen, which keeps one FeedBackEntry row per entry. The
 * user looks up a customer, then one of that customer's invoices, and a quantity is fetched from
 * the invoice. Both lookups hand back their choice in run::HelpResult, which is shared, so each
 * handler reads it right after its own lookup. ShownEntNo holds the entry that a delete or the
 * save of an edit works on, with 0 for none.
 */
#include "complaints/frmfeddbkentry.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "complaints/complaintprint.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "state/runstate.h"

FrmFeddBkEntry::FrmFeddBkEntry() : CmdMenuScreen(QStringLiteral("FrmFeddBkEntry")) {}

void FrmFeddBkEntry::CreateControls()
{
    setCaption(QStringLiteral("Feedback Entry"));
    setDesignSize(9000, 7850);
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("Feedback Entry Form"), 2800, 120, 4000);
    lblHeading->setFontSize(14);
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 8700, 6300, 600);
    // The control names do not tell what is rated: cmbAccHead holds the quality mark, cmbRmk
    // quantity, txtRmkDtl delivery and CMBPACKING packing. txtRmkDtl is a combo box like the
    // others despite its prefix. The line at the foot of the frame explains the marks 1 to 3.
    auto rating = [this](forms::ComboBox *&slot, const char *name, double left, double top) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(left, top, 1200, 315);
        slot->setStyle(forms::vbComboDropdown);
        for (const char *r : {"1", "2", "3"})
            slot->AddItem(QString::fromLatin1(r));
    };
    caption(QStringLiteral("Entry No"), Frame1, 240, 330, 1500);
    make(txtEntrNo, QStringLiteral("txtEntrNo"), Frame1);
    txtEntrNo->Move(1800, 300, 1200, 315);
    txtEntrNo->setLocked(true);
    caption(QStringLiteral("Entry Date"), Frame1, 4200, 330, 1200);
    make(DTPEnqDt, QStringLiteral("DTPEnqDt"), Frame1);
    DTPEnqDt->Move(5400, 300, 1600, 315);
    DTPEnqDt->setFormat(forms::dtpShortDate);
    caption(QStringLiteral("Customer Name"), Frame1, 240, 780, 1500);
    make(txtCustCd, QStringLiteral("txtCustCd"), Frame1);
    txtCustCd->Move(1800, 750, 900, 315);
    // Locked so that the code comes from the lookup or a loaded entry; the invoice lookup and the
    // save both read it as a number.
    txtCustCd->setLocked(true);
    make(txtName, QStringLiteral("txtName"), Frame1);
    txtName->Move(2760, 750, 4800, 315);
    make(cmdCust, QStringLiteral("cmdCust"), Frame1);
    cmdCust->setCaption(QStringLiteral(">>"));
    cmdCust->Move(7620, 750, 500, 315);
    cmdCust->Click = [this] { cmdCust_Click(); };
    caption(QStringLiteral("Invoice  No"), Frame1, 240, 1230, 1500);
    make(txtEnquiryNo, QStringLiteral("txtEnquiryNo"), Frame1);
    txtEnquiryNo->Move(1800, 1200, 1800, 315);
    txtEnquiryNo->setLocked(true);
    make(txtEnqLno, QStringLiteral("txtEnqLno"), Frame1);
    txtEnqLno->Move(3660, 1200, 700, 315);
    txtEnqLno->setLocked(true);
    make(CmdEnqSel, QStringLiteral("CmdEnqSel"), Frame1);
    CmdEnqSel->setCaption(QStringLiteral(">>"));
    CmdEnqSel->Move(4420, 1200, 500, 315);
    CmdEnqSel->Click = [this] { CmdEnqSel_Click(); };
    caption(QStringLiteral("Quality"), Frame1, 240, 1680, 1500);
    rating(cmbAccHead, "cmbAccHead", 1800, 1650);
    caption(QStringLiteral("Qty"), Frame1, 4200, 1680, 800);
    make(txtAmt, QStringLiteral("txtAmt"), Frame1);
    txtAmt->Move(5000, 1650, 1500, 315);
    txtAmt->setAlignment(forms::vbRightJustify);
    caption(QStringLiteral("Quantity"), Frame1, 240, 2130, 1500);
    rating(cmbRmk, "cmbRmk", 1800, 2100);
    caption(QStringLiteral("Delivery"), Frame1, 240, 2580, 1500);
    rating(txtRmkDtl, "txtRmkDtl", 1800, 2550);
    caption(QStringLiteral("Packing"), Frame1, 240, 3030, 1500);
    rating(CMBPACKING, "CMBPACKING", 1800, 3000);
    caption(QStringLiteral("Action Taken"), Frame1, 240, 3480, 1500);
    make(txtActionTk, QStringLiteral("txtActionTk"), Frame1);
    txtActionTk->Move(1800, 3450, 6300, 1200);
    txtActionTk->setMultiLine(true);
    caption(QStringLiteral("Next Visit DT"), Frame1, 240, 4830, 1500);
    make(DTPNxVisit, QStringLiteral("DTPNxVisit"), Frame1);
    DTPNxVisit->Move(1800, 4800, 1900, 315);
    DTPNxVisit->setFormat(forms::dtpShortDate);
    // The tick box lets the picker hold no date at all, which the screen handles as null when
    // loading, clearing and saving.
    DTPNxVisit->setCheckBox(true);
    make(chkOrdRcvd, QStringLiteral("chkOrdRcvd"), Frame1);
    chkOrdRcvd->setCaption(QStringLiteral("Order Recieve(Y/N)"));
    chkOrdRcvd->Move(4200, 4800, 2600, 315);
    caption(QStringLiteral("1=Very Good  ,2=Good  , 3 = Fair"), Frame1, 1800, 5400, 5000);

    makeCmdMenu(8700, {{0, "ADD"}, {1, "EDIT/LIST"}, {2, "LIST"}, {3, "DELETE"}, {5, "EXIT"}});
    Picture1->Move(120, 7000, 8700, 720);
    // Without a button 4 the array leaves its place empty.
    CmdMenu[5]->Move(60 + 4 * 1210, 60, 1150, 600);
    make(PrintButton, QStringLiteral("Command1"), Picture1);
    PrintButton->setCaption(QStringLiteral("Print"));
    // One place after EXIT: EXIT stands at 60 + 4 x 1210 = 4900, this button at 60 + 5 x 1210 =
    // 6110.
    PrintButton->Move(60 + 5 * 1210, 60, 1150, 600);
    PrintButton->Click = [this] { Print_Click(); };
}

void FrmFeddBkEntry::Form_Load()
{
    PrepareForm(*this);
    DTPEnqDt->setValue(rt::Variant(rt::Today()));
    DTPNxVisit->setValue(rt::Variant::null());
    Frame1->setEnabled(false);
}

void FrmFeddBkEntry::Form_Resize() { ResizeFormControls(*this); }

// Column and control pairs for savrecord and showrecord. The customer's name is absent because the
// row stores the code alone. The dates are passed as values, so showrecord fills the pickers
// itself; the next visit uses Value() so that an empty picker is saved as null.
entry::Fields FrmFeddBkEntry::fields() const
{
    using entry::As;
    return {{"EntDt", rt::Variant(DTPEnqDt->date())},
            {"custId", txtCustCd, As::Number},
            {"EnqNo", txtEnquiryNo, As::Trimmed},
            {"EnqLNo", txtEnqLno},
            {"AccHead", cmbAccHead},
            {"AMT", txtAmt, As::Number},
            {"ActTkn", txtActionTk},
            {"NxVstDt", DTPNxVisit->Value()},
            {"rmk", cmbRmk},
            {"rmkDtl", txtRmkDtl},
            {"Packing", CMBPACKING},
            {"OrdRcvd", chkOrdRcvd, As::Tick}};
}

void FrmFeddBkEntry::cmdCust_Click()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("SELECT partyname, partycode, city FROM PartyMaster WHERE partytype = 'Customer'"),
                                 {{QStringLiteral("Party Name"), 5000},
                                  {QStringLiteral("Party Code"), 2000},
                                  {QStringLiteral("City"), 3000}});
        // An empty list or an empty first value means nothing was chosen, and the boxes keep their
        // contents. The list test has to come first, because at(0) needs an entry to be there.
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        // The result follows the column order of the SELECT: 0 is the name, 1 the code. Reordering
        // the columns means changing these indexes too.
        txtCustCd->setText(run::HelpResult.value(1));
        txtName->setText(run::HelpResult.at(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmFeddBkEntry::CmdEnqSel_Click()
{
    try {
        // The code is made a whole number before it is put into the statement text, as ShowHelp is
        // handed the finished statement without parameters.
        const std::int32_t party = rt::CLng(rt::Variant(NumericValue(txtCustCd->Text())));
        // The entry number rides along unseen, so the quantity comes from the chosen document's
        // own lines and not from another kind's document of the same number.
        FrmFindWindow().ShowHelp(QStringLiteral("SELECT chlnno, ENTRYNO FROM InvHead WHERE partycode = %1").arg(party),
                                 {{QStringLiteral("Invoice No"), 2000}, {QStringLiteral("-"), 0}});
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        const QString number = run::HelpResult.at(0);
        txtEnquiryNo->setText(number);
        txtEnqLno->setText(number);
        // Takes the quantity of one line, not the sum: lines with srno 1 and 2 and quantities 50
        // and 30 give 50. Lines with equal srno are ordered by rowid, so the same line is picked
        // each time.
        const double quantity = GetNumber(
            QStringLiteral("SELECT Quantity FROM InvDtl WHERE ENTRYNO = ? AND chlnno = ? ORDER BY srno, rowid LIMIT 1"),
            QStringLiteral("Quantity"), {rt::CLng(rt::Variant(run::HelpResult.value(1))), rt::CDbl(rt::Variant(number))});
        txtAmt->setText(rt::CStr(rt::Variant(quantity)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool FrmFeddBkEntry::validate()
{
    // The customer box is locked, so the refusal names the lookup button beside it as the control
    // to turn to.
    if (txtCustCd->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter Customer Form List"), cmdCust, QString());
    if (txtEnquiryNo->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Select Enquiry No from List"), txtEnquiryNo, QString());
    if (txtEnqLno->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Select Enquiry Line No from List"), txtEnqLno, QString());
    return true;
}

bool FrmFeddBkEntry::savrecord()
{
    const bool adding = AddMode;
    const std::int32_t shown = ShownEntNo;
    // Beside other desks' saves: its number under the entries' numbering lock, its customer held.
    return writeRecord([&](data::Connection &cn) {
        // A new entry draws its number here and ignores the one toolbarAdd displayed, since
        // another desk may have saved under that one meanwhile. An edit writes back to the number
        // remembered in ShownEntNo.
        const std::int32_t number = adding ? GetNextNumber(QStringLiteral("SELECT MAX(EntNo) FROM FeedBackEntry")) : shown;
        entry::writeRow(cn, QStringLiteral("FeedBackEntry"), {QStringLiteral("EntNo"), number}, fields(), adding);
        return rt::Variant(number);
    });
}

std::vector<references::SavedRows> FrmFeddBkEntry::savedRows(const rt::Variant &headKey) const
{
    return {{QStringLiteral("FeedBackEntry"), QStringLiteral("EntNo=?"), {headKey}}};
}

// Returns false and leaves screen and ShownEntNo untouched when the entry does not exist.
bool FrmFeddBkEntry::showrecord(std::int32_t entNo)
{
    const auto rows = entry::readRecords(run::CompanyConnection(), QStringLiteral("SELECT * FROM FeedBackEntry WHERE EntNo = ?"),
                                         {entNo});
    if (rows.empty())
        return false;
    const entry::Record &r = rows.front();
    ShownEntNo = entNo;
    txtEntrNo->setText(rt::CStr(r["EntNo"]));
    if (!r["EntDt"].isNull())
        DTPEnqDt->setValue(r["EntDt"]);
    // A null is set on purpose, unlike for the entry date above. If it were skipped, the visit
    // date of the entry shown before would remain and be saved with this one.
    DTPNxVisit->setValue(r["NxVstDt"].isNull() ? rt::Variant::null() : r["NxVstDt"]);
    entry::showRecord(r, fields());
    // Looked up from the stored code, so the box shows the party's present name and not the one at
    // the time of the entry.
    txtName->setText(GetTextValue(QStringLiteral("SELECT partyname FROM PartyMaster WHERE partycode = ?"),
                                  QStringLiteral("partyname"), {r["custId"]}));
    return true;
}

// Empties the boxes but not ShownEntNo, which the callers handle.
void FrmFeddBkEntry::cleartext()
{
    for (forms::TextBox *t : {txtEntrNo, txtCustCd, txtEnquiryNo, txtEnqLno, txtAmt, txtActionTk, txtName})
        t->setText(QString());
    for (forms::ComboBox *c : {cmbAccHead, cmbRmk, txtRmkDtl, CMBPACKING})
        c->setText(QString());
    chkOrdRcvd->setValue(forms::vbUnchecked);
    DTPEnqDt->setValue(rt::Variant(rt::Today()));
    DTPNxVisit->setValue(rt::Variant::null());
}

void FrmFeddBkEntry::SaveClick()
{
    ShownEntNo = 0;
    CmdMenuScreen::SaveClick();
}

void FrmFeddBkEntry::CANCELCLICK()
{
    // With the number at 0, a delete pressed after cancelling returns without touching the entry
    // that was shown.
    ShownEntNo = 0;
    CmdMenuScreen::CANCELCLICK();
}

void FrmFeddBkEntry::toolbarAdd()
{
    Frame1->setEnabled(true);
    AddMode = true;
    EditMode = false;
    ShownEntNo = 0;
    ADDCLICK();
    // Shown for information; savrecord does not read this box.
    txtEntrNo->setText(NextNumberForCode(QStringLiteral("FeedBackEntry"), QStringLiteral("EntNo"), QString(), QString()));
    DTPEnqDt->SetFocus();
}

void FrmFeddBkEntry::toolbarEdit()
{
    // The entry number is the first column of the lookup, and the text chosen there is what the
    // callback turns into a number and loads.
    editFromLookup(QStringLiteral("SELECT EntNo, EntDt FROM FeedBackEntry"),
                   {{QStringLiteral("Entry No"), 1400}, {QStringLiteral("Entry Date"), 2500}},
                   [this](const QString &chosen) {
                       EditMode = true;
                       showrecord(rt::CLng(rt::Variant(NumericValue(chosen))));
                   });
}

void FrmFeddBkEntry::toolbarDelete()
{
    const std::int32_t number = ShownEntNo;
    if (number == 0)
        return;
    // ShownEntNo returns to 0 just when the delete went through; otherwise the entry remains the
    // current one.
    if (deleteEntry([number](data::Connection &cn) -> std::optional<QString> {
            cn.execute(QStringLiteral("DELETE FROM FeedBackEntry WHERE EntNo = ?"), {number});
            return std::nullopt;
        }))
        ShownEntNo = 0;
}

void FrmFeddBkEntry::Print_Click()
{
    try {
        sys::sleepMs(1000);
        // Goes by the number in the box, not by ShownEntNo: with 7 in the box the selection is
        // {FeedBackEntry.EntNo}=7. Formula and window title are left empty.
        complaints::printOnMainReport(QStringLiteral("rptcustomerfeedback.rpt"),
                                      QStringLiteral("{FeedBackEntry.EntNo}=%1").arg(rt::CLng(rt::Variant(NumericValue(txtEntrNo->Text())))),
                                      QString(), QString());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
