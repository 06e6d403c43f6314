/*
 * Lets an administrator run bulk repairs on the company database and start one outside program.
 * CreateControls wires each button to its handler, and the data handlers pass a member function to
 * runRepair, which asks first, takes the schema lock, opens a transaction, runs the repair and
 * commits. The repairs hold no transaction code of their own, so their steps succeed or fail
 * together only when they are called through runRepair. They reach the database through db(), the
 * same connection on which that transaction is open. The handler that starts the program takes
 * neither the lock nor the transaction.
 */
#include "app/utilities/frmmyutility1.h"
#include "app/utilities/utilities.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"

#include <QFileInfo>
#include <map>
#include <set>

using namespace forms;

namespace {

using utilities::numberOf;

constexpr int AdministratorRole = 3;
constexpr long FileNotFound = 53;

data::Connection &db() { return run::CompanyConnection(); }

// Null and empty both become an empty string, so callers can trim or compare the result without a
// test of their own.
QString textOf(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }


// The city the system writes into the ledgers it adds itself; empty when the file keeps none.
QString defaultCity()
{
    // A failed read is logged and answered with an empty city; the error does not reach the repair
    // that asked.
    try {
        return textOf(db().scalar(QStringLiteral("select DefaultCity from PartySetting")));
    } catch (const rt::Error &e) {
        rt::logSwallowed("defaultCity", e);
        return QString();
    }
}

// The distinct whole-number codes of the first column, Null left out.
std::vector<std::int32_t> codes(const QString &sql, const data::Params &params)
{
    // The list keeps the row order of the query and any repeats in it; removing duplicates is the
    // work of the SQL or of the caller.
    std::vector<std::int32_t> out;
    data::Recordset rs(db(), sql, params);
    for (; !rs.EOF(); rs.MoveNext())
        if (!rs.value(0).isNull())
            out.push_back(rt::CLng(rs.value(0)));
    return out;
}

} // namespace

FRMMYUTILITY1::FRMMYUTILITY1() : Form(QStringLiteral("FRMMYUTILITY1")) {}

QString FRMMYUTILITY1::CopyDllProgram()
{
    // The folder in run state comes first; the system's program folder is used only while that one
    // is empty.
    const QString folder = run::ProgramPath.isEmpty() ? sys::programFolder() : run::ProgramPath;
    return folder + QStringLiteral("/copy dll.EXE");
}

void FRMMYUTILITY1::CreateControls()
{
    setCaption(QStringLiteral("FRMMYUTILITY1"));
    setDesignSize(9000, 6000);
    make(SSTab1, QStringLiteral("SSTab1"));
    SSTab1->Move(120, 120, 8760, 5760);
    TabPage *tab0 = SSTab1->addTab(QStringLiteral("Tab 0"));
    SSTab1->addTab(QStringLiteral("Tab 1"));
    SSTab1->addTab(QStringLiteral("Tab 2"));

    // Each row ties together the member that will hold the button, its control name, its caption
    // and its handler, so a further button needs a row here besides its member and method.
    const struct {
        CommandButton *FRMMYUTILITY1::*slot;
        const char *name;
        const char *caption;
        void (FRMMYUTILITY1::*click)();
    } buttons[] = {
        {&FRMMYUTILITY1::Command1, "Command1", "change vat code to invhead and dtl ", &FRMMYUTILITY1::Command1_Click},
        {&FRMMYUTILITY1::Command2, "Command2", "DELETE LAST FOR  OSVEN STRACTRE", &FRMMYUTILITY1::Command2_Click},
        {&FRMMYUTILITY1::Command3, "Command3", "inward outentryno update outward entryno", &FRMMYUTILITY1::Command3_Click},
        {&FRMMYUTILITY1::Command4, "Command4", "and PENDINGNEXTYEAR='REG'", &FRMMYUTILITY1::Command4_Click},
        {&FRMMYUTILITY1::Command5, "Command5", "copy dll.EXE run", &FRMMYUTILITY1::Command5_Click},
        {&FRMMYUTILITY1::Command6, "Command6", "aLL VENDER OP -CL", &FRMMYUTILITY1::Command6_Click},
    };
    double top = 360;
    for (const auto &b : buttons) {
        CommandButton *button = make(this->*(b.slot), QString::fromLatin1(b.name), tab0);
        button->setCaption(QString::fromLatin1(b.caption));
        button->Move(600, top, 5400, 540);
        // Copied by value into the lambda, because the table is a local that ends with
        // CreateControls while the click comes later.
        const auto click = b.click;
        button->Click = [this, click] { (this->*click)(); };
        // Buttons 540 high on a step of 780 leave a gap of 240; the tops run 360, 1140, 1920 and
        // so on to 4260.
        top += 780;
    }
}

