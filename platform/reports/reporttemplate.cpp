/*
 * Turns the text of a report template into a ReportTemplate: page setup, data sets, sort order,
 * groups and bands with their items. A Reader passes over the lines once with one shared position;
 * run picks the handler from a line's first word, and readDataSet and readBand take the further
 * lines of their block before handing back. Wording errors are raised with the file name and line
 * number. What bands name is checked only after the last line, so a band may stand before its
 * group or data set.
 */
#include "platform/reports/reporttemplate.h"

#include "platform/reports/reporterror.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace reports {

// The pointer leads into the vector, so it holds only until another data set is added.
const DataSetDef *ReportTemplate::dataSet(const QString &name) const
{
    for (const auto &d : dataSets)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

// Gives the first band of that kind and target. Bands of kinds without a target are found with an
// empty target.
const Band *ReportTemplate::band(BandKind kind, const QString &target) const
{
    for (const auto &b : bands)
        if (b.kind == kind && b.target.compare(target, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

namespace {

struct Word {
    QString text;
    // Only number looks at this: a quoted "12" is text and is refused as a number.
    bool quoted = false;
};

class Reader {
public:
    Reader(const QString &text, const QString &fileName)
        : m_lines(text.split(u'\n')), m_file(fileName) {}

    ReportTemplate run();

private:
    // Never returns, so the callers go straight on after a failed check without an else or a dummy
    // value.
    [[noreturn]] void fail(const QString &cause) const
    {
        rt::raise(err::TemplateError, QStringLiteral("Report template %1, line %2: %3")
                                          .arg(m_file).arg(m_lineNo).arg(cause));
    }

    std::vector<Word> split(const QString &line) const;
    double number(const std::vector<Word> &w, std::size_t i) const;
    void readDataSet(ReportTemplate &t, const std::vector<Word> &w);
    void readItem(Band &band, const std::vector<Word> &w);
    void readBand(ReportTemplate &t, const std::vector<Word> &w);

    QStringList m_lines;
    QString m_file;
    // Lines from here on are still unread. A block reader must leave this at the first line that
    // is not its own.
    int m_at = 0;      // next line index
    int m_lineNo = 0;  // line being read, 1-based
};

// Cuts one line into words; a blank or comment line gives an empty list. For example, text 10,5 40
// 6 "Say ""hi""" bold gives seven words, the sixth being Say "hi" with its quoted flag set.
std::vector<Word> Reader::split(const QString &line) const
{
    std::vector<Word> out;
    const int n = int(line.size());
    int i = 0;
    while (i < n) {
        const QChar c = line[i];
        // Commas count as blanks, so "10,,5" is two words with nothing between them; an empty
        // value has to be written as "".
        if (c.isSpace() || c == u',') {
            ++i;
            continue;
        }
        // Only a # at the start of a word opens a comment; within a word or between quotes it is
        // plain text.
        if (c == u'#')
            break; // a comment runs to the end of the line
        Word w;
        if (c == u'"') {
            // "..." with "" for a quote inside.
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                if (line[j] == u'"') {
                    // The doubled quote must be tested before the closing one, or the text would
                    // end at its first inner quote.
                    if (j + 1 < n && line[j + 1] == u'"') {
                        w.text += u'"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                w.text += line[j++];
            }
            if (!closed)
                fail(QStringLiteral("the text has no closing quote"));
            w.quoted = true;
            i = j + 1;
        } else if (c == u'=') {
            // The sign is a word of its own even without blanks: "a=b" gives three words, the
            // shape that the link lines are checked for.
            w.text = QStringLiteral("=");
            ++i;
        } else {
            int j = i;
            while (j < n && !line[j].isSpace() && line[j] != u',' && line[j] != u'=')
                ++j;
            w.text = line.mid(i, j - i);
            i = j;
        }
        out.push_back(w);
    }
    return out;
}

// An index past the end raises an error here, so callers may ask for a word without checking the
// count first. The decimal sign is a point: "12,5" has already been split into 12 and 5.
double Reader::number(const std::vector<Word> &w, std::size_t i) const
{
    if (i >= w.size())
        fail(QStringLiteral("a number is missing"));
    bool ok = false;
    const double v = w[i].text.toDouble(&ok);
    if (!ok || w[i].quoted)
        fail(QStringLiteral("\"%1\" is not a number").arg(w[i].text));
    return v;
}

// An unknown word also gives Detail, so the result means something only when ok is true.
BandKind bandKind(const QString &word, bool *ok)
{
    static const std::pair<const char *, BandKind> kinds[] = {
        {"reportheader", BandKind::ReportHeader}, {"pageheader", BandKind::PageHeader},
        {"groupheader", BandKind::GroupHeader},   {"detail", BandKind::Detail},
        {"groupfooter", BandKind::GroupFooter},   {"reportfooter", BandKind::ReportFooter},
        {"pagefooter", BandKind::PageFooter},     {"subheader", BandKind::SubHeader},
        {"subdetail", BandKind::SubDetail},       {"subfooter", BandKind::SubFooter},
    };
    for (const auto &[name, kind] : kinds)
        if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            *ok = true;
            return kind;
        }
    *ok = false;
    return BandKind::Detail;
}

// Reads from the line after the heading to the "end" line of the SQL. The SQL closes the block, so
// tables, link and at lines have to come before it.
void Reader::readDataSet(ReportTemplate &t, const std::vector<Word> &head)
{
    DataSetDef d;
    if (head.size() < 2)
        fail(QStringLiteral("the data set needs a name"));
    d.name = head[1].text;
    // The new set joins the template only at the end of this method, so it cannot clash with
    // itself here.
    if (t.dataSet(d.name))
        fail(QStringLiteral("the data set \"%1\" is named twice").arg(d.name));
    bool placed = false;
    while (m_at < m_lines.size()) {
        m_lineNo = ++m_at;
        const auto w = split(m_lines[m_at - 1]);
        if (w.empty())
            continue;
        const QString key = w[0].text.toLower();
        if (key == QLatin1String("tables")) {
            // "tables InvHead h, PartyMaster p": a name, then an alias unless a comma follows.
            const QString rest = m_lines[m_at - 1].trimmed().mid(6);
            for (const QString &part : rest.split(u',', Qt::SkipEmptyParts)) {
                const QStringList bits = part.simplified().split(u' ', Qt::SkipEmptyParts);
                if (bits.isEmpty() || bits.size() > 2)
                    fail(QStringLiteral("write tables as \"Table alias, Table alias\""));
                // "InvHead h, PartyMaster" gives InvHead with alias h, and PartyMaster with its
                // own name as alias.
                d.tables.emplace_back(bits[0], bits.size() == 2 ? bits[1] : bits[0]);
            }
        } else if (key == QLatin1String("link")) {
            // Each link takes three words. "link partyid = party, yr = year" is read at words 1
            // and 4 and gives two pairs, this set's column first and the main column second.
            for (std::size_t i = 1; i < w.size(); i += 3) {
                if (i + 2 >= w.size() || w[i + 1].text != QLatin1String("="))
                    fail(QStringLiteral("write links as \"link column = maincolumn\""));
                d.links.emplace_back(w[i].text, w[i + 2].text);
            }
            if (d.links.empty())
                fail(QStringLiteral("write links as \"link column = maincolumn\""));
        } else if (key == QLatin1String("at")) {
            const QString where = w.size() > 1 ? w[1].text.toLower() : QString();
            if (where == QLatin1String("detail"))
                d.place = DataSetDef::AtDetail;
            else if (where == QLatin1String("reportheader"))
                d.place = DataSetDef::AtReportHeader;
            else if (where == QLatin1String("reportfooter"))
                d.place = DataSetDef::AtReportFooter;
            else
                fail(QStringLiteral("\"at\" takes detail, reportheader or reportfooter"));
            placed = true;
        } else if (key == QLatin1String("sql")) {
            QStringList sql;
            bool ended = false;
            // SQL lines are taken as they stand, without split, so #, quotes and commas reach the
            // database unchanged. A line holding only "end", in any case, closes the text, so the
            // END of a CASE has to share its line with other words.
            while (m_at < m_lines.size()) {
                m_lineNo = ++m_at;
                const QString line = m_lines[m_at - 1];
                if (line.trimmed().compare(QLatin1String("end"), Qt::CaseInsensitive) == 0) {
                    ended = true;
                    break;
                }
                sql << line;
            }
            if (!ended)
                fail(QStringLiteral("the SQL of data set \"%1\" has no \"end\" line").arg(d.name));
            d.sql = sql.join(u'\n').trimmed();
            break;
        } else {
            fail(QStringLiteral("\"%1\" is not known inside a data set").arg(w[0].text));
        }
    }
    // Catches both a block that never reached an sql line and one with nothing between sql and
    // end.
    if (d.sql.isEmpty())
        fail(QStringLiteral("the data set \"%1\" has no SQL").arg(d.name));
    // Without an "at" line, a linked set goes with the detail rows, and a set without links goes
    // to the report footer.
    if (!placed)
        d.place = d.links.empty() ? DataSetDef::AtReportFooter : DataSetDef::AtDetail;
    t.dataSets.push_back(std::move(d));
}

// Words 1 to 4 are the position. Text and field have their content in word 5 and options from word
// 6; line and box have options from word 5.
void Reader::readItem(Band &band, const std::vector<Word> &w)
{
    const QString key = w[0].text.toLower();
    TemplateItem it;
    std::size_t i = 5;
    if (key == QLatin1String("text") || key == QLatin1String("field")) {
        it.kind = TemplateItem::Text;
        it.x = number(w, 1);
        it.y = number(w, 2);
        it.w = number(w, 3);
        it.h = number(w, 4);
        if (w.size() < 6)
            fail(QStringLiteral("the %1 has no content").arg(key));
        // A field is shorthand for a text with one placeholder: field Amount is stored as
        // {Amount}.
        it.text = key == QLatin1String("field") ? QStringLiteral("{%1}").arg(w[5].text) : w[5].text;
        i = 6;
    } else if (key == QLatin1String("line") || key == QLatin1String("box")) {
        it.kind = key == QLatin1String("line") ? TemplateItem::Line : TemplateItem::Box;
        it.x = number(w, 1);
        it.y = number(w, 2);
        it.w = number(w, 3);
        it.h = number(w, 4);
        // A line is written as two corners but stored as a start and an extent: 10 20 200 20
        // becomes x 10, y 20, w 190, h 0. The extent is negative when the line runs left or up.
        if (it.kind == TemplateItem::Line) {
            it.w -= it.x;
            it.h -= it.y;
        }
    }
    for (; i < w.size(); ++i) {
        const QString opt = w[i].text.toLower();
        // Moves i onto the value, so the loop does not then read that value as an option.
        auto next = [&]() -> QString {
            if (i + 1 >= w.size())
                fail(QStringLiteral("\"%1\" needs a value").arg(opt));
            return w[++i].text;
        };
        if (opt == QLatin1String("align")) {
            const QString a = next().toLower();
            it.align = a == QLatin1String("right")    ? Align::Right
                       : a == QLatin1String("center") ? Align::Center
                                                      : Align::Left;
        } else if (opt == QLatin1String("right")) {
            it.align = Align::Right;
        } else if (opt == QLatin1String("center")) {
            it.align = Align::Center;
        } else if (opt == QLatin1String("bold")) {
            it.font.bold = true;
        } else if (opt == QLatin1String("italic")) {
            it.font.italic = true;
        } else if (opt == QLatin1String("underline")) {
            it.font.underline = true;
        } else if (opt == QLatin1String("size")) {
            it.font.size = number(w, ++i);
        } else if (opt == QLatin1String("font")) {
            it.font.family = next();
        } else if (opt == QLatin1String("format")) {
            it.format = next();
        } else if (opt == QLatin1String("width")) {
            it.lineWidth = number(w, ++i);
        } else if (opt == QLatin1String("wrap")) {
            it.wrap = true;
        } else if (opt == QLatin1String("cangrow")) {
            // Growth comes from text running over several lines, so cangrow switches wrapping on
            // as well.
            it.wrap = true;
            it.canGrow = true;
        } else if (opt == QLatin1String("blankzero")) {
            it.suppressIfZero = true;
        } else {
            fail(QStringLiteral("\"%1\" is not an option of %2").arg(w[i].text, key));
        }
    }
    band.items.push_back(std::move(it));
}

// Takes the heading and the item lines that follow it. The band ends at the first line that is not
// an item, which needs no closing word.
void Reader::readBand(ReportTemplate &t, const std::vector<Word> &head)
{
    Band b;
    bool ok = false;
    if (head.size() < 2)
        fail(QStringLiteral("the band needs a kind"));
    b.kind = bandKind(head[1].text, &ok);
    if (!ok)
        fail(QStringLiteral("\"%1\" is not a kind of band").arg(head[1].text));
    std::size_t i = 2;
    const bool targeted = b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter
                          || b.kind == BandKind::SubHeader || b.kind == BandKind::SubDetail
                          || b.kind == BandKind::SubFooter;
    // These kinds carry a name in word 2, so their options start at word 3; for the others word 2
    // is already an option.
    if (targeted) {
        if (head.size() < 3)
            fail(QStringLiteral("the band \"%1\" needs the name of its group or data set")
                     .arg(head[1].text));
        b.target = head[2].text;
        i = 3;
    }
    bool heightGiven = false;
    for (; i < head.size(); ++i) {
        const QString opt = head[i].text.toLower();
        if (opt == QLatin1String("height")) {
            b.height = number(head, ++i);
            heightGiven = true;
        } else if (opt == QLatin1String("newpage")) {
            b.newPageAfter = true;
        } else if (opt == QLatin1String("repeat")) {
            b.repeatOnNewPage = true;
        } else if (opt == QLatin1String("cangrow")) {
            // a band always grows with its growing items; the word is accepted for clarity
        } else {
            fail(QStringLiteral("\"%1\" is not an option of a band").arg(head[i].text));
        }
    }
    while (m_at < m_lines.size()) {
        // Looks at the line without taking it: if it is not an item, m_at must still point to it
        // so that run can read it.
        const auto w = split(m_lines[m_at]);
        if (w.empty()) {
            ++m_at;
            continue;
        }
        const QString key = w[0].text.toLower();
        if (key != QLatin1String("text") && key != QLatin1String("field")
            && key != QLatin1String("line") && key != QLatin1String("box"))
            break;
        m_lineNo = ++m_at;
        readItem(b, w);
    }
    // With no height given, the band reaches down to its lowest item edge: a text at y 2 with h 5
    // and a line at y 9 need at least 9. Taking y as well as y + h covers lines that run upward. A
    // given height is kept, even 0.
    if (!heightGiven)
        for (const auto &it : b.items)
            b.height = std::max(b.height, std::max(it.y, it.y + it.h));
    t.bands.push_back(std::move(b));
}

// Works once per Reader, since the position is not set back to the start.
ReportTemplate Reader::run()
{
    ReportTemplate t;
    t.fileName = m_file;
    while (m_at < m_lines.size()) {
        m_lineNo = ++m_at;
        const auto w = split(m_lines[m_at - 1]);
        if (w.empty())
            continue;
        const QString key = w[0].text.toLower();
        if (key == QLatin1String("title")) {
            t.title = w.size() > 1 ? w[1].text : QString();
        } else if (key == QLatin1String("page")) {
            static const std::pair<const char *, QSizeF> sizes[] = {
                {"a4", {210, 297}}, {"a3", {297, 420}}, {"a5", {148, 210}},
                {"letter", {215.9, 279.4}}, {"legal", {215.9, 355.6}}};
            // The index of the orientation word: 2 after a named size, 3 after a width and a
            // height.
            std::size_t i = 2;
            bool found = false;
            for (const auto &[name, size] : sizes)
                if (w.size() > 1 && w[1].text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                    t.pageSize = size;
                    found = true;
                }
            if (!found) {
                // A name not in the table ends up here too and is refused as not being a number.
                t.pageSize = QSizeF(number(w, 1), number(w, 2));
                i = 3;
            }
            if (i < w.size()) {
                const QString o = w[i].text.toLower();
                const bool landscape = o == QLatin1String("landscape");
                if (!landscape && o != QLatin1String("portrait"))
                    fail(QStringLiteral("the orientation is portrait or landscape"));
                // Swaps the sides only when they disagree with the word: a4 landscape gives 297 by
                // 210, while 300 200 landscape stays as written.
                if (landscape != (t.pageSize.width() > t.pageSize.height()))
                    t.pageSize.transpose();
            }
        } else if (key == QLatin1String("margins")) {
            // The order is left, top, right, bottom, and all four must be given.
            t.marginLeft = number(w, 1);
            t.marginTop = number(w, 2);
            t.marginRight = number(w, 3);
            t.marginBottom = number(w, 4);
        } else if (key == QLatin1String("font")) {
            if (w.size() < 3)
                fail(QStringLiteral("write font \"family\" size"));
            t.fontFamily = w[1].text;
            t.fontSize = number(w, 2);
        } else if (key == QLatin1String("formula")) {
            if (w.size() < 2)
                fail(QStringLiteral("the formula needs a name"));
            // The name is stored in lower case, so lookups have to use lower case too; a formula
            // without a text starts out empty.
            t.formulaDefaults[w[1].text.toLower()] = w.size() > 2 ? w[2].text : QString();
        } else if (key == QLatin1String("dataset")) {
            readDataSet(t, w);
        } else if (key == QLatin1String("sort")) {
            for (std::size_t i = 1; i < w.size(); ++i) {
                // A direction belongs to the column before it: "sort party, billdate desc, no"
                // sorts only billdate downward. With no column read yet, "desc" is taken as a
                // column name. Further sort lines add to the list.
                if (w[i].text.compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0
                    && !t.sort.empty()) {
                    t.sort.back().descending = true;
                    continue;
                }
                if (w[i].text.compare(QLatin1String("asc"), Qt::CaseInsensitive) == 0)
                    continue;
                t.sort.push_back({w[i].text, false});
            }
        } else if (key == QLatin1String("group")) {
            if (w.size() < 4 || w[2].text.compare(QLatin1String("by"), Qt::CaseInsensitive) != 0)
                fail(QStringLiteral("write group NAME by column[, column]"));
            GroupDef g;
            g.name = w[1].text;
            // The keys follow "by": "group Party by partyid, name" has its two keys at words 3 and
            // 4.
            for (std::size_t i = 3; i < w.size(); ++i)
                g.keys << w[i].text;
            t.groups.push_back(g);
        } else if (key == QLatin1String("band")) {
            readBand(t, w);
        } else {
            fail(QStringLiteral("\"%1\" is not known here").arg(w[0].text));
        }
    }
    // This has to come before the band checks, which take the first data set and need one to
    // exist.
    if (t.dataSets.empty())
        fail(QStringLiteral("the template has no data set"));
    for (const auto &b : t.bands) {
        const bool group = b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter;
        const bool sub = b.kind == BandKind::SubHeader || b.kind == BandKind::SubDetail
                         || b.kind == BandKind::SubFooter;
        if (group && std::none_of(t.groups.begin(), t.groups.end(), [&](const GroupDef &g) {
                return g.name.compare(b.target, Qt::CaseInsensitive) == 0;
            }))
            fail(QStringLiteral("the band names the group \"%1\", which is not defined").arg(b.target));
        // The first data set is the main one, so a sub band must name one of the others. Comparing
        // addresses works because both lead into the same vector, which no longer changes.
        if (sub && (!t.dataSet(b.target) || t.dataSet(b.target) == &t.dataSets.front()))
            fail(QStringLiteral("the band names the data set \"%1\", which is not a sub data set")
                     .arg(b.target));
    }
    return t;
}

} // namespace

ReportTemplate parseTemplate(const QString &text, const QString &fileName)
{
    QString t = text;
    // SQL lines are kept raw, so without this their carriage returns would end up inside the
    // statement.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return Reader(t, fileName).run();
}

// A file that cannot be opened raises CannotOpenReport, while one that opens but is not understood
// raises TemplateError from the Reader. The bytes are read as UTF-8.
ReportTemplate loadTemplate(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        rt::raise(err::CannotOpenReport,
                  QStringLiteral("Cannot open the report file \"%1\": %2").arg(path, f.errorString()));
    return parseTemplate(QString::fromUtf8(f.readAll()), path);
}

} // namespace reports
