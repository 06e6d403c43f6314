#pragma once
// The load test's two halves: the parent that makes one company, starts the desks and checks the
// books afterwards, and the desk that saves documents through the screens.

#include <QString>
#include <QStringList>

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
                               QStringLiteral("receipt")};
    return k;
}

// The masters every desk shares. Desks alternate between two customers and two suppliers, and
// all of them sell and receive the same items, so saves meet on the same rows.
constexpr int Acme = 10, Bharat = 11, Steel = 20, Metal = 21, Cash = 1, SalesLedger = 70, PurchaseLedger = 71;
constexpr int Flange = 100, Round10 = 200, Round20 = 201;
constexpr double FlangeOpening = 100000;
inline int customerOf(int desk) { return desk % 2 ? Bharat : Acme; }
inline int supplierOf(int desk) { return desk % 2 ? Metal : Steel; }
// The figures of a desk's k-th document of each kind.
inline double invoiceQuantity(int desk, int k) { return 1 + (desk + k) % 3; }
constexpr double FlangeRate = 200;
inline double inwardQuantity(int desk, int k) { return 2 + (desk + k) % 4; }
constexpr double Round10Rate = 12.5;
inline double billQuantity(int desk, int k) { return 1 + (desk * 7 + k) % 5; }
constexpr double Round20Rate = 40;
inline double receiptAmount(int desk, int k) { return 100 + 10 * ((desk + k) % 7); }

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
int runDesk(const Company &company, int desk, int count, int busyMs, int stopAt = 0);

} // namespace load
