/*
 * Runs the entry screen that pays a month's duty out of several accounts at once: Cenvat, capital
 * goods, service tax, PLA and additional duty. Changing the date fetches the duty payable and the
 * balances through excise::monthFigures, and changing a payable box calls calbalance. saverecord
 * gathers the boxes into one excise::CombinedDebit and writes it. The find frame lists stored
 * debits, and picking one loads it through showrecord. DebitEntryNo and DebitChlnNo together are
 * the key of the entry in hand: adding, picking and saving set them, and an edit or delete acts on
 * them.
 */
#include "excise/combinedaccountdebit.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <cmath>

using forms::MsgBox;

namespace {

// Digits, points (any number of them) and Backspace.
void digitFilter(int &KeyAscii)
{
    if (!((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == 8))
        KeyAscii = 0;
}

QString plain(double amount) { return rt::CStr(amount); }
double amount(const forms::TextBox *box) { return NumericValue(box->Text()); }
// Rounds to the nearest whole number, halves away from zero, so 12.5 becomes 13. The result must
// fit 32 bits.
std::int32_t whole(const QString &text) { return std::int32_t(std::llround(NumericValue(text))); }
std::int32_t whole(const forms::TextBox *box) { return whole(box->Text()); }

void showHeads(forms::TextBox *basic, forms::TextBox *cess, forms::TextBox *highCess, const excise::Heads &h)
{
    basic->setText(plain(h.basic));
    cess->setText(plain(h.cess));
    highCess->setText(plain(h.highCess));
}

// The inverse of showHeads, with the same order of basic, cess and higher cess. Swapping two boxes
// in either one would move an amount to another head without any error.
excise::Heads heads(const forms::TextBox *basic, const forms::TextBox *cess, const forms::TextBox *highCess)
{
    return {amount(basic), amount(cess), amount(highCess)};
}

// Gives an exclusive upper bound that takes in the whole of day d, whatever time the stored date
// carries.
rt::Date nextDay(rt::Date d) { return rt::Date(std::floor(d.serial()) + 1); }

} // namespace

CombinedAccountDebit::CombinedAccountDebit() : EntryScreen(QStringLiteral("CombinedAccountDebit")) {}

CombinedAccountDebit::~CombinedAccountDebit()
{
    // The controls outlive this part of the screen: their events reach nothing.
    if (DTPicker1)
        DTPicker1->Change = nullptr;
    if (cmbType)
        cmbType->Change = nullptr;
    // The pointers are tested because they are filled by CreateControls, and a screen can be
    // destroyed before that has run.
    for (forms::TextBox *box : {txtCenvatDr, txtEdCessDr, txthedcess})
        if (box)
            box->Change = nullptr;
}

// Builds two frames over the same area, the entry in Frame1 and the search in Frame2, with the
// toolbar below both. Handlers are attached at the end, once the boxes they use exist.
void CombinedAccountDebit::CreateControls()
{
    setCaption(QString());
    setDesignSize(13200, 7900);
    makeHeading(Label1, QStringLiteral("Label1"), QStringLiteral("COMBINED ACCOUNT DEBIT"), 120, 120, 12960);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 12960, 6300, 600);
    Frame1->Move(120, 600, 12960, 6300);
    caption(QStringLiteral("Other Payments Mode"), Frame1, 240, 330, 1900);
    make(cmbPayment, QStringLiteral("cmbPayment"), Frame1);
    cmbPayment->Move(2200, 300, 2800, 315);
    for (const char *mode : {"Not Applicable", "utilized for other Payment", "Other Interest Payments"})
        cmbPayment->AddItem(QString::fromLatin1(mode));
    caption(QStringLiteral("Date"), Frame1, 5300, 330, 650);
    make(DTPicker1, QStringLiteral("DTPicker1"), Frame1);
    DTPicker1->Move(6000, 300, 1600, 315);
    DTPicker1->setFormat(forms::dtpShortDate);
    caption(QStringLiteral("PLA No"), Frame1, 7900, 330, 850);
    make(txtplano, QStringLiteral("txtplano"), Frame1);
    txtplano->Move(8800, 300, 1000, 315);
    caption(QStringLiteral("Cenvat No"), Frame1, 240, 780, 1900);
    make(txtExEntryNo, QStringLiteral("txtExEntryNo"), Frame1);
    txtExEntryNo->Move(2200, 750, 1000, 315);
    caption(QStringLiteral("Cap.goods No"), Frame1, 3500, 780, 1350);
    make(txtcapno, QStringLiteral("txtcapno"), Frame1);
    txtcapno->Move(4900, 750, 1000, 315);
    caption(QStringLiteral("Particulars"), Frame1, 240, 1230, 1900);
    make(txtParticulars, QStringLiteral("txtParticulars"), Frame1);
    txtParticulars->Move(2200, 1200, 10500, 700);
    txtParticulars->setMultiLine(true);
    for (forms::TextBox *number : {txtplano, txtExEntryNo, txtcapno})
        number->setMaxLength(5);

