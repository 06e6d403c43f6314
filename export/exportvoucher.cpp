#include "export/exportvoucher.h"

#include "platform/data/connection.h"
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
    const rt::Variant v = run::CompanyConnection().scalar(sql, params);
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

} // namespace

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
    const QString folder = run::ProgramPath.isEmpty() ? sys::programFolder() : run::ProgramPath;
    return folder + QStringLiteral("/Sales.xml");
}

ExportSession::ExportSession()
    : connect([](int port) -> std::unique_ptr<Package> { return std::make_unique<PackageLink>(port); })
{
}

void ExportSession::post(const QByteArray &message)
{
    const net::Reply reply = TallyConnection->post(message);
    ExportResponse = QString::fromUtf8(reply.body);
    ExportErrorPosition = int(ExportResponse.lastIndexOf(LineError) + 1);
}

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

void ExportSession::PostPartyLedger(const QString &name, const QString &entryType)
{
    data::Recordset party(run::CompanyConnection(),
                          QStringLiteral("SELECT partyname, Address, Contactno, faxno, email FROM PartyMaster WHERE trim(partyname)=? COLLATE NOCASE"),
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
                           QStringLiteral("SELECT partyname, groupcode FROM PartyMaster WHERE trim(partyname)=? COLLATE NOCASE"), {name});
    if (ledger.EOF())
        return;
    const QString ledgerName = rt::Trim(text(ledger, "partyname"));
    const QString group = rt::Trim(firstText(QStringLiteral("SELECT GroupName FROM GroupMaster WHERE GroupCode=?"),
                                             {ledger.value(QStringLiteral("groupcode"))}));
    PostGroup(group, ledgerName);
    post(ledgerMessage(ExportCompanyName, ledgerName, group));
}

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
    // The head (its first row by number), its voucher type's name and its ledger lines in one
    // statement: a server answers each in a round trip of its own. A sales voucher's lines are its
    // invoice postings, a supplier bill's its purchase postings; the first posting (the party's)
    // is written from the head.
    data::Recordset rows(
        db,
        QStringLiteral("WITH hd AS (SELECT h.invtype, h.entrytype, h.chlnno, h.chlndt, h.BillDate, h.billno, h.remark, "
                       "h.netamt, h.vatper, h.subtotal, p.partyname, "
                       "(SELECT ACName FROM AccountHead WHERE acno=h.acno LIMIT 1) AS vouchertype, "
                       "CASE WHEN h.entrytype = 'Invoice' COLLATE BINARY THEN 1 ELSE 0 END AS sales "
                       "FROM InvHead h JOIN PartyMaster p ON p.partycode=h.partycode WHERE h.chlnno=?1 AND h.ENTRYNO=?2") +
            (reExport ? QString() : QStringLiteral(" AND h.exporttally='Y'")) +
            QStringLiteral(" ORDER BY h.chlnno LIMIT 1) "
                           "SELECT hd.*, l.partyname AS ledgername, l.DR, l.CR, l.VATCST, l.TAXNAME, l.SRNO AS line "
                           "FROM hd LEFT JOIN (SELECT p.partyname, a.DR, a.CR, p.VATCST, p.TAXNAME, a.SRNO, a.type "
                           "FROM account a JOIN PartyMaster p ON p.partycode=a.ledgercode "
                           "WHERE a.EntryNo=?2 AND a.chlnno=?1 AND a.SRNO<>1) l "
                           "ON (hd.sales = 1 AND l.type IN ('EI','LI','Purchaserejection')) "
                           "OR (hd.sales = 0 AND l.type='SupPurchase') "
                           "ORDER BY l.SRNO"),
        {chlnno, entryno});
    if (rows.EOF())
        return false;
    VoucherHead head;
    head.invType = text(rows, "invtype");
    head.entryType = text(rows, "entrytype");
    head.number = rows.value(QStringLiteral("chlnno"));
    head.chlndt = rows.value(QStringLiteral("chlndt"));
    head.billdate = rows.value(QStringLiteral("BillDate"));
    head.billno = rows.value(QStringLiteral("billno"));
    head.remark = rows.value(QStringLiteral("remark"));
    head.netamt = rows.value(QStringLiteral("netamt"));
    head.vatper = rows.value(QStringLiteral("vatper"));
    head.subtotal = rows.value(QStringLiteral("subtotal"));
    head.partyName = text(rows, "partyname");
    if (head.invType == QLatin1String("SupPurchase")) {
        const rt::Variant type = rows.value(QStringLiteral("vouchertype"));
        head.voucherType = type.isNull() || type.isEmpty() ? QString() : type.toString();
    } else {
        head.voucherType = QStringLiteral("Sales");
    }

    std::vector<VoucherLine> lines;
    for (; !rows.EOF(); rows.MoveNext())
        if (!rows.value(QStringLiteral("line")).isNull())
            lines.push_back({text(rows, "ledgername"), rows.value(QStringLiteral("DR")).toDoubleOr(),
                             rows.value(QStringLiteral("CR")).toDoubleOr(), text(rows, "VATCST"), text(rows, "TAXNAME")});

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
    TallyConnection.reset();
    TallyConnection = connect(port);

    PostUnit();
    XmlLines out;
    envelopeHead(out, QStringLiteral("Vouchers"), ExportCompanyName, true);
    const bool written = WriteVoucherMessage(out, chlnno, entryno);
    envelopeFoot(out);
    const QByteArray message = out.bytes();
    QSaveFile staging(stagingFile());
    if (!staging.open(QIODevice::WriteOnly) || staging.write(message) != message.size() || !staging.commit())
        rt::raise(75, QStringLiteral("Path/File access error: ") + stagingFile());
    if (!written)
        return Outcome::NothingToSend;

    const net::Reply reply = TallyConnection->post(message);
    ExportResponse = QString::fromUtf8(reply.body);
    ExportErrorPosition = int(ExportResponse.lastIndexOf(LineError) + 1);
    const Verdict verdict = judgeReply(reply, ExportVoucherNumber);
    if (!verdict.accepted) {
        forms::MsgBox(verdict.message, forms::vbOKOnly);
        return Outcome::Refused;
    }
    data::Connection &db = run::CompanyConnection();
    data::Transaction marking(db);
    db.execute(QStringLiteral("UPDATE InvHead SET exporttally='N' WHERE ENTRYNO=?"), {entryno});
    marking.commit();
    return Outcome::Accepted;
}

} // namespace tally
