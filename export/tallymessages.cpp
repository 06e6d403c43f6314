#include "export/tallymessages.h"

#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

namespace tally {

namespace {

const QString UdfNamespace = QStringLiteral("TallyUDF");

QString trimmed(const rt::Variant &v) { return rt::Trim(v.toStringOr()); }

// Every master message: the string-form envelope around the lines body writes.
QByteArray masterEnvelope(const QString &company, const std::function<void(XmlLines &)> &body)
{
    XmlLines out;
    envelopeHead(out, QStringLiteral("All Masters"), company, false);
    out.openMessage();
    body(out);
    out.close();
    envelopeFoot(out);
    return out.bytes();
}

void nameList(XmlLines &out, const QString &name)
{
    out.open(QStringLiteral("NAME.LIST"));
    out.text(QStringLiteral("NAME"), name);
    out.close();
}

} // namespace

XmlLines::XmlLines()
{
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.setDevice(&m_buffer);
}

void XmlLines::open(const QString &name, const Attributes &attributes)
{
    m_writer.writeStartElement(name);
    for (const auto &[key, value] : attributes)
        m_writer.writeAttribute(key, value);
    endLine();
}

void XmlLines::openMessage()
{
    m_writer.writeStartElement(QStringLiteral("TALLYMESSAGE"));
    m_writer.writeNamespace(UdfNamespace, QStringLiteral("UDF"));
    endLine();
}

void XmlLines::openUdf(const QString &name, const Attributes &attributes)
{
    m_writer.writeStartElement(UdfNamespace, name);
    for (const auto &[key, value] : attributes)
        m_writer.writeAttribute(key, value);
    endLine();
}

void XmlLines::close()
{
    m_writer.writeEndElement();
    endLine();
}

void XmlLines::text(const QString &name, const QString &value, bool lineEnd)
{
    m_writer.writeTextElement(name, value);
    if (lineEnd)
        endLine();
}

void XmlLines::textUdf(const QString &name, const Attributes &attributes, const QString &value)
{
    m_writer.writeStartElement(UdfNamespace, name);
    for (const auto &[key, value2] : attributes)
        m_writer.writeAttribute(key, value2);
    m_writer.writeCharacters(value);
    m_writer.writeEndElement();
    endLine();
}

void XmlLines::empty(const QString &name)
{
    m_writer.writeEmptyElement(name);
    endLine();
}

void XmlLines::blanks(int count)
{
    m_writer.writeCharacters(QString());   // closes a pending start tag first
    m_buffer.write(QByteArray(count, ' '));
}

void XmlLines::endLine()
{
    m_writer.writeCharacters(QString());
    m_buffer.write("\r\n");
}

QByteArray XmlLines::bytes() { return m_buffer.data(); }

void envelopeHead(XmlLines &out, const QString &reportName, const QString &company, bool fileForm)
{
    out.open(QStringLiteral("ENVELOPE"));
    out.open(QStringLiteral("HEADER"));
    out.text(QStringLiteral("TALLYREQUEST"), QStringLiteral("Import Data"));
    out.close();
    out.open(QStringLiteral("BODY"));
    out.open(QStringLiteral("IMPORTDATA"));
    out.open(QStringLiteral("REQUESTDESC"));
    out.text(QStringLiteral("REPORTNAME"), reportName);
    QXmlStreamWriter &w = out.writer();
    if (fileForm) {
        out.open(QStringLiteral("STATICVARIABLES"));
        out.text(QStringLiteral("SVCURRENTCOMPANY"), company);
        out.close();
        out.close();
        out.open(QStringLiteral("REQUESTDATA"));
    } else {
        w.writeStartElement(QStringLiteral("STATICVARIABLES"));
        w.writeTextElement(QStringLiteral("SVCURRENTCOMPANY"), company);
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("REQUESTDATA"));
        out.endLine();
    }
}

void envelopeFoot(XmlLines &out)
{
    for (int i = 0; i < 4; ++i)
        out.close();   // REQUESTDATA, IMPORTDATA, BODY, ENVELOPE
}

QByteArray unitMessage(const QString &company, const QString &unitName)
{
    return masterEnvelope(company, [&](XmlLines &out) {
        out.open(QStringLiteral("UNIT"), {{QStringLiteral("NAME"), unitName}});
        out.text(QStringLiteral("NAME"), unitName);
        out.text(QStringLiteral("ORIGINALNAME"), unitName + QLatin1Char('!'));
        out.text(QStringLiteral("ISSIMPLEUNIT"), QStringLiteral("Yes"));
        out.text(QStringLiteral("DECIMALPLACES"), QStringLiteral("3"));
        out.close();
    });
}

