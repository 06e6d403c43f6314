#pragma once
// The accounting package on this machine: its XML import server over HTTP and its ODBC driver,
// through which the export asks which ledgers and groups the package holds already.
//
// Settings (tavrin.ini): ExportTimeout (seconds, 30), ExportOdbcConnection (the ODBC connection
// text, "%1" standing for the port), ExportLedgerLookup and ExportGroupLookup (statements with one
// parameter, the name).

#include "platform/net/http.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace tally {

// The port typed on the export screen as a number from 1 to 65535; 0 when it is none.
int portNumber(const QString &portText);

QString odbcConnectionText(int port);
QString ledgerLookupStatement();
QString groupLookupStatement();
int postTimeoutSeconds();

// What the export needs of the package; the run uses PackageLink, benchmarks a stand-in.
class Package {
public:
    virtual ~Package() = default;
    virtual net::Reply post(const QByteArray &message) = 0;   // raises when no whole answer comes
    virtual bool ledgerExists(const QString &name) = 0;       // raises when the look-up fails
    virtual bool groupExists(const QString &name) = 0;
};

class PackageLink : public Package {
public:
    // Opens the ODBC connection; raises with the driver's description when it cannot.
    explicit PackageLink(int port);
    ~PackageLink() override;
    PackageLink(const PackageLink &) = delete;
    PackageLink &operator=(const PackageLink &) = delete;

    net::Reply post(const QByteArray &message) override;
    bool ledgerExists(const QString &name) override;
    bool groupExists(const QString &name) override;

private:
    bool rowFor(const QString &statement, const QString &name);
    struct Odbc;
    std::unique_ptr<Odbc> m_odbc;
    int m_port;
    int m_timeout;
};

} // namespace tally
