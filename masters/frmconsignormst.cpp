#include "masters/frmconsignormst.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/entrytoolbar.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

namespace {

QString text(const rt::Variant &v) { return v.isNull() ? QString() : v.toString(); }

// The grid's columns and the ConsignorMst column each shows.
const struct {
    const char *heading;
    const char *column;
    double width;
} GridColumns[] = {
    {"Consignee Name", "consignname", 2850}, {"Address", "consignAddr", 5505}, {"EPCG Licence No", "EPC6No", 1770},
    {"VAT TIN NO", "vatno", 2115},           {"CST TIN NO", "cstno", 2085},   {"Range", "range", 1920},
    {"Division", "division", 2010},          {"ECC No", "eccno", 1800},       {"Remarks", "note", 3900},
};

} // namespace

frmconsignorMst::frmconsignorMst() : forms::Form(QStringLiteral("frmconsignorMst"))
{
    setMdiChild(true);
}

void frmconsignorMst::CreateControls()
{
    m_labelCount = 0;
    setCaption(QStringLiteral("Consignee Master"));
    setDesignSize(12300, 8700);

    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(0, 0, 12300, 720);
    entrytoolbar::build({{0, "ADD"}, {1, "EDIT\\LIST"}, {2, "DELETE"}, {4, "PRINT"}, {5, "EXIT"}}, {},
                        [this](int i) { return make(Command1, i, QStringLiteral("Command1"), Picture1); },
                        [this](int i) { Command1_Click(i); });
    Command1[2]->setEnabled(false);

    make(Label10, QStringLiteral("Label10"));
    Label10->setCaption(QStringLiteral("CONSIGNEE MASTER"));
    Label10->setFontBold(true);
    Label10->Move(120, 780, 5000, 330);

    make(framMain, QStringLiteral("framMain"));
    framMain->Move(120, 1140, 12060, 7440);
    make(frmHeader, QStringLiteral("frmHeader"), framMain);
    frmHeader->Move(120, 120, 11820, 3900);

    auto label = [this](const char *caption, double x, double y, double w) {
        auto *l = make<forms::Label>(QStringLiteral("Label%1").arg(++m_labelCount), frmHeader);
        l->setCaption(QString::fromLatin1(caption));
        l->Move(x, y, w, 285);
    };
    // Two columns of label and box; the address and remarks are three rows tall.
    auto box = [&](forms::TextBox *&slot, const char *name, const char *caption, int maxLength, int column, double top,
                   bool tall = false) {
        const double x = column == 0 ? 120 : 6000;
        label(caption, x, top, 1900);
        make(slot, QString::fromLatin1(name), frmHeader);
        slot->Move(x + 1960, top, 3700, tall ? 900 : 315);
        slot->setMaxLength(maxLength);
        if (tall)
            slot->setMultiLine(true);
    };
    box(txtcustname, "txtcustname", "Customer Name", 0, 0, 240);
    txtcustname->setWidth(3100);
    txtcustname->setEnabled(false);
    txtcustname->setBackColor(0xFFFFFF);
    make(cmdcusthelp, QStringLiteral("cmdcusthelp"), frmHeader);
    cmdcusthelp->setCaption(QStringLiteral("..."));
    cmdcusthelp->Move(5220, 240, 540, 315);
    cmdcusthelp->Click = [this] { cmdcusthelp_Click(); };
    box(txtcongname, "txtcongname", "Consignee Name", 100, 1, 240);
    box(txtInvalidNo, "txtInvalidNo", "Invalidation Letter No.", 30, 1, 660);
    box(txtcongaddr, "txtcongaddr", "Address", 200, 0, 660, true);
    box(txtfileno, "txtfileno", "File No.", 30, 1, 1080);
    box(txtEPC6no, "txtEPC6no", "EPCG Licence No.", 40, 0, 1620);
    box(txtloino, "txtloino", "Loi No.", 30, 1, 1620);
    box(txtdivis, "txtdivis", "Division", 30, 0, 2040);
    box(txtvatno, "txtvatno", "VAT Tin No.", 35, 1, 2040);
    box(txtrange, "txtrange", "Range", 30, 0, 2460);
    box(txtcstno, "txtcstno", "CST Tin No.", 35, 1, 2460);
    box(txteccno, "txteccno", "ECC No.", 30, 0, 2880);
    box(txtnote, "txtnote", "Remarks", 200, 1, 2880, true);
    make(cmdNewCust, QStringLiteral("cmdNewCust"), frmHeader);
    cmdNewCust->setCaption(QStringLiteral("New Customer"));
    cmdNewCust->Move(2080, 3300, 1600, 400);
    cmdNewCust->Click = [this] { cmdNewCust_Click(); };
    int tab = 0;
    for (forms::Control *c : std::initializer_list<forms::Control *>{
             txtcustname, cmdcusthelp, txtcongname, txtInvalidNo, txtcongaddr, txtfileno, txtEPC6no, txtloino, txtdivis,
             txtvatno, txtrange, txtcstno, txteccno, txtnote, cmdNewCust})
        c->setTabIndex(tab++);

    make(frmDetail, QStringLiteral("frmDetail"), framMain);
    frmDetail->setCaption(QStringLiteral("Consignee List Of Above Customer"));
    frmDetail->Move(120, 4100, 11820, 3200);
    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(120, 300, 11580, 2780);
    fa->setCols(9);
    fa->setRows(2);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    for (int c = 0; c < 9; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(GridColumns[c].heading));
        fa->setColWidth(c, GridColumns[c].width);
    }
    framMain->setEnabled(false);
}

