#include "masters/frmtaxmaster.h"
#include "common/inpututils.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "masters/inuse.h"
#include "masters/standardledgers.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using forms::MsgBox;

namespace {

const QString GroupCodeSql = QStringLiteral("select GroupCode from GroupMaster where GroupName=? order by rowid");

} // namespace

QStringList TaxGroupList()
{
    return {QStringLiteral("Branch / Divisions"), QStringLiteral("Capital Account"), QStringLiteral("Reserves & Surplus"),
            QStringLiteral("Current Assets"), QStringLiteral("Bank Accounts"), QStringLiteral("Cash-in-hand"),
            QStringLiteral("Deposits (Asset)"), QStringLiteral("Loans & Advances (Asset)"), QStringLiteral("Stock-in-hand"),
            QStringLiteral("Sundry Debtors"), QStringLiteral("Current Liabilities"), QStringLiteral("Duties & Taxes"),
            QStringLiteral("Provisions"), QStringLiteral("Sundry Creditors"), QStringLiteral("Direct Expenses"),
            QStringLiteral("Direct Incomes"), QStringLiteral("Fixed Assets"), QStringLiteral("Indirect Expenses"),
            QStringLiteral("Indirect Incomes"), QStringLiteral("Investments"), QStringLiteral("Loans (Liability)"),
            QStringLiteral("Bank OD A/c"), QStringLiteral("Secured Loans"), QStringLiteral("Unsecured Loans"),
            QStringLiteral("Misc. Expenses (ASSET)"), QStringLiteral("Purchase Accounts"), QStringLiteral("Sales Accounts"),
            QStringLiteral("Suspense A/c")};
}

QStringList VatReportList()
{
    return {QStringLiteral("Input VAT @ 12.5%"), QStringLiteral("Input VAT @ 1%"), QStringLiteral("Input VAT @ 4%"),
            QStringLiteral("Input VAT @ 5%"), QStringLiteral("Input VAT @ 8%"), QStringLiteral("Output VAT @ 12.5%"),
            QStringLiteral("Output VAT @ 1%"), QStringLiteral("Output VAT @ 4%"), QStringLiteral("Output VAT @ 5%"),
            QStringLiteral("Output VAT @ 8%"), QStringLiteral("CST @ 2% Against form C"), QStringLiteral("CST @ 1%"),
            QStringLiteral("CST @ 12.5%"), QStringLiteral("CST @ 4%"), QStringLiteral("CST @ 5%")};
}

frmTaxMaster::frmTaxMaster() : EntryScreen(QStringLiteral("frmTaxMaster")) {}

void frmTaxMaster::CreateControls()
{
    setCaption(QStringLiteral("Tax Master"));
    setDesignSize(7200, 4800);

    makeToolbar(7200, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1180, .width = 1120});
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("TAX MASTER"), 120, 780, 4000);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 6960, 3400);
    double top = 300;
    auto field = [&](auto *&slot, const char *name, const char *label, double width) {
        caption(QString::fromLatin1(label), Frame1, 120, top, 1600);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(1800, top, width, 315);
        top += 480;
    };
    field(txtTaxName, "txtTaxName", "Tax Name", 4800);
    field(txtRate, "txtRate", "Percentage", 1200);
    txtRate->setMaxLength(5);
    field(txtgroup, "txtgroup", "Groups", 3900);
    make(Command3, QStringLiteral("Command3"), Frame1);
    Command3->setCaption(QStringLiteral("Click"));
    Command3->Move(5760, txtgroup->Top(), 840, 315);
    Command3->Click = [this] { Command3_Click(); };
    field(cmbvattype, "cmbvattype", "vat Report", 3900);
    field(cmbvatcst, "cmbvatcst", "vat / CST", 1200);
    for (const QString &g : TaxGroupList())
        txtgroup->AddItem(g);
    for (const QString &v : VatReportList())
        cmbvattype->AddItem(v);
    cmbvatcst->AddItem(QStringLiteral("VAT"));
    cmbvatcst->AddItem(QStringLiteral("CST"));
    int tab = 0;
    for (forms::Control *c : std::initializer_list<forms::Control *>{txtTaxName, txtRate, txtgroup, Command3, cmbvattype, cmbvatcst})
        c->setTabIndex(tab++);
}

