// The data side of the stock transfer: the checks, the one write of head, lines and usage marks,
// the showing of a stored transfer, the find list, the delete and the print.

#include "stores/frmtransferstock.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <cmath>

using forms::MsgBox;

namespace {

// A whole-text number ("", "12", "-3.5"); "abc" and "12ab" are not.
bool isNumber(const QString &text)
{
    // Trimmed first, so a cell holding only spaces counts as empty and passes.
    const QString t = rt::Trim(text);
    return t.isEmpty() || rt::IsNumeric(rt::Variant(t));
}

// A Null column becomes empty text before CStr is reached, so an unfilled field shows as a blank
// box or cell.
QString plain(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v); }

} // namespace

// Gives the first complaint found, or an empty string when all is well, which is what validate
// tests for. The head boxes come before the lines. A batch of 12.5 is refused because its floor is
// 12, while 12 or an empty box gets through.
QString frmtransferstock::badNumber() const
{
    if (!isNumber(txtstock->Text()))
        return QStringLiteral("Stock Must Be A Number");
    if (!isNumber(txtstep->Text()))
        return QStringLiteral("Step Must Be A Number");
    // The batch is kept as a whole number, as the production entries number theirs.
    if (!isNumber(txtBNo->Text()) || NumericValue(txtBNo->Text()) != std::floor(NumericValue(txtBNo->Text())))
        return QStringLiteral("Batch No Must Be A Whole Number");
    // Rows that recipientLine turns down are passed over here just as in writeLines, so stray text
    // in a row that will not be stored cannot hold up the save.
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        if (!recipientLine(r))
            continue;
        // The row index serves as the line number in the message: below a single heading row the
        // first line is row 1.
        if (!isNumber(fa->TextMatrix(r, ColQty)))
            return QStringLiteral("Recipient Qty Of Line %1 Must Be A Number").arg(r);
        if (!isNumber(fa->TextMatrix(r, ColRate)))
            return QStringLiteral("Rate Of Line %1 Must Be A Number").arg(r);
    }
    return QString();
}

