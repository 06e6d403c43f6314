#pragma once
// The export of one voucher end to end: every unit and the rounding ledger, the voucher's message
// with the party and line ledgers (and their groups) the package lacks posted before it, then the
// voucher's own post, judged, and the document marked exported when the package accepted it.

#include "export/packagelink.h"
#include "export/tallymessages.h"

#include <QString>
#include <functional>
#include <memory>

namespace tally {

enum class Outcome { Accepted, Refused, NothingToSend };

struct Verdict {
    bool accepted = false;
    QString message;   // shown when refused
};

// Accepted only on status 200 with a non-empty answer that holds no "<LINEERROR>" and is not the
// package's "cannot be processed" answer once every CR and LF is gone.
Verdict judgeReply(const net::Reply &reply, const QString &voucherNumber);

// The run-wide values of the export, one per run of the export frame.
class ExportSession {
public:
    ExportSession();

    bool reExport = false;              // "Re-Export" ticked: exported documents qualify too
    QString ExportVoucherNumber, ExportCompanyName, ExportPort;
    QString ExportResponse;
    int ExportErrorPosition = 0;        // 1-based place of the last "<LINEERROR>", 0 for none
    std::unique_ptr<Package> TallyConnection;
    // Makes the package link for a port; tests and benchmarks put their own in.
    std::function<std::unique_ptr<Package>(int port)> connect;

    Outcome ExportVoucher(int chlnno, int entryno);

    void PostUnit();
    void PostPartyLedger(const QString &name, const QString &entryType);
    void PostLedger(const QString &name);
    void PostGroup(const QString &groupName, const QString &ledgerName);
    // Writes the voucher's TALLYMESSAGE into out; false, writing nothing, when no head row qualifies.
    bool WriteVoucherMessage(XmlLines &out, int chlnno, int entryno);

private:
    void post(const QByteArray &message);
};

// The staging file "Sales.xml" of the program folder: the last voucher's envelope.
QString stagingFile();

} // namespace tally
