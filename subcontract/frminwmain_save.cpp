// The data side of the inward note: the checks before a save, the one write of head, lines,
// challan pending, purchase balances, stock marks and conversion note, the showing of a stored
// note, the find list and the delete.

#include "subcontract/frminwmain.h"

#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/documents.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/keyedlookup.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "purchase/supplierbalance.h"
#include "state/runstate.h"

#include <algorithm>
#include <cmath>

using forms::MsgBox;

namespace {

// Gives today's date in the dd/mm/yyyy form that readLines puts into the date cells, so a date
// filled in at the save looks like a stored one.
QString todayText() { return rt::Format(rt::Variant(rt::Today()), QStringLiteral("dd/mm/yyyy")); }

// A blank cell or a text that is no date gives a null Variant, so writeLines stores null in the
// date column. A valid date loses its time part.
rt::Variant cellDate(const QString &cell)
{
    const rt::Variant v(rt::Trim(cell));
    if (rt::Trim(cell).isEmpty() || !rt::IsDate(v))
        return rt::Variant();
    return rt::Variant(rt::CDate(v).datePart());
}

// Null stays a blank box, while a value that cannot be read as a number shows as zero.
QString shortest(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v.toDoubleOr(0)); }

} // namespace

// ---- Checks -----------------------------------------------------------------------------------

bool frmInwMain::duplicateChallan(data::Connection &cn, std::int32_t party) const
{
    // Looks for another inward note of the same party and challan number inside the working year.
    // The note's own entry is left out, so it never matches itself. Notes with a mainentryno are
    // left out because writeConversion copies challan number and party into the conversion note,
    // which would otherwise count as a duplicate of its own main note.
    return cn.scalar(QStringLiteral("select count(*) from GINHead where entrytype='Inward' and chlnno=? and Gindate>=? "
                                    "and Gindate<=? and supCode=? and entryno<>? and mainentryno is null"),
                     {txtchln->Text(), run::YearStartDate.datePart(), run::YearEndDate.datePart(), party, CurrentEntryNo})
               .toLong() != 0;
}