void frmconsignorMst::Form_Load() { m_recordset = std::make_unique<data::Recordset>(); }

void frmconsignorMst::Form_Resize() { ResizeFormControls(*this); }

// ---- Toolbar ---------------------------------------------------------------------------------

void frmconsignorMst::Command1_Click(int Index)
{
    // "PRINT" has no report.
    entrytoolbar::click(*this, Command1, Index,
                        {.add = [this] { toolbarAdd(); }, .save = [this] { toolbarSave(); },
                         .edit = [this] { toolbarFind(); }, .remove = [this] { toolbarDelete(); },
                         .cancel = [this] { CANCELCLICK(); framMain->setEnabled(false); }});
}

void frmconsignorMst::toolbarAdd()
{
    // Only a proposal: the save takes the number afresh, so two desks adding at once get two rows.
    CurrentEntryNo = GetNextNumber(QStringLiteral("select Max(entno) from ConsignorMst"));
    NewEntry = true;
    framMain->setEnabled(true);
    cmdcusthelp->SetFocus();
    cleartext();
    ADDCLICK();
}

void frmconsignorMst::toolbarSave()
{
    if (!entrytoolbar::saveEntry([this] { return validate(); }, [this] { return savrecord(); }))
        return;
    cleartext();
    CANCELCLICK();
}

void frmconsignorMst::toolbarFind()
{
    FrmFindWindow().ShowHelp(
        QStringLiteral("SELECT c.entno,c.partycode,p.partyname,c.consignname,c.consignAddr,c.EPC6No,c.InvalidLetterNo,"
                       "c.fileno,c.loino FROM ConsignorMst c,partymaster p  WHERE c.partycode=p.partycode and "
                       "c.clientcode=p.clientcode and c.clientcode=%1 ")
            .arg(run::CompanyCode),
        {{QString(), 0},
         {QString(), 0},
         {QStringLiteral("Party Name"), 3000},
         {QStringLiteral("Consignee Name"), 2000},
         {QStringLiteral("Address"), 3000},
         {QString(), 0},
         {QString(), 0},
         {QString(), 0},
         {QString(), 0}});
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    framMain->setEnabled(true);
    CurrentEntryNo = rt::Val(run::HelpResult.at(0));
    NewEntry = false;
    showdata();
    ADDCLICK();
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    cmdcusthelp->SetFocus();
    fillGrid();
}

void frmconsignorMst::toolbarDelete()
{
    const bool deleted = entrytoolbar::deleteEntry([this]() -> std::optional<QString> {
        if (run::CurrentRoleId == 1)
            return entrytoolbar::noDeleteRightsText();
        run::CompanyConnection().execute(QStringLiteral("delete From ConsignorMst where entno=?"), {CurrentEntryNo});
        return std::nullopt;
    });
    if (!deleted)
        return;
    cleartext();
    CANCELCLICK();
}

