/*
 * Drives the department and designation masters with one class whose texts, table and column names
 * come from a CodeMasterDesign record. The SQL is assembled from those names with arg. ADD shows a
 * forecast number and sets AddMode; savrecord later reads that flag to choose between a fresh
 * number and the one in txtCd. EDIT/LIST fills the boxes through showrecord, and DELETE works on
 * the number txtCd holds. Saves and deletes both take LockNumbering on the table before their
 * checks against it.
 */
#include "payroll/codemasters.h"

#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

// The table and column strings are pasted into SQL as they stand, so they must match the schema;
// column turns them into QString as Latin-1.
const CodeMasterDesign kDepartment{
    .className = "frmDeptMst",
    .caption = "Department Master",
    .heading = "DEPARTMENT MASTER",
    .numberCaption = "Dept No",
    .nameCaption = "Dept Name",
    .tag = "Department Name",
    .table = "PAYROLLDept",
    .numberColumn = "DeptNo",
    .nameColumn = "DeptName",
    .companyColumn = "Ccode",
    .lookupNumberCaption = "DeptNo",
    .lookupNameCaption = "PAYROLLDept Name",
    .duplicateText = "This Department Already Present",
    .kind = references::Kind::Department,
    .preview = false,
};

const CodeMasterDesign kDesignation{
    .className = "frmDesgMst",
    .caption = "Designation Master",
    .heading = "DESIGNATION MASTER",
    .numberCaption = "Desg No",
    .nameCaption = "Name",
    .tag = "Designation Name",
    .table = "PAYROLLDesg",
    .numberColumn = "DesgNo",
    .nameColumn = "DesgName",
    .companyColumn = "CCode",
    .lookupNumberCaption = "DesgNo",
    .lookupNameCaption = "PAYROLLDesg Name",
    .duplicateText = "This Designation Already Present",
    .kind = references::Kind::Designation,
    .preview = true,
};

} // namespace

// m_design is a reference, so the design must outlive the screen; both records above have static
// storage. The base is built before m_design, hence its argument reads the parameter.
CodeMaster::CodeMaster(const CodeMasterDesign &design)
    : CmdMenuScreen(QString::fromLatin1(design.className)), m_design(design)
{
}

void CodeMaster::CreateControls()
{
    setCaption(column(m_design.caption));
    setDesignSize(7400, 3400);

    std::vector<entry::Button> buttons{{0, "ADD"}, {1, "EDIT/LIST"}, {2, "LIST"}, {3, "DELETE"}};
    // Index 4 is skipped without a preview, so EXIT keeps index 5 on both screens.
    if (m_design.preview)
        buttons.push_back({4, "PREVIEW"});
    buttons.push_back({5, "EXIT"});
    makeCmdMenu(7400, buttons);
    makeHeading(lblHeading, QStringLiteral("lblHeading"), column(m_design.heading), 120, 800, 4000);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 7160, 1700, 1200);
    Frame1->setEnabled(false);
    make(Label1, QStringLiteral("Label1"), Frame1);
    Label1->setCaption(column(m_design.numberCaption));
    Label1->Move(240, 420, 1400, 315);
    make(txtCd, QStringLiteral("txtCd"), Frame1);
    txtCd->Move(1700, 400, 1400, 315);
    // Locked because the number is not typed: it comes from GetNextNumber or from the picked row.
    txtCd->setLocked(true);
    make(Label2, QStringLiteral("Label2"), Frame1);
    Label2->setCaption(column(m_design.nameCaption));
    Label2->Move(240, 920, 1400, 315);
    make(txtName, QStringLiteral("txtName"), Frame1);
    txtName->Move(1700, 900, 4000, 315);
    txtName->setMaxLength(20);
    // validate builds its message from this, for example Please Enter Department Name.
    txtName->Tag = column(m_design.tag);
}

void CodeMaster::cleartext()
{
    txtCd->setText(QString());
    txtName->setText(QString());
}