QByteArray roundOffMessage(const QString &company)
{
    return masterEnvelope(company, [&](XmlLines &out) {
        out.open(QStringLiteral("LEDGER"));
        nameList(out, QStringLiteral("Round Off Different"));
        out.text(QStringLiteral("PARENT"), QStringLiteral("Duties & Taxes"));
        out.text(QStringLiteral("ADDITIONALNAME"), QStringLiteral("Round Off Different"));
        out.close();
    });
}

QByteArray partyLedgerMessage(const QString &company, const PartyLedger &party, const QString &parent)
{
    return masterEnvelope(company, [&](XmlLines &out) {
        out.open(QStringLiteral("LEDGER"));
        nameList(out, party.name);
        out.text(QStringLiteral("PARENT"), parent);
        out.open(QStringLiteral("ADDRESS.LIST"));
        out.text(QStringLiteral("ADDRESS"), party.address);
        out.close();
        out.text(QStringLiteral("STATENAME"), QString(), false);
        out.text(QStringLiteral("LEDGERPHONE"), party.phone, false);
        out.text(QStringLiteral("LEDGERFAX"), party.fax, false);
        out.text(QStringLiteral("EMAIL"), party.email, false);
        out.text(QStringLiteral("ADDITIONALNAME"), party.name);
        out.close();
    });
}

QByteArray ledgerMessage(const QString &company, const QString &name, const QString &group)
{
    return masterEnvelope(company, [&](XmlLines &out) {
        out.open(QStringLiteral("LEDGER"));
        nameList(out, name);
        out.text(QStringLiteral("PARENT"), group);
        out.text(QStringLiteral("TAXTYPE"), QStringLiteral("Others"));
        out.text(QStringLiteral("ADDITIONALNAME"), name);
        out.close();
    });
}

QByteArray groupMessage(const QString &company, const QString &name, const QString &parent)
{
    return masterEnvelope(company, [&](XmlLines &out) {
        out.open(QStringLiteral("GROUP"), {{QStringLiteral("NAME"), name}});
        out.text(QStringLiteral("PARENT"), parent);
        out.empty(QStringLiteral("GRPDEBITPARENT"));
        out.empty(QStringLiteral("GRPCREDITPARENT"));
        const std::pair<const char *, const char *> flags[] = {
            {"ISBILLWISEON", "Yes"}, {"ISCOSTCENTRESON", "No"}, {"ISADDABLE", "No"},
            {"ISSUBLEDGER", "Yes"}, {"ISREVENUE", "No"}, {"AFFECTSGROSSPROFIT", "No"},
            {"ISDEEMEDPOSITIVE", "No"}, {"ISCONDENSED", "No"}, {"ISGROUPFORLOANRCPT", "No"},
            {"ISGROUPFORLOANPYMNT", "No"}};
        for (const auto &[tag, value] : flags)
            out.text(QString::fromLatin1(tag), QString::fromLatin1(value));
        nameList(out, name);
        out.close();
    });
}

