/*
 * Builds the window shared by the account registers and carries a press of Preview to the derived
 * class. CreateControls stacks the controls from the top according to the layout, and Form_Load
 * then fills in the period. The Preview button runs cmdOk_Click, which calls the register's own
 * preview and shows the errors it throws. A party or bank is held as a visible name beside a
 * hidden code; the name decides whether a party condition applies, and the code goes into the
 * report's selection formula.
 */
#include "accounts/accountregister.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "platform/data/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

// Only the layout is stored here. The controls wait for CreateControls because it calls the
// virtual addControls, which would not reach the derived class from a base constructor.
AccountRegister::AccountRegister(const QString &className, Layout layout)
    : forms::Form(className), m_layout(std::move(layout))
{
    setMdiChild(true);
}

void AccountRegister::CreateControls()
{
    if (!m_layout.caption.isEmpty())
        setCaption(m_layout.caption);
    setDesignSize(8400, 5200);
    // Running offset in twips, moved on by each block present. With a heading, bank and party it
    // goes 240, 840, 1320, 1800, and addControls receives 2400. The buttons stand fixed at 4200,
    // so a register's own controls have to fit above that.
    double top = 240;
    if (!m_layout.heading.isEmpty()) {
        make(heading, m_layout.headingName);
        heading->setCaption(m_layout.heading);
        heading->setFontBold(true);
        heading->Move(240, top, 7800, 360);
        top += 600;
    }
    // The pointers come in by reference, so make fills the form's own members; the members of a
    // picker the layout leaves out stay null.
    auto picker = [&](forms::TextBox *&name, const char *nameId, forms::TextBox *&code, const char *codeId,
                      forms::CommandButton *&button, const char *buttonId, const char *caption) {
        make(button, QString::fromLatin1(buttonId));
        button->setCaption(QString::fromLatin1(caption));
        button->Move(240, top, 1600, 360);
        make(name, QString::fromLatin1(nameId));
        name->Move(1960, top, 5200, 360);
        make(code, QString::fromLatin1(codeId));
        code->Move(7240, top, 800, 360);
        code->setText(QStringLiteral(" "));
        code->setLocked(true);
        code->setVisible(false);
        top += 480;
    };
    if (m_layout.bank) {
        picker(txtbankname, "txtbankname", txtbankcode, "txtbankcode", cmdbankname, "cmdbankname", "Bank Name");
        cmdbankname->Click = [this] { cmdbankname_Click(); };
        // Emptying the name also drops the hidden code, which would otherwise outlive the bank it
        // belongs to.
        txtbankname->LostFocus = [this] {
            if (rt::Trim(txtbankname->Text()).isEmpty())
                txtbankcode->setText(QString());
        };
    }
    if (m_layout.party) {
        picker(txtCustName, "txtCustName", txtCustCode, "txtCustCode", cmdcustname, "cmdcustname", "Party Name");
        cmdcustname->Click = [this] { cmdcustname_Click(); };
        // Only an emptied name clears the code. A name retyped by hand keeps the former code until
        // resolveParty looks up the new one.
        txtCustName->LostFocus = [this] {
            if (rt::Trim(txtCustName->Text()).isEmpty())
                txtCustCode->setText(QString());
        };
    }
    make(lblfrom, QStringLiteral("lblfrom"));
    lblfrom->setCaption(m_layout.fromCaption);
    lblfrom->Move(240, top + 40, 1600, 285);
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->Move(1960, top, 1700, 360);
    make(lblto, QStringLiteral("lblto"));
    lblto->setCaption(QStringLiteral("To Date"));
    lblto->Move(3900, top + 40, 900, 285);
    make(dtpto, QStringLiteral("dtpto"));
    dtpto->Move(4840, top, 1700, 360);
    top += 600;
    addControls(top);

    make(cmdOk, QStringLiteral("cmdOk"));
    cmdOk->setCaption(QStringLiteral("&Preview"));
    cmdOk->Move(1960, 4200, 1500, 480);
    cmdOk->Click = [this] { cmdOk_Click(); };
    make(cmdExit, QStringLiteral("cmdExit"));
    cmdExit->setCaption(QStringLiteral("&EXIT"));
    cmdExit->Move(3600, 4200, 1500, 480);
    cmdExit->Click = [this] { cmdExit_Click(); };
    if (m_layout.party) {
        cmdOk->setDefault(true);
        cmdExit->setCancel(true);
    }
}

void AccountRegister::Form_Load()
{
    if (m_layout.prepare)
        PrepareForm(*this);
    // The period starts as the whole year in use, set again at each load.
    dtpfrom->setValue(rt::Variant(run::YearStartDate));
    dtpto->setValue(rt::Variant(run::YearEndDate));
}

