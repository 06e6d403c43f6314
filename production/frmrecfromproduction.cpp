#include "production/frmrecfromproduction.h"

#include "common/dataaccess.h"
#include "common/documents.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/stockonhand.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/wipentry.h"
#include "state/runstate.h"

#include <cmath>

using forms::MsgBox;

namespace {

constexpr double DesignWidth = 15200;
constexpr double DesignHeight = 9600;
constexpr std::uint32_t TooltipBack = 0x80000018u;

constexpr double GridWidths[FRMRECFROMPRODUCTION::GridColumns] = {4830, 3900, 630, 1980, 1335, 630, 15, 1725};
const char *const GridCaptions[FRMRECFROMPRODUCTION::GridColumns] = {
    "Item Code", "Description", "Unit", "Process", "Qty", "Product Code", "Tariff No", "Emp. Name"};

bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

QString plain(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v); }

// A receipt row: of type "WIP", not awaiting inspection, without material lines. A production
// entry never loses its head here.
const QString IsReceipt = QStringLiteral(
    "h.type='WIP' collate nocase and h.rem='N' and not exists (select 1 from wipDetail d where d.entryno=h.EntryNO)");

} // namespace

FRMRECFROMPRODUCTION::FRMRECFROMPRODUCTION() : EntryScreen(QStringLiteral("FRMRECFROMPRODUCTION")) {}

void FRMRECFROMPRODUCTION::CreateControls()
{
    setCaption(QStringLiteral("Receipt From Production"));
    setDesignSize(DesignWidth, DesignHeight);
    makeDocumentToolbar(DesignWidth);
    makeHeading(Label1, QStringLiteral("Label1"), QStringLiteral("REC FROM PRODUCTION"), 120, 780, 5000);

    make(frmDetail, QStringLiteral("frmDetail"));
    frmDetail->Move(120, 1140, DesignWidth - 240, 8200);
    make(txtEntryno, QStringLiteral("txtEntryno"), frmDetail);
    txtEntryno->Move(120, 200, 900, 330);
    txtEntryno->setLocked(true);
    caption(QStringLiteral("Batch  No."), frmDetail, 1300, 240, 1000);
    make(TXTCHLNNO, QStringLiteral("TXTCHLNNO"), frmDetail);
    TXTCHLNNO->Move(2350, 200, 1300, 330);
    caption(QStringLiteral("Date"), frmDetail, 4000, 240, 600);
    make(DtpDate, QStringLiteral("DtpDate"), frmDetail);
    DtpDate->Move(4650, 200, 1600, 330);
    caption(QStringLiteral("Particulars"), frmDetail, 6600, 240, 1100);
    make(txtREMARK, QStringLiteral("txtREMARK"), frmDetail);
    txtREMARK->Move(7750, 200, 6800, 330);

    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(120, 700, DesignWidth - 480, 7300);
    fa->setCols(GridColumns);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setRows(2);
    fa->setEditable(grid::flexEDKbdMouse);
    fa->setBackColor(TooltipBack);
    for (int c = 0; c < GridColumns; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(GridCaptions[c]));
        fa->setColWidth(c, GridWidths[c]);
    }
    fa->setColAlignment(ColItem, grid::flexAlignLeftCenter);
    fa->setColAlignment(ColDescription, grid::flexAlignLeftCenter);

    make(Frame3, QStringLiteral("Frame3"));
    Frame3->Move(120, 1140, DesignWidth - 240, 8200);
    Frame3->setBackColor(0x8000000Fu);   // it stands over the entry
    Frame3->setVisible(false);
    caption(QStringLiteral("From Date"), Frame3, 120, 290, 1000);
    make(DTPicker1, QStringLiteral("DTPicker1"), Frame3);
    DTPicker1->Move(1150, 250, 1600, 330);
    caption(QStringLiteral("To Date"), Frame3, 3000, 290, 900);
    make(DTPicker2, QStringLiteral("DTPicker2"), Frame3);
    DTPicker2->Move(3950, 250, 1600, 330);
    for (const auto &[index, label] : {std::pair{6, "SEARCH"}, std::pair{7, "Close"}}) {
        forms::CommandButton *button = make(Command1, index, QStringLiteral("Command1"), Frame3);
        button->setCaption(QString::fromLatin1(label));
        button->Move(index == 6 ? 5900 : 7150, 220, 1150, 400);
        button->Click = [this, i = index] { Command1_Click(i); };
    }
    make(Label13, QStringLiteral("Label13"), Frame3);
    Label13->Move(8600, 290, 3000, 285);
    make(MSFlexGrid2, QStringLiteral("MSFlexGrid2"), Frame3);
    MSFlexGrid2->Move(120, 800, DesignWidth - 480, 7200);
    MSFlexGrid2->setFixedCols(0);
    MSFlexGrid2->setFormatString(QStringLiteral("ENTRY No.|< Batch No.|< Date         |< Part  no               "
                                                "|< Discription                    |< Qty  |< User Name    "));

    fa->CellButtonClick = [this](int r, int) { itemPick(r); };
    fa->KeyPressEdit = [this](int, int c, int &k) {
        GridEnterNavigation(*fa, std::int16_t(k));
        if (c == ColItem || c == ColDescription)
            k = 0;
    };
    fa->AfterEdit = [this](int r, int) {
        if (r == fa->Rows() - 1)
            fa->setRows(fa->Rows() + 1);
    };
    AttachLineGridBehaviour(*fa);
    fa->KeyPress = [this](int &k) {
        if (k == 19) {   // Ctrl+S
            k = 0;
            Command1_Click(0);
        }
    };
    MSFlexGrid2->Click = [this] { MSFlexGrid2->setAllowUserResizing(1); };
    MSFlexGrid2->DblClick = [this] { findListChoose(); };
    MSFlexGrid2->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            findListChoose();
    };
}

