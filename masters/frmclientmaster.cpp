#include "masters/frmclientmaster.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/entrytoolbar.h"
#include "common/framework.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <algorithm>

namespace {

enum class Kind { Trimmed, AsTyped, Number };

struct Field {
    forms::TextBox *frmClientMaster::*box;
    const char *column;
    Kind form;
    bool companyOnly;   // the user database's row does not carry it
};

// Every box-backed column of ClientMaster, in the order the row is written.
const Field Fields[] = {
    {&frmClientMaster::txtName, "Name", Kind::Trimmed, false},
    {&frmClientMaster::txtAdd, "Address", Kind::Trimmed, false},
    {&frmClientMaster::txtPlace, "Place", Kind::AsTyped, false},
    {&frmClientMaster::txtPinCode, "Pincode", Kind::Trimmed, false},
    {&frmClientMaster::txtemail, "email", Kind::AsTyped, false},
    {&frmClientMaster::txtTelephoneNo, "TelephoneNo", Kind::Trimmed, false},
    {&frmClientMaster::txtheadoffname, "headoffname", Kind::Trimmed, false},
    {&frmClientMaster::txtheadoff, "headoff", Kind::AsTyped, false},
    {&frmClientMaster::txtheadoffno, "headoffno", Kind::Trimmed, false},
    {&frmClientMaster::txteccno, "eccno", Kind::Trimmed, false},
    {&frmClientMaster::txtCerNo, "cerno", Kind::Trimmed, false},
    {&frmClientMaster::txtplano, "plano", Kind::Trimmed, false},
    {&frmClientMaster::txtcommratename, "commratename", Kind::Trimmed, false},
    {&frmClientMaster::txtRange, "ragne", Kind::Trimmed, false},
    {&frmClientMaster::txtdivision, "division", Kind::Trimmed, false},
    {&frmClientMaster::txtCom, "NameOfEx", Kind::AsTyped, false},
    {&frmClientMaster::txtSerRegNo, "SertaxRegNo", Kind::AsTyped, false},
    {&frmClientMaster::txtvat, "vatno", Kind::AsTyped, false},
    {&frmClientMaster::txtcst, "cstno", Kind::AsTyped, false},
    {&frmClientMaster::txtpanno, "panno", Kind::Trimmed, false},
    {&frmClientMaster::txtTender, "TenderedBy", Kind::AsTyped, false},
    {&frmClientMaster::txtLocationCode, "locationcode", Kind::Trimmed, false},
    {&frmClientMaster::txtcommrate, "comm", Kind::Trimmed, false},
    {&frmClientMaster::txtIecCD, "IecCD", Kind::AsTyped, false},
    {&frmClientMaster::PURCHASE, "PURCHASE", Kind::AsTyped, true},
    {&frmClientMaster::STORE, "STORE", Kind::AsTyped, true},
    {&frmClientMaster::SALES, "SALES", Kind::AsTyped, true},
    {&frmClientMaster::PRODUCTION, "PRODUCTION", Kind::AsTyped, true},
    {&frmClientMaster::txtPfNo, "pfno", Kind::Number, true},
    {&frmClientMaster::txtEsiNo, "esino", Kind::Number, true},
    {&frmClientMaster::TxtPtNo, "ptno", Kind::Number, true},
    {&frmClientMaster::txtcen, "cenvat", Kind::Number, false},
    {&frmClientMaster::txtedcess, "educess", Kind::Number, false},
    {&frmClientMaster::txthedcess, "heducess", Kind::Number, false},
    {&frmClientMaster::txtSerTax, "Sertax", Kind::Number, false},
    {&frmClientMaster::txtSerEdcess, "SerEdcess", Kind::Number, false},
    {&frmClientMaster::txtSerHedCess, "SerHedcess", Kind::Number, false},
};

const QString NextCodeSql = QStringLiteral("select max(ClientCode) from ClientMaster");

// Writes the company's row of one database (schema "main" or "usr"); false when an update found
// no row to change.
bool writeRow(data::Connection &cn, const QString &schema, bool insert, int code,
              const std::vector<std::pair<QString, rt::Variant>> &values)
{
    QStringList names;
    data::Params params;
    for (const auto &[name, value] : values) {
        names << data::Connection::quoteName(name);
        params.push_back(value);
    }
    const QString table = schema + QStringLiteral(".ClientMaster");
    if (insert) {
        params.insert(params.begin(), code);
        return cn.execute(QStringLiteral("insert into %1 (ClientCode,%2) values (?%3)")
                              .arg(table, names.join(QLatin1Char(',')), QStringLiteral(",?").repeated(values.size())),
                          params) == 1;
    }
    params.push_back(code);
    return cn.execute(QStringLiteral("update %1 set %2=? where ClientCode=?").arg(table, names.join(QStringLiteral("=?,"))),
                      params) > 0;
}

} // namespace

