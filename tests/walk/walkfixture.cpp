/*
 * Plays a long, repeatable run of random desk work against the application's own screens and
 * checks the stored data after each step. A seed becomes a list of steps, a new company is built,
 * and each step is carried out and then checked before the next begins. The steps record what they
 * saved in shared members such as m_issued, m_named and m_invoices, and the checks compare the
 * database with those records, so a step must bring them up to date before it returns. The first
 * step that leaves a fault ends the run, and the list is then replayed on fresh companies with
 * parts left out to find a shorter one that still fails. This works because a step draws its
 * figures from its own seed and not from the steps before it.
 */
#include "tests/walk/walkfixture.h"

#include "accounts/frmrecptissueent.h"
#include "accounts/frmtrialbal.h"
#include "accounts/journalvoucher.h"
#include "app/modules/modulescreens.h"
#include "app/startup.h"
#include "common/stockonhand.h"
#include "platform/data/datasource.h"
#include "platform/data/faults.h"
#include "platform/data/locks.h"
#include "platform/forms/constants.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "purchase/frmginentry.h"
#include "purchase/frmpurchase.h"
#include "sales/frminvoice.h"
#include "sales/frmpo.h"
#include "stores/frmissueslip.h"
#include "schema/schema.h"
#include "tests/load/entries.h"

#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace walk {

namespace {

// Every question answered as a clerk saving a document answers it: yes to saving, no to a
// print or a preview, the default to the rest.
class ClerkAnswers : public forms::testing::DialogScript {
public:
    // The base class answers first, and that answer stands for any box that is not a yes/no box.
    // For yes/no boxes the print test comes before the general yes: "Print the invoice?" gets
    // vbNo, while a plain "Save changes?" gets vbYes. The prompt is lowered first, so "PRINT" and
    // "Print" match alike.
    int msgBox(const forms::MsgBoxRequest &request) override
    {
        const int said = DialogScript::msgBox(request);
        const QString p = request.prompt.toLower();
        const int set = request.buttonSet();
        if (set != forms::vbYesNo && set != forms::vbYesNoCancel)
            return said;
        if (p.contains(QLatin1String("print")) || p.contains(QLatin1String("preview")))
            return forms::vbNo;
        return forms::vbYes;
    }
};

// The weights are relative shares of their sum, not percentages. Row order matters as well: plan()
// walks the rows from the top, so moving a row or changing a weight changes the steps a seed
// stands for. The names are more than labels, since check() searches the step's text for words
// such as "party", "master" and "challan" to decide which checks to run.
const struct {
    Kind kind;
    const char *name;
    int weight;
} Kinds[] = {
    {Kind::Invoice, "invoice", 14},        {Kind::OrderedInvoice, "invoice against an order", 8},
    {Kind::DeleteInvoice, "invoice deleted", 4}, {Kind::IssueSlip, "issue slip", 6}, {Kind::EditInvoice, "invoice edited", 6}, {Kind::Order, "customer's order", 5},        {Kind::Inward, "inward", 12},         {Kind::Bill, "bill", 12},
    {Kind::Receipt, "receipt", 12},        {Kind::Payment, "payment", 10},       {Kind::AddParty, "add party", 5},
    {Kind::RenameParty, "rename party", 4}, {Kind::DeleteParty, "delete party", 4}, {Kind::TrialBalance, "trial balance", 3},
    {Kind::SecondDesk, "second desk's journal", 6}, {Kind::LockedSave, "save while locked", 3},
    {Kind::RunDailyStock, "daily stock account", 2}, {Kind::RunSalesRegister, "sales register", 2},
    {Kind::RunLedgerView, "ledger view", 3}, {Kind::RunStatements, "final statements", 2},
    {Kind::RunExciseRegisters, "excise registers", 2}, {Kind::SwitchSettings, "settings switched", 1}, {Kind::RebuildLedgers, "ledger rebuild", 1},
    {Kind::ExportSales, "export", 2}, {Kind::RunStockStatement, "stock statement", 2},
    {Kind::Production, "production entry", 6}, {Kind::ChangeProduction, "production entry changed", 4},
    {Kind::Transfer, "stock transfer", 5}, {Kind::ChangeTransfer, "stock transfer changed", 3},
    {Kind::PlaDeposit, "PLA deposit", 4}, {Kind::ChangePlaDeposit, "PLA deposit changed", 3},
    {Kind::DutyDebit, "duty debit", 3}, {Kind::ChangeDutyDebit, "duty debit changed", 3},
    {Kind::AddEmployee, "add employee", 2}, {Kind::EditEmployee, "edit employee", 2},
    {Kind::PaySlip, "pay slip", 5}, {Kind::ChangePaySlip, "pay slip changed", 3}, {Kind::PayRun, "pay run", 2},
    {Kind::MaterialReceipt, "material receipt", 3}, {Kind::ChangeMaterialReceipt, "material receipt shown", 3},
    {Kind::DeliveryChallan, "delivery challan", 3}, {Kind::ChangeDeliveryChallan, "delivery challan shown", 3},
    {Kind::OutwardChallan, "57F4 challan", 3}, {Kind::ChangeOutwardChallan, "57F4 challan shown", 3},
    {Kind::InwardNote, "57F4 inward note", 3}, {Kind::ChangeInwardNote, "57F4 inward note shown", 3},
    // edits, deletes and failed saves
    {Kind::ReadFailsSave, "save as a read fails", 3},  {Kind::EditVoucher, "voucher edited", 4},
    {Kind::DeleteVoucher, "voucher deleted", 2},       {Kind::EditBill, "bill edited", 4},
    {Kind::DeleteBill, "bill deleted", 2},             {Kind::EditInward, "inward edited", 4},
    {Kind::DeleteInward, "inward deleted", 2},         {Kind::EditOrder, "order edited", 3},
    {Kind::DeleteOrder, "order deleted", 2},           {Kind::UnitMaster, "unit master", 3},
    {Kind::HeadingMaster, "heading master", 3},        {Kind::LedgerMaster, "ledger master", 3},
    {Kind::EditJournal, "journal edited", 3},          {Kind::DeleteJournal, "journal deleted", 2},
    // items, consignees, journals typed, order rates, documents of several items, runs
    {Kind::ItemMaster, "item master", 3},              {Kind::ConsigneeMaster, "consignee master", 3},
    {Kind::EnterJournal, "journal entered", 3},        {Kind::OrderRate, "order rate edited", 2},
    {Kind::InvoiceOfItems, "invoice of several items", 4}, {Kind::BillOfItems, "bill of several items", 3},
    {Kind::SecondDeskMakes, "second desk's production", 2}, {Kind::RunPartOne, "RG23 Part I", 1},
    {Kind::RunCapitalGoods, "capital goods register", 1}, {Kind::RunEr6, "ER-6 return", 1},
    {Kind::PrintPaySlips, "pay slip print", 1},
};

// Brings sums reached by different routes to the same number of places, so that they can be
// compared with != and floating-point dust does not count. For example rounded(12.34567, 3) takes
// 12345.67 to 12346 and gives 12.346.
double rounded(double v, int places)
{
    const double s = std::pow(10.0, places);
    return std::round(v * s) / s;
}

// Every so many steps (and at a walk's end) the checks take every stored document, not only
// what the step touched.
constexpr std::size_t WholeCheckEvery = 250;

// The tables whose lines of two snapshots differ.
std::string changedTables(const QString &before, const QString &after)
{
    // Lines are paired by position, so both snapshots must list the same tables in the same order.
    // Lines past the end of the shorter snapshot are not compared.
    const QStringList a = before.split(QLatin1Char('\n')), b = after.split(QLatin1Char('\n'));
    QStringList changed;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            changed << a[i].section(QLatin1Char(' '), 0, 0);
    return changed.join(QLatin1String(", ")).toStdString();
}

// A variable that is set but empty counts as not set.
bool envSet(const char *name) { return std::getenv(name) && *std::getenv(name); }

} // namespace

// A kind with no row in Kinds gives "?", and plan() cannot draw such a kind either.
const char *kindName(Kind kind)
{
    for (const auto &k : Kinds)
        if (k.kind == kind)
            return k.name;
    return "?";
}

// Writes one line a step, such as "  0. invoice #123". The kind and the seed are all that a Step
// holds, so a failing list can be built again from this text.
std::string describe(const std::vector<Step> &steps)
{
    std::string out;
    for (std::size_t i = 0; i < steps.size(); ++i)
        out += "  " + std::to_string(i) + ". " + kindName(steps[i].kind) + " #" + std::to_string(steps[i].seed) + "\n";
    return out;
}

// Takes a range of enumerators, so it depends on the order in which Kind declares them: a kind
// declared between Invoice and LockedSave joins the core set without a change here.
std::set<Kind> coreKinds()
{
    std::set<Kind> out;
    for (int k = int(Kind::Invoice); k <= int(Kind::LockedSave); ++k)
        out.insert(Kind(k));
    return out;
}

// An empty set leaves the weights as the table has them. Otherwise the kinds outside the set are
// given weight 0 and those inside keep their table weight, so their proportions to each other stay
// the same.
std::vector<Step> plan(std::uint32_t seed, int count, const std::set<Kind> &only)
{
    std::map<Kind, int> weights;
    if (!only.empty())
        for (const auto &k : Kinds)
            if (!only.count(k.kind))
                weights[k.kind] = 0;
    return plan(seed, count, weights);
}

// The same seed, count and weights give the same list on one standard library. The standard fixes
// the numbers mt19937 yields but not how uniform_int_distribution maps them, so another library
// may plan other steps for the same seed.
std::vector<Step> plan(std::uint32_t seed, int count, const std::map<Kind, int> &weights)
{
    std::mt19937 engine(seed);
    // A kind missing from the map keeps its table weight; one that is present with 0 is switched
    // off. The two cases must stay apart, which is why find() is used and not operator[].
    const auto weightOf = [&](Kind kind, int fallback) {
        const auto it = weights.find(kind);
        return it == weights.end() ? fallback : it->second;
    };
    // The total is taken after the overrides. At least one kind must keep a weight above 0,
    // because the draw below runs from 0 to total - 1.
    int total = 0;
    for (const auto &k : Kinds)
        total += weightOf(k.kind, k.weight);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        int w = std::uniform_int_distribution<int>(0, total - 1)(engine);
        Kind kind = Kinds[0].kind;
        // Walks the rows, taking each weight off the draw until it falls inside a row. With the
        // table's weights a draw of 15 is past invoice (14), leaves 1, and 1 is below 8, so the
        // step is an invoice against an order. A row of weight 0 cannot be chosen, since w is not
        // below 0.
        for (const auto &k : Kinds) {
            if (w < weightOf(k.kind, k.weight)) {
                kind = k.kind;
                break;
            }
            w -= weightOf(k.kind, k.weight);
        }
        // A second number from the engine becomes the step's own seed. Its figures therefore stay
        // the same when shrink() leaves out the steps before it.
        steps.push_back({kind, std::uint32_t(engine())});
    }
    return steps;
}

