/*
 * Enters, finds, changes and deletes inspection reports, one InspectionReport row at a time.
 * ShownEntryNo ties the screen to its row, with 0 for none, and toolbarEdit and toolbarDelete do
 * nothing without it. fields() pairs columns with boxes for reading and writing alike, while
 * number, customer, date and grades are handled beside it. To reach a report, toolbarView opens
 * the find frame, fillGrid lists the matches, and MSFlexGrid2_DblClick hands the hidden entry
 * number to showrecord. An IR number is proposed in toolbarAdd but settled in saverecord, under
 * the numbering lock.
 */
#include "quality/frminspectionreport.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

const QString NoCustomer = QStringLiteral("Please Select Customer Name From List");
const QString NoNumber = QStringLiteral("Please Enter IR No");

QString numberTaken(std::int32_t number)
{
    return QStringLiteral("IR No %1 Is Already Given To Another Report Of This Year").arg(number);
}

// Goes straight after WHERE, hence the leading space. Its two placeholders take yearParams(),
// start date before end date, and the value of a further condition has to be appended after them,
// as saverecord does.
const QString InYear = QStringLiteral(" IRDate >= ? AND IRDate <= ?");

data::Params yearParams() { return {rt::Variant(run::YearStartDate), rt::Variant(run::YearEndDate)}; }

// The IR number a box holds: the whole number its text begins with.
std::int32_t irNumber(const forms::TextBox *box) { return rt::CLng(rt::Variant(rt::Fix(NumericValue(box->Text())))); }

// One more than the highest IR number dated in the run's year, so gaps are not refilled: 1, 2 and
// 7 give 8. A year without reports has a null maximum and starts at 1. Without the numbering lock
// the result is no more than a proposal, since another desk may save the same number first.
std::int32_t nextIRNo(data::Connection &cn)
{
    const rt::Variant top = cn.scalar(QStringLiteral("SELECT MAX(IRNO) FROM InspectionReport WHERE") + InYear, yearParams());
    return top.isNull() ? 1 : rt::CLng(top) + 1;
}

// The grade's number by its name; 0 for a name no grade bears (an empty list included).
std::int32_t gradeNumber(data::Connection &cn, const QString &name)
{
    const rt::Variant no = cn.scalar(QStringLiteral("SELECT GradeNo FROM GradeMst WHERE GradeName = ?"), {name});
    return no.isNull() ? 0 : rt::CLng(no);
}

} // namespace

FrmInspectionReport::FrmInspectionReport() : EntryScreen(QStringLiteral("FrmInspectionReport")) {}

