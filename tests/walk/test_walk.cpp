// A firm's month at random through the screens, the books checked after every step. CI walks a
// few fixed seeds; the long walk runs by name:
//   test_walk --gtest_also_run_disabled_tests --gtest_filter='*LongMonth*'
// TAVRIN_WALK_SEED and TAVRIN_WALK_STEPS choose another walk, TAVRIN_WALK_KINDS its kinds, TAVRIN_WALK_TRACE
// prints each step and TAVRIN_WALK_TIMES the pace.

#include "tests/walk/walkfixture.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

using walk::WalkTest;

int fromEnvironment(const char *name, int fallback)
{
    const char *v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

TEST_F(WalkTest, AShortMonthOnFixedSeeds)
{
    walkUntilMet({13u, 29u}, [this](std::uint32_t seed) { walk(seed, 75, walk::coreKinds()); },
                 {"invoice", "invoice against an order", "invoice deleted", "invoice edited", "issue slip", "customer's order", "inward",
                  "bill", "receipt", "payment", "party added", "party renamed", "trial balance", "second desk's journal",
                  "save refused while locked", "delete of a named party refused|free party deleted"},
                 true);
}

TEST_F(WalkTest, RegistersReturnsAndStatementsRunBetweenTheDocuments)
{
    // The runs and the settings switched among the documents they report, on fixed seeds.
    using walk::Kind;
    const std::set<Kind> kinds{Kind::Invoice,         Kind::EditInvoice,      Kind::DeleteInvoice, Kind::IssueSlip,
                               Kind::Inward,          Kind::Bill,             Kind::Receipt,       Kind::Payment,
                               Kind::SecondDesk,      Kind::RunDailyStock,    Kind::RunSalesRegister,
                               Kind::RunLedgerView,   Kind::RunStatements,    Kind::RunExciseRegisters,
                               Kind::SwitchSettings,    Kind::RebuildLedgers,   Kind::ExportSales,
                               Kind::RunStockStatement};
    walkUntilMet({76u, 1076u}, [&](std::uint32_t seed) { walk(seed, 45, kinds); },
                 {"daily stock account", "sales register", "ledger view", "final statements", "excise registers", "purchase register",
                  "ledger rebuild", "invoice print", "export", "stock statement", "stock side switched", "issue slips' count switched"},
                 true);
}

TEST_F(WalkTest, AMonthOfProductionExciseAndPayOnFixedSeeds)
{
    // Production entries, transfers, PLA deposits, duty debits, employees, pay slips and the pay
    // run among the invoices, inward notes and bills that move the same stock.
    using walk::Kind;
    const std::set<Kind> kinds{Kind::Invoice,       Kind::Inward,          Kind::Bill,        Kind::IssueSlip,
                               Kind::Production,    Kind::ChangeProduction, Kind::Transfer,    Kind::ChangeTransfer,
                               Kind::PlaDeposit,    Kind::ChangePlaDeposit, Kind::DutyDebit,   Kind::ChangeDutyDebit,
                               Kind::AddEmployee,   Kind::EditEmployee,    Kind::PaySlip,     Kind::ChangePaySlip,
                               Kind::PayRun};
    const auto walkOne = [&](std::uint32_t seed) {
        // Two employees first, so the pay slips have someone to pay from the start.
        std::vector<walk::Step> steps{{Kind::AddEmployee, seed + 1}, {Kind::AddEmployee, seed + 2}};
        for (const walk::Step &s : walk::plan(seed, 80, kinds))
            steps.push_back(s);
        walk(seed, steps);
    };
    walkUntilMet({17u, 31u, 59u}, walkOne,
                 {"production from its bill", "production typed by hand", "production entry edited", "production entry deleted",
                  "stock transfer", "stock transfer edited", "stock transfer deleted", "PLA deposit", "PLA deposit edited",
                  "PLA deposit deleted", "duty debit", "duty debit edited", "duty debit deleted", "employee added", "employee edited",
                  "pay slip", "pay slip edited", "pay slip deleted", "pay run"},
                 true);
}

// Job work and 57F4: receipts of customers' goods and their delivery challans, 57F4 challans
// and their inward notes, among the invoices, notes, bills and vouchers.
// The kinds of the other walks' own tests are left out, so this walk's plan stays as it was.
std::map<walk::Kind, int> jobWorkOnly(std::map<walk::Kind, int> weights)
{
    const std::set<walk::Kind> core = walk::coreKinds();
    for (int k = int(walk::Kind::Invoice); k <= int(walk::Kind::PrintPaySlips); ++k)
        if (!core.count(walk::Kind(k)) && !weights.count(walk::Kind(k)))
            weights[walk::Kind(k)] = 0;
    return weights;
}

const std::map<walk::Kind, int> JobWorkWeights = jobWorkOnly({
    {walk::Kind::MaterialReceipt, 12}, {walk::Kind::ChangeMaterialReceipt, 14}, {walk::Kind::DeliveryChallan, 12},
    {walk::Kind::ChangeDeliveryChallan, 12}, {walk::Kind::OutwardChallan, 12}, {walk::Kind::ChangeOutwardChallan, 14},
    {walk::Kind::InwardNote, 12}, {walk::Kind::ChangeInwardNote, 14}, {walk::Kind::Invoice, 6},
    {walk::Kind::OrderedInvoice, 3}, {walk::Kind::Inward, 4}, {walk::Kind::Bill, 4}, {walk::Kind::Receipt, 4},
    {walk::Kind::Payment, 3}, {walk::Kind::TrialBalance, 1}, {walk::Kind::SecondDesk, 2}, {walk::Kind::LockedSave, 1}});

TEST_F(WalkTest, AShortMonthOfJobWorkOnFixedSeeds)
{
    walkUntilMet({17u, 41u}, [this](std::uint32_t seed) { walk(seed, 75, JobWorkWeights); },
                 {"material receipt", "material receipt edited", "material receipt deleted", "delivery challan", "delivery challan edited",
                  "delivery challan deleted", "57F4 challan", "57F4 challan edited", "57F4 challan deleted", "57F4 inward note",
                  "57F4 inward note edited", "57F4 inward note deleted",
                  "delete of a quoted material receipt refused|delete of a quoted 57F4 challan refused"},
                 true);
}

TEST_F(WalkTest, DISABLED_ALongMonthOfJobWork)
{
    const int steps = fromEnvironment("TAVRIN_WALK_STEPS", 3000);
    walk(std::uint32_t(fromEnvironment("TAVRIN_WALK_SEED", 101)), steps, JobWorkWeights);
}

TEST_F(WalkTest, EditsDeletesAndRefusedSavesOnFixedSeeds)
{
    using walk::Kind;
    const std::set<Kind> kinds{Kind::Invoice,     Kind::OrderedInvoice, Kind::Order,        Kind::Inward,     Kind::Bill,
                               Kind::Receipt,     Kind::Payment,        Kind::LockedSave,   Kind::ReadFailsSave, Kind::EditVoucher,
                               Kind::DeleteVoucher, Kind::EditBill,     Kind::DeleteBill,   Kind::EditInward, Kind::DeleteInward,
                               Kind::EditOrder,   Kind::DeleteOrder,    Kind::SecondDesk,   Kind::EditJournal, Kind::DeleteJournal};
    walkUntilMet({41u, 43u, 57u, 61u}, [&](std::uint32_t seed) { walk(seed, 50, kinds); },
                 {"voucher edited", "voucher deleted", "bill edited", "bill deleted", "inward edited", "inward deleted", "order edited",
                  "save refused while locked", "save refused as a read failed", "journal edited", "journal deleted",
                  "order deleted|delete of an invoiced order refused"});
}

// Units, tariff headings and ledgers added, renamed and deleted among the documents that carry
// the items' own and post to the company's ledgers: a delete of one the items carry or the
// postings name is refused, and every stored name stays.
TEST_F(WalkTest, UnitsHeadingsAndLedgersAddedRenamedAndDeletedOnFixedSeeds)
{
    using walk::Kind;
    walkUntilMet({71u, 72u, 73u, 74u},
                 [this](std::uint32_t seed) { walk(seed, 40, {Kind::UnitMaster, Kind::HeadingMaster, Kind::LedgerMaster, Kind::Receipt}); },
                 {"unit added", "unit renamed", "free unit deleted", "delete of a carried unit refused", "heading added",
                  "heading edited", "free heading deleted", "delete of a carried heading refused", "ledger added", "ledger renamed",
                  "free ledger deleted", "delete of a posted ledger refused"});
}

// Items and consignees added, edited and deleted among the invoices and bills of several items
// that name them, journals typed, an order's rate changed after its invoices, a second desk's
// production, and the runs of RG23 Part I, the capital goods register, ER-6 and the pay slips.
TEST_F(WalkTest, ItemsConsigneesJournalsAndTheirRunsOnFixedSeeds)
{
    using walk::Kind;
    std::map<Kind, int> weights;
    for (int k = int(Kind::Invoice); k <= int(Kind::PrintPaySlips); ++k)
        weights[Kind(k)] = 0;
    for (const auto &[kind, weight] : std::map<Kind, int>{
             {Kind::Invoice, 2}, {Kind::OrderedInvoice, 5}, {Kind::Order, 4}, {Kind::Inward, 2}, {Kind::AddEmployee, 2}, {Kind::ItemMaster, 14},
             {Kind::ConsigneeMaster, 12}, {Kind::EnterJournal, 6}, {Kind::EditJournal, 2}, {Kind::DeleteJournal, 1},
             {Kind::OrderRate, 5}, {Kind::InvoiceOfItems, 12}, {Kind::BillOfItems, 5}, {Kind::SecondDeskMakes, 3},
             {Kind::RunPartOne, 2}, {Kind::RunCapitalGoods, 2}, {Kind::RunEr6, 2}, {Kind::PrintPaySlips, 2}})
        weights[kind] = weight;
    walkUntilMet({83u, 89u, 97u, 101u}, [&](std::uint32_t seed) { walk(seed, 60, weights); },
                 {"item added", "item edited", "named item edited", "free item deleted", "delete of a named item refused",
                  "consignee added", "consignee renamed", "free consignee deleted", "delete of a named consignee refused",
                  "journal entered", "journal of three lines entered", "invoiced order's rate edited", "supplier's order rate edited",
                  "invoice of several items", "invoice of several items to a consignee", "bill of several items",
                  "capital goods bill of several items", "second desk's production", "RG23 Part I", "capital goods register",
                  "ER-6 return", "pay slips printed|one employee's pay slips printed"});
}

TEST_F(WalkTest, DISABLED_ALongMonthOnFiveSeeds)
{
    const int steps = fromEnvironment("TAVRIN_WALK_STEPS", 20000);
    // TAVRIN_WALK_KINDS="invoice,invoice deleted,..." walks those kinds alone.
    std::set<walk::Kind> only;
    if (const char *kinds = std::getenv("TAVRIN_WALK_KINDS"))
        for (const QString &name : QString::fromUtf8(kinds).split(QLatin1Char(','), Qt::SkipEmptyParts))
            for (int k = 0; k <= int(walk::Kind::PrintPaySlips); ++k)
                if (QString::fromUtf8(walk::kindName(walk::Kind(k))) == name.trimmed())
                    only.insert(walk::Kind(k));
    if (const int one = fromEnvironment("TAVRIN_WALK_SEED", 0)) {
        walk(std::uint32_t(one), steps, only);
        return;
    }
    for (const std::uint32_t seed : {101u, 202u, 303u, 404u, 505u}) {
        walk(seed, steps);
        if (HasFailure())
            return;
    }
}

} // namespace