// Runs the checks in order and stops at the first one that fails. The duplicate challan check here
// works without the numbering lock, so saverecord repeats it under that lock.
bool frmInwMain::validate()
{
    // Only the date parts are compared, so a picker that carries a time does not make today's date
    // look like the future: on the 10th, the 10th at 15:00 passes and the 11th is refused.
    const rt::Date today = rt::Today();
    if (dtpgin->date().datePart() > today)
        return entry::refuseEntry(QStringLiteral("Please Enter Date Less Than Or Equal To Current Date"), dtpgin);
    if (dtpchln->date().datePart() > today)
        return entry::refuseEntry(QStringLiteral("Please Enter Challan Date Less Than Or Equal To Current Date"), dtpchln);
    if (txtchln->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter Challan No"), txtchln);
    // This tests only that a name is present. Its party code is looked up later, for the duplicate
    // check and again in saverecord.
    if (txtCustName->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Select Name From List"), cmdcustname);
    // A line is what a part number names: rows without one are never saved.
    if (!GridHasEntryInColumn(*fa, ColPartNo)) {
        MsgBox(QStringLiteral("Please Enter Detail Part"), forms::vbInformation);
        fa->Select(1, ColChlnNo);
        return false;
    }
    if (!GridQuantitiesPositive(*fa, ColOkQty)) {
        MsgBox(QStringLiteral("Please Enter Quantity More Than Zero"), forms::vbInformation);
        return false;
    }
    // The duplicate check is switched on by the value N, not Y, and an edit skips it. saverecord
    // reads the same setting, so both places must keep the same meaning.
    if (setting("C") == QLatin1String("N") && !EditMode &&
        duplicateChallan(run::CompanyConnection(), partyCode(txtCustName->Text())))
        return entry::refuseEntry(QStringLiteral("Duplicate Challan No"), txtchln);
    return true;
}

// ---- Saving -----------------------------------------------------------------------------------

entry::Fields frmInwMain::noteHead() const
{
    // These are the head columns a main note and its conversion note have in common; saverecord
    // and writeConversion each append their own. m_takenGin and m_party must already be set, which
    // saverecord does before it calls this. A column added here goes into both kinds of note.
    return {{"Ginno", m_takenGin},
            {"Gindate", rt::Variant(dtpgin->date().datePart())},
            {"chlnno", txtchln->Text()},
            {"chlndt", rt::Variant(dtpchln->date().datePart())},
            {"Vehno", txtvehno->Text()},
            {"supCode", m_party},
            {"remark", cmbrem->Text()},
            {"billno", NumericValue(BILLNO->Text())},
            {"billdate", rt::Variant(billdate->date().datePart())}};
}

// The callback settles party, locks and numbers, checks the quantities, writes the head and
// returns the entry number as its key. It leaves m_party, m_takenGin, m_earlierChallans and
// m_itemCodes set for writeLines. CurrentEntryNo and the two number boxes change only after
// writeRecord reports success, so a failed save leaves them as they were.
bool frmInwMain::saverecord()
{
    const bool automatic = setting("invno") == QLatin1String("Y");
    const bool checkChallan = setting("C") == QLatin1String("N");
    const bool pendingHeld = setting("nochlninv") == QLatin1String("Y");
    // Saved beside other desks' saves: an edit under its note's lock; its numbers and the
    // duplicate check under the notes' numbering lock to the commit; what comes back of each
    // challan under the challan's lock, taken for all its challans at once.
    const bool saved = writeRecord([&](data::Connection &cn) {
        m_party = partyCodeIn(cn, txtCustName->Text());
        // The lock's name must be the same text that toolbarDelete builds, or an edit and a delete
        // of one note would not wait for each other. Casting the entry number to a whole number in
        // both places keeps the text equal.
        if (!AddMode)
            data::lockFor(cn, QStringLiteral("document:ginhead:%1").arg(std::int32_t(CurrentEntryNo)));
        LockNumbering(cn, QStringLiteral("GINHead"));
        // The lines' items by their names in one statement, for the checks and the lines alike.
        m_itemCodes.emplace(QStringLiteral("select productcode from ProductMaster where PartNo=? and Description=?"), 1);
        // Skips the rows that writeLines skips, those without a part number, so every key asked
        // for there has been added here.
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
            if (!fa->TextMatrix(r, ColPartNo).isEmpty())
                m_itemCodes->add(itemKey(r));
        if (!m_itemCodes->empty())
            m_itemCodes->find(cn);
        // The entry number is the key that ties head, lines and conversion note together, and an
        // edit keeps it. The GIN number is the one shown to the user and is settled separately
        // below.
        m_takenEntry = AddMode ? TakeEntryNumber(cn, QStringLiteral("GINHead"), QStringLiteral("entryno"))
                               : std::int32_t(CurrentEntryNo);
        m_takenGin = rt::Val(txtginno->Text());
        m_takenGate = rt::Val(txtGateEntryno->Text());
        // The box's number is the starting point, and an edit keeps it. With a proposal of 57
        // still in the box and 57 now taken, the next number is used. A typed 60 that is taken
        // stays 60, unless the invno setting is Y, which takes a new number in either case.
        if (!EditMode) {
            const bool ginTaken =
                cn.scalar(QStringLiteral("select count(*) from GINHead where entrytype='Inward' and Ginno=? and "
                                         "Gindate>=? and Gindate<=? and clientcode=? and PENDINGNEXTYEAR='REG'"),
                          {m_takenGin, run::YearStartDate.datePart(), run::YearEndDate.datePart(), run::CompanyCode})
                    .toLong() != 0;
            // A proposal another desk has taken since is taken again; a typed number stays.
            if (automatic || (ginTaken && m_takenGin == m_proposedGin))
                m_takenGin = nextGinNumber(cn);
            // The gate number has no such count: if the box still holds the proposal, the number
            // is worked out afresh at the save, and a typed one is kept.
            if (AddMode && m_takenGate == m_proposedGate)
                m_takenGate = nextGateNumber(cn);
            if (checkChallan && duplicateChallan(cn, m_party))
                entry::refuse(QStringLiteral("Duplicate Challan No"), txtchln, forms::vbInformation);
        }
        // The challans of the stored lines must be read now, because writeLines deletes those
        // lines and the link would be lost. A new note has none, so the list is just emptied.
        m_earlierChallans.clear();
        if (!AddMode)
            m_earlierChallans = subcontract::ChallansOfNote(cn, m_takenEntry);
        {
            // The challans the note took back from and takes back from now, locked at once.
            std::vector<std::int32_t> challans;
            // An edit that moves a line from challan 12 to challan 15 changes the pending quantity
            // of both, so the old and the new challans go into the one list to be locked.
            for (const subcontract::ChallanRef &c : m_earlierChallans)
                challans.push_back(c.entry);
            for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
                if (const std::optional<subcontract::ChallanLineKey> key = keyOfRow(r, m_party))
                    challans.push_back(key->challanEntry);
            subcontract::LockChallans(cn, challans);
        }
        // With nochlninv set to Y, the accepted quantities are held to what the challan lines
        // still have open. The locks above must come first, so that the open figures cannot move
        // between this check and the write.
        if (pendingHeld) {
            // Against the figures as committed: two desks cannot take back the same goods twice.
            std::vector<std::pair<subcontract::ChallanLineKey, double>> taken;
            std::vector<int> rows;
            std::vector<subcontract::ChallanLineKey> keys;
            for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
                const std::optional<subcontract::ChallanLineKey> key = keyOfRow(r, m_party);
                // Rows that name no challan line, or whose item has no code, have nothing to be
                // compared with and are left out.
                if (!key || key->item == 0)
                    continue;
                rows.push_back(r);
                keys.push_back(*key);
            }
            // The figures come back in the order of the keys, so rows, keys and opens share one
            // index and must stay in step.
            const std::vector<std::optional<double>> opens = subcontract::OpenToReturns(cn, keys, m_takenEntry);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const int r = rows[i];
                const subcontract::ChallanLineKey *key = &keys[i];
                const std::optional<double> &open = opens[i];
                // No figure for a challan line means no limit is applied to that row.
                if (!open)
                    continue;
                // Several rows may take from the same challan line, so the quantities of the
                // earlier rows are added up first. With 10 open, a first row of 6 passes; a second
                // row of 5 makes 11 and is refused, and the message is built from the 4 that
                // remain.
                double before = 0;
                for (const auto &[k, q] : taken)
                    if (k == *key)
                        before += q;
                const double accepted = rt::Val(fa->TextMatrix(r, ColOkQty));
                // The small tolerance keeps binary rounding from refusing an exact fit: 0.1 plus
                // 0.2 comes out slightly above 0.3, yet it must pass against an open quantity of
                // 0.3.
                if (before + accepted > *open + 1e-9) {
                    fa->setRow(r);
                    entry::refuse(pendingText(money::halfEven(*open - before, 4)), fa, forms::vbInformation + forms::vbOKOnly);
                }
                taken.emplace_back(*key, accepted);
            }
        }
        // The box drives three things that must agree: Billable on the head, STOCKEFFECT on the
        // lines, and whether a conversion note exists.
        const bool converted = chkbomconnect->Value() == forms::vbChecked;
        entry::Fields head = noteHead();
        // These columns belong to the main note alone. Order number and order date repeat the
        // bill's number and date, a blank entry type is stored as Inward, and an account or ledger
        // name that is not found is stored as code 0.
        head.insert(head.end(), {
            {"Ginno1", m_takenGin},
            {"pono", rt::CStr(NumericValue(BILLNO->Text()))},
            {"podt", rt::Variant(billdate->date().datePart())},
            {"Billable", converted ? 1 : 0},
            {"txtGateEntryno", m_takenGate},
            {"entrytype", TXTINWARD->Text().isEmpty() ? QStringLiteral("Inward") : TXTINWARD->Text()},
            {"txtremark", txtremark->Text()},
            {"acno", cn.scalar(QStringLiteral("select acno from AccountHead where ACName=?"), {cmbvtype->Text()})
                         .toDoubleOr(0)},
            {"ledgercode", cn.scalar(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                     {cmbTax1->Text()})
                               .toDoubleOr(0)},
            {"clientcode", run::CompanyCode},
            {"usercode", run::LoginUserId},
        });
        // The time is written on insert only, so an edit keeps the time at which the note was
        // first entered.
        if (AddMode)
            head.push_back({"TIMEALL", timeOfDay()});
        entry::writeRow(cn, QStringLiteral("GINHead"), {QStringLiteral("entryno"), m_takenEntry}, head, AddMode);
        return rt::Variant(m_takenEntry);
    });
    // Dropped whether or not the save worked, so that a later save cannot use item codes looked up
    // for this one.
    m_itemCodes.reset();
    if (!saved)
        return false;
    run::WorkPartyCode = m_party;
    CurrentEntryNo = m_takenEntry;
    txtginno->setText(rt::CStr(m_takenGin));
    txtGateEntryno->setText(rt::CStr(m_takenGate));
    FrmDetails->setVisible(false);
    return true;
}