void frmTaxMaster::Form_Load() { Frame1->setEnabled(false); }

// ---- Toolbar ---------------------------------------------------------------------------------

void frmTaxMaster::toolbarAdd()
{
    Frame1->setEnabled(true);
    txtTaxName->setEnabled(true);
    txtRate->setEnabled(true);
    AddMode = true;
    EditMode = false;
    txtTaxName->SetFocus();
    ADDCLICK();
}

void frmTaxMaster::toolbarEdit()
{
    txtTaxName->setEnabled(true);
    txtRate->setEnabled(true);
    EditMode = true;
    AddMode = false;
    txtTaxName->SetFocus();
    ADDCLICK();
}

void frmTaxMaster::toolbarSave()
{
    // Once saved, an added tax leaves the screen ready for the next one; an edit goes back to browsing.
    if (saveEntry([this] { return savrecord(); }) != entry::Saved::Yes)
        return;
    Command1[0]->setCaption(QStringLiteral("ADD"));
    cleartext();
    if (EditMode)
        CANCELCLICK();
}

void frmTaxMaster::toolbarDelete()
{
    // Beside other desks' saves: one desk at a time changes this master (its table's lock); a
    // delete holds the row first, so the saves naming it end before its checks, and later ones find
    // it gone.
    deleteEntry([this](data::Connection &cn) -> std::optional<QString> {
        LockNumbering(cn, QStringLiteral("TaxMaster"));
        const QString name = txtTaxName->Text();
        // Older documents carry the TaxCode, the entry screens the partycode of the tax's ledger.
        const rt::Variant code = cn.scalar(QStringLiteral("select TaxCode from TaxMaster where TaxName=? order by rowid"), {name});
        const std::int16_t taxCode = code.isNull() ? 0 : rt::CInt(code);
        const rt::Variant ledger =
            cn.scalar(QStringLiteral("select partycode from PartyMaster where partyname=? order by rowid"), {rt::Trim(name)});
        // The tax and its ledger: documents name either.
        references::HoldForDelete(references::Kind::Tax, taxCode, cn);
        if (!ledger.isNull())
            references::HoldForDelete(references::Kind::Ledger, ledger, cn);
        if (masters::TaxInUse(cn, taxCode, ledger))
            return entry::usedInDocumentText();
        cn.execute(QStringLiteral("delete from TaxMaster where TaxName=?"), {name});
        return std::nullopt;
    });
}

void frmTaxMaster::toolbarView()
{
    FrmFindWindow().ShowHelp(QStringLiteral("select TaxName,TaxCode,RATE,txtgroup from TAXMASTER  "),
                             {{QStringLiteral("TAX Name"), 5000},
                              {QStringLiteral("TAX Code"), 0},
                              {QStringLiteral("RATE"), 1500},
                              {QStringLiteral("GROUP TYPE"), 1500}});
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty()) {
        CurrentCode = rt::CInt(rt::Variant(run::HelpResult.value(1)));
        showrecord(QStringLiteral("select * from TaxMaster where TaxCode=?"), {CurrentCode});
    }
    // Chosen or not, the screen is in the viewing state.
    Frame1->setEnabled(true);
    txtTaxName->setEnabled(false);
    txtRate->setEnabled(false);
    Command1[0]->setEnabled(false);
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    entry::showCancel(Command1);
    Command1[3]->setEnabled(false);
    Command1[4]->setEnabled(false);
}

void frmTaxMaster::toolbarPrint()
{
    entry::printReport(QStringLiteral("rptTaxMaster.rpt"), QStringLiteral("Tax Master"));
}