void FRMRECFROMPRODUCTION::Form_Load()
{
    try {
        PrepareForm(*this);
        fa->setColComboList(ColItem, QStringLiteral("..."));
        DtpDate->setValue(rt::Variant(rt::Today()));
        DTPicker1->setValue(rt::Variant(run::YearStartDate));
        DTPicker2->setValue(rt::Variant(run::YearEndDate));
        enabletext(false);
        FillGirdCombo();
        entry::showBrowse(Command1, {1, 2});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMRECFROMPRODUCTION::Form_Resize() { ResizeFormControls(*this); }

void FRMRECFROMPRODUCTION::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == forms::vbKeyReturn)
        Command1[0]->SetFocus();
}

void FRMRECFROMPRODUCTION::FillGirdCombo()
{
    try {
        const auto list = [](const QString &sql) {
            QString text;
            data::Recordset rs(run::CompanyConnection(), sql);
            for (; !rs.EOF(); rs.MoveNext())
                text += rs.value(0).toStringOr() + QLatin1Char('|');
            return text;
        };
        fa->setColComboList(ColUnit, list(QStringLiteral("select UnitName from UnitMaster")));
        fa->setColComboList(ColProcess, list(QStringLiteral("select ProcessName from ProcessMaster")));
        fa->setColComboList(ColEmployee, list(QStringLiteral("select EmpName from PAYROLLEmpMast order by EmpName")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMRECFROMPRODUCTION::enabletext(bool on) { frmDetail->setEnabled(on); }

void FRMRECFROMPRODUCTION::cleartext()
{
    for (forms::TextBox *box : {txtEntryno, TXTCHLNNO, txtREMARK})
        box->setText(QString());
    DtpDate->setValue(rt::Variant(rt::Today()));
    fa->setRows(fa->FixedRows());
    fa->setRows(fa->FixedRows() + 1);
}

void FRMRECFROMPRODUCTION::ADDCLICK() { entry::showEntry(Command1); }

void FRMRECFROMPRODUCTION::CANCELCLICK()
{
    try {
        entry::showBrowse(Command1, {1, 2});
        AddMode = EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FRMRECFROMPRODUCTION::itemPick(int row)
{
    try {
        run::HelpResult.clear();
        data::Connection &cn = run::CompanyConnection();
        stock::fillItemStock(cn, DtpDate->date().datePart());
        FrmFindWindow().ShowHelp(
            QStringLiteral("select p.PartNo, p.Description, p.Unitcode, p.ProductCode, s.stock from ProductMaster p "
                           "left join tmpItemStock s on s.ProductCode=p.ProductCode"),
            {{QStringLiteral("Part No"), 3000},
             {QStringLiteral("Description"), 6000},
             {QStringLiteral("Unit"), 0},
             {QStringLiteral("productcode"), 0},
             {QStringLiteral("Stock"), 2000}});
        if (fa->isEditing())
            fa->cancelEdit();
        if (!chosen())
            return;
        fa->setTextMatrix(row, ColItem, run::HelpResult.value(0));
        fa->setTextMatrix(row, ColDescription, run::HelpResult.value(1));
        fa->setTextMatrix(row, ColProdCode, run::HelpResult.value(3));
        fa->setTextMatrix(row, ColTariff, rt::CStr(NumericValue(run::HelpResult.value(4))));
        if (UtilitySetting("multiitems") == QLatin1String("N")) {
            for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
                if (r != row && fa->TextMatrix(r, ColItem) == fa->TextMatrix(row, ColItem) &&
                    fa->TextMatrix(r, ColDescription) == fa->TextMatrix(row, ColDescription)) {
                    MsgBox(QStringLiteral("Already Entered This Item.."));
                    ClearGridRow(*fa, std::int16_t(row));
                    return;
                }
            }
        }
        GridEnterNavigation(*fa, forms::vbKeyReturn);
        if (row == fa->Rows() - 1)
            fa->setRows(fa->Rows() + 1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool FRMRECFROMPRODUCTION::validate()
{
    try {
        if (TXTCHLNNO->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter the no"), TXTCHLNNO);
        if (DtpDate->date().datePart() > rt::Today())
            return entry::refuseEntry(QStringLiteral("Please Enter Start Date Less Than Current Date"), DtpDate);
        if (fa->Rows() <= fa->FixedRows() || fa->TextMatrix(1, ColDescription).isEmpty())
            return entry::refuseEntry(QStringLiteral("You have select one of the item in the list "), fa);
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
            if (fa->TextMatrix(r, ColDescription).isEmpty())
                continue;
            if (NumericValue(fa->TextMatrix(r, ColQty)) <= 0) {
                fa->setRow(r);
                return entry::refuseEntry(QStringLiteral("Please Enter Quantity More Than Zero"), fa);
            }
        }
        // The batch series is shared with the production entries, which keep whole numbers.
        const QString batch = rt::Trim(TXTCHLNNO->Text());
        if (!rt::IsNumeric(rt::Variant(batch)) || NumericValue(batch) != std::floor(NumericValue(batch)))
            return entry::refuseEntry(QStringLiteral("Batch No Must Be A Whole Number"), TXTCHLNNO);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

bool FRMRECFROMPRODUCTION::saverecord()
{
    std::int32_t last = m_entry;
    const bool saved = writeRecord([&](data::Connection &cn) {
        const auto batch = std::int32_t(NumericValue(TXTCHLNNO->Text()));
        // An edit rewrites the picked row in place; further rows become receipts of their own.
        std::int32_t inPlace = 0;
        if (!m_added) {
            inPlace = std::int32_t(
                cn.scalar(QStringLiteral("select h.EntryNO from wipHeader h where h.EntryNO=? and ") + IsReceipt, {m_entry})
                    .toDoubleOr(0));
            if (inPlace == 0)
                entry::refuse(QStringLiteral("Entry No. %1 Is Not A Receipt From Production").arg(m_entry), nullptr,
                              forms::vbInformation);
        }
        for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
            const QString partNo = fa->TextMatrix(r, ColItem);
            const QString description = fa->TextMatrix(r, ColDescription);
            if (partNo.isEmpty() && description.isEmpty())
                continue;
            const auto item = std::int32_t(
                cn.scalar(QStringLiteral("select ProductCode from ProductMaster where Description=? and PartNo=?"),
                          {description, partNo})
                    .toDoubleOr(0));
            if (item == 0)
                entry::refuse(QStringLiteral("Item Not Found : ") + rt::Trim(partNo) + QStringLiteral(" / ") +
                                  rt::Trim(description),
                              fa, forms::vbInformation);
            cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where ProductCode=?"), {item});
            const auto process = std::int32_t(
                cn.scalar(QStringLiteral("select ProcessCode from ProcessMaster where ProcessName=?"),
                          {fa->TextMatrix(r, ColProcess)})
                    .toDoubleOr(0));
            const data::Params values{batch,
                                      DtpDate->date().datePart(),
                                      item,
                                      run::CompanyCode,
                                      NumericValue(fa->TextMatrix(r, ColQty)),
                                      process,
                                      rt::Trim(txtREMARK->Text()),
                                      QStringLiteral("WIP"),
                                      QStringLiteral("N"),
                                      run::LoginUserId};
            if (inPlace != 0) {
                data::Params p = values;
                p.push_back(inPlace);
                cn.execute(QStringLiteral("update wipHeader set bno=?, EntryDate=?, productcode=?, clientcode=?, "
                                          "productqty=?, machine=?, reason=?, type=?, rem=?, usercode=? where EntryNO=?"),
                           p);
                last = inPlace;
                inPlace = 0;
                continue;
            }
            last = std::int32_t(cn.scalar(QStringLiteral("select max(EntryNO) from wipHeader")).toDoubleOr(0)) + 1;
            data::Params p = values;
            p.push_back(last);
            p.push_back(m_added || m_time.isNull() ? rt::Variant(rt::Date::now()) : m_time);
            cn.execute(QStringLiteral("insert into wipHeader (bno, EntryDate, productcode, clientcode, productqty, machine, "
                                      "reason, type, rem, usercode, EntryNO, TIMEALL) values (?,?,?,?,?,?,?,?,?,?,?,?)"),
                       p);
        }
        return rt::Variant(last);
    });
    if (saved)
        m_entry = last;
    return saved;
}

void FRMRECFROMPRODUCTION::fillGrid()
{
    try {
        documents::FillFindList(
            *MSFlexGrid2, Label13, run::CompanyConnection(),
            QStringLiteral("select h.EntryNO, h.bno, h.EntryDate, p.PartNo, p.Description, h.productqty, u.UName "
                           "from wipHeader h left join ProductMaster p on p.ProductCode=h.productcode "
                           "left join UserMaster u on u.UID=h.usercode "
                           "where h.EntryDate>=? and h.EntryDate<=? and h.clientcode=? and ") +
                IsReceipt + QStringLiteral(" order by h.EntryDate desc, h.EntryNO desc"),
            {DTPicker1->date().datePart(), DTPicker2->date().datePart(), run::CompanyCode});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool FRMRECFROMPRODUCTION::showrecord(std::int32_t entryNo)
{
    data::Connection &cn = run::CompanyConnection();
    fa->setRows(fa->FixedRows());
    data::Recordset rs(cn,
                       QStringLiteral("select h.EntryNO, h.bno, h.reason, h.EntryDate, h.TIMEALL, p.PartNo, p.Description, "
                                      "m.ProcessName, h.productqty from wipHeader h "
                                      "left join ProductMaster p on p.ProductCode=h.productcode "
                                      "left join ProcessMaster m on m.ProcessCode=h.machine where h.EntryNO=? and ") +
                           IsReceipt,
                       {entryNo});
    const bool found = !rs.EOF();
    if (found) {
        txtEntryno->setText(plain(rs.value(0)));
        TXTCHLNNO->setText(rt::Trim(plain(rs.value(1))));
        txtREMARK->setText(rs.value(2).toStringOr());
        if (!rs.value(3).isNull())
            DtpDate->setValue(rt::Variant(rs.value(3).toDate()));
        m_time = rs.value(4);
        fa->setRows(fa->FixedRows() + 1);
        const int r = fa->FixedRows();
        fa->setTextMatrix(r, ColItem, rt::Trim(rs.value(5).toStringOr()));
        fa->setTextMatrix(r, ColDescription, rt::Trim(rs.value(6).toStringOr()));
        fa->setTextMatrix(r, ColProcess, rt::Trim(rs.value(7).toStringOr()));
        fa->setTextMatrix(r, ColQty, plain(rs.value(8)));
    }
    if (fa->Rows() == fa->FixedRows())
        fa->setRows(fa->FixedRows() + 1);
    return found;
}

void FRMRECFROMPRODUCTION::findListChoose()
{
    const entry::FindChoice choice{.keyColumn = 0, .toolbar = entry::ChoiceToolbar::ViewDisabled, .first = [this] {
                                       TXTCHLNNO->setText(QString());
                                       fa->setRows(fa->FixedRows());
                                   }};
    entry::chooseFound(*MSFlexGrid2, Frame3, Command1, choice, [this](const QString &key) {
        m_entry = std::int32_t(NumericValue(key));
        m_added = false;
        showrecord(m_entry);
        txtEntryno->setText(QString::number(m_entry));
        return true;
    });
}

// ---- Toolbar ------------------------------------------------------------------------------------

void FRMRECFROMPRODUCTION::toolbarAdd()
{
    enabletext(true);
    m_added = true;
    AddMode = true;
    EditMode = false;
    m_time = rt::Variant();
    cleartext();
    ADDCLICK();
    data::Connection &cn = run::CompanyConnection();
    // Receipts and production entries draw from one series of each.
    m_entry = std::int32_t(cn.scalar(QStringLiteral("select max(EntryNO) from wipHeader")).toDoubleOr(0)) + 1;
    TXTCHLNNO->setText(QString::number(production::nextWipNumbers(cn).batch));
    txtREMARK->setText(QStringLiteral("Rec From Production"));
    fa->Select(1, ColItem);
    fa->SetFocus();
}

void FRMRECFROMPRODUCTION::toolbarSave()
{
    const entry::Saved outcome = saveEntry([this] { return saverecord(); },
                                           {.question = QStringLiteral("Save Current Entry..."),
                                            .saved = QStringLiteral("Record Updated Successfully"),
                                            .failed = QStringLiteral("Unable To Update Record")});
    if (outcome != entry::Saved::Yes)
        return;   // a refusal or a failure keeps what was typed
    cleartext();
    CANCELCLICK();
    enabletext(false);
    m_added = false;
}

void FRMRECFROMPRODUCTION::toolbarEdit()
{
    enabletext(true);
    m_added = false;
    EditMode = true;
    AddMode = false;
    ADDCLICK();
}

void FRMRECFROMPRODUCTION::toolbarDelete()
{
    const std::int32_t entryNo = m_entry;
    if (m_added || entryNo == 0)
        return;
    const bool gone = deleteEntry(
        [&](data::Connection &cn) -> std::optional<QString> {
            if (run::CurrentRoleId == 1)
                return entry::noDeleteRightsText();
            data::Recordset row(cn, QStringLiteral("select h.productcode from wipHeader h where h.EntryNO=? and ") + IsReceipt,
                                {entryNo});
            if (row.EOF())
                return QStringLiteral("Entry No. %1 Is Not A Receipt From Production").arg(entryNo);
            cn.execute(QStringLiteral("update ProductMaster set STOCKREM='Y' where ProductCode=?"), {row.value(0)});
            cn.execute(QStringLiteral("delete from wipHeader where EntryNO=?"), {entryNo});
            return std::nullopt;
        },
        QString());
    if (gone) {
        m_entry = 0;
        enabletext(false);
    }
}

void FRMRECFROMPRODUCTION::toolbarView()
{
    DTPicker1->setValue(rt::Variant(run::MonthStartDate));
    DTPicker2->setValue(rt::Variant(run::MonthEndDate));
    Frame3->setEnabled(true);
    Frame3->setVisible(true);
    cleartext();
    Command1[3]->setEnabled(false);
    Command1[0]->setEnabled(false);
    Command1[4]->setEnabled(false);
    entry::showCancel(Command1);
    fillGrid();
}

void FRMRECFROMPRODUCTION::toolbarCancel()
{
    cleartext();
    m_added = false;
    m_entry = 0;
    enabletext(false);
    Frame3->setVisible(false);
    CANCELCLICK();
}

void FRMRECFROMPRODUCTION::toolbarOther(int Index)
{
    if (Index == 6)
        fillGrid();
}
