/*
 * Runs the entry screen shared by inward and finished goods inspections, with the kind deciding
 * which boxes, queries, checks and report apply. A pending lookup fills the boxes and loads the
 * item's test plan, the user adds results, and saverecord gathers everything into one Inspection
 * for quality::saveInspection. The find list leads back through showrecord. m_shown holds the
 * entry that edit, print and delete work on, while m_noteEntry and m_noteLine tie an inward
 * inspection to its note line. The numbers shown for a new entry are proposals until the save
 * returns the real ones.
 */
#include "quality/inspectionscreen.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "quality/testplan.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 14400;
constexpr double DesignHeight = 9400;
// Widths and captions are matched to the grid columns by position, so a new column needs an entry
// at the same place in both.
constexpr double GridWidths[InspectionScreen::GridColumns] = {1365, 2055, 4005, 2055, 1845, 825, 675,
                                                              825,  1530, 945,  1665, 1080, 1080};
const char *const GridCaptions[InspectionScreen::GridColumns] = {
    "TEST", "TEST METHOD", "SRECIFICATION", "RESULTS", "REMARK", "REMARK 1", "Ok Qty", "Bal Qty", "", "Heat No",
    "Prv Bal Qty", "Prod Code", "Amount"};

// A null quantity or number shows as an empty box and not as a 0 nobody entered.
QString plain(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v); }

} // namespace

InspectionScreen::InspectionScreen(const QString &className, const QString &kind)
    : FindFrameScreen(className), m_kind(kind)
{
}