frmClientMaster::frmClientMaster() : forms::Form(QStringLiteral("frmClientMaster"))
{
    setMdiChild(true);
}

void frmClientMaster::CreateControls()
{
    m_labelCount = 0;
    setCaption(QStringLiteral("Company Master"));
    setDesignSize(12300, 8400);

    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(0, 0, 12300, 720);
    entrytoolbar::build({{0, "ADD"}, {4, "PRINT"}, {5, "EXIT"}}, {},
                        [this](int i) { return make(Command1, i, QStringLiteral("Command1"), Picture1); },
                        [this](int i) { Command1_Click(i); });
    for (const auto &[index, button] : Command1) {
        button->KeyPress = [this](int &KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                Command1[4]->SetFocus();
            }
        };
    }

    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("COMPANY MASTER"));
    lblHeading->setFontBold(true);
    lblHeading->Move(120, 780, 6000, 330);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 1140, 12060, 7140);

    auto label = [this](const QString &text, forms::Control *container, double left, double top, double width) {
        auto *l = make<forms::Label>(QStringLiteral("Label%1").arg(++m_labelCount), container);
        l->setCaption(text);
        l->Move(left, top, width, 285);
    };
    // Three columns: label then box; a tall box takes two rows.
    struct Column { double label, box, width; };
    const Column columns[] = {{120, 2000, 2300}, {4400, 6300, 2100}, {8500, 9900, 2000}};
    double tops[3] = {240, 240, 240};
    auto place = [&](forms::TextBox *&slot, const char *name, const char *caption, int column, int maxLength,
                     bool tall = false) {
        const Column &c = columns[column];
        label(QString::fromLatin1(caption), Frame1, c.label, tops[column], c.box - c.label - 60);
        make(slot, QString::fromLatin1(name), Frame1);
        const double height = tall ? 690 : 315;
        slot->Move(c.box, tops[column], c.width, height);
        slot->setMaxLength(maxLength);
        if (tall)
            slot->setMultiLine(true);
        tops[column] += height + 60;
    };
    place(txtName, "txtName", "Client Name", 0, 50);
    place(txtAdd, "txtAdd", "Address", 0, 105, true);
    place(txtheadoffname, "txtheadoffname", "Head Office Name", 0, 50);
    place(txtheadoff, "txtheadoff", "Head Office Address", 0, 105, true);
    place(txteccno, "txteccno", "ECC No.", 0, 25);
    place(txtCerNo, "txtCerNo", "CER No.", 0, 25);
    place(txtplano, "txtplano", "PLA No.", 0, 25);
    place(txtcommratename, "txtcommratename", "Commissionrate Name", 0, 50);
    place(txtRange, "txtRange", "Range Code", 0, 20);
    place(txtCom, "txtCom", "Name Of Excisable Co", 0, 50);
    place(txtIecCD, "txtIecCD", "IEC/IFSC Code", 0, 0);
    place(txtcommrate, "txtcommrate", "Account No", 0, 0);
    place(txtSerRegNo, "txtSerRegNo", "Service Tax Reg. No.", 1, 35);
    place(txtvat, "txtvat", "VAT No.", 1, 30);
    place(txtcst, "txtcst", "CST No.", 1, 30);
    place(txtpanno, "txtpanno", "PAN No.", 1, 20);
    place(txtdivision, "txtdivision", "Division Code", 1, 20);
    place(txtTender, "txtTender", "Name Of the Bank", 1, 50);
    place(txtLocationCode, "txtLocationCode", "Branch Code", 1, 0);
    place(txtPlace, "txtPlace", "Place", 2, 25);
    place(txtPinCode, "txtPinCode", "Pin Code", 2, 10);
    place(txtemail, "txtemail", "Email ID", 2, 40);
    place(txtheadoffno, "txtheadoffno", "Head Office No", 2, 50);
    place(txtTelephoneNo, "txtTelephoneNo", "Telephone No.", 2, 50);

    // Below the columns: PF and ESI, then the department heads.
    tops[1] = tops[2] = std::max(tops[1], tops[2]) + 120;
    make(chkpf, QStringLiteral("chkpf"), Frame1);
    chkpf->setCaption(QStringLiteral("PF Aplicable"));
    chkpf->Move(columns[1].label, tops[1], 1800, 315);
    make(chkesi, QStringLiteral("chkesi"), Frame1);
    chkesi->setCaption(QStringLiteral("ESI Aplicable"));
    chkesi->Move(columns[2].label, tops[2], 1800, 315);
    tops[1] += 375;
    tops[2] += 375;
    place(txtPfNo, "txtPfNo", "PF No.", 1, 0);
    place(txtEsiNo, "txtEsiNo", "ESI No.", 2, 0);
    place(TxtPtNo, "TxtPtNo", "PT No.", 1, 0);
    place(PURCHASE, "PURCHASE", "PURCHASE MANEGER", 1, 0);
    place(SALES, "SALES", "SALES", 2, 0);
    place(STORE, "STORE", "STORE", 1, 0);
    place(PRODUCTION, "PRODUCTION", "PRODUCTION", 2, 0);

    // The hidden rate frames at the bottom.
    auto rates = [&](forms::Frame *&frame, const char *name, const char *caption, double left,
                     std::initializer_list<std::pair<forms::TextBox **, const char *>> boxes,
                     std::initializer_list<const char *> captions) {
        make(frame, QString::fromLatin1(name), Frame1);
        frame->setCaption(QString::fromLatin1(caption));
        frame->Move(left, 6000, 5800, 1000);
        double x = 120;
        auto text = captions.begin();
        for (const auto &[slot, boxName] : boxes) {
            label(QString::fromLatin1(*text++), frame, x, 300, 1700);
            make(*slot, QString::fromLatin1(boxName), frame);
            (*slot)->Move(x, 600, 1200, 315);
            (*slot)->setMaxLength(5);
            x += 1880;
        }
        frame->setVisible(false);
    };
    rates(Frame2, "Frame2", "Excise Tax Details", 120,
          {{&txtcen, "txtcen"}, {&txtedcess, "txtedcess"}, {&txthedcess, "txthedcess"}},
          {"Cen Vat %", "Edu. Cess %", "S && H. Edu. Cess %"});
    rates(Frame3, "Frame3", "Service Tax Details", 6100,
          {{&txtSerTax, "txtSerTax"}, {&txtSerEdcess, "txtSerEdcess"}, {&txtSerHedCess, "txtSerHedCess"}},
          {"Service Tax %", "Edu. Cess %", "S && H. Edu. Cess %"});

    buildEnterChain();
    // Tab follows the chain; the boxes outside it come after.
    int tab = 0;
    for (const auto &[from, to] : m_chain)
        from->setTabIndex(tab++);
    for (forms::Control *c : std::initializer_list<forms::Control *>{chkpf, chkesi, txtPfNo, txtEsiNo, TxtPtNo})
        c->setTabIndex(tab++);
}

