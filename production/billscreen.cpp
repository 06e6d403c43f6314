#include "production/billscreen.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

constexpr int RelatedRecordError = -2147217900;

QString text(const rt::Variant &v) { return v.isNull() ? QString() : v.toString(); }
QString number(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v.toDouble()); }

bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }
QString picked(int i) { return run::HelpResult.value(i); }

} // namespace

BillScreen::BillScreen(const QString &className, int gridColumns) : EntryScreen(className), m_gridColumns(gridColumns)
{
}

void BillScreen::makeBillControls(const QString &heading, const std::vector<double> &columnWidths)
{
    setDesignSize(15600, 10300);
    makeToolbar(15600, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), heading, 120, 800, 6000);

    makeEntryFrame(frmMain, QStringLiteral("frmMain"), 15360, 8900, 1250);
    make(frmHeader, QStringLiteral("frmHeader"), frmMain)->Move(120, 120, 15120, 1300);
    caption(QStringLiteral("Entry No."), frmHeader, 2500, 260, 940);
    make(txtEntNo, QStringLiteral("txtEntNo"), frmHeader)->Move(3500, 240, 1300, 315);
    caption(QStringLiteral("Entry Date"), frmHeader, 5000, 260, 1040);
    make(dtpEntDt, QStringLiteral("dtpEntDt"), frmHeader)->Move(6100, 240, 1600, 315);
    caption(QStringLiteral("Product No"), frmHeader, 240, HeaderRow2 + 20, 1150);
    make(cmbcustname, QStringLiteral("cmbcustname"), frmHeader)->Move(1450, HeaderRow2, 3000, 315);
    make(cmdcustname, QStringLiteral("cmdcustname"), frmHeader)->Move(4480, HeaderRow2, 400, 315);
    cmdcustname->setCaption(QStringLiteral("..."));
    caption(QStringLiteral("Item Description"), frmHeader, 5000, HeaderRow2 + 20, 1540);
    make(txtItemDesc, QStringLiteral("txtItemDesc"), frmHeader)->Move(6600, HeaderRow2, 5000, 315);

    make(frmDetail, QStringLiteral("frmDetail"), frmMain)->Move(120, 1500, 15120, 7250);
    make(fa, QStringLiteral("fa"), frmDetail)->Move(120, 240, 14880, 5650);
    fa->setCols(m_gridColumns);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDKbdMouse);
    static const char *const captions[] = {"Sr.No.", "Item Size", "Description", "Unit", "Qty", "Productcode"};
    for (int c = 0; c < m_gridColumns; ++c) {
        fa->setTextMatrix(0, c, c < 6 ? QString::fromLatin1(captions[c]) : QString());
        if (c < int(columnWidths.size()))
            fa->setColWidth(c, columnWidths[std::size_t(c)]);
    }
    fa->setColEditable(SrNoCol, false);
    fa->setColEditable(ProductcodeCol, false);
    fa->KeyPress = [this](int &k) { fa_KeyPress(k); };
    fa->KeyPressEdit = [this](int r, int c, int &k) { fa_KeyPressEdit(r, c, k); };
    fa->KeyDown = [this](int &k, int s) { fa_KeyDown(k, s); };
    fa->AfterEdit = [this](int r, int c) { fa_AfterEdit(r, c); };
    fa->CellButtonClick = [this](int r, int c) { fa_CellButtonClick(r, c); };

    // The find frame lies over the entry area while it is shown.
    make(Frame1, QStringLiteral("Frame1"))->Move(120, 1250, 15360, 8900);
    Frame1->setBackColor(0x8000000Fu);   // opaque: the entry area lies beneath it
    caption(QStringLiteral("Product No"), Frame1, 240, 300, 1050);
    make(cmbcname, QStringLiteral("cmbcname"), Frame1)->Move(1350, 280, 3000, 315);
    make(cmdfilterCustname, QStringLiteral("cmdfilterCustname"), Frame1)->Move(4380, 280, 400, 315);
    cmdfilterCustname->setCaption(QStringLiteral("..."));
    caption(QStringLiteral("From BOM Date"), Frame1, 4900, 300, 1500);
    make(DTPicker2, QStringLiteral("DTPicker2"), Frame1)->Move(6450, 280, 1600, 315);
    caption(QStringLiteral("TO BOM Date"), Frame1, 8200, 300, 1350);
    make(DTPicker3, QStringLiteral("DTPicker3"), Frame1)->Move(9600, 280, 1600, 315);
    make(Command1, 6, QStringLiteral("Command1"), Frame1)->Move(11350, 200, 1100, 450);
    Command1[6]->setCaption(QStringLiteral("SEARCH"));
    Command1[6]->Click = [this] { Command1_Click(6); };
    make(Command1, 7, QStringLiteral("Command1"), Frame1)->Move(12550, 200, 1100, 450);
    Command1[7]->setCaption(QStringLiteral("CLOSE"));
    Command1[7]->Click = [this] { Command1_Click(7); };
    make(MSFlexGrid2, QStringLiteral("MSFlexGrid2"), Frame1)->Move(120, 800, 15120, 7950);
    MSFlexGrid2->DblClick = [this] { MSFlexGrid2_DblClick(); };
    MSFlexGrid2->KeyPress = [this](int &k) {
        if (k == forms::vbKeyReturn)
            MSFlexGrid2_DblClick();
    };
    MSFlexGrid2->Click = [this] { MSFlexGrid2->setAllowUserResizing(1); };
    cmdfilterCustname->Click = [this] { lookupFilter(); };
}

