/*
 * Keeps ServiceTaxCr: the screen lists its entries, shows the picked one and adds, changes or
 * deletes a row. Form_Load leaves the entry frame disabled; toolbarAdd and toolbarEdit open it and
 * set AddMode and EditMode, and saverecord reads AddMode to decide between new numbers and the row
 * already known. ServiceEntryNo ties the steps together: pickFromList or a finished save sets it,
 * and a later edit or delete acts on it. The mapping in fields() serves writing and showing alike,
 * so the two stay in step.
 */
#include "excise/frmsertaxcredit.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "excise/exciseaccounts.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <tuple>

namespace {

const QString NoProvider = QStringLiteral("Please Select Customer Name From List");

// The serial box takes typed text, hence the pass through NumericValue before the conversion to an
// integer. When adding, saverecord treats a result of 0 or less as no serial given.
std::int32_t boxNumber(const forms::TextBox *box) { return rt::CLng(rt::Variant(NumericValue(box->Text()))); }

// A balance is shown only while credit is left.
QString balanceText(double amount) { return amount > 0 ? rt::Format(rt::Variant(amount), QStringLiteral("#0.000")) : QString(); }

// Decides how fillGrid reads the search text: "12" is looked up as an entry number, "12A" as a
// provider name.
bool allDigits(const QString &text)
{
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    // Empty text is not a number, so fillGrid falls through to its second test and lists without a
    // filter.
    return !text.isEmpty();
}

// Starts with WHERE, so a further condition is appended with AND, and its parameter must come
// after the two dates of yearParams. Both ends of the year are included.
const QString InYear = QStringLiteral(" WHERE EntryDate >= ? AND EntryDate <= ?");

data::Params yearParams() { return {rt::Variant(run::YearStartDate), rt::Variant(run::YearEndDate)}; }

} // namespace

frmSerTaxCredit::frmSerTaxCredit() : FindEntryScreen(QStringLiteral("frmSerTaxCredit")) {}

// The key handler holds a pointer to this screen, so it has to go before the screen does. The test
// covers a screen destroyed before CreateControls made the box.
frmSerTaxCredit::~frmSerTaxCredit()
{
    // The controls outlive this part of the screen: their keys reach nothing.
    if (txtdocno)
        txtdocno->KeyPress = nullptr;
}