QString compactDate(const rt::Variant &v)
{
    if (v.isNull() || v.isEmpty() || (v.isString() && rt::Trim(v.toString()).isEmpty()))
        return {};
    const rt::Date d = v.toDate();
    return QStringLiteral("%1%2%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString plainNumber(const rt::Variant &v)
{
    if (v.isNull() || v.isEmpty())
        return {};
    return rt::CStr(v.toDouble());
}

void writeVoucher(XmlLines &out, const VoucherHead &head, const std::vector<VoucherLine> &lines,
                  const std::function<void(const QString &)> &beforeParty,
                  const std::function<void(const QString &)> &beforeLine)
{
    const bool sales = head.entryType == QLatin1String("Invoice");
    const bool supplierBill = head.invType == QLatin1String("SupPurchase");
    const QString n = QString::number(head.number.toLong());
    const QString billNo = trimmed(head.billno);
    const QString reference = supplierBill && !billNo.isEmpty() ? billNo : n;
    const QString date = compactDate(head.chlndt);
    const QString billDate =
        head.billdate.isNull() || head.billdate.isEmpty() ? QString() : rt::Format(rt::Variant(head.billdate.toDate()), QStringLiteral("dd/mm/yyyy"));
    // A purchase's party amount must be a number; a sales amount of Null stays empty.
    if (!sales && head.netamt.isNull())
        rt::raise(rt::err::InvalidUseOfNull);
    const QString partyAmount =
        head.netamt.isNull() ? QString() : rt::CStr(sales ? -head.netamt.toDouble() : head.netamt.toDouble());
    // Tags and fixed texts are literals: a voucher writes some hundred lines.
    const auto fixed = [&](const QString &tag, const QString &value) { out.text(tag, value); };

    out.open(QStringLiteral("VOUCHER"), {{QStringLiteral("VCHTYPE"), head.voucherType}, {QStringLiteral("ACTION"), QStringLiteral("Create")}});
    fixed(QStringLiteral("ISOPTIONAL"), QStringLiteral("No"));
    fixed(QStringLiteral("USEFORGAINLOSS"), QStringLiteral("No"));
    out.text(QStringLiteral("DATE"), date);
    out.text(QStringLiteral("NARRATION"), head.invType + QStringLiteral(" / ") + head.billno.toStringOr() +
                                              QStringLiteral(" / ") + billDate + QStringLiteral(" / ") +
                                              head.remark.toStringOr());
    out.text(QStringLiteral("VOUCHERTYPENAME"), head.voucherType);
    static const QStringList numbered{QStringLiteral("EI"), QStringLiteral("LI"), QStringLiteral("Purchaserejection"),
                                      QStringLiteral("SupPurchase")};
    if (numbered.contains(head.invType)) {
        out.text(QStringLiteral("VOUCHERNUMBER"), n);
        out.text(QStringLiteral("REFERENCE"), reference);
    }
    const QString party = rt::Trim(head.partyName);
    if (beforeParty)
        beforeParty(party);
    out.text(QStringLiteral("PARTYLEDGERNAME"), party);
    out.empty(QStringLiteral("CSTFORMISSUETYPE"));
    out.blanks(1);
    out.empty(QStringLiteral("CSTFORMRECVTYPE"));
    fixed(QStringLiteral("FBTPAYMENTTYPE"), QStringLiteral("Default"));
    fixed(QStringLiteral("PERSISTEDVIEW"), QStringLiteral("Invoice Voucher View"));
    fixed(QStringLiteral("DIFFACTUALQTY"), QStringLiteral("No"));
    fixed(QStringLiteral("AUDITED"), QStringLiteral("No"));
    fixed(QStringLiteral("FORJOBCOSTING"), QStringLiteral("No"));
    fixed(QStringLiteral("ISOPTIONAL"), QStringLiteral("No"));
    out.text(QStringLiteral("EFFECTIVEDATE"), date);
    fixed(QStringLiteral("USEFORINTEREST"), QStringLiteral("No"));
    fixed(QStringLiteral("USEFORGAINLOSS"), QStringLiteral("No"));
    fixed(QStringLiteral("USEFORGODOWNTRANSFER"), QStringLiteral("No"));
    fixed(QStringLiteral("USEFORCOMPOUND"), QStringLiteral("No"));
    out.text(QStringLiteral("ALTERID"), QLatin1Char(' ') + n + QLatin1Char(' '));
    fixed(QStringLiteral("EXCISEOPENING"), QStringLiteral("No"));
    fixed(QStringLiteral("USEFORFINALPRODUCTION"), QStringLiteral("No"));
    fixed(QStringLiteral("ISCANCELLED"), QStringLiteral("No"));
    fixed(QStringLiteral("HASCASHFLOW"), QStringLiteral("YES"));
    fixed(QStringLiteral("ISPOSTDATED"), QStringLiteral("No"));
    fixed(QStringLiteral("USETRACKINGNUMBER"), QStringLiteral("No"));
    fixed(QStringLiteral("ISINVOICE"), QStringLiteral("No"));
    fixed(QStringLiteral("MFGJOURNAL"), QStringLiteral("No"));
    fixed(QStringLiteral("HASDISCOUNTS"), QStringLiteral("No"));
    fixed(QStringLiteral("ASPAYSLIP"), QStringLiteral("No"));
    fixed(QStringLiteral("ISCOSTCENTRE"), QStringLiteral("No"));
    fixed(QStringLiteral("ISDELETED"), QStringLiteral("No"));
    fixed(QStringLiteral("ASORIGINAL"), QStringLiteral("Yes"));

    out.open(QStringLiteral("LEDGERENTRIES.LIST"));
    out.text(QStringLiteral("LEDGERNAME"), party);
    out.empty(QStringLiteral("GSTCLASS"));
    fixed(QStringLiteral("ISDEEMEDPOSITIVE"), sales ? QStringLiteral("Yes") : QStringLiteral("No"));
    fixed(QStringLiteral("LEDGERFROMITEM"), QStringLiteral("No"));
    fixed(QStringLiteral("REMOVEZEROENTRIES"), QStringLiteral("No"));
    fixed(QStringLiteral("ISPARTYLEDGER"), QStringLiteral("Yes"));
    out.text(QStringLiteral("AMOUNT"), partyAmount + QLatin1Char(' '));
    out.open(QStringLiteral("BILLALLOCATIONS.LIST"));
    out.text(QStringLiteral("NAME"), QLatin1Char(' ') + (sales ? n : reference));
    fixed(QStringLiteral("BILLTYPE"), QStringLiteral("New Ref"));
    out.text(QStringLiteral("AMOUNT"), partyAmount + QLatin1Char(' '));
    out.close();
    out.close();

    const QString seven(7, QLatin1Char(' ')), eight(8, QLatin1Char(' '));
    const QString rate = plainNumber(head.vatper), total = plainNumber(head.subtotal);
    for (const VoucherLine &line : lines) {
        if (beforeLine)
            beforeLine(line.ledgerName);
        // A debit line (a purchase's, or an invoice's discount) goes negative and deemed positive.
        const bool debit = line.dr != 0;
        const bool deemedPositive = !sales || debit;
        const QString amount = rt::CStr(debit ? -line.dr : line.cr);
        const bool taxed = !line.taxKind.isEmpty();
        out.open(QStringLiteral("LEDGERENTRIES.LIST"));
        out.open(QStringLiteral("BASICRATEOFINVOICETAX.LIST"), {{QStringLiteral("TYPE"), QStringLiteral("Number")}});
        out.text(QStringLiteral("BASICRATEOFINVOICETAX"), rate);
        out.close();
        if (taxed)
            out.text(QStringLiteral("TAXCLASSIFICATIONNAME"), line.taxName);
        out.empty(QStringLiteral("ROUNDTYPE"));
        out.text(QStringLiteral("LEDGERNAME"), line.ledgerName);
        out.empty(QStringLiteral("GSTCLASS"));
        fixed(QStringLiteral("ISDEEMEDPOSITIVE"), deemedPositive ? QStringLiteral("Yes") : QStringLiteral("No"));
        if (sales)
            fixed(QStringLiteral("LEDGERFROMITEM"), QStringLiteral("No"));
        fixed(QStringLiteral("REMOVEZEROENTRIES"), QStringLiteral("No"));
        fixed(QStringLiteral("ISPARTYLEDGER"), QStringLiteral("No"));
        out.text(QStringLiteral("ISLASTDEEMEDPOSITIVE"), deemedPositive ? QStringLiteral("Yes") : QStringLiteral("No"), false);
        if (sales)
            out.blanks(7);
        out.endLine();
        out.text(QStringLiteral("AMOUNT"), amount);
        out.text(QStringLiteral("PREVAMOUNT"), amount);
        out.text(QStringLiteral("PREVINVTOTALAMT"), total);
        for (const QString &tag : {QStringLiteral("BANKALLOCATIONS.LIST"), QStringLiteral("BILLALLOCATIONS.LIST"), QStringLiteral("INTERESTCOLLECTION.LIST"), QStringLiteral("AUDITENTRIES.LIST"), QStringLiteral("TAXBILLALLOCATIONS.LIST")})
            out.text(tag, seven);
        out.open(QStringLiteral("TAXOBJECTALLOCATIONS.LIST"));
        if (taxed)
            out.text(QStringLiteral("CATEGORY"), line.taxName);
        out.text(QStringLiteral("TAXTYPE"), line.taxKind);
        fixed(QStringLiteral("REFTYPE"), QStringLiteral("New Ref"));
        for (const QString &tag : {QStringLiteral("ISOPTIONAL"), QStringLiteral("ISPANVALID"), QStringLiteral("ZERORATED"), QStringLiteral("EXEMPTED"), QStringLiteral("ISSPECIALRATE"), QStringLiteral("ISDEDUCTNOW"), QStringLiteral("ISPANNOTAVAILABLE")})
            fixed(tag, QStringLiteral("No"));
        out.text(QStringLiteral("AUDITENTRIES.LIST"), eight);
        out.text(QStringLiteral("SUBCATEGORYALLOCATION.LIST"), eight);
        out.close();
        for (const QString &tag : {QStringLiteral("TDSEXPENSEALLOCATIONS.LIST"), QStringLiteral("VATSTATUTORYDETAILS.LIST"), QStringLiteral("COSTTRACKALLOCATIONS.LIST")})
            out.text(tag, seven);
        out.close();
    }

    const Attributes reference1{{QStringLiteral("DESC"), QStringLiteral("ReferenceDate")}};
    out.openUdf(QStringLiteral("REFERENCEDATE.LIST"), {{QStringLiteral("DESC"), QStringLiteral("ReferenceDate")},
                                                       {QStringLiteral("ISLIST"), QStringLiteral("YES")},
                                                       {QStringLiteral("TYPE"), QStringLiteral("Date")}});
    out.textUdf(QStringLiteral("REFERENCEDATE"), reference1, compactDate(head.billdate));
    out.close();
    out.close();
}

} // namespace tally
