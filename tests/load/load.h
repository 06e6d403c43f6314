#pragma once
// The load test's two halves: the parent that makes one company, starts the desks and checks the
// books afterwards, and the desk that saves documents through the screens. The load test and the
// desks' benchmark both run them; each program starts its desks as processes of itself, so its
// main hands `--desk` on to `deskMain`.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace load {

// What every desk knows of the company it works on.
struct Company {
    QString base;     // the program folder (BasePath)
    QString company;  // the company database: a file, or its place on the server
    QString user;     // the user database
};

// The document kinds a desk saves, in the order it saves them.
inline const QStringList &kinds()
{
    static const QStringList k{QStringLiteral("invoice"), QStringLiteral("inward"), QStringLiteral("bill"),
                               QStringLiteral("receipt"), QStringLiteral("journal"),
                               QStringLiteral("challan"), QStringLiteral("material"), QStringLiteral("slip"),
                               QStringLiteral("transfer"), QStringLiteral("production"), QStringLiteral("order"),
                               QStringLiteral("deposit"), QStringLiteral("payslip")};
    return k;
}

// The masters every desk shares. Desks alternate between two customers and two suppliers, and
// all of them sell and receive the same items, so saves meet on the same rows.
constexpr int Acme = 10, Bharat = 11, Steel = 20, Metal = 21, Cash = 1, SalesLedger = 70, PurchaseLedger = 71;
constexpr int Flange = 100, Round10 = 200, Round20 = 201;
constexpr double FlangeOpening = 100000;
inline int customerOf(int desk) { return desk % 2 ? Bharat : Acme; }
inline int supplierOf(int desk) { return desk % 2 ? Metal : Steel; }
// The supplier orders the notes are received against: four, two of each supplier, each shared by
// the desks a multiple of four apart (the same supplier's), so two desks' notes meet on one order
// line without every desk's waiting on one.
constexpr int Orders = 4;
inline int orderOf(int desk) { return desk % Orders; }
inline int orderEntry(int order) { return 678 + order; }
inline int orderNumber(int order) { return 45 + order; }
inline int orderSupplier(int order) { return order % 2 ? Metal : Steel; }
// The figures of a desk's k-th document of each kind.
inline double invoiceQuantity(int desk, int k) { return 1 + (desk + k) % 3; }
constexpr double FlangeRate = 200;
inline double inwardQuantity(int desk, int k) { return 2 + (desk + k) % 4; }
constexpr double Round10Rate = 12.5;
inline double billQuantity(int desk, int k) { return 1 + (desk * 7 + k) % 5; }
constexpr double Round20Rate = 40;
inline double receiptAmount(int desk, int k) { return 100 + 10 * ((desk + k) % 7); }
// The material the customers sent for job work: four receipts of one open line, two of each
// customer; the desks' delivery challans send it back under the pending returns' check, each
// receipt's by the desks a multiple of four apart (the same customer's), as with the orders.
constexpr int Casting = 300;
constexpr double CastingReceived = 100000;
constexpr int JobReceipts = 4;
inline int jobReceiptOf(int desk) { return 1 + desk % JobReceipts; }   // the receipt's entry and number
inline int jobReceiptCustomer(int receipt) { return (receipt - 1) % 2 ? Bharat : Acme; }
inline double challanQuantity(int desk, int k) { return 1 + (desk * 5 + k) % 4; }
// A material receipt of the desk's customer, and an issue slip to the shop floor, of the same
// material, one line each.
inline double materialQuantity(int desk, int k) { return 10 + (desk + 3 * k) % 6; }
inline double slipQuantity(int desk, int k) { return 1 + (desk + k) % 5; }
// A stock transfer of castings into the machined item.
constexpr int Machined = 301;
inline double transferQuantity(int desk, int k) { return 2 + (desk * 3 + k) % 5; }
// A journal voucher: the purchase ledger debited, cash credited.
inline double journalAmount(int desk, int k) { return 50 + 5 * ((desk * 3 + k) % 11); }
// A production entry of frames, each of two of the flat bar every desk draws on, its stock
// checked at the save. Its batch is 0: the transfers number their batches on from the largest of
// every row, and a batch typed above theirs would leave a gap in their series.
constexpr int Frame = 400, FlatBar = 500;
constexpr double FlatOpening = 100000, FlatPerFrame = 2, FlatRate = 30;
inline double productionQuantity(int desk, int k) { return 1 + (desk * 3 + k) % 4; }
// A customer's order of flanges, of the desk's customer, a number of its own.
inline QString salesOrderNumber(int desk, int k) { return QStringLiteral("SO-%1-%2").arg(desk).arg(k); }
inline double salesOrderQuantity(int desk, int k) { return 5 + (desk + k) % 3; }
// A PLA deposit in June, which reaches the openings the combined debits carried into July and
// August; each by a challan of its own.
constexpr double JulyPla = 5000, AugustPla = 6000;
inline double depositAmount(int desk, int k) { return 1000 + 100 * ((desk + 2 * k) % 5); }
inline int depositChallan(int desk, int k) { return 1000 * (desk + 1) + k + 1; }
// A pay slip of an employee of the desk's own, in one of four months two desks share.
inline int slipEmployee(int desk, int k) { return 1000 * (desk + 1) + k + 1; }
inline int slipMonth(int desk) { return 6 + desk % 4; }
inline double slipNet(int desk, int k) { return 9000 + 10 * ((desk + k) % 7); }