// Replaces the note's lines, then brings the figures that depend on them up to date. It relies on
// the members saverecord has set. The blanks it fills in are put into the grid itself, so the
// screen shows the same values that are stored.
void frmInwMain::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    const std::int32_t entry = headKey.toLong();
    const bool converted = chkbomconnect->Value() == forms::vbChecked;
    // Deleting and inserting afresh treats changed, added and removed rows alike, and the serial
    // numbers come out without gaps.
    cn.execute(QStringLiteral("delete from GINdetl where entryno=?"), {entry});
    int serial = 0;
    std::vector<std::int32_t> items;
    std::vector<data::Params> lines;
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        if (fa->TextMatrix(r, ColPartNo).isEmpty())
            continue;
        if (fa->TextMatrix(r, ColPoDate).isEmpty())
            fa->setTextMatrix(r, ColPoDate, todayText());
        // A blank order serial takes the line's own serial, which counts from 0: the first saved
        // line gets 0, the second 1.
        if (fa->TextMatrix(r, ColPosrNo).isEmpty())
            fa->setTextMatrix(r, ColPosrNo, QString::number(serial));
        if (fa->TextMatrix(r, ColOutDate).isEmpty())
            fa->setTextMatrix(r, ColOutDate, todayText());
        if (fa->TextMatrix(r, ColClose).isEmpty())
            fa->setTextMatrix(r, ColClose, QStringLiteral("N"));
        // N in the close column means the line is still open, and any other text counts as closed.
        // An open line accepting 25 is stored with REM N and a PURCHASEBAL of 25; a closed one
        // with REM Y and 0.
        const bool open = fa->TextMatrix(r, ColClose) == QLatin1String("N");
        // The codes gathered by saverecord are used when present; otherwise the item is looked up
        // for this one row.
        const std::int32_t item = m_itemCodes ? m_itemCodes->code(itemKey(r))
                                              : itemCodeIn(cn, rt::Trim(fa->TextMatrix(r, ColPartNo)),
                                                           rt::Trim(fa->TextMatrix(r, ColDescription)));
        auto number = [&](int c) { return rt::Val(fa->TextMatrix(r, c)); };
        // The values must follow the column order of the INSERT below. The unit goes in as its
        // name and is turned into a code by the statement, with 0 for an unknown name. STOCKEFFECT
        // is N when the box is ticked, because the conversion note's products then carry the
        // stock.
        lines.push_back({entry, m_takenGin, serial, number(ColChlnNo), item, fa->TextMatrix(r, ColDescription),
                         rt::Trim(fa->TextMatrix(r, ColUnit)), number(ColOtrQty), number(ColChallanQty), number(ColRejQty),
                         number(ColOkQty), number(ColBalQty), rt::Trim(fa->TextMatrix(r, ColPoNo)),
                         cellDate(fa->TextMatrix(r, ColPoDate)), number(ColPosrNo), fa->TextMatrix(r, ColSize), number(ColRate),
                         number(ColAmount), number(ColOutEntryNo), cellDate(fa->TextMatrix(r, ColOutDate)),
                         converted ? QStringLiteral("N") : QStringLiteral("Y"), open ? QStringLiteral("N") : QStringLiteral("Y"),
                         open ? number(ColOkQty) : 0.0, run::CompanyCode});
        // Counted only for rows that are saved, so blank rows in the grid leave no hole in the
        // serials.
        ++serial;
        items.push_back(item);
    }
    // The lines a hundred to an INSERT: a server answers each statement in a round trip.
    data::insertRows(cn,
                     QStringLiteral("insert into GINdetl (entryno, ginno, srno, outchlnno, materialcode, description1, "
                                    "unitcode, PoQty, inwqty, rejectedqty, okqty, BalQty, pono, podate, POSRNO, Size1, "
                                    "Rate, amount, outentryno, OUTdate, STOCKEFFECT, REM, PURCHASEBAL, clientcode) values "),
                     QLatin1String("(?,?,?,?,?,?,ifnull((select UnitCode from UnitMaster where unitname=?),0),"
                                   "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"), lines);
    // The challans the old lines named get back what they no longer take; the new ones are lowered.
    std::vector<subcontract::ChallanRef> challans = m_earlierChallans;
    // Reading the note's challans again works only after the insert, because it is the new lines
    // that are wanted now. Together with the earlier ones this covers a challan that was dropped
    // as well as one that was added.
    for (const subcontract::ChallanRef &c : subcontract::ChallansOfNote(cn, entry))
        challans.push_back(c);
    subcontract::RecomputeChallans(cn, challans);
    // Must follow the insert, which gave open lines a purchase balance equal to their full
    // accepted quantity without looking at bills.
    purchase::RecomputeUnbilled(cn, entry);
    EnsurePartyOpeningStock(cn, items, m_party);
    writeConversion(cn, entry);
}

