/*
 * Builds and drives the complaint screen: an entry frame on the left, a find frame on the right, a
 * toolbar below. Picking a customer fills the order list and picking an order fills the item list,
 * with BillMode telling whether orders or invoices are read. ShownComplaintNo ties the actions
 * together: showrecord sets it, and editing, deleting and printing work on it. Saving and showing
 * share one list of columns and controls, fields(), so a column added there takes part in both.
 */
#include "complaints/frmcomplententry.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "complaints/complaintprint.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "state/runstate.h"

namespace {

const QString Report = QStringLiteral("rptComplaintReport.rpt");
const QString NothingShown = QStringLiteral("Please Show A Complaint From The List First");
// Serves twice: customerCode runs it alone and fillGrid puts it in brackets inside a larger
// statement. It has to keep one result column and one placeholder to fit both.
const QString CustomerOf =
    QStringLiteral("SELECT partyCode FROM PartyMaster WHERE partytype = 'Customer' AND partyname = ?");

// A step that fails is passed over: the rest of the clearing still happens.
template <class F>
void quietly(F &&f)
{
    // Just rt::Error is caught and logged; an exception of another type still leaves the helper.
    try {
        f();
    } catch (const rt::Error &e) {
        rt::logSwallowed("frmComplentEntry: a step", e);
    }
}

} // namespace

frmcomplententry::frmcomplententry() : EntryScreen(QStringLiteral("frmcomplententry")) {}

