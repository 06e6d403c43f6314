#include "masters/frmpartymaster.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/entrytoolbar.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "masters/partyrecords.h"
#include "masters/standardledgers.h"
#include "platform/forms/dialogs.h"
#include "platform/data/recordset.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using forms::MsgBox;
using forms::vbInformation;

namespace {

const QString NextPartyCodeSql = QStringLiteral("select max(partycode) from PartyMaster ");
// Every party whose group exists, for "VIEW" and the TDS ledger.
const QString PartyLookupSql =
    QStringLiteral("select partyName,Partycode,city,partytype,groupname from PartyMaster,groupmaster "
                   "where PartyMaster.groupcode=groupmaster.groupcode ");
const std::vector<HelpColumn> PartyLookupColumns = {{QStringLiteral("Party Name"), 5000},
                                                    {QStringLiteral("Party Code"), 0},
                                                    {QStringLiteral("City"), 1500},
                                                    {QStringLiteral("PARTY TYPE"), 1500},
                                                    {QStringLiteral("group name"), 2500}};

QString text(const rt::Variant &v) { return v.isNull() ? QString() : v.toString(); }
bool flag(const rt::Variant &v) { return !v.isNull() && v.toDouble() != 0; }

} // namespace

QStringList PartyTypeList()
{
    return {QStringLiteral("Customer"), QStringLiteral("Supplier"), QStringLiteral("Sub Contractor"),
            QStringLiteral("Other"), QStringLiteral("SalesDuties & Taxes"), QStringLiteral("PurchaseDuties & Taxes")};
}

QStringList SupplierTypeList()
{
    return {QStringLiteral("Manufacturer"), QStringLiteral("I or IInd Dealer"), QStringLiteral("Other")};
}

QStringList TaxNameList()
{
    return {QStringLiteral("Input VAT @ 12.5%"), QStringLiteral("Input VAT @ 1%"), QStringLiteral("Input VAT @ 4%"),
            QStringLiteral("Input VAT @ 5%"), QStringLiteral("Input VAT @ 8%"), QStringLiteral("Output VAT @ 12.5%"),
            QStringLiteral("Output VAT @ 1%"), QStringLiteral("Output VAT @ 4%"), QStringLiteral("Output VAT @ 5%"),
            QStringLiteral("Output VAT @ 8%"), QStringLiteral("CST @ 2% Against form C"), QStringLiteral("CST @ 1%"),
            QStringLiteral("CST @ 12.5%"), QStringLiteral("CST @ 4%"), QStringLiteral("CST @ 5%"),
            QStringLiteral("Profit and Loss A/c"), QStringLiteral("Excise Duty Payble"),
            QStringLiteral("Edu.Cess Payble"), QStringLiteral("H.Edu.Cess Payble"), QStringLiteral("Excise Duty Rec."),
            QStringLiteral("Edu.Cess Rec."), QStringLiteral("H.Edu.Cess Rec.")};
}

frmpartyMaster::frmpartyMaster() : forms::Form(QStringLiteral("frmpartyMaster"))
{
    setMdiChild(true);
}

forms::Label *frmpartyMaster::caption(const QString &captionText, double left, double top, double width)
{
    forms::Label *label = make(m_labels[std::size_t(m_labelCount)], QStringLiteral("Label%1").arg(m_labelCount + 1), Frame1);
    ++m_labelCount;
    label->setCaption(captionText);
    label->Move(left, top, width, 285);
    return label;
}