// Keeps the second note, tied to the main one by mainentryno, in line with the box and the held
// products. Box off: a stored conversion note is removed. Box on with products held: its lines are
// replaced, or the note is created. Box on with nothing held: a stored note gets a new head and
// keeps its lines, and where none is stored nothing is written.
void frmInwMain::writeConversion(data::Connection &cn, std::int32_t mainEntry)
{
    // Zero stands for no conversion note, whether no row was found or the value was null.
    const std::int32_t existing = std::int32_t(
        cn.scalar(QStringLiteral("select entryno from GINHead where mainentryno=? and entrytype='Inward'"), {mainEntry})
            .toDoubleOr(0));
    const bool converted = chkbomconnect->Value() == forms::vbChecked;
    if (!converted || (existing == 0 && m_held.empty())) {
        // Without the box the returned lines carry the stock: a conversion note would count it twice.
        if (existing != 0) {
            cn.execute(QStringLiteral("delete from GINdetl where entryno=?"), {existing});
            cn.execute(QStringLiteral("delete from GINHead where entryno=?"), {existing});
        }
        return;
    }
    LockNumbering(cn, QStringLiteral("GINHead"));
    // A stored conversion note keeps its entry number, so repeated saves update one note and do
    // not add another.
    const std::int32_t entry =
        existing != 0 ? existing : TakeEntryNumber(cn, QStringLiteral("GINHead"), QStringLiteral("entryno"));
    entry::Fields head = noteHead();
    head.insert(head.end(), {{"entrytype", QStringLiteral("Inward")},
                             {"clientcode", run::CompanyCode},
                             {"usercode", run::LoginUserId},
                             {"mainentryno", mainEntry}});
    entry::writeRow(cn, QStringLiteral("GINHead"), {QStringLiteral("entryno"), entry}, head, existing == 0);
    if (m_held.empty()) {
        // Nothing held anew: the stored products stay, under the note's number as it is now.
        cn.execute(QStringLiteral("update GINdetl set ginno=? where entryno=?"), {m_takenGin, entry});
        return;
    }
    cn.execute(QStringLiteral("delete from GINdetl where entryno=?"), {entry});
    const rt::Variant today(rt::Today());
    // Product lines count from 1, while the main note's lines in writeLines count from 0.
    int serial = 1;
    for (const Product &p : m_held) {
        data::Recordset item(cn, QStringLiteral("select productcode, Description, UNitCode from ProductMaster where "
                                                "PARTNO=? and Description=?"),
                             {rt::Trim(p.partNo), rt::Trim(p.description)});
        // A product that matches no master row is still written, with item code 0, a null
        // description and unit code 0.
        const std::int32_t code = item.EOF() ? 0 : std::int32_t(item.value(0).toDoubleOr(0));
        // The pieces go into the ordered, accepted and inward quantities alike: 40 pieces give 40
        // in all three. STOCKEFFECT is Y because these lines carry the stock of a converted note,
        // and the purchase balance is 0 because that stays with the main note's lines.
        cn.execute(QStringLiteral("insert into GINdetl (entryno, ginno, srno, materialcode, description1, PoQty, okqty, "
                                  "inwqty, unitcode, clientcode, PURCHASEBAL, rejectedqty, BalQty, pono, POSRNO, Size1, "
                                  "Rate, amount, outentryno, podate, OUTdate, STOCKEFFECT, outchlnno) values "
                                  "(?,?,?,?,?,?,?,?,?,?,0,0,0,'0',0,'0',0,0,0,?,?,'Y',?)"),
                   {entry, m_takenGin, serial, code, item.EOF() ? rt::Variant() : item.value(1), p.pieces, p.pieces,
                    p.pieces, item.EOF() ? rt::Variant(0) : item.value(2), run::CompanyCode, today, today,
                    rt::Val(m_heldChallan)});
        cn.execute(QStringLiteral("update productmaster set STOCKREM='Y' where productcode=?"), {code});
        ++serial;
    }
}