void frmClientMaster::buildEnterChain()
{
    m_chain = {{txtName, txtPlace},          {txtPlace, txtAdd},
               {txtAdd, txtPinCode},         {txtPinCode, txtheadoffname},
               {txtheadoffname, txtemail},   {txtemail, txtheadoff},
               {txtheadoff, txtheadoffno},   {txtheadoffno, txteccno},
               {txteccno, txtTelephoneNo},   {txtTelephoneNo, txtCerNo},
               {txtCerNo, txtSerRegNo},      {txtSerRegNo, txtplano},
               {txtplano, txtvat},           {txtvat, txtcommratename},
               {txtcommratename, txtcst},    {txtcst, txtRange},
               {txtRange, txtpanno},         {txtpanno, txtCom},
               {txtCom, txtdivision},        {txtdivision, txtIecCD},
               {txtIecCD, txtTender},        {txtTender, txtcommrate},
               {txtcommrate, txtLocationCode}, {txtLocationCode, PURCHASE},
               {PURCHASE, STORE},            {STORE, SALES},
               {SALES, PRODUCTION},          {PRODUCTION, Command1[0]}};
    for (const auto &[from, to] : m_chain) {
        forms::Control *next = to;
        from->KeyPress = [next](int &KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;   // a multi-line box takes no line break either
                next->SetFocus();
            }
        };
    }
}