void WalkTest::SetUp()
{
    FirstDayDesk::SetUp();
    sys::setSleepScale(0);
}

void WalkTest::TearDown() { FirstDayDesk::TearDown(); }

// ---- The company -----------------------------------------------------------------------------

void WalkTest::makeCompany()
{
    // All that the walk remembers goes before the new company is made. A document left over from
    // the former company would be looked for in the new tables and reported as a fault.
    m_parties.clear();
    m_items.clear();
    m_named.clear();
    m_namedChecked = 0;
    m_received.clear();
    m_issued.clear();
    m_faults.clear();
    m_nextParty = 1;
    m_took.clear();
    m_invoices.clear();
    m_touchedOrders.clear();
    m_stockChecked.clear();
    m_vouchers.clear();
    m_bills.clear();
    m_goodsInwards.clear();
    m_orders.clear();
    // order() raises this before using it, so the first order is numbered SO-2. m_nextParty is
    // used first and raised after, so the first added party is "Walk Party 1".
    m_orderSerial = 1;
    m_units.clear();
    m_headings.clear();
    m_ledgers.clear();
    m_journals.clear();
    m_masterSerial = 0;
    m_documentSerial = 0;
    firstStartAndSignIn();
    registerModuleScreens();
    dialogs = std::make_unique<ClerkAnswers>();
    // The steps type these ledgers by name: vouchers use Cash, invoices Sales Account and VAT
    // 12.5%, bills Purchase A/c and Purchase VAT 12.5%. A name changed here must be changed in
    // those steps too.
    ledger(QStringLiteral("Cash"), QStringLiteral("Cash-in-Hand"), QStringLiteral("Other"));
    ledger(QStringLiteral("Sales Account"), QStringLiteral("Sales Accounts"), QStringLiteral("Other"));
    ledger(QStringLiteral("Purchase A/c"), QStringLiteral("Purchase Accounts"), QStringLiteral("Other"));
    ledger(QStringLiteral("Excise Duty"), QStringLiteral("Duties & Taxes"), QStringLiteral("Other"),
           QStringLiteral("Excise Duty Payble"));
    ledger(QStringLiteral("Education Cess"), QStringLiteral("Duties & Taxes"), QStringLiteral("Other"),
           QStringLiteral("Edu.Cess Payble"));
    ledger(QStringLiteral("Higher Education Cess"), QStringLiteral("Duties & Taxes"), QStringLiteral("Other"),
           QStringLiteral("H.Edu.Cess Payble"));
    ledger(QStringLiteral("Purchase VAT 12.5%"), QStringLiteral("Duties & Taxes"), QStringLiteral("PurchaseDuties & Taxes"),
           QString(), QStringLiteral("12.5"));
    ledger(QStringLiteral("VAT 12.5%"), QStringLiteral("Duties & Taxes"), QStringLiteral("SalesDuties & Taxes"),
           QStringLiteral("Output VAT @ 12.5%"), QStringLiteral("12.5"));
    const struct {
        const char *name;
        bool customer;
    } parties[] = {{"Acme Engineering", true}, {"Bharat Forge", true}, {"Steel Traders", false}, {"Metal Mart", false}};
    // The order of the table counts: m_parties[2], the first supplier, is taken below as the
    // supplier of the open order. There are two parties of each kind, so pick() has a choice from
    // the first step on. Their codes are read back by name after the ledger is saved.
    for (const auto &p : parties) {
        ledger(QString::fromLatin1(p.name), p.customer ? QStringLiteral("Sundry Debtors") : QStringLiteral("Sundry Creditors"),
               p.customer ? QStringLiteral("Customer") : QStringLiteral("Supplier"));
        m_parties.push_back({int(number(QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname=?"),
                                        {QString::fromLatin1(p.name)})),
                             QString::fromLatin1(p.name), p.customer});
    }
    answerAsClerk();
    // Units, items and their openings, and the supplier order the notes come against, written as
    // their screens write them.
    data::Connection &cn = db();
    cn.execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG')"));
    // Positions and codes are relied on elsewhere. invoice(), issueSlip() and order() choose
    // between the first two items, inward() receives item 200 and bill() receives item 201. The
    // openings serve both as stored rows and as the starting point of the sums in checkStock().
    m_items = {{100, QStringLiteral("FL-100"), QStringLiteral("Flange 100 NB"), QStringLiteral("NOS"), 100000},
               {200, QStringLiteral("RM-10"), QStringLiteral("MS Round 10 mm"), QStringLiteral("KG"), 5000.5},
               {201, QStringLiteral("RM-20"), QStringLiteral("MS Round 20 mm"), QStringLiteral("KG"), 0}};
    cn.execute(QStringLiteral("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, cenvat, edcess, hedecess) VALUES "
                              "(1, '7307', 'Flanges', 10, 2, 1)"));
    for (const Item &it : m_items) {
        cn.execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, chptcode, "
                                  "producttype1) VALUES (?, ?, ?, ?, 10, 1, 'Finish goods')"),
                   {it.code, it.part, it.description, it.unit == QLatin1String("NOS") ? 1 : 2});
        // The opening is dated on the first day of the year, so it lies within the stock at the
        // year's end that checkStock() asks for. The quantity must be the one kept in m_items, or
        // the stock would differ before any step ran.
        cn.execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (?, ?, ?)"),
                   {it.code, rt::Variant(run::YearStartDate), it.opening});
    }
    const int steel = m_parties[2].code;
    m_monthStart = rt::Date(run::YearStartDate.serial() + 61);   // 1 June
    // inward() types this order's number 45 and its rate of 12.5, so the three must agree. The
    // very large quantity and balance leave room for the notes of a long walk, which would
    // otherwise use the order up.
    cn.execute(QStringLiteral("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PONUMBER, PoDate, clientcode, TotalAmt, "
                              "poactive) VALUES (678, 'IPO', ?, '45', 45, ?, 3, 0, 'Y')"),
               {steel, rt::Variant(run::YearStartDate)});
    cn.execute(QStringLiteral("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem, "
                              "unitcode, Rate, amount) VALUES (678, '45', '45', 1, ?, 200, 100000000, 100000000, 'N', 2, 12.5, 0)"),
               {steel});
    // Two settings decide what moves stock. D holding N makes supplier bills the receipts,
    // anything else the goods inward notes. chkdbselection holding N makes issue slips count as
    // issues. The steps consult both members before adding to m_received or m_issued, and
    // checkStock() chooses its queries by them.
    m_stockSide = rt::Trim(cn.scalar(QStringLiteral("SELECT D FROM Utility")).toString()) == QLatin1String("N")
                      ? QStringLiteral("BILL")
                      : QStringLiteral("GIN");
    m_slipsCount = rt::Trim(cn.scalar(QStringLiteral("SELECT chkdbselection FROM Utility")).toString()) == QLatin1String("N");
    // From 0, the first check looks at every ledger line the company holds, including those made
    // while it was being set up.
    m_watermark = 0;
    prepareRuns();
    makeCompanyMake();
    makeJobWork();
    nameMasters();
    makeMasters();
}

// The screens are closed while the old script is still in place, then the script is replaced. The
// messages of the old script go with it, so a caller that wants to report them must copy them with
// said() first, as renameParty() and deleteParty() do.
void WalkTest::answerAsClerk()
{
    closeScreens();
    dialogs = makeAnswers();
}

std::unique_ptr<forms::testing::DialogScript> WalkTest::makeAnswers() { return std::make_unique<ClerkAnswers>(); }

// Starts again inside one test by running the base fixture's tear-down and set-up by hand. The
// walk's own SetUp() does not run here, so the sleep scale it sets has to be set again.
void WalkTest::freshCompany()
{
    FirstDayDesk::TearDown();
    FirstDayDesk::SetUp();
    sys::setSleepScale(0);
    makeCompany();
}

// ---- The run ---------------------------------------------------------------------------------

std::vector<std::string> WalkTest::run(const std::vector<Step> &steps, int *at, bool quiet)
{
    // Returns the faults of the first step that left some and puts its index in at, or returns
    // nothing and puts -1 there. Later steps are not tried, since they would build on data already
    // known to be wrong. quiet turns off the trace and the timings for the many replays of
    // shrink().
    const bool trace = envSet("TAVRIN_WALK_TRACE");
    const bool times = envSet("TAVRIN_WALK_TIMES") && !quiet;
    using Clock = std::chrono::steady_clock;
    std::map<std::string, std::pair<double, int>> spent;   // by kind: ms in the step and its checks, steps
    double checking = 0;
    Clock::time_point since = Clock::now();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        m_stepIndex = int(i);
        // The text is used for more than messages: check() searches it for words. A step named
        // "step 4 (rename party #77)" contains "party", and that alone brings in the checks of
        // names and of job work.
        m_stepText = "step " + std::to_string(i) + " (" + kindName(steps[i].kind) + " #" + std::to_string(steps[i].seed) + ")";
        if (trace && !quiet)
            std::fprintf(stderr, "%s\n", m_stepText.c_str());
        testsupport::RandomAmounts r(steps[i].seed);
        const Clock::time_point start = Clock::now();
        // An exception from a screen becomes a fault of this step and does not end the test. The
        // checks below still run after it, so the report also shows what state the broken step
        // left behind.
        try {
            doStep(steps[i], r);
        } catch (const rt::Error &e) {
            fault("raised: " + e.description().toStdString());
        } catch (const std::exception &e) {
            fault(std::string("raised: ") + e.what());
        }
        const Clock::time_point stepped = Clock::now();
        try {
            // The whole check comes after the last step and after steps 250, 500 and so on,
            // counted from 1. Because the last step of any list gets it, a shortened list still
            // catches a fault that only the whole check can see.
            check(i + 1 == steps.size() || (i + 1) % WholeCheckEvery == 0);
        } catch (const rt::Error &e) {
            fault("a check raised: " + e.description().toStdString());
        }
        if (times) {
            auto &k = spent[kindName(steps[i].kind)];
            // The time by kind runs from start and so includes the checks, while checking runs
            // from stepped and holds the checks alone.
            k.first += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            ++k.second;
            checking += std::chrono::duration<double, std::milli>(Clock::now() - stepped).count();
            // Prints and restarts the figures each 1000 steps and once at the end. The last window
            // may be short, which i % 1000 + 1 allows for: ending at index 2499 it covers 500
            // steps, and if they took 30000 ms the line says 1000 steps a minute.
            if ((i + 1) % 1000 == 0 || i + 1 == steps.size()) {
                // How fast the walk goes as the documents pile up, and where its time goes.
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - since).count();
                std::string line;
                for (const auto &[kind, v] : spent)
                    line += " " + kind + " " + std::to_string(int(v.first / std::max(1, v.second))) + "ms";
                std::fprintf(stderr, "walk step %zu: %.0f steps/min, checks %.0f%%;%s\n", i + 1,
                             double(i % 1000 + 1) * 60000.0 / ms, 100.0 * checking / ms, line.c_str());
                spent.clear();
                checking = 0;
                since = Clock::now();
            }
        }
        // Faults are gathered by the step and by all its checks before this test, so one stop can
        // report several of them.
        if (!m_faults.empty()) {
            *at = int(i);
            return m_faults;
        }
    }
    *at = -1;
    return {};
}