// The message a desk may meet while another holds the write lock; it then saves again.
inline bool isLockWait(const QString &prompt)
{
    return prompt.startsWith(QLatin1String("Could not update; the file is currently locked"));
}

// The messages a desk meets while the server is away (restarting): it says so once, keeps its
// entry, and saves again once the server is back.
inline bool isServerAway(const QString &prompt)
{
    return prompt.startsWith(QLatin1String("The connection to the database server was lost")) ||
           prompt.startsWith(QLatin1String("Could not connect to the database server"));
}

// One desk: saves `count` documents of each kind, printing one line per event on stdout
// ("saved KIND ENTRY MS K", "locked KIND", "error KIND TEXT", "lost KIND"). Returns the exit code.
// busyMs: how long a statement waits for another desk's lock (0: the program's own wait).
// stopAt: the goods inward note (from 1) whose save stops in the middle, to be killed there.
// Before the first save a desk says "ready" and waits for a line on its input, so the desks start
// saving together once every one has opened its screens.
int runDesk(const Company &company, int desk, int count, int busyMs, int stopAt = 0);
// A desk run from a program's command line (`--desk N --count K --base ... --company ... --user ...
// --busy-ms MS --stop-at K`); the exit code.
int deskMain(const QStringList &args);

// A company made for a run in a temporary folder: the folder, the files of the company and its
// user database, seeded with the masters the desks share. With `server`, the connection text of a
// server database whose user and company schemas are made already, the schemas there are seeded
// instead.
struct MadeCompany {
    QTemporaryDir dir;
    Company company;
};
std::unique_ptr<MadeCompany> makeCompany(const QString &server = {});

// What a run of desks is told.
struct Run {
    int desks = 8;
    int count = 3;
    QString fault;         // "kill": desk 0 killed in the middle of its second note's save;
                           // "restart": the server of `restartState` restarted in the middle of saves
    QString restartState;  // the state file of the test server to restart
    int busyMs = 0;        // the desks' lock wait; 0: the program's own
    std::function<void(const QString &)> say;   // where the run's own lines go (stdout when unset)
};

// What one desk said.
struct DeskReport {
    int desk = 0;
    QMap<QString, std::vector<long long>> saved;   // kind -> entries
    QMap<QString, std::vector<int>> savedK;        // kind -> the k of each saved document
    std::vector<double> times;                     // ms per save
    QStringList errors;
    int locked = 0;
    std::size_t begun = 0;                         // saves begun
    bool ready = false;                            // opened its screens
    bool killed = false;
    bool inside = false;                           // stopped in the middle of a save
    int lost = 0;                                  // times it said the server was away
    int exitCode = 0;
};

// Starts the desks as processes of this program, lets them save together once all are ready and
// waits for them; `seconds` is the time from that start to the last desk's end.
std::vector<DeskReport> runDesks(const Company &company, const Run &run, double *seconds);

// The books checked whole against what the desks said: each fault found said through `run.say`,
// then one summary line; true when none.
bool check(const Company &company, const Run &run, const std::vector<DeskReport> &reports, bool onServer);

// The saves of a run: how many, and the 95th percentile of their times in ms.
struct Figures {
    int documents = 0;
    double perSecond = 0;
    double p95Ms = 0;
};
Figures figuresOf(const std::vector<DeskReport> &reports, double seconds);

} // namespace load