// Both kinds create the same controls and differ in captions and visibility, so the other methods
// can fill or clear a box without asking whether it exists.
void InspectionScreen::CreateControls()
{
    const bool rm = inward();
    const QString heading = rm ? QStringLiteral("INWARD GOODS INSPECTION") : QStringLiteral("FINISHED GOODS INSPECTION");
    designWindow(heading, DesignWidth, DesignHeight, Label1, heading, 6000);
    makeEntry(frmMain, QStringLiteral("frmMain"), DesignWidth - 240, 8100);
    auto box = [this](auto *&slot, const char *name, const QString &label, double left, double top, double width,
                      double labelWidth) { return labelledBox(slot, frmMain, name, label, left, top, width, labelWidth); };
    // Collects the boxes that have a meaning only for an inward inspection, each together with the
    // control box() returns for it, so that both can be hidden for finished goods.
    std::vector<forms::Control *> inwardOnly;
    inwardOnly.push_back(box(cmbCustName, "cmbCustName", QStringLiteral("Supplier"), 120, 150, 4200, 1000));
    inwardOnly.push_back(cmbCustName);
    inwardOnly.push_back(box(txtPO, "txtPO", QStringLiteral("PO NO"), 5500, 150, 1800, 800));
    inwardOnly.push_back(txtPO);
    inwardOnly.push_back(box(dtppodt, "dtppodt", QStringLiteral("PO Date"), 8300, 150, 1600, 800));
    inwardOnly.push_back(dtppodt);
    make(CommandButton1, QStringLiteral("CommandButton1"), frmMain);
    CommandButton1->setCaption(QStringLiteral("Click"));
    CommandButton1->Move(12300, 150, 900, 330);
    box(txtginno, "txtginno", rm ? QStringLiteral("GIN No.") : QStringLiteral("Batch no"), 120, 600, 1200, 1000);
    box(dtpgindt, "dtpgindt", rm ? QStringLiteral("GIN Date") : QStringLiteral(" Date"), 2600, 600, 1600, 900);
    box(txtChallnNo, "txtChallnNo", QStringLiteral("Challan No."), 5400, 600, 1800, 1100);
    box(dtpchallndt, "dtpchallndt", QStringLiteral("Challan Date"), 8500, 600, 1600, 1200);
    box(TXTPARTNO, "TXTPARTNO", QStringLiteral("ITEM SIZE"), 120, 1050, 3000, 1000);
    box(TXTDESC, "TXTDESC", QStringLiteral("DESCRIPTION"), 4300, 1050, 5000, 1200);
    box(TXTGINQTY, "TXTGINQTY", rm ? QStringLiteral("GIN QTY") : QStringLiteral("Batch QTY"), 120, 1500, 1300, 1000);
    box(TXTACCQTY, "TXTACCQTY", QStringLiteral("ACC QTY"), 2600, 1500, 1300, 900);
    box(TXTREJ, "TXTREJ", QStringLiteral("REJ QTY"), 5000, 1500, 1300, 900);
    box(MATERIALOK, "MATERIALOK", QStringLiteral("Material Ok"), 7400, 1500, 2300, 1100);
    for (const char *v : {"Material Ok", "Material Not Ok", "Partial Qty  Ok!"})
        MATERIALOK->AddItem(QString::fromLatin1(v));
    MATERIALOK->setText(QStringLiteral("Material Ok"));
    box(txtentryno, "txtentryno", QStringLiteral("Entry No."), 120, 1950, 1000, 1000);
    // The save assigns the entry number, so what this box shows is not for typing.
    txtentryno->setLocked(true);
    inwardOnly.push_back(box(txtqino, "txtqino", QStringLiteral("QI No."), 2600, 1950, 1000, 700));
    inwardOnly.push_back(txtqino);
    inwardOnly.push_back(box(dtpqino, "dtpqino", QStringLiteral("QI Date"), 4600, 1950, 1600, 800));
    inwardOnly.push_back(dtpqino);
    // Supplier, item size and description come from the pending lookup or a stored entry. The save
    // finds the item by its size and description together, so free typing could name an item that
    // does not exist.
    for (forms::ComboBox *c : {cmbCustName, TXTPARTNO, TXTDESC})
        c->setEnabled(false);
    if (!rm)
        for (forms::Control *c : inwardOnly)
            c->setVisible(false);

    make(fa, QStringLiteral("fa"), frmMain);
    fa->Move(120, 2450, DesignWidth - 480, 5000);
    SetLineGridHeadings(*fa, GridColumns, GridCaptions, GridWidths);
    // Inward inspections show the columns up to ColRemark1, finished goods those up to ColRemark;
    // the columns after that are hidden but still exist.
    for (int c = (rm ? ColRemark1 : ColRemark) + 1; c < GridColumns; ++c)
        fa->setColHidden(c, true);
    caption(QStringLiteral("Total"), frmMain, 9000, 7600, 700);
    make(txtTotal, QStringLiteral("txtTotal"), frmMain);
    txtTotal->Move(9750, 7560, 1800, 330);
    txtTotal->setLocked(true);

    makeFindFrame(Frame1, QStringLiteral("Frame1"), DesignWidth - 240, 8100);
    findCriterion(cmbcname, "cmbcname", "Name", 120, 600, 750, 3500);
    findCriterion(Combo3, "Combo3", rm ? "Qi No" : "GIRN No", 4400, 800, 5250, 1100);
    findCriterion(DTPicker2, "DTPicker2", "From GIN Date", 6500, 1300, 7850, 1500);
    findCriterion(DTPicker3, "DTPicker3", "TO Date", 9500, 800, 10350, 1500);
    makeFindButtons("CLOSE", 12000, 13100, 220, 1050);
    // Column 0 has to stay the entry number in both layouts, because findListChoose opens the
    // entry from it. The other headings follow the select order in fillGrid.
    if (rm)
        makeFindList(MSFlexGrid2, DesignWidth - 480, 7100,
                     QStringLiteral("entryno|<GIN NO |< GIN date  |< CUSTOMER NAME |< QI NO |< QI DATE"),
                     {0, 2500, 1300, 4000, 1500, 1000});
    else
        makeFindList(MSFlexGrid2, DesignWidth - 480, 7100,
                     QStringLiteral("entryno|<Batch NO |< Batch date  |< ITEM NAME |< DESCRIPTION |"),
                     {1000, 2500, 1300, 2000, 3500, 1000});

    CommandButton1->Click = [this] {
        try {
            pendingLookup();
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    // The rejected quantity follows from the accepted one: 100 offered and 85 accepted gives 15. A
    // change of the accepted quantity overwrites whatever the box held.
    TXTACCQTY->Change = [this] {
        TXTREJ->setText(rt::CStr(NumericValue(TXTGINQTY->Text()) - NumericValue(TXTACCQTY->Text())));
    };
    // Choosing a name sets m_party, which fillGrid uses as its supplier filter, and offers the QI
    // numbers that recomputeInwardLine has put on the lines of that supplier's notes.
    cmbcname->Change = [this] {
        try {
            m_party = std::int32_t(GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                                  QStringLiteral("partycode"), {rt::Trim(cmbcname->Text())}));
            // The numbers of the previously chosen party are dropped first, or they would mix with
            // the new ones.
            Combo3->Clear();
            data::Recordset rs(run::CompanyConnection(),
                               QStringLiteral("select distinct d.qino from GINHead h join GINdetl d on d.entryno=h.entryno "
                                              "where h.supCode=? and d.qino is not null order by d.qino"),
                               {m_party});
            for (; !rs.EOF(); rs.MoveNext())
                Combo3->AddItem(rt::CStr(rs.value(0)));
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    // A blank line left over at the end does no harm, since the save skips lines with neither test
    // nor method.
    fa->AfterEdit = [this](int r, int) { appendLineIfLast(*fa, r); };
    AttachDeleteLineKey(*fa);
    attachFindList([this] { findListChoose(); });
}

void InspectionScreen::Form_Load()
{
    try {
        PrepareForm(*this);
        // Without this setting the find frame's name list is limited to parties of type Customer.
        const bool all = UtilitySetting("chkallparty") == QLatin1String("Y");
        FillCombo(*cmbcname, QStringLiteral("select partyname from PartyMaster") +
                                 (all ? QString() : QStringLiteral(" where partytype='Customer'")) +
                                 QStringLiteral(" order by partyname"),
                  QStringLiteral("partyname"));
        for (forms::DTPicker *d : {dtpgindt, dtpchallndt, dtpqino, dtppodt})
            d->setValue(rt::Variant(rt::Today()));
        // The search starts out covering the whole running year.
        DTPicker2->setValue(rt::Variant(run::YearStartDate));
        DTPicker3->setValue(rt::Variant(run::YearEndDate));
        enabletext(false);
        // With automatic numbering switched on, the GIN or batch number can be filled by the
        // program but not typed.
        const bool automatic = UtilitySetting("invno") == QLatin1String("Y");
        txtginno->setLocked(automatic);
        entry::showBrowse(Command1, {1, 2});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Empties the boxes and the link to the inspected line but leaves m_shown alone, which CANCELCLICK
// resets.
void InspectionScreen::cleartext()
{
    for (forms::TextBox *b : {txtentryno, txtqino, txtginno, txtPO, txtChallnNo, txtTotal})
        b->setText(QString());
    // TXTREJ comes after TXTACCQTY because the accepted quantity's Change handler writes a
    // difference into it, which would otherwise be left standing as 0.
    for (forms::ComboBox *c : {cmbCustName, TXTGINQTY, TXTACCQTY, TXTREJ, TXTPARTNO, TXTDESC})
        c->setText(QString());
    dtpgindt->setValue(rt::Variant(rt::Today()));
    dtpchallndt->setValue(rt::Variant(rt::Today()));
    // Cutting the grid to its heading rows first discards the old lines with their texts; the
    // second call then adds one empty line to type in.
    fa->setRows(fa->FixedRows());
    fa->setRows(fa->FixedRows() + 1);
    // Without this reset, the next new inspection could be saved against the note line of the
    // previous one.
    m_noteEntry = 0;
    m_noteLine = 0;
}

void InspectionScreen::ADDCLICK()
{
    entry::showEntry(Command1);
    // During entry, button 4 is usable for inward inspections only.
    Command1[4]->setEnabled(inward());
}

void InspectionScreen::CANCELCLICK()
{
    FindFrameScreen::CANCELCLICK();
    // From here on, print and delete do nothing until another entry is shown or saved.
    m_shown = 0;
}

// Replaces all grid lines with the item's plan. Test, method and required grade are filled in, and
// result and remark stay empty for the inspector. An item without a plan leaves just the heading
// rows.
void InspectionScreen::loadPlan(std::int32_t item)
{
    fa->setRows(fa->FixedRows());
    for (const quality::PlanLine &l : quality::itemPlan(run::CompanyConnection(), item)) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        fa->setTextMatrix(r, ColTest, l.testName);
        fa->setTextMatrix(r, ColMethod, l.methodName);
        fa->setTextMatrix(r, ColGrade, l.grade);
    }
}

bool InspectionScreen::validate()
{
    // Supplier and PO number are hidden for finished goods, so requiring them there would block
    // each save with boxes the user cannot see.
    if (!inward())
        return true;
    // The supplier box is disabled, so an empty one means that no pending line has been picked
    // yet.
    if (cmbCustName->Text().isEmpty()) {
        MsgBox(QStringLiteral("Please Select Customer Name From List"), forms::vbInformation);
        return false;
    }
    if (txtPO->Text().isEmpty()) {
        MsgBox(QStringLiteral("Can not Record,becouse PO Number Is Blank"));
        return false;
    }
    return true;
}

// Copies the boxes into an Inspection and has saveInspection store it within writeRecord. When
// nothing is saved, the boxes keep their contents so the user can correct them.
bool InspectionScreen::saverecord()
{
    quality::Inspection in;
    in.kind = m_kind;
    // A new inspection passes 0, since the number in the entry box is only a proposal and the save
    // claims its own.
    in.entryNo = EditMode ? m_shown : 0;
    in.noteEntry = m_noteEntry;
    in.noteLine = m_noteLine;
    in.ginNo = NumericValue(txtginno->Text());
    in.ginDate = dtpgindt->date();
    in.challanNo = txtChallnNo->Text();
    in.challanDate = dtpchallndt->date();
    in.supplier = cmbCustName->Text();
    in.poNo = txtPO->Text();
    in.poDate = dtppodt->date();
    in.partNo = TXTPARTNO->Text();
    in.description = TXTDESC->Text();
    in.offered = NumericValue(TXTGINQTY->Text());
    in.accepted = NumericValue(TXTACCQTY->Text());
    in.rejected = NumericValue(TXTREJ->Text());
    in.verdict = MATERIALOK->Text();
    in.qiNo = NumericValue(txtqino->Text());
    // The text is compared with the proposal remembered by toolbarAdd. If "42" was proposed and
    // still stands, the save may give a later number; if the user typed "50", exactly 50 is stored
    // or refused. An edit never counts as proposed and so keeps its number.
    in.qiProposed = !EditMode && txtqino->Text() == m_proposedQi;
    in.qiDate = dtpqino->date();
    // Starts below the headings and passes blank lines along too, leaving it to the save to drop
    // them.
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
        in.tests.push_back({fa->TextMatrix(r, ColTest), fa->TextMatrix(r, ColMethod), fa->TextMatrix(r, ColGrade),
                            fa->TextMatrix(r, ColResult), fa->TextMatrix(r, ColRemark)});
    // Declared outside the lambda because the numbers the save assigned are needed after it has
    // ended.
    quality::InspectionSave result;
    // Beside other desks' saves: saveInspection says its locks.
    const bool saved = writeRecord([&](data::Connection &cn) {
        result = quality::saveInspection(cn, in, EditMode);
        // The focus goes to the QI box when the refusal text begins with "QI", so rewording that
        // message in saveInspection would lose it. The other refusal concerns the entry as a whole
        // and names no box.
        if (!result.saved)
            entry::refuse(result.refusal, result.refusal.startsWith(QLatin1String("QI")) ? txtqino : nullptr,
                          forms::vbInformation);
        return rt::Variant(result.entryNo);
    });
    if (!saved)
        return false;
    // Another desk may have saved since the numbers were proposed, so the boxes are updated to
    // those actually stored.
    txtentryno->setText(QString::number(result.entryNo));
    if (inward())
        txtqino->setText(rt::CStr(result.qiNo));
    // Makes the saved entry the current one, which printgin needs right after the save.
    m_shown = result.entryNo;
    return true;
}

// Loads one stored entry of this screen's kind. An unknown number, or one of the other kind,
// returns false before any box has changed.
bool InspectionScreen::showrecord(std::int32_t entryNo)
{
    data::Connection &cn = run::CompanyConnection();
    // The left joins keep an entry visible when its supplier or product has no master row, as with
    // finished goods inspections stored with supplier 0.
    data::Recordset h(cn,
                      QStringLiteral("select h.Ginno, h.Gindate, y.partyname, h.chlnno, h.chlndt, h.pono, h.podt, h.TXTGINQTY, "
                                     "h.TXTACCQTY, h.TXTREJ, p.PartNo, p.Description, h.MATERIALOK, h.billno, h.billdate, "
                                     "h.inspentryno, coalesce(h.inspsrno, (select min(x.srno) from GINdetl x where "
                                     "x.entryno=h.inspentryno and x.materialcode=h.PRODUCTCODE)) "
                                     "from GINHead h left join PartyMaster y on y.partycode=h.supCode "
                                     "left join ProductMaster p on p.ProductCode=h.PRODUCTCODE "
                                     "where h.entryno=? and h.entrytype=?"),
                      {entryNo, m_kind});
    if (h.EOF())
        return false;
    // A null date leaves the picker at the value it already had.
    const auto date = [&](forms::DTPicker *d, int c) {
        if (!h.value(c).isNull())
            d->setValue(rt::Variant(h.value(c).toDate()));
    };
    txtginno->setText(plain(h.value(0)));
    date(dtpgindt, 1);
    cmbCustName->setText(rt::Trim(h.value(2).toStringOr()));
    txtChallnNo->setText(h.value(3).toStringOr());
    date(dtpchallndt, 4);
    txtPO->setText(rt::Trim(h.value(5).toStringOr()));
    date(dtppodt, 6);
    TXTGINQTY->setText(plain(h.value(7)));
    TXTACCQTY->setText(plain(h.value(8)));
    // Set after the accepted quantity, whose Change handler writes this box, so that the stored
    // rejected quantity is what remains.
    TXTREJ->setText(plain(h.value(9)));
    TXTPARTNO->setText(rt::Trim(h.value(10).toStringOr()));
    TXTDESC->setText(rt::Trim(h.value(11).toStringOr()));
    MATERIALOK->setText(h.value(12).toStringOr());
    if (inward()) {
        txtqino->setText(rt::CStr(h.value(13).toDoubleOr(0)));
        date(dtpqino, 14);
    }
    // An edit saves these two back. If they stayed 0, saving would detach the inspection from its
    // note line and make that line wait again.
    m_noteEntry = std::int32_t(h.value(15).toDoubleOr(0));
    m_noteLine = std::int32_t(h.value(16).toDoubleOr(0));
    fa->setRows(fa->FixedRows());
    // testmaster is joined twice, once for the test and once for the method, because the rows keep
    // only the numbers. A number without a master row shows as blank.
    data::Recordset d(cn,
                      QStringLiteral("select t.testname, m.testname, d.description1, d.Size1, d.Size2 from GINdetl d "
                                     "left join testmaster t on t.EntryNo=d.materialcode "
                                     "left join testmaster m on m.EntryNo=d.unitcode where d.entryno=? order by d.srno"),
                      {entryNo});
    for (; !d.EOF(); d.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        // The five selected columns land in grid columns 0 to 4 by position: test, method, grade,
        // result and remark.
        for (int c = 0; c < 5; ++c)
            fa->setTextMatrix(r, c, rt::Trim(d.value(c).toStringOr()));
    }
    m_shown = entryNo;
    txtentryno->setText(QString::number(entryNo));
    return true;
}

void InspectionScreen::fillGrid()
{
    try {
        // The columns of each select stand in the order of the headings given to the find list in
        // CreateControls.
        documents::FindQuery q(inward()
                                   ? QStringLiteral("select h.entryno, h.Ginno, h.Gindate, y.partyname, h.billno, h.billdate "
                                                    "from GINHead h left join PartyMaster y on y.partycode=h.supCode "
                                                    "where h.entrytype='INRM'")
                                   : QStringLiteral("select h.entryno, h.Ginno, h.Gindate, p.PartNo, p.Description, "
                                                    "h.PRODUCTCODE from GINHead h join ProductMaster p on "
                                                    "p.ProductCode=h.PRODUCTCODE where h.entrytype='INFG'"));
        q.add(QStringLiteral("h.clientcode=?"), {run::CompanyCode});
        // Both end dates are included, and the time part is cut off so that entries of the last
        // day are not missed or added by the clock.
        q.add(QStringLiteral("h.Gindate>=? and h.Gindate<=?"), {DTPicker2->date().datePart(), DTPicker3->date().datePart()});
        // Name and QI number narrow only the inward list. m_party was set when the name changed,
        // so the name is not looked up again here.
        if (inward()) {
            if (!cmbcname->Text().isEmpty())
                q.add(QStringLiteral("h.supCode=?"), {m_party});
            if (!Combo3->Text().isEmpty())
                q.add(QStringLiteral("h.billno=?"), {NumericValue(Combo3->Text())});
        }
        // The highest GIN or batch numbers come first.
        documents::FillFindList(*MSFlexGrid2, nullptr, run::CompanyConnection(), q.statement(QStringLiteral("h.Ginno desc")),
                                q.params());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void InspectionScreen::findListChoose()
{
    // Column 0 of the chosen row holds the entry number as text, which showrecord receives as a
    // number.
    chooseFromList({.keyColumn = 0}, [this](const QString &key) { return showrecord(std::int32_t(NumericValue(key))); });
}

// Prints the entry in m_shown after asking; toolbarSave and the print button both come through
// here.
void InspectionScreen::printgin()
{
    try {
        ClearReportFormulas();
        if (m_shown == 0)
            return;   // nothing shown or saved: no formula from an empty box
        if (MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
            return;
        // The report is narrowed by entry number and date together. For entry 57 the text reads
        // {GinHead.entryno}=57 and {GinHead.Gindate}= followed by the date in the box, so that box
        // has to still hold the entry's date when this runs.
        const QString selection = (inward() ? QStringLiteral("   ") : QString()) + QStringLiteral("{GinHead.entryno}=") +
                                  QString::number(m_shown) + QStringLiteral(" and {GinHead.Gindate}=") +
                                  ReportFormulaDate(dtpgindt->date());
        entry::printReport(inward() ? QStringLiteral("RptINRM.rpt") : QStringLiteral("RptINFG.rpt"),
                           QStringLiteral("GIN Register"), selection, std::vector<std::pair<int, QString>>{{0, QString()}});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Starts a new entry with proposed numbers. None of them is reserved, so another desk may be shown
// the same ones.
void InspectionScreen::toolbarAdd()
{
    beginEntry(true);
    // Forgets the entry shown before, so that print and delete cannot act on it while a new one is
    // being typed.
    m_shown = 0;
    data::Connection &cn = run::CompanyConnection();
    txtentryno->setText(QString::number(GetNextNumber(QStringLiteral("select max(entryno) from GINHead"))));
    if (inward()) {
        // Picking a pending line replaces this number with that of the goods inward note.
        txtginno->setText(QString::number(GetNextNumber(
            QStringLiteral("select max(Ginno) from GINHead where entrytype='INRM' and Gindate>=? and Gindate<=?"),
            {run::YearStartDate, run::YearEndDate})));
        // Kept as the exact text placed in the box, because saverecord tells an untouched proposal
        // from a typed number by comparing the two.
        m_proposedQi = rt::CStr(quality::nextQiNumber(cn, run::YearStartDate, run::YearEndDate));
        txtqino->setText(m_proposedQi);
    } else {
        // Picking a pending batch replaces this proposal with the batch that was produced.
        txtginno->setText(rt::CStr(quality::nextInspectedBatch(cn, run::YearStartDate, run::YearEndDate)));
    }
}

void InspectionScreen::toolbarSave()
{
    if (saveDocument(QStringLiteral("Save Current Entry...")) != entry::Saved::Yes)
        return;   // a refusal or a failure keeps what was typed
    ClearReportFormulas();
    // Printing has to come before the clearing: cleartext sets the GIN date back to today, which
    // the report selection reads, and CANCELCLICK sets m_shown to 0, which makes printgin return
    // at once.
    printgin();
    cleartext();
    CANCELCLICK();
    enabletext(false);
}

void InspectionScreen::toolbarDelete()
{
    // The number and the kind are copied so that the deletion works on the entry current at the
    // click, whatever happens to the screen's state meanwhile.
    const std::int32_t entryNo = m_shown;
    if (entryNo == 0)
        return;
    const QString kind = m_kind;
    deleteEntry(
        [entryNo, kind](data::Connection &cn) -> std::optional<QString> {
            // Inward inspections: every role but 1; finished goods: roles 0 and 1 only.
            const bool allowed = kind == quality::FinishedKind ? run::CurrentRoleId < 2 : run::CurrentRoleId != 1;
            // Role 2, for example, may delete an inward inspection but not a finished goods one,
            // and for role 1 it is the other way round.
            if (!allowed)
                return entry::noDeleteRightsText();
            // Reached when the entry is already gone or is of the other kind; the empty text keeps
            // this apart from the nullopt of a completed deletion.
            if (!quality::deleteInspection(cn, kind, entryNo))
                return QString();
            return std::nullopt;
        },
        QString());
}

void InspectionScreen::toolbarView() { openFindFrame(true, true); }

void InspectionScreen::toolbarPrint() { printgin(); }

// ---- The two screens ------------------------------------------------------------------------------

FRMINWARDGOODSINSPECTION::FRMINWARDGOODSINSPECTION()
    : InspectionScreen(QStringLiteral("FRMINWARDGOODSINSPECTION"), quality::InwardKind)
{
}

// Lets the user pick a waiting goods inward line and copies it to the boxes, with its note entry
// and srno as the link the save stores. Leaving the list without a choice changes nothing.
void FRMINWARDGOODSINSPECTION::pendingLookup()
{
    // The captions pair up with the columns of pendingLinesStatement by position. Those of zero
    // width carry data for the code below and their captions do not describe it: 7 is the note's
    // entry number, 9 and 10 the PO number and date, 11 the product code and 13 the srno.
    if (!pick(quality::pendingLinesStatement(run::CompanyCode),
              {{QStringLiteral("gin no"), 800},
               {QStringLiteral("gin Date"), 1500},
               {QStringLiteral("party name"), 3000},
               {QStringLiteral("part no"), 2000},
               {QStringLiteral("description"), 2520},
               {QStringLiteral("challan no"), 1000},
               {QStringLiteral("challan date"), 0},
               {QStringLiteral("challan date"), 0},
               {QStringLiteral("TYPE"), 0},
               {QStringLiteral("TYPE"), 0},
               {QStringLiteral("TYPE"), 0},
               {QStringLiteral("TYPE"), 0},
               {QStringLiteral("Bal qty"), 1110},
               {QStringLiteral("line"), 0}}))
        return;
    const QStringList &h = run::HelpResult;
    // The picked values arrive as text, so an empty or unreadable date leaves the picker as it
    // was.
    const auto date = [](forms::DTPicker *d, const QString &text) {
        if (!text.isEmpty() && rt::IsDate(rt::Variant(text)))
            d->setValue(rt::Variant(rt::CDate(rt::Variant(text))));
    };
    txtginno->setText(h.value(0));
    date(dtpgindt, h.value(1));
    cmbCustName->setText(h.value(2));
    TXTPARTNO->setText(h.value(3));
    TXTDESC->setText(h.value(4));
    txtChallnNo->setText(h.value(5));
    date(dtpchallndt, h.value(6));
    m_noteEntry = std::int32_t(NumericValue(h.value(7)));
    m_noteLine = std::int32_t(NumericValue(h.value(13)));
    txtPO->setText(h.value(9));
    date(dtppodt, h.value(10));
    // This is the quantity still pending, not the full line: of 100 with 60 already accepted, 40
    // is offered.
    TXTGINQTY->setText(h.value(12));
    loadPlan(std::int32_t(NumericValue(h.value(11))));
}

FRMFINISHEDGOODSINSPECTION::FRMFINISHEDGOODSINSPECTION()
    : InspectionScreen(QStringLiteral("FRMFINISHEDGOODSINSPECTION"), quality::FinishedKind)
{
}

// Lets the user pick a waiting production batch. No entry number is kept, because the save and
// recomputeBatch identify the batch by product and batch number.
void FRMFINISHEDGOODSINSPECTION::pendingLookup()
{
    if (!pick(quality::pendingBatchesStatement(),
              {{QStringLiteral("Batch no"), 800},
               {QStringLiteral("Batch Date"), 1500},
               {QStringLiteral("Part no"), 2500},
               {QStringLiteral("Description"), 4500},
               {QStringLiteral("qty"), 1000},
               {QString(), 0}}))
        return;
    const QStringList &h = run::HelpResult;
    txtginno->setText(h.value(0));
    TXTPARTNO->setText(h.value(2));
    TXTDESC->setText(h.value(3));
    // The quantity here is what the production entry made, without deducting what earlier
    // inspections of the batch accepted.
    TXTGINQTY->setText(h.value(4));
    // The product code travels in the last, zero-width column and selects the test plan.
    loadPlan(std::int32_t(NumericValue(h.value(5))));
}