void frmTaxMaster::Command3_Click()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("select GroupName,GroupCode from GroupMaster "),
                                 {{QStringLiteral("group Name"), 5000}, {QStringLiteral("group Code"), 1000}});
        if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty())
            txtgroup->setText(run::HelpResult.at(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmTaxMaster::CANCELCLICK() { browse({1, 2}, Frame1); }

void frmTaxMaster::cleartext()
{
    txtTaxName->setText(QString());
    txtRate->setText(QString());
    txtgroup->setText(QString());
    cmbvattype->setText(QString());
    cmbvatcst->setText(QString());
}

// ---- Record ----------------------------------------------------------------------------------

bool frmTaxMaster::validate()
{
    const QString typed = txtTaxName->Text();
    if (rt::Trim(typed).isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter Name"), txtTaxName);
    try {
        // The name as typed and as it is stored: no second tax of one name.
        if (AddMode && RecordExists(QStringLiteral("select TaxCode from TaxMaster where TaxName=? or TaxName=?"),
                                    {typed, rt::Trim(typed)})) {
            MsgBox(QStringLiteral("Duplicate Name! Please Enter Another Name"), forms::vbOKOnly);
            txtTaxName->SetFocus();
            return false;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    return true;
}

entry::Fields frmTaxMaster::fields() const
{
    return {{"TaxName", txtTaxName, entry::As::Trimmed},
            {"Rate", txtRate, entry::As::Number},
            {"txtprintname", cmbvattype, entry::As::Trimmed},
            {"sername", cmbvatcst, entry::As::Trimmed},
            {"groupcode", txtgroup,
             entry::lookup(QStringLiteral("select GroupName from GroupMaster where GroupCode=?"), QStringLiteral("GroupName"))}};
}

bool frmTaxMaster::savrecord()
{
    std::int16_t code = CurrentCode;
    // The tax and its ledger together, or neither; one desk at a time adds or changes a tax,
    // and the ledger it makes under the parties' lock.
    const bool saved = writeRecord([&](data::Connection &cn) {
        LockNumbering(cn, QStringLiteral("TaxMaster"));
        LockNumbering(cn, QStringLiteral("PartyMaster"));
        const QString name = rt::Trim(txtTaxName->Text());
        const double rate = NumericValue(txtRate->Text());
        const rt::Variant group = cn.scalar(GroupCodeSql, {txtgroup->Text()});
        const int groupCode = group.isNull() ? 0 : int(group.toDouble());
        if (AddMode)
            // Past the codes that ledgers of deleted taxes still carry.
            code = rt::CInt(rt::Variant(GetNextNumber(references::NextCodeSql(references::Kind::Tax))));
        entry::Fields row = fields();
        row.insert(row.end(), {{"clientcode", run::CompanyCode},
                               {"txtgroup", txtgroup->Text()},
                               {"usercode", run::LoginUserId},
                               {"groupcode", groupCode}});
        // An edit of a tax deleted meanwhile on another desk fails.
        entry::writeRow(cn, QStringLiteral("TaxMaster"), {QStringLiteral("TaxCode"), code}, row, AddMode);

        // The ledger of the tax, made once; a party or ledger of that name already serves.
        if (cn.scalar(QStringLiteral("select 1 from PartyMaster where partyname=?"), {name}).isNull()) {
            const int partyCode = GetNextNumber(QStringLiteral("select max(partycode) from PartyMaster"));
            cn.execute(QStringLiteral("insert into PartyMaster (partycode,clientcode,partytype,partyname,shortname,city,"
                                      "TAXRATE,TAXNAME,VATCST,groupcode) values (?,?,?,?,?,?,?,?,?,?)"),
                       {partyCode, run::CompanyCode, QStringLiteral("Other"), name, name, masters::DefaultCity(cn), rate,
                        rt::Trim(cmbvattype->Text()), rt::Trim(cmbvatcst->Text()), groupCode});
        }
        return rt::Variant(code);
    });
    if (saved)
        CurrentCode = code;
    return saved;
}

void frmTaxMaster::showrecord(const QString &query, const data::Params &params) { showFields(query, params, fields()); }