    // These three are never shown to the user but still hold data: saverecord stores the type and
    // the remark, and showrecord fills them again.
    make(txtEntryNo, QStringLiteral("txtEntryNo"), Frame1);
    txtEntryNo->setMaxLength(5);
    txtEntryNo->setEnabled(false);
    make(cmbType, QStringLiteral("cmbType"), Frame1);
    cmbType->AddItem(QStringLiteral("Cenvat"));
    cmbType->AddItem(QStringLiteral("Service Tax"));
    make(TXTREMARK, QStringLiteral("TXTREMARK"), Frame1);
    for (forms::Control *hidden : {static_cast<forms::Control *>(txtEntryNo), static_cast<forms::Control *>(cmbType),
                                   static_cast<forms::Control *>(TXTREMARK)})
        hidden->setVisible(false);

    make(Frame3, QStringLiteral("Frame3"), Frame1);
    Frame3->Move(120, 2050, 12720, 4080);
    caption(QStringLiteral("Duty Payable"), Frame3, 120, 330, 1500);
    // The slot is a reference to the member pointer, so make fills the member itself. The box
    // stands 60 past its label: for Excise that is 1700 + 800 + 60 = 2560.
    auto payable = [&](forms::TextBox *&slot, const char *name, const char *label, double left, double labelWidth) {
        caption(QString::fromLatin1(label), Frame3, left, 330, labelWidth);
        make(slot, QString::fromLatin1(name), Frame3);
        slot->Move(left + labelWidth + 60, 300, 1500, 315);
        slot->setMaxLength(10);
        slot->setAlignment(forms::vbRightJustify);
    };
    payable(txtCenvatDr, "txtCenvatDr", "Excise", 1700, 800);
    payable(txtEdCessDr, "txtEdCessDr", "Ed. Cess", 4300, 900);
    payable(txthedcess, "txthedcess", "Higher Edu Cess", 7000, 1500);

    // Holds addresses of the member pointers, since the boxes do not exist yet when the table is
    // written; the loop below creates each one through its address.
    struct Column {
        const char *heading;
        std::array<std::pair<forms::TextBox **, const char *>, 6> boxes;   // balance, debit per head
    };
    // The order inside a column carries meaning: balance and debit for basic, then for cess, then
    // for higher cess. The loop derives place and locking from the index alone, so an entry out of
    // order would lock a debit or land in the wrong row.
    const Column columns[] = {
        {"CenVat",
         {{{&CenVatBal, "CenVatBal"}, {&CenVatDebit, "CenVatDebit"}, {&CessBal, "CessBal"}, {&CessDebit, "CessDebit"},
           {&CenvatHighCessBal, "CenvatHighCessBal"}, {&CenvatHighCessDebit, "CenvatHighCessDebit"}}}},
        {"Capital",
         {{{&CapBalance, "CapBalance"}, {&CapDebit, "CapDebit"}, {&CapBalanceCess, "CapBalanceCess"},
           {&CapDebitCess, "CapDebitCess"}, {&CapHighCessBal, "CapHighCessBal"}, {&CalDebitHighCess, "CalDebitHighCess"}}}},
        {"Service Tax",
         {{{&ServiceBalance, "ServiceBalance"}, {&ServiceDebit, "ServiceDebit"}, {&ServiceBalanceCess, "ServiceBalanceCess"},
           {&ServiceDebitCess, "ServiceDebitCess"}, {&SeviceBalHighCess, "SeviceBalHighCess"},
           {&ServiceDebitHighCess, "ServiceDebitHighCess"}}}},
        {"PLA",
         {{{&plabal, "plabal"}, {&pladebit, "pladebit"}, {&placess, "placess"}, {&placessdebit, "placessdebit"},
           {&plahcess, "plahcess"}, {&plahcessdebit, "plahcessdebit"}}}},
    };
    const char *const rowCaptions[] = {"Excise", "Ed. Cess", "Higher Edu Cess"};
    for (int r = 0; r < 3; ++r)
        caption(QString::fromLatin1(rowCaptions[r]), Frame3, 120, 1630 + r * 450, 1500);
    for (int c = 0; c < 4; ++c) {
        // Columns are 2750 apart, so the last one starts at 1700 + 3 * 2750 = 9950 and ends at
        // 12530, inside the frame's width of 12720.
        const double left = 1700 + c * 2750;
        auto *heading = make<forms::Label>(QStringLiteral("lblColumn%1").arg(c), Frame3);
        heading->setCaption(QString::fromLatin1(columns[c].heading));
        heading->setAlignment(forms::vbCenter);
        heading->Move(left, 900, 2580, 285);
        caption(QStringLiteral("Balance"), Frame3, left, 1250, 1250);
        caption(QStringLiteral("Debit"), Frame3, left + 1330, 1250, 1250);
        // The index splits into side (i % 2) and row (i / 2). Index 3 of the Capital column,
        // CapDebitCess, goes to the debit side of the second row: left 4450 + 1330 = 5780, top
        // 1600 + 450 = 2050.
        for (int i = 0; i < 6; ++i) {
            auto [slot, name] = columns[c].boxes[size_t(i)];
            make(*slot, QString::fromLatin1(name), Frame3);
            (*slot)->Move(left + (i % 2) * 1330, 1600 + (i / 2) * 450, 1250, 315);
            (*slot)->setAlignment(forms::vbRightJustify);
            // Even indexes are balances, which come from the accounts and are not for typing. The
            // debits stay open so the user can share out the payment.
            if (i % 2 == 0)
                (*slot)->setLocked(true);
        }
    }
    caption(QStringLiteral("Add duty Balance:"), Frame3, 120, 3130, 1550);
    make(addbal, QStringLiteral("addbal"), Frame3);
    addbal->Move(1700, 3100, 1250, 315);
    addbal->setLocked(true);
    caption(QStringLiteral("Add duty Debit:"), Frame3, 120, 3580, 1550);
    make(adddebit, QStringLiteral("adddebit"), Frame3);
    adddebit->Move(1700, 3550, 1250, 315);
    for (forms::TextBox *box : {addbal, adddebit})
        box->setAlignment(forms::vbRightJustify);
    // Hidden carriers again: showrecord fills both from the stored row, and saverecord reads
    // txtServiceTax.
    make(txtCVD, QStringLiteral("txtCVD"), Frame3);
    make(txtServiceTax, QStringLiteral("txtServiceTax"), Frame3);
    txtCVD->setVisible(false);
    txtServiceTax->setVisible(false);

