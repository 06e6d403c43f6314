// The data side of the issue slip: the checks, the one write of head, lines and usage marks, the
// showing of a stored slip, the find list and the delete.

#include "stores/frmissueslip.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <cmath>

using forms::MsgBox;

// Runs two checks in turn, the name box and then the shared slip check on date, descriptions and
// quantities, and the first one that fails ends it. An error raised during the checks is shown and
// counts as a refusal, so a slip whose checks could not finish is not reported as good.
bool FrmIssueSlip::validate()
{
    try {
        if (txtCustName->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter the name"), txtCustName);
        if (!slipChecked(*DtpDate, *fa, ColDescription, ColQty))
            return false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

bool FrmIssueSlip::saverecord()
{
    // Both callbacks and the code after the write share these two locals. EntryNumber takes the
    // new value after a successful write, so a failed add leaves the form on the entry it had.
    std::int32_t entryNo = EntryNumber;
    bool automatic = false;
    // Saved beside other desks' saves: an edit under its slip's lock; a number the series gives
    // last, under the series' lock, held from there to the commit only.
    const bool saved = writeRecord([&](data::Connection &cn) {
        // 32-bit numbers: a file past entry 32767 still takes slips.
        entryNo = AddMode ? TakeEntryNumber(cn, QStringLiteral("InvHead"), QStringLiteral("ENTRYNO")) : EntryNumber;
        // The key is built exactly as in toolbarDelete, so an edit and a delete of the same slip
        // wait for each other. Change the text in both places or in neither.
        if (!AddMode)
            data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(entryNo));
        m_takenNumber = std::int32_t(NumericValue(txtChlnno->Text()));
        // Set on the rows last: until then they carry 0, which the series' largest never counts.
        automatic = AddMode && setting("invno") == QLatin1String("Y");
        // The 0 goes into the head here and into the lines through writeLines, which reads
        // m_takenNumber. Example: a new slip with entry 812 and two lines is written with chlnno 0
        // on three rows; if the series then gives 57, the second callback sets 57 on all three,
        // finding them by ENTRYNO.
        if (automatic)
            m_takenNumber = 0;
        entry::Fields head = {{"chlnno", m_takenNumber},
                              {"chlndt", rt::Variant(DtpDate->date().datePart())},
                              {"Patricular", rt::Trim(txtCustName->Text())},
                              {"entrytype", QStringLiteral("IssueSlip")},
                              {"invtype", QStringLiteral("IS")},
                              {"clientcode", run::CompanyCode},
                              {"usercode", run::LoginUserId}};
        // The time of day is stored when the slip is added, and an edit leaves the stored one
        // alone. The whole part of the serial is the day, so 45000.75 leaves 0.75, which is 18:00.
        if (AddMode) {
            const double now = rt::Now().serial();
            head.push_back({"TIMEALL", rt::Variant(rt::Date(now - std::floor(now)))});
        }
        entry::writeRow(cn, QStringLiteral("InvHead"), {QStringLiteral("ENTRYNO"), entryNo}, head, AddMode);
        return rt::Variant(entryNo);
    }, [&](data::Connection &cn, const rt::Variant &) {
        // An edited slip, or one numbered by hand, already carries its number in the rows, so
        // there is nothing to put right.
        if (!automatic)
            return;
        m_takenNumber = proposedNumber(cn);   // under the series' lock
        cn.execute(QStringLiteral("update InvHead set chlnno=? where ENTRYNO=?"), {m_takenNumber, entryNo});
        cn.execute(QStringLiteral("update InvDtl set chlnno=? where ENTRYNO=?"), {m_takenNumber, entryNo});
    });
    if (!saved)
        return false;
    // The boxes are filled from the numbers really taken, which on an add can differ from those
    // proposed on screen. toolbarDelete reads its keys from these boxes, so they must match the
    // stored rows.
    EntryNumber = entryNo;
    txtEntryno->setText(QString::number(entryNo));
    txtChlnno->setText(QString::number(m_takenNumber));
    return true;
}

// Replaces the slip's lines as a whole instead of comparing old with new. The delete goes by entry
// number alone, so lines stored under an earlier chlnno also go when an edit changes that number.
// m_takenNumber must be set before this runs.
void FrmIssueSlip::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    const std::int32_t entryNo = headKey.toLong();
    cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=?"), {entryNo});
    // Turns a name into its master code. A name without a master row gives 0, and the line is
    // still written.
    const auto code = [&](const char *sql, const QString &name) {
        return std::int32_t(cn.scalar(QString::fromLatin1(sql), {name}).toDoubleOr(0));
    };
    // Counts the lines written, not the grid rows: with rows 1 and 3 filled and row 2 blank, the
    // stored numbers are 1 and 2. readLines sorts by it to bring the lines back in grid order.
    int srno = 0;
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        const QString partNo = rt::Trim(fa->TextMatrix(r, ColPartNo));
        const QString description = rt::Trim(fa->TextMatrix(r, ColDescription));
        if (partNo.isEmpty() && description.isEmpty())
            continue;
        // The item is looked up afresh from description and part number together; the hidden
        // ColProdCode cell is not consulted. Both texts must match one master row, otherwise the
        // code is 0 and no item is marked below.
        const std::int32_t item = std::int32_t(
            cn.scalar(QStringLiteral("select ProductCode from ProductMaster where Description=? and PartNo=?"),
                      {description, partNo})
                .toDoubleOr(0));
        // An item marked already is left unwritten: its row's lock would hold other desks' saves of
        // it to this one's end.
        if (item != 0)
            cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where ProductCode=? and "
                                      "coalesce(STOCKREM, '') <> 'Y'"),
                       {item});
        cn.execute(QStringLiteral("insert into InvDtl (chlnno, ENTRYNO, Description1, productcode, Quantity, unitcode, "
                                  "processcode, chptcode, size1, clientcode, srno) values (?,?,?,?,?,?,?,?,?,?,?)"),
                   {m_takenNumber, entryNo, description, item, NumericValue(fa->TextMatrix(r, ColQty)),
                    code("select unitcode from UnitMaster where unitname=?", fa->TextMatrix(r, ColUnit)),
                    code("select ProcessCode from ProcessMaster where ProcessName=?", fa->TextMatrix(r, ColProcess)),
                    NumericValue(fa->TextMatrix(r, ColTariff)), rt::Trim(fa->TextMatrix(r, ColEmployee)),
                    run::CompanyCode, ++srno});
    }
}