void FrmInspectionReport::CreateControls()
{
    setCaption(QStringLiteral("Form1"));
    setDesignSize(15300, 8200);

    // The numbers are the buttons' indexes in Command1, which the methods below use directly, such
    // as 1 for EDIT and 2 for DELETE. The find frame's buttons go on with 6 and 7 in the same
    // array, so a new button must not reuse an index.
    makeToolbar(7800, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1260, .width = 1200});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("Inspection Report"), 8400, 200, 4000);
    lblHeading->setFontSize(14);

    makeEntryFrame(frmMain, QStringLiteral("frmMain"), 15000, 7200, 840);
    make(frmHeader, QStringLiteral("frmHeader"), frmMain);
    frmHeader->Move(120, 120, 14760, 1300);
    // Places a label and its box on one line. The label sits 30 lower and ends 60 before the box:
    // for "IR No" it starts at 120 and is 900 - 60 = 840 wide, and the box starts at 120 + 900 =
    // 1020.
    auto box = [&](forms::TextBox *&slot, const char *name, forms::Control *in, const char *label, double left,
                   double top, double labelWidth, double width, int maxLength) {
        caption(QString::fromLatin1(label), in, left, top + 30, labelWidth - 60);
        make(slot, QString::fromLatin1(name), in);
        slot->Move(left + labelWidth, top, width, 315);
        slot->setMaxLength(maxLength);
    };
    // Nine digits at most keep the number within 32 bits: 999999999 is below 2147483647.
    box(txtEntNo, "txtEntNo", frmHeader, "IR No", 120, 240, 900, 1200, 9);
    caption(QStringLiteral("IR Date "), frmHeader, 2400, 270, 900);
    make(dtpEntDt, QStringLiteral("dtpEntDt"), frmHeader);
    dtpEntDt->Move(3300, 240, 1600, 315);
    dtpEntDt->setFormat(forms::dtpShortDate);
    box(txtCustName, "txtCustName", frmHeader, "Customer Name", 5200, 240, 1500, 6000, 255);
    // Filled by the lookup only, so the name and the code kept beside it never part.
    txtCustName->setLocked(true);
    make(CmdCustName, QStringLiteral("CmdCustName"), frmHeader);
    CmdCustName->setCaption(QStringLiteral("..."));
    CmdCustName->Move(12760, 240, 400, 315);
    CmdCustName->Click = [this] { CmdCustName_Click(); };
    box(txtEQPNo, "txtEQPNo", frmHeader, "EQP", 120, 760, 900, 2600, 100);
    box(txtEQpCode, "txtEQpCode", frmHeader, "EQP Code", 3800, 760, 1100, 2200, 100);
    box(txtDrgNo, "txtDrgNo", frmHeader, "DRG NO", 7300, 760, 1000, 2600, 100);
    box(txtrev, "txtrev", frmHeader, "REV.", 11100, 760, 700, 1600, 50);

    make(frmDetail, QStringLiteral("frmDetail"), frmMain);
    frmDetail->Move(120, 1500, 14760, 5560);
    // A component frame: its grade list and "TC. No." on top, then one line per row label with
    // its required and observed boxes (a null slot: no box on that side).
    struct Row {
        const char *label;
        // The address of the screen's own pointer, so that make stores the new box in the member
        // itself.
        forms::TextBox **required;
        const char *requiredName;
        forms::TextBox **observed;
        const char *observedName;
    };
    auto component = [&](forms::Frame *&frame, const char *frameName, const char *title, const char *part, double left,
                         forms::ComboBox *&grade, const char *gradeName, forms::TextBox *&tcNo, const char *tcName,
                         std::initializer_list<Row> rows, bool columnLabels) {
        make(frame, QString::fromLatin1(frameName), frmDetail);
        frame->setCaption(QString::fromLatin1(title));
        frame->Move(left, 120, 3560, 4600);
        // The running height of the next line. With a part title and column labels it goes 300,
        // 680, 1100, 1580 and 1910, where the first row stands. The six rows of "Base Plate" then
        // end at 1910 + 5 * 420 + 315 = 4325, inside the frame's 4600; at this step a seventh
        // would not fit.
        double top = 300;
        if (part) {
            auto *l = caption(QString::fromLatin1(part), frame, 120, top, 3300);
            l->setFontBold(true);
            top += 380;
        }
        caption(QStringLiteral("Grade"), frame, 120, top + 30, 1000);
        make(grade, QString::fromLatin1(gradeName), frame);
        grade->Move(1200, top, 2200, 315);
        // This style lets the user type, so the text can be a name that no grade bears;
        // gradeNumber then saves 0.
        grade->setStyle(forms::vbComboDropdown);
        top += 420;
        box(tcNo, tcName, frame, "TC. No.", 120, top, 1080, 2200, 50);
        top += 480;
        if (columnLabels) {
            caption(QStringLiteral("Required"), frame, 1380, top, 1000);
            caption(QStringLiteral("Observed"), frame, 2420, top, 1000);
            top += 330;
        }
        for (const Row &r : rows) {
            caption(QString::fromLatin1(r.label), frame, 120, top + 30, 1240);
            if (r.required) {
                make(*r.required, QString::fromLatin1(r.requiredName), frame);
                (*r.required)->Move(1380, top, 980, 315);
            }
            // Without a required box the observed one takes the width of both columns: it runs
            // from 1380 to 1380 + 2020 = 3400, the same right edge as 2420 + 980.
            make(*r.observed, QString::fromLatin1(r.observedName), frame);
            (*r.observed)->Move(r.required ? 2420 : 1380, top, r.required ? 980 : 2020, 315);
            top += 420;
        }
    };
    component(Frame1, "Frame1", "1", "Shell", 120, CmbGrade, "CmbGrade", txtAtcNo, "txtAtcNo",
              {{"A     ID", &txtRID, "txtRID", &txtOID, "txtOID"},
               {"B     HIGHT", &txtRHight, "txtRHight", &txtOHight, "txtOHight"},
               {"C     THK", &txtRTHK, "txtRTHK", &txtOTHK, "txtOTHK"},
               {"D     OCF", &txtROCF, "txtROCF", &txtOOCF, "txtOOCF"},
               {"E     VOALITY", &txtRVoality, "txtRVoality", &txtOVoality, "txtOVoality"}},
              true);
    component(Frame2, "Frame2", "2", "Base Plate", 3760, CmbGrade2, "CmbGrade2", txtACTNo2, "txtACTNo2",
              {{"A     OD", &txtROD, "txtROD", &txtOOD, "txtOOD"},
               {"B     ID", &txtRID2, "txtRID2", &txtOID2, "txtOID2"},
               {"C     THK", &txtRTHK2, "txtRTHK2", &txtOTHK2, "txtOTHK2"},
               {"D     PCD", &txtRPCD, "txtRPCD", &txtOPCD, "txtOPCD"},
               {"E     N/H", &txtRNH, "txtRNH", &txtONH, "txtONH"},
               {"E    H/D", &txtRHD, "txtRHD", &txtOHd, "txtOHd"}},
              true);
    component(Frame3, "Frame3", "3", "Comp Plate", 7400, CmbGrad3, "CmbGrad3", txtAtcNo3, "txtAtcNo3",
              {{"A     OD", &txtROD3, "txtROD3", &txtOOD3, "txtOOD3"},
               {"B     ID", &txtRID3, "txtRID3", &txtOID3, "txtOID3"},
               {"C     THK", &txtRTHK3, "txtRTHK3", &txtOTHK3, "txtOTHK3"}},
              true);
    component(Frame4, "Frame4", "4", "Gussets", 11040, CmbGrad4, "CmbGrad4", txtActno4, "txtActno4",
              {{"1", nullptr, nullptr, &txtone, "txtone"}, {"2", nullptr, nullptr, &txttwo, "txttwo"}}, false);
    box(txtWaterlevel, "txtWaterlevel", Frame4, "Water Level Within", 120, 2880, 1800, 1500, 50);
    // fields() saves these two as text, so they get a length limit here; component() sets none on
    // the boxes of its rows.
    txtRVoality->setMaxLength(50);
    txtOVoality->setMaxLength(50);
    box(txtRemark, "txtRemark", frmDetail, "Remark", 120, 4960, 900, 13500, 255);

    // The find frame, over the detail while it is shown.
    make(Frame5, QStringLiteral("Frame5"));
    Frame5->Move(1500, 1900, 12000, 5400);
    // It stands over the detail frame: painted, so the boxes below do not show through.
    Frame5->setAutoFillBackground(true);
    caption(QStringLiteral("From IR  Date"), Frame5, 240, 330, 1300);
    make(DTPicker2, QStringLiteral("DTPicker2"), Frame5);
    DTPicker2->Move(1560, 300, 1600, 315);
    DTPicker2->setFormat(forms::dtpShortDate);
    caption(QStringLiteral("TO IR Date"), Frame5, 3400, 330, 1100);
    make(DTPicker3, QStringLiteral("DTPicker3"), Frame5);
    DTPicker3->Move(4500, 300, 1600, 315);
    DTPicker3->setFormat(forms::dtpShortDate);
    caption(QStringLiteral("IR No."), Frame5, 6400, 330, 800);
    make(cmbIRNo, QStringLiteral("cmbIRNo"), Frame5);
    cmbIRNo->Move(7200, 300, 1400, 315);
    caption(QStringLiteral("Customer Name"), Frame5, 240, 780, 1300);
    make(cmbcname, QStringLiteral("cmbcname"), Frame5);
    cmbcname->Move(1560, 750, 4200, 315);
    make(cmdfilterCustname, QStringLiteral("cmdfilterCustname"), Frame5);
    cmdfilterCustname->setCaption(QStringLiteral("..."));
    cmdfilterCustname->Move(5800, 750, 400, 315);
    caption(QStringLiteral("Project No"), Frame5, 6400, 780, 1000);
    make(cmbprojNo, QStringLiteral("cmbprojNo"), Frame5);
    cmbprojNo->Move(7400, 750, 1800, 315);
    // The two buttons join the toolbar's Command1 array, and toolbarOther acts on their numbers.
    entry::build({{6, "SEARCH"}, {7, "CLOSE"}}, {.left = 9400, .step = 1260, .width = 1200, .top = 300, .height = 765},
                 [this](int i) { return make(Command1, i, QStringLiteral("Command1"), Frame5); },
                 [this](int i) { Command1_Click(i); });
    make(MSFlexGrid2, QStringLiteral("MSFlexGrid2"), Frame5);
    MSFlexGrid2->Move(240, 1300, 11520, 3900);
    MSFlexGrid2->DblClick = [this] { MSFlexGrid2_DblClick(); };
}