void frmcomplententry::CreateControls()
{
    setCaption(QStringLiteral("Complaint Entry"));
    setDesignSize(15900, 9600);
    makeHeading(Label11, QStringLiteral("Label11"), QStringLiteral("Customer Complaint Entry"), 4000, 240, 5000);
    Label11->setFontSize(14);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 8500, 7800, 780);
    // These boxes take typed text as well as picks from the list, which is why customerStep,
    // orderStep and validate test the text against the list before using it.
    auto combo = [&](forms::ComboBox *&slot, const char *name, double left, double top, double width) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(left, top, width, 315);
        slot->setStyle(forms::vbComboDropdown);
        slot->setAutoComplete(true);
    };
    auto memo = [&](forms::TextBox *&slot, const char *name, const char *label, double top, double height, int length) {
        caption(QString::fromLatin1(label), Frame1, 120, top + 30, 1560);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(1700, top, 6600, height);
        slot->setMultiLine(true);
        slot->setMaxLength(length);
    };
    caption(QStringLiteral("Complaint No"), Frame1, 120, 270, 1560);
    make(txtdocno, QStringLiteral("txtdocno"), Frame1);
    txtdocno->Move(1700, 240, 1500, 315);
    // The number is taken at the save; the box only shows it.
    txtdocno->setLocked(true);
    caption(QStringLiteral("Date"), Frame1, 3500, 270, 600);
    make(DTPicker1, QStringLiteral("DTPicker1"), Frame1);
    DTPicker1->Move(4100, 240, 1600, 315);
    DTPicker1->setFormat(forms::dtpShortDate);
    make(optbiil, QStringLiteral("optbiil"), Frame1);
    optbiil->setCaption(QStringLiteral("Bill No"));
    optbiil->Move(6000, 240, 1500, 315);
    caption(QStringLiteral("Cust Name"), Frame1, 120, 690, 1560);
    combo(cmbcustname, "cmbcustname", 1700, 660, 6600);
    caption(QStringLiteral("Farmer Name"), Frame1, 120, 1110, 1560);
    combo(cmbfarmername, "cmbfarmername", 1700, 1080, 6600);
    memo(txtfarmeradd, "txtfarmeradd", "Farmer Add.", 1500, 600, 1000);
    // Kept as a member, unlike the plain captions, because customerStep rewrites it to "Bill No"
    // or "Po No" to match the list it has loaded.
    make(Label4, QStringLiteral("Label4"), Frame1);
    Label4->setCaption(QStringLiteral("Po No"));
    Label4->Move(120, 2230, 1560, 285);
    combo(cmbpono, "cmbpono", 1700, 2200, 2200);
    caption(QStringLiteral("DC No"), Frame1, 4050, 2230, 700);
    combo(cmbdcno, "cmbdcno", 4750, 2200, 1500);
    caption(QStringLiteral("Date "), Frame1, 6320, 2230, 500);
    make(mdate, QStringLiteral("mdate"), Frame1);
    mdate->Move(6850, 2200, 1560, 315);
    mdate->setFormat(forms::dtpShortDate);
    caption(QStringLiteral("Item Code"), Frame1, 120, 2650, 1560);
    combo(cmbitemcode, "cmbitemcode", 1700, 2620, 3400);
    caption(QStringLiteral("Gat No-"), Frame1, 120, 3070, 1560);
    combo(cmbgatno, "cmbgatno", 1700, 3040, 3400);
    caption(QStringLiteral("Crop "), Frame1, 120, 3490, 1560);
    combo(cmbcrop, "cmbcrop", 1700, 3460, 3400);
    caption(QStringLiteral("Area"), Frame1, 120, 3910, 1560);
    combo(cmbaria, "cmbaria", 1700, 3880, 2200);
    caption(QStringLiteral("Material type"), Frame1, 4050, 3910, 1300);
    combo(cmbmtype, "cmbmtype", 5400, 3880, 2900);
    memo(txtcompdetails, "txtcompdetails", "Complaint Details", 4320, 900, 1000);
    memo(txtroot, "txtroot", "Root Cause", 5320, 700, 250);
    memo(txtcorrective, "txtcorrective", "Corrective Action", 6120, 700, 250);
    memo(txtremarks, "txtremarks", "Remarks", 6920, 700, 500);

    // Typing and picking both run the step. The step returns before any query unless the text is
    // found in the list, so a half-typed name leaves the order list as it is.
    cmbcustname->Change = [this] { customerStep(); };
    cmbcustname->Click = [this] { customerStep(); };
    cmbpono->Change = [this] { orderStep(); };
    cmbpono->Click = [this] { orderStep(); };
    // Tied to the pick alone, so typing a new farmer's name does not look up an address.
    cmbfarmername->Click = [this] { farmerStep(); };

    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(8760, 780, 7000, 7800);
    auto *searchBy = make<forms::Label>(QStringLiteral("Label20"), Frame2);
    searchBy->setCaption(QStringLiteral("Search By"));
    searchBy->Move(200, 330, 1000, 285);
    make(cmbsearch, QStringLiteral("cmbsearch"), Frame2);
    cmbsearch->Move(1200, 300, 2400, 315);
    // A pick-only list, so fillGrid can compare its text with fixed words. Changing the choice
    // empties the search text, which belonged to the earlier choice.
    cmbsearch->setStyle(forms::vbComboDropdownList);
    cmbsearch->Change = [this] { txtsearch->setText(QString()); };
    cmbsearch->Click = [this] { txtsearch->setText(QString()); };
    make(txtsearch, QStringLiteral("txtsearch"), Frame2);
    txtsearch->Move(1200, 720, 2400, 315);
    // The button belongs to the toolbar's array under index 6 although it sits in the find frame;
    // toolbarOther answers that index.
    entry::build({{6, "SEARCH"}}, {.left = 3800, .step = 1200, .width = 1500, .top = 300, .height = 735},
                 [this](int i) { return make(Command1, i, QStringLiteral("Command1"), Frame2); },
                 [this](int i) { Command1_Click(i); });
    make(MSFlexGrid1, QStringLiteral("MSFlexGrid1"), Frame2);
    MSFlexGrid1->Move(200, 1200, 6600, 6400);
    MSFlexGrid1->DblClick = [this] { MSFlexGrid1_DblClick(); };

    makeToolbar(8500, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1200, .width = 1140});
    Picture1->Move(120, 8700, 8500, 720);
    make(Command2, QStringLiteral("Command2"), Picture1);
    Command2->setCaption(QStringLiteral("PRINT"));
    // Six toolbar buttons at a step of 1200 take up 7200, so with a margin of 60 the seventh place
    // starts at 7260.
    Command2->Move(7260, 60, 1140, 600);
    Command2->Click = [this] { Command2_Click(); };

    // The complaint itself first, then where the material was used, then the find and toolbar.
    int tab = 1;
    // The loop calls through each pointer, so it has to stay behind all the make calls and
    // makeToolbar above.
    for (forms::Control *c : std::initializer_list<forms::Control *>{
             txtdocno, DTPicker1, cmbcustname, cmbpono, cmbitemcode, txtcompdetails, txtroot, txtcorrective, txtremarks,
             optbiil, cmbfarmername, txtfarmeradd, cmbdcno, cmbgatno, cmbcrop, cmbaria, cmbmtype, mdate, cmbsearch, txtsearch,
             Command1[6], MSFlexGrid1, Command1[0], Command1[1], Command1[2], Command1[3], Command1[4], Command1[5], Command2})
        c->setTabIndex(tab++);
}