void frmSerTaxCredit::CreateControls()
{
    setCaption(QStringLiteral("Service Tax Credit Entry"));
    setDesignSize(14400, 7900);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 8800, 6800, 120);
    make(Frame8, QStringLiteral("Frame8"), Frame1);
    Frame8->Move(120, 200, 8560, 4100);
    // The running height at which the next row goes. The lambdas row and amount both hold it by
    // reference and move it on, so the order of the calls is the order on the screen.
    double top = 240;
    // A row moves top on by its height plus 110: DTPicker1 stands at 240, DTPicker2 at 665,
    // txtbillno at 1090. The caption sits 30 lower than its box.
    auto row = [&](auto *&slot, const char *name, const char *label, double width = 4800, double height = 315) {
        caption(QString::fromLatin1(label), Frame8, 120, top + 30, 2500);
        make(slot, QString::fromLatin1(name), Frame8);
        slot->Move(2640, top, width, height);
        top += height + 110;
    };
    row(DTPicker1, "DTPicker1", "Transaction Date", 1800);
    DTPicker1->setFormat(forms::dtpShortDate);
    // Shares the first row with DTPicker1, so it is placed by hand and leaves top alone. Its 240
    // and 270 repeat that row's position and must change with it.
    caption(QStringLiteral("Chln  No"), Frame8, 4620, 270, 900);
    make(txtchlnno, QStringLiteral("txtchlnno"), Frame8);
    txtchlnno->Move(5580, 240, 1860, 315);
    row(DTPicker2, "DTPicker2", "Payment Date", 1800);
    DTPicker2->setFormat(forms::dtpShortDate);
    row(txtbillno, "txtbillno", "Bill No");
    txtbillno->setMaxLength(50);
    row(DTPicker3, "DTPicker3", "Bill Date", 1800);
    DTPicker3->setFormat(forms::dtpShortDate);
    row(txtdocno, "txtdocno", "Service Provider Name");
    row(txteccno, "txteccno", "Service Tax Reg. No.");
    txteccno->setMaxLength(100);
    // Taller than the other rows: it moves the category down by 810 instead of 425.
    row(txtaddress, "txtaddress", "Service Provider Address", 4800, 700);
    txtaddress->setMultiLine(true);
    row(txtcategory, "txtcategory", "Service Provider Category");
    txtcategory->setStyle(forms::vbComboDropdown);

    make(Frame3, QStringLiteral("Frame3"), Frame1);
    Frame3->setCaption(QStringLiteral("Service Tax"));
    Frame3->Move(120, 4380, 8560, 2250);
    // Positions count from the top of the containing frame, so the count starts again for Frame3.
    top = 300;
    auto amount = [&](forms::TextBox *&slot, const char *name, const char *label) {
        caption(QString::fromLatin1(label), Frame3, 120, top + 30, 2500);
        make(slot, QString::fromLatin1(name), Frame3);
        slot->Move(2640, top, 1800, 315);
        slot->setAlignment(forms::vbRightJustify);
        top += 425;
    };
    amount(txtamount, "txtamount", "Amount");
    amount(txtdebser, "txtdebser", "Service Tax");
    amount(txtdebcess, "txtdebcess", "Education Cess");
    amount(txtdebhighcess, "txtdebhighcess", "High. Education Cess");
    // The credit left in each account, beside the amounts; worked out, never typed.
    double balanceTop = 160;
    // The tuples carry the addresses of the member pointers, because make() has to fill the
    // members themselves. The frames stand at 160, 840 and 1520; the last ends at 2160, inside the
    // 2250 of Frame3.
    for (auto [frame, frameName, title, box, boxName] :
         {std::tuple{&FrameService, "FrameService", "Service Tax", &txtservice, "txtservice"},
          std::tuple{&FrameCess, "FrameCess", "Education Cess", &txteducess, "txteducess"},
          std::tuple{&FrameHighCess, "FrameHighCess", "Secondary And  Higher Secondry Edu Cess", &txthighcess, "txthighcess"}}) {
        make(*frame, QString::fromLatin1(frameName), Frame3);
        (*frame)->setCaption(QString::fromLatin1(title));
        (*frame)->Move(4540, balanceTop, 3940, 640);
        caption(QStringLiteral("Balance"), *frame, 120, 290, 800);
        make(*box, QString::fromLatin1(boxName), *frame);
        (*box)->Move(960, 260, 2700, 300);
        (*box)->setAlignment(forms::vbRightJustify);
        (*box)->setLocked(true);
        balanceTop += 680;
    }

    // Captures this, which is why the destructor takes the handler off again.
    txtdocno->KeyPress = [this](int &KeyAscii) { providerLookup(KeyAscii); };

    makeFindFrame(9040, 5240, 6800);

    makeToolbar(7800, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1260, .width = 1200});
    Picture1->Move(0, 7000, 7800, 780);
}

