/*
 * Runs a master screen whose rows are a code, a name and a remark, with the table, columns and
 * texts taken from a Shape. validate tests the name for an early answer, and savrecord tests it
 * again under the table's lock before it writes. A delete takes the same lock, holds the row and
 * then asks the derived screen's keepReason. CurrentCode links the steps: VIEW sets it, an edit
 * writes to that row, and a save leaves it at the code written.
 */
#include "production/namemaster.h"

#include "common/dataaccess.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "common/frmfind.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

const QString DuplicateText = QStringLiteral("Duplicate Name! Please Enter Another Name");

} // namespace

// The Shape is copied but its texts are only pointers, so they must outlive the screen, as string
// literals do.
NameMaster::NameMaster(const Shape &shape) : EntryScreen(QString::fromLatin1(shape.className)), m_shape(shape) {}

void NameMaster::CreateControls()
{
    setCaption(QString::fromLatin1(m_shape.caption));
    setDesignSize(7400, 4300);
    makeToolbar(7400, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1210, .width = 1150});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QString::fromLatin1(m_shape.heading), 120, 800, 4000);
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 7160, 2500, 1200);
    caption(QString::fromLatin1(m_shape.nameCaption), Frame1, 240, 320, 1500);
    make(txtUnitName, QStringLiteral("txtUnitName"), Frame1)->Move(1800, 300, 5100, 315);
    txtUnitName->setMaxLength(100);
    caption(QStringLiteral("REMARK"), Frame1, 240, 780, 1500);
    make(txtsize1, QStringLiteral("txtsize1"), Frame1)->Move(1800, 760, 5100, 900);
    txtsize1->setMultiLine(true);
    txtsize1->setMaxLength(200);
    // Comes last so that a derived screen finds Frame1 and the shared boxes already made.
    makeOwnControls();
}

// EDIT and DELETE stay off at the start, with no row chosen; toolbarView turns them on.
void NameMaster::Form_Load()
{
    Frame1->setEnabled(false);
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

// IS NOT treats Null as a value: adding binds Null, so every row with a code is compared, where <>
// would match none. Renaming row 7 binds 7, so keeping its own name is no duplicate. Table and
// column names cannot be bound as parameters; they come from the Shape, not from typed text.
bool NameMaster::nameTaken(data::Connection &connection) const
{
    // Adding, any row; renaming, any row but the one edited.
    return !connection
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 IS NOT ? LIMIT 1")
                            .arg(column(m_shape.table), column(m_shape.nameColumn), column(m_shape.codeColumn)),
                        {txtUnitName->Text(), AddMode ? rt::Variant::null() : rt::Variant(CurrentCode)})
                .isNull();
}

bool NameMaster::validate()
{
    try {
        // A name of spaces alone counts as empty.
        if (rt::Trim(txtUnitName->Text()).isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Name"), txtUnitName);
        if (nameTaken(run::CompanyConnection())) {
            forms::MsgBox(DuplicateText, m_shape.duplicateButtons);
            txtUnitName->SetFocus();
            return false;
        }
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// The new code is kept in a local and reaches CurrentCode only after the write succeeds, so a
// refused save leaves the chosen row as it was.
bool NameMaster::savrecord()
{
    int code = CurrentCode;
    // Beside other desks' saves: one desk at a time changes this master (its table's lock).
    const bool saved = writeRecord([&](data::Connection &cn) -> rt::Variant {
        // Must come before both the name test and the MAX: without it two desks could each read 7
        // as the largest code and both take 8.
        LockNumbering(cn, QString::fromLatin1(m_shape.table));
        // Another desk may have taken the name since the check.
        if (nameTaken(cn))
            entry::refuse(DuplicateText, txtUnitName, m_shape.duplicateButtons);
        if (AddMode) {
            // MAX over an empty table is Null, which gives the first code, 1. Deleting the row
            // with the largest code frees that code for the next one added.
            const rt::Variant largest =
                cn.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column(m_shape.codeColumn), column(m_shape.table)));
            code = (largest.isNull() ? 0 : largest.toLong()) + 1;
        }
        entry::Fields fields{{"clientcode", run::CompanyCode},
                             {"usercode", run::LoginUserId},
                             {m_shape.nameColumn, txtUnitName},
                             {m_shape.remarkColumn, txtsize1}};
        for (entry::Field &f : ownFields())
            fields.push_back(std::move(f));
        // A row deleted meanwhile on another desk is not made again by an edit.
        entry::writeRow(cn, column(m_shape.table), {column(m_shape.codeColumn), code}, fields, AddMode);
        return code;
    });
    if (!saved)
        return false;
    CurrentCode = code;
    // Runs after CurrentCode is set, so a derived screen can already rely on the new code.
    afterSave();
    return true;
}

void NameMaster::cleartext()
{
    txtUnitName->setText(QString());
    txtsize1->setText(QString());
}

void NameMaster::CANCELCLICK()
{
    browse({1, 2}, Frame1);
    AddMode = false;
    EditMode = false;
}

// Frame1 has been off since Form_Load, so it is enabled before the entry starts.
void NameMaster::toolbarAdd()
{
    Frame1->setEnabled(true);
    startEntry(true, txtUnitName);
}

void NameMaster::toolbarSave() { saveThenBrowse([this] { return savrecord(); }); }

void NameMaster::toolbarEdit() { startEntry(false, txtUnitName); }

void NameMaster::toolbarDelete()
{
    // Beside other desks' saves: one desk at a time changes this master; a delete holds its row
    // first, so the saves naming it end before its checks, and later ones find it gone.
    deleteEntry([this](data::Connection &cn) -> std::optional<QString> {
        LockNumbering(cn, QString::fromLatin1(m_shape.table));
        // The row is looked up by the name in the box, not by CurrentCode, and the code found is
        // what the checks below use.
        const rt::Variant found = cn.scalar(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                .arg(column(m_shape.codeColumn), column(m_shape.table), column(m_shape.nameColumn)),
            {txtUnitName->Text()});
        if (found.isNull())
            return QString();   // no row of that name: nothing is touched, nothing said
        references::HoldForDelete(m_shape.kind, found, cn);
        const QString reason = keepReason(cn, found.toLong());
        if (!reason.isEmpty())
            return reason;
        // Deletes by name, and so counts on the rule of one row to a name that nameTaken keeps.
        cn.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(column(m_shape.table), column(m_shape.nameColumn)),
                   {txtUnitName->Text()});
        return std::nullopt;
    });
}

void NameMaster::toolbarView()
{
    // Cleared first, so that closing the look-up without a choice is not taken for an earlier
    // pick.
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(lookupSql(), {{QStringLiteral("Process Name"), 8000},
                                           {QStringLiteral(" Code"), 0},
                                           {QStringLiteral("remark"), 8000}});
    // The positions are fixed: name, code, remark. Each lookupSql must select its columns in that
    // order; the code's column is given width 0.
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty()) {
        txtUnitName->setText(run::HelpResult.at(0));
        CurrentCode = rt::CLng(rt::Variant(run::HelpResult.value(1)));
        txtsize1->setText(run::HelpResult.value(2));
        showPicked();
    }
    Frame1->setEnabled(true);
    txtUnitName->setEnabled(false);
    Command1[0]->setEnabled(false);
    Command1[4]->setEnabled(false);
    for (int i : {1, 2, 3})
        Command1[i]->setEnabled(true);
    entry::showCancel(Command1);
}