// The budget counts replays and not time; it is 80 unless the environment gives another. Text that
// is not a number reads as 0, and then the list comes back as it was given, as does a list of one
// step. The company left behind afterwards is that of the last trial.
std::vector<Step> WalkTest::shrink(std::vector<Step> failing)
{
    // Delta debugging over the step list, each trial a fresh company: chunks left out while the
    // walk still fails, the chunks made smaller until single steps cannot go.
    const int budget = envSet("TAVRIN_WALK_SHRINK") ? std::atoi(std::getenv("TAVRIN_WALK_SHRINK")) : 80;
    int trials = 0;
    std::size_t n = 2;
    while (failing.size() >= 2 && trials < budget) {
        // Rounded up, so that n chunks cover the list. Ten steps with n = 4 give (10 + 3) / 4 = 3,
        // which makes chunks of 3, 3, 3 and 1.
        const std::size_t chunk = (failing.size() + n - 1) / n;
        bool reduced = false;
        for (std::size_t start = 0; start < failing.size() && trials < budget; start += chunk) {
            std::vector<Step> without(failing.begin(), failing.begin() + long(start));
            // The last chunk may be shorter than the rest. For ten steps and chunks of 3 it starts
            // at 9 and would end at 12, so the end is held to the size of the list; an iterator
            // past the end must not be formed.
            without.insert(without.end(), failing.begin() + long(std::min(failing.size(), start + chunk)), failing.end());
            ++trials;
            freshCompany();
            int at = -1;
            // Any fault counts as still failing, not just the one first seen, so the shortest list
            // may end in a different message from the one the walk reported.
            if (!run(without, &at, true).empty()) {
                // Steps after the failing one did not run in this trial and cannot have a part in
                // it, so they are dropped at once. at is an index, hence the + 1 to keep the
                // failing step itself.
                without.resize(std::size_t(at) + 1);
                failing = without;
                // One chunk is gone, so one fewer keeps the chunks at about the same size for the
                // next round. Two is the least, since a single chunk would leave out the whole
                // list.
                n = std::max<std::size_t>(n - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // With n at the size of the list each chunk was a single step, so doubling n would
            // only repeat the same trials. Below that the chunks are halved and tried again.
            if (n >= failing.size())
                break;
            n = std::min(failing.size(), n * 2);
        }
    }
    return failing;
}

int WalkTest::walk(std::uint32_t seed, int count, const std::set<Kind> &only) { return walk(seed, plan(seed, count, only)); }

int WalkTest::walk(std::uint32_t seed, int count, const std::map<Kind, int> &weights)
{
    return walk(seed, plan(seed, count, weights));
}

// The first walk of a test uses the fixture as SetUp() left it, and later ones rebuild it. Returns
// the number of steps when all pass, the index of the failing step when one does not, and 0 when
// the company itself could not be made.
int WalkTest::walk(std::uint32_t seed, const std::vector<Step> &steps)
{
    const int count = int(steps.size());
    if (m_made)
        freshCompany();
    else
        makeCompany();
    m_made = true;
    // A fatal assertion in a helper returns from that helper alone, so it has to be looked for
    // here before steps are run on half a company.
    if (HasFatalFailure())
        return 0;
    int at = -1;
    const std::vector<std::string> faults = run(steps, &at, false);
    // The outcomes have to be printed before any shrinking, because each trial makes a new company
    // and makeCompany() empties m_took.
    if (envSet("TAVRIN_WALK_TIMES")) {
        std::string outcomes;
        for (const auto &[what, times] : m_took)
            outcomes += " " + what + " " + std::to_string(times) + ";";
        std::fprintf(stderr, "walk of seed %u took:%s\n", seed, outcomes.c_str());
    }
    if (faults.empty())
        return count;
    std::string said;
    for (const std::string &f : faults)
        said += "  " + f + "\n";
    // Said at once: shrinking a long walk replays thousands of steps many times over.
    std::fprintf(stderr, "walk of seed %u failed at step %d:\n%s", seed, at, said.c_str());
    // The list is cut just after the failing step before shrinking starts. After this call the
    // members describe the last trial and not this walk, which is why the faults were put into
    // text above.
    const std::vector<Step> shortest = shrink(std::vector<Step>(steps.begin(), steps.begin() + at + 1));
    ADD_FAILURE() << "walk of seed " << seed << " failed at step " << at << ":\n"
                  << said << "the shortest failing step list found (" << shortest.size() << " steps):\n"
                  << describe(shortest);
    return at;
}

// Several kinds share one method and differ by its flags: a locked save, a failed read and an
// order's invoice are all invoice(), and a delete is often the edit method with true. There is no
// default branch, so a compiler can warn of a kind without a case; such a kind would do nothing.
void WalkTest::doStep(const Step &step, testsupport::RandomAmounts &r)
{
    switch (step.kind) {
    case Kind::Invoice: invoice(r, false); break;
    case Kind::OrderedInvoice: invoice(r, false, true); break;
    case Kind::DeleteInvoice: deleteInvoice(r); break;
    case Kind::EditInvoice: editInvoice(r); break;
    case Kind::IssueSlip: issueSlip(r); break;
    case Kind::Order: order(r); break;
    case Kind::Inward: inward(r); break;
    case Kind::Bill: bill(r); break;
    case Kind::Receipt: voucher(r, false); break;
    case Kind::Payment: voucher(r, true); break;
    case Kind::AddParty: addParty(r); break;
    case Kind::RenameParty: renameParty(r); break;
    case Kind::DeleteParty: deleteParty(r); break;
    case Kind::TrialBalance: trialBalance(r); break;
    case Kind::SecondDesk: secondDesk(r); break;
    case Kind::LockedSave: invoice(r, true); break;
    case Kind::RunDailyStock: runDailyStock(r); break;
    case Kind::RunSalesRegister: runSalesRegister(r); break;
    case Kind::RunLedgerView: runLedgerView(r); break;
    case Kind::RunStatements: runStatements(r); break;
    case Kind::RunExciseRegisters: runExciseRegisters(r); break;
    case Kind::SwitchSettings: switchSettings(r); break;
    case Kind::RebuildLedgers: rebuildLedgers(r); break;
    case Kind::ExportSales: exportSales(r); break;
    case Kind::RunStockStatement: runStockStatement(r); break;
    case Kind::Production: production(r); break;
    case Kind::ChangeProduction: changeProduction(r); break;
    case Kind::Transfer: transfer(r); break;
    case Kind::ChangeTransfer: changeTransfer(r); break;
    case Kind::PlaDeposit: plaDeposit(r); break;
    case Kind::ChangePlaDeposit: changePlaDeposit(r); break;
    case Kind::DutyDebit: dutyDebit(r); break;
    case Kind::ChangeDutyDebit: changeDutyDebit(r); break;
    case Kind::AddEmployee: addEmployee(r); break;
    case Kind::EditEmployee: editEmployee(r); break;
    case Kind::PaySlip: paySlip(r); break;
    case Kind::ChangePaySlip: changePaySlip(r); break;
    case Kind::PayRun: payRun(r); break;
    case Kind::MaterialReceipt: materialReceipt(r); break;
    case Kind::ChangeMaterialReceipt: changeMaterialReceipt(r); break;
    case Kind::DeliveryChallan: deliveryChallan(r); break;
    case Kind::ChangeDeliveryChallan: changeDeliveryChallan(r); break;
    case Kind::OutwardChallan: outwardChallan(r); break;
    case Kind::ChangeOutwardChallan: changeOutwardChallan(r); break;
    case Kind::InwardNote: inwardNote(r); break;
    case Kind::ChangeInwardNote: changeInwardNote(r); break;
    // edits, deletes and failed saves
    case Kind::ReadFailsSave: invoice(r, false, false, true); break;
    case Kind::EditVoucher: editVoucher(r, false); break;
    case Kind::DeleteVoucher: editVoucher(r, true); break;
    case Kind::EditBill: editBill(r, false); break;
    case Kind::DeleteBill: editBill(r, true); break;
    case Kind::EditInward: editInward(r, false); break;
    case Kind::DeleteInward: editInward(r, true); break;
    case Kind::EditOrder: editOrder(r, false); break;
    case Kind::DeleteOrder: editOrder(r, true); break;
    case Kind::UnitMaster: unitStep(r); break;
    case Kind::HeadingMaster: headingStep(r); break;
    case Kind::LedgerMaster: ledgerStep(r); break;
    case Kind::EditJournal: editJournal(r, false); break;
    case Kind::DeleteJournal: editJournal(r, true); break;
    case Kind::ItemMaster: itemMaster(r); break;
    case Kind::ConsigneeMaster: consigneeMaster(r); break;
    case Kind::EnterJournal: enterJournal(r); break;
    case Kind::OrderRate: orderRate(r); break;
    case Kind::InvoiceOfItems: invoiceOfItems(r); break;
    case Kind::BillOfItems: billOfItems(r); break;
    case Kind::SecondDeskMakes: secondDeskMakes(r); break;
    case Kind::RunPartOne: runPartOne(r); break;
    case Kind::RunCapitalGoods: runCapitalGoods(r); break;
    case Kind::RunEr6: runEr6(r); break;
    case Kind::PrintPaySlips: printPaySlips(r); break;
    }
}

// ---- Helpers ---------------------------------------------------------------------------------

double WalkTest::number(const QString &sql, const data::Params &params)
{
    // A result that gives no number reads as 0. addParty() counts on this to see that a party was
    // not stored, and maxEntry() to start from 0 while there are no ledger lines.
    return db().scalar(sql, params).toDoubleOr(0);
}

// Walks one seed after another until each outcome has been seen at least once, so that a test
// shows its rare cases did happen. An outcome may list alternatives with a bar: "bill|inward" is
// met by either. With everySeed the remaining seeds are walked even when all outcomes are met.
void WalkTest::walkUntilMet(std::initializer_list<std::uint32_t> seeds, const std::function<void(std::uint32_t)> &walkOne,
                            std::initializer_list<const char *> outcomes, bool everySeed)
{
    std::map<std::string, int> took;
    const auto met = [&](const char *outcome) {
        for (const QString &one : QString::fromUtf8(outcome).split(QLatin1Char('|')))
            if (took[one.toStdString()] > 0)
                return true;
        return false;
    };
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE(seed);
        walkOne(seed);
        // Stops at the first seed that fails. The outcomes are not judged then, since a walk cut
        // short would report them as missing for no reason of their own.
        if (HasFailure())
            return;
        // Added up after each seed, because the next walk starts with a new company and an empty
        // m_took.
        for (const auto &[what, times] : m_took)
            took[what] += times;
        if (!everySeed && std::all_of(outcomes.begin(), outcomes.end(), met))
            break;
    }
    for (const char *outcome : outcomes)
        EXPECT_TRUE(met(outcome)) << outcome;
}

// Each string is a table name with its own condition, such as "InvHead WHERE ENTRYNO=?", and must
// hold one placeholder, as entry is the one value bound. The first table that still has rows
// raises the fault and gives false, so the caller can keep its record of the document.
bool WalkTest::deleted(const QString &what, int entry, std::initializer_list<const char *> tables, const QString &said)
{
    for (const char *table : tables)
        if (number(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table), {entry}) != 0) {
            fault(what.toStdString() + " " + std::to_string(entry) + " was not deleted: " + said.toStdString());
            return false;
        }
    return true;
}