void frmpartyMaster::CreateControls()
{
    m_labelCount = 0;
    setCaption(QStringLiteral("Customer master"));
    setDesignSize(12300, 9000);

    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(0, 0, 12300, 720);
    entrytoolbar::build({{0, "ADD"}, {1, "VIEW"}, {2, "DELETE"}, {4, "PRINT"}, {5, "EXIT"}}, {},
                        [this](int i) { return make(Command1, i, QStringLiteral("Command1"), Picture1); },
                        [this](int i) { Command1_Click(i); });
    Command1[2]->setEnabled(false);
    make(Command2, QStringLiteral("Command2"), Picture1);
    Command2->setCaption(QStringLiteral("MULTY GROUP"));
    Command2->Move(7400, 60, 2000, 600);
    Command2->Click = [this] { Command2_Click(); };
    make(Command6, QStringLiteral("Command6"), Picture1);
    Command6->setCaption(QStringLiteral("VENDER-ITEM STOCK"));
    Command6->Move(9500, 60, 2400, 600);
    Command6->Click = [this] { Command6_Click(); };

    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("All Party Master/Ledgers Master"));
    lblHeading->Move(120, 780, 6000, 330);
    lblHeading->setFontBold(true);
    make(lblusername, QStringLiteral("lblusername"));
    lblusername->Move(8000, 780, 4000, 330);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 1140, 12060, 7740);

    // Left column of the chain.
    const double lLabel = 120, lField = 1700, lWidth = 4100, rLabel = 6000, rField = 7900, rWidth = 3900;
    double top = 240;
    auto leftField = [&](auto *&slot, const char *name, const char *label, double height = 315) {
        caption(QString::fromLatin1(label), lLabel, top, lField - lLabel - 60);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(lField, top, lWidth, height);
        top += height + 60;
    };
    leftField(txtName, "txtName", "Name");
    leftField(txtAdd, "txtAdd", "Address", 900);
    txtAdd->setMultiLine(true);
    leftField(txtshortname, "txtshortname", "Short Name");
    leftField(txtcity, "txtcity", "City");
    leftField(cmbState, "cmbState", "State");
    leftField(cmbType, "cmbType", "Type");
    leftField(txtgroup, "txtgroup", "GROUP");
    txtgroup->setWidth(lWidth - 900);
    make(Command3, QStringLiteral("Command3"), Frame1);
    Command3->setCaption(QStringLiteral("Click"));
    Command3->Move(lField + lWidth - 840, txtgroup->Top(), 840, 315);
    Command3->Click = [this] { Command3_Click(); };
    leftField(txteccno, "txteccno", "ECC No.");
    leftField(txtrange, "txtrange", "Range");
    leftField(txtdivis, "txtdivis", "Division");
    leftField(txtcrdays, "txtcrdays", "Credit Days");
    leftField(txtvcode, "txtvcode", "Party Code");
    leftField(txtcommes, "txtcommes", "Commesionerate");

    // Right column.
    top = 240;
    auto rightField = [&](auto *&slot, const char *name, const char *label) {
        caption(QString::fromLatin1(label), rLabel, top, rField - rLabel - 60);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(rField, top, rWidth, 315);
        top += 375;
    };
    rightField(txtphno, "txtphno", "Phone No.");
    rightField(txtfaxno, "txtfaxno", "Fax No.");
    rightField(txtcellno, "txtcellno", "Cell No.");
    rightField(txtPinNo, "txtPinNo", "PAN No");
    rightField(txtOpeningBal, "txtOpeningBal", "Opening Bal.");
    txtOpeningBal->setWidth(rWidth - 900);
    make(cmbcrdr, QStringLiteral("cmbcrdr"), Frame1);
    cmbcrdr->Move(rField + rWidth - 840, txtOpeningBal->Top(), 840, 315);
    rightField(txtEmail, "txtEmail", "E-mail Address");
    rightField(txtplano, "txtplano", "PLA/Service Tax");
    rightField(txttdsgroup, "txttdsgroup", "TDS GROUP");
    rightField(txttdsrate, "txttdsrate", "TDS Rate");
    rightField(txtvatno, "txtvatno", "VAT Tin No.");
    rightField(txtcstno, "txtcstno", "CST Tin No.");
    rightField(txtcname, "txtcname", "Contact Person Name");
    rightField(txtnote, "txtnote", "Note");
    rightField(cmbcusttype, "cmbcusttype", "Customer type");

    // Tax fields and tick boxes below both columns.
    top = 5800;
    caption(QStringLiteral("TAX COLLECTION"), lLabel, top, 1500);
    make(cmbvattype, QStringLiteral("cmbvattype"), Frame1);
    cmbvattype->Move(lField, top, 2600, 315);
    caption(QStringLiteral("vat / CST"), 4500, top, 900);
    make(cmbvatcst, QStringLiteral("cmbvatcst"), Frame1);
    cmbvatcst->Move(5400, top, 1000, 315);
    caption(QStringLiteral("Tax Rate"), 6600, top, 900);
    make(TXTTAXRATE, QStringLiteral("TXTTAXRATE"), Frame1);
    TXTTAXRATE->Move(7500, top, 900, 315);
    TXTTAXRATE->setMaxLength(5);

    top += 420;
    const struct { forms::CheckBox **slot; const char *name; const char *caption; } ticks[] = {
        {&chkSerApp, "chkSerApp", "Service Tax Applicable"}, {&chkexapp, "chkexapp", "Excise Applicable"},
        {&chkPOappl, "chkPOappl", "PO Applicable"},          {&chkPOOpen, "chkPOOpen", "PO Open"},
        {&chkCustomer, "chkCustomer", "Customer"},           {&chkSupplier, "chkSupplier", "Supplier"},
        {&chkSubContractor, "chkSubContractor", "Sub Contractor"}, {&chkOther, "chkOther", "Other"},
        {&Check1, "Check1", "Bill wise opening"}};
    double left = lLabel;
    for (const auto &t : ticks) {
        make(*t.slot, QString::fromLatin1(t.name), Frame1);
        (*t.slot)->setCaption(QString::fromLatin1(t.caption));
        (*t.slot)->Move(left, top, 2300, 315);
        left += 2350;
        if (left > 10000) {
            left = lLabel;
            top += 360;
        }
    }
    Check1->Click = [this] { Check1_Click(); };

    // The bill-wise opening frame, over the right column.
    make(Frame5, QStringLiteral("Frame5"), Frame1);
    Frame5->setCaption(QStringLiteral("Opening Dtl"));
    Frame5->Move(4300, 240, 7600, 4200);
    make(fa, QStringLiteral("fa"), Frame5);
    fa->Move(120, 300, 7360, 3300);
    make(Command4, QStringLiteral("Command4"), Frame5);
    Command4->setCaption(QStringLiteral("Save"));
    Command4->Move(4900, 3700, 1200, 400);
    Command4->Click = [this] { Command4_Click(); };
    make(Command5, QStringLiteral("Command5"), Frame5);
    Command5->setCaption(QStringLiteral("Close"));
    Command5->Move(6200, 3700, 1200, 400);
    Command5->Click = [this] { Command5_Click(); };
    fa->setCols(6);
    fa->setRows(2);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDKbdMouse);
    const struct { const char *heading; double width; } columns[] = {
        {"Ref No & Date", 1455}, {"Inv.No", 1320}, {"cr.Day", 1425}, {"Amount", 1335}, {"Type", 765}, {"", 1080}};
    for (int c = 0; c < 6; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(columns[c].heading));
        fa->setColWidth(c, columns[c].width);
    }
    fa->setColEditable(5, false);
    fa->AfterEdit = [this](int r, int c) { fa_AfterEdit(r, c); };
    fa->KeyPressEdit = [this](int r, int c, int &k) { fa_KeyPressEdit(r, c, k); };

    // Fixed lists and presets.
    txtcity->setAutoComplete(true);
    cmbState->setAutoComplete(true);
    cmbType->setStyle(forms::vbComboDropdownList);
    for (const QString &s : SupplierTypeList())
        cmbType->AddItem(s);
    for (const QString &s : PartyTypeList())
        cmbcusttype->AddItem(s);
    cmbcusttype->setText(QStringLiteral("Customer"));
    cmbcrdr->AddItem(QStringLiteral("Cr"));
    cmbcrdr->AddItem(QStringLiteral("Dr"));
    cmbcrdr->setText(QStringLiteral("Cr"));
    cmbvatcst->AddItem(QStringLiteral("VAT"));
    cmbvatcst->AddItem(QStringLiteral("CST"));
    cmbvattype->setStyle(forms::vbComboDropdownList);
    for (const QString &s : TaxNameList())
        cmbvattype->AddItem(s);
    txtdivis->setMaxLength(15);
    txtcommes->setMaxLength(15);
    txtcrdays->setMaxLength(5);
    txttdsrate->setMaxLength(5);

    // Tab order: the chain, then the fields outside it.
    int tab = 0;
    for (forms::Control *c : chainFields())
        if (c != txtnote)
            c->setTabIndex(tab++);
    txtnote->setTabIndex(tab++);
    for (forms::Control *c : std::initializer_list<forms::Control *>{cmbcrdr, cmbvattype, cmbvatcst, TXTTAXRATE})
        c->setTabIndex(tab++);

    attachFieldHandlers();
}