void frmSerTaxCredit::Form_Load()
{
    try {
        DTPicker1->setValue(rt::Variant(rt::Today()));
        DTPicker2->setValue(rt::Variant(rt::Today()));
        // Four columns, in the order in which fillGrid builds its lines; a column added here needs
        // a width below and a value there.
        MSFlexGrid1->setFormatString(QStringLiteral("Entry No |< chlnno|< Provider Name |< Transaction Date"));
        const double widths[] = {800, 800, 3200, 800};
        for (int c = 0; c < 4; ++c)
            MSFlexGrid1->setColWidth(c, widths[c]);
        ResetFlexGrid(*MSFlexGrid1);
        Frame1->setEnabled(false);
        Frame2->setEnabled(false);
        // Edit and delete work on ServiceEntryNo, so they wait until pickFromList has set it.
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
        // Comes last because it queries the database: if that fails, the message appears over a
        // screen that is otherwise set up.
        showBalances();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Reckons as of today, whatever date the entry carries. The same three boxes belong to fields(),
// so they are saved with an entry, and showrecord puts the stored figures in place of these.
void frmSerTaxCredit::showBalances()
{
    const excise::Heads left = excise::serviceTaxBalance(run::CompanyConnection(), rt::Today());
    txtservice->setText(balanceText(left.basic));
    txteducess->setText(balanceText(left.cess));
    txthighcess->setText(balanceText(left.highCess));
}

void frmSerTaxCredit::providerLookup(int &KeyAscii)
{
    // Must run before the next line, which wipes the key.
    RememberKeyChar(std::int16_t(KeyAscii));
    // KeyAscii is a reference: zeroing it swallows the key, so typing opens the list instead of
    // changing the name.
    KeyAscii = 0;
    try {
        const auto settings = entry::readRecords(run::CompanyConnection(), QStringLiteral("SELECT chkallparty FROM Utility"));
        // Just an "N" in the first Utility row narrows the list to customers. With another value,
        // or with no row at all, the parties of all types are offered.
        const bool customersOnly = !settings.empty() && rt::CStr(settings.front()["chkallparty"]) == QLatin1String("N");
        QString sql = QStringLiteral("select partyName, txtplano, Address from PartyMaster");
        if (customersOnly)
            sql += QStringLiteral(" where partytype = 'Customer'");
        FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Party Name"), 5000},
                                       {QStringLiteral("Service Tax"), 3000},
                                       {QStringLiteral("Address"), 3000}});
        // The result follows the column order of the SELECT: name, txtplano, address. Without a
        // choice the three boxes keep what they had.
        if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty()) {
            txtdocno->setText(rt::Trim(run::HelpResult.at(0)));
            txteccno->setText(run::HelpResult.value(1));
            txtaddress->setText(run::HelpResult.value(2));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Outside the try, so the focus moves on after a choice, a cancelled list or an error alike.
    txtcategory->SetFocus();
}

bool frmSerTaxCredit::validate()
{
    if (txtbillno->Text().isEmpty())
        return entry::refuseEntry(NoProvider, txtbillno);
    if (txtdocno->Text().isEmpty())
        return entry::refuseEntry(NoProvider, txtdocno);
    return true;
}

// The names are the column names of ServiceTaxCr. A box added here is both saved and shown; the
// serial and the dates are not text taken over as it stands, so saverecord and showrecord handle
// them separately.
entry::Fields frmSerTaxCredit::fields() const
{
    return {{"txtbillno", txtbillno},
            {"txtdocno", txtdocno},
            {"txteccno", txteccno},
            {"txtaddress", txtaddress},
            {"txtcategory", txtcategory},
            {"txtamount", txtamount, entry::As::Number},
            {"txtdebser", txtdebser, entry::As::Number},
            {"txtdebcess", txtdebcess, entry::As::Number},
            {"txtdebhighcess", txtdebhighcess, entry::As::Number},
            {"txtservice", txtservice, entry::As::Number},
            {"txteducess", txteducess, entry::As::Number},
            {"txthighcess", txthighcess, entry::As::Number}};
}

bool frmSerTaxCredit::saverecord()
{
    // Worked on as local copies: the callback may change them, and ServiceEntryNo takes the new
    // number only once the save has succeeded.
    std::int32_t entryNo = ServiceEntryNo;
    std::int32_t serial = boxNumber(txtchlnno);
    const bool adding = AddMode;
    // Beside other desks' saves: its entry number and serial under the credits' numbering lock.
    const bool saved = writeRecord([&](data::Connection &cn) {
        if (adding) {
            entryNo = GetNextNumber(QStringLiteral("SELECT MAX(Entryno) FROM ServiceTaxCr"));
            // Another desk may have stored the proposed serial meanwhile.
            data::Params taken = yearParams();
            // Third parameter, after the two year dates, matching the order of the placeholders in
            // the query below.
            taken.push_back(serial);
            // The proposed serial is kept if it is still free in the year. If two desks were both
            // offered 15, the first to save gets it, and the second finds it taken and draws a new
            // number. A serial of 0 or less skips the query and draws one at once.
            if (serial <= 0 ||
                !entry::readRecords(cn, QStringLiteral("SELECT 1 FROM ServiceTaxCr") + InYear + QStringLiteral(" AND chlnno = ? LIMIT 1"), taken)
                     .empty())
                serial = GetNextNumber(QStringLiteral("SELECT MAX(chlnno) FROM ServiceTaxCr") + InYear, yearParams());
        }
        entry::Fields row = fields();
        row.push_back({"chlnno", serial});
        row.push_back({"EntryDate", rt::Variant(DTPicker1->date())});
        row.push_back({"DTPicker3", rt::Variant(DTPicker3->date())});
        row.push_back({"clientcode", run::CompanyCode});
        // The last argument chooses between a new row and a change to the row with this Entryno.
        entry::writeRow(cn, QStringLiteral("ServiceTaxCr"), {QStringLiteral("Entryno"), entryNo}, row, adding);
        return rt::Variant(entryNo);
    });
    if (saved)
        ServiceEntryNo = entryNo;
    return saved;
}

// Leaves txtcategory alone, since ADDCLICK carries its text over, and leaves ServiceEntryNo alone,
// since showrecord calls this while loading that very entry.
void frmSerTaxCredit::cleartext()
{
    for (forms::TextBox *box : {txtchlnno, txtbillno, txtdocno, txteccno, txtaddress, txtamount, txtdebser, txtdebcess,
                                txtdebhighcess, txtservice, txteducess, txthighcess, txtSearch})
        box->setText(QString());
    DTPicker1->setValue(rt::Variant(rt::Today()));
    DTPicker2->setValue(rt::Variant(rt::Today()));
}

// Runs for a new entry and for an edit alike, after the mode flags are set.
void frmSerTaxCredit::ADDCLICK()
{
    EntryScreen::ADDCLICK();
    try {
        // The list anew; the category shown stays (an edit keeps the loaded one).
        const QString shown = txtcategory->Text();
        // The text was read before the list is emptied and goes back after the refill, so a typed
        // category that is not in the list survives too.
        txtcategory->Clear();
        // The choices come from the saved entries themselves: a new category typed once is offered
        // after its entry is saved. Null and blank ones fold into a single empty item.
        for (const entry::Record &r : entry::readRecords(run::CompanyConnection(),
                                                         QStringLiteral("SELECT DISTINCT trim(ifnull(txtcategory, '')) AS c "
                                                                        "FROM ServiceTaxCr ORDER BY 1")))
            txtcategory->AddItem(rt::CStr(r["c"]));
        txtcategory->setText(shown);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmSerTaxCredit::CANCELCLICK()
{
    // 1 and 2 are the toolbar places of EDIT and DELETE, the pair Form_Load disables.
    browse({1, 2}, Frame1);
    AddMode = false;
    EditMode = false;
}

void frmSerTaxCredit::toolbarAdd()
{
    Frame1->setEnabled(true);
    AddMode = true;
    EditMode = false;
    DTPicker1->SetFocus();
    ADDCLICK();
    try {
        // Sets all three pickers, as cleartext leaves DTPicker3 out.
        for (forms::DTPicker *picker : {DTPicker1, DTPicker2, DTPicker3})
            picker->setValue(rt::Variant(rt::Today()));
        // A proposal, not a reservation: no lock is held while the user types, so saverecord
        // checks the number again. Cancelling uses none up.
        txtchlnno->setText(QString::number(GetNextNumber(QStringLiteral("SELECT MAX(chlnno) FROM ServiceTaxCr") + InYear, yearParams())));
        showBalances();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ServiceEntryNo stays as picked, and saverecord changes that row.
void frmSerTaxCredit::toolbarEdit()
{
    Frame1->setEnabled(true);
    Frame2->setEnabled(false);
    EditMode = true;
    AddMode = false;
    ADDCLICK();
}

void frmSerTaxCredit::toolbarSave() { saveThenBrowse([this] { return saverecord(); }); }

void frmSerTaxCredit::toolbarDelete()
{
    // Copied into the callback, so the delete keeps to the entry that was current at the click.
    const std::int32_t entryNo = ServiceEntryNo;
    // A returned text refuses the delete, and the DELETE below it is then not reached; nullopt
    // means the row was dealt with.
    deleteEntry([entryNo](data::Connection &cn) -> std::optional<QString> {
        if (run::CurrentRoleId == 1)
            return entry::noDeleteRightsText();
        cn.execute(QStringLiteral("DELETE FROM ServiceTaxCr WHERE EntryNo = ?"), {entryNo});
        return std::nullopt;
    });
}

void frmSerTaxCredit::toolbarView() { startFinding(Frame1); }

void frmSerTaxCredit::fillGrid()
{
    try {
        const QString text = rt::Trim(txtSearch->Text());
        QString where;
        data::Params params;
        // Matches the beginning of the entry number: "12" finds 12, 120 and 1234, but not 112.
        if (allDigits(text)) {
            where = QStringLiteral(" WHERE CAST(Entryno AS TEXT) LIKE ?");
            // Digits alone hold no LIKE wildcards, so no escaping is needed here, unlike for the
            // name below.
            params.push_back(text + QStringLiteral("%"));
        } else if (!text.isEmpty()) {
            where = QStringLiteral(" WHERE txtdocno LIKE ? ESCAPE '\\'");
            params.push_back(data::Connection::likePrefix(text));
        }
        // Serials start again each year, so entries of different years can share one; Entryno then
        // settles their order.
        const auto entries = entry::readRecords(
            run::CompanyConnection(),
            QStringLiteral("SELECT Entryno, chlnno, txtdocno, EntryDate FROM ServiceTaxCr") + where +
                QStringLiteral(" ORDER BY chlnno, Entryno"),
            params);
        std::vector<QStringList> lines;
        for (const entry::Record &e : entries) {
            const rt::Variant date = e["EntryDate"];
            lines.push_back({rt::CStr(e["Entryno"]), rt::CStr(e["chlnno"]), rt::CStr(e["txtdocno"]),
                             date.isNull() ? QString() : rt::CStr(rt::Variant(date.toDate()))});
        }
        showLines(lines);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmSerTaxCredit::pickFromList()
{
    try {
        const std::optional<std::int32_t> picked = pickedEntry();
        if (!picked)
            return;
        // Set before loading, so that edit and delete refer to the entry being shown.
        ServiceEntryNo = *picked;
        showrecord(ServiceEntryNo);
        Command1[1]->setEnabled(true);
        Command1[2]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmSerTaxCredit::showrecord(std::int32_t entryNo)
{
    // Clears first, so nothing of the entry shown before remains in these boxes, even when the row
    // is gone and the method returns false.
    cleartext();
    const auto rows = entry::readRecords(run::CompanyConnection(), QStringLiteral("SELECT * FROM ServiceTaxCr WHERE Entryno = ?"), {entryNo});
    if (rows.empty())
        return false;
    const entry::Record &d = rows.front();
    // Each field on its own: one that cannot be shown is passed over.
    auto step = [](const auto &f) {
        try {
            f();
        } catch (const rt::Error &e) {
            rt::logSwallowed("frmSerTaxCredit::showrecord", e);
        }
    };
    // A missing date keeps the one cleartext has just set, which is today.
    step([&] {
        if (!d["EntryDate"].isNull())
            DTPicker1->setValue(d["EntryDate"]);
    });
    step([&] {
        if (!d["DTPicker3"].isNull())
            DTPicker3->setValue(d["DTPicker3"]);
    });
    // Handed over one at a time: with the whole list in a single call, the first error would drop
    // the boxes after it.
    for (const entry::Field &f : fields())
        step([&] { entry::showRecord(d, {f}); });
    step([&] { txtchlnno->setText(d["chlnno"].isNull() ? QString() : rt::CStr(d["chlnno"])); });
    return true;
}
