// A firm's month at random through the screens, the books checked after every step. CI walks a
// few fixed seeds; the long walk runs by name:
//   test_walk --gtest_also_run_disabled_tests --gtest_filter='*LongMonth*'
// TAVRIN_WALK_SEED and TAVRIN_WALK_STEPS choose another walk, TAVRIN_WALK_TRACE prints each step.

#include "tests/walk/walkfixture.h"

#include <cstdlib>
#include <map>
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
    std::map<std::string, int> took;
    for (const std::uint32_t seed : {13u, 29u}) {
        SCOPED_TRACE(seed);
        walk(seed, 75);
        if (HasFailure())
            return;
        for (const auto &[what, times] : m_took)
            took[what] += times;
    }
    // Every kind of step met its main path, so none of the checks was idle.
    for (const char *kind : {"invoice", "invoice against an order", "invoice deleted", "invoice edited", "issue slip", "customer's order", "inward", "bill",
                             "receipt", "payment", "party added", "party renamed", "trial balance", "second desk's journal",
                             "save refused while locked"})
        EXPECT_GT(took[kind], 0) << kind;
    EXPECT_GT(took["delete of a named party refused"] + took["free party deleted"], 0);
}

// Job work and 57F4: receipts of customers' goods and their delivery challans, 57F4 challans
// and their inward notes, among the invoices, notes, bills and vouchers.
const std::map<walk::Kind, int> JobWorkWeights = {
    {walk::Kind::MaterialReceipt, 12}, {walk::Kind::ChangeMaterialReceipt, 14}, {walk::Kind::DeliveryChallan, 12},
    {walk::Kind::ChangeDeliveryChallan, 12}, {walk::Kind::OutwardChallan, 12}, {walk::Kind::ChangeOutwardChallan, 14},
    {walk::Kind::InwardNote, 12}, {walk::Kind::ChangeInwardNote, 14}, {walk::Kind::Invoice, 6},
    {walk::Kind::OrderedInvoice, 3}, {walk::Kind::Inward, 4}, {walk::Kind::Bill, 4}, {walk::Kind::Receipt, 4},
    {walk::Kind::Payment, 3}, {walk::Kind::TrialBalance, 1}, {walk::Kind::SecondDesk, 2}, {walk::Kind::LockedSave, 1}};

TEST_F(WalkTest, AShortMonthOfJobWorkOnFixedSeeds)
{
    std::map<std::string, int> took;
    for (const std::uint32_t seed : {17u, 41u}) {
        SCOPED_TRACE(seed);
        walk(seed, 75, JobWorkWeights);
        if (HasFailure())
            return;
        for (const auto &[what, times] : m_took)
            took[what] += times;
    }
    for (const char *kind : {"material receipt", "material receipt edited", "material receipt deleted", "delivery challan",
                             "delivery challan edited", "delivery challan deleted", "57F4 challan", "57F4 challan edited",
                             "57F4 challan deleted", "57F4 inward note", "57F4 inward note edited", "57F4 inward note deleted"})
        EXPECT_GT(took[kind], 0) << kind;
    EXPECT_GT(took["delete of a quoted receipt refused"] + took["delete of a returned 57F4 challan refused"], 0);
}

TEST_F(WalkTest, DISABLED_ALongMonthOfJobWork)
{
    const int steps = fromEnvironment("TAVRIN_WALK_STEPS", 3000);
    walk(std::uint32_t(fromEnvironment("TAVRIN_WALK_SEED", 101)), steps, JobWorkWeights);
}

TEST_F(WalkTest, DISABLED_ALongMonthOnFiveSeeds)
{
    const int steps = fromEnvironment("TAVRIN_WALK_STEPS", 20000);
    if (const int one = fromEnvironment("TAVRIN_WALK_SEED", 0)) {
        walk(std::uint32_t(one), steps);
        return;
    }
    for (const std::uint32_t seed : {101u, 202u, 303u, 404u, 505u}) {
        walk(seed, steps);
        if (HasFailure())
            return;
    }
}

} // namespace