bool frmtransferstock::validate()
{
    try {
        if (cmbcustname->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Select Product Name From List"), cmbcustname);
        // The row count is tested first, so row 1 is read only when a line exists below the
        // headings.
        if (fa->Rows() <= fa->FixedRows() || fa->TextMatrix(1, ColPartNo).isEmpty()) {
            MsgBox(QStringLiteral("Fill One of PartNumber In List"));
            fa->SetFocus();
            return false;
        }
        // Numbers the tables keep as numbers: refused before anything is written.
        const QString bad = badNumber();
        if (!bad.isEmpty())
            return entry::refuseEntry(bad, fa);
    } catch (const rt::Error &e) {
        // An error raised while the entries are checked counts as a refusal, after it has been
        // shown.
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

// Everything that touches the tables happens inside the function handed to writeRecord; the form's
// own number boxes change only after that has reported success. The order inside matters: lock,
// then numbers, then marks, then the head that uses them.
bool frmtransferstock::saverecord()
{
    // Held outside the function below, so that the numbers settled in there can still be shown
    // after the commit.
    std::int32_t entryNo = 0;
    std::int32_t batch = 0;
    // Saved beside other desks' saves: an edit under its transfer's lock, a new one's entry and
    // batch numbers under the numbering's lock to the commit.
    const bool saved = writeRecord([&](data::Connection &cn) {
        // toolbarDelete builds the same key, so an edit and a delete of one transfer wait for each
        // other. Entry 57 locks "document:wipheader:57"; the two texts must stay alike.
        if (EditMode)
            data::lockFor(cn, QStringLiteral("document:wipheader:%1").arg(m_shownEntry));
        // Another desk's production entry may have taken the proposed numbers meanwhile.
        entryNo = EditMode ? m_shownEntry : nextEntry(cn);
        // The typed batch stands for an edit, and for a new transfer when "invno" is not "Y";
        // otherwise nextBatch replaces it below.
        batch = std::int32_t(NumericValue(txtBNo->Text()));
        if (!EditMode && setting("invno") == QLatin1String("Y"))
            batch = nextBatch(cn);
        // Items marked already are left unwritten: their rows' locks would hold other desks'
        // saves of them to this one's end.
        cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where ProductCode=? and "
                                  "coalesce(STOCKREM, '') <> 'Y'"),
                   {SenderCode});
        const double chapter =
            cn.scalar(QStringLiteral("select chptcode from ProductMaster where PartNo=?"), {cmbcustname->Text()})
                .toDoubleOr(0);
        // Kept in a member because writeLines stores it as ITEMCODE on each line, so it has to be
        // found before the lines are written. It is 0 when no item has both this description and
        // this part number.
        m_senderItem = std::int32_t(
            cn.scalar(QStringLiteral("select ProductCode from ProductMaster where Description=? and PartNo=?"),
                      {txtItemDesc->Text(), cmbcustname->Text()})
                .toDoubleOr(0));
        // Some columns hold what their names do not suggest: machine takes the process code, and
        // TotalQty the stock box. showrecord reads the same pairs back, so both must change
        // together. The date goes in without its time, so a transfer of the find list's last day
        // still meets its upper limit. The type "Transfer" is what fillGrid selects on.
        const entry::Fields head = {{"EntryDate", rt::Variant(dtpEntDt->date().datePart())},
                                    {"productcode", SenderCode},
                                    {"clientcode", run::CompanyCode},
                                    {"productqty", NumericValue(txtqty->Text())},
                                    {"oprator", operator_->Text()},
                                    {"machine", ProcessCode},
                                    {"type", QStringLiteral("Transfer")},
                                    {"ChptCode", chapter},
                                    {"bno", batch},
                                    {"usercode", run::LoginUserId},
                                    {"txtstep", NumericValue(txtstep->Text())},
                                    {"rem", QStringLiteral("Y")},
                                    {"TotalQty", NumericValue(txtstock->Text())}};
        entry::writeRow(cn, QStringLiteral("wipHeader"), {QStringLiteral("EntryNO"), entryNo}, head, !EditMode);
        return rt::Variant(entryNo);
    });
    if (!saved)
        return false;
    txtEntNo->setText(QString::number(entryNo));
    txtBNo->setText(QString::number(batch));
    return true;
}

// The stored lines are deleted and written anew, so a row dropped in an edit leaves nothing
// behind. Serials count only the rows written: if the second of three rows is no recipient line,
// the others get 1 and 2.
void frmtransferstock::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    const std::int32_t entryNo = headKey.toLong();
    cn.execute(QStringLiteral("delete from wipDetail where entryno=?"), {entryNo});
    int srno = 0;
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        if (!recipientLine(r))
            continue;
        const auto n = [&](int c) { return NumericValue(fa->TextMatrix(r, c)); };
        // The values go in by position, thirteen for thirteen columns. The unit is stored in grade
        // and the BOM quantity in weight.
        cn.execute(QStringLiteral("insert into wipDetail (srno, entryno, MaterialProdCode, grade, weight, productqty, "
                                  "stock, rate, amount, SCRAP, SCRAPQTY, ITEMCODE, clientcode) "
                                  "values (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {++srno, entryNo, std::int32_t(n(ColProdCode)), rt::Trim(fa->TextMatrix(r, ColUnit)), n(ColBomQty),
                    n(ColQty), n(ColStock), n(ColRate), n(ColAmount), n(ColScrap), n(ColScrapQty), m_senderItem,
                    run::CompanyCode});
        cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where ProductCode=? and "
                                  "coalesce(STOCKREM, '') <> 'Y'"),
                   {m_senderItem});
    }
}

bool frmtransferstock::showrecord(std::int32_t entryNo)
{
    data::Connection &cn = run::CompanyConnection();
    const std::vector<entry::Record> heads =
        entry::readRecords(cn, QStringLiteral("select * from wipHeader where entryno=?"), {entryNo});
    // Without a head the form is left as it was, the shown entry included.
    if (heads.empty())
        return false;
    const entry::Record &h = heads.front();
    // An edit is later locked and saved under this number, not under the text of the entry box.
    m_shownEntry = entryNo;
    if (!h["EntryDate"].isNull())
        dtpEntDt->setValue(rt::Variant(h["EntryDate"].toDate()));
    // The codes are restored along with the texts, since the save writes SenderCode and
    // ProcessCode and not the names shown.
    SenderCode = std::int32_t(h["productcode"].toDoubleOr(0));
    cmbcustname->setText(rt::Trim(GetTextValue(QStringLiteral("select PartNo from ProductMaster where ProductCode=?"),
                                               QStringLiteral("PartNo"), {SenderCode})));
    txtItemDesc->setText(GetTextValue(QStringLiteral("select Description from ProductMaster where ProductCode=?"),
                                      QStringLiteral("Description"), {SenderCode}));
    txtqty->setText(plain(h["productqty"]));
    operator_->setText(rt::Trim(h["oprator"].toStringOr()));
    ProcessCode = std::int32_t(h["machine"].toDoubleOr(0));
    machine->setText(GetTextValue(QStringLiteral("select ProcessName from ProcessMaster where ProcessCode=?"),
                                  QStringLiteral("ProcessName"), {ProcessCode}));
    txtBNo->setText(rt::Trim(plain(h["bno"])));
    txtstep->setText(plain(h["txtstep"]));
    txtstock->setText(plain(h["TotalQty"]));
    // Cut back to the headings, so no line of the transfer shown before remains.
    fa->setRows(fa->FixedRows());
    // The left join keeps a line whose item is no longer in ProductMaster; its part number and
    // description then show blank.
    data::Recordset lines(cn,
                          QStringLiteral("select d.srno, p.PartNo, p.Description, d.grade, d.weight, d.productqty, "
                                         "d.MaterialProdCode, d.stock, d.rate, d.amount, d.SCRAP, d.SCRAPQTY "
                                         "from wipDetail d left join ProductMaster p on p.ProductCode=d.MaterialProdCode "
                                         "where d.entryno=? order by d.srno"),
                          {entryNo});
    for (; !lines.EOF(); lines.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        // The select lists its columns in the grid's order, so column c fills cell c. A column
        // added to one has to be added to the other.
        for (int c = 0; c <= ColScrapQty; ++c)
            fa->setTextMatrix(r, c, plain(lines.value(c)));
    }
    return true;
}