void FrmInspectionReport::Form_Load()
{
    try {
        for (forms::DTPicker *picker : {dtpEntDt, DTPicker2, DTPicker3})
            picker->setValue(rt::Variant(rt::Today()));
        for (forms::ComboBox *grade : gradeLists())
            FillCombo(*grade, QStringLiteral("SELECT GradeName FROM GradeMst"), QStringLiteral("GradeName"));
        // The closing bar adds a fifth column without a title. Its width of 0 hides the entry
        // number that fillGrid stores there and MSFlexGrid2_DblClick reads back.
        MSFlexGrid2->setFormatString(QStringLiteral("IR No |< IR Date |< Project No |< Customer Name|"));
        const double widths[] = {1500, 1500, 3500, 3500, 0};
        for (int c = 0; c < 5; ++c)
            MSFlexGrid2->setColWidth(c, widths[c]);
        Frame5->setVisible(false);
        // Starts the screen in its browse state, with neither add nor edit mode on.
        CANCELCLICK();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// The order is a rule: saverecord and showrecord match these lists by index with the columns
// Shell, BasePlate, CompPlate and Gussets. Swapping two lists here would store a grade under the
// wrong component.
std::vector<forms::ComboBox *> FrmInspectionReport::gradeLists() const { return {CmbGrade, CmbGrade2, CmbGrad3, CmbGrad4}; }

// The one table of columns and boxes that both saverecord and showrecord go through, so a column
// added here is written and shown without further code. The As value says how a box's text is
// taken, as a number, as trimmed text or as it stands. Values that need a lookup or a check of
// their own, such as the grades and the IR number, stay out of it.
entry::Fields FrmInspectionReport::fields() const
{
    using entry::As;
    return {{"EQPNo", txtEQPNo, As::Trimmed},     {"EQPCODE", txtEQpCode, As::Trimmed},
            {"DrgNo", txtDrgNo, As::Trimmed},     {"RevNo", txtrev, As::Text},
            {"Remark", txtRemark, As::Trimmed},   {"STCNO", txtAtcNo, As::Trimmed},
            {"RID", txtRID, As::Number},          {"OID", txtOID, As::Number},
            {"RHight", txtRHight, As::Number},    {"OHight", txtOHight, As::Number},
            {"RTHK", txtRTHK, As::Number},        {"OTHK", txtOTHK, As::Number},
            {"ROCF", txtROCF, As::Number},        {"OOCF", txtOOCF, As::Number},
            {"RVoality", txtRVoality, As::Trimmed}, {"OVoality", txtOVoality, As::Trimmed},
            {"BTcno", txtACTNo2, As::Trimmed},    {"BOOD", txtOOD, As::Number},
            {"BOID", txtOID2, As::Number},        {"BRTHK", txtRTHK2, As::Number},
            {"BOTHK", txtOTHK2, As::Number},      {"BRPCD", txtRPCD, As::Number},
            {"BOPCD", txtOPCD, As::Number},       {"BRNH", txtRNH, As::Number},
            {"BONH", txtONH, As::Number},         {"BRHD", txtRHD, As::Number},
            {"BOHD", txtOHd, As::Number},         {"CTcno", txtAtcNo3, As::Trimmed},
            {"CROD", txtROD3, As::Number},        {"COOD", txtOOD3, As::Number},
            {"CRID", txtRID3, As::Number},        {"COID", txtOID3, As::Number},
            {"CRTHK", txtRTHK3, As::Number},      {"COTHK", txtOTHK3, As::Number},
            {"GTcno", txtActno4, As::Trimmed},    {"One", txtone, As::Number},
            {"Two", txttwo, As::Number},          {"WaterLevel", txtWaterlevel, As::Trimmed}};
}

// Opens or closes the entry boxes through their common frame. Frame5 is not made inside frmMain,
// so the find frame stays usable while entry is closed.
void FrmInspectionReport::enabletext(bool on) { frmMain->setEnabled(on); }

// Checks the customer first, then the number. The customer test looks at the name and not at
// CustomerCode, because cleartext empties the name and leaves the code of the last report behind.
bool FrmInspectionReport::validate()
{
    if (txtCustName->Text().isEmpty()) {
        forms::MsgBox(NoCustomer, forms::vbOKOnly);
        return false;
    }
    // An empty box counts as 0 and is refused like a negative number. Decimals are cut off, so
    // "0.9" is refused as 0 and "12.7" passes as 12.
    if (irNumber(txtEntNo) <= 0)
        return entry::refuseEntry(NoNumber, txtEntNo);
    return true;
}

// Writes the screen as a new or an existing row. Who holds the IR number this year decides which:
// the shown report itself is updated, a number nobody holds adds a row, and a number held by
// another report is refused or, for an untouched proposal, replaced. So entry 40 saved again with
// its number 7 is updated, while saving it under a free 9 adds a new entry with that number.
bool FrmInspectionReport::saverecord()
{
    std::int32_t number = irNumber(txtEntNo);
    // True while the box still holds exactly the number toolbarAdd put there. With 8 proposed, "8"
    // counts as the proposal, but "8.5" does not, although irNumber reads 8 from it.
    const bool proposal = AddMode && number == ProposedIRNo && rt::Trim(txtEntNo->Text()) == QString::number(ProposedIRNo);
    // 0 while adding, so that a holder of the number counts as another report.
    const std::int32_t shown = AddMode ? 0 : ShownEntryNo;
    std::int32_t written = 0;
    // Beside other desks' saves, one report's save at a time (the reports' numbering lock from
    // its start): the IR number's holders are read with the other desk's report committed.
    const bool saved = writeRecord([&](data::Connection &cn) {
        LockNumbering(cn, QStringLiteral("InspectionReport"));
        data::Params held = yearParams();
        // The number comes after the two dates, as its placeholder stands last in the query.
        held.push_back(number);
        const auto holders = entry::readRecords(
            cn, QStringLiteral("SELECT EntryNo FROM InspectionReport WHERE") + InYear + QStringLiteral(" AND IRNO = ?"), held);
        std::int32_t entryNo = 0;
        // Looks for the shown report among the holders. Finding it makes this an update, even if
        // another row of the year bears the same number.
        for (const entry::Record &r : holders)
            if (rt::CLng(r["EntryNo"]) == shown && shown != 0)
                entryNo = shown;
        if (entryNo == 0 && !holders.empty()) {
            // Another desk took the proposal meanwhile: the next free number instead.
            if (!proposal)
                entry::refuse(numberTaken(number), txtEntNo, forms::vbInformation);
            // Read again under the lock taken above, so the next save that takes this lock sees
            // the number as used.
            number = nextIRNo(cn);
        }
        const bool adding = entryNo == 0;
        // The entry number counts over the whole table, whereas the IR number starts again with
        // each year. That makes it the key that identifies a row.
        if (adding)
            entryNo = rt::CLng(rt::Variant(GetNextNumber(QStringLiteral("SELECT MAX(EntryNo) FROM InspectionReport"))));
        // The boxes' columns come from fields(); the values that are no plain box text are
        // appended before the single write.
        entry::Fields row = fields();
        row.push_back({"IRNO", number});
        row.push_back({"CustCode", CustomerCode});
        row.push_back({"IRDate", rt::Variant(dtpEntDt->date())});
        row.push_back({"ProjectNo", rt::Variant(QString())});
        const char *grades[] = {"Shell", "BasePlate", "CompPlate", "Gussets"};
        const auto lists = gradeLists();
        // Grades are stored by number, so the name in each list is looked up; the index ties
        // column and list together.
        for (int i = 0; i < 4; ++i)
            row.push_back({grades[i], gradeNumber(cn, lists[i]->Text())});
        entry::writeRow(cn, QStringLiteral("InspectionReport"), {QStringLiteral("EntryNo"), entryNo}, row, adding);
        written = entryNo;
        return rt::Variant(entryNo);
    });
    // Taken over after the write has succeeded, so a failed save leaves the screen tied to the row
    // it showed before.
    if (saved)
        ShownEntryNo = written;
    return saved;
}

// Loads one row into the screen and makes it the shown report. It opens no boxes for entry;
// toolbarEdit does that.
void FrmInspectionReport::showrecord(std::int32_t entryNo)
{
    const auto rows = entry::readRecords(run::CompanyConnection(),
                                         QStringLiteral("SELECT * FROM InspectionReport WHERE EntryNo = ?"), {entryNo});
    // The row may have been deleted since it was listed. The screen and ShownEntryNo then stay as
    // they are.
    if (rows.empty())
        return;
    const entry::Record &r = rows.front();
    ShownEntryNo = entryNo;
    txtEntNo->setText(r["IRNO"].isNull() ? QString() : rt::CStr(r["IRNO"]));
    // A null date leaves the picker at the date it already shows.
    if (!r["IRDate"].isNull())
        dtpEntDt->setValue(r["IRDate"]);
    // Code and name are set together from the row, as saverecord writes the code while validate
    // looks at the name.
    CustomerCode = r["CustCode"].isNull() ? 0 : rt::CLng(r["CustCode"]);
    txtCustName->setText(GetTextValue(QStringLiteral("SELECT PartyName FROM PartyMaster WHERE partycode = ?"),
                                      QStringLiteral("PartyName"), {CustomerCode}));
    entry::showRecord(r, fields());
    const char *grades[] = {"Shell", "BasePlate", "CompPlate", "Gussets"};
    const auto lists = gradeLists();
    // The reverse of the save: the stored number is turned back into the grade's name, with the
    // same pairing by index.
    for (int i = 0; i < 4; ++i)
        lists[i]->setText(GetTextValue(QStringLiteral("SELECT GradeName FROM GradeMst WHERE GradeNo = ?"),
                                       QStringLiteral("GradeName"), {r[QString::fromLatin1(grades[i])]}));
}

// Empties the text of the entry boxes and the grade lists. CustomerCode and ShownEntryNo are not
// reset here, so a caller that leaves a report sets ShownEntryNo to 0 itself.
void FrmInspectionReport::cleartext()
{
    txtCustName->setText(QString());
    txtEntNo->setText(QString());
    txtRemark->setText(QString());
    ClearTextBoxes(*this);
    for (forms::ComboBox *grade : gradeLists())
        grade->setText(QString());
}

// Puts the buttons into their entry state for both adding and editing; the callers set the mode
// flags beforehand.
void FrmInspectionReport::ADDCLICK()
{
    try {
        entry::showEntry(Command1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Puts the buttons back into their browse state and ends both modes. The indexes 1 and 2 are EDIT
// and DELETE, which MSFlexGrid2_DblClick enables once a report is on the screen.
void FrmInspectionReport::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {1, 2});
        AddMode = false;
        EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Starts a new report. The boxes are cleared before the proposal goes in, since clearing later
// would wipe the number.
void FrmInspectionReport::toolbarAdd()
{
    enabletext(true);
    cleartext();
    ShownEntryNo = 0;
    AddMode = true;
    EditMode = false;
    ADDCLICK();
    // Kept apart from the box, so that saverecord can tell an untouched proposal from a number the
    // user typed.
    ProposedIRNo = nextIRNo(run::CompanyConnection());
    txtEntNo->setText(QString::number(ProposedIRNo));
    // Comes after enabletext(true), as a box in a disabled frame cannot take the focus.
    txtEntNo->SetFocus();
}

// Saves and, on success, returns to an empty browse state. After another outcome than Yes the
// input and the mode stay, so the user can correct and save again.
void FrmInspectionReport::toolbarSave()
{
    if (saveEntry([this] { return saverecord(); }, {.saved = QStringLiteral("Record Updated Successfully")})
        != entry::Saved::Yes)
        return;
    cleartext();
    // Clears the entry number that saverecord has just set, since the boxes no longer show that
    // report.
    ShownEntryNo = 0;
    CANCELCLICK();
    enabletext(false);
}

void FrmInspectionReport::toolbarEdit()
{
    // With no report shown there is nothing to edit, and opening the boxes would lead to a save
    // without a row behind it.
    if (ShownEntryNo == 0)
        return;
    enabletext(true);
    AddMode = false;
    EditMode = true;
    ADDCLICK();
}

void FrmInspectionReport::toolbarDelete()
{
    // Copied, so the lambda deletes the report that was shown when the button was pressed.
    const std::int32_t entryNo = ShownEntryNo;
    if (entryNo == 0)
        return;
    // The lambda answers with a text to refuse the deletion, or with nullopt once the row is
    // deleted.
    const bool gone = deleteEntry(
        [entryNo](data::Connection &cn) -> std::optional<QString> {
            if (run::CurrentRoleId >= 2)   // only roles 0 and 1 delete reports
                return entry::noDeleteRightsText();
            // The same lock as in saverecord, so a deletion does not fall between a save's check
            // of the number and its write.
            LockNumbering(cn, QStringLiteral("InspectionReport"));
            cn.execute(QStringLiteral("DELETE FROM InspectionReport WHERE EntryNo = ?"), {entryNo});
            return std::nullopt;
        },
        QString());
    // The row is gone, so the screen lets go of its number; a second press of DELETE then returns
    // at once.
    if (gone) {
        ShownEntryNo = 0;
        enabletext(false);
    }
}

// Shows the find frame or, when it is already open, hides it. The number lists are read again at
// each call, so reports saved meanwhile appear in them.
void FrmInspectionReport::toolbarView()
{
    FillCombo(*cmbIRNo, QStringLiteral("SELECT DISTINCT IRNO FROM InspectionReport"), QStringLiteral("IRNO"));
    FillCombo(*cmbprojNo, QStringLiteral("SELECT DISTINCT ProjectNo FROM InspectionReport WHERE ProjectNo <> ''"),
              QStringLiteral("ProjectNo"));
    Frame5->setVisible(!Frame5->Visible());
    ResetFlexGrid(*MSFlexGrid2);
    cleartext();
    // The boxes were just cleared, so the screen must not stay tied to the earlier report.
    ShownEntryNo = 0;
    // ADD, VIEW and PRINT are off while the user searches.
    Command1[0]->setEnabled(false);
    Command1[3]->setEnabled(false);
    Command1[4]->setEnabled(false);
    entry::showCancel(Command1);
}

// Drops the input without saving, closes the find frame and returns to the browse state.
void FrmInspectionReport::toolbarCancel()
{
    cleartext();
    ShownEntryNo = 0;
    enabletext(false);
    Frame5->setVisible(false);
    CANCELCLICK();
}

// Handles the find frame's two buttons, 6 for SEARCH and 7 for CLOSE, as numbered in
// CreateControls. Closing hides the frame and leaves the toolbar as it is.
void FrmInspectionReport::toolbarOther(int Index)
{
    if (Index == 6)
        fillGrid();
    else if (Index == 7)
        Frame5->setVisible(false);
}

// Lists the reports between the two dates, both included. The inner join supplies the customer's
// name and drops a report whose customer code has no party of this company.
void FrmInspectionReport::fillGrid()
{
    try {
        ResetFlexGrid(*MSFlexGrid2);
        // Leaves just the heading row, which the loop below extends row by row.
        MSFlexGrid2->setRows(1);
        QString sql = QStringLiteral("SELECT r.EntryNo, r.IRNO, r.IRDate, p.PartyName FROM InspectionReport r "
                                     "INNER JOIN PartyMaster p ON p.partycode = r.CustCode "
                                     "WHERE r.IRDate >= ? AND r.IRDate <= ? AND p.clientcode = ?");
        data::Params params{rt::Variant(DTPicker2->date()), rt::Variant(DTPicker3->date()), run::CompanyCode};
        const QString chosen = rt::Trim(cmbIRNo->Text());
        // Text that is no number is ignored and the list then covers the whole period; it brings
        // no message.
        if (!chosen.isEmpty() && rt::IsNumeric(rt::Variant(chosen))) {
            sql += QStringLiteral(" AND r.IRNO = ?");
            params.push_back(rt::CDbl(rt::Variant(chosen)));
        }
        // The entry number comes last, so reports with equal date and number keep a fixed order.
        sql += QStringLiteral(" ORDER BY r.IRDate, r.IRNO, r.EntryNo");
        for (const entry::Record &r : entry::readRecords(run::CompanyConnection(), sql, params)) {
            // The old row count is the index of the new row: with the heading alone it is 1, and
            // the first report goes into row 1.
            const int row = MSFlexGrid2->Rows();
            MSFlexGrid2->setRows(row + 1);
            MSFlexGrid2->setTextMatrix(row, 0, rt::CStr(r["IRNO"]));
            // toDate drops the time of day; a null date leaves the cell empty.
            MSFlexGrid2->setTextMatrix(row, 1, r["IRDate"].isNull() ? QString() : rt::CStr(rt::Variant(r["IRDate"].toDate())));
            MSFlexGrid2->setTextMatrix(row, 3, rt::CStr(r["PartyName"]));
            // Identifies the report on a double click. The IR number would not do, as it repeats
            // from year to year.
            MSFlexGrid2->setTextMatrix(row, 4, rt::CStr(r["EntryNo"]));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Opens the report of the chosen row and closes the find frame.
void FrmInspectionReport::MSFlexGrid2_DblClick()
{
    try {
        const int row = MSFlexGrid2->Row();
        // Row 0 is the heading, and a row without an IR number holds no report.
        if (row < 1 || row >= MSFlexGrid2->Rows() || rt::Trim(MSFlexGrid2->TextMatrix(row, 0)).isEmpty())
            return;
        const QString entryText = rt::Trim(MSFlexGrid2->TextMatrix(row, 4));
        if (entryText.isEmpty())
            return;
        Frame5->setVisible(false);
        MSFlexGrid2->Select(row, MSFlexGrid2->Cols() - 1);
        showrecord(rt::CLng(rt::Variant(entryText)));
        // With a report shown, EDIT and DELETE have something to work on; CANCELCLICK puts the
        // buttons back.
        Command1[1]->setEnabled(true);
        Command1[2]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Picks the customer from the party list. The columns are name, city and code, so the code is at
// index 2; it has no title and width 0.
void FrmInspectionReport::CmdCustName_Click()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("SELECT partyname, city, partycode FROM PartyMaster WHERE partytype = 'Customer'"),
                                 {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("City"), 1900}, {QString(), 0}});
        // Without a chosen name the earlier customer stays, both name and code.
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        txtCustName->setText(rt::Trim(run::HelpResult.at(0)));
        // Set right after the name: this code is what saverecord writes, and the locked box shows
        // the name that goes with it.
        CustomerCode = rt::CLng(rt::Variant(run::HelpResult.value(2)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