    // The find frame lies over the entry.
    make(Frame2, QStringLiteral("Frame2"));
    // The same rectangle as Frame1. It ends at 6900, so the toolbar at 7050 stays within reach
    // while the search is open.
    Frame2->Move(120, 600, 12960, 6300);
    Frame2->setBackColor(0x8000000Fu);   // button face, so nothing of the entry shows through
    caption(QStringLiteral("From Entry No"), Frame2, 240, 330, 1400);
    make(cmbFrom, QStringLiteral("cmbFrom"), Frame2);
    cmbFrom->Move(1700, 300, 1200, 315);
    caption(QStringLiteral("To EntryNo"), Frame2, 3100, 330, 1150);
    make(cmbTo, QStringLiteral("cmbTo"), Frame2);
    cmbTo->Move(4300, 300, 1200, 315);
    caption(QStringLiteral("From Date"), Frame2, 5700, 330, 1050);
    make(fromDate, QStringLiteral("fromDate"), Frame2);
    fromDate->Move(6800, 300, 1900, 315);
    caption(QStringLiteral("To Date"), Frame2, 8900, 330, 850);
    make(ToDate, QStringLiteral("ToDate"), Frame2);
    ToDate->Move(9800, 300, 1900, 315);
    // The check box lets a date be switched off. An unticked picker gives Null, which search takes
    // as no limit on that side.
    for (forms::DTPicker *d : {fromDate, ToDate}) {
        d->setFormat(forms::dtpShortDate);
        d->setCheckBox(true);
    }
    make(cmdOk, QStringLiteral("cmdOk"), Frame2);
    cmdOk->setCaption(QStringLiteral("Search"));
    cmdOk->Move(240, 800, 1200, 400);
    cmdOk->Click = [this] { search(); };
    make(cmdCancel, QStringLiteral("cmdCancel"), Frame2);
    cmdCancel->setCaption(QStringLiteral("Cancel"));
    cmdCancel->Move(1560, 800, 1200, 400);
    cmdCancel->Click = [this] { Frame2->setVisible(false); };
    make(MSFlexGrid1, QStringLiteral("MSFlexGrid1"), Frame2);
    MSFlexGrid1->Move(240, 1400, 12480, 4700);
    // Tests the row under the mouse because pickFromList works on the current row: a double-click
    // on the heading would otherwise open whichever entry happened to be selected.
    MSFlexGrid1->DblClick = [this] {
        if (MSFlexGrid1->MouseRow() >= 1)
            pickFromList();
    };
    // Enter picks the current row, as a double-click does.
    MSFlexGrid1->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii == 13)
            pickFromList();
    };

    // These numbers are the indexes into Command1 that the rest of the screen uses to enable and
    // disable buttons.
    makeToolbar(13200, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.left = 2400, .step = 1400, .width = 1300});
    Picture1->Move(0, 7050, 13200, 780);

    // Drops every typed key, so the payment mode can only be chosen from the list.
    cmbPayment->KeyPress = [](int &KeyAscii) { KeyAscii = 0; };
    for (forms::TextBox *box : {txtCenvatDr, txtEdCessDr, txtCVD})
        box->KeyPress = digitFilter;
    for (forms::TextBox *box : {txtCenvatDr, txtEdCessDr, txthedcess})
        box->Change = [this] { calbalance(); };
    // Only a date changed by the user starts the month's computation; setDate raises the flag
    // while the program itself sets the date.
    DTPicker1->Change = [this] {
        if (!m_settingDate)
            monthComputation();
    };
    // Both events are needed: picking from the list raises Click, editing the text raises Change.
    cmbType->Change = [this] { typeChanged(); };
    cmbType->Click = [this] { typeChanged(); };
}