void frmtransferstock::fillGrid()
{
    try {
        MSFlexGrid2->setRows(MSFlexGrid2->FixedRows());
        // The entry number must stay first, because findListChoose takes its key from column 0. A
        // transfer whose item is not in productmaster is not listed.
        QString sql = QStringLiteral(
            "select h.entryno,p.partno,p.Description,h.entrydate,h.productqty,h.bno from wipHeader h,productmaster p "
            "where h.productcode=p.productcode and h.entrydate>=? and h.entrydate<=? and h.clientcode=? "
            "AND h.TYPE='Transfer'");
        data::Params params{DTPicker2->date().datePart(), DTPicker3->date().datePart(), run::CompanyCode};
        // The clause and its value are added together, as the values are matched by position; the
        // order by can only follow after it.
        if (!cmbcname->Text().isEmpty()) {
            sql += QStringLiteral(" and p.productcode=?");
            params.push_back(FilterCode);
        }
        data::Recordset rs(run::CompanyConnection(), sql + QStringLiteral(" order by entryno desc"), params);
        for (; !rs.EOF(); rs.MoveNext()) {
            QStringList cells;
            // Six columns as selected above, of which number 3 is the entry date.
            for (int c = 0; c < 6; ++c) {
                const rt::Variant v = rs.value(c);
                cells << (c == 3 && !v.isNull() ? rt::Format(rt::Variant(v.toDate()), QStringLiteral("dd/mm/yyyy"))
                                                 : plain(v));
            }
            MSFlexGrid2->AddItem(cells.join(QLatin1Char('\t')));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtransferstock::findListChoose()
{
    chooseFromList({.keyColumn = 0}, [this](const QString &key) {
        const std::int32_t entryNo = std::int32_t(NumericValue(key));
        // toolbarDelete and printTransfer take their entry number from this box.
        txtEntNo->setText(QString::number(entryNo));
        showrecord(entryNo);
        return true;
    });
}

void frmtransferstock::toolbarDelete()
{
    const std::int32_t entryNo = std::int32_t(NumericValue(txtEntNo->Text()));
    // Beside other desks' saves, under its edit's lock.
    deleteDocument([&](data::Connection &cn) -> std::optional<QString> {
        // Locked before the first delete, so a save of the same transfer cannot come between the
        // removal of its head and of its lines.
        data::lockFor(cn, QStringLiteral("document:wipheader:%1").arg(entryNo));
        cn.execute(QStringLiteral("delete from wipHeader where entryno=?"), {entryNo});
        cn.execute(QStringLiteral("delete from wipDetail where entryno=?"), {entryNo});
        return std::nullopt;
    });
}

void frmtransferstock::printTransfer()
{
    // The report is narrowed to one transfer by its selection formula: entry 57 gives
    // "{wipHeader.entryno}=57".
    previewReport(QStringLiteral("rptwip1.rpt"), QStringLiteral("Invoice"),
                  QStringLiteral("{wipHeader.entryno}=") + rt::CStr(NumericValue(txtEntNo->Text())));
}

// The rows the save wrote, whose masters it holds at its end.
std::vector<references::SavedRows> frmtransferstock::savedRows(const rt::Variant &headKey) const
{
    // The tariff heading is the sent item's.
    return {{QStringLiteral("wipHeader"), QStringLiteral("entryno=?"), {headKey}, {QStringLiteral("ChptCode")}},
            {QStringLiteral("wipDetail"), QStringLiteral("entryno=?"), {headKey}}};
}
