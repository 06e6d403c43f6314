/*
 * Builds the XML that the accounting package imports. XmlLines is the writer: it appends to one
 * string, keeps a stack of open tags and holds back the end of a start tag until it knows whether
 * attributes, content or a close follows. The master messages for units, ledgers and groups are
 * complete documents made by masterEnvelope, while writeVoucher writes only the VOUCHER element
 * into a message its caller has opened and will close. Opens and closes must balance, since close
 * takes no name and ends whatever is innermost.
 */
#include "export/tallymessages.h"

#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <algorithm>

namespace tally {

namespace {

const QString UdfNamespace = QStringLiteral("TallyUDF");

QString trimmed(const rt::Variant &v) { return rt::Trim(v.toStringOr()); }

// Every master message: the string-form envelope around the lines body writes.
QByteArray masterEnvelope(const QString &company, const std::function<void(XmlLines &)> &body)
{
    // The body must close everything it opens: the close after it is meant for TALLYMESSAGE, and
    // envelopeFoot then ends the four envelope elements.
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

namespace {
// A character written as it is, in a text or an attribute.
bool isPlain(QChar c)
{
    // Tab, CR and LF are below 0x20 and so not plain, although XML allows them; they go through
    // the switch in escaped, which treats texts and attributes differently.
    const char16_t u = c.unicode();
    return !(u < 0x20 || u == '<' || u == '>' || u == '&' || u == '"' || u >= 0xFFFE);
}
} // namespace

void XmlLines::escaped(const QString &text, bool inAttribute)
{
    // Most texts have nothing to escape: appended whole, up to the first character that has.
    const QChar *chars = text.constData();
    const qsizetype n = text.size();
    qsizetype plain = 0;
    // For "Nuts & Bolts" the first five characters are copied in one go and the loop below handles
    // the rest, starting at the ampersand.
    while (plain < n && isPlain(chars[plain]))
        ++plain;
    m_text.append(chars, plain);
    if (plain == n)
        return;
    for (const QChar c : QStringView(text).mid(plain)) {
        switch (c.unicode()) {
        case '<': m_text.append(QLatin1String("&lt;")); break;
        case '>': m_text.append(QLatin1String("&gt;")); break;
        case '&': m_text.append(QLatin1String("&amp;")); break;
        case '"': m_text.append(QLatin1String("&quot;")); break;
        // An XML parser turns a raw tab or line break in an attribute into a space, so there they
        // are written as character references. In element text they stay as they are.
        case '\t': inAttribute ? m_text.append(QLatin1String("&#9;")) : m_text.append(c); break;
        case '\n': inAttribute ? m_text.append(QLatin1String("&#10;")) : m_text.append(c); break;
        case '\r': inAttribute ? m_text.append(QLatin1String("&#13;")) : m_text.append(c); break;
        default:
            // Characters XML cannot carry are left out.
            if (c.unicode() > 0x1f && c.unicode() < 0xFFFE)
                m_text.append(c);
            break;
        }
    }
}

// Completes a start tag that still lacks its end; without a pending one it does nothing, so
// writers can call it freely. An empty element is finished by the same stroke and leaves the
// stack, as no end tag will follow.
void XmlLines::finishStart()
{
    if (!m_inStart)
        return;
    if (m_inEmpty) {
        m_text.append(QLatin1String("/>"));
        m_open.pop_back();
    } else {
        m_text.append(QLatin1Char('>'));
    }
    m_inStart = m_inEmpty = false;
}

// Leaves the tag unfinished so that attributes can still be added; the parent's pending tag is
// completed first. The stack keeps the prefixed form, such as UDF:REFERENCEDATE, so that the end
// tag matches.
void XmlLines::start(QLatin1String prefix, const QString &name)
{
    finishStart();
    QString tag = prefix.isEmpty() ? name : prefix + QLatin1Char(':') + name;
    m_text.append(QLatin1Char('<'));
    m_text.append(tag);
    m_open.push_back(std::move(tag));
    m_inStart = true;
}

// Must come straight after start, while the tag is still pending; once the closing bracket is
// written, the text would land in the element's content.
void XmlLines::attribute(const QString &name, const QString &value)
{
    m_text.append(QLatin1Char(' '));
    m_text.append(name);
    m_text.append(QLatin1String("=\""));
    escaped(value, true);
    m_text.append(QLatin1Char('"'));
}

// Unlike open, adds no line end, so the content can follow on the same line.
void XmlLines::begin(const QString &name) { start({}, name); }

void XmlLines::end()
{
    if (m_open.empty())
        return;
    // A tag still pending has no content and collapses to the short form: begin then end on X
    // gives <X/>. After open this cannot happen, because its line end has already completed the
    // tag.
    if (m_inStart && !m_inEmpty) {   // nothing written inside
        m_text.append(QLatin1String("/>"));
        m_inStart = false;
        m_open.pop_back();
        return;
    }
    finishStart();
    if (m_open.empty())
        return;
    m_text.append(QLatin1String("</"));
    m_text.append(m_open.back());
    m_text.append(QLatin1Char('>'));
    m_open.pop_back();
}

// The line end also completes the start tag, so LEDGER gives <LEDGER> and CRLF, and the matching
// close writes </LEDGER> on a line of its own.
void XmlLines::open(const QString &name, const Attributes &attributes)
{
    start({}, name);
    for (const auto &[key, value] : attributes)
        attribute(key, value);
    endLine();
}

void XmlLines::openMessage()
{
    start({}, QStringLiteral("TALLYMESSAGE"));
    // Declares the UDF prefix, so elements from openUdf and textUdf have to stand inside this one.
    attribute(QStringLiteral("xmlns:UDF"), UdfNamespace);
    endLine();
}

void XmlLines::openUdf(const QString &name, const Attributes &attributes)
{
    start(QLatin1String("UDF"), name);
    for (const auto &[key, value] : attributes)
        attribute(key, value);
    endLine();
}

void XmlLines::close()
{
    end();
    endLine();
}

// Writes a whole element without touching the stack of open tags. The name is copied as it is, so
// it must be a valid tag; the value alone is escaped.
void XmlLines::text(const QString &name, const QString &value, bool lineEnd)
{
    finishStart();
    if (std::all_of(value.cbegin(), value.cend(), isPlain)) {
        // Most elements: written in one step, as a voucher has hundreds of them.
        const qsizetype at = m_text.size(), tag = name.size(), n = value.size();
        // The 5 covers the brackets and the slash of both tags, the 2 the CRLF. NAME with "Kgs"
        // takes 2*4+3+5+2 = 18 characters. The size must match the writes below exactly, since
        // they go through a raw pointer.
        m_text.resize(at + 2 * tag + n + 5 + (lineEnd ? 2 : 0));
        QChar *p = m_text.data() + at;
        const auto put = [&p](const QString &s) {
            std::copy(s.cbegin(), s.cend(), p);
            p += s.size();
        };
        *p++ = u'<';
        put(name);
        *p++ = u'>';
        put(value);
        *p++ = u'<';
        *p++ = u'/';
        put(name);
        *p++ = u'>';
        if (lineEnd) {
            *p++ = u'\r';
            *p++ = u'\n';
        }
        return;
    }
    m_text.append(QLatin1Char('<'));
    m_text.append(name);
    m_text.append(QLatin1Char('>'));
    escaped(value, false);
    m_text.append(QLatin1String("</"));
    m_text.append(name);
    m_text.append(QLatin1Char('>'));
    if (lineEnd)
        endLine();
}

void XmlLines::textUdf(const QString &name, const Attributes &attributes, const QString &value)
{
    start(QLatin1String("UDF"), name);
    for (const auto &[key, value2] : attributes)
        attribute(key, value2);
    // Completing the tag before the value makes an empty value come out as a start and end pair
    // instead of the short form.
    finishStart();
    escaped(value, false);
    end();
    endLine();
}

void XmlLines::empty(const QString &name)
{
    start({}, name);
    // Set before endLine, whose finishStart then writes the short form and takes the name off the
    // stack.
    m_inEmpty = true;
    endLine();
}

void XmlLines::blanks(int count)
{
    finishStart();   // closes a pending start tag first
    m_text.append(QString(count, QLatin1Char(' ')));
}

void XmlLines::endLine()
{
    finishStart();
    m_text.append(QLatin1String("\r\n"));
}

QByteArray XmlLines::bytes() { return m_text.toUtf8(); }

// Leaves ENVELOPE, BODY, IMPORTDATA and REQUESTDATA open for the caller's messages, in both forms.
// The forms differ in layout only: the file form gives each element its own line, while the string
// form runs from STATICVARIABLES to the REQUESTDATA start tag on one line.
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
    if (fileForm) {
        out.open(QStringLiteral("STATICVARIABLES"));
        out.text(QStringLiteral("SVCURRENTCOMPANY"), company);
        out.close();
        out.close();
        out.open(QStringLiteral("REQUESTDATA"));
    } else {
        out.begin(QStringLiteral("STATICVARIABLES"));
        out.text(QStringLiteral("SVCURRENTCOMPANY"), company, false);
        out.end();
        // The first end closes STATICVARIABLES, this one REQUESTDESC, which was opened above the
        // branch.
        out.end();
        out.begin(QStringLiteral("REQUESTDATA"));
        out.endLine();
    }
}

void envelopeFoot(XmlLines &out)
{
    // Must match the number of elements envelopeHead leaves open; a change there needs one here.
    for (int i = 0; i < 4; ++i)
        out.close();   // REQUESTDATA, IMPORTDATA, BODY, ENVELOPE
}

QByteArray unitMessage(const QString &company, const QString &unitName)
{
    return masterEnvelope(company, [&](XmlLines &out) {
        out.open(QStringLiteral("UNIT"), {{QStringLiteral("NAME"), unitName}});
        out.text(QStringLiteral("NAME"), unitName);
        // The original name is the unit name with an exclamation mark added: "Kgs" gives "Kgs!".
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
        // Given in plain form; text() escapes the ampersand to &amp;, so escaping it here would
        // double it.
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
        // The four fields without a line end share one line with ADDITIONALNAME. The state is sent
        // empty, and a line break within the address is kept as it stands.
        out.text(QStringLiteral("STATENAME"), QString(), false);
        out.text(QStringLiteral("LEDGERPHONE"), party.phone, false);
        out.text(QStringLiteral("LEDGERFAX"), party.fax, false);
        out.text(QStringLiteral("EMAIL"), party.email, false);
        out.text(QStringLiteral("ADDITIONALNAME"), party.name);
        out.close();
    });
}

// Names the group as parent but does not create it, so the group has to reach the package first,
// as PostLedger arranges.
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
        // The name is sent twice, as an attribute here and in the NAME.LIST after the flags.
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

// Null, empty and blank text all give an empty string, so a missing date leaves its element empty.
// 5 April 2024 gives 20240405.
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

// Null stays empty and does not turn into 0, so the message tells a missing rate from a zero one.
QString plainNumber(const rt::Variant &v)
{
    if (v.isNull() || v.isEmpty())
        return {};
    return rt::CStr(v.toDouble());
}

// Writes the header fields, the party's entry, one entry per account line and last the reference
// date. The party entry and the lines carry opposite signs: an invoice of 1120 gives the party
// -1120 and credit lines of 1000 and 120, which add up to zero, and a purchase turns these signs
// round. The callbacks run just before their ledger is first named or written and may be left
// empty; they must not write to out.
void writeVoucher(XmlLines &out, const VoucherHead &head, const std::vector<VoucherLine> &lines,
                  const std::function<void(const QString &)> &beforeParty,
                  const std::function<void(const QString &)> &beforeLine)
{
    const bool sales = head.entryType == QLatin1String("Invoice");
    const bool supplierBill = head.invType == QLatin1String("SupPurchase");
    const QString n = QString::number(head.number.toLong());
    const QString billNo = trimmed(head.billno);
    // A supplier's bill is referred to by the supplier's own number when there is one. With bill
    // "B-12" on entry 57 the reference is B-12; with a blank bill number, or for other types, it
    // is 57.
    const QString reference = supplierBill && !billNo.isEmpty() ? billNo : n;
    const QString date = compactDate(head.chlndt);
    const QString billDate =
        head.billdate.isNull() || head.billdate.isEmpty() ? QString() : rt::Format(rt::Variant(head.billdate.toDate()), QStringLiteral("dd/mm/yyyy"));
    // A purchase's party amount must be a number; a sales amount of Null stays empty.
    if (!sales && head.netamt.isNull())
        rt::raise(rt::err::InvalidUseOfNull);
    // Negated for an invoice only: a net amount of 1120 gives -1120, for a purchase 1120.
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
    // Other invoice types are sent without a voucher number or reference of their own.
    if (numbered.contains(head.invType)) {
        out.text(QStringLiteral("VOUCHERNUMBER"), n);
        out.text(QStringLiteral("REFERENCE"), reference);
    }
    const QString party = rt::Trim(head.partyName);
    // Gives the caller the chance to create the party's ledger. The trimmed name is passed on, the
    // same text that the voucher uses below.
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
    // The blank is added in any case, so a Null sales amount leaves an element holding one space.
    out.text(QStringLiteral("AMOUNT"), partyAmount + QLatin1Char(' '));
    out.open(QStringLiteral("BILLALLOCATIONS.LIST"));
    // The bill takes the same number as the voucher's reference on a purchase, and the document's
    // own number on an invoice, behind a leading blank.
    out.text(QStringLiteral("NAME"), QLatin1Char(' ') + (sales ? n : reference));
    fixed(QStringLiteral("BILLTYPE"), QStringLiteral("New Ref"));
    out.text(QStringLiteral("AMOUNT"), partyAmount + QLatin1Char(' '));
    out.close();
    out.close();

    const QString seven(7, QLatin1Char(' ')), eight(8, QLatin1Char(' '));
    // Both come from the head, so they are worked out once and repeated on every line.
    const QString rate = plainNumber(head.vatper), total = plainNumber(head.subtotal);
    for (const VoucherLine &line : lines) {
        if (beforeLine)
            beforeLine(line.ledgerName);
        // A debit line (a purchase's, or an invoice's discount) goes negative and deemed positive.
        const bool debit = line.dr != 0;
        const bool deemedPositive = !sales || debit;
        // A debit other than zero decides the amount, and the credit is then not looked at. On an
        // invoice, a discount with DR 50 gives -50 and "Yes", a tax with CR 120 gives 120 and
        // "No".
        const QString amount = rt::CStr(debit ? -line.dr : line.cr);
        // The tax kind decides whether the tax name is written, here and again as CATEGORY.
        // TAXTYPE further down is written either way and stays empty for an untaxed line.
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
        // Held without a line end so that an invoice's seven blanks follow on the same line; the
        // endLine below ends it for both kinds.
        out.text(QStringLiteral("ISLASTDEEMEDPOSITIVE"), deemedPositive ? QStringLiteral("Yes") : QStringLiteral("No"), false);
        if (sales)
            out.blanks(7);
        out.endLine();
        out.text(QStringLiteral("AMOUNT"), amount);
        out.text(QStringLiteral("PREVAMOUNT"), amount);
        out.text(QStringLiteral("PREVINVTOTALAMT"), total);
        // These lists have no entries and are sent with seven blanks as their content.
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
        // Ends TAXOBJECTALLOCATIONS.LIST; the lists after it belong to the line's own entry, which
        // the last close of the loop ends.
        out.close();
        for (const QString &tag : {QStringLiteral("TDSEXPENSEALLOCATIONS.LIST"), QStringLiteral("VATSTATUTORYDETAILS.LIST"), QStringLiteral("COSTTRACKALLOCATIONS.LIST")})
            out.text(tag, seven);
        out.close();
    }

    const Attributes reference1{{QStringLiteral("DESC"), QStringLiteral("ReferenceDate")}};
    out.openUdf(QStringLiteral("REFERENCEDATE.LIST"), {{QStringLiteral("DESC"), QStringLiteral("ReferenceDate")},
                                                       {QStringLiteral("ISLIST"), QStringLiteral("YES")},
                                                       {QStringLiteral("TYPE"), QStringLiteral("Date")}});
    // A missing bill date makes compactDate return an empty string, and the element is then
    // written with its description but no value.
    out.textUdf(QStringLiteral("REFERENCEDATE"), reference1, compactDate(head.billdate));
    out.close();
    // Ends VOUCHER. The surrounding TALLYMESSAGE is left open for the caller to close.
    out.close();
}

} // namespace tally