// For departments the query reads SELECT DeptNo FROM PAYROLLDept WHERE DeptName=? AND
// clientcode=?. A database error is shown and answers false; savrecord asks the same question
// again under the lock.
bool CodeMaster::IsDuplicateName()
{
    try {
        return RecordExists(QStringLiteral("SELECT %1 FROM %2 WHERE %3=? AND clientcode=?")
                                .arg(column(m_design.numberColumn), column(m_design.table), column(m_design.nameColumn)),
                            {txtName->Text(), run::CompanyCode});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

bool CodeMaster::validate()
{
    // Asked only for a new row: an edited row that keeps its name would find itself and be
    // refused.
    if (AddMode && IsDuplicateName()) {
        forms::MsgBox(column(m_design.duplicateText), forms::vbInformation, messageTitle);
        txtName->SetFocus();
        return false;
    }
    if (rt::Trim(txtName->Text()).isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter ") + txtName->Tag, txtName, messageTitle);
    return true;
}

// Lock first, then name check, number and write: with the lock taken later, two desks could both
// pass the check and store the same name.
bool CodeMaster::savrecord()
{
    return writeRecord([this](data::Connection &cn) {
        // One desk at a time changes this master: the name's check counts another desk's new row.
        LockNumbering(cn, column(m_design.table));
        if (AddMode && !cn.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3=? AND clientcode=? LIMIT 1")
                                      .arg(column(m_design.numberColumn), column(m_design.table), column(m_design.nameColumn)),
                                  {txtName->Text(), run::CompanyCode})
                             .isNull())
            entry::refuse(column(m_design.duplicateText), txtName, forms::vbInformation, messageTitle);
        // A new row takes the next number now, so a row another desk saved meanwhile stays as it is.
        const std::int32_t number =
            AddMode ? GetNextNumber(QStringLiteral("select max(%1) from %2 ").arg(column(m_design.numberColumn),
                                                                                 column(m_design.table)))
                    : rt::CLng(rt::Variant(rt::Trim(txtCd->Text())));
        // The company code goes into two columns, the design's companyColumn and clientcode; the
        // filters in this class use clientcode.
        entry::writeRow(cn, column(m_design.table), {column(m_design.numberColumn), number},
                        {{m_design.nameColumn, txtName},
                         {m_design.companyColumn, run::CompanyCode},
                         {"clientcode", run::CompanyCode}},
                        AddMode);
        return rt::Variant(number);
    });
}

void CodeMaster::showrecord(const QString &query, const data::Params &params)
{
    showFields(query, params, {{m_design.numberColumn, txtCd}, {m_design.nameColumn, txtName}});
}

void CodeMaster::toolbarAdd()
{
    AddMode = true;
    Frame1->setEnabled(true);
    ADDCLICK();
    // Only a forecast: with 7 as the highest number the box shows 8, but savrecord asks again and
    // ignores this text while AddMode is set.
    txtCd->setText(rt::CStr(double(GetNextNumber(
        QStringLiteral("select max(%1) from %2 ").arg(column(m_design.numberColumn), column(m_design.table))))));
    txtName->SetFocus();
}

void CodeMaster::toolbarEdit()
{
    // The first arg call fills %1 to %3 and the second fills %4, giving SELECT DeptNo,DeptName
    // FROM PAYROLLDept WHERE clientcode= and the company's code.
    editFromLookup(QStringLiteral("SELECT %1,%2 FROM %3 WHERE clientcode=%4")
                       .arg(column(m_design.numberColumn), column(m_design.nameColumn), column(m_design.table))
                       .arg(run::CompanyCode),
                   {{column(m_design.lookupNumberCaption), 1400}, {column(m_design.lookupNameCaption), 5000}},
                   [this](const QString &number) {
                       showrecord(QStringLiteral("SELECT * FROM %1 where clientcode=? AND %2=?")
                                      .arg(column(m_design.table), column(m_design.numberColumn)),
                                  {run::CompanyCode, number});
                   });
}

void CodeMaster::toolbarDelete()
{
    // The callback answers with a refusal text when the row is still named elsewhere, or with
    // nullopt once the DELETE has run.
    deleteEntry([this](data::Connection &cn) -> std::optional<QString> {
        const rt::Variant number = rt::Trim(txtCd->Text());
        // Its row held first: the employees (and rate cards) naming it are saved before the check.
        LockNumbering(cn, column(m_design.table));
        references::HoldForDelete(m_design.kind, number, cn);
        if (references::IsReferenced(m_design.kind, number, cn))
            return entry::relatedRecordText();
        cn.execute(QStringLiteral("DELETE FROM %1 WHERE clientcode=? AND %2=?")
                       .arg(column(m_design.table), column(m_design.numberColumn)),
                   {run::CompanyCode, number});
        return std::nullopt;
    });
}

frmDeptMst::frmDeptMst() : CodeMaster(kDepartment) {}

frmDesgMst::frmDesgMst() : CodeMaster(kDesignation) {}

// The name loses the focus while the window goes; the screen is gone by then.
frmDesgMst::~frmDesgMst()
{
    if (txtName)
        txtName->LostFocus = nullptr;
}

void frmDesgMst::CreateControls()
{
    // The base goes first, as it creates the txtName that the handler is attached to.
    CodeMaster::CreateControls();
    // Leaving the name offers SAVE next.
    txtName->LostFocus = [this] { CmdMenu[0]->SetFocus(); };
}