// Returns true when the document is gone and false when it is still there, so the caller knows
// whether to forget it. A quoted one must both stay in InvHead and be refused with the expected
// message; missing either is a fault. In that case the answer is false even if the row did go.
bool WalkTest::keptIfQuoted(const QString &what, int entry, bool quoted, const QString &said)
{
    if (quoted) {
        if (number(QStringLiteral("SELECT count(*) FROM InvHead WHERE ENTRYNO=?"), {entry}) == 0 ||
            !said.contains(QLatin1String("You Have Related Record To This In Another Record. Delete Those First.")))
            fault("a quoted " + what.toStdString() + " was deleted or refused saying: " + said.toStdString());
        ++m_took["delete of a quoted " + what.toStdString() + " refused"];
        return false;
    }
    return deleted(what, entry, {"InvHead WHERE ENTRYNO=?", "InvDtl WHERE ENTRYNO=?"}, said);
}

long long WalkTest::maxEntry() { return (long long)number(QStringLiteral("SELECT max(EntryNo) FROM account")); }

// The reference points into m_parties and is good until a party is added or removed. There must be
// at least one party of the kind asked for, since the range ends at the size less one;
// deleteParty() keeps to that by leaving the last one in place.
WalkTest::Party &WalkTest::pick(testsupport::RandomAmounts &r, bool customer)
{
    std::vector<Party *> of;
    for (Party &p : m_parties)
        if (p.customer == customer)
            of.push_back(&p);
    return *of[std::size_t(r.between(0, std::int64_t(of.size()) - 1))];
}

// The offsets are counted from 1 April: 0 to 60 ends on 31 May (30 + 31 days less one), and 0 to
// 29 from the start of June ends on the 30th.
rt::Date WalkTest::dayOf(testsupport::RandomAmounts &r)
{
    // Mostly the month of June, back-dated into April and May now and then.
    if (r.chance(15))
        return rt::Date(run::YearStartDate.serial() + r.between(0, 60));
    return rt::Date(m_monthStart.serial() + r.between(0, 29));
}

// The messages are emptied first, so what said() and lastSaid() find afterwards belongs to this
// press. It serves for the delete button as well. The control passed must be a command button, as
// the cast does not check it.
void WalkTest::pressSave(forms::Control *button)
{
    dialogs->clear();
    static_cast<forms::CommandButton *>(button)->raiseClick();
}

// Looks for part of a prompt, with case counting, among all the messages since they were last
// cleared and not just the newest.
bool WalkTest::lastSaid(const QString &text) const
{
    for (const auto &m : dialogs->messages())
        if (m.prompt.contains(text))
            return true;
    return false;
}

namespace {

template <class Grid>
std::map<QString, std::pair<double, double>> ledgerGrid(Grid *g)
{
    return ledgerGridOf(g);
}


} // namespace

// ---- The steps -------------------------------------------------------------------------------

void WalkTest::invoice(testsupport::RandomAmounts &r, bool locked, bool ordered, bool readFails)
{
    // Held as pointers because an order's line replaces both choices further down. With locked or
    // readFails the save is first made to fail, then pressed again with the same entry, and from
    // there on the step is checked like any other invoice.
    const Party *customer = &pick(r, true);
    const Item *item = &m_items[std::size_t(r.between(0, 1))];
    double quantity = r.decimal(1, 2500, 2).toDouble();
    QString orderNo, orderLine;
    if (ordered) {
        // An open line of a customer's order, invoiced in part or whole.
        const std::vector<QStringList> open = rows(QStringLiteral(
            "SELECT d.PONO, d.SRNO, d.productcode, h.CustCode, d.BalQty FROM PODetail d JOIN POHeader h ON h.entryno=d.entryno "
            "WHERE h.potype='EI' AND d.BalQty>0 ORDER BY d.entryno, d.SRNO"));
        // With no open order line the step does nothing and records no outcome. Early in a walk
        // this is normal.
        if (open.empty())
            return;
        const QStringList &l = open[std::size_t(r.between(0, std::int64_t(open.size()) - 1))];
        const auto c = std::find_if(m_parties.begin(), m_parties.end(), [&](const Party &p) { return p.code == l[3].toInt(); });
        const auto i = std::find_if(m_items.begin(), m_items.end(), [&](const Item &it) { return it.code == l[2].toInt(); });
        // An order may name a party or an item the walk does not keep. Without its name the screen
        // could not be filled in, so the step is left.
        if (c == m_parties.end() || i == m_items.end())
            return;
        customer = &*c;
        item = &*i;
        orderNo = l[0];
        orderLine = l[1];
        // An invoice may not take more than the line still has. A draw of 900 against a balance of
        // 250.5 becomes 250.5, which uses up the line and closes it for later steps.
        quantity = std::min(quantity, l[4].toDouble());
    }
    const Party &c = *customer;
    const Item &it = *item;
    load::InvoiceFigures v{c.name, it.part, it.description, it.unit, quantity,
                           r.paise(100, 90000).toDouble(), dayOf(r), QStringLiteral("Sales Account"),
                           QStringLiteral("VAT 12.5%"), QStringLiteral("7307"), orderNo, orderLine};
    frmInvoice &f = screen<frmInvoice>();
    load::enterInvoice(f, v);
    // The ledger grid and the net amount are read before the save, while the entry is still on the
    // screen. They are the figures the stored rows must match, and in the refused case also what
    // must still be shown.
    const auto shown = ledgerGrid(f.faac);
    const QString net = f.txtnetamount->Text();
    const double heads = number(QStringLiteral("SELECT count(*) FROM InvHead"));
    if (locked || readFails) {
        // A save that cannot finish: refused with the program's message, nothing of it stored,
        // what was typed kept, and the same entry saved once the cause is gone.
        const QString before = snapshot();
        // No cause means that the planned failure did not happen and the save may have gone
        // through. The rest of the step would then compare the wrong things, and the fault is
        // already noted.
        const char *cause = refuseSave(r, locked, [&] { pressSave(f.Command1[0]); });
        if (!cause)
            return;
        // Compares all the tables and not just the invoice's own, so a row written elsewhere
        // before the refusal is found too.
        if (const QString after = snapshot(); after != before)
            fault(std::string("a save refused ") + cause + " wrote rows (" + changedTables(before, after) +
                  "): " + said(dialogs->messages()).toStdString());
        // The button still reading SAVE shows that the screen is still in entry. The quantity is
        // compared exactly, since it should be the same typed text, and so are the net and the
        // ledger grid.
        if (f.Command1[0]->Caption() != QLatin1String("SAVE") || f.cmbcustname->Text() != c.name ||
            rt::Val(f.fa->TextMatrix(1, frmInvoice::ColQty)) != quantity || f.txtnetamount->Text() != net ||
            ledgerGrid(f.faac) != shown)
            fault(std::string("a save refused ") + cause + " lost what was typed: the screen holds " +
                  f.cmbcustname->Text().toStdString() + ", " + f.fa->TextMatrix(1, frmInvoice::ColQty).toStdString() +
                  ", net " + f.txtnetamount->Text().toStdString());
        // The cause is gone by now, so this press has to succeed. The count below was taken before
        // the refused save, which means that the two presses together may add just one invoice.
        pressSave(f.Command1[0]);
    } else {
        pressSave(f.Command1[0]);
    }
    // Exactly one more header: a save that stored nothing and a save that stored twice are both
    // faults. The entry is cancelled so that the next step does not find the screen half filled.
    if (number(QStringLiteral("SELECT count(*) FROM InvHead")) != heads + 1) {
        fault("the invoice was not saved: " + said(dialogs->messages()).toStdString());
        cancelEntry(f.Command1);
        return;
    }
    const std::vector<QStringList> head =
        rows(QStringLiteral("SELECT ENTRYNO, chlnno, invtype, netamt FROM InvHead ORDER BY ENTRYNO DESC LIMIT 1"));
    const QString entry = head[0][0], number_ = head[0][1];
    if (std::abs(head[0][3].toDouble() - rt::Val(net)) > 0.001)
        fault("the invoice showed net " + net.toStdString() + " and stored " + head[0][3].toStdString());
    // Keeps the query that finds the party's name again and the name it gave now, so that
    // checkNames() can repeat it later. The party code lets renameParty() find the records whose
    // expected name must change.
    m_named.push_back({QStringLiteral("invoice ") + entry, QStringLiteral("SELECT p.partyname FROM InvHead h LEFT JOIN PartyMaster p ON "
                                                          "p.partycode=h.partycode WHERE h.ENTRYNO=?"),
                       {entry.toInt()}, c.name, c.code});
    m_named.push_back({QStringLiteral("invoice line ") + entry, QStringLiteral("SELECT min(p.Description) FROM InvDtl d LEFT JOIN ProductMaster p "
                                                               "ON p.ProductCode=d.productcode WHERE d.ENTRYNO=?"),
                       {entry.toInt()}, it.description, 0});
    // Adds to what the walk believes was issued, which checkStock() compares with the database.
    // The record in m_invoices lets later steps edit or delete this invoice and take back exactly
    // this quantity; its order number is empty when there was no order.
    m_issued[it.code] += v.quantity;
    m_invoices[entry.toInt()] = {it.code, v.quantity, orderNo};
    if (ordered)
        m_touchedOrders << orderNo;
    took(ordered ? "invoice against an order" : "invoice");
    checkPostedAsShown(shown, 0, QStringLiteral("invoice ") + entry, QStringLiteral("EntryNo=%1 AND chlnno=%2 AND type='%3'")
                                                                         .arg(entry, number_, head[0][2]));
    cancelEntry(f.Command1);
}

