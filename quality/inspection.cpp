/*
 * Stores, changes and removes inspections and works out from the stored rows what still waits for
 * one. A save or delete opens a transaction, locks the entry and what it inspects, writes or
 * removes the GINHead row with its GINdetl test rows, and then recomputes the inspected note line
 * or batch. The recompute step sums the accepted quantities of the stored inspections instead of
 * adding or subtracting a difference, so it has to run after the head row has changed. The pending
 * statements list what that step left marked with rem "Y".
 */
#include "quality/inspection.h"
#include "common/savelocks.h"

#include "common/words.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "purchase/supplierbalance.h"
#include "quality/testplan.h"
#include "state/runstate.h"

#include <set>

namespace quality {

namespace {

// A value that gives no number counts as 0, so a sum or max over no rows needs no case of its own.
double num(const rt::Variant &v) { return v.toDoubleOr(0); }

// The srno of the note line an inspection `i` inspects.
QString lineOfInspection()
{
    // Works only inside a statement that names the GINHead row `i`. When inspsrno is null it falls
    // back to the lowest srno the note has for the item, the same rule recomputeInwardLine and the
    // screen's showrecord apply.
    return QStringLiteral("coalesce(i.inspsrno, (select min(x.srno) from GINdetl x where x.entryno=i.inspentryno and "
                          "x.materialcode=i.PRODUCTCODE))");
}

// What an inspection works out again, locked before it is read, in order: an inward inspection's
// goods inward notes (their document's lock, which the note's own edit and delete take), a
// finished goods inspection's production entries of the batches (theirs).
void lockInspected(data::Connection &cn, bool inward, const std::set<std::pair<std::int32_t, double>> &inspected)
{
    // For an inward inspection the pair holds the note's entry number and an unused 0. Note 0
    // stands for no note, as with the old note of a new inspection, and is skipped.
    if (inward) {
        std::set<std::int32_t> notes;
        for (const auto &[note, unused] : inspected)
            if (note != 0)
                notes.insert(note);
        // The set has already dropped duplicates and sorted the notes, so an edit that stays on
        // note 15 asks for one lock, and a move from 20 to 15 asks for 15 first.
        QStringList noteLocks;
        for (std::int32_t entry : notes)
            noteLocks << QStringLiteral("document:ginhead:%1").arg(entry);
        data::lockFor(cn, noteLocks);
        return;
    }
    // A production entry another desk saved for a batch meanwhile is found again under the locks.
    LockFoundDocuments(cn, QStringLiteral("document:wipheader"), [&] {
        std::set<std::int32_t> entries;
        // Several production entries can carry the same product and batch, and recomputeBatch
        // updates them all, so each one found is locked.
        for (const auto &[item, batch] : inspected) {
            data::Recordset rs(cn, QStringLiteral("select EntryNO from wipHeader where productcode=? and bno=?"), {item, batch});
            for (; !rs.EOF(); rs.MoveNext())
                entries.insert(std::int32_t(num(rs.value(0))));
        }
        return entries;
    });
}

} // namespace

// INRM and INFG entries are left out because their GINdetl rows hold test numbers in materialcode,
// which would join to unrelated products. The inward lookup reads the result by position, so a
// column added or moved here has to be matched there.
QString pendingLinesStatement(std::int32_t company)
{
    // The company is a number the run holds, never typed text.
    return QStringLiteral("select h.Ginno1, h.Gindate, y.partyname, p.PartNo, p.Description, h.chlnno, h.chlndt, h.entryno, "
                          "h.entrytype, h.pono, h.podt, p.ProductCode, d.pendingqi, d.srno from GINHead h "
                          "join GINdetl d on d.entryno=h.entryno join PartyMaster y on y.partycode=h.supCode "
                          "join ProductMaster p on p.ProductCode=d.materialcode "
                          "where h.clientcode=%1 and h.entrytype not in ('INRM', 'INFG') and d.REM='Y'")
        .arg(company);
}

QString pendingBatchesStatement()
{
    // The finished goods lookup reads these six columns by position, with the product code last.
    return QStringLiteral("select h.bno, h.EntryDate, p.PartNo, p.Description, h.productqty, p.ProductCode "
                          "from wipHeader h join ProductMaster p on p.ProductCode=h.productcode where h.rem='Y'");
}

double nextQiNumber(data::Connection &cn, const rt::Date &yearStart, const rt::Date &yearEnd)
{
    // The lock comes before the max is read, so two saves cannot both read 41 and both take 42. A
    // year without inspections gives a null max and therefore number 1.
    LockNumbering(cn, QStringLiteral("GINHead"), QStringLiteral("INRM"));
    return num(cn.scalar(QStringLiteral("select max(billno) from GINHead where entrytype='INRM' and Gindate>=? and Gindate<=?"),
                         {yearStart, yearEnd})) +
           1;
}

double nextInspectedBatch(data::Connection &cn, const rt::Date &yearStart, const rt::Date &yearEnd)
{
    // The number found here serves only as a starting value on the screen. Unlike the QI number,
    // the batch is not taken anew in the save, which stores the one it is given.
    LockNumbering(cn, QStringLiteral("GINHead"));
    return num(cn.scalar(QStringLiteral("select max(Ginno) from GINHead where entrytype='INFG' and Gindate>=? and Gindate<=?"),
                         {yearStart, yearEnd})) +
           1;
}

void recomputeInwardLine(data::Connection &cn, std::int32_t noteEntry, std::int32_t noteLine)
{
    // Should two rows share the srno, the first stored supplies the quantity and item, while the
    // update below reaches both.
    data::Recordset line(cn, QStringLiteral("select okqty, materialcode from GINdetl where entryno=? and srno=? "
                                            "order by rowid limit 1"),
                         {noteEntry, noteLine});
    if (line.EOF())
        return;
    const double ok = num(line.value(0));
    const rt::Variant item = line.value(1);
    // The line's inspections; one stored without a srno belongs to the note's first line of its item.
    const QString ofLine = QStringLiteral(
        "from GINHead i where i.entrytype='INRM' and i.inspentryno=?1 and i.PRODUCTCODE=?3 and "
        "coalesce(i.inspsrno, (select min(x.srno) from GINdetl x where x.entryno=i.inspentryno and "
        "x.materialcode=i.PRODUCTCODE))=?2");
    // The numbered parameters let this and the next query share one condition and one parameter
    // list. With no inspection left the sum counts as 0, so the whole ok quantity waits again.
    const double accepted = num(cn.scalar(QStringLiteral("select sum(i.TXTACCQTY) ") + ofLine, {noteEntry, noteLine, item}));
    // The line carries the QI number of its latest inspection by entry number, and null once the
    // last one is deleted.
    const rt::Variant qi =
        cn.scalar(QStringLiteral("select i.billno ") + ofLine + QStringLiteral(" order by i.entryno desc limit 1"),
                  {noteEntry, noteLine, item});
    // With an ok quantity of 100 and inspections accepting 60, 40 stays pending and rem is "Y".
    // Accepting 40 more leaves 0 and "N"; accepting 110 in all leaves -10, which is also "N".
    const double pending = ok - accepted;
    cn.execute(QStringLiteral("update GINdetl set rem=?, pendingqi=?, qino=? where entryno=? and srno=?"),
               {pending > 0 ? QStringLiteral("Y") : QStringLiteral("N"), pending, qi, noteEntry, noteLine});
    // Only a note of this kind goes on to have its unbilled quantity recomputed, after its line
    // has been updated.
    const QString kind = cn.scalar(QStringLiteral("select entrytype from GINHead where entryno=?"), {noteEntry}).toStringOr();
    if (kind == QLatin1String("AgPO"))
        purchase::RecomputeUnbilled(cn, noteEntry);
}

void recomputeBatch(data::Connection &cn, std::int32_t item, double batch)
{
    const rt::Variant made = cn.scalar(QStringLiteral("select productqty from wipHeader where productcode=? and bno=? "
                                                      "order by EntryNO limit 1"),
                                       {item, batch});
    // Tells a batch without production entries, where there is nothing to update, from one whose
    // first entry has a null quantity, which counts as 0.
    data::Recordset any(cn, QStringLiteral("select 1 from wipHeader where productcode=? and bno=?"), {item, batch});
    if (any.EOF())
        return;
    const double accepted = num(cn.scalar(
        QStringLiteral("select sum(TXTACCQTY) from GINHead where entrytype='INFG' and PRODUCTCODE=? and Ginno=?"), {item, batch}));
    // All entries of the batch get the same mark. If the first made 500 and inspections accepted
    // 300 and 150, 50 is left and each stays "Y".
    cn.execute(QStringLiteral("update wipHeader set rem=? where productcode=? and bno=?"),
               {num(made) - accepted > 0 ? QStringLiteral("Y") : QStringLiteral("N"), item, batch});
}

InspectionSave saveInspection(data::Connection &cn, const Inspection &in, bool editing)
{
    InspectionSave result;
    const bool inward = in.kind == InwardKind;
    // Beside other desks' saves: an edit under its entry's lock, then the notes or batches it
    // works out again under theirs, then the QI numbers and their check under their series' lock.
    data::Transaction t(cn);
    std::int32_t entryNo = in.entryNo;
    std::int32_t oldNote = 0, oldLine = 0, oldItem = 0;
    double oldBatch = 0;
    if (editing) {
        // The lock precedes the read, so the old note, line and batch read below are still the
        // stored ones when they are recomputed.
        data::lockFor(cn, QStringLiteral("document:ginhead:%1").arg(entryNo));
        data::Recordset old(cn, QStringLiteral("select entrytype, inspentryno, PRODUCTCODE, Ginno, ") + lineOfInspection() +
                                               QStringLiteral(" from GINHead i where entryno=?"),
                            {entryNo});
        if (old.EOF() || old.value(0).toStringOr() != in.kind) {
            result.refusal = QStringLiteral("Entry No. %1 Is Not %2").arg(entryNo).arg(
                inward ? QStringLiteral("An Inward Goods Inspection") : QStringLiteral("A Finished Goods Inspection"));
            return result;
        }
        // The old target has to be kept now, because the update below overwrites it and it may
        // need recomputing after a move.
        oldNote = std::int32_t(num(old.value(1)));
        oldItem = std::int32_t(num(old.value(2)));
        oldBatch = num(old.value(3));
        oldLine = std::int32_t(num(old.value(4)));
    }
    const std::int32_t item = std::int32_t(num(
        cn.scalar(QStringLiteral("select ProductCode from ProductMaster where PartNo=? and Description=?"),
                  {rt::Trim(in.partNo), rt::Trim(in.description)})));
    // An edit may move the inspection, so the old and the new target are both locked before
    // anything is recomputed.
    if (inward)
        lockInspected(cn, true, {{oldNote, 0}, {in.noteEntry, 0}});
    else
        lockInspected(cn, false, editing ? std::set<std::pair<std::int32_t, double>>{{oldItem, oldBatch}, {item, in.ginNo}}
                                         : std::set<std::pair<std::int32_t, double>>{{item, in.ginNo}});
    // A row of the goods inward table: its entry number claimed as the notes claim theirs.
    if (!editing)
        entryNo = TakeEntryNumber(cn, QStringLiteral("GINHead"), QStringLiteral("entryno"));
    double qi = in.qiNo;
    if (inward) {
        LockNumbering(cn, QStringLiteral("GINHead"), QStringLiteral("INRM"));
        // An untouched proposal is replaced by a fresh number: if two desks were both shown 42,
        // the first to save gets 42 and the second 43.
        if (!editing && in.qiProposed) {
            qi = nextQiNumber(cn, run::YearStartDate, run::YearEndDate);
        } else {
            // A typed number, or the number of an edited inspection, is kept but must be free
            // within the running year. The entry's own row is excluded, or an edit keeping its
            // number would be refused.
            const rt::Variant other = cn.scalar(
                QStringLiteral("select entryno from GINHead where entrytype='INRM' and billno=? and Gindate>=? and Gindate<=? "
                               "and entryno<>?"),
                {qi, run::YearStartDate, run::YearEndDate, entryNo});
            if (!other.isNull()) {
                result.refusal =
                    QStringLiteral("QI No %1 Is Already Given To Another Inspection Of This Year").arg(rt::CStr(qi));
                return result;
            }
        }
    }
    const std::int32_t supplier =
        rt::Trim(in.supplier).isEmpty()
            ? 0
            : std::int32_t(num(cn.scalar(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                         {rt::Trim(in.supplier)})));
    // Both statements below bind this one list, so their columns must keep the same order; entryno
    // is last because the update needs it in its where clause. A finished goods inspection stores
    // null for the QI and note columns.
    const data::Params head{in.ginNo, in.ginDate.datePart(), rt::Trim(in.challanNo), in.challanDate.datePart(), supplier,
                            rt::Trim(in.poNo), in.poDate.datePart(), in.kind, run::CompanyCode, 0.0, AmountInWords(0),
                            in.offered, in.accepted, in.rejected, item, in.verdict,
                            inward ? rt::Variant(qi) : rt::Variant(), inward ? rt::Variant(in.qiDate.datePart()) : rt::Variant(),
                            inward ? rt::Variant(in.noteEntry) : rt::Variant(),
                            inward ? rt::Variant(in.noteLine) : rt::Variant(), entryNo};
    if (editing)
        cn.execute(QStringLiteral("update GINHead set Ginno=?, Gindate=?, chlnno=?, chlndt=?, supCode=?, pono=?, podt=?, "
                                  "entrytype=?, clientcode=?, totalAmt=?, InWord=?, TXTGINQTY=?, TXTACCQTY=?, TXTREJ=?, "
                                  "PRODUCTCODE=?, MATERIALOK=?, billno=?, billdate=?, inspentryno=?, inspsrno=? where entryno=?"),
                   head);
    else
        cn.execute(QStringLiteral("insert into GINHead (Ginno, Gindate, chlnno, chlndt, supCode, pono, podt, entrytype, "
                                  "clientcode, totalAmt, InWord, TXTGINQTY, TXTACCQTY, TXTREJ, PRODUCTCODE, MATERIALOK, billno, "
                                  "billdate, inspentryno, inspsrno, entryno) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   head);
    // The tests are rewritten as a whole, so lines removed on the screen disappear from the table
    // too.
    cn.execute(QStringLiteral("delete from GINdetl where entryno=?"), {entryNo});
    int srno = 0;
    for (const TestRow &r : in.tests) {
        // Skipped lines use up no srno: with the second of three lines blank, the other two are
        // stored as 1 and 2.
        if (rt::Trim(r.test).isEmpty() && rt::Trim(r.method).isEmpty())
            continue;
        // Test and method are stored as numbers in materialcode and unitcode; grade, result and
        // remark go to the three text columns.
        cn.execute(QStringLiteral("insert into GINdetl (entryno, ginno, srno, materialcode, unitcode, description1, Size1, "
                                  "Size2, clientcode) values (?,?,?,?,?,?,?,?,?)"),
                   {entryNo, in.ginNo, ++srno, testNumber(cn, r.test), testNumber(cn, r.method), rt::Trim(r.grade),
                    rt::Trim(r.result), rt::Trim(r.remark), run::CompanyCode});
    }
    if (inward) {
        if (editing && (oldNote != in.noteEntry || oldLine != in.noteLine))
            recomputeInwardLine(cn, oldNote, oldLine);
        recomputeInwardLine(cn, in.noteEntry, in.noteLine);
    } else {
        if (editing && (oldItem != item || oldBatch != in.ginNo))
            recomputeBatch(cn, oldItem, oldBatch);
        recomputeBatch(cn, item, in.ginNo);
    }
    holdTests(cn, QStringLiteral("GINdetl"), {QStringLiteral("materialcode"), QStringLiteral("unitcode")},
              QStringLiteral("entryno"), entryNo);
    t.commit();
    result.saved = true;
    result.entryNo = entryNo;
    result.qiNo = qi;
    return result;
}

bool deleteInspection(data::Connection &cn, const QString &kind, std::int32_t entryNo)
{
    data::Transaction t(cn);
    data::lockFor(cn, QStringLiteral("document:ginhead:%1").arg(entryNo));
    data::Recordset old(cn, QStringLiteral("select entrytype, inspentryno, PRODUCTCODE, Ginno, ") + lineOfInspection() +
                                QStringLiteral(" from GINHead i where entryno=?"),
                        {entryNo});
    // An entry of the other kind is treated like a missing one, so one screen cannot delete the
    // other's inspection.
    if (old.EOF() || old.value(0).toStringOr() != kind)
        return false;
    // What was inspected is known only from the row about to be deleted, so it is read first.
    const auto noteLine = std::int32_t(num(old.value(4)));
    const auto note = std::int32_t(num(old.value(1)));
    const auto item = std::int32_t(num(old.value(2)));
    const double batch = num(old.value(3));
    lockInspected(cn, kind == InwardKind, {kind == InwardKind ? std::pair<std::int32_t, double>{note, 0}
                                                             : std::pair<std::int32_t, double>{item, batch}});
    cn.execute(QStringLiteral("delete from GINHead where entryno=?"), {entryNo});
    cn.execute(QStringLiteral("delete from GINdetl where entryno=?"), {entryNo});
    // The sum no longer finds the deleted row: a line of 100 whose only inspection accepted 60
    // goes from 40 pending back to 100.
    if (kind == InwardKind)
        recomputeInwardLine(cn, note, noteLine);
    else
        recomputeBatch(cn, item, batch);
    t.commit();
    return true;
}

} // namespace quality