void CombinedAccountDebit::Form_Load()
{
    try {
        // Goes through setDate, so opening the screen does not start the month's computation.
        setDate(rt::Variant(rt::Today()));
        MSFlexGrid1->setFormatString(QStringLiteral("Entry No |<ExEntry No |< Entry Date |<Remark"));
        // The entry number's column has width 0. It is hidden from the user but must stay, since
        // pickFromList reads the key from it.
        const double widths[] = {0, 950, 1150, 9000};
        for (int c = 0; c < 4; ++c)
            MSFlexGrid1->setColWidth(c, widths[c]);
        MSFlexGrid1->setColAlignment(3, grid::flexAlignCenterTop);
        // The search starts out limited to the financial year; the user can widen it or untick
        // either date.
        fromDate->setValue(rt::Variant(run::YearStartDate));
        ToDate->setValue(rt::Variant(run::YearEndDate));
        for (forms::TextBox *debit : {CenVatDebit, CessDebit, CenvatHighCessDebit, CapDebit, CapDebitCess, CalDebitHighCess,
                                      ServiceDebit, ServiceDebitCess, ServiceDebitHighCess, pladebit, placessdebit, plahcessdebit})
            debit->setText(QStringLiteral("0"));
        Frame1->setEnabled(false);
        Frame2->setVisible(false);
        // Edit, Delete and Print start disabled, as no entry is in hand yet. pickFromList enables
        // the first two.
        for (int i : {1, 2, 4})
            Command1[i]->setEnabled(false);
        // Comes after the date is set, because typeChanged looks the duty up by that date.
        cmbType->setText(QStringLiteral("Cenvat"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Names the company and the financial year a debit belongs to. It is read anew at each call, so
// proposing, writing and deleting use the values in force at that moment.
excise::DebitBook CombinedAccountDebit::book() const
{
    return {run::CompanyCode, run::YearStartDate, run::YearEndDate};
}

// Sets the date without recomputing. Loading a stored entry depends on this: monthComputation
// would replace its saved balances with the current ones.
void CombinedAccountDebit::setDate(const rt::Variant &value)
{
    m_settingDate = true;
    DTPicker1->setValue(value);
    m_settingDate = false;
}

// Starts the amounts over for the chosen type. Only Cenvat has duty to propose, looked up by the
// date shown; another type, or the empty one cleartext sets, leaves the boxes blank.
void CombinedAccountDebit::typeChanged()
{
    try {
        for (forms::TextBox *box : {txtCenvatDr, txtEdCessDr, txthedcess, txtCVD, txtServiceTax})
            box->setText(QString());
        if (cmbType->Text() != QStringLiteral("Cenvat"))
            return;
        showHeads(txtCenvatDr, txtEdCessDr, txthedcess, excise::exciseInvoiceDuty(run::CompanyConnection(), DTPicker1->date()));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Refills the payable duty, the balances and the narration for the date shown. Amounts typed into
// the payable boxes are lost, as they belonged to the former date.
void CombinedAccountDebit::monthComputation()
{
    try {
        for (forms::TextBox *box : {txtCenvatDr, txtEdCessDr, txthedcess, txtCVD, txtServiceTax})
            box->setText(QString());
        // Everything is fetched in one call before any balance is shown. If it fails, the payable
        // boxes are already blank and the balances still show the former figures.
        const excise::MonthFigures f = excise::monthFigures(run::CompanyConnection(), DTPicker1->date());
        showHeads(txtCenvatDr, txtEdCessDr, txthedcess, f.payable);
        showHeads(ServiceBalance, ServiceBalanceCess, SeviceBalHighCess, f.balances.service);
        showHeads(plabal, placess, plahcess, f.balances.pla);
        addbal->setText(plain(f.balances.cvd));
        showHeads(CenVatBal, CessBal, CenvatHighCessBal, f.balances.cenvat);
        showHeads(CapBalance, CapBalanceCess, CapHighCessBal, f.balances.capital);
        PARTICULAR();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void CombinedAccountDebit::PARTICULAR()
{
    const rt::Date d = DTPicker1->date();
    // The last day counts in full: with a year end of serial 45382, 45382.7 is inside and 45383 is
    // outside. The message only informs, and the narration is written either way.
    if (d.serial() < run::YearStartDate.serial() || d.serial() >= nextDay(run::YearEndDate).serial())
        MsgBox(QStringLiteral("Date is Not Financial Of Date"), forms::vbOKOnly);
    txtParticulars->setText(excise::debitNarration(d));
}

// Stops at the first box that is empty, so the user sees one message at a time. Only emptiness is
// tested, which means a typed 0 is accepted as an amount.
bool CombinedAccountDebit::validate()
{
    if (txtParticulars->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter Particular"), txtParticulars);
    if (cmbPayment->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter cmbPayment"), cmbPayment);
    if (txtCenvatDr->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter txtCenvatDr"), txtCenvatDr);
    return true;
}

// Copies the screen into one record, accounts first and the entry's own details after, then writes
// it as a single step inside writeRecord. The balances are stored as displayed, so the entry keeps
// the figures its debits were decided on.
bool CombinedAccountDebit::saverecord()
{
    excise::CombinedDebit d;
    d.date = DTPicker1->date();
    d.balances.cenvat = heads(CenVatBal, CessBal, CenvatHighCessBal);
    d.balances.capital = heads(CapBalance, CapBalanceCess, CapHighCessBal);
    d.balances.service = heads(ServiceBalance, ServiceBalanceCess, SeviceBalHighCess);
    d.balances.pla = heads(plabal, placess, plahcess);
    d.balances.cvd = amount(addbal);
    d.cenvatDebit = heads(CenVatDebit, CessDebit, CenvatHighCessDebit);
    d.capitalDebit = heads(CapDebit, CapDebitCess, CalDebitHighCess);
    d.serviceDebit = heads(ServiceDebit, ServiceDebitCess, ServiceDebitHighCess);
    d.plaDebit = heads(pladebit, placessdebit, plahcessdebit);
    d.cvdDebit = amount(adddebit);
    // The numbers are taken from the boxes, where toolbarAdd proposed them and the user may have
    // changed them.
    d.cenvatNo = whole(txtExEntryNo);
    d.capitalNo = whole(txtcapno);
    d.plaNo = whole(txtplano);
    d.type = cmbType->Text();
    d.payment = cmbPayment->Text();
    d.particulars = txtParticulars->Text();
    d.remark = TXTREMARK->Text();
    d.serviceTax = amount(txtServiceTax);

    // A key is passed only when editing, and tells the write which entry to replace. No key means
    // a new entry, even though toolbarAdd has already put proposed numbers into the members.
    const std::optional<excise::DebitKey> replaced =
        EditMode ? std::optional(excise::DebitKey{DebitEntryNo, DebitChlnNo}) : std::nullopt;
    excise::DebitKey written;
    // Saved beside other desks' saves: the PLA account's lock, the book's number under its
    // numbering's lock, the entry numbers claimed (excise::writeCombinedDebit).
    const bool saved = writeRecord([&](data::Connection &cn) {
        written = excise::writeCombinedDebit(cn, d, replaced, book());
        return rt::Variant(written.entryNo);
    });
    // The key is taken over only after a successful write, because the numbers written need not be
    // the ones proposed. After a failure the members keep their old values, so a second try at an
    // edit still names the same entry.
    if (saved) {
        DebitEntryNo = written.entryNo;
        DebitChlnNo = written.chlnno;
    }
    return saved;
}

// The date goes back to today through setDate, so clearing does not set off a computation that
// would fill the boxes again.
void CombinedAccountDebit::cleartext()
{
    ClearTextBoxes(*this);
    setDate(rt::Variant(rt::Today()));
    cmbType->setText(QString());
    cmbPayment->setText(QString());
}

// Returns the screen to browsing. With both flags down a later save cannot take the old key for an
// entry being edited.
void CombinedAccountDebit::CANCELCLICK()
{
    browse({1, 2}, Frame1);
    AddMode = false;
    EditMode = false;
}

// Opens the frame for a new entry and fills in the next free numbers. They are proposals only; the
// write settles the final ones.
void CombinedAccountDebit::toolbarAdd()
{
    try {
        // The frame is enabled and shown before SetFocus, since a control in a disabled or hidden
        // frame cannot take the focus.
        Frame1->setEnabled(true);
        Frame1->setVisible(true);
        Frame2->setVisible(false);
        DTPicker1->SetFocus();
        PARTICULAR();
        const excise::DebitProposal p = excise::proposeDebit(run::CompanyConnection(), book());
        txtplano->setText(QString::number(p.plaNo));
        DebitChlnNo = p.chlnno;
        DebitEntryNo = p.entryNo;
        txtEntryNo->setText(QString::number(p.entryNo));
        // The flags change only once the proposal has been read, so a failure there does not leave
        // the screen in add mode.
        AddMode = true;
        EditMode = false;
        ADDCLICK();
        txtExEntryNo->setText(QString::number(p.cenvatNo));
        txtcapno->setText(QString::number(p.capitalNo));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Clears the screen only when the save went through. Any other outcome leaves the boxes and the
// mode as they are, so the user can correct the entry and save again.
void CombinedAccountDebit::toolbarSave()
{
    const entry::Saved outcome = saveEntry([this] { return saverecord(); }, {.question = QStringLiteral("Save Current Record")});
    if (outcome != entry::Saved::Yes)
        return;
    cleartext();
    CANCELCLICK();
    ResetFlexGrid(*MSFlexGrid1);
}

// Opens the entry already on the screen for change. It loads nothing itself: the boxes and the key
// are those pickFromList left, and EditMode makes saverecord pass that key as the one to replace.
void CombinedAccountDebit::toolbarEdit()
{
    Frame1->setEnabled(true);
    Frame1->setVisible(true);
    DTPicker1->SetFocus();
    EditMode = true;
    AddMode = false;
    ADDCLICK();
}

void CombinedAccountDebit::toolbarDelete()
{
    try {
        // The key and the book are copied before the deletion starts, and the function holds
        // copies, so it removes the entry that was shown at the click.
        const excise::DebitKey key{DebitEntryNo, DebitChlnNo};
        const excise::DebitBook b = book();
        bool gone = false;
        // A returned text refuses the deletion and is the reason given; an empty result lets it
        // stand. The rights are tested before anything is removed.
        deleteEntry([key, b, &gone](data::Connection &cn) -> std::optional<QString> {
            if (run::CurrentRoleId == 1)
                return entry::noDeleteRightsText();
            // Another desk removed it meanwhile: nothing was deleted here, and the screen says so.
            gone = excise::removeCombinedDebit(cn, key, b) == 0;
            if (gone)
                return QStringLiteral("This Entry Was Deleted Meanwhile: Nothing Was Deleted");
            return std::nullopt;
        });
        // The entry on the screen no longer exists, so it is cleared away and cannot be edited or
        // saved under its dead key. When the rights were refused, gone is still false and the
        // entry stays.
        if (gone) {
            cleartext();
            CANCELCLICK();
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Opens the search over the entry. Both number lists are filled anew each time, so debits saved
// since the last search appear in them.
void CombinedAccountDebit::toolbarView()
{
    try {
        Frame1->setEnabled(false);
        Command1[0]->setEnabled(false);
        entry::showCancel(Command1);
        Command1[3]->setEnabled(false);
        Command1[4]->setEnabled(false);
        const QString statement = QStringLiteral(
            "SELECT ExEntryno FROM InvHead WHERE chlndt >= ? AND chlndt < ? AND ExciseType = 'cencr' AND exciseflag = 2 "
            "AND crdrtype = 2 AND clientcode = ?");
        // The year's last day is included in full through nextDay. The order must follow the
        // placeholders: start, end, company.
        const data::Params params{rt::Variant(run::YearStartDate), rt::Variant(nextDay(run::YearEndDate)), run::CompanyCode};
        FillCombo(*cmbTo, statement, QStringLiteral("ExEntryno"), params);
        FillCombo(*cmbFrom, statement, QStringLiteral("ExEntryno"), params);
        // Shrinking to the heading row throws away the former results; the second call adds one
        // blank row, which pickFromList ignores.
        MSFlexGrid1->setRows(1);
        MSFlexGrid1->setRows(2);
        Frame2->setVisible(true);
        Frame2->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Leaves the boxes as they are: only the mode, the buttons and the list are reset.
void CombinedAccountDebit::toolbarCancel()
{
    CANCELCLICK();
    ResetFlexGrid(*MSFlexGrid1);
}

// Lists the debits within the limits given. Conditions are added only for limits that are set, and
// each value is pushed together with its condition, which keeps placeholders and parameters in the
// same order.
void CombinedAccountDebit::search()
{
    try {
        // Emptied before the checks, so a refused range does not leave the former results standing
        // beside the new limits.
        MSFlexGrid1->setRows(1);
        if (NumericValue(cmbTo->Text()) < NumericValue(cmbFrom->Text())) {
            MsgBox(QStringLiteral("To EntryNo Not LessThan From EntryNo"), forms::vbInformation);
            return;
        }
        const rt::Variant from = fromDate->Value(), to = ToDate->Value();
        // The dates are compared only when both are ticked; a Null side has nothing to compare.
        if (!from.isNull() && !to.isNull() && from.toDate().serial() > to.toDate().serial()) {
            MsgBox(QStringLiteral("To EntryDate Not LessThan From EntryDate"), forms::vbInformation);
            return;
        }
        QString statement = QStringLiteral(
            "SELECT ENTRYNO, ExEntryno, chlndt, DebitParticular FROM InvHead WHERE ExciseType = 'CenCr' AND exciseflag = 2 "
            "AND crdrtype = 2 AND PurchaseType = 'Cenvat'");
        data::Params params;
        if (!rt::Trim(cmbFrom->Text()).isEmpty()) {
            statement += QStringLiteral(" AND ExEntryno >= ?");
            params.push_back(NumericValue(cmbFrom->Text()));
        }
        if (!rt::Trim(cmbTo->Text()).isEmpty()) {
            statement += QStringLiteral(" AND ExEntryno <= ?");
            params.push_back(NumericValue(cmbTo->Text()));
        }
        // Cut back to the start of the day. A picker value with a time of 0.6 would otherwise
        // leave out a debit dated at midnight of that same day.
        if (!from.isNull()) {
            statement += QStringLiteral(" AND chlndt >= ?");
            params.push_back(rt::Variant(rt::Date(std::floor(from.toDate().serial()))));
        }
        // Strictly before the next day, so debits with a time on the last day are still listed.
        if (!to.isNull()) {
            statement += QStringLiteral(" AND chlndt < ?");
            params.push_back(rt::Variant(nextDay(to.toDate())));
        }
        // The entry number settles the order of debits that share a date.
        fillGrid(statement + QStringLiteral(" ORDER BY chlndt, ENTRYNO"), params);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Replaces the list with the rows of the given statement, whose columns must carry the four names
// read here. An error is reported on the spot and leaves the rows added so far.
void CombinedAccountDebit::fillGrid(const QString &statement, const data::Params &params)
{
    MSFlexGrid1->setRows(1);
    try {
        const auto found = entry::readRecords(run::CompanyConnection(), statement, params);
        // Keeps one blank row under the heading when nothing was found.
        if (found.empty())
            MSFlexGrid1->setRows(2);
        for (const entry::Record &r : found) {
            // Row 0 is the heading, so the count before growing is the index of the new row: with
            // 1 row present the first debit goes to row 1 and the grid grows to 2.
            const int row = MSFlexGrid1->Rows();
            MSFlexGrid1->setRows(row + 1);
            MSFlexGrid1->setTextMatrix(row, 0, rt::CStr(r["ENTRYNO"]));
            MSFlexGrid1->setTextMatrix(row, 1, rt::CStr(r["ExEntryno"]));
            MSFlexGrid1->setTextMatrix(row, 2, rt::Trim(rt::CStr(r["chlndt"])));
            MSFlexGrid1->setTextMatrix(row, 3, rt::Trim(rt::CStr(r["DebitParticular"])));
        }
        // Set again after each fill; for the remark column this replaces the alignment given in
        // Form_Load.
        MSFlexGrid1->setColAlignment(2, grid::flexAlignLeftCenter);
        MSFlexGrid1->setColAlignment(3, grid::flexAlignLeftCenter);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void CombinedAccountDebit::pickFromList()
{
    try {
        const int r = MSFlexGrid1->Row();
        // Skips the heading and the blank filler row, neither of which has an entry number.
        if (r < 1 || rt::Trim(MSFlexGrid1->TextMatrix(r, 0)).isEmpty())
            return;
        // Taken from the hidden first column. This is half of the key; showrecord reads the other
        // half, DebitChlnNo, from InvHead.
        DebitEntryNo = whole(MSFlexGrid1->TextMatrix(r, 0));
        txtEntryNo->setText(plain(NumericValue(MSFlexGrid1->TextMatrix(r, 1))));
        showrecord(DebitEntryNo);
        Command1[1]->setEnabled(true);
        Command1[2]->setEnabled(true);
        // Uncovers the entry, which stays disabled since toolbarView, so it can be read but not
        // changed until Edit is pressed.
        Frame2->setVisible(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Loads one debit from three tables in turn: balances and debits from CADEBIT, the document from
// InvHead, the PLA number from PLACr. The order matters, as the second part adds up debit boxes
// that the first has filled. The result is true when either of the first two found a row.
bool CombinedAccountDebit::showrecord(std::int32_t entryNo)
{
    data::Connection &cn = run::CompanyConnection();
    // A Null column counts as 0 and shows as 0, not as a blank box.
    auto number = [](const rt::Variant &v) { return v.isNull() ? 0.0 : rt::Val(rt::CStr(v)); };
    auto text = [](const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v); };
    // Each part on its own: one that cannot be read leaves its boxes as they were.
    auto step = [](const auto &f) {
        try {
            f();
        } catch (const rt::Error &e) {
            rt::logSwallowed("CombinedAccountDebit::showrecord", e);
        }
    };
    bool shown = false;
    step([&] {
        for (const entry::Record &c : entry::readRecords(cn, QStringLiteral("SELECT * FROM CADEBIT WHERE EntryNo = ?"), {entryNo})) {
            setDate(c["chlndt"]);
            // Pairs each column with its box. Most share a name, but the additional duty is stored
            // as cvdcr and cvddr, and the two numbers as cenvatno and calgoodsno.
            const std::pair<const char *, forms::TextBox *> boxes[] = {
                {"CenVatBal", CenVatBal},       {"CessBal", CessBal},
                {"CenvatHighCessBal", CenvatHighCessBal}, {"CenVatDebit", CenVatDebit},
                {"CessDebit", CessDebit},       {"CenvatHighCessDebit", CenvatHighCessDebit},
                {"CapBalance", CapBalance},     {"CapBalanceCess", CapBalanceCess},
                {"CapHighCessBal", CapHighCessBal}, {"CapDebit", CapDebit},
                {"CapDebitCess", CapDebitCess}, {"CalDebitHighCess", CalDebitHighCess},
                {"ServiceBalance", ServiceBalance}, {"ServiceBalanceCess", ServiceBalanceCess},
                {"SeviceBalHighCess", SeviceBalHighCess}, {"ServiceDebit", ServiceDebit},
                {"ServiceDebitCess", ServiceDebitCess}, {"ServiceDebitHighCess", ServiceDebitHighCess},
                {"plabal", plabal},             {"placess", placess},
                {"plahcess", plahcess},         {"pladebit", pladebit},
                {"placessdebit", placessdebit}, {"plahcessdebit", plahcessdebit},
                {"cvdcr", addbal},              {"cvddr", adddebit},
                {"cenvatno", txtExEntryNo},     {"calgoodsno", txtcapno}};
            for (auto [column, box] : boxes)
                box->setText(plain(number(c[QString::fromLatin1(column)])));
            shown = true;
        }
    });
    step([&] {
        const auto heads = entry::readRecords(cn, QStringLiteral("SELECT * FROM InvHead WHERE ENTRYNO = ?"), {entryNo});
        // Without a document the part ends here, and shown keeps whatever the first part made of
        // it.
        if (heads.empty())
            return;
        const entry::Record &h = heads.front();
        DebitChlnNo = std::int32_t(number(h["chlnno"]));
        setDate(h["chlndt"]);
        cmbPayment->setText(text(h["Payment"]));
        txtParticulars->setText(text(h["DebitParticular"]));
        // Set ahead of the amounts below: a change of type runs typeChanged, which blanks the
        // payable boxes, txtCVD and txtServiceTax.
        cmbType->setText(text(h["cenvatEntryType"]));
        txtCVD->setText(plain(number(h["cvd"])));
        txtServiceTax->setText(plain(number(h["ServiceTax"])));
        TXTREMARK->setText(text(h["remark"]));
        // What was paid, from every account.
        txtCenvatDr->setText(plain(number(h["cenvat"]) + amount(pladebit) + amount(ServiceDebit) + number(h["cvd"]) + amount(CapDebit)));
        // InvHead holds only the Cenvat share, so the other accounts' debits are added from the
        // boxes. A stored cess of 10 with 5 from PLA, 3 from service tax and 2 from capital goods
        // shows as 20.
        txtEdCessDr->setText(plain(number(h["edamt"]) + amount(placessdebit) + amount(ServiceDebitCess) + amount(CapDebitCess)));
        txthedcess->setText(
            plain(number(h["hedamt"]) + amount(ServiceDebitHighCess) + amount(plahcessdebit) + amount(CalDebitHighCess)));
        shown = true;
    });
    step([&] {
        // trantype 0 marks the debit side of the PLA account. An entry without such a row leaves
        // txtplano as it was and does not affect the result.
        const auto pla = entry::readRecords(cn, QStringLiteral("SELECT PLANO FROM PLACr WHERE entryno = ? AND trantype = 0"), {entryNo});
        if (!pla.empty())
            txtplano->setText(text(pla.front()["PLANO"]));
    });
    return shown;
}
