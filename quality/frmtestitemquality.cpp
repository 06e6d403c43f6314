#include "quality/frmtestitemquality.h"

#include "common/gridhelpers.h"
#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/frmfind.h"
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

constexpr double DesignWidth = 13200;
constexpr double DesignHeight = 8600;
constexpr double GridWidths[frmTESTITEMQUALITY::GridColumns] = {1035, 2820, 4500, 1380, 1605, 1080};
const char *const GridCaptions[frmTESTITEMQUALITY::GridColumns] = {"Test ", "Test method", "specification",
                                                                   "Unit", "Qty", "Productcode"};

} // namespace

frmTESTITEMQUALITY::frmTESTITEMQUALITY() : FindFrameScreen(QStringLiteral("frmTESTITEMQUALITY")) {}

void frmTESTITEMQUALITY::CreateControls()
{
    designWindow(QStringLiteral("TEST ITEM -QUALITY MASTER"), DesignWidth, DesignHeight, Label1,
                 QStringLiteral("TEST ITEM -QUALITY MASTER"), 5000);
    caption(QStringLiteral("Type"), nullptr, 8600, 820, 600);
    make(CmbbomType, QStringLiteral("CmbbomType"));
    CmbbomType->Move(9250, 780, 2600, 315);
    CmbbomType->AddItem(QStringLiteral("FINISHED GOODS"));
    CmbbomType->AddItem(QStringLiteral("SEMI FINISH GOODS"));
    CmbbomType->setText(QStringLiteral("FINISHED GOODS"));
    CmbbomType->setVisible(false);

    makeEntry(frmMain, QStringLiteral("frmMain"), DesignWidth - 240, 7200, 1200);
    captioned(txtEntNo, "txtEntNo", frmMain, "Entry No.", {120, 260, 1000}, {1150, 220, 1200, 330}, 20);
    txtEntNo->setLocked(true);
    labelledBox(cmbcustname, frmMain, "cmbcustname", QStringLiteral("Item Size"), 2600, 220, 2600, 1000);
    cmbcustname->setEnabled(false);
    lookupButton(cmdcustname, "cmdcustname", frmMain, 6300, 220);
    labelledBox(txtItemDesc, frmMain, "txtItemDesc", QStringLiteral("Item Description"), 6850, 220, 4300, 1500);
    make(dtpEntDt, QStringLiteral("dtpEntDt"), frmMain);
    dtpEntDt->Move(120, 600, 1600, 330);
    dtpEntDt->setVisible(false);

    make(fa, QStringLiteral("fa"), frmMain);
    fa->Move(120, 700, DesignWidth - 480, 6300);
    SetLineGridHeadings(*fa, GridColumns, GridCaptions, GridWidths);
    fa->setColFormat(ColUnit, QStringLiteral("####.###"));
    fa->setColFormat(ColQty, QStringLiteral("####.###"));
    fa->setColFormat(ColCode, QStringLiteral("#,###.##"));

    makeFindFrame(Frame1, QStringLiteral("Frame1"), DesignWidth - 240, 7200, 1200);
    findCriterion(DTPicker2, "DTPicker2", "From BOM Date", 120, 1400, 1550, 1600);
    findCriterion(DTPicker3, "DTPicker3", "TO BOM Date", 3400, 1300, 4750, 1600);
    findCriterion(cmbcname, "cmbcname", "Product No", 6600, 1100, 7750, 2000);
    lookupButton(cmdfilterCustname, "cmdfilterCustname", Frame1, 9800, 250);
    makeFindButtons("CLOSE", 10300, 11550);
    makeFindList(MSFlexGrid2, DesignWidth - 480, 6200, QStringLiteral("Entry no |< Product No |< Item Description"),
                 {500, 3300, 3500});

    const auto itemLookup = [this](bool filter) {
        try {
            if (!pick(QStringLiteral("select PartNo, Description, ProductCode, UnitCode from ProductMaster"),
                      {{QStringLiteral("Part No"), 5000},
                       {QStringLiteral("Description"), 3000},
                       {QStringLiteral("Unit"), 1000},
                       {QString(), 0}}))
                return;
            const auto code = std::int32_t(NumericValue(run::HelpResult.value(2)));
            if (filter) {
                cmbcname->setText(rt::Trim(run::HelpResult.value(0)));
                FilterCode = code;
                return;
            }
            cmbcustname->setText(rt::Trim(run::HelpResult.value(0)));
            txtItemDesc->setText(rt::Trim(run::HelpResult.value(1)));
            ItemCode = code;
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    cmdcustname->Click = [itemLookup] { itemLookup(false); };
    cmdfilterCustname->Click = [itemLookup] { itemLookup(true); };
    fa->CellButtonClick = [this](int r, int c) { testPick(r, c); };
    fa->AfterEdit = [this](int r, int) { appendLineIfLast(*fa, r); };
    AttachDeleteLineKey(*fa);
    fa->KeyPress = [this](int &k) { GridEnterNavigation(*fa, std::int16_t(k)); };
    attachFindList([this] { findListChoose(); });
}

void frmTESTITEMQUALITY::Form_Load()
{
    try {
        PrepareForm(*this);
        dtpEntDt->setValue(rt::Variant(rt::Today()));
        enabletext(false);
        DTPicker2->setValue(rt::Variant(run::YearStartDate));
        DTPicker3->setValue(rt::Variant(run::YearEndDate));
        fa->setColComboList(ColTest, QStringLiteral("..."));
        fa->setColComboList(ColMethod, QStringLiteral("..."));
        fa->setColComboList(ColUnit, unitList());
        entry::showBrowse(Command1, {1, 2});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmTESTITEMQUALITY::cleartext()
{
    txtEntNo->setText(QString());
    cmbcustname->setText(QString());
    txtItemDesc->setText(QString());
    dtpEntDt->setValue(rt::Variant(rt::Today()));
    fa->setRows(fa->FixedRows());
    fa->setRows(fa->FixedRows() + 1);
}

void frmTESTITEMQUALITY::CANCELCLICK()
{
    FindFrameScreen::CANCELCLICK();
    m_shown = 0;
}

void frmTESTITEMQUALITY::testPick(int row, int col)
{
    try {
        if (pickForLine(*fa, QStringLiteral("select testname, \"desc\", desc1, EntryNo from testmaster"),
                        {{QStringLiteral("test name"), 3000},
                         {QStringLiteral("Description"), 2000},
                         {QStringLiteral("Description"), 2000},
                         {QStringLiteral("entryno"), 1000}}))
            fa->setTextMatrix(row, col, run::HelpResult.value(0));
        appendLineIfLast(*fa, row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmTESTITEMQUALITY::validate()
{
    try {
        if (cmbcustname->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Select Product Name From List"), cmdcustname);
        if (fa->Rows() <= fa->FixedRows() || fa->TextMatrix(1, ColMethod).isEmpty()) {
            MsgBox(QStringLiteral("Fill One of PartNumber In List"), forms::vbOKOnly);
            fa->SetFocus();
            return false;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

bool frmTESTITEMQUALITY::saverecord()
{
    std::int32_t number = m_shown;
    // Beside other desks' saves: an edit under its plan's lock; the tests it names held.
    const bool saved = writeRecord([&](data::Connection &cn) {
        // A new plan takes its number here: another desk's plan saved meanwhile is never overwritten.
        if (EditMode) {
            data::lockFor(cn, QStringLiteral("document:testhead:%1").arg(number));
        } else {
            LockNumbering(cn, QStringLiteral("TESTHEAD"));
            number = std::int32_t(cn.scalar(QStringLiteral("select max(EntryNO) from TESTHEAD")).toDoubleOr(0)) + 1;
        }
        entry::writeRow(cn, QStringLiteral("TESTHEAD"), {QStringLiteral("EntryNO"), number},
                        {{"EntryDate", rt::Variant(dtpEntDt->date().datePart())},
                         {"partycode", ItemCode},
                         {"drgDesc", txtItemDesc},
                         {"clientcode", run::CompanyCode},
                         {"type", CmbbomType}},
                        !EditMode);
        return rt::Variant(number);
    });
    if (saved)
        txtEntNo->setText(QString::number(number));
    return saved;
}

void frmTESTITEMQUALITY::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    const auto entryNo = std::int32_t(headKey.toDoubleOr(0));
    cn.execute(QStringLiteral("delete from TESTDTL where entryno=?"), {entryNo});
    int srno = 0;
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        const QString method = rt::Trim(fa->TextMatrix(r, ColMethod));
        const QString spec = rt::Trim(fa->TextMatrix(r, ColGrade));
        if (method.isEmpty() && spec.isEmpty())
            continue;
        cn.execute(QStringLiteral("insert into TESTDTL (srno, entryno, MaterialProdCode, grade, productcode, clientcode) "
                                  "values (?,?,?,?,?,?)"),
                   {++srno, entryNo, quality::testNumber(cn, fa->TextMatrix(r, ColTest)), spec,
                    quality::testNumber(cn, method), run::CompanyCode});
    }
    quality::holdTests(cn, QStringLiteral("TESTDTL"), {QStringLiteral("MaterialProdCode"), QStringLiteral("productcode")},
                       QStringLiteral("entryno"), entryNo);
}

bool frmTESTITEMQUALITY::showrecord(std::int32_t entryNo)
{
    data::Connection &cn = run::CompanyConnection();
    data::Recordset h(cn, QStringLiteral("select h.EntryDate, h.partycode, p.PartNo, h.drgDesc, h.type from TESTHEAD h "
                                         "left join ProductMaster p on p.ProductCode=h.partycode where h.EntryNO=?"),
                      {entryNo});
    if (h.EOF())
        return false;
    if (!h.value(0).isNull())
        dtpEntDt->setValue(rt::Variant(h.value(0).toDate()));
    ItemCode = std::int32_t(h.value(1).toDoubleOr(0));
    cmbcustname->setText(rt::Trim(h.value(2).toStringOr()));
    txtItemDesc->setText(rt::Trim(h.value(3).toStringOr()));
    CmbbomType->setText(rt::Trim(h.value(4).toStringOr()));
    fa->setRows(fa->FixedRows());
    data::Recordset d(cn,
                      QStringLiteral("select t.testname, m.testname, d.grade, d.weight, d.productcode, d.MaterialProdCode "
                                     "from TESTDTL d left join testmaster t on t.EntryNo=d.MaterialProdCode "
                                     "left join testmaster m on m.EntryNo=d.productcode where d.entryno=? order by d.srno"),
                      {entryNo});
    for (; !d.EOF(); d.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        for (int c = 0; c < GridColumns; ++c)
            fa->setTextMatrix(r, c, d.value(c).isNull() ? QString() : rt::Trim(rt::CStr(d.value(c))));
    }
    m_shown = entryNo;
    return true;
}

void frmTESTITEMQUALITY::fillGrid()
{
    try {
        QString sql = QStringLiteral("select h.EntryNO, p.PartNo, p.Description from TESTHEAD h "
                                     "join ProductMaster p on p.ProductCode=h.partycode "
                                     "where h.EntryDate>=? and h.EntryDate<=? and h.clientcode=? and h.type=?");
        data::Params params{DTPicker2->date().datePart(), DTPicker3->date().datePart(), run::CompanyCode,
                            CmbbomType->Text()};
        if (!cmbcname->Text().isEmpty()) {
            sql += QStringLiteral(" and h.partycode=?");
            params.push_back(FilterCode);
        }
        documents::FillFindList(*MSFlexGrid2, nullptr, run::CompanyConnection(), sql + QStringLiteral(" order by h.EntryNO"),
                                params);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmTESTITEMQUALITY::findListChoose()
{
    chooseFromList({.keyColumn = 0}, [this](const QString &key) {
        const auto entryNo = std::int32_t(NumericValue(key));
        txtEntNo->setText(QString::number(entryNo));
        return showrecord(entryNo);
    });
}

void frmTESTITEMQUALITY::toolbarAdd()
{
    beginEntry(true);
    txtEntNo->setText(QString::number(GetNextNumber(QStringLiteral("select max(EntryNO) from TESTHEAD"))));
}

void frmTESTITEMQUALITY::toolbarSave()
{
    const bool editing = EditMode;
    if (saveDocument(QStringLiteral("Save Current Record .....")) != entry::Saved::Yes)
        return;   // a refusal or a failure keeps what was typed
    CANCELCLICK();
    cleartext();
    if (editing)
        enabletext(false);
}

void frmTESTITEMQUALITY::toolbarDelete()
{
    const std::int32_t entryNo = m_shown;
    if (entryNo == 0)
        return;
    deleteDocument([entryNo](data::Connection &cn) -> std::optional<QString> {
        data::lockFor(cn, QStringLiteral("document:testhead:%1").arg(entryNo));
        cn.execute(QStringLiteral("delete from TESTHEAD where EntryNO=?"), {entryNo});
        cn.execute(QStringLiteral("delete from TESTDTL where entryno=?"), {entryNo});
        return std::nullopt;
    });
}

void frmTESTITEMQUALITY::toolbarView() { openFindFrame(false, false); }