void frmcomplententry::Form_Load()
{
    try {
        PrepareForm(*this);
        setCaption(QString());
        // fillGrid compares these texts word for word. A text changed here alone would match no
        // branch there, and the search would list all complaints.
        for (const char *by : {"Complaint No", "Customer Name", "PO No"})
            cmbsearch->AddItem(QString::fromLatin1(by));
        DTPicker1->setValue(rt::Variant(rt::Today()));
        mdate->setValue(rt::Variant(rt::Today()));
        FillCombo(*cmbcustname, QStringLiteral("SELECT partyname FROM PartyMaster WHERE partytype = 'Customer'"),
                  QStringLiteral("partyname"));
        // The bars part the columns, whose order is that of the SELECT in fillGrid. The complaint
        // number has to stay in column 0, where MSFlexGrid1_DblClick reads it.
        MSFlexGrid1->setFormatString(QStringLiteral("Complaint No |< Date |< Customer Name |< PO NO"));
        // A date needs a little more than 1000 twips to show whole.
        MSFlexGrid1->setColWidth(1, 1150);
        MSFlexGrid1->setColWidth(2, 2500);
        MSFlexGrid1->setColWidth(3, 1500);
        // The entry boxes stay locked until ADD or EDIT opens them, while the find frame can be
        // used at once.
        Frame1->setEnabled(false);
        Frame2->setEnabled(true);
        // EDIT and DELETE wait for a complaint to be shown.
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmcomplententry::Form_Resize() { ResizeFormControls(*this); }

// The one list of column and control pairs, used by saverecord and showrecord. Both dates go in as
// values read at the call, not as controls, so showrecord sets the pickers itself. The customer
// code is left out because the screen holds just the name; saverecord adds it. The later columns
// bear the names of their controls, and fillEarlierValues relies on that.
entry::Fields frmcomplententry::fields() const
{
    return {{"docdate", rt::Variant(DTPicker1->date())},
            {"pono", cmbpono},
            {"description", cmbitemcode},
            {"complaintdetails", txtcompdetails},
            {"rootcause", txtroot},
            {"correctiveaction", txtcorrective},
            {"remark", txtremarks},
            {"cmbfarmername", cmbfarmername},
            {"txtfarmeradd", txtfarmeradd},
            {"cmbdcno", cmbdcno},
            {"cmbgatno", cmbgatno},
            {"cmbcrop", cmbcrop},
            {"cmbaria", cmbaria},
            {"cmbmtype", cmbmtype},
            {"mdate", rt::Variant(mdate->date())}};
}

// Turns the name in the customer box into its party code. A name without a customer row gives 0,
// not an error, so the callers' queries then run for party 0.
std::int32_t frmcomplententry::customerCode(data::Connection &cn) const
{
    const rt::Variant code = cn.scalar(CustomerOf, {cmbcustname->Text()});
    return code.isNull() ? 0 : rt::CLng(code);
}

void frmcomplententry::customerStep()
{
    if (!ComboContainsText(*cmbcustname))
        return;
    try {
        const data::Params customer{customerCode(run::CompanyConnection())};
        // The tick is read here and nowhere else, so BillMode describes the list being loaded.
        // orderStep goes by BillMode and not by the tick, which may have been changed since, and
        // so reads the table its number came from.
        BillMode = optbiil->Value() == forms::vbChecked;
        if (BillMode) {
            FillCombo(*cmbpono,
                      QStringLiteral("SELECT DISTINCT chlnno FROM InvHead WHERE partycode = ? AND invtype = 'EI' ORDER BY chlnno"),
                      QStringLiteral("chlnno"), customer);
            Label4->setCaption(QStringLiteral("Bill No"));
        } else {
            FillCombo(*cmbpono, QStringLiteral("SELECT DISTINCT PONO FROM POHeader WHERE custcode = ? ORDER BY PONO"),
                      QStringLiteral("PONO"), customer);
            Label4->setCaption(QStringLiteral("Po No"));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmcomplententry::orderStep()
{
    if (!ComboContainsText(*cmbpono))
        return;
    try {
        const QString number = rt::Trim(cmbpono->Text());
        // The two kinds of number are compared differently. With " 125 " in the box, the trimmed
        // text is "125"; the bill branch binds it as the number 125, the order branch as the text
        // "125". The bill branch repeats the kind and customer conditions that filled the list.
        if (BillMode) {
            // The items of the chosen invoice's own lines.
            FillCombo(*cmbitemcode,
                      QStringLiteral("SELECT p.PartNo FROM InvDtl d "
                                     "INNER JOIN InvHead h ON h.ENTRYNO = d.ENTRYNO AND h.chlnno = d.chlnno "
                                     "INNER JOIN ProductMaster p ON p.ProductCode = d.productcode "
                                     "WHERE h.invtype = 'EI' AND h.partycode = ? AND h.chlnno = ? ORDER BY p.PartNo"),
                      QStringLiteral("PartNo"),
                      {customerCode(run::CompanyConnection()), rt::CDbl(rt::Variant(NumericValue(number)))});
        } else {
            FillCombo(*cmbitemcode,
                      QStringLiteral("SELECT p.PartNo FROM PODetail d INNER JOIN ProductMaster p ON p.ProductCode = d.productcode "
                                     "WHERE d.pono = ? ORDER BY p.PartNo"),
                      QStringLiteral("PartNo"), {number});
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmcomplententry::farmerStep()
{
    try {
        // The address comes from the lowest-numbered complaint that names this farmer, so later
        // complaints with another address do not count. When no complaint names the farmer, the
        // address box keeps its text.
        const auto rows = entry::readRecords(run::CompanyConnection(),
                                             QStringLiteral("SELECT txtfarmeradd FROM ComplaintEntry WHERE cmbfarmername = ? "
                                                            "ORDER BY complaintno LIMIT 1"),
                                             {cmbfarmername->Text()});
        if (!rows.empty())
            txtfarmeradd->setText(rt::Trim(rt::CStr(rows.front()["txtfarmeradd"])));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Checks run in the order the lists depend on each other: customer, order, item, then the details
// text. The first failure ends the check with its own message. The three boxes must hold a text of
// their current list, so an order number that customerStep did not load is refused.
bool frmcomplententry::validate()
{
    if (!ComboContainsText(*cmbcustname))
        return entry::refuseEntry(QStringLiteral("Please Select Customer Name From List"), cmbcustname);
    if (!ComboContainsText(*cmbpono))
        return entry::refuseEntry(QStringLiteral("Please Select PO No From List"), cmbpono);
    if (!ComboContainsText(*cmbitemcode))
        return entry::refuseEntry(QStringLiteral("Please Select Item Code From List"), cmbitemcode);
    if (txtcompdetails->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter Compliant Details"), txtcompdetails);
    return true;
}

bool frmcomplententry::saverecord()
{
    // Mode and number are copied before the write begins, so the whole write works with one choice
    // between a new row and the shown one.
    const bool adding = AddMode;
    const std::int32_t shown = ShownComplaintNo;
    // Beside other desks' saves: its number under the complaints' numbering lock, its customer held.
    return writeRecord([&](data::Connection &cn) {
        // A new number is drawn again here instead of being read from the box. If ADD showed 41
        // and another desk has saved 41 since, this save takes 42. An edit keeps the number of the
        // complaint shown.
        const std::int32_t number =
            adding ? GetNextNumber(QStringLiteral("SELECT MAX(complaintno) FROM ComplaintEntry")) : shown;
        entry::Fields row = fields();
        // Goes in as the second column, behind docdate. The code is looked up over the connection
        // that does the write, from the name in the box at that moment.
        row.insert(row.begin() + 1, {"custcode", customerCode(cn)});
        entry::writeRow(cn, QStringLiteral("ComplaintEntry"), {QStringLiteral("complaintno"), number}, row, adding);
        return rt::Variant(number);
    });
}

std::vector<references::SavedRows> frmcomplententry::savedRows(const rt::Variant &headKey) const
{
    return {{QStringLiteral("ComplaintEntry"), QStringLiteral("complaintno=?"), {headKey}}};
}

// Loads one complaint into the boxes. When the number has no row it returns false before touching
// anything, so the former complaint stays shown; callers enable EDIT and DELETE on true.
bool frmcomplententry::showrecord(std::int32_t complaintNo)
{
    const auto rows = entry::readRecords(run::CompanyConnection(),
                                         QStringLiteral("SELECT * FROM ComplaintEntry WHERE complaintno = ?"), {complaintNo});
    if (rows.empty())
        return false;
    const entry::Record &r = rows.front();
    ShownComplaintNo = complaintNo;
    txtdocno->setText(rt::CStr(r["complaintno"]));
    if (!r["docdate"].isNull())
        DTPicker1->setValue(r["docdate"]);
    // The row stores the code, so the name is looked up again. It goes in ahead of the order and
    // item, because customerStep finds the orders by the name in this box.
    cmbcustname->setText(GetTextValue(QStringLiteral("SELECT partyname FROM PartyMaster WHERE partytype = 'Customer' AND partyCode = ?"),
                                      QStringLiteral("partyname"), {r["custcode"]}));
    // The order number as stored: the list entries it must match are texts too.
    entry::showRecord(r, fields());
    if (!r["mdate"].isNull())
        mdate->setValue(r["mdate"]);
    return true;
}

// Leaves ShownComplaintNo alone; toolbarAdd, toolbarSave and toolbarCancel set it to 0 themselves.
void frmcomplententry::cleartext()
{
    for (forms::ComboBox *c : {cmbaria, cmbcrop, cmbfarmername})
        quietly([c] { c->setText(QString()); });
    quietly([this] { txtfarmeradd->setText(QString()); });
    for (forms::ComboBox *c : {cmbmtype, cmbgatno})
        quietly([c] { c->setText(QString()); });
    quietly([this] { txtdocno->setText(QString()); });
    quietly([this] { DTPicker1->setValue(rt::Variant(rt::Today())); });
    quietly([this] {
        cmbcustname->setText(QString());
        // Reading the list again brings in customers added since the last clearing.
        FillCombo(*cmbcustname, QStringLiteral("SELECT partyname FROM PartyMaster WHERE partytype = 'Customer'"),
                  QStringLiteral("partyname"));
    });
    quietly([this] {
        // The lists are emptied along with the texts, since they belong to the customer just
        // cleared. Left in place, they would let validate accept the former customer's order for a
        // new one.
        cmbpono->Clear();
        cmbpono->setText(QString());
        cmbitemcode->Clear();
        cmbitemcode->setText(QString());
    });
    for (forms::TextBox *t : {txtcompdetails, txtroot, txtcorrective, txtremarks})
        quietly([t] { t->setText(QString()); });
}

void frmcomplententry::fillEarlierValues()
{
    for (forms::ComboBox *c : {cmbgatno, cmbmtype, cmbcrop, cmbaria, cmbfarmername}) {
        c->Clear();
        // The control's name serves as the column name: for cmbcrop the query reads column
        // cmbcrop. A column name cannot be a bound parameter, so it is quoted into the statement.
        // Renaming one of these five controls breaks the query.
        const QString column = c->objectName();
        // Values are trimmed before DISTINCT applies, so "Wheat" and "Wheat " make one entry. A
        // null counts as the empty text.
        for (const entry::Record &r :
             entry::readRecords(run::CompanyConnection(),
                                QStringLiteral("SELECT DISTINCT trim(ifnull(%1, '')) AS v FROM ComplaintEntry ORDER BY 1")
                                    .arg(data::Connection::quoteName(column))))
            c->AddItem(rt::CStr(r["v"]));
    }
}

void frmcomplententry::ADDCLICK()
{
    try {
        txtdocno->setText(QString::number(GetNextNumber(QStringLiteral("SELECT MAX(complaintno) FROM ComplaintEntry"))));
        entry::showEntry(Command1);
        for (forms::ComboBox *c : {cmbgatno, cmbcrop, cmbaria, cmbmtype, cmbfarmername})
            c->setText(QString());
        fillEarlierValues();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Returns the buttons and both mode flags to browsing but clears neither the boxes nor
// ShownComplaintNo; toolbarSave and toolbarCancel do that around the call.
void frmcomplententry::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {1, 2});
        Frame1->setEnabled(false);
        AddMode = false;
        EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmcomplententry::toolbarAdd()
{
    Frame1->setEnabled(true);
    AddMode = true;
    EditMode = false;
    ShownComplaintNo = 0;
    // Comes before ADDCLICK, which puts the expected number into txtdocno; the other way round the
    // number would be wiped.
    cleartext();
    DTPicker1->SetFocus();
    ADDCLICK();
}

void frmcomplententry::toolbarSave()
{
    // On any other outcome the boxes and the mode stay as they are, so the user can correct the
    // entry and save again.
    if (saveEntry([this] { return saverecord(); }) != entry::Saved::Yes)
        return;
    // Remembered ahead of the clearing, as CANCELCLICK resets EditMode. An edit goes back to
    // browsing, while an add stays in add mode with the cursor on the customer for the next
    // complaint. The number box is then empty, which does no harm because saverecord draws the
    // number itself.
    const bool editing = EditMode;
    cleartext();
    ShownComplaintNo = 0;
    if (editing) {
        CANCELCLICK();
    } else {
        cmbcustname->SetFocus();
    }
}

void frmcomplententry::toolbarEdit()
{
    if (ShownComplaintNo == 0)
        return;
    Frame1->setEnabled(true);
    // With the find frame locked, a double click in its grid cannot load another complaint and
    // move ShownComplaintNo, the number the save writes to.
    Frame2->setEnabled(false);
    EditMode = true;
    AddMode = false;
    cmbcustname->SetFocus();
    entry::showEntry(Command1);
}

void frmcomplententry::toolbarDelete()
{
    const std::int32_t number = ShownComplaintNo;
    if (number == 0)
        return;
    // The number is forgotten on success alone, so after a refused or failed delete the complaint
    // can still be edited or printed.
    if (deleteEntry([number](data::Connection &cn) -> std::optional<QString> {
            cn.execute(QStringLiteral("DELETE FROM ComplaintEntry WHERE complaintno = ?"), {number});
            return std::nullopt;
        }))
        ShownComplaintNo = 0;
}

void frmcomplententry::toolbarView()
{
    Frame1->setEnabled(false);
    Frame2->setEnabled(true);
    Command1[0]->setEnabled(false);
    Command1[3]->setEnabled(false);
    Command1[4]->setEnabled(true);
    entry::showCancel(Command1);
    // Opens on the first row in rowid order, which need not be the lowest complaint number. With
    // an empty table the EDIT and DELETE buttons stay as they were.
    const auto first = entry::readRecords(run::CompanyConnection(),
                                          QStringLiteral("SELECT complaintno FROM ComplaintEntry ORDER BY rowid LIMIT 1"));
    if (!first.empty() && showrecord(rt::CLng(first.front()["complaintno"]))) {
        Command1[1]->setEnabled(true);
        Command1[2]->setEnabled(true);
    }
}

void frmcomplententry::toolbarPrint()
{
    if (ShownComplaintNo == 0) {
        forms::MsgBox(NothingShown, forms::vbInformation);
        return;
    }
    const QString number = QString::number(ShownComplaintNo);
    // For complaint 12 the selection is {ComplaintEntry.complaintno}=12 and the formula is
    // x='complaintno12'. The number comes from ShownComplaintNo, not the box, so a new complaint
    // not yet saved gets the message above instead of a print.
    complaints::printOnMainReport(Report, QStringLiteral("{ComplaintEntry.complaintno}=") + number,
                                  QStringLiteral("x='complaintno") + number + QLatin1Char('\''), QStringLiteral("Complaint"));
}

void frmcomplententry::Command2_Click()
{
    try {
        sys::sleepMs(1000);
        if (ShownComplaintNo == 0) {
            forms::MsgBox(NothingShown, forms::vbInformation);
            return;
        }
        if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
            return;
        // Same report and selection as toolbarPrint, but with an empty formula and an empty window
        // title.
        complaints::printOnMainReport(Report, QStringLiteral("{ComplaintEntry.complaintno}=%1").arg(ShownComplaintNo),
                                      QString(), QString());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmcomplententry::toolbarCancel()
{
    CANCELCLICK();
    cleartext();
    ShownComplaintNo = 0;
}

void frmcomplententry::toolbarOther(int Index)
{
    if (Index == 6)
        fillGrid();
}

void frmcomplententry::fillGrid()
{
    ResetFlexGrid(*MSFlexGrid1);
    MSFlexGrid1->setRows(1);
    try {
        // The condition and its value are set in the same branch, so placeholders and parameters
        // stay in step; with no choice made, both stay empty and all complaints are listed. An
        // unknown customer name becomes code 0 through ifnull, the value customerCode gives too.
        // The left join keeps complaints whose customer row is missing, with no name.
        QString where;
        data::Params params;
        const QString by = cmbsearch->Text();
        if (by == QLatin1String("Complaint No")) {
            where = QStringLiteral(" WHERE c.complaintno = ?");
            params.push_back(NumericValue(txtsearch->Text()));
        } else if (by == QLatin1String("Customer Name")) {
            where = QStringLiteral(" WHERE c.custcode = ifnull((") + CustomerOf + QStringLiteral("), 0)");
            params.push_back(txtsearch->Text());
        } else if (by == QLatin1String("PO No")) {
            where = QStringLiteral(" WHERE c.pono = ?");
            params.push_back(txtsearch->Text());
        }
        // The rows straight into the grid's cells, the customer's name trimmed by the statement.
        documents::FillFindList(*MSFlexGrid1, nullptr, run::CompanyConnection(),
                                QStringLiteral("SELECT c.complaintno, c.docdate, trim(p.partyname), c.pono "
                                               "FROM ComplaintEntry c LEFT JOIN PartyMaster p ON p.partycode = "
                                               "c.custcode AND p.partytype = 'Customer'") +
                                    where + QStringLiteral(" ORDER BY c.complaintno"),
                                params);
    } catch (const rt::Error &e) {
        // The list keeps its header row only.
        rt::logSwallowed("frmComplentEntry: the find list", e);
        // Drops rows that were filled in before the failure, so a partial list is not taken for
        // the full result.
        MSFlexGrid1->setRows(1);
    }
}

void frmcomplententry::MSFlexGrid1_DblClick()
{
    try {
        const int row = MSFlexGrid1->Row();
        // Passes over a grid holding just its header, a click on the header row 0, and a row
        // without a number.
        if (MSFlexGrid1->Rows() <= 1 || row < 1 || rt::Trim(MSFlexGrid1->TextMatrix(row, 0)).isEmpty())
            return;
        if (showrecord(rt::CLng(rt::Variant(NumericValue(MSFlexGrid1->TextMatrix(row, 0)))))) {
            Command1[1]->setEnabled(true);
            Command1[2]->setEnabled(true);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