void frmClientMaster::Form_Load()
{
    try {
        PrepareForm(*this);
        EditMode = showrecord(QStringLiteral("select * from ClientMaster WHERE clientcode =?"), {run::CompanyCode});
        txtName->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmClientMaster::Form_Resize() { ResizeFormControls(*this); }

void frmClientMaster::Form_KeyDown(int &KeyCode, int Shift)
{
    (void)KeyCode;
    (void)Shift;
    if (!ActiveControl() && txtName)
        txtName->SetFocus();
}

bool frmClientMaster::showrecord(const QString &query, const data::Params &params)
{
    bool found = false;
    try {
        data::Recordset rs(run::CompanyConnection(), query, params);
        for (; !rs.EOF(); rs.MoveNext()) {
            found = true;
            // A column that is missing or Null leaves its box as it was.
            auto read = [&rs](const char *column, rt::Variant &out) {
                const int i = rs.fieldIndex(QString::fromLatin1(column));
                if (i < 0)
                    return false;
                out = rs.value(i);
                return !out.isNull();
            };
            rt::Variant v;
            for (const Field &f : Fields) {
                if (!read(f.column, v))
                    continue;
                (this->*f.box)->setText(f.form == Kind::Number ? rt::CStr(v.toDouble()) : v.toString());
            }
            auto tick = [&](forms::CheckBox *box, const char *column) {
                rt::Variant flag;
                if (read(column, flag))
                    box->setValue(flag.toString() == QLatin1String("Y") ? forms::vbChecked : forms::vbUnchecked);
            };
            tick(chkpf, "pfapl");
            tick(chkesi, "esiapl");
        }
    } catch (const rt::Error &) {
        // A query that cannot be opened leaves the screen empty.
    }
    return found;
}

bool frmClientMaster::validate()
{
    try {
        if (txtName->Text().isEmpty())
            return entrytoolbar::refuseEntry(QStringLiteral("Please Enter Client Name"), txtName);
        if (txtAdd->Text().isEmpty())
            return entrytoolbar::refuseEntry(QStringLiteral("Please Enter Client Address"), txtAdd);
        if (!EditMode && RecordExists(QStringLiteral("select ClientCode from main.ClientMaster where Name=?"), {txtName->Text()}))
            return entrytoolbar::refuseEntry(QStringLiteral("Duplicate Name! Please Enter Another Name"), txtName);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

bool frmClientMaster::savrecord()
{
    try {
        data::Connection &cn = run::CompanyConnection();
        // Both databases in one transaction: the user database never lags the company file.
        data::Transaction tx(cn);
        int code = run::CompanyCode;
        if (!EditMode) {
            // A code free in both databases, so the login's list and the company file agree.
            const rt::Variant inUser = cn.scalar(QStringLiteral("select max(ClientCode) from usr.ClientMaster"));
            code = std::max<int>(GetNextNumber(NextCodeSql), inUser.isNull() ? 1 : int(inUser.toDouble()) + 1);
        }
        std::vector<std::pair<QString, rt::Variant>> company, user;
        for (const Field &f : Fields) {
            const QString typed = (this->*f.box)->Text();
            const rt::Variant value = f.form == Kind::Number    ? rt::Variant(rt::Val(typed))
                                      : f.form == Kind::Trimmed ? rt::Variant(rt::Trim(typed))
                                                                : rt::Variant(typed);
            company.emplace_back(QString::fromLatin1(f.column), value);
            if (!f.companyOnly)
                user.emplace_back(QString::fromLatin1(f.column), value);
        }
        auto yesNo = [](forms::CheckBox *c) { return c->Value() == forms::vbChecked ? QStringLiteral("Y") : QStringLiteral("N"); };
        company.emplace_back(QStringLiteral("pfapl"), yesNo(chkpf));
        company.emplace_back(QStringLiteral("esiapl"), yesNo(chkesi));

        if (!writeRow(cn, QStringLiteral("main"), !EditMode, code, company))
            rt::raise(rt::err::NoCurrentRecord);   // the row went meanwhile
        // A company missing from the user database gets its row there.
        if (!writeRow(cn, QStringLiteral("usr"), !EditMode, code, user))
            writeRow(cn, QStringLiteral("usr"), true, code, user);
        tx.commit();
        if (!EditMode)
            run::CompanyCode = code;
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void frmClientMaster::Command1_Click(int Index)
{
    // Button 0 saves and button 5 closes whatever they read.
    entrytoolbar::click(*this, Command1, Index,
                        {.add = [this] { toolbarSave(); }, .save = [this] { toolbarSave(); },
                         .print = [this] { toolbarPrint(); }, .cancel = [this] { Unload(); }});
}

void frmClientMaster::toolbarSave()
{
    if (entrytoolbar::saveEntry([this] { return validate(); }, [this] { return savrecord(); }))
        Unload();
}

void frmClientMaster::toolbarPrint()
{
    entrytoolbar::printReport(QStringLiteral("rptClientMaster.rpt"), QStringLiteral("COMPANY MASTER"),
                              QStringLiteral("{clientmaster.clientcode}=%1 ").arg(run::CompanyCode));
}
