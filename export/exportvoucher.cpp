/*
 * Sends one voucher of the company file to the accounting package as XML. ExportVoucher drives the
 * run: it opens a link, posts the units, builds the voucher in memory, stages it on disk, posts it
 * and marks the document. While the voucher is being built, callbacks look up its ledgers and post
 * the missing ones as messages of their own, so these reach the package before the voucher that
 * names them. The Post methods rely on the company name, voucher number and link that
 * ExportVoucher sets first.
 */
#include "export/exportvoucher.h"

#include "platform/data/connection.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "state/runstate.h"

#include <QSaveFile>

namespace tally {

namespace {

const QString LineError = QStringLiteral("<LINEERROR>");
const QString Unknown = QStringLiteral("<RESPONSE>Unknown Request, cannot be processed</RESPONSE>");

QString invoiceNo(const QString &number) { return QStringLiteral("Invoice no= ") + number + QStringLiteral("  "); }

QString text(const data::Recordset &rs, const char *field) { return rs.value(QString::fromLatin1(field)).toStringOr(); }

// A single text of the company file, raising on failure: the export traps nothing.
QString firstText(const QString &sql, const data::Params &params)
{
    // A Null or empty scalar becomes an empty string, so callers can trim and compare without a
    // Null check.
    const rt::Variant v = run::CompanyConnection().scalar(sql, params);
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

} // namespace

// Tests run from the transport inwards: HTTP status, then an empty or unknown-request answer, then
// line errors. The unknown-request answer must match as a whole, so line breaks are taken out
// before the comparison, while the message shows the body as it came. The 75 blanks set the
// invoice number apart from the answer.
Verdict judgeReply(const net::Reply &reply, const QString &voucherNumber)
{
    const QString body = QString::fromUtf8(reply.body);
    if (reply.status != 200)
        return {false, QStringLiteral("HTTP status %1\r\n").arg(reply.status) + body + QString(75, QLatin1Char(' ')) +
                           invoiceNo(voucherNumber)};
    QString bare = body;
    bare.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (bare == Unknown || body.isEmpty())
        return {false, QStringLiteral("check the record") + body + invoiceNo(voucherNumber)};
    if (body.contains(LineError))
        return {false, body + QString(75, QLatin1Char(' ')) + invoiceNo(voucherNumber)};
    return {true, {}};
}

QString stagingFile()
{
    // A program path set in the run state wins; otherwise the folder reported by the system is
    // used.
    const QString folder = run::ProgramPath.isEmpty() ? sys::programFolder() : run::ProgramPath;
    return folder + QStringLiteral("/Sales.xml");
}

ExportSession::ExportSession()
    : connect([](int port) -> std::unique_ptr<Package> { return std::make_unique<PackageLink>(port); })
{
}

// Posts a master message and leaves the outcome in ExportResponse and ExportErrorPosition, which
// the callers read straight afterwards because the next post overwrites both. lastIndexOf gives -1
// when there is no error tag, so adding 1 makes 0 mean none and 21 mean index 20.
void ExportSession::post(const QByteArray &message)
{
    const net::Reply reply = TallyConnection->post(message);
    ExportResponse = QString::fromUtf8(reply.body);
    ExportErrorPosition = int(ExportResponse.lastIndexOf(LineError) + 1);
}

// Units are sent on every export without asking whether the package has them. A refused unit is
// shown to the user and the loop goes on with the next.
void ExportSession::PostUnit()
{
    data::Recordset units(run::CompanyConnection(), QStringLiteral("SELECT DISTINCT UnitName FROM UnitMaster ORDER BY UnitName"));
    for (; !units.EOF(); units.MoveNext()) {
        const QString name = rt::Trim(text(units, "UnitName"));
        post(unitMessage(ExportCompanyName, name));
        if (ExportErrorPosition != 0)
            forms::MsgBox(ExportResponse + invoiceNo(ExportVoucherNumber) + name + QLatin1Char(' '), forms::vbOKOnly);
    }
    post(roundOffMessage(ExportCompanyName));
}

// The column is trimmed in the query but the parameter is not, so the name must arrive trimmed.
// The message carries the spelling stored in PartyMaster; a name with no row there posts nothing.
void ExportSession::PostPartyLedger(const QString &name, const QString &entryType)
{
    data::Recordset party(run::CompanyConnection(),
                          QStringLiteral("SELECT partyname, Address, Contactno, faxno, email FROM PartyMaster WHERE upper(trim(partyname))=upper(?)"),
                          {name});
    if (party.EOF())
        return;
    const PartyLedger ledger{rt::Trim(text(party, "partyname")), rt::Trim(text(party, "Address")),
                             rt::Trim(text(party, "Contactno")), rt::Trim(text(party, "faxno")),
                             rt::Trim(text(party, "email"))};
    post(partyLedgerMessage(ExportCompanyName, ledger,
                            entryType == QLatin1String("Invoice") ? QStringLiteral("Sundry Debtors")
                                                                  : QStringLiteral("Sundry Creditors")));
}

void ExportSession::PostLedger(const QString &name)
{
    data::Recordset ledger(run::CompanyConnection(),
                           QStringLiteral("SELECT partyname, groupcode FROM PartyMaster WHERE upper(trim(partyname))=upper(?)"), {name});
    if (ledger.EOF())
        return;
    const QString ledgerName = rt::Trim(text(ledger, "partyname"));
    const QString group = rt::Trim(firstText(QStringLiteral("SELECT GroupName FROM GroupMaster WHERE GroupCode=?"),
                                             {ledger.value(QStringLiteral("groupcode"))}));
    // The group goes first because the ledger message names it as its parent.
    PostGroup(group, ledgerName);
    post(ledgerMessage(ExportCompanyName, ledgerName, group));
}

// Does nothing when the package already has the group. Otherwise the group is posted under the
// parent named in GroupMaster; ledgerName serves only to tell the user which ledger was being
// handled.
void ExportSession::PostGroup(const QString &groupName, const QString &ledgerName)
{
    if (TallyConnection->groupExists(groupName))
        return;
    const QString parent =
        rt::Trim(firstText(QStringLiteral("SELECT undername FROM GroupMaster WHERE GroupName=?"), {groupName}));
    post(groupMessage(ExportCompanyName, groupName, parent));
    if (ExportErrorPosition != 0)
        forms::MsgBox(ExportResponse + invoiceNo(ExportVoucherNumber) + ledgerName + QLatin1Char(' '), forms::vbOKOnly);
}

bool ExportSession::WriteVoucherMessage(XmlLines &out, int chlnno, int entryno)
{
    data::Connection &db = run::CompanyConnection();
    data::Recordset headRow(
        db,
        QStringLiteral("SELECT h.invtype, h.entrytype, h.chlnno, h.chlndt, h.BillDate, h.billno, h.remark, h.netamt, "
                       "h.vatper, h.subtotal, h.acno, p.partyname FROM InvHead h JOIN PartyMaster p ON p.partycode=h.partycode "
                       "WHERE h.chlnno=? AND h.ENTRYNO=?") +
            (reExport ? QString() : QStringLiteral(" AND h.exporttally='Y'")) + QStringLiteral(" ORDER BY h.chlnno"),
        {chlnno, entryno});
    // Returns before out is touched. The inner join means that a head whose party has no
    // PartyMaster row also ends here, as does one not marked 'Y' unless reExport is set.
    if (headRow.EOF())
        return false;
    VoucherHead head;
    head.invType = text(headRow, "invtype");
    head.entryType = text(headRow, "entrytype");
    head.number = headRow.value(QStringLiteral("chlnno"));
    head.chlndt = headRow.value(QStringLiteral("chlndt"));
    head.billdate = headRow.value(QStringLiteral("BillDate"));
    head.billno = headRow.value(QStringLiteral("billno"));
    head.remark = headRow.value(QStringLiteral("remark"));
    head.netamt = headRow.value(QStringLiteral("netamt"));
    head.vatper = headRow.value(QStringLiteral("vatper"));
    head.subtotal = headRow.value(QStringLiteral("subtotal"));
    head.partyName = text(headRow, "partyname");
    const bool sales = head.entryType == QLatin1String("Invoice");
    head.voucherType = head.invType == QLatin1String("SupPurchase")
                           ? firstText(QStringLiteral("SELECT ACName FROM AccountHead WHERE acno=?"),
                                       {headRow.value(QStringLiteral("acno"))})
                           : QStringLiteral("Sales");

    std::vector<VoucherLine> lines;
    // The row with SRNO 1 is left out; the party's amount comes from the head's netamt instead.
    data::Recordset lineRows(
        db,
        QStringLiteral("SELECT p.partyname, a.DR, a.CR, p.VATCST, p.TAXNAME FROM account a "
                       "JOIN PartyMaster p ON p.partycode=a.ledgercode WHERE a.EntryNo=? AND a.chlnno=? AND a.SRNO<>1 AND ") +
            (sales ? QStringLiteral("a.type IN ('EI','LI','Purchaserejection')") : QStringLiteral("a.type='SupPurchase'")) +
            QStringLiteral(" ORDER BY a.SRNO"),
        {entryno, chlnno});
    for (; !lineRows.EOF(); lineRows.MoveNext())
        lines.push_back({text(lineRows, "partyname"), lineRows.value(QStringLiteral("DR")).toDoubleOr(),
                         lineRows.value(QStringLiteral("CR")).toDoubleOr(), text(lineRows, "VATCST"),
                         text(lineRows, "TAXNAME")});

    // The lines were read in full beforehand, so the callbacks are free to run queries and posts
    // while the voucher is written. Each post builds its own XmlLines and leaves out alone.
    out.openMessage();
    writeVoucher(
        out, head, lines,
        [&](const QString &party) {
            if (!TallyConnection->ledgerExists(party))
                PostPartyLedger(party, head.entryType);
        },
        [&](const QString &ledger) {
            if (!TallyConnection->ledgerExists(ledger))
                PostLedger(rt::Trim(ledger));
        });
    out.close();
    return true;
}

Outcome ExportSession::ExportVoucher(int chlnno, int entryno)
{
    ExportVoucherNumber = QString::number(chlnno);
    ExportCompanyName = firstText(QStringLiteral("SELECT NAME FROM ClientMaster WHERE CLIENTCODE=?"), {run::CompanyCode});
    const int port = portNumber(ExportPort);
    if (port == 0)
        rt::raise(rt::err::InvalidProcedureCall, QStringLiteral("The port must be a number from 1 to 65535."));
    // The old link is destroyed before the new one is made, so the two are not open side by side.
    TallyConnection.reset();
    TallyConnection = connect(port);

    PostUnit();
    XmlLines out;
    envelopeHead(out, QStringLiteral("Vouchers"), ExportCompanyName, true);
    const bool written = WriteVoucherMessage(out, chlnno, entryno);
    envelopeFoot(out);
    const QByteArray message = out.bytes();
    // QSaveFile replaces the target on commit, so a failed write leaves the previous Sales.xml as
    // it was. The file is written even when no voucher qualified; it then holds an envelope with
    // no message in it.
    QSaveFile staging(stagingFile());
    if (!staging.open(QIODevice::WriteOnly) || staging.write(message) != message.size() || !staging.commit())
        rt::raise(75, QStringLiteral("Path/File access error: ") + stagingFile());
    if (!written)
        return Outcome::NothingToSend;

    // Posted directly and not through post(), because judgeReply also needs the HTTP status.
    const net::Reply reply = TallyConnection->post(message);
    ExportResponse = QString::fromUtf8(reply.body);
    ExportErrorPosition = int(ExportResponse.lastIndexOf(LineError) + 1);
    const Verdict verdict = judgeReply(reply, ExportVoucherNumber);
    if (!verdict.accepted) {
        forms::MsgBox(verdict.message, forms::vbOKOnly);
        return Outcome::Refused;
    }
    data::Connection &db = run::CompanyConnection();
    // Its one row's mark: beside other desks' saves, no lock of its own.
    data::Transaction marking(db);
    // WriteVoucherMessage picks documents marked 'Y', so 'N' takes this one out of later runs
    // unless reExport is set. A refused voucher returned earlier and keeps its mark for another
    // try.
    db.execute(QStringLiteral("UPDATE InvHead SET exporttally='N' WHERE ENTRYNO=?"), {entryno});
    marking.commit();
    return Outcome::Accepted;
}

} // namespace tally