// Runs save once under conditions meant to make it fail, and returns words for the cause or null
// when the failure never came about. The lock or the fault hook is gone again on return, so the
// caller can press the same save a second time. Finding out whether anything was stored is left to
// the caller.
const char *WalkTest::refuseSave(testsupport::RandomAmounts &r, bool locked, const std::function<void()> &save)
{
    const char *cause = nullptr;
    if (locked) {
        // Another desk's save held past the wait: on a server now and then one that takes its
        // own locks beside others' and holds the invoices' number, else the whole company (on a
        // file, the file).
        data::Connection other;
        // A connection of its own is needed, because the locks have to stand against db() as
        // another desk's would.
        schema::openCompanyConnection(other, data::resolveDataSource(run::DsnName), app::userDatabasePath());
        const bool byNumber = db().onServer() && r.chance(50);
        // Optional, because it is held in one of the two cases only. It is declared outside the
        // inner block, so it is let go after the transaction has ended and not before.
        std::optional<data::WholeSchema> whole;
        if (!byNumber)
            whole.emplace(other);
        {
            // The inner block bounds the other desk's transaction, so the lock is in place while
            // save() runs and gone before the second attempt. The update sets E to itself: no
            // value changes, but the statement still takes the write lock.
            data::Transaction held(other);
            if (byNumber)
                data::lockFor(other, QStringLiteral("number:invhead:invoice"));
            else
                other.execute(QStringLiteral("UPDATE Utility SET E = E"));
            // The wait is cut to 50 for this one save, so that the refusal comes quickly, and is
            // set to 5000 afterwards for the steps that follow.
            db().setBusyTimeout(50);
            save();
            db().setBusyTimeout(5000);
        }
        cause = byNumber ? "while another desk held the number" : "while another desk held the file";
        if (!lastSaid(QStringLiteral("locked")))
            fault(std::string("a save ") + cause + " said: " + said(dialogs->messages()).toStdString());
        took("save refused while locked");
    } else {
        // One of the first reads inside the save's write fails, as the engine fails a statement.
        const std::int64_t failing = r.between(1, 3);
        // Counts the SELECTs inside the transaction. If failing is 2, the first goes through and
        // the second throws, so different seeds break the save at different points.
        std::int64_t reads = 0;
        bool met = false;
        // Reads outside a transaction and statements other than SELECT pass untouched. Once it has
        // thrown, met keeps the hook quiet, so reads made while the save is being undone do not
        // fail as well.
        data::setStatementFaultHook([&](const QString &sql, bool inTransaction) {
            if (met || !inTransaction || !sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
                return;
            if (++reads == failing) {
                met = true;
                throw rt::Error(-2147467259, QStringLiteral("The read failed on purpose"));
            }
        });
        save();
        // The hook holds references to the locals here and would also break the second save, so it
        // is taken off as soon as save() returns.
        data::setStatementFaultHook({});
        cause = "as a read failed";
        if (!met) {
            fault("a save read nothing inside its write: " + said(dialogs->messages()).toStdString());
            return nullptr;
        }
        if (!lastSaid(QStringLiteral("The read failed on purpose")))
            fault(std::string("a save refused ") + cause + " said: " + said(dialogs->messages()).toStdString());
        took("save refused as a read failed");
    }
    // A transaction left open would take in the writes of the steps after it, and their faults
    // would then appear far from the cause.
    if (db().inTransaction())
        fault(std::string("a save refused ") + cause + " left its transaction open");
    return cause;
}

// The choice is a position in a map sorted by entry number, so the same walk picks the same
// invoice again. Without invoices the step does nothing.
void WalkTest::deleteInvoice(testsupport::RandomAmounts &r)
{
    if (m_invoices.empty())
        return;
    auto at = m_invoices.begin();
    std::advance(at, long(r.between(0, std::int64_t(m_invoices.size()) - 1)));
    const int entry = at->first;
    // The number and type are read before the delete because they are needed after it to look for
    // ledger lines left behind, and by then the header is gone.
    const std::vector<QStringList> head =
        rows(QStringLiteral("SELECT chlnno, invtype FROM InvHead WHERE ENTRYNO=?"), {entry});
    if (head.empty()) {
        fault("invoice " + std::to_string(entry) + " is gone from the file");
        m_invoices.erase(at);
        return;
    }
    frmInvoice &f = screen<frmInvoice>();
    f.txtentryno->setText(QString::number(entry));
    if (!f.showrecord(entry)) {
        fault("invoice " + std::to_string(entry) + " could not be shown: " + said(dialogs->messages()).toStdString());
        cancelEntry(f.Command1);
        return;
    }
    // This is the delete button; a yes/no question it asks gets a yes from the clerk's script
    // unless it speaks of printing.
    pressSave(f.Command1[2]);
    cancelEntry(f.Command1);
    const QString where = QStringLiteral("EntryNo=%1 AND chlnno=%2 AND type='%3'").arg(QString::number(entry), head[0][0], head[0][1]);
    if (number(QStringLiteral("SELECT count(*) FROM InvHead WHERE ENTRYNO=?"), {entry}) != 0 ||
        number(QStringLiteral("SELECT count(*) FROM InvDtl WHERE ENTRYNO=?"), {entry}) != 0) {
        fault("invoice " + std::to_string(entry) + " was not deleted: " + said(dialogs->messages()).toStdString());
        return;
    }
    if (number(QStringLiteral("SELECT count(*) FROM account WHERE ") + where) != 0)
        fault("invoice " + std::to_string(entry) + " was deleted and its ledger lines stayed");
    // The goods return to stock in the walk's own sums, and the order is marked so that its
    // balance is checked again. The erase comes after both, because at is no longer valid once its
    // element is gone.
    m_issued[at->second.item] -= at->second.quantity;
    m_touchedOrders << at->second.order;
    m_invoices.erase(at);
    forget(QStringLiteral("invoice %1").arg(entry), QStringLiteral("invoice line %1").arg(entry));
    took("invoice deleted");
}

// Opens a saved invoice, checks that it shows what was saved, changes the quantity and sometimes
// the date, and saves it under the same entry number. The stored rows are then checked as for a
// new invoice.
void WalkTest::editInvoice(testsupport::RandomAmounts &r)
{
    if (m_invoices.empty())
        return;
    auto at = m_invoices.begin();
    std::advance(at, long(r.between(0, std::int64_t(m_invoices.size()) - 1)));
    const int entry = at->first;
    frmInvoice &f = screen<frmInvoice>();
    f.txtentryno->setText(QString::number(entry));
    if (!f.showrecord(entry)) {
        fault("invoice " + std::to_string(entry) + " could not be shown: " + said(dialogs->messages()).toStdString());
        cancelEntry(f.Command1);
        return;
    }
    // The tolerance is half of a thousandth, so a difference in the third decimal place is caught
    // while floating-point noise is not.
    if (std::abs(rt::Val(f.fa->TextMatrix(1, frmInvoice::ColQty)) - at->second.quantity) > 0.0005)
        fault("invoice " + std::to_string(entry) + " shows " + f.fa->TextMatrix(1, frmInvoice::ColQty).toStdString() +
              " where " + std::to_string(at->second.quantity) + " was saved");
    f.Command1[1]->raiseClick();
    // Less of an order's line than it took (its balance holds that much), any figure otherwise;
    // back-dated now and then.
    double quantity = r.decimal(1, 2500, 2).toDouble();
    // For an order's invoice the new quantity is a share of the old one, since the line's balance
    // may not hold more. With 80 taken and a draw of 25 it becomes 20. The floor of 0.01 keeps a
    // very small quantity from rounding down to nothing.
    if (!at->second.order.isEmpty())
        quantity = std::max(0.01, load::paise(at->second.quantity * double(r.between(1, 100)) / 100));
    const double rate = rt::Val(f.fa->TextMatrix(1, frmInvoice::ColRate));
    f.fa->setTextMatrix(1, frmInvoice::ColQty, rt::CStr(quantity));
    f.fa->setTextMatrix(1, frmInvoice::ColAmount, rt::CStr(load::paise(quantity * rate)));
    if (r.chance(30))
        f.DTPicker1->setValue(rt::Variant(dayOf(r)));
    // The totals, the tax and the ledger grid are brought up to date after the grid has its new
    // figures and before shown and net are read. Read any earlier, those two would describe the
    // invoice as it was before the edit.
    f.calTotal();
    f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
    f.txttariffhead->setText(QStringLiteral("7307"));
    load::balanceInvoiceLedger(f, QStringLiteral("Sales Account"));
    const auto shown = ledgerGrid(f.faac);
    const QString net = f.txtnetamount->Text();
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    cancelEntry(f.Command1);
    const std::vector<QStringList> head =
        rows(QStringLiteral("SELECT chlnno, invtype, netamt FROM InvHead WHERE ENTRYNO=?"), {entry});
    // Sums all the lines of the invoice and expects the one new quantity, so an invoice kept in
    // m_invoices must have a single line.
    const double stored = number(QStringLiteral("SELECT sum(Quantity) FROM InvDtl WHERE ENTRYNO=?"), {entry});
    if (head.size() != 1 || std::abs(stored - quantity) > 0.0005) {
        fault("invoice " + std::to_string(entry) + " edited to " + std::to_string(quantity) + " holds " +
              std::to_string(stored) + ": " + prompts.toStdString());
        return;
    }
    if (std::abs(head[0][2].toDouble() - rt::Val(net)) > 0.001)
        fault("the edited invoice showed net " + net.toStdString() + " and stored " + head[0][2].toStdString());
    // Only the difference is booked: 100 edited to 60 adds -40 to the issues. This has to come
    // before the stored quantity is overwritten two lines below.
    m_issued[at->second.item] += quantity - at->second.quantity;
    m_touchedOrders << at->second.order;
    at->second.quantity = quantity;
    checkPostedAsShown(shown, 0, QStringLiteral("edited invoice %1").arg(entry),
                       QStringLiteral("EntryNo=%1 AND chlnno=%2 AND type='%3'").arg(QString::number(entry), head[0][0], head[0][1]));
    took("invoice edited");
}

// The quantity stays as text, so that the cell receives just what a clerk would type, and is
// turned into a number only for the comparison. Slips share InvHead with the invoices and are told
// apart by invtype IS.
void WalkTest::issueSlip(testsupport::RandomAmounts &r)
{
    const Item &it = m_items[std::size_t(r.between(0, 1))];
    const QString quantity = r.decimal(1, 5000, 3);
    FrmIssueSlip &f = screen<FrmIssueSlip>();
    f.Command1[0]->raiseClick();
    f.DtpDate->setValue(rt::Variant(dayOf(r)));
    pickInCell(f.fa, 1, FrmIssueSlip::ColPartNo, it.part);
    editCell(f.fa, 1, FrmIssueSlip::ColQty, quantity);
    const double before = number(QStringLiteral("SELECT count(*) FROM InvHead WHERE invtype='IS'"));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    cancelEntry(f.Command1);
    if (number(QStringLiteral("SELECT count(*) FROM InvHead WHERE invtype='IS'")) != before + 1) {
        fault("the issue slip was not saved: " + prompts.toStdString());
        return;
    }
    const QString entry = rows(QStringLiteral("SELECT max(ENTRYNO) FROM InvHead WHERE invtype='IS'"))[0][0];
    const double stored = number(QStringLiteral("SELECT sum(Quantity) FROM InvDtl WHERE ENTRYNO=?"), {entry.toInt()});
    if (std::abs(stored - quantity.toDouble()) > 0.0005)
        fault("the issue slip showed " + quantity.toStdString() + " and stored " + std::to_string(stored));
    m_named.push_back({QStringLiteral("issue slip ") + entry, QStringLiteral("SELECT min(p.Description) FROM InvDtl d LEFT JOIN "
                                                                             "ProductMaster p ON p.ProductCode=d.productcode "
                                                                             "WHERE d.ENTRYNO=?"),
                       {entry.toInt()}, it.description, 0});
    // A slip is an issue of stock only under the setting read in makeCompany(). noteSlip() is told
    // in both cases. The stored figure is used and not the typed one, so the walk's sum follows
    // the rows.
    if (m_slipsCount)
        m_issued[it.code] += stored;
    noteSlip(it.code, stored);
    took("issue slip");
}

// Each order gets a number of its own from a counter, because checkOrders() matches invoices to
// orders by number and two orders sharing one would mix their quantities.
void WalkTest::order(testsupport::RandomAmounts &r)
{
    const Party &c = pick(r, true);
    const Item &it = m_items[std::size_t(r.between(0, 1))];
    const QString number_ = QStringLiteral("SO-%1").arg(++m_orderSerial);
    const QString quantity = r.decimal(100, 50000, 2);
    const rt::Date date = dayOf(r);
    frmPO &f = screen<frmPO>();
    f.Command1[0]->raiseClick();
    // The name to choose is set up before the click that opens the lookup. The same order is kept
    // wherever a step uses a lookup.
    pickInLookup(c.name);
    f.cmdcustname->raiseClick();
    f.txtPO->setText(number_);
    f.DTPCust->setValue(rt::Variant(date));
    pickInCell(f.fa, 1, frmPO::ColItemCode, it.description);
    editCell(f.fa, 1, frmPO::ColQty, quantity);
    f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
    const double before = number(QStringLiteral("SELECT count(*) FROM PODetail"));
    pressSave(f.Command1[0]);
    const QString prompts = said(dialogs->messages());
    cancelEntry(f.Command1);
    // This replaces the script that held the messages, which is why prompts was filled before it.
    answerAsClerk();
    // The order has one line, so exactly one new detail row is expected.
    if (number(QStringLiteral("SELECT count(*) FROM PODetail")) != before + 1) {
        fault("the order was not saved: " + prompts.toStdString());
        return;
    }
    const QString entry = rows(QStringLiteral("SELECT max(entryno) FROM POHeader"))[0][0];
    m_named.push_back({QStringLiteral("order ") + entry, QStringLiteral("SELECT p.partyname FROM POHeader h LEFT JOIN PartyMaster p ON "
                                                                        "p.partycode=h.CustCode WHERE h.entryno=?"),
                       {entry.toInt()}, c.name, c.code});
    // Compared without a tolerance, since both sides should come from the same decimal text.
    if (rt::Val(rows(QStringLiteral("SELECT quantity FROM PODetail WHERE entryno=?"), {entry.toInt()})[0][0]) != quantity.toDouble())
        fault("the order showed " + quantity.toStdString() + " and stored another quantity");
    m_touchedOrders << number_;
    m_orders[entry.toInt()] = number_;
    took("customer's order");
}

// For an order line of 500 with invoices of 120 and 80 the balance must be 300. The invoices are
// added up anew from their lines and not from the walk's records, so an edit or a delete that
// forgot to give quantity back to the order shows here.
void WalkTest::checkOrders(bool whole)
{
    // Each line of a customer's order: its quantity less what the invoices against its number,
    // customer, item and line took (every order number of this walk is its own). The orders the
    // step's documents served, or all of them.
    m_touchedOrders.removeAll(QString());
    // Invoices without an order leave empty entries in the list, which the line above removes. If
    // nothing else is left, no order changed in this step.
    if (!whole && m_touchedOrders.isEmpty())
        return;
    // Two filters on the same order numbers: one limits the order lines and the other the invoice
    // lines that are summed, so a check after a single step does not add up every invoice. Both
    // stay empty for the whole check.
    QString only, taken;
    if (!whole) {
        QStringList quoted;
        for (const QString &o : m_touchedOrders)
            quoted << data::Connection::quote(o);
        only = QStringLiteral(" AND d.PONO IN (%1)").arg(quoted.join(QLatin1Char(',')));
        taken = QStringLiteral(" AND trim(i.pono) IN (%1)").arg(quoted.join(QLatin1Char(',')));
    }
    m_touchedOrders.clear();
    // What the invoices took of each line, summed in one pass over their lines.
    for (const QStringList &l : rows(QStringLiteral(
             "SELECT d.entryno, d.SRNO, d.quantity - coalesce(t.took, 0), d.BalQty FROM PODetail d JOIN POHeader h ON "
             "h.entryno=d.entryno AND h.PONo=d.PONO LEFT JOIN (SELECT trim(i.pono) AS pono, v.partycode AS party, i.productcode "
             "AS item, i.sno AS line, sum(i.Quantity) AS took FROM InvDtl i JOIN InvHead v ON v.ENTRYNO=i.ENTRYNO AND "
             "v.chlnno=i.chlnno WHERE v.invtype='EI' AND v.entrytype='Invoice'%1 GROUP BY trim(i.pono), v.partycode, "
             "i.productcode, i.sno) t ON t.pono=d.PONO AND t.party=h.CustCode AND t.item=d.productcode AND t.line=d.SRNO "
             "WHERE h.potype='EI'").arg(taken) + only)) {
        // A line that no invoice took from comes through the left join with nothing taken, so its
        // balance must still be the full quantity ordered.
        if (std::abs(l[2].toDouble() - l[3].toDouble()) > 0.0005)
            fault("order " + l[0].toStdString() + " line " + l[1].toStdString() + " holds balance " + l[3].toStdString() +
                  ", its invoices leave " + l[2].toStdString());
    }
}

void WalkTest::inward(testsupport::RandomAmounts &r)
{
    const Party &s = pick(r, false);
    const rt::Date date = dayOf(r);
    // The order number, item and rate are those of the supplier order made with the company. The
    // counter in the document number keeps two notes from carrying the same one, even when the
    // random part repeats.
    load::InwardFigures v{s.name, QStringLiteral("DC-%1-%2").arg(r.between(1, 99)).arg(++m_documentSerial), QStringLiteral("45"), date,
                          date, run::YearStartDate, QStringLiteral("RM-10"), QStringLiteral("MS Round 10 mm"), 100000000,
                          r.decimal(1, 50000, 3).toDouble(), 12.5};
    frmGINEntry &f = screen<frmGINEntry>();
    load::enterInward(f, v);
    const double before = number(QStringLiteral("SELECT count(*) FROM GINHead"));
    pressSave(f.Command1[0]);
    if (number(QStringLiteral("SELECT count(*) FROM GINHead")) != before + 1) {
        fault("the goods inward note was not saved: " + said(dialogs->messages()).toStdString());
        cancelEntry(f.Command1);
        return;
    }
    const QString entry = rows(QStringLiteral("SELECT max(entryno) FROM GINHead"))[0][0];
    m_named.push_back({QStringLiteral("inward note ") + entry, QStringLiteral("SELECT p.partyname FROM GINHead h LEFT JOIN PartyMaster p ON "
                                                             "p.partycode=h.supCode WHERE h.entryno=?"),
                       {entry.toInt()}, s.name, s.code});
    // The note adds to stock only when notes are the stock side; otherwise bills do, and adding
    // here would count receipts the screens leave out. noteReceipt() is told in both cases, with
    // true for a note.
    if (m_stockSide == QLatin1String("GIN"))
        m_received[200] += v.quantity;
    noteReceipt(true, 200, v.quantity);
    m_goodsInwards[entry.toInt()] = v.quantity;
    took("inward");
    cancelEntry(f.Command1);
}

// Bills are for RM-20 while notes are for RM-10, so each kind of receipt moves an item of its own
// here. A mistake about which of the two counts as stock then shows on one item and is not hidden
// by the other.
void WalkTest::bill(testsupport::RandomAmounts &r)
{
    const Party &s = pick(r, false);
    const rt::Date date = dayOf(r);
    load::BillFigures v{s.name, QStringLiteral("B-%1-%2").arg(r.between(1, 99)).arg(++m_documentSerial), date, date, QStringLiteral("RM-20"),
                        QStringLiteral("MS Round 20 mm"), QStringLiteral("KG"), r.decimal(1, 30000, 3).toDouble(),
                        r.paise(100, 20000).toDouble(), QStringLiteral("Purchase A/c"), QStringLiteral("7307"),
                        QStringLiteral("Purchase VAT 12.5%")};
    frmPurchase &f = screen<frmPurchase>();
    load::enterBill(f, v);
    const auto shown = ledgerGrid(f.faac);
    const double before = number(QStringLiteral("SELECT count(*) FROM InvHead WHERE entrytype='Purchase'"));
    pressSave(f.Command1[0]);
    if (number(QStringLiteral("SELECT count(*) FROM InvHead WHERE entrytype='Purchase'")) != before + 1) {
        fault("the supplier's bill was not saved: " + said(dialogs->messages()).toStdString());
        cancelEntry(f.Command1);
        return;
    }
    const std::vector<QStringList> head = rows(QStringLiteral(
        "SELECT ENTRYNO, chlnno FROM InvHead WHERE entrytype='Purchase' ORDER BY ENTRYNO DESC LIMIT 1"));
    m_named.push_back({QStringLiteral("bill ") + head[0][0], QStringLiteral("SELECT p.partyname FROM InvHead h LEFT JOIN PartyMaster p ON "
                                                            "p.partycode=h.partycode WHERE h.ENTRYNO=?"),
                       {head[0][0].toInt()}, s.name, s.code});
    // The counterpart of the test in inward(): the walk's receipts grow here only when bills are
    // the stock side.
    if (m_stockSide == QLatin1String("BILL"))
        m_received[201] += v.quantity;
    noteReceipt(false, 201, v.quantity);
    m_bills[head[0][0].toInt()] = v.quantity;
    took("bill");
    checkPostedAsShown(shown, 0, QStringLiteral("bill ") + head[0][0],
                       QStringLiteral("EntryNo=%1 AND type='SupPurchase'").arg(head[0][0]));
    cancelEntry(f.Command1);
}

// Money goes out to suppliers and comes in from customers, so the kind of party is the opposite of
// payment. Both kinds use the same screen and tables, and the type in the ledger lines tells them
// apart.
void WalkTest::voucher(testsupport::RandomAmounts &r, bool payment)
{
    const Party &p = pick(r, !payment);
    load::VoucherFigures v{dayOf(r), QStringLiteral("Cash"), p.name, r.paise(1, 5000000).toDouble(), payment};
    frmRecptIssueEnt &f = screen<frmRecptIssueEnt>();
    load::enterVoucher(f, v);
    const auto shown = ledgerGrid(f.faac);
    const double before = number(QStringLiteral("SELECT count(*) FROM PayRecHeader"));
    pressSave(f.Command1[0]);
    if (number(QStringLiteral("SELECT count(*) FROM PayRecHeader")) != before + 1) {
        fault(std::string(payment ? "the payment" : "the receipt") + " was not saved: " + said(dialogs->messages()).toStdString());
        cancelEntry(f.Command1);
        return;
    }
    const std::vector<QStringList> head =
        rows(QStringLiteral("SELECT EntryNo, receiptno FROM PayRecHeader ORDER BY EntryNo DESC LIMIT 1"));
    m_named.push_back({QStringLiteral("voucher ") + head[0][0], QStringLiteral("SELECT min(p.partyname) FROM PayRecDtl d LEFT JOIN PartyMaster p ON "
                                                               "p.partycode=d.LEDGERCODE WHERE d.EntryNo=?"),
                       {head[0][0].toInt()}, p.name, p.code});
    checkPostedAsShown(shown, 0, QStringLiteral("voucher ") + head[0][0],
                       QStringLiteral("EntryNo=%1 AND type='%2'").arg(head[0][0], payment ? "Payment" : "Receipt"));
    m_vouchers[head[0][0].toInt()] = {payment, head[0][1].toInt(),
                                      number(QStringLiteral("SELECT totalamt FROM PayRecHeader WHERE EntryNo=?"), {head[0][0].toInt()})};
    took(payment ? "payment" : "receipt");
    cancelEntry(f.Command1);
}

// The prompts are returned by addLedger() and so are still at hand after answerAsClerk() has
// replaced the script.
void WalkTest::addParty(testsupport::RandomAmounts &r)
{
    const bool customer = r.chance(50);
    const QString name = QStringLiteral("Walk Party %1").arg(m_nextParty++);
    const QStringList prompts = addLedger(name, customer ? QStringLiteral("Sundry Debtors") : QStringLiteral("Sundry Creditors"),
                                          customer ? QStringLiteral("Customer") : QStringLiteral("Supplier"));
    answerAsClerk();
    const int code = int(number(QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname=?"), {name}));
    // The list must hold this one message and nothing else, so an extra warning counts as a fault
    // even if the party was stored.
    if (prompts != QStringList{QStringLiteral("Record Saved Successfully")} || code == 0) {
        fault("the party was not saved: " + prompts.join(QLatin1String(" | ")).toStdString());
        return;
    }
    m_parties.push_back({code, name, customer});
    took("party added");
}

void WalkTest::renameParty(testsupport::RandomAmounts &r)
{
    Party &p = pick(r, r.chance(50));
    // The former suffix is cut off before the new one is added, so names do not grow with each
    // rename: "Walk Party 3 (512)" becomes "Walk Party 3" and then "Walk Party 3 (77)".
    const QString name = QStringLiteral("%1 (%2)").arg(p.name.section(QLatin1String(" ("), 0, 0)).arg(r.between(1, 999999));
    frmpartyMaster &f = screen<frmpartyMaster>();
    pickInLookup(p.name);
    f.Command1[1]->raiseClick();
    // Makes sure that the right record is open before it is changed. Otherwise another party would
    // get the new name, and the faults would turn up in documents that have nothing to do with
    // this step.
    if (rt::Trim(f.txtName->Text()) != p.name) {
        fault("the party master showed " + f.txtName->Text().toStdString() + " for " + p.name.toStdString());
        answerAsClerk();
        return;
    }
    f.txtName->setText(name);
    pressSave(f.Command1[0]);
    const QString stored = db().scalar(QStringLiteral("SELECT partyname FROM PartyMaster WHERE partycode=?"), {p.code}).toString();
    const QString prompts = said(dialogs->messages());
    answerAsClerk();
    if (stored != name) {
        fault("the party's new name was not stored (" + stored.toStdString() + "): " + prompts.toStdString());
        return;
    }
    // Documents refer to a party by code, so the saved ones must show the new name from now on.
    // The expected names are changed here, and m_touchedParty makes checkNames() look at these
    // documents again after this step.
    for (Named &n : m_named)
        if (n.partyCode == p.code)
            n.name = name;
    p.name = name;
    m_touchedParty = p.code;
    took("party renamed");
}

// Works out first whether the delete must be refused and then holds the screen to it both ways: a
// party in use has to stay, with the right message, and a free one has to go.
void WalkTest::deleteParty(testsupport::RandomAmounts &r)
{
    const std::size_t i = std::size_t(r.between(0, std::int64_t(m_parties.size()) - 1));
    const Party p = m_parties[i];
    // In use means named by a document the walk saved, an order, a ledger line, a job-work
    // document or a consignee. The tables are asked as well as m_named, because some users of a
    // party, such as the journals of secondDesk(), are not recorded there.
    const bool named = std::any_of(m_named.begin(), m_named.end(), [&](const Named &n) { return n.partyCode == p.code; }) ||
                       number(QStringLiteral("SELECT count(*) FROM POHeader WHERE CustCode=?"), {p.code}) > 0 ||
                       number(QStringLiteral("SELECT count(*) FROM account WHERE ledgercode=?"), {p.code}) > 0 ||
                       jobWorkNames(p.code) ||
                       consigneesName(p.code);
    // A customer and a supplier stay, so the documents have someone to name.
    int ofKind = 0;
    for (const Party &o : m_parties)
        ofKind += o.customer == p.customer;
    frmpartyMaster &f = screen<frmpartyMaster>();
    pickInLookup(p.name);
    f.Command1[1]->raiseClick();
    if (rt::Trim(f.txtName->Text()) != p.name) {
        fault("the party master showed " + f.txtName->Text().toStdString() + " for " + p.name.toStdString());
        answerAsClerk();
        return;
    }
    // The last free party of its kind is left alone, as pick() needs at least one. A party in use
    // may still be tried, because its delete should be refused.
    if (!named && ofKind <= 1) {
        answerAsClerk();
        return;
    }
    pressSave(f.Command1[2]);
    const QString prompts = said(dialogs->messages());
    answerAsClerk();
    const bool still = number(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partycode=?"), {p.code}) > 0;
    if (named && !still)
        fault("a party its documents name was deleted: " + prompts.toStdString());
    else if (named && !prompts.contains(QLatin1String("This Item Already use In Other PO,Delete Thate PO First")))
        fault("the refused delete said: " + prompts.toStdString());
    else if (!named && still)
        fault("a party nothing names was not deleted: " + prompts.toStdString());
    took(named ? "delete of a named party refused" : "free party deleted");
    m_touchedParty = p.code;
    // Decided by what the table holds and not by what was expected, so the list of parties stays
    // true even when the delete went wrong. p is a copy, and the erase cannot touch it.
    if (!still)
        m_parties.erase(m_parties.begin() + long(i));
}

// The expected balances are worked out from the openings and postings and not read from the
// report. A snapshot from before the run shows whether the report wrote anything.
void WalkTest::trialBalance(testsupport::RandomAmounts &r)
{
    const rt::Date to = r.chance(50) ? run::YearEndDate : dayOf(r);
    const QString before = snapshot();
    frmtrialbal &f = screen<frmtrialbal>();
    f.dtpfrom->setValue(rt::Variant(run::YearStartDate));
    f.dtpto->setValue(rt::Variant(to));
    dialogs->clear();
    f.Command1->raiseClick();
    // Each ledger's row against its openings and postings up to the date, rounded as shown: the
    // books of every ledger in one pass.
    std::map<int, double> books;
    for (const QStringList &l : rows(QStringLiteral("SELECT PARTYCODE, sum(opvalue) FROM opledger WHERE ENTRYdt<=? GROUP BY PARTYCODE"),
                                     {rt::Variant(to)}))
        books[l[0].toInt()] += l[1].toDouble();
    for (const QStringList &l : rows(QStringLiteral("SELECT ledgercode, sum(coalesce(DR, 0) - coalesce(CR, 0)) FROM account WHERE "
                                                    "chlndate<=? GROUP BY ledgercode"),
                                     {rt::Variant(to)}))
        books[l[0].toInt()] += l[1].toDouble();
    for (int row = 1; row < f.fa->Rows(); ++row) {
        bool isCode = false;
        const int code = f.fa->TextMatrix(row, 0).toInt(&isCode);
        // Headings, blank rows and totals have no code or no ledger name and are passed over; they
        // have no balance in the books to compare with.
        if (!isCode || rt::Trim(f.fa->TextMatrix(row, 1)).isEmpty() || f.fa->TextMatrix(row, 1).contains(QLatin1String("Total=")))
            continue;
        const double shown = rt::Val(f.fa->TextMatrix(row, 2)) - rt::Val(f.fa->TextMatrix(row, 3));
        // A ledger without openings or postings up to the date is expected at 0. count() is asked
        // first, so that looking does not add an entry.
        const double ofBooks = books.count(code) ? books[code] : 0.0;
        // The report shows whole amounts, so up to half a unit may be lost: 1234.56 shown as 1235
        // is 0.44 away and passes, 1236 is 1.44 away and does not. The extra 1e-6 lets an exact
        // half through in spite of floating-point error.
        if (std::abs(shown - ofBooks) > 0.5 + 1e-6)
            fault("the trial balance shows " + f.fa->TextMatrix(row, 1).toStdString() + " at " + std::to_string(shown) +
                  ", its postings make " + std::to_string(ofBooks));
    }
    if (f.txtpurchase->Text() != f.txtsales->Text())
        fault("the trial balance's totals differ: " + f.txtpurchase->Text().toStdString() + " and " +
              f.txtsales->Text().toStdString());
    // The screen is closed before the second snapshot, so anything written on closing is caught
    // too.
    answerAsClerk();
    if (const QString after = snapshot(); after != before)
        fault("the trial balance run changed stored rows of " + changedTables(before, after));
    took("trial balance");
}

void WalkTest::secondDesk(testsupport::RandomAmounts &r)
{
    // Another desk's journal through the journal's own save, on a connection of its own.
    data::Connection other;
    // The rows are written on this connection and then read through db() by the check below, so
    // the save must have been committed for the walk to see it.
    schema::openCompanyConnection(other, data::resolveDataSource(run::DsnName), app::userDatabasePath());
    const Party &a = pick(r, true), &b = pick(r, false);
    const double amount = r.paise(1, 1000000).toDouble();
    accounts::JournalVoucher v;
    v.date = dayOf(r);
    v.narration = QStringLiteral("second desk");
    v.lines = {{a.name, amount, 0}, {b.name, std::nullopt, amount}};
    const accounts::DocumentKey key = accounts::saveJournalVoucher(other, v, std::nullopt, 2);
    std::map<QString, std::pair<double, double>> shown{{a.name, {amount, 0}}, {b.name, {0, amount}}};
    // If both sides had the same name, the map would keep just the first of the two entries. The
    // one ledger then has to show the debit and the credit together, as the postings are summed by
    // name.
    if (a.name == b.name)
        shown = {{a.name, {amount, amount}}};
    checkPostedAsShown(shown, 0, QStringLiteral("journal"), QStringLiteral("EntryNo=%1 AND type='JV'").arg(key.entryNo));
    m_journals[key.entryNo] = {key.chlnno, a.code, b.code};
    took("second desk's journal");
}

// ---- The checks ------------------------------------------------------------------------------

void WalkTest::checkPostedAsShown(const std::map<QString, std::pair<double, double>> &shown, long long,
                                  const QString &what, const QString &where)
{
    // Lines are summed by ledger name, so a document may post several lines to one ledger. A line
    // whose code has no party appears under a name such as "<no ledger 57>", which matches nothing
    // shown and so is reported with its code.
    std::map<QString, std::pair<double, double>> posted;
    for (const QStringList &l : rows(QStringLiteral("SELECT coalesce(p.partyname, '<no ledger ' || a.ledgercode || '>'), "
                                                    "coalesce(a.DR, 0), coalesce(a.CR, 0) FROM account a LEFT JOIN "
                                                    "PartyMaster p ON p.partycode=a.ledgercode WHERE ") +
                                     where)) {
        posted[l[0]].first += l[1].toDouble();
        posted[l[0]].second += l[2].toDouble();
    }
    const auto text = [](const std::map<QString, std::pair<double, double>> &m) {
        std::string out;
        for (const auto &[ledger, v] : m)
            out += " " + ledger.toStdString() + " " + QString::number(v.first, 'f', 2).toStdString() + "/" +
                   QString::number(v.second, 'f', 2).toStdString();
        return out;
    };
    // The document's own lines balance to the paisa, whatever its number.
    const std::vector<QStringList> sums = rows(QStringLiteral("SELECT sum(round(coalesce(DR, 0) * 100)), sum(round(coalesce(CR, 0) * 100)) "
                                                              "FROM account WHERE ") + where);
    // Each line is rounded to whole paise before summing: 112.50 counts as 11250. The sums are
    // whole numbers and can be compared exactly. A document with no lines gives two empty sums,
    // which are equal here; it is the comparison with shown that finds it.
    if (!sums.empty() && sums[0][0] != sums[0][1])
        fault(what.toStdString() + " posts " + sums[0][0].toStdString() + " paise debit and " + sums[0][1].toStdString() + " credit");
    // The sizes catch a ledger that was posted but not shown, and the loop one that was shown but
    // not posted. The tolerance is half a paisa, so a difference of one paisa is a fault.
    bool same = shown.size() == posted.size();
    for (const auto &[ledger, v] : shown) {
        const auto it = posted.find(ledger);
        same = same && it != posted.end() && std::abs(it->second.first - v.first) < 0.005 &&
               std::abs(it->second.second - v.second) < 0.005;
    }
    if (!same)
        fault(what.toStdString() + " showed" + text(shown) + " and posted" + text(posted));
}

void WalkTest::checkDocumentsBalance(bool whole)
{
    // Every document's lines, debit = credit to the paisa; the step's own or, now and then, all.
    const long long from = whole ? 0 : m_watermark;
    // A check after a single step looks only at entry numbers above the highest one seen so far.
    // An edited older document lies below that mark and is covered by the step's own call to
    // checkPostedAsShown() and by the next whole check.
    for (const QStringList &l : rows(QStringLiteral("SELECT type, EntryNo, chlnno, sum(round(coalesce(DR, 0) * 100)), "
                                                    "sum(round(coalesce(CR, 0) * 100)), count(*) FROM account WHERE EntryNo>? "
                                                    "GROUP BY type, EntryNo, chlnno"),
                                     {int(from)})) {
        if (l[3] != l[4])
            fault("document " + l[0].toStdString() + " " + l[1].toStdString() + "/" + l[2].toStdString() + " posts " +
                  l[3].toStdString() + " paise debit and " + l[4].toStdString() + " credit");
    }
    // Every line names a ledger.
    if (whole) {
        // A ledger line can lose its party when a delete goes through that should have been
        // refused. The trial balance could then no longer name it.
        const double orphans = number(QStringLiteral("SELECT count(*) FROM account a WHERE NOT EXISTS (SELECT 1 FROM "
                                                     "PartyMaster p WHERE p.partycode=a.ledgercode)"));
        if (orphans > 0)
            fault(std::to_string(int(orphans)) + " ledger lines name no ledger");
    }
    m_watermark = std::max(m_watermark, maxEntry());
}

// Three figures must agree for each item: what the walk recorded, what the documents add up to,
// and what stock::onHand() reads. An opening of 5000.5 with 120.25 received and 20.75 issued must
// give 5100 in all three.
void WalkTest::checkStock()
{
    // Opening + receipts - issues of the kinds this walk writes, as its own sums, against the
    // stock the screens read and against what the walk saved.
    // The items whose stock the walk's saves moved since the last check, every item at the whole
    // checks (a save moving stock it should not is found there).
    const rt::Date asOf = run::YearEndDate;
    for (const Item &it : m_items) {
        const std::pair<double, double> moved{m_received[it.code], m_issued[it.code]};
        // An item is passed over if neither sum has moved since its last check. The pair is
        // compared exactly, which is right here because an untouched sum keeps the very same
        // value.
        if (!m_checkingWhole && m_stockChecked.count(it.code) && m_stockChecked[it.code] == moved)
            continue;
        m_stockChecked[it.code] = moved;
        // Follows the same setting as inward() and bill(): accepted quantities of the notes or
        // quantities of the supplier bills, never both, or goods that came with a note and a bill
        // would count twice.
        const double receipts =
            m_stockSide == QLatin1String("GIN")
                ? number(QStringLiteral("SELECT coalesce(sum(d.okqty), 0) FROM GINHead h JOIN GINdetl d ON d.entryno=h.entryno "
                                        "AND d.ginno=h.Ginno WHERE h.entrytype='AgPO' AND d.materialcode=?"),
                         {it.code})
                : number(QStringLiteral("SELECT coalesce(sum(d.Quantity), 0) FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO "
                                        "AND d.chlnno=h.chlnno WHERE h.entrytype='Purchase' AND d.productcode=?"),
                         {it.code});
        const double issues = number(QStringLiteral("SELECT coalesce(sum(d.Quantity), 0) FROM InvHead h JOIN InvDtl d ON "
                                                    "d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno WHERE h.invtype='EI' AND "
                                                    "h.entrytype='Invoice' AND d.productcode=?"),
                                     {it.code});
        const double slips = m_slipsCount ? number(QStringLiteral("SELECT coalesce(sum(d.Quantity), 0) FROM InvHead h JOIN InvDtl d "
                                                                  "ON d.ENTRYNO=h.ENTRYNO WHERE h.invtype='IS' AND d.productcode=?"),
                                                   {it.code})
                                          : 0.0;
        // Production and job work are separate terms here but not in the walk's figure, so steps
        // that move stock that way must book it in m_received or m_issued. All three figures are
        // rounded to three places, as adding in a different order can change the last bits of a
        // sum.
        const double byDocuments =
            rounded(it.opening + receipts - issues - slips + madeStock(it.code) + jobWorkStockMoves(it.code), 3);
        const double byWalk = rounded(it.opening + m_received[it.code] - m_issued[it.code], 3);
        const double byScreens = rounded(stock::onHand(db(), it.code, asOf), 3);
        if (byDocuments != byWalk || byScreens != byWalk)
            fault("stock of " + it.part.toStdString() + ": saved " + std::to_string(byWalk) + ", documents hold " +
                  std::to_string(byDocuments) + ", the stock on hand reads " + std::to_string(byScreens));
    }
}

// Runs the saved queries again and expects the name remembered with each. Documents hold codes, so
// this finds a code that was given to another party or item, and a rename that did not reach a
// document.
void WalkTest::checkNames(bool whole)
{
    for (std::size_t i = 0; i < m_named.size(); ++i) {
        const Named &n = m_named[i];
        // The step's own, those of the party a master step touched, or all of them.
        if (!whole && i < m_namedChecked && n.partyCode != m_touchedParty)
            continue;
        // A document that has been deleted no longer gives its name and would be a fault here, so
        // a step that deletes one has to take it out of m_named, as deleteInvoice() does through
        // forget().
        const QString now = db().scalar(n.sql, n.params).toString();
        if (now != n.name)
            fault(n.what.toStdString() + " named " + n.name.toStdString() + " when saved and names " + now.toStdString() + " now");
    }
    m_namedChecked = m_named.size();
}

void WalkTest::check(bool whole)
{
    // A master changed: every document's names again while they are few, else those of the
    // party touched (and all of them at the whole checks).
    const bool masters = m_stepText.find("party") != std::string::npos || m_stepText.find("master") != std::string::npos;
    // Set before the checks below because checkStock() takes no argument and reads it from here.
    m_checkingWhole = whole;
    checkDocumentsBalance(whole);
    checkStock();
    checkOrders(whole);
    // With 299 names remembered, a step on a master has them all looked up again; from 300 on it
    // is just the new ones and those of the party touched, which keeps long walks from slowing
    // down with each document.
    checkNames(whole || (masters && m_named.size() < 300));
    // The job-work pendings after the steps that write or may refuse a job-work document; the
    // whole checks take them after every other.
    static const char *const jobWork[] = {"material receipt", "challan", "57F4", "inward", "second desk", "read fails",
                                          "locked", "item", "party", "settings"};
    // The words are matched as parts of the step's text, so "inward" covers both the goods inward
    // and the 57F4 inward note, and "locked" the save while locked. A new kind that touches job
    // work needs a name holding one of these words, or it waits for the whole check.
    if (whole || std::any_of(std::begin(jobWork), std::end(jobWork),
                             [&](const char *k) { return m_stepText.find(k) != std::string::npos; }))
        checkJobWork();
    // Cleared once checkNames() has used it; otherwise later steps would go on checking the
    // documents of a party they did not touch.
    m_touchedParty = 0;
    checkMake(whole);
    checkMasters(whole);
}

// Taken before and after something that must not write, such as a refused save or a report. Equal
// texts mean equal tables, and changedTables() pairs the lines of two snapshots to say which ones
// differ.
QString WalkTest::snapshot()
{
    // Each table's rows and a digest of them that no order of reading changes (the sum of each
    // row's hash of its values): one line a table, so a difference names the table.
    QStringList out;
    for (const auto &[table, sum] : checksums())
        out << table + QLatin1Char('=') + sum;
    return out.join(QLatin1Char('\n'));
}

} // namespace walk