// Shows the head that the query finds, together with its lines, and tells whether a record was
// shown. An error is reported here and not passed on.
bool FrmIssueSlip::showrecord(const QString &query, const data::Params &params)
{
    bool shown = false;
    try {
        // readLines appends below the rows present, so the previous slip's lines must be cleared
        // first.
        fa->setRows(fa->FixedRows());
        shown = readRecord(query, params, [&](const entry::Record &r) {
            txtEntryno->setText(rt::CStr(r["ENTRYNO"]));
            EntryNumber = std::int32_t(r["ENTRYNO"].toDoubleOr(0));
            txtChlnno->setText(r["chlnno"].isNull() ? QString() : rt::CStr(r["chlnno"]));
            txtCustName->setText(r["Patricular"].toStringOr());
            // A slip stored without a date leaves the picker at the date it had.
            if (!r["chlndt"].isNull())
                DtpDate->setValue(rt::Variant(r["chlndt"].toDate()));
        });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Stands after the catch so that it also runs when nothing was found or the read failed, as
    // the grid has just been cut down to its heading.
    KeepOneGridLine(*fa);
    return shown;
}

// Column c of the query goes straight into grid column c, so the select list must keep the order
// of GridColumn: PartNo is 0 and size1, the employee, is 7. The left joins keep a line whose item,
// unit or process has no master row; the missing names show as empty cells.
void FrmIssueSlip::readLines(data::Connection &cn, const entry::Record &head)
{
    // The item's code and tariff heading go into the hidden cells, so an edit keeps them.
    data::Recordset lines(cn,
                          QStringLiteral("select p.PartNo, p.Description, u.UnitName, s.ProcessName, d.Quantity, "
                                         "d.productcode, d.chptcode, d.size1 from InvDtl d "
                                         "left join ProductMaster p on p.ProductCode=d.productcode "
                                         "left join UnitMaster u on u.UnitCode=d.unitcode "
                                         "left join ProcessMaster s on s.ProcessCode=d.processcode "
                                         "where d.ENTRYNO=? and d.chlnno=? order by d.srno"),
                          {head["ENTRYNO"], head["chlnno"]});
    for (; !lines.EOF(); lines.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        for (int c = 0; c < GridColumns; ++c) {
            const rt::Variant v = lines.value(c);
            fa->setTextMatrix(r, c, v.isNull() ? QString() : rt::CStr(v));
        }
    }
}

// ---- The find list ----------------------------------------------------------------------------

void FrmIssueSlip::fillGrid()
{
    try {
        // The select order matters to findListChoose, which takes ENTRYNO from column 3 counted
        // from 0. The two empty strings only fill the last columns of the list.
        documents::FindQuery query(
            QStringLiteral("select h.chlnno, h.chlndt, h.Patricular, h.ENTRYNO, u.UName, '', '' from InvHead h "
                           "left join UserMaster u on u.UID=h.usercode "
                           "where h.entrytype='IssueSlip' and h.invtype='IS' and h.clientcode=?"),
            {run::CompanyCode});
        // An empty box leaves its end of the range open: from 10 with no upper number lists 10 and
        // above. The date range below is applied in every search, both days included.
        if (!cmbfrmMNo->Text().isEmpty())
            query.add(QStringLiteral("h.chlnno>=?"), {NumericValue(cmbfrmMNo->Text())});
        if (!cmbToMNo->Text().isEmpty())
            query.add(QStringLiteral("h.chlnno<=?"), {NumericValue(cmbToMNo->Text())});
        query.add(QStringLiteral("h.chlndt>=? and h.chlndt<=?"),
                  {DTPicker3->date().datePart(), DTPicker4->date().datePart()});
        // Slips carry no party: the Name box asks nothing of them.
        if (!txtbill->Text().isEmpty())
            query.add(QStringLiteral("h.billno like ? escape '\\'"), {data::Connection::likePrefix(txtbill->Text())});
        documents::FillFindList(*MSFlexGrid2, Label13, run::CompanyConnection(),
                                query.statement(QStringLiteral("h.ENTRYNO desc")), query.params());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmIssueSlip::findListChoose()
{
    // Column 3 is the ENTRYNO of the fillGrid query. The entry box is emptied first and filled
    // again once the chosen slip has been shown.
    const entry::FindChoice choice{.keyColumn = 3,
                                   .toolbar = entry::ChoiceToolbar::NoView,
                                   .first = [this] { txtEntryno->setText(QString()); }};
    chooseFromList(choice, [this](const QString &key) {
        EntryNumber = std::int32_t(NumericValue(key));
        showrecord(QStringLiteral("select * from InvHead where ENTRYNO=?"), {EntryNumber});
        txtEntryno->setText(QString::number(EntryNumber));
        return true;
    });
}

// ---- Delete -----------------------------------------------------------------------------------

void FrmIssueSlip::toolbarDelete()
{
    const std::int32_t entryNo = std::int32_t(NumericValue(txtEntryno->Text()));
    const double number = NumericValue(txtChlnno->Text());
    // Beside other desks' saves, under its edit's lock.
    deleteDocument([&](data::Connection &cn) -> std::optional<QString> {
        data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(entryNo));
        // Must come before the deletes, because the items to mark are found through the slip's own
        // lines; afterwards the subquery would find none. The coalesce lets a null mark count as
        // unmarked, since a plain comparison with null would skip that item.
        cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where ProductCode in "
                                  "(select productcode from InvDtl where ENTRYNO=? and chlnno=?) and "
                                  "coalesce(STOCKREM, '') <> 'Y'"),
                   {entryNo, number});
        cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=? and chlnno=?"), {entryNo, number});
        cn.execute(QStringLiteral("delete from InvHead where ENTRYNO=? and chlnno=?"), {entryNo, number});
        return std::nullopt;
    });
}

// The rows the save wrote, whose masters it holds at its end.
std::vector<references::SavedRows> FrmIssueSlip::savedRows(const rt::Variant &headKey) const
{
    // A line's tariff heading is its item's.
    return {{QStringLiteral("InvHead"), QStringLiteral("ENTRYNO=?"), {headKey}},
            {QStringLiteral("InvDtl"), QStringLiteral("ENTRYNO=?"), {headKey}, {QStringLiteral("chptcode")}}};
}