void BillScreen::Form_Load()
{
    try {
        PrepareForm(*this);
        dtpEntDt->setValue(rt::Date::today());
        enabletext(false);
        DTPicker2->setValue(run::YearStartDate);
        DTPicker3->setValue(run::YearEndDate);
        fa->setColComboList(ItemSizeCol, QStringLiteral("..."));
        FillGirdCombo();
        Frame1->setVisible(false);
        CANCELCLICK();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void BillScreen::Form_Resize() { ResizeFormControls(*this); }

void BillScreen::enabletext(bool on) { frmMain->setEnabled(on); }

void BillScreen::clearLines()
{
    fa->setRows(1);
    fa->setRows(2);
}

void BillScreen::cleartext()
{
    ClearTextBoxes(*this);
    dtpEntDt->setValue(rt::Date::today());
    clearLines();
}

void BillScreen::CANCELCLICK()
{
    browse({1, 2}, nullptr);
    Frame1->setEnabled(false);
    AddMode = false;
    EditMode = false;
}

void BillScreen::FillGirdCombo()
{
    OpenSharedRecordset(QStringLiteral("select distinct unitname from UnitMaster"));
    QString list = QStringLiteral("None");
    for (data::Recordset &rs = *run::SharedRecordset; !rs.EOF(); rs.MoveNext()) {
        const rt::Variant name = rs.value(0);
        list += QLatin1Char('|') + (name.isNull() ? QString() : name.toString());
    }
    fa->setColComboList(UnitCol, list + QLatin1Char('|'));
}

// ---- Checks ---------------------------------------------------------------------------------------

bool BillScreen::productChosen()
{
    if (!cmbcustname->Text().isEmpty())
        return true;
    return entry::refuseEntry(QStringLiteral("Please Select Product Name From List"), cmbcustname);
}

bool BillScreen::quantitiesPositive()
{
    if (GridQuantitiesPositive(*fa, QtyCol))
        return true;
    return entry::refuseEntry(QStringLiteral("Please Enter Quantity More Than Zero"), fa);
}

bool BillScreen::firstLineFilled()
{
    if (fa->Rows() > 1 && !fa->TextMatrix(1, ItemSizeCol).isEmpty())
        return true;
    forms::MsgBox(QStringLiteral("Fill One of PartNumber In List"));
    fa->SetFocus();
    return false;
}

std::vector<int> BillScreen::writtenRows() const
{
    std::vector<int> rows;
    for (int r = 1; r < fa->Rows(); ++r)
        if (!fa->TextMatrix(r, ItemSizeCol).isEmpty() || !fa->TextMatrix(r, DescriptionCol).isEmpty())
            rows.push_back(r);
    return rows;
}

// ---- Lookups ----------------------------------------------------------------------------------------

bool BillScreen::lookupProduct(const QString &sql, const std::vector<HelpColumn> &columns)
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(sql, columns);
    if (!chosen())
        return false;
    cmbcustname->setText(rt::Trim(picked(0)));
    txtItemDesc->setText(rt::Trim(picked(1)));
    ProductCode = rt::CLng(rt::Variant(picked(2)));
    return true;
}

void BillScreen::lookupFilter()
{
    try {
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(QStringLiteral("select PartNo, Description, productcode, UnitCode from ProductMaster"),
                                 {{QStringLiteral("Part No"), 5000},
                                  {QStringLiteral("Description"), 3000},
                                  {QStringLiteral("Unit"), 1000}});
        if (!chosen())
            return;
        cmbcname->setText(picked(0));
        FilterItemCode = rt::CLng(rt::Variant(picked(2)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The line grid -----------------------------------------------------------------------------------

void BillScreen::appendAfter(int row)
{
    if (row != fa->Rows() - 1)
        return;
    fa->setTextMatrix(row, SrNoCol, QString::number(row));
    fa->AddItem(QString());
}

bool BillScreen::heldByAnotherLine(int row) const
{
    const QString part = fa->TextMatrix(row, ItemSizeCol), description = fa->TextMatrix(row, DescriptionCol);
    if (part.isEmpty() && description.isEmpty())
        return false;
    for (int r = 1; r < fa->Rows(); ++r)
        if (r != row && fa->TextMatrix(r, ItemSizeCol) == part && fa->TextMatrix(r, DescriptionCol) == description)
            return true;
    return false;
}

void BillScreen::pickItem(int row)
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(pickerSql(), pickerColumns());
    if (chosen())
        pickedItem(row);
    if (heldByAnotherLine(row)) {
        forms::MsgBox(QStringLiteral("Already Entered This Item.."));
        ClearGridRow(*fa, std::int16_t(row));
        return;
    }
    afterPick(row);
}

void BillScreen::fa_CellButtonClick(int Row, int Col)
{
    try {
        if (Col == ItemSizeCol)
            pickItem(Row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void BillScreen::fa_AfterEdit(int Row, int Col)
{
    (void)Col;
    try {
        appendAfter(Row);
        afterLineEdit();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void BillScreen::fa_KeyPress(int &KeyAscii) { GridEnterNavigation(*fa, std::int16_t(KeyAscii)); }

void BillScreen::fa_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != forms::vbKeyDelete || fa->Row() < 1)
        return;
    if (forms::MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo | forms::vbQuestion) != forms::vbYes)
        return;
    fa->RemoveItem(fa->Row());
    // The last line gone, an empty one is left to type in.
    if (fa->Rows() < 2)
        fa->setRows(2);
}

// ---- Toolbar -------------------------------------------------------------------------------------------

void BillScreen::toolbarView()
{
    Frame1->setEnabled(true);
    Frame1->setVisible(!Frame1->Visible());
    MSFlexGrid2->setRows(1);
    cleartext();
    if (viewFillsList())
        fillGrid();
    for (int i : viewDisables())
        Command1[i]->setEnabled(false);
    entry::showCancel(Command1);
}

void BillScreen::toolbarCancel()
{
    cleartext();
    AddMode = false;
    EditMode = false;
    enabletext(false);
    Frame1->setVisible(false);
    CANCELCLICK();
}

void BillScreen::toolbarOther(int Index)
{
    if (Index == 6)
        fillGrid();
    else if (Index == 7)
        Frame1->setVisible(false);
}

void BillScreen::toolbarDelete()
{
    try {
        deleteEntry(
            [this](data::Connection &cn) -> std::optional<QString> {
                if (run::CurrentRoleId == 1)
                    return entry::noDeleteRightsText();
                const int entryNo = int(NumericValue(txtEntNo->Text()));
                if (std::optional<QString> kept = keepsEntry(cn, entryNo))
                    return kept;
                cn.execute(QStringLiteral("DELETE FROM BOMHeader WHERE EntryNO = ?"), {entryNo});
                cn.execute(QStringLiteral("DELETE FROM BOMDetail WHERE entryno = ?"), {entryNo});
                return std::nullopt;
            },
            QString());
    } catch (const rt::Error &e) {
        if (e.number() == RelatedRecordError)
            forms::MsgBox(entry::relatedRecordText(), forms::vbInformation);
        else
            ShowErrorMessage(e);
    }
}

void BillScreen::MSFlexGrid2_DblClick()
{
    try {
        const int row = MSFlexGrid2->Row();
        if (row < 1 || MSFlexGrid2->TextMatrix(row, MSFlexGrid2->Col()).isEmpty())
            return;
        Frame1->setVisible(false);
        const QString number = MSFlexGrid2->TextMatrix(row, 0);
        txtEntNo->setText(number);
        showrecord(int(NumericValue(number)));
        Command1[1]->setEnabled(true);
        Command1[2]->setEnabled(true);
        Command1[3]->setCaption(QStringLiteral("VIEW"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Showing -------------------------------------------------------------------------------------------

void BillScreen::listBills(const QString &select, const QString &kind, const QString &order,
                           const std::vector<bool> &numbers)
{
    try {
        MSFlexGrid2->setRows(1);
        QString sql = select + QStringLiteral(" WHERE h.EntryDate >= ? AND h.EntryDate < ? AND h.clientcode = ? "
                                              "AND h.type = ?");
        data::Params params{rt::Variant(DTPicker2->date().datePart()),
                            rt::Variant(rt::Date(DTPicker3->date().datePart().serial() + 1)), run::CompanyCode, kind};
        if (!cmbcname->Text().isEmpty()) {
            sql += QStringLiteral(" AND h.partycode = ?");
            params.push_back(FilterItemCode);
        }
        // Row by row: a failure keeps what was listed before it.
        data::Recordset rs(run::CompanyConnection(), sql + QStringLiteral(" ORDER BY ") + order, params);
        for (; !rs.EOF(); rs.MoveNext()) {
            const int r = MSFlexGrid2->Rows();
            MSFlexGrid2->setRows(r + 1);
            for (int c = 0; c < int(numbers.size()); ++c)
                MSFlexGrid2->setTextMatrix(r, c, numbers[std::size_t(c)] ? number(rs.value(c)) : text(rs.value(c)));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void BillScreen::showHead(int entryNo, const entry::Record &head)
{
    ShownEntryNo = entryNo;
    const rt::Variant date = head[QStringLiteral("EntryDate")];
    if (!date.isNull())
        dtpEntDt->setValue(date);
    const rt::Variant product = head[QStringLiteral("partycode")];
    ProductCode = product.isNull() ? 0 : product.toLong();
    cmbcustname->setText(GetTextValue(QStringLiteral("select PartNo from ProductMaster where productcode = ?"),
                                      QStringLiteral("PartNo"), {ProductCode}));
}

void BillScreen::showLines(data::Connection &connection, const rt::Variant &entryNo, const QString &productcode,
                           const QStringList &further)
{
    QString columns;
    for (const QString &c : further)
        columns += QStringLiteral(", d.") + c;
    data::Recordset rs(connection,
                       QStringLiteral("select d.srno, p.PartNo, p.Description, d.grade, d.weight, d.%1%2 from BOMDetail d "
                                      "left join ProductMaster p on p.ProductCode = d.MaterialProdCode "
                                      "where d.entryno = ? order by d.srno")
                           .arg(productcode, columns),
                       {entryNo});
    fa->setRows(1);
    for (; !rs.EOF(); rs.MoveNext()) {
        const int r = fa->Rows();
        fa->setRows(r + 1);
        fa->setTextMatrix(r, SrNoCol, number(rs.value(0)));
        fa->setTextMatrix(r, ItemSizeCol, rt::Trim(text(rs.value(1))));
        fa->setTextMatrix(r, DescriptionCol, rt::Trim(text(rs.value(2))));
        fa->setTextMatrix(r, UnitCol, text(rs.value(3)));
        fa->setTextMatrix(r, QtyCol, number(rs.value(4)));
        fa->setTextMatrix(r, ProductcodeCol, number(rs.value(5)));
        for (int i = 0; i < int(further.size()) && ProductcodeCol + 1 + i < fa->Cols(); ++i)
            fa->setTextMatrix(r, ProductcodeCol + 1 + i, number(rs.value(6 + i)));
    }
}
