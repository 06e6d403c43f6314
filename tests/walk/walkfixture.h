#pragma once
// A firm's month at random: a company made as the first start makes it, then a seeded walk of
// steps through the real screens (masters added, renamed and deleted, invoices, goods inward,
// supplier bills, receipts and payments, the trial balance run, a second desk's journal, a save
// made while another desk holds the file), the books checked after every step by plain SQL
// written here, not by the screens' own queries. A failing walk is replayed from a fresh company
// on ever smaller step lists until no step can be left out, and the seed and that list are said.

#include "platform/reports/reportcontrol.h"
#include "tests/app/firstdayfixture.h"
#include "tests/export/packagepeer.h"
#include "tests/support/randomamounts.h"
#include "platform/runtime/functions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class frmPO;
namespace walk {

enum class Kind {
    Invoice,
    OrderedInvoice,
    DeleteInvoice,
    EditInvoice,
    IssueSlip,
    Order,
    Inward,
    Bill,
    Receipt,
    Payment,
    AddParty,
    RenameParty,
    DeleteParty,
    TrialBalance,
    SecondDesk,
    LockedSave,
    // The runs of registers, returns and statements, and the settings switched.
    RunDailyStock,
    RunSalesRegister,
    RunLedgerView,
    RunStatements,
    RunExciseRegisters,
    SwitchSettings,
    RebuildLedgers,
    ExportSales,
    RunStockStatement,
    // Production, stores transfers, excise deposits and debits, payroll.
    Production,
    ChangeProduction,
    Transfer,
    ChangeTransfer,
    PlaDeposit,
    ChangePlaDeposit,
    DutyDebit,
    ChangeDutyDebit,
    AddEmployee,
    EditEmployee,
    PaySlip,
    ChangePaySlip,
    PayRun,
    // Job work and 57F4
    MaterialReceipt,
    ChangeMaterialReceipt,
    DeliveryChallan,
    ChangeDeliveryChallan,
    OutwardChallan,
    ChangeOutwardChallan,
    InwardNote,
    ChangeInwardNote,
    // edits, deletes and failed saves
    ReadFailsSave,
    EditVoucher,
    DeleteVoucher,
    EditBill,
    DeleteBill,
    EditInward,
    DeleteInward,
    EditOrder,
    DeleteOrder,
    UnitMaster,
    HeadingMaster,
    LedgerMaster,
    EditJournal,
    DeleteJournal,
    // items and consignees, journals typed, order rates, documents of several items, the second
    // desk's production, the excise registers and returns and the pay slips printed
    ItemMaster,
    ConsigneeMaster,
    EnterJournal,
    OrderRate,
    InvoiceOfItems,
    BillOfItems,
    SecondDeskMakes,
    RunPartOne,
    RunCapitalGoods,
    RunEr6,
    PrintPaySlips,
};
const char *kindName(Kind kind);

// One step: its kind and the seed of its own figures, so a step means the same in any replay.
// A random entry of a map the walk keeps.
template <class Map>
typename Map::iterator anyOf(Map &m, testsupport::RandomAmounts &r)
{
    auto at = m.begin();
    std::advance(at, long(r.between(0, std::int64_t(m.size()) - 1)));
    return at;
}

struct Step {
    Kind kind;
    std::uint32_t seed;
};
std::string describe(const std::vector<Step> &steps);

// The steps of a walk's seed, drawn with the kinds' weights; from `only` when it names any.
std::vector<Step> plan(std::uint32_t seed, int count, const std::set<Kind> &only = {});
// The same, the weights of some kinds replaced (0 leaves a kind out).
std::vector<Step> plan(std::uint32_t seed, int count, const std::map<Kind, int> &weights);
// The kinds of the first walk: its fixed seeds draw from these alone.
std::set<Kind> coreKinds();

// A document's ledger grid as its screen shows it, "ledger" to debit and credit summed a ledger,
// each in paise.
template <class Grid>
std::map<QString, std::pair<double, double>> ledgerGridOf(Grid *g)
{
    std::map<QString, std::pair<double, double>> out;
    for (int r = 1; r < g->Rows(); ++r) {
        const QString ledger = rt::Trim(g->TextMatrix(r, 1));
        if (ledger.isEmpty())
            continue;
        out[ledger].first += std::round(rt::Val(g->TextMatrix(r, 2)) * 100) / 100;
        out[ledger].second += std::round(rt::Val(g->TextMatrix(r, 3)) * 100) / 100;
    }
    return out;
}

// A screen's toolbar left as it was before the step: CANCEL pressed if an entry is open.
template <class Toolbar>
void cancelEntry(Toolbar &toolbar)
{
    if (toolbar[5]->Caption() == QLatin1String("CANCEL"))
        toolbar[5]->raiseClick();
}

// The first day of the month `months` after that of `d`, and the last day of `d`'s month.
inline rt::Date monthStart(rt::Date d, int months = 0)
{
    int y = d.year(), m = d.month() + months;
    while (m > 12) {
        m -= 12;
        ++y;
    }
    return rt::Date::fromYmd(y, m, 1);
}
inline rt::Date monthEnd(rt::Date d) { return rt::Date(monthStart(d, 1).serial() - 1); }

// A day and a figure as the walk's faults say them.
inline std::string dayText(rt::Date d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")).toStdString(); }
inline std::string figure(double v) { return QString::number(v, 'f', 3).toStdString(); }

// What the message boxes said, in turn.
inline QString said(const std::vector<forms::testing::Shown> &shown)
{
    QStringList out;
    for (const auto &m : shown)
        out << m.prompt;
    return out.join(QLatin1String(" | "));
}

class WalkTest : public shelltest::FirstDayDesk {
protected:
    void SetUp() override;
    void TearDown() override;

    // The walk of `seed`, `count` steps: on a fault, the seed, the fault and the shortest failing
    // step list found are added as a test failure. Returns the steps done.
    int walk(std::uint32_t seed, int count, const std::set<Kind> &only = {});
    int walk(std::uint32_t seed, int count, const std::map<Kind, int> &weights);
    // The walk of a given step list.
    int walk(std::uint32_t seed, const std::vector<Step> &steps);

    // What the last walk did, by the outcome of each step ("invoice", "free party deleted", ...).
    std::map<std::string, int> m_took;

    // Short walks, `walkOne` of each seed in turn, until every one of `outcomes` was met (one
    // written "a|b" by either), or of every seed when `everySeed`; then each is expected to have
    // been met, so none of the checks was idle.
    void walkUntilMet(std::initializer_list<std::uint32_t> seeds, const std::function<void(std::uint32_t)> &walkOne,
                      std::initializer_list<const char *> outcomes, bool everySeed = false);

    // The company of a walk's start: first start, sign-in, the ledgers, items and a supplier
    // order. Gone and made again for each replay.
    void makeCompany();
    void freshCompany();
    // Steps run in turn, the books checked after each: the faults of the first step that has any
    // (empty when none) and its index in *at.
    std::vector<std::string> run(const std::vector<Step> &steps, int *at, bool quiet);
    std::vector<Step> shrink(std::vector<Step> failing);

private:
    struct Party {
        int code;
        QString name;
        bool customer;
    };
    struct Item {
        int code;
        QString part, description, unit;
        double opening;
    };
    // A stored code and the master's name it named when saved: the query gives the name now.
    struct Named {
        QString what, sql;
        data::Params params;
        QString name;
        int partyCode = 0;   // the party it names, so a rename follows
    };

    void doStep(const Step &step, testsupport::RandomAmounts &r);
    void invoice(testsupport::RandomAmounts &r, bool locked, bool ordered = false, bool readFails = false);
    // A save pressed by `save` refused: another desk's lock held past the wait (`locked`), else a
    // read inside the save failing. The cause said, or null when the save was not refused (a
    // fault said).
    const char *refuseSave(testsupport::RandomAmounts &r, bool locked, const std::function<void()> &save);
    void deleteInvoice(testsupport::RandomAmounts &r);
    void editInvoice(testsupport::RandomAmounts &r);
    void issueSlip(testsupport::RandomAmounts &r);
    void order(testsupport::RandomAmounts &r);
    void checkOrders(bool whole);
    void inward(testsupport::RandomAmounts &r);
    void bill(testsupport::RandomAmounts &r);
    void voucher(testsupport::RandomAmounts &r, bool payment);
    void addParty(testsupport::RandomAmounts &r);
    void renameParty(testsupport::RandomAmounts &r);
    void deleteParty(testsupport::RandomAmounts &r);
    void trialBalance(testsupport::RandomAmounts &r);
    void secondDesk(testsupport::RandomAmounts &r);

    // The checks after a step; `whole` checks every stored document, not just the step's.
    void check(bool whole);
    void checkDocumentsBalance(bool whole);
    void checkStock();
    void checkNames(bool whole);
    // The ledger grid as the screen shows it before SAVE, "ledger|debit|credit" summed a ledger,
    // against the lines the save posted from `firstEntry` on.
    void checkPostedAsShown(const std::map<QString, std::pair<double, double>> &shown, long long unused,
                            const QString &what, const QString &where);
    // Every row of the document and master tables, in one text, for a before and after.
    QString snapshot();

    // The screens closed and the clerk's answers ready for the next step.
    void answerAsClerk();

    // Edits, deletes and failed saves (walkedits.cpp): the document shown again, its figures
    // changed and saved, or deleted (`remove`), through its screen.
    void editVoucher(testsupport::RandomAmounts &r, bool remove);
    void editBill(testsupport::RandomAmounts &r, bool remove);
    void editInward(testsupport::RandomAmounts &r, bool remove);
    void editOrder(testsupport::RandomAmounts &r, bool remove);
    // Units and tariff headings added, renamed and deleted through their masters; the delete of
    // one the items carry refused. The items' units and headings named from the start.
    void unitStep(testsupport::RandomAmounts &r);
    void headingStep(testsupport::RandomAmounts &r);
    void nameMasters();
    void ledgerStep(testsupport::RandomAmounts &r);
    // The second desk's journals, shown again in the journal screen, edited or deleted.
    void editJournal(testsupport::RandomAmounts &r, bool remove);
    struct Journal {
        int number;              // its JV number
        int debit, credit;       // the ledgers it moves between, by code (a rename follows)
    };
    std::map<int, Journal> m_journals;   // by entry
    std::map<int, QString> m_ledgers;    // by code, the walk's own expense ledgers standing
    std::map<int, QString> m_units;      // by code, the walk's own units standing
    std::map<int, QString> m_headings;   // by code, the walk's own headings and their tariff number
    int m_masterSerial = 0;
    int m_documentSerial = 0;            // the challans' and bills' own numbers, never taken twice
    // The names a deleted document's `what` and its lines' `line` (`what` + " line" when none is
    // given) kept, no longer checked.
    void forget(const QString &what, const QString &line = {});
    struct Voucher {
        bool payment;
        int number;      // its number in its series
        double amount;   // the net stored
    };
    std::map<int, Voucher> m_vouchers;   // by entry, the receipts and payments standing
    std::map<int, double> m_bills;       // by entry, the bills standing and their quantity
    std::map<int, double> m_goodsInwards;   // by entry, the goods inward notes standing and their quantity
    std::map<int, QString> m_orders;     // by entry, the customers' orders standing and their number
    int m_orderSerial = 1;               // the last order number taken ("SO-n")

    void fault(const std::string &text) { m_faults.push_back(m_stepText + ": " + text); }
    void took(const char *what) { ++m_took[what]; }
    long long maxEntry();
    double number(const QString &sql, const data::Params &params = {});
    // After a delete: false, with a fault naming `what` and what the screen said, while any of
    // `tables` ("Table WHERE key=?", the key bound to `entry`) still holds a row of it.
    bool deleted(const QString &what, int entry, std::initializer_list<const char *> tables, const QString &said);
    // DELETE pressed on an `InvHead` entry shown in its screen: one that other documents quote
    // stays, refused as related; any other goes whole. True when it went.
    template <class Toolbar>
    bool deleteShown(Toolbar &toolbar, const QString &what, int entry, bool quoted)
    {
        pressSave(toolbar[2]);
        const QString prompts = said(dialogs->messages());
        cancelEntry(toolbar);
        return keptIfQuoted(what, entry, quoted, prompts);
    }
    bool keptIfQuoted(const QString &what, int entry, bool quoted, const QString &said);
    // A month of the combined account's Cenvat register just run: its three heads' closings,
    // each its opening moved by the month's credits and debits, after a fault for a head that does
    // not open at `before` (when given); empty, with a fault, when the run wrote no opening.
    std::vector<double> cenvatMonthCarried(const std::string &month, const std::vector<double> &before);
    // A customer's order shown in its screen, EDIT and DELETE ready; nullptr (a fault) when it cannot be.
    frmPO *shownOrder(int entry);
    Party &pick(testsupport::RandomAmounts &r, bool customer);
    rt::Date dayOf(testsupport::RandomAmounts &r);
    void pressSave(forms::Control *button);
    bool lastSaid(const QString &text) const;

    std::vector<Party> m_parties;
    std::vector<Item> m_items;
    std::vector<Named> m_named;
    std::size_t m_namedChecked = 0;
    std::map<int, double> m_received, m_issued;   // by item, what this walk's saves moved
    struct Invoiced {
        int item;
        double quantity;
        QString order;   // the order number it serves, if any
    };
    std::map<int, Invoiced> m_invoices;             // by entry, the invoices standing
    long long m_watermark = 0;                      // the last account entry checked
    std::string m_stepText;
    std::vector<std::string> m_faults;
    int m_stepIndex = 0;
    int m_touchedParty = 0;                         // the party a master step renamed or deleted
    bool m_made = false;   // a company made already: the next walk starts from a fresh one
    int m_nextParty = 1;
    rt::Date m_monthStart;
    QStringList m_touchedOrders;                    // the order numbers a step's documents served
    bool m_slipsCount = false;                      // the settings count the issue slips in the stock
    QString m_stockSide;                            // "GIN" or "BILL": which document receives stock

    // ---- The runs of registers, returns and statements; the settings switched (walkruns.cpp)
    void prepareRuns();
    void runDailyStock(testsupport::RandomAmounts &r);
    void runSalesRegister(testsupport::RandomAmounts &r);
    void runLedgerView(testsupport::RandomAmounts &r);
    void runStatements(testsupport::RandomAmounts &r);
    void runExciseRegisters(testsupport::RandomAmounts &r);
    void switchSettings(testsupport::RandomAmounts &r);
    void rebuildLedgers(testsupport::RandomAmounts &r);
    void exportSales(testsupport::RandomAmounts &r);
    void runStockStatement(testsupport::RandomAmounts &r);
    // What each receiving document and the issue slips moved, whichever the settings count.
    void noteReceipt(bool inward, int item, double quantity);
    void noteSlip(int item, double quantity);
    // A checksum of each stored table by SQL, by lower-case name; a run's check that none but
    // its `own` tables changed.
    const QString &checksumSql();
    std::map<QString, QString> checksums();
    void checkUntouched(const std::map<QString, QString> &before, const QStringList &own, const std::string &what);
    std::unique_ptr<forms::testing::DialogScript> makeAnswers();
    std::map<int, double> m_ginIn, m_billIn, m_slipsOut;
    int m_previews = 0;
    std::unique_ptr<exporttest::PackagePeer> m_package;
    reports::ReportControl m_report;   // the runs' prints, whatever the main window's state
    // ---- Production, stores transfers, excise deposits and debits, payroll (walkmake.cpp) ----
    void makeCompanyMake();
    void production(testsupport::RandomAmounts &r);
    void changeProduction(testsupport::RandomAmounts &r);
    void transfer(testsupport::RandomAmounts &r);
    void changeTransfer(testsupport::RandomAmounts &r);
    void plaDeposit(testsupport::RandomAmounts &r);
    void changePlaDeposit(testsupport::RandomAmounts &r);
    void dutyDebit(testsupport::RandomAmounts &r);
    void changeDutyDebit(testsupport::RandomAmounts &r);
    void addEmployee(testsupport::RandomAmounts &r);
    void editEmployee(testsupport::RandomAmounts &r);
    void paySlip(testsupport::RandomAmounts &r);
    void changePaySlip(testsupport::RandomAmounts &r);
    void payRun(testsupport::RandomAmounts &r);
    // The stock an item's production entries and transfers moved, by the documents' rows.
    double madeStock(int item);
    // The PLA, the combined debits and the pay slips against their stored rows.
    void checkMake(bool whole);
    // The PLA's three heads at the end of `day` by the stored movements, a deposit left out.
    std::array<double, 3> plaAt(const rt::Date &day, int leftOut);
    void applyStock(const std::map<int, double> &moved, double sign);
    std::map<int, std::map<int, double>> m_moves;  // by entry, what a production entry or transfer moved
    std::set<int> m_transfers;                     // which of them are transfers
    std::map<int, std::array<double, 3>> m_deposits;   // by entry, the PLA deposits standing
    struct Employee {
        int number;
        QString name;
    };
    std::vector<Employee> m_employees;
    int m_nextEmployee = 1;
    int m_touchedEmployee = 0;                      // the employee an edit renamed
    // Job work and 57F4 (walkjobwork.cpp): material receipts and delivery challans, 57F4
    // challans and inward notes, each one line of one item.
    struct Moved {
        int item;
        double quantity;   // received, sent, or accepted back
    };
    void makeJobWork();
    void answerLookupRow(const std::function<bool(const QStringList &)> &match);
    const Item &jobItem(int code) const;
    void nameDocument(const QString &what, const char *head, const char *headEntry, const char *partyColumn,
                      const char *lines, const char *lineEntry, const char *itemColumn, int entry, const Party &party,
                      const QString &description);
    void materialReceipt(testsupport::RandomAmounts &r);
    void changeMaterialReceipt(testsupport::RandomAmounts &r, int mistaken = 0);
    void deliveryChallan(testsupport::RandomAmounts &r);
    void changeDeliveryChallan(testsupport::RandomAmounts &r);
    void outwardChallan(testsupport::RandomAmounts &r);
    void changeOutwardChallan(testsupport::RandomAmounts &r);
    void inwardNote(testsupport::RandomAmounts &r);
    void changeInwardNote(testsupport::RandomAmounts &r);
    double jobWorkStockMoves(int item);
    bool jobWorkNames(int party);
    void checkJobWork();
    std::vector<Party> m_subcontractors;
    std::map<int, Moved> m_receipts, m_deliveries, m_outwards, m_inwards;   // by entry, those standing
    int m_nextJob = 1;
    bool m_checkingWhole = false;                   // the checks of this step take every document
    std::map<int, std::pair<double, double>> m_stockChecked;   // by item, the walk's moves at its last check
    // ---- Items and consignees, journals typed, order rates, documents of several items, the
    // second desk's production, RG23 Part I, the capital goods register, ER-6, the pay slips
    // (walkmasters.cpp)
    void makeMasters();
    void itemMaster(testsupport::RandomAmounts &r);
    void consigneeMaster(testsupport::RandomAmounts &r);
    void enterJournal(testsupport::RandomAmounts &r);
    void orderRate(testsupport::RandomAmounts &r);
    void supplierOrderRate(testsupport::RandomAmounts &r);
    void invoiceOfItems(testsupport::RandomAmounts &r);
    void billOfItems(testsupport::RandomAmounts &r);
    void secondDeskMakes(testsupport::RandomAmounts &r);
    void runPartOne(testsupport::RandomAmounts &r);
    void runCapitalGoods(testsupport::RandomAmounts &r);
    void runEr6(testsupport::RandomAmounts &r);
    void printPaySlips(testsupport::RandomAmounts &r);
    // The consignees of a party: its delete is refused while it has any.
    bool consigneesName(int party);
    // Distinct items of the walk's and the company's, for a document of several lines.
    std::vector<const Item *> someItems(testsupport::RandomAmounts &r, int count);
    // The lines of document `entry` stored as typed, in order; the document and each line named
    // for the names check under `what`.
    void storedAsTyped(const QString &what, int entry, const std::vector<const Item *> &items,
                       const std::vector<double> &quantities, const Party &party);
    // The master `code` renamed `from` to `name`: every stored name of it follows, and those of
    // `uses` are compared now.
    void renamed(std::multimap<int, QString> &uses, int code, const QString &from, const QString &name);
    void checkMasters(bool whole);
    struct Consignee {
        int party;
        QString name;
    };
    std::map<int, Consignee> m_consignees;        // by entno, the walk's standing
    std::map<int, QString> m_itemHeadings;        // by code, the walk's own items' tariff number
    std::multimap<int, QString> m_itemUses;       // by item, the `what` of the names of it stored
    std::multimap<int, QString> m_consigneeUses;  // by consignee, the same
    int m_mastersSerial = 0;
    std::size_t m_companyItems = 0;               // the company's items, before the walk's own
};

// The next lookup window: `typed` searched in the column `caption`, the row that holds exactly
// it chosen (the first one the search offers, when none does).
void pickBy(forms::testing::DialogScript &dialogs, const QString &caption, const QString &typed);

} // namespace walk