void frmconsignorMst::cmdcusthelp_Click()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("select partyName,Partycode,city from PartyMaster"),
                                 {{QStringLiteral("Party Name"), 5000},
                                  {QStringLiteral("Party Code"), 2000},
                                  {QStringLiteral("City"), 3000}});
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        const std::int16_t code = rt::CInt(rt::Variant(run::HelpResult.value(1)));
        txtcustname->setText(run::HelpResult.at(0));
        CurrentCustomerCode = code;
        fillGrid();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmconsignorMst::cmdNewCust_Click()
{
    try {
        if (forms::Form *screen = openScreen(QStringLiteral("frmpartyMaster")))
            ShowInMainWindow(*screen);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmconsignorMst::ADDCLICK() { entrytoolbar::showEntry(Command1); }

void frmconsignorMst::CANCELCLICK()
{
    try {
        entrytoolbar::showBrowse(Command1, {2});
        NewEntry = false;
        cleartext();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmconsignorMst::cleartext()
{
    ClearTextBoxes(*this);
    fa->setRows(1);
    fa->setRows(2);
}

// ---- Record ----------------------------------------------------------------------------------

bool frmconsignorMst::validate()
{
    try {
        if (txtcustname->Text().isEmpty())
            return entrytoolbar::refuseEntry(QStringLiteral("Enter Customer Name"), cmdcusthelp);
        if (txtcongname->Text().isEmpty())
            return entrytoolbar::refuseEntry(QStringLiteral("Enter Consignor Name"), txtcongname);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

bool frmconsignorMst::savrecord()
{
    try {
        data::Connection &cn = run::CompanyConnection();
        data::Transaction tx(cn);
        double entry = CurrentEntryNo;
        bool insert = NewEntry;
        if (NewEntry)
            entry = GetNextNumber(QStringLiteral("select Max(entno) from ConsignorMst"));
        else
            // A consignee deleted meanwhile is written again under its number.
            insert = cn.scalar(QStringLiteral("select 1 from ConsignorMst where entno=?"), {entry}).isNull();
        const data::Params values = {run::CompanyCode,
                                     CurrentCustomerCode,
                                     rt::Trim(txtcongname->Text()),
                                     rt::Trim(txtcongaddr->Text()),
                                     rt::Trim(txtEPC6no->Text()),
                                     rt::Trim(txtInvalidNo->Text()),
                                     rt::Trim(txtfileno->Text()),
                                     rt::Trim(txtloino->Text()),
                                     rt::Trim(txteccno->Text()),
                                     rt::Trim(txtvatno->Text()),
                                     rt::Trim(txtcstno->Text()),
                                     txtrange->Text(),
                                     txtdivis->Text(),
                                     txtnote->Text(),
                                     run::LoginUserId,
                                     entry};
        if (insert)
            cn.execute(QStringLiteral("insert into ConsignorMst (clientcode,partycode,consignname,consignAddr,EPC6No,"
                                      "InvalidLetterNo,fileno,loino,eccno,vatno,cstno,range,division,note,usercode,entno) "
                                      "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       values);
        else
            cn.execute(QStringLiteral("update ConsignorMst set clientcode=?,partycode=?,consignname=?,consignAddr=?,EPC6No=?,"
                                      "InvalidLetterNo=?,fileno=?,loino=?,eccno=?,vatno=?,cstno=?,range=?,division=?,"
                                      "note=?,usercode=? where entno=?"),
                       values);
        tx.commit();
        CurrentEntryNo = entry;
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void frmconsignorMst::fillGrid()
{
    try {
        fa->setRows(1);
        if (m_recordset && m_recordset->isOpen())
            m_recordset->close();
        if (!m_recordset)
            m_recordset = std::make_unique<data::Recordset>();
        m_recordset->open(run::CompanyConnection(), QStringLiteral("SELECT * FROM ConsignorMst WHERE partycode=?"),
                          {CurrentCustomerCode}, data::CursorType::Dynamic);
        for (; !m_recordset->EOF(); m_recordset->MoveNext()) {
            const int row = fa->Rows();
            fa->setRows(row + 1);
            for (int c = 0; c < 9; ++c)
                fa->setTextMatrix(row, c, text(m_recordset->value(QString::fromLatin1(GridColumns[c].column))));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmconsignorMst::showdata()
{
    try {
        run::WorkText = QStringLiteral("select * from ConsignorMst where entno=") + rt::CStr(CurrentEntryNo);
        OpenSharedRecordset(run::WorkText);
        data::Recordset &rs = *run::SharedRecordset;
        if (rs.EOF())
            rt::raise(rt::err::NoCurrentRecord);   // deleted meanwhile on another desk
        CurrentCustomerCode = rt::CInt(rs.value(QStringLiteral("partycode")));
        txtcustname->setText(GetTextValue(QStringLiteral("select * from partymaster where partycode=?"),
                                          QStringLiteral("Partyname"), {CurrentCustomerCode}));
        auto field = [&rs](const char *column) { return text(rs.value(QString::fromLatin1(column))); };
        txtcongname->setText(field("consignname"));
        txtcongaddr->setText(field("consignAddr"));
        txtEPC6no->setText(field("EPC6No"));
        txtInvalidNo->setText(field("InvalidLetterNo"));
        txtfileno->setText(field("fileno"));
        txtloino->setText(field("loino"));
        txteccno->setText(rt::Trim(field("eccno")));
        txtvatno->setText(rt::Trim(field("vatno")));
        txtcstno->setText(rt::Trim(field("cstno")));
        txtrange->setText(rt::Trim(field("range")));
        txtdivis->setText(rt::Trim(field("division")));
        txtnote->setText(rt::Trim(field("note")));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