void AccountRegister::Form_Resize() { ResizeFormControls(*this); }

void AccountRegister::cmdcustname_Click()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("select partyName,Partycode,city from PartyMaster"),
                                 {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 0},
                                  {QStringLiteral("City"), 3000}});
        const QStringList &chosen = run::HelpResult;
        if (chosen.isEmpty() || chosen.at(0).isEmpty())
            return;
        txtCustName->setText(rt::Trim(chosen.at(0)));
        // The code goes into the selection formula without quotes, so it is reduced to a plain
        // number here. QStringList::value gives an empty string when the list is too short, which
        // becomes "0".
        txtCustCode->setText(rt::CStr(rt::Val(chosen.value(1))));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void AccountRegister::cmdbankname_Click()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("select bank,Branch,uniqno from Bankmst"),
                                 {{QStringLiteral("Bank Name"), 4000}, {QStringLiteral("Branch"), 3500},
                                  {QStringLiteral("Code"), 0}});
        const QStringList &chosen = run::HelpResult;
        if (chosen.isEmpty() || chosen.at(0).isEmpty())
            return;
        // The box shows name and branch together, such as "Name,Branch", so its text matches no
        // single column of Bankmst; the code from the third column identifies the bank.
        txtbankname->setText(rt::Trim(chosen.at(0)) + QStringLiteral(",") + rt::Trim(chosen.value(1)));
        txtbankcode->setText(rt::CStr(rt::Val(chosen.value(2))));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// The pointer is reset on both ways out, so a preview that changed it and then failed does not
// leave it changed.
void AccountRegister::cmdOk_Click()
{
    try {
        forms::setMousePointer(forms::vbDefault);
        preview();
    } catch (const rt::Error &e) {
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
        return;
    }
    forms::setMousePointer(forms::vbDefault);
}

void AccountRegister::cmdExit_Click() { Unload(); }

// The box is null in a register whose layout has no party, and that counts as no party chosen.
bool AccountRegister::partyChosen() const { return txtCustName && !rt::Trim(txtCustName->Text()).isEmpty(); }

// An empty name returns true and means no narrowing by party. Otherwise the code is looked up
// again even after a pick, and if several parties share the name the lowest rowid wins. The name
// is bound as a parameter, so a quote mark in it needs no escaping.
bool AccountRegister::resolveParty()
{
    if (!partyChosen())
        return true;
    const QString name = rt::Trim(txtCustName->Text());
    data::Recordset rs(run::CompanyConnection(),
                       QStringLiteral("select partycode from PartyMaster where partyname=? order by rowid limit 1"), {name});
    if (rs.EOF()) {
        forms::MsgBox(QStringLiteral("No party is named \"") + name + QStringLiteral("\". Pick the party from the list."),
                      forms::vbInformation);
        txtCustName->SetFocus();
        return false;
    }
    txtCustCode->setText(rt::CStr(rs.value(0).toDoubleOr(0)));
    return true;
}

QString AccountRegister::templateFile(const char *name) const
{
    return run::BasePath + QStringLiteral("\\Reports\\") + QString::fromLatin1(name);
}

QString AccountRegister::joinConditions(const QStringList &conditions) { return conditions.join(QStringLiteral(" and ")); }

QString AccountRegister::formulaDate(const rt::Date &d)
{
    return QStringLiteral("Date(%1,%2,%3)")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString AccountRegister::titleDate(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

// The list is taken by value, so the conditions added here do not reach the caller's copy. Only
// the name is tested, so the code must already have been set by a pick or by resolveParty; a code
// of 12 adds {payrecheader.custcode}=12.
void AccountRegister::previewVoucherBook(QStringList conditions, const char *templateName)
{
    if (partyChosen())
        conditions << QStringLiteral("{payrecheader.custcode}=") + rt::Trim(txtCustCode->Text());
    // The company of the voucher: the bank a voucher names may be missing.
    conditions << QStringLiteral("{payrecheader.clientcode}=") + QString::number(run::CompanyCode);

    // The report control is shared with the rest of the program, so what this book needs is set
    // again on each run.
    reports::ReportControl &report = *run::MainReportControl;
    // A template can carry data saved with it; discarding that makes the report read the database.
    report.setDiscardSavedData(true);
    report.setReportTitle(QStringLiteral("Bank Statment From Date ") + titleDate(dtpfrom->date()) + QStringLiteral(" To ") +
                          titleDate(dtpto->date()));
    report.setSelectionFormula(joinConditions(conditions));
    report.setReportFileName(templateFile(templateName));
    report.setWindowTitle(QStringLiteral("Bank Statment"));
    // Starts the report, so it must follow all the settings above.
    report.setAction(1);
}