void frmpartyMaster::Form_Load()
{
    try {
        fa->setColComboList(4, QStringLiteral("EI|LI|SupPurchase"));
        Frame5->setVisible(false);
        PrepareForm(*this);
        Frame1->setEnabled(false);
        txtcrdays->setEnabled(true);
        // Opened from the list of accounts on a ledger: straight to that ledger.
        if (run::LedgerPickKind == QLatin1String("party") && !run::LedgerPick.isEmpty()) {
            run::LastKeyChar = run::LedgerPick;
            Command1_Click(1);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmpartyMaster::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    if (Command1[0])
        Command1[0]->SetFocus();
}

void frmpartyMaster::Form_Resize() { ResizeFormControls(*this); }

// ---- Record ---------------------------------------------------------------------------------

bool frmpartyMaster::validate()
{
    try {
        const QString typed = rt::Trim(txtName->Text());
        if (typed.isEmpty())
            return entrytoolbar::refuseEntry(QStringLiteral("Please Enter Customer Name"), txtName);
        // The name as typed and as it would be stored; the database ignores letter case.
        if (AddMode && RecordExists(QStringLiteral("select partycode from PartyMaster where partyname=? or partyname=?"),
                                    {typed, CleanText(typed)}))
            return entrytoolbar::refuseEntry(QStringLiteral("Duplicate Name! Please Enter Another Name"), txtName);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

bool frmpartyMaster::savrecord()
{
    bool renamed = false;
    try {
        data::Connection &cn = run::CompanyConnection();
        data::Transaction tx(cn);
        if (AddMode) {
            CurrentPartyCode = rt::CInt(rt::Variant(GetNextNumber(NextPartyCodeSql)));
        } else if (cn.scalar(QStringLiteral("select 1 from PartyMaster where partycode=?"), {CurrentPartyCode}).isNull()) {
            rt::raise(rt::err::NoCurrentRecord);   // deleted meanwhile on another desk
        }

        const QString typed = rt::Trim(txtName->Text());
        const QString name = CleanText(typed);
        const QString shortName = txtshortname->Text().isEmpty() ? typed : txtshortname->Text();
        const QString city = rt::Trim(txtcity->Text()).isEmpty() ? masters::DefaultCity(cn) : txtcity->Text();
        const rt::Variant group =
            cn.scalar(QStringLiteral("select GroupCode from GroupMaster where GroupName=? order by rowid"), {txtgroup->Text()});
        const rt::Variant tds =
            cn.scalar(QStringLiteral("select partycode from PartyMaster where partyname=? order by rowid"), {txttdsgroup->Text()});
        double opening = rt::Val(txtOpeningBal->Text());
        if (cmbcrdr->Text() == QLatin1String("Cr"))
            opening = -opening;
        const QString supplierKind = chkSupplier->Value() == forms::vbChecked ? QStringLiteral("Supplier")
                                     : chkSubContractor->Value() == forms::vbChecked ? QStringLiteral("Subcontractor")
                                                                                       : QString();

        const QStringList columns = {
            QStringLiteral("clientcode"), QStringLiteral("partytype"), QStringLiteral("partyname"),
            QStringLiteral("Address"), QStringLiteral("shortname"), QStringLiteral("city"), QStringLiteral("state"),
            QStringLiteral("vcode"), QStringLiteral("panno"), QStringLiteral("eccno"), QStringLiteral("vatno"),
            QStringLiteral("cstno"), QStringLiteral("phno"), QStringLiteral("faxno"), QStringLiteral("CONTACTPERSON"),
            QStringLiteral("Contactno"), QStringLiteral("email"), QStringLiteral("supptype"),
            QStringLiteral("creditdays"), QStringLiteral("range"), QStringLiteral("division"),
            QStringLiteral("commesionerate"), QStringLiteral("note"), QStringLiteral("groupcode"),
            QStringLiteral("txtplano"), QStringLiteral("ServiceTaxApp"), QStringLiteral("tdscode"),
            QStringLiteral("tdsrate"), QStringLiteral("TAXRATE"), QStringLiteral("TAXNAME"), QStringLiteral("VATCST"),
            QStringLiteral("custtype"), QStringLiteral("OpeningBal"), QStringLiteral("poapp"), QStringLiteral("poopen"),
            QStringLiteral("exapp"), QStringLiteral("taxcode"), QStringLiteral("usercode"), QStringLiteral("STOCKREM"),
            QStringLiteral("typecustomer"), QStringLiteral("typeSupplier"), QStringLiteral("typeother")};
        auto ticked = [](forms::CheckBox *c) { return c->Value() == forms::vbChecked ? 1 : 0; };
        data::Params values = {
            run::CompanyCode, cmbcusttype->Text(), name, txtAdd->Text(), shortName, city, rt::Trim(cmbState->Text()),
            rt::Trim(txtvcode->Text()), rt::Trim(txtPinNo->Text()), rt::Trim(txteccno->Text()),
            rt::Trim(txtvatno->Text()), rt::Trim(txtcstno->Text()), rt::Trim(txtphno->Text()),
            rt::Trim(txtfaxno->Text()), rt::Trim(txtcname->Text()), rt::Trim(txtcellno->Text()),
            rt::Trim(txtEmail->Text()), cmbType->Text(), rt::Val(txtcrdays->Text()), txtrange->Text(),
            txtdivis->Text(), txtcommes->Text(), txtnote->Text(), group.isNull() ? 0 : int(group.toDouble()),
            txtplano->Text(), ticked(chkSerApp), tds.isNull() ? 0 : int(tds.toDouble()), rt::Val(txttdsrate->Text()),
            rt::Val(TXTTAXRATE->Text()), rt::Trim(cmbvattype->Text()), rt::Trim(cmbvatcst->Text()), cmbcrdr->Text(),
            opening, ticked(chkPOappl), ticked(chkPOOpen), ticked(chkexapp), AddMode ? 0 : int(CurrentTaxCode),
            run::LoginUserId, QStringLiteral("Y"),
            chkCustomer->Value() == forms::vbChecked ? QStringLiteral("Customer") : QString(), supplierKind,
            chkOther->Value() == forms::vbChecked ? QStringLiteral("Other") : QString()};
        QStringList quoted;
        for (const QString &c : columns)
            quoted << data::Connection::quoteName(c);
        if (AddMode) {
            values.insert(values.begin(), rt::Variant(int(CurrentPartyCode)));
            cn.execute(QStringLiteral("insert into PartyMaster (partycode,%1) values (?%2)")
                           .arg(quoted.join(QLatin1Char(',')), QStringLiteral(",?").repeated(columns.size())),
                       values);
        } else {
            values.push_back(int(CurrentPartyCode));
            cn.execute(QStringLiteral("update PartyMaster set %1=? where partycode=?").arg(quoted.join(QStringLiteral("=?,"))),
                       values);
        }

        // A name found twice after the write: this party's gets a "." (two desks saving at once).
        const rt::Variant count = cn.scalar(QStringLiteral("select count(*) from PartyMaster where partyname=?"), {name});
        if (count.toDouble() == 2) {
            cn.execute(QStringLiteral("update PartyMaster set partyname=? where partycode=?"),
                       {name + QLatin1Char('.'), CurrentPartyCode});
            renamed = true;
        }

        // The opening-balance row of the year: the first one of the party, whatever its date.
        const rt::Variant row =
            cn.scalar(QStringLiteral("select rowid from opledger where PARTYCODE=? order by rowid"), {CurrentPartyCode});
        if (row.isNull())
            cn.execute(QStringLiteral("insert into opledger (PARTYCODE,ENTRYdt,opvalue) values (?,?,?)"),
                       {CurrentPartyCode, run::YearStartDate, opening});
        else
            cn.execute(QStringLiteral("update opledger set PARTYCODE=?,ENTRYdt=?,opvalue=? where rowid=?"),
                       {CurrentPartyCode, run::YearStartDate, opening, row});

        SAVEfillaccountgrid();
        tx.commit();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    if (renamed)
        MsgBox(QStringLiteral("Duplicate Name! Please Enter Another Name"), vbInformation);
    return true;
}

void frmpartyMaster::SAVEfillaccountgrid() { masters::EnsureStandardLedgers(run::CompanyConnection(), run::CompanyCode); }

void frmpartyMaster::showrecord(const QString &query, const data::Params &params)
{
    data::Connection &cn = run::CompanyConnection();
    std::vector<std::vector<rt::Variant>> rows;
    QStringList names;
    try {
        data::Recordset rs(cn, query, params);
        for (int i = 0; i < rs.fieldCount(); ++i)
            names << rs.fieldName(i).toLower();
        for (; !rs.EOF(); rs.MoveNext()) {
            std::vector<rt::Variant> row;
            for (int i = 0; i < rs.fieldCount(); ++i)
                row.push_back(rs.value(i));
            rows.push_back(std::move(row));
        }
    } catch (const rt::Error &) {
        return;   // a failing query changes nothing
    }
    for (const auto &row : rows) {
        auto col = [&](const char *name) {
            const int i = int(names.indexOf(QString::fromLatin1(name).toLower()));
            return i < 0 ? rt::Variant() : row[std::size_t(i)];
        };
        auto trimmed = [&](const char *name) { return rt::Trim(text(col(name))); };
        auto number = [&](const char *name) { return col(name).isNull() ? QStringLiteral("0") : rt::CStr(col(name).toDouble()); };
        auto tick = [](forms::CheckBox *c, bool on) { c->setValue(on ? forms::vbChecked : forms::vbUnchecked); };
        txtName->setText(trimmed("partyname"));
        txtAdd->setText(trimmed("Address"));
        txtvcode->setText(trimmed("vcode"));
        txtshortname->setText(text(col("shortname")));
        const double opening = col("OpeningBal").isNull() ? 0 : col("OpeningBal").toDouble();
        txtOpeningBal->setText(col("OpeningBal").isNull()
                                   ? QString()
                                   : rt::CStr(text(col("custtype")) == QLatin1String("Cr") ? -opening : opening));
        txtcity->setText(text(col("city")));
        txtgroup->setText(GetTextValue(QStringLiteral("select GroupName from GroupMaster where GroupCode=?"),
                                       QStringLiteral("GroupName"), {col("groupcode")}));
        tick(chkPOappl, flag(col("poapp")));
        tick(chkPOOpen, flag(col("poopen")));
        tick(chkSerApp, flag(col("ServiceTaxApp")));
        tick(chkexapp, flag(col("exapp")));   // an empty exapp shows unticked; showing writes nothing
        tick(chkCustomer, text(col("typecustomer")) == QLatin1String("Customer"));
        tick(chkSupplier, text(col("typeSupplier")) == QLatin1String("Supplier"));
        tick(chkSubContractor, text(col("typeSupplier")) == QLatin1String("Subcontractor"));
        tick(chkOther, text(col("typeother")) == QLatin1String("Other"));
        cmbState->setText(text(col("state")));
        txteccno->setText(trimmed("eccno"));
        txtvatno->setText(trimmed("vatno"));
        txtcstno->setText(trimmed("cstno"));
        txtphno->setText(trimmed("phno"));
        txtfaxno->setText(trimmed("faxno"));
        txtcname->setText(trimmed("CONTACTPERSON"));
        txtcellno->setText(trimmed("Contactno"));
        txtEmail->setText(trimmed("email"));
        txtcrdays->setText(col("creditdays").isNull() ? QString() : rt::CStr(col("creditdays").toDouble()));
        cmbType->setText(text(col("supptype")));
        txtPinNo->setText(text(col("panno")));
        txtrange->setText(text(col("range")));
        txtdivis->setText(text(col("division")));
        txtcommes->setText(text(col("commesionerate")));
        txtnote->setText(text(col("note")));
        txtplano->setText(text(col("txtplano")));
        cmbcusttype->setText(text(col("partytype")));
        cmbcrdr->setText(text(col("custtype")));
        txttdsgroup->setText(GetTextValue(QStringLiteral("select partyname from PartyMaster where partycode=?"),
                                          QStringLiteral("partyname"), {col("tdscode")}));
        txttdsrate->setText(number("tdsrate"));
        TXTTAXRATE->setText(number("TAXRATE"));
        cmbvattype->setText(trimmed("TAXNAME"));
        cmbvatcst->setText(trimmed("VATCST"));
        CurrentTaxCode = col("taxcode").isNull() ? 0 : std::int16_t(col("taxcode").toDouble());
        lblusername->setCaption(GetTextValue(QStringLiteral("select UName from UserMaster where UID=?"),
                                             QStringLiteral("UName"), {col("usercode")}));
    }
}

void frmpartyMaster::enbleText(bool flagOn)
{
    for (forms::Control *c : std::initializer_list<forms::Control *>{
             txtName, txtshortname, txtAdd, txteccno, txtvcode, txtvatno, txtcellno, txtcname, txtcrdays, txtcstno,
             txtEmail, txtfaxno, txtphno, chkPOappl, chkPOOpen})
        c->setEnabled(flagOn);
}

// ---- Modes and toolbar ----------------------------------------------------------------------

void frmpartyMaster::ADDCLICK()
{
    try {
        cmbType->setText(QStringLiteral("Manufacturer"));
        entrytoolbar::showEntry(Command1);
        // The lists keep what is typed in the two boxes.
        for (auto [box, column] : {std::pair{txtcity, QStringLiteral("city")}, std::pair{cmbState, QStringLiteral("state")}}) {
            const QString typed = box->Text();
            box->Clear();
            data::Recordset rs(run::CompanyConnection(), QStringLiteral("select distinct(%1) from partymaster ").arg(column));
            for (; !rs.EOF(); rs.MoveNext())
                box->AddItem(rt::Trim(text(rs.value(0))));
            box->setText(typed);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmpartyMaster::CANCELCLICK()
{
    try {
        entrytoolbar::showBrowse(Command1, {2});
        Frame1->setEnabled(false);
        cleartext();
        AddMode = false;
        EditMode = false;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmpartyMaster::cleartext()
{
    for (forms::TextBox *t : {txtName, txtshortname, txtAdd, txtvcode, txteccno, txtvatno, txtcstno, txtphno, txtfaxno,
                              txtcname, txtcellno, txtEmail, txtrange, txtdivis, txtcommes, txtnote, txtcrdays,
                              txtPinNo, txttdsgroup, txttdsrate})
        t->setText(QString());
    cmbType->setText(QString());
    txtcity->setText(QString());
    cmbState->setText(QString());
    txtOpeningBal->setText(QStringLiteral("0"));
    for (forms::CheckBox *c : {chkPOappl, chkPOOpen, chkSerApp, chkexapp, chkCustomer, chkSupplier, chkSubContractor, chkOther})
        c->setValue(forms::vbUnchecked);
}

void frmpartyMaster::Command1_Click(int Index)
{
    entrytoolbar::click(*this, Command1, Index,
                        {.add = [this] { toolbarAdd(); }, .save = [this] { toolbarSave(); },
                         .edit = [this] { toolbarView(); }, .remove = [this] { toolbarDelete(); },
                         .print = [this] { toolbarPrint(); }, .cancel = [this] { CANCELCLICK(); }});
}

void frmpartyMaster::toolbarAdd()
{
    Frame1->setEnabled(true);
    enbleText(true);
    txtName->SetFocus();
    AddMode = true;
    EditMode = false;
    ADDCLICK();
    CurrentPartyCode = rt::CInt(rt::Variant(GetNextNumber(NextPartyCodeSql)));
}

void frmpartyMaster::toolbarSave()
{
    if (!entrytoolbar::saveEntry([this] { return validate(); }, [this] { return savrecord(); }))
        return;
    cleartext();
    CANCELCLICK();
}

void frmpartyMaster::toolbarView()
{
    FrmFindWindow().ShowHelp(PartyLookupSql, PartyLookupColumns);
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    Frame1->setEnabled(true);
    EditMode = true;
    enbleText(true);
    AddMode = false;
    const QString code = run::HelpResult.value(1);
    CurrentPartyCode = rt::CInt(rt::Variant(code));
    ADDCLICK();
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    showrecord(QStringLiteral("select * from PartyMaster where partycode=?"), {rt::Trim(code)});
    txtName->SetFocus();
}

void frmpartyMaster::toolbarDelete()
{
    const bool deleted = entrytoolbar::deleteEntry([this]() -> std::optional<QString> {
        data::Connection &cn = run::CompanyConnection();
        // The test and the deletes in one write transaction: no desk adds a document in between.
        data::Transaction tx(cn);
        switch (masters::FindPartyReference(cn, CurrentPartyCode).use) {
        case masters::PartyUse::Document:
            return entrytoolbar::usedInDocumentText();
        case masters::PartyUse::Posting:
            return entrytoolbar::relatedRecordText();
        case masters::PartyUse::None:
            break;
        }
        cn.execute(QStringLiteral("delete from PartyMaster where partycode=?"), {CurrentPartyCode});
        cn.execute(QStringLiteral("delete from opledger where partycode=?"), {CurrentPartyCode});
        SAVEfillaccountgrid();
        tx.commit();
        return std::nullopt;
    });
    if (!deleted)
        return;
    cleartext();
    CANCELCLICK();
}

void frmpartyMaster::toolbarPrint()
{
    entrytoolbar::printReport(QStringLiteral("rptCustomerMaster.rpt"), QStringLiteral("Party Master"));
}

void frmpartyMaster::Command2_Click()
{
    try {
        if (forms::Form *screen = openScreen(QStringLiteral("frmoppartygroupledger")))
            ShowInMainWindow(*screen);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmpartyMaster::Command6_Click()
{
    try {
        if (forms::Form *screen = openScreen(QStringLiteral("frmopeningparty")))
            ShowInMainWindow(*screen);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
