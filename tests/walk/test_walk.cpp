// A firm's month at random through the screens, the books checked after every step. CI walks a
// few fixed seeds; the long walk runs by name:
//   test_walk --gtest_also_run_disabled_tests --gtest_filter='*LongMonth*'
// TAVRIN_WALK_SEED and TAVRIN_WALK_STEPS choose another walk, TAVRIN_WALK_TRACE prints each step.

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

// The documents saved, then shown again and edited or deleted, and saves refused halfway (a read
// failing inside, another desk's lock): the books hold after each.
TEST_F(WalkTest, EditsDeletesAndRefusedSavesOnFixedSeeds)
{
    using walk::Kind;
    const std::set<Kind> kinds{Kind::Invoice,     Kind::OrderedInvoice, Kind::Order,        Kind::Inward,     Kind::Bill,
                               Kind::Receipt,     Kind::Payment,        Kind::LockedSave,   Kind::ReadFailsSave, Kind::EditVoucher,
                               Kind::DeleteVoucher, Kind::EditBill,     Kind::DeleteBill,   Kind::EditInward, Kind::DeleteInward,
                               Kind::EditOrder,   Kind::DeleteOrder,    Kind::SecondDesk,   Kind::EditJournal, Kind::DeleteJournal};
    const char *outcomes[] = {"voucher edited", "voucher deleted", "bill edited", "bill deleted", "inward edited", "inward deleted",
                              "order edited", "save refused while locked", "save refused as a read failed", "journal edited",
                              "journal deleted"};
    std::map<std::string, int> took;
    // Short walks until each kind met its main path.
    for (const std::uint32_t seed : {41u, 43u, 57u, 61u}) {
        SCOPED_TRACE(seed);
        walk(seed, 50, kinds);
        if (HasFailure())
            return;
        for (const auto &[what, times] : m_took)
            took[what] += times;
        if (std::all_of(std::begin(outcomes), std::end(outcomes), [&](const char *o) { return took[o] > 0; }) &&
            took["order deleted"] + took["delete of an invoiced order refused"] > 0)
            break;
    }
    for (const char *kind : outcomes)
        EXPECT_GT(took[kind], 0) << kind;
    EXPECT_GT(took["order deleted"] + took["delete of an invoiced order refused"], 0);
}

// Units, tariff headings and ledgers added, renamed and deleted among the documents that carry
// the items' own and post to the company's ledgers: a delete of one the items carry or the
// postings name is refused, and every stored name stays.
TEST_F(WalkTest, UnitsHeadingsAndLedgersAddedRenamedAndDeletedOnFixedSeeds)
{
    using walk::Kind;
    const char *outcomes[] = {"unit added", "unit renamed", "free unit deleted", "delete of a carried unit refused",
                              "heading added", "heading edited", "free heading deleted", "delete of a carried heading refused",
                              "ledger added", "ledger renamed", "free ledger deleted", "delete of a posted ledger refused"};
    std::map<std::string, int> took;
    // Short walks until each master's every outcome was met.
    for (const std::uint32_t seed : {71u, 72u, 73u, 74u}) {
        SCOPED_TRACE(seed);
        walk(seed, 40, {Kind::UnitMaster, Kind::HeadingMaster, Kind::LedgerMaster, Kind::Receipt});
        if (HasFailure())
            return;
        for (const auto &[what, times] : m_took)
            took[what] += times;
        if (std::all_of(std::begin(outcomes), std::end(outcomes), [&](const char *o) { return took[o] > 0; }))
            break;
    }
    for (const char *kind : outcomes)
        EXPECT_GT(took[kind], 0) << kind;
}

TEST_F(WalkTest, DISABLED_ALongMonthOnFiveSeeds)
{
    const int steps = fromEnvironment("TAVRIN_WALK_STEPS", 20000);
    // TAVRIN_WALK_KINDS="invoice,invoice deleted,..." walks those kinds alone.
    std::set<walk::Kind> only;
    if (const char *kinds = std::getenv("TAVRIN_WALK_KINDS"))
        for (const QString &name : QString::fromUtf8(kinds).split(QLatin1Char(','), Qt::SkipEmptyParts))
            for (int k = 0; k <= int(walk::Kind::DeleteOrder) + 64; ++k)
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
