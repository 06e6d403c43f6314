#pragma once
// The import messages of the accounting package: one envelope around one TALLYMESSAGE, written
// line by line with CR LF line ends and the blanks the package's layout keeps. Every text and
// attribute is escaped as Qt's XML stream writer escapes it, and the tags are written as it writes
// them (an element closed with nothing in it as <NAME/>); the writer is the program's own, as a
// voucher's hundred lines through Qt's took most of an export's time.

#include "platform/runtime/variant.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace tally {

using Attributes = std::vector<std::pair<QString, QString>>;

// A message under construction. Each call writes one line unless it says otherwise.
class XmlLines {
public:
    XmlLines() { m_text.reserve(20 * 1024); }   // a voucher's message is some 17,000 characters
    void open(const QString &name, const Attributes &attributes = {});
    void openMessage();   // <TALLYMESSAGE xmlns:UDF="TallyUDF">
    void openUdf(const QString &name, const Attributes &attributes);   // inside the message
    void close();
    void text(const QString &name, const QString &value, bool endLine = true);
    void textUdf(const QString &name, const Attributes &attributes, const QString &value);
    void empty(const QString &name);
    void blanks(int count);   // blanks written as they are, outside any text
    void endLine();
    // An element begun or ended without a line end.
    void begin(const QString &name);
    void end();
    QByteArray bytes();

private:
    void start(QLatin1String prefix, const QString &name);
    void attribute(const QString &name, const QString &value);
    void finishStart();   // the pending start tag closed: ">", or "/>" for an empty element
    void escaped(const QString &text, bool inAttribute);

    QString m_text;
    std::vector<QString> m_open;   // the open elements' tags, prefix included
    bool m_inStart = false, m_inEmpty = false;
};

// Elements 1 to 13 of the envelope: on thirteen lines in the file form (the voucher), with the
// static variables to REQUESTDATA on one line in the string form (every master message).
void envelopeHead(XmlLines &out, const QString &reportName, const QString &company, bool fileForm);
void envelopeFoot(XmlLines &out);

// The master messages, each a whole string-form envelope ("All Masters").
QByteArray unitMessage(const QString &company, const QString &unitName);
QByteArray roundOffMessage(const QString &company);
struct PartyLedger {
    QString name, address, phone, fax, email;
};
QByteArray partyLedgerMessage(const QString &company, const PartyLedger &party, const QString &parent);
QByteArray ledgerMessage(const QString &company, const QString &name, const QString &group);
QByteArray groupMessage(const QString &company, const QString &name, const QString &parent);

// One voucher as stored: the head row with its party and its ledger lines.
struct VoucherHead {
    QString invType, entryType;
    rt::Variant number, chlndt, billdate, billno, remark, netamt, vatper, subtotal;
    QString voucherType;   // "Sales", or the supplier bill's voucher type name
    QString partyName;
};
struct VoucherLine {
    QString ledgerName;   // as stored, untrimmed
    double dr = 0, cr = 0;
    QString taxKind, taxName;   // VATCST and TAXNAME of the ledger
};

// The VOUCHER element. Before the party's name is written, beforeParty is told its trimmed name;
// before each line, beforeLine is told the line ledger's stored name (the master posts go there).
void writeVoucher(XmlLines &out, const VoucherHead &head, const std::vector<VoucherLine> &lines,
                  const std::function<void(const QString &)> &beforeParty,
                  const std::function<void(const QString &)> &beforeLine);

// Value forms of the messages: yyyymmdd ("" for Null or Empty) and plain numbers ("" likewise).
QString compactDate(const rt::Variant &v);
QString plainNumber(const rt::Variant &v);

} // namespace tally
