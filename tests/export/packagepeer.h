#pragma once
// A stand-in for the accounting package: an HTTP endpoint on a loopback socket that records every
// request and answers from a script, and the package's ledgers and groups in a SQLite file that
// the SQLite ODBC driver reads, filled as master messages arrive.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace exporttest {

struct Answer {
    enum Mode { Normal, Hang, CutShort };
    int status = 200;
    QByteArray body = "<RESPONSE><CREATED>1</CREATED></RESPONSE>";
    Mode mode = Normal;
};

// One request as the package saw it.
struct Request {
    QByteArray headers, body;
    QString report;   // REPORTNAME
    QString kind;     // the first element inside TALLYMESSAGE: UNIT, LEDGER, GROUP, VOUCHER, or empty
    QString name;     // the master's name, or the voucher's VOUCHERNUMBER
    QString label() const { return kind + QLatin1Char(' ') + name; }
};

Request readRequest(const QByteArray &headers, const QByteArray &body);

class PackagePeer {
public:
    explicit PackagePeer(const QString &ledgerFile);
    ~PackagePeer();
    int port() const { return m_port; }
    // The answer to each request; masters the answer accepts join the package's lists.
    void setScript(std::function<Answer(const Request &)> script);
    std::vector<Request> requests() const;
    QStringList labels() const;
    void addLedger(const QString &name);
    void addGroup(const QString &name);   // a group whose primary group is the name
    // The ODBC connection text and look-ups that reach the ledger file.
    void useInSettings() const;

private:
    void serve();
    void handle(int client);
    void remember(const Request &request);
    QString m_file;
    int m_listener = -1, m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    std::vector<Request> m_requests;
    std::function<Answer(const Request &)> m_script;
    std::thread m_thread;
};

// A port on which nothing listens.
int closedPort();

} // namespace exporttest