// ---- Showing ----------------------------------------------------------------------------------

bool frmInwMain::showrecord(double entryNo)
{
    try {
        return readRecord(QStringLiteral("select * from GINHead where entryno=?"), {entryNo}, [&](const entry::Record &r) {
            // Sets the key that a later edit or delete works on.
            CurrentEntryNo = r["entryno"].toDoubleOr(0);
            auto text = [&](const char *c) { return r[QString::fromLatin1(c)].isNull() ? QString() : r[QString::fromLatin1(c)].toStringOr(); };
            txtginno->setText(shortest(r["Ginno"]));
            // A null date leaves the picker at its current value, as with the bill and challan
            // dates below.
            if (!r["Gindate"].isNull())
                dtpgin->setValue(rt::Variant(r["Gindate"].toDate()));
            run::WorkPartyCode = int(r["supCode"].toDoubleOr(0));
            txtCustName->setText(rt::Trim(GetTextValue(QStringLiteral("select partyname from PartyMaster where partycode=?"),
                                                       QStringLiteral("partyname"), {r["supCode"].toDoubleOr(0)})));
            txtvehno->setText(rt::Trim(text("Vehno")));
            txtchln->setText(rt::Trim(text("chlnno")));
            BILLNO->setText(shortest(r["billno"]));
            if (!r["billdate"].isNull())
                billdate->setValue(rt::Variant(r["billdate"].toDate()));
            cmbrem->setText(text("remark"));
            TXTINWARD->setText(text("entrytype"));
            txtGateEntryno->setText(shortest(r["txtGateEntryno"]));
            txtremark->setText(text("txtremark"));
            cmbTax1->setText(rt::Trim(GetTextValue(QStringLiteral("select partyname from PartyMaster where partycode=?"),
                                                   QStringLiteral("partyname"), {r["ledgercode"].toDoubleOr(0)})));
            cmbvtype->setText(rt::Trim(GetTextValue(QStringLiteral("select ACName from AccountHead where acno=?"),
                                                    QStringLiteral("ACName"), {r["acno"].toDoubleOr(0)})));
            // The challan date counts only beside a challan number, so this has to come after
            // txtchln is filled.
            if (!txtchln->Text().isEmpty() && !r["chlndt"].isNull())
                dtpchln->setValue(rt::Variant(r["chlndt"].toDate()));
        });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// The select lists its columns in grid order, and the loop uses one index for both, so moving a
// grid column means moving it in the select too. The literal '-' holds the place of a column that
// is not stored. STOCKEFFECT stands at index 19, outside the copied range, and is read separately
// for the box.
void frmInwMain::readLines(data::Connection &cn, const entry::Record &head)
{
    fa->setRows(fa->FixedRows());
    data::Recordset lines(cn,
                          QStringLiteral("select g.outchlnno, p.PartNo, p.Description, u.UnitName, g.PoQty, g.inwqty, "
                                         "g.rejectedqty, g.okqty, '-', g.BalQty, g.pono, g.podate, g.Size1, g.Rate, "
                                         "g.amount, g.outentryno, g.OUTdate, g.POSRNO, g.REM, g.STOCKEFFECT from GINdetl g "
                                         "left join ProductMaster p on p.productcode=g.materialcode left join UnitMaster u "
                                         "on u.UnitCode=g.unitcode where g.entryno=? and g.ginno=? order by g.srno"),
                          {head["entryno"], head["Ginno"]});
    bool ticked = false, any = false;
    for (; !lines.EOF(); lines.MoveNext()) {
        any = true;
        const int r = fa->Rows();
        fa->setRows(r + 1);
        for (int c = 0; c <= ColClose; ++c) {
            const rt::Variant v = lines.value(c);
            QString cell;
            // Null must be caught first and shown as blank, or the date and number branches would
            // be handed a value that is not there.
            if (v.isNull())
                cell = QString();
            else if (c == ColPoDate || c == ColOutDate)
                cell = rt::Format(v, QStringLiteral("dd/mm/yyyy"));
            else if (c == ColChlnNo || (c >= ColOtrQty && c <= ColOkQty) || c == ColBalQty || c == ColRate ||
                     c == ColAmount || c == ColOutEntryNo || c == ColPosrNo)
                cell = shortest(v);
            else if (c == ColPoNo)
                cell = rt::CStr(rt::Val(v.toStringOr()));
            else
                cell = v.toStringOr();
            fa->setTextMatrix(r, c, cell);
        }
        // Reverses what writeLines stored: STOCKEFFECT Y means the box was off, anything else
        // means it was ticked. Each row overwrites the result of the one before.
        ticked = lines.value(19).toStringOr() != QLatin1String("Y");
    }
    KeepOneGridLine(*fa);
    lblAmount->setCaption(QStringLiteral("0"));
    // The last line decides the box; its click shows or hides the conversion frame.
    if (any)
        chkbomconnect->setValue(ticked ? forms::vbChecked : forms::vbUnchecked);
}

// ---- The find list ----------------------------------------------------------------------------

void frmInwMain::fillGrid()
{
    try {
        // The inner select is limited to one line, so a note whose lines name several challans
        // still takes one row in the list and shows one of those numbers.
        documents::FindQuery query(
            QStringLiteral("select h.entryno, h.Ginno, h.Gindate, trim(p.partyname), h.Vehno, "
                           "case when h.Billable=1 then 'BOM' else 'NOT BOM' end, h.billno, h.chlnno, "
                           "(select g.outchlnno from GINdetl g where g.entryno=h.entryno limit 1), h.txtGateEntryno, "
                           "trim(u.UName) from GINHead h left join PartyMaster p on p.partycode=h.supCode "
                           "left join UserMaster u on u.UID=h.usercode where h.entrytype='Inward' and h.clientcode=?"),
            {run::CompanyCode});
        const int found = fillFindList(
            query, {.from = Combo2,
                    .to = Combo3,
                    .typed = {{txtveh->Text(), QStringLiteral("h.Vehno=?")},
                              {txtchallanno->Text(), QStringLiteral("h.chlnno=?")}},
                    .party = txtsuppname->Text(),
                    .fromDate = DTPicker1,
                    .toDate = DTPicker2,
                    .numberColumn = QStringLiteral("h.Ginno"),
                    .partyCondition = QStringLiteral("h.supCode=?"),
                    .dateCondition = QStringLiteral("h.Gindate>=? and h.Gindate<=?"),
                    .orderBy = QStringLiteral("h.Ginno desc, h.entryno desc")});
        // A negative result leaves the caption with the count of the last search.
        if (found >= 0)
            Label4->setCaption(QStringLiteral("Records Found :") + QString::number(found));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInwMain::findListChoose()
{
    openChosen(
        [this](double entry) {
            CurrentEntryNo = entry;
            showrecord(CurrentEntryNo);
        },
        false, false);
}

// ---- Delete -----------------------------------------------------------------------------------

void frmInwMain::toolbarDelete()
{
    // Both numbers are copied before the callback runs, so the delete works on the note that was
    // on screen at the click.
    const double entry = CurrentEntryNo;
    const double gin = rt::Val(txtginno->Text());
    // Beside other desks' saves: under the locks its edit takes, in the same order (its own, then
    // its challans' at once).
    deleteEntry(
        [entry, gin](data::Connection &cn) -> std::optional<QString> {
            // Returning a text leaves the callback before any row is deleted; an empty optional at
            // the end means the delete went through.
            if (run::CurrentRoleId == 1)
                return entry::noDeleteRightsText();
            data::lockFor(cn, QStringLiteral("document:ginhead:%1").arg(std::int32_t(entry)));
            // The main note stands at index 0 and its conversion notes follow, which is why the
            // later delete loop starts at 1.
            std::vector<double> notes{entry};
            data::Recordset conversion(cn, QStringLiteral("select entryno from GINHead where mainentryno=?"), {entry});
            for (; !conversion.EOF(); conversion.MoveNext())
                notes.push_back(conversion.value(0).toDoubleOr(0));
            // One billed line on the main note or on a conversion note is enough to stop the whole
            // delete, so this runs before the first delete statement.
            for (double note : notes)
                if (!purchase::BilledNoteLines(cn, std::int32_t(note)).empty())
                    return entry::relatedRecordText();
            // Challans, party and items are all read before the rows go, because the recomputation
            // and the stock step at the end need them and could no longer find them.
            const std::vector<subcontract::ChallanRef> challans = subcontract::ChallansOfNote(cn, entry);
            {
                std::vector<std::int32_t> entries;
                for (const subcontract::ChallanRef &c : challans)
                    entries.push_back(std::int32_t(c.entry));
                subcontract::LockChallans(cn, entries);
            }
            const std::int32_t party = std::int32_t(
                cn.scalar(QStringLiteral("select supCode from GINHead where entryno=?"), {entry}).toDoubleOr(0));
            const std::vector<std::int32_t> items = itemsOf(
                cn, QStringLiteral("select distinct materialcode from GINdetl where entryno=? and ginno=?"), {entry, gin});
            // The main note must match both its entry number and the GIN number shown; the
            // conversion notes are deleted by entry number alone.
            cn.execute(QStringLiteral("delete from GINHead where entryno=? and Ginno=?"), {entry, gin});
            cn.execute(QStringLiteral("delete from GINdetl where entryno=? and ginno=?"), {entry, gin});
            for (std::size_t i = 1; i < notes.size(); ++i) {
                cn.execute(QStringLiteral("delete from GINdetl where entryno=?"), {notes[i]});
                cn.execute(QStringLiteral("delete from GINHead where entryno=?"), {notes[i]});
            }
            // The challan lines get back what the note had taken.
            subcontract::RecomputeChallans(cn, challans);
            EnsurePartyOpeningStock(cn, items, party);
            return std::nullopt;
        },
        QString());
}

// The rows the save wrote, whose masters it holds at its end.
std::vector<references::SavedRows> frmInwMain::savedRows(const rt::Variant &headKey) const
{
    // With the notes it made for the conversion.
    return {{QStringLiteral("GINHead"), QStringLiteral("entryno=? or mainentryno=?"), {headKey, headKey}},
            {QStringLiteral("GINdetl"), QStringLiteral("entryno in (select entryno from GINHead where entryno=? or mainentryno=?)"),
             {headKey, headKey}}};
}