bool FRMMYUTILITY1::mayRun(const CommandButton &button)
{
    // The role is tested before the question, so a user without it gets the refusal and is never
    // asked.
    if (run::CurrentRoleId != AdministratorRole) {
        Beep();
        MsgBox(QStringLiteral("You Have No Rights to Access This Utility"), vbOKOnly);
        return false;
    }
    const QString kept = db().placeName();
    const QString question =
        QStringLiteral("%1\n\nThis repair changes the rows of every company kept in %2. Run it now?")
            .arg(rt::Trim(button.Caption()), kept);
    // The second button, No, is the default, so a stray Enter does not start a repair. Any answer
    // but Yes counts as a refusal.
    return MsgBox(question, vbYesNo + vbQuestion + vbDefaultButton2) == vbYes;
}

void FRMMYUTILITY1::runRepair(const CommandButton &button, void (FRMMYUTILITY1::*repair)(), const QString &doneMessage)
{
    if (!mayRun(button))
        return;
    setMousePointer(vbHourglass);
    try {
        // The lock object is declared before the transaction and so is destroyed after it: when a
        // repair throws, the transaction ends first and the lock object goes second. Keep the two
        // in this order.
        const data::WholeSchema wholeSchema(db()); // a repair rewrites every document: no save beside it
        data::Transaction transaction(db());
        (this->*repair)();
        // An rt::Error thrown by the repair jumps past this line, so a half-finished repair is
        // never committed.
        transaction.commit();
    } catch (const rt::Error &e) {
        // The pointer is put back before the message box opens, here and on the successful path,
        // so the hourglass does not stay while the user reads.
        setMousePointer(vbDefault);
        ShowErrorMessage(e);
        return;
    }
    setMousePointer(vbDefault);
    if (!doneMessage.isEmpty())
        MsgBox(doneMessage, vbOKOnly);
}

void FRMMYUTILITY1::Command1_Click() { runRepair(*Command1, &FRMMYUTILITY1::taxLedgers, QStringLiteral("OK")); }

void FRMMYUTILITY1::Command2_Click() { runRepair(*Command2, &FRMMYUTILITY1::deleteOlderDocuments, QString()); }

void FRMMYUTILITY1::Command3_Click() { runRepair(*Command3, &FRMMYUTILITY1::linkInwardLines, QStringLiteral("OK")); }

void FRMMYUTILITY1::Command4_Click()
{
    runRepair(*Command4, &FRMMYUTILITY1::markDocuments, QStringLiteral("OK  PENDINGNEXTYEAR='REG' INV-GIN "));
}

void FRMMYUTILITY1::Command6_Click()
{
    runRepair(*Command6, &FRMMYUTILITY1::partyOpeningRows, QStringLiteral("OK  VENDER OK CL-OP"));
}

