#include "quality/frmtest.h"

#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

QString duplicateText() { return QStringLiteral("Duplicate Name! Please Enter Another Name"); }

bool nameTaken(data::Connection &cn, const QString &name)
{
    return !cn.scalar(QStringLiteral("select 1 from testmaster where testname=?"), {rt::Trim(name)}).isNull();
}

} // namespace

frmtest::frmtest() : EntryScreen(QStringLiteral("frmtest")) {}

void frmtest::CreateControls()
{
    setCaption(QStringLiteral("TEST MSTER"));
    setDesignSize(8600, 4700);
    makeToolbar(8600, {{0, "ADD"}, {1, "EDIT/LIST"}, {2, "DELETE"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1260, .width = 1200});
    makeHeading(Label1, QStringLiteral("Label1"), QStringLiteral("TEST MASTER"), 120, 800, 4000);
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 8360, 3200, 1200);
    const auto box = [this](forms::TextBox *&slot, const char *name, const char *label, double top) {
        caption(QString::fromLatin1(label), Frame1, 240, top + 20, 2100);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(2400, top, 5700, 315);
        slot->setMaxLength(50);
    };
    box(txtName, "txtName", "Test Type/Test method", 300);
    box(txtdesc, "txtdesc", "desc", 850);
    box(txtextra1, "txtextra1", "extra1", 1400);
    box(txtextra2, "txtextra2", "extra2", 1950);
    box(txtextra3, "txtextra3", "extra3", 2500);
    txtName->Change = [this] {
        const QString upper = txtName->Text().toUpper();
        if (upper != txtName->Text())
            txtName->setText(upper);
    };
    entry::showBrowse(Command1, {2});
}

void frmtest::cleartext()
{
    for (forms::TextBox *b : {txtName, txtdesc, txtextra1, txtextra2, txtextra3})
        b->setText(QString());
}

void frmtest::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {2});
        cleartext();
        AddMode = EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmtest::validate()
{
    try {
        if (txtName->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter NAME"), txtName);
        if (AddMode && nameTaken(run::CompanyConnection(), txtName->Text()))
            return entry::refuseEntry(duplicateText(), txtName);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

bool frmtest::savrecord()
{
    std::int32_t number = EntryNo;
    // Beside other desks' saves, one change of the tests at a time (their numbering lock from its
    // start), so the name check counts the other desk's test.
    const bool saved = writeRecord([&](data::Connection &cn) {
        LockNumbering(cn, QStringLiteral("testmaster"));
        if (AddMode) {
            // Another desk may have added a test meanwhile: its name and number are checked here.
            if (nameTaken(cn, txtName->Text()))
                entry::refuse(duplicateText(), txtName, forms::vbInformation);
            number = std::int32_t(cn.scalar(QStringLiteral("select max(EntryNo) from testmaster")).toDoubleOr(0)) + 1;
        }
        entry::writeRow(cn, QStringLiteral("testmaster"), {QStringLiteral("EntryNo"), number},
                        {{"testname", txtName, entry::As::Trimmed},
                         {"desc", txtdesc, entry::As::Trimmed},
                         {"desc1", txtextra1, entry::As::Trimmed},
                         {"desc2", txtextra2, entry::As::Trimmed},
                         {"desc3", txtextra3, entry::As::Trimmed},
                         {"usercode", run::LoginUserId},
                         {"clientcode", run::CompanyCode}},
                        AddMode);
        return rt::Variant(number);
    });
    if (saved)
        EntryNo = number;
    return saved;
}

bool frmtest::showrecord(std::int32_t entryNo)
{
    return showFields(QStringLiteral("select * from testmaster where EntryNo=?"), {entryNo},
                      {{"testname", txtName, entry::As::Trimmed},
                       {"desc", txtdesc, entry::As::Trimmed},
                       {"desc1", txtextra1, entry::As::Trimmed},
                       {"desc2", txtextra2, entry::As::Trimmed},
                       {"desc3", txtextra3, entry::As::Trimmed}});
}

bool frmtest::testInUse(data::Connection &cn, std::int32_t entryNo)
{
    // Plan lines name a test and a method; inspection lines carry them in materialcode and unitcode.
    return !cn.scalar(QStringLiteral("select 1 from TESTDTL where MaterialProdCode=?1 or productcode=?1 "
                                     "union all select 1 from GINdetl d join GINHead h on h.ENTRYNO=d.ENTRYNO "
                                     "where h.entrytype in ('INRM', 'INFG') and (d.materialcode=?1 or d.unitcode=?1) "
                                     "limit 1"),
                      {entryNo})
                .isNull();
}

void frmtest::toolbarAdd()
{
    Frame1->setEnabled(true);
    txtName->SetFocus();
    AddMode = true;
    EditMode = false;
    ADDCLICK();
    EntryNo = GetNextNumber(QStringLiteral("select max(EntryNo) from testmaster"));
}

void frmtest::toolbarSave() { saveThenBrowse([this] { return savrecord(); }); }

void frmtest::toolbarEdit()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("select testname, EntryNo, \"desc\" from testmaster"),
                             {{QStringLiteral("TEST Name"), 5000}, {QStringLiteral(" Code"), 1000}, {QStringLiteral("DESC"), 5500}});
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    Frame1->setEnabled(true);
    EditMode = true;
    AddMode = false;
    EntryNo = std::int32_t(NumericValue(run::HelpResult.value(1)));
    ADDCLICK();
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    showrecord(EntryNo);
    txtName->SetFocus();
}

void frmtest::toolbarDelete()
{
    const std::int32_t number = EntryNo;
    // Its row held first: the plans and inspections naming it, saved on other desks, hold it to
    // their end, so they are seen by the check.
    deleteEntry([number](data::Connection &cn) -> std::optional<QString> {
        LockNumbering(cn, QStringLiteral("testmaster"));
        data::holdForDelete(cn, QStringLiteral("testmaster"), QStringLiteral("EntryNo"), number);
        if (testInUse(cn, number))
            return entry::relatedRecordText();
        cn.execute(QStringLiteral("delete from testmaster where EntryNo=?"), {number});
        return std::nullopt;
    });
}

void frmtest::toolbarPrint()
{
    entry::printReport(QStringLiteral("rptTestMaster.rpt"), QStringLiteral("TEST MSTER"), QStringLiteral("1=1"),
                       QStringLiteral("x=''"));
}