void FRMMYUTILITY1::Command5_Click()
{
    // This handler does not pass through mayRun, so the role test is repeated; a change to the
    // rule has to be made in both places.
    if (run::CurrentRoleId != AdministratorRole) {
        Beep();
        MsgBox(QStringLiteral("You Have No Rights to Access This Utility"), vbOKOnly);
        return;
    }
    const QString program = CopyDllProgram();
    try {
        // A missing file and a program that will not start are raised as the same error number,
        // and the one handler below shows either; the text tells them apart.
        if (!QFileInfo(program).isFile())
            throw rt::Error(FileNotFound, QStringLiteral("File not found: %1").arg(program));
        if (!sys::startProgram(program, {}, QFileInfo(program).absolutePath()))
            throw rt::Error(FileNotFound, QStringLiteral("The program %1 could not be started.").arg(program));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Gives each tax a party ledger of the same name, copies the tax's details onto it, then replaces
// the tax codes on invoices by ledger codes. The order matters: the second and third steps look
// ledgers up by the name that the first step made sure exists.
void FRMMYUTILITY1::taxLedgers()
{
    struct Tax {
        rt::Variant code, rate, printName, serName, groupCode;
        QString name, group;
    };
    std::vector<Tax> taxes;
    {
        // The inner scope ends the recordset before any write begins. The rowid order also counts
        // later, when the first row of a repeated tax code is preferred.
        data::Recordset rs(db(), QStringLiteral("select * from TaxMaster order by rowid"));
        for (; !rs.EOF(); rs.MoveNext())
            taxes.push_back({rs.value(QStringLiteral("taxcode")), rs.value(QStringLiteral("rate")),
                             rs.value(QStringLiteral("txtprintname")), rs.value(QStringLiteral("sername")),
                             rs.value(QStringLiteral("GROUPCODE")), rt::Trim(textOf(rs.value(QStringLiteral("taxname")))),
                             textOf(rs.value(QStringLiteral("txtgroup")))});
    }

    // 1. A ledger for every tax.
    const QString city = defaultCity();
    for (const Tax &tax : taxes) {
        // A party that already bears the tax's name is taken as its ledger, whatever its type, and
        // no second one is added.
        if (RecordExists(QStringLiteral("select * from PartyMaster where partyname=?"), {tax.name}))
            continue;
        // Asked anew for each insert, because the insert before it has raised the highest code;
        // one number taken outside the loop would be used twice.
        const std::int32_t code = GetNextNumber(QStringLiteral("select max(partycode) from PartyMaster"));
        db().execute(QStringLiteral("insert into PartyMaster (partycode, clientcode, partytype, partyname, shortname, "
                                    "city, TAXRATE) values (?, ?, 'Other', ?, ?, ?, ?)"),
                     {code, run::CompanyCode, tax.name, tax.name, city, numberOf(tax.rate)});
    }

    // 2. The tax's details on its ledgers.
    for (const Tax &tax : taxes) {
        // Only the group "Sales Accounts", spelled exactly so, gives the sales type; any other
        // group, an empty one included, gives the purchase type.
        const QString type = tax.group == QLatin1String("Sales Accounts") ? QStringLiteral("SalesDuties & Taxes")
                                                                           : QStringLiteral("PurchaseDuties & Taxes");
        // The match is by name alone, so ledgers that existed before the run have their type and
        // tax details overwritten too.
        db().execute(QStringLiteral("update PartyMaster set TAXCODE=?, partytype=?, TAXRATE=?, TAXNAME=?, VATCST=?, "
                                    "GROUPCODE=? where partyname=?"),
                     {tax.code, type, tax.rate, tax.printName, tax.serName, tax.groupCode, tax.name});
    }

    // 3. Invoices moved from tax codes to ledger codes. The whole mapping is taken first and
    // applied by one statement per table, so a ledger code that equals a later tax code never
    // moves a row twice.
    std::map<double, std::int32_t> ledgerOfTax;
    for (const Tax &tax : taxes) {
        // A tax without a code can match no invoice row, so it takes no part in the mapping.
        if (tax.code.isNull() || tax.code.isEmpty())
            continue;
        const double taxCode = numberOf(tax.code);
        if (ledgerOfTax.count(taxCode))
            continue;   // the first tax row of a code takes its rows
        // If several parties share the name, the lowest rowid is taken, which makes the choice
        // repeatable. A null result leaves the code unmapped, so a later tax row with the same
        // code may still supply a ledger.
        const rt::Variant ledger = db().scalar(
            QStringLiteral("select partycode from PartyMaster where partyname=? order by rowid limit 1"), {tax.name});
        if (!ledger.isNull())
            ledgerOfTax.emplace(taxCode, rt::CLng(ledger));
    }
    // With nothing mapped, the statement below would be a case without any "when", which is not
    // valid SQL.
    if (ledgerOfTax.empty())
        return;
    // Say tax 3 maps to ledger 12 and tax 12 to ledger 40. In one statement a row holding 3
    // becomes 12 and stays there; separate updates in that order would carry it on to 40.
    QString cases, list;
    data::Params caseParams, listParams;
    for (const auto &[taxCode, ledger] : ledgerOfTax) {
        // The ledger typed as the column's number: a server reads a bare parameter there as a text.
        cases += QStringLiteral(" when ? then CAST(? AS INTEGER)");
        caseParams.push_back(taxCode);
        caseParams.push_back(ledger);
        list += list.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
        listParams.push_back(taxCode);
    }
    // Parameters bind by position, and the when/then pairs stand before the "in" list in the text.
    // Taxes 3 to 12 and 5 to 14 give 3, 12, 5, 14, 3, 5. The "in" list is needed because the case
    // has no else: without it, rows with other codes would be set to null.
    data::Params params = caseParams;
    params.insert(params.end(), listParams.begin(), listParams.end());
    for (const QString &table : {QStringLiteral("InvHead"), QStringLiteral("InvDtl")})
        db().execute(QStringLiteral("update %1 set taxcode = case taxcode%2 end where taxcode in (%3)")
                         .arg(table, cases, list),
                     params);
}

void FRMMYUTILITY1::deleteOlderDocuments()
{
    // The year's first day, bound as a date.
    const data::Params before{rt::Variant(run::YearStartDate.datePart())};
    // Lines go before their headers, since the date that decides is on the header. With the
    // headers deleted first, the exists test would find nothing and the lines would stay behind.
    db().execute(QStringLiteral("delete from InvDtl where exists (select 1 from InvHead h where h.entryno=InvDtl.entryno "
                                "and h.chlnno=InvDtl.chlnno and h.chlndt<?)"),
                 before);
    // Strictly earlier: with a year that starts on 1 April, a document of 31 March goes and one of
    // 1 April stays.
    db().execute(QStringLiteral("delete from InvHead where chlndt<?"), before);
    // The inward documents follow the same order, lines first and then headers.
    db().execute(QStringLiteral("delete from GINdetl where exists (select 1 from GINHead h where h.entryno=GINdetl.entryno "
                                "and h.Ginno=GINdetl.ginno and h.Gindate<?)"),
                 before);
    db().execute(QStringLiteral("delete from GINHead where Gindate<?"), before);
}

void FRMMYUTILITY1::linkInwardLines()
{
    // Takes the lines of 'CO' invoices and passes each line's serial number to the matching inward
    // lines. The order by settles which number stays when two lines share challan, product and
    // party: the last one read wins.
    data::Recordset lines(db(), QStringLiteral("select d.rowid, d.srno, d.productcode, h.chlnno, h.partycode from InvDtl d "
                                               "inner join InvHead h on h.entryno=d.entryno and h.chlnno=d.chlnno "
                                               "where h.invtype='CO' order by h.entryno, d.rowid"));
    for (; !lines.EOF(); lines.MoveNext()) {
        db().execute(QStringLiteral("update InvDtl set POSRNO=srno where rowid=?"), {lines.value(0)});
        // The values are bound out of select order: 1 is the serial number, 3 the challan, 2 the
        // product, 4 the party. The party is kept on the inward header, so it is tested through
        // the exists.
        db().execute(QStringLiteral("update GINdetl set POSRNO=? where outchlnno=? and materialcode=? and exists "
                                    "(select 1 from GINHead g where g.entryno=GINdetl.entryno and g.Ginno=GINdetl.ginno "
                                    "and g.supcode=?)"),
                     {lines.value(1), lines.value(3), lines.value(2), lines.value(4)});
    }
}

void FRMMYUTILITY1::markDocuments()
{
    // These statements have no where clause: they cover every row of their tables and overwrite
    // whatever mark was there.
    db().execute(QStringLiteral("update InvHead set PENDINGNEXTYEAR='REG'"));
    db().execute(QStringLiteral("update GINHead set PENDINGNEXTYEAR='REG'"));
    db().execute(QStringLiteral("update GINdetl set STOCKEFFECT='Y'"));
    db().execute(QStringLiteral("update opparty set STOCKREM='Y'"));
    // A null subtotal becomes 0, so this leaves no RejAmt null.
    db().execute(QStringLiteral("update InvHead set RejAmt=ifnull(subtotal, 0)"));
}

void FRMMYUTILITY1::partyOpeningRows()
{
    // Both this list and the ones in the loop are read fully into memory, so no recordset from
    // codes() is still open when the opening rows are written.
    const std::vector<std::int32_t> parties =
        codes(QStringLiteral("select partycode from PartyMaster order by partyname"), {});
    for (const std::int32_t party : parties) {
        std::vector<std::int32_t> items =
            codes(QStringLiteral("select distinct productcode from opparty where partycode=?"), {party});
        // In SQL a null invtype fails the <> test as well, so only invoices with a known type
        // other than 'IS' add their products.
        for (const std::int32_t item : codes(QStringLiteral("select distinct d.productcode from InvDtl d inner join InvHead h "
                                                            "on h.entryno=d.entryno where h.partycode=? and h.invtype<>'IS'"),
                                             {party}))
            items.push_back(item);
        for (const std::int32_t item : codes(QStringLiteral("select distinct d.materialcode from GINdetl d inner join "
                                                            "GINHead h on h.entryno=d.entryno and h.Ginno=d.ginno "
                                                            "where h.supcode=?"),
                                             {party}))
            items.push_back(item);
        // The three sources overlap, and the set lets each product through once: 4, 7 from the
        // opening stock, 7 from invoices and 4, 9 from inward documents give calls for 4, 7 and 9.
        // It starts empty for each party, since the same product may belong to several.
        std::set<std::int32_t> done;
        for (const std::int32_t item : items)
            if (done.insert(item).second)
                EnsurePartyOpeningStock(item, party);
    }
}
