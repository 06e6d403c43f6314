/*
 * Lays a report's rows out on pages as positioned items, measured in millimetres. Layout::run
 * checks names, sorts the main rows and compiles the template's texts into pieces, so a bad name
 * raises before any page exists; then it walks the rows and emits bands. emitBand decides on page
 * breaks: it calls newPage, which closes the old page through finishPage and emits headers through
 * emitBand again, with m_inPageBand set to stop a nested break. Each band takes its values from a
 * Ctx naming its row and scope. Running totals in m_runs depend on the order of reset, add and
 * print.
 */
#include "platform/reports/layout.h"

#include "platform/reports/reporterror.h"
#include "platform/runtime/functions.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace reports {

RowTable &RowTable::operator=(std::initializer_list<std::initializer_list<rt::Variant>> rows)
{
    m_values.clear();
    m_rows = 0;
    m_width = 0;
    for (const auto &row : rows)
        push_back(row);
    return *this;
}

// The width can change only while there are no rows; later calls just reserve room, since the
// values lie in one flat array cut by m_width.
void RowTable::reserve(std::size_t rows, std::size_t width)
{
    if (m_rows == 0)
        m_width = width;
    m_values.reserve(rows * m_width);
}

// Adds a row of default values and returns where it starts. The pointer lasts until the next
// append, which may move the whole array. With width 3, the third row starts at value 6.
rt::Variant *RowTable::appendRow()
{
    for (std::size_t c = 0; c < m_width; ++c)
        m_values.emplace_back();
    ++m_rows;
    return m_values.data() + (m_rows - 1) * m_width;
}

// The first row of a table with no width sets it. Later rows are fitted: a shorter one leaves
// default values at its end, a longer one is cut.
void RowTable::append(const rt::Variant *values, std::size_t count)
{
    if (m_rows == 0 && m_width == 0)
        m_width = count;
    rt::Variant *row = appendRow();
    std::copy(values, values + std::min(count, m_width), row);
}

int RowSet::column(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    // "Table.col" written for a column read as "col"
    const int dot = int(name.lastIndexOf(u'.'));
    // The recursion drops everything up to the last dot, so "a.b.col" is tried whole and then as
    // "col"; the second try has no dot and ends.
    if (dot > 0)
        return column(name.mid(dot + 1));
    return -1;
}

namespace {

// A private-use character stands for the page count while pages are still being made; run replaces
// it at the end.
const QChar PagesMarker(0xE000);

enum class PieceKind {
    Literal, Column, Formula, Page, Pages, PrintDate, PrintTime, Title, RowNo, GroupRowNo,
    Sum, Count, Avg, Min, Max, RunSum
};

// One part of an item's text, with column names already turned into indexes. For a plain column or
// a running total, fromSub tells whether col counts in the sub set's or the main rows; the other
// totals read col in the band's scope table. col stays -1 for count() with nothing in the
// brackets.
struct Piece {
    PieceKind kind = PieceKind::Literal;
    QString text;        // the literal, or the formula's name
    int col = -1;
    bool fromSub = false;
    int run = -1;        // index into the running totals
};

struct CompiledItem {
    const TemplateItem *item = nullptr;
    std::vector<Piece> pieces;
};

struct CompiledBand {
    const Band *band = nullptr;
    const RowSet *table = nullptr;   // the rows it shows: the main set's or its sub set's
    std::vector<CompiledItem> items;
    double height = 0;
    bool canGrow = false;
};

// One running total. Each {rsum(...)} in the template adds its own, even when two name the same
// column.
struct Run {
    int col = -1;
    bool sub = false;
    const RowSet *table = nullptr;
    int resetLevel = -1;  // the group whose start clears it; -1: the whole report
    double value = 0;
};

// What a band prints from: the current main and sub rows, and scope, the row numbers in scopeTable
// that its totals run over. The scope is only pointed to, so the vector must outlive the band's
// emission; for the headers kept in m_openGroups that means as long as the group is open.
struct Ctx {
    int mainRow = -1;
    const RowSet *sub = nullptr;
    int subRow = -1;
    const RowSet *scopeTable = nullptr;
    const std::vector<int> *scope = nullptr;
    int rowNo = 0;
    int groupRowNo = 0;
};

// Reads a value as a number for totals and zero tests. Thousands commas are dropped, so "1,234.50"
// gives 1234.5; null, blank and unreadable texts count as 0, and a date as its serial.
double numberOf(const rt::Variant &v)
{
    if (v.isNull() || v.isEmpty())
        return 0;
    if (v.isString()) {
        QString s = v.toString().trimmed();
        s.remove(u',');
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok ? d : 0;
    }
    if (v.isDate())
        return v.toDate().serial();
    return v.toDouble();
}

// Kinds sort in blocks: empty values first, then numbers, days and texts. compareValues therefore
// never weighs unlike kinds against each other: the text "5" comes after the number 100.
int rank(const rt::Variant &v)
{
    if (v.isNull() || v.isEmpty())
        return 0;
    if (v.isDate())
        return 2;
    if (v.isString())
        return 3;
    return 1;
}

int compareValues(const rt::Variant &a, const rt::Variant &b)
{
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (ra) {
    case 0: return 0;
    case 1: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case 2: {
        const double x = a.toDate().serial(), y = b.toDate().serial();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default:
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    }
}

// Each row's place among the column's values in compareValues order: rows whose values compare
// equal share a place. Numbers and days are ordered by their values; of the texts only the
// distinct ones are compared.
std::vector<int> orderPlaces(const RowTable &rows, int col)
{
    struct Key {
        int rank = 0;
        double number = 0;   // a number's value, a day's serial
        int row = 0;         // the row whose text it is
    };
    // Maps a text, case included, to the first row holding it; later rows with that exact text
    // take that row's place and stay out of the sort.
    QHash<QString, int> firstOfText;
    std::vector<int> representative(rows.size());
    std::vector<Key> distinct;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const rt::Variant &v = rows[r][std::size_t(col)];
        Key k;
        k.rank = rank(v);
        k.row = int(r);
        if (k.rank == 3) {
            const QString t = v.toString();
            auto found = firstOfText.constFind(t);
            if (found != firstOfText.constEnd()) {
                representative[r] = *found;
                continue;
            }
            firstOfText.insert(t, int(r));
        } else if (k.rank == 1) {
            k.number = v.toDouble();
        } else if (k.rank == 2) {
            k.number = v.toDate().serial();
        }
        representative[r] = int(r);
        distinct.push_back(k);
    }
    const auto compare = [&](const Key &a, const Key &b) {
        if (a.rank != b.rank)
            return a.rank < b.rank ? -1 : 1;
        if (a.rank == 3)
            return compareValues(rows[std::size_t(a.row)][std::size_t(col)], rows[std::size_t(b.row)][std::size_t(col)]);
        if (a.rank == 0)
            return 0;
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    };
    std::stable_sort(distinct.begin(), distinct.end(), [&](const Key &a, const Key &b) { return compare(a, b) < 0; });
    std::vector<int> place(rows.size());
    // Equal neighbours keep the same place: values b, a, B, a leave three distinct keys, which
    // sort as a, b, B and give the places 1, 0, 1, 0.
    int p = 0;
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        if (i > 0 && compare(distinct[i - 1], distinct[i]) != 0)
            ++p;
        place[std::size_t(distinct[i].row)] = p;
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        place[r] = place[std::size_t(representative[r])];
    return place;
}

QString two(int v) { return QString::number(v).rightJustified(2, u'0'); }

QString plainText(const rt::Variant &v)
{
    if (v.isNull() || v.isEmpty())
        return {};
    if (v.isDate()) {
        const rt::Date d = v.toDate();
        QString s = two(d.day()) + u'/' + two(d.month()) + u'/' + QString::number(d.year());
        if (d.hasTime())
            s += u' ' + two(d.hour()) + u':' + two(d.minute()) + u':' + two(d.second());
        return s;
    }
    if (v.type() == rt::VarType::Boolean)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.isString())
        return v.toString();
    return rt::CStr(v);
}

bool numericMask(const QString &mask)
{
    return mask.contains(u'0') || mask.contains(u'#');
}

QString formatted(const rt::Variant &v, const QString &mask)
{
    if (mask.isEmpty() || v.isNull() || v.isEmpty())
        return plainText(v);
    // Amounts kept as text in the work tables print with number masks as numbers.
    if (v.isString() && numericMask(mask) && !v.toString().trimmed().isEmpty()) {
        QString s = v.toString().trimmed();
        s.remove(u',');
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (ok)
            return rt::Format(rt::Variant(d), mask);
        // A text that is no number prints as it is, mask ignored; that also lets the {#pages}
        // marker through a number mask.
        return v.toString();
    }
    return rt::Format(v, mask);
}

QFont qfont(const FontSpec &f)
{
    QFont q(f.family);
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

// Text height in millimetres when wrapped at a width, measured at 300 dpi.
double measureHeight(const QString &text, const FontSpec &font, double widthMm)
{
    // A one-pixel image, built once, serves only to give the font metrics a resolution; 11811 dots
    // per metre is 300 dpi (300 / 0.0254).
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_Mono);
        img.setDotsPerMeterX(11811);
        img.setDotsPerMeterY(11811);
        return img;
    }();
    const double pxPerMm = 300 / 25.4;
    QFontMetricsF fm(qfont(font), &device);
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The height of 1e7 leaves ample room, so only the width wraps the text. At 50 mm the box is
    // about 591 pixels wide; the pixel height is turned back into millimetres and 0.4 mm added.
    const QRectF r = fm.boundingRect(QRectF(0, 0, widthMm * pxPerMm, 1e7),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
    return r.height() / pxPerMm + 0.4;
}

// Serves one run: run() fills the members in order and moves the document out at the end. m_in and
// m_t are references and the compiled bands point into them, so the input must stay alive and
// unchanged meanwhile.
class Layout {
public:
    explicit Layout(const LayoutInput &in) : m_in(in), m_t(*in.report) {}
    Document run();

private:
    [[noreturn]] void unknown(const QString &what, const Band &b) const
    {
        rt::raise(err::FieldNotKnown,
                  QStringLiteral("The field \"%1\" is not in the data of the report \"%2\"%3")
                      .arg(what, m_t.fileName,
                           b.target.isEmpty() ? QString() : QStringLiteral(" (band of %1)").arg(b.target)));
    }

    const RowSet &rows(const QString &dataSet) const;
    std::optional<CompiledBand> compile(BandKind kind, const QString &target = {});
    std::vector<Piece> compilePieces(const QString &text, const Band &band, const RowSet *sub);
    int groupLevel(const QString &name) const;

    rt::Variant value(const Piece &p, const Ctx &c) const;
    QString itemText(const CompiledItem &ci, const Ctx &c) const;
    void emitBand(const std::optional<CompiledBand> &cb, const Ctx &c);
    void place(const CompiledBand &cb, const Ctx &c, double top, const std::vector<QString> &texts,
               const std::vector<double> &heights);
    void newPage(const Ctx &c);
    void finishPage(const Ctx &c);
    void subReport(const DataSetDef &ds, int mainRow);
    bool sameGroup(int level, int a, int b) const;

    const LayoutInput &m_in;
    const ReportTemplate &m_t;
    const RowSet *m_main = nullptr;
    Document m_doc;
    std::vector<Run> m_runs;
    std::vector<std::vector<int>> m_groupKeyCols;
    std::map<int, std::vector<int>> m_places;   // each sort column's places of the rows

    std::optional<CompiledBand> m_reportHeader, m_pageHeader, m_detail, m_reportFooter, m_pageFooter;
    std::vector<std::optional<CompiledBand>> m_groupHeaders, m_groupFooters;
    struct Sub {
        const DataSetDef *def = nullptr;
        const RowSet *rows = nullptr;
        std::optional<CompiledBand> header, detail, footer;
        std::map<QString, std::vector<int>> byKey;
        std::vector<int> linkCols, mainCols;
    };
    std::vector<Sub> m_subs;

    double m_y = 0;
    double m_bottom = 0;
    // True from the start of a page until its first ordinary band is placed. Such a band never
    // breaks the page, so one taller than the page is still printed there instead of leaving an
    // empty page before it.
    bool m_fresh = false;
    // Set while headers and footers go out through emitBand, which then neither starts a page nor
    // clears m_fresh.
    bool m_inPageBand = false;
    std::vector<int> m_pageRows;
    std::vector<Ctx> m_openGroups;     // header contexts of the groups open now, outermost first
    std::vector<std::vector<int>> m_openScopes;
};

// A name with no rows read for it gives one shared empty set instead of an error; callers keep the
// address, hence the static.
const RowSet &Layout::rows(const QString &dataSet) const
{
    static const RowSet none;
    auto it = m_in.rows->find(dataSet.toLower());
    return it == m_in.rows->end() ? none : it->second;
}

int Layout::groupLevel(const QString &name) const
{
    for (std::size_t i = 0; i < m_t.groups.size(); ++i)
        if (m_t.groups[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Cuts an item's text into literals and {...} parts. "Total: {sum(amount)}" gives the literal
// "Total: " and a Sum piece with the column's index. sub is the sub data set's rows for a sub
// band, null for other bands.
std::vector<Piece> Layout::compilePieces(const QString &text, const Band &band, const RowSet *sub)
{
    std::vector<Piece> out;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) {
            Piece p;
            p.text = literal;
            out.push_back(p);
            literal.clear();
        }
    };
    const RowSet *scopeTable = sub ? sub : m_main;
    auto columnOf = [&](const QString &name, bool scopeOnly, Piece &p) {
        // A sub band's own columns hide main columns of the same name; a name missing there falls
        // through to the main rows.
        if (sub && (p.col = sub->column(name)) >= 0) {
            p.fromSub = true;
            return;
        }
        if (scopeOnly && sub)
            unknown(name, band);
        if ((p.col = m_main->column(name)) < 0)
            unknown(name, band);
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // "{{" prints one brace. A closing brace needs no doubling outside a field: "{{x}" prints
        // {x}.
        if (c == u'{' && i + 1 < text.size() && text[i + 1] == u'{') {
            literal += u'{';
            ++i;
            continue;
        }
        if (c != u'{') {
            literal += c;
            continue;
        }
        const int close = int(text.indexOf(u'}', i + 1));
        if (close < 0) {
            literal += text.mid(i);
            break;
        }
        flush();
        const QString inner = text.mid(i + 1, close - i - 1).trimmed();
        i = close;
        Piece p;
        if (inner.startsWith(u'@')) {
            p.kind = PieceKind::Formula;
            p.text = inner.mid(1).trimmed().toLower();
        } else if (inner.startsWith(u'#')) {
            static const std::pair<const char *, PieceKind> specials[] = {
                {"page", PieceKind::Page},         {"pages", PieceKind::Pages},
                {"printdate", PieceKind::PrintDate}, {"printtime", PieceKind::PrintTime},
                {"title", PieceKind::Title},       {"row", PieceKind::RowNo},
                {"grouprow", PieceKind::GroupRowNo}};
            const QString name = inner.mid(1).trimmed().toLower();
            bool found = false;
            for (const auto &[n, k] : specials)
                if (name == QLatin1String(n)) {
                    p.kind = k;
                    found = true;
                }
            if (!found)
                unknown(inner, band);
        } else if (inner.contains(u'(') && inner.endsWith(u')')) {
            const QString fn = inner.left(inner.indexOf(u'(')).trimmed().toLower();
            // "rsum(amount, city)" leaves the arguments "amount" and " city"; the second, a
            // group's name, is where the total starts again.
            const QStringList args = inner.mid(inner.indexOf(u'(') + 1).chopped(1).split(u',');
            const QString col = args.value(0).trimmed();
            static const std::pair<const char *, PieceKind> fns[] = {
                {"sum", PieceKind::Sum}, {"count", PieceKind::Count}, {"avg", PieceKind::Avg},
                {"min", PieceKind::Min}, {"max", PieceKind::Max},     {"rsum", PieceKind::RunSum}};
            bool found = false;
            for (const auto &[n, k] : fns)
                if (fn == QLatin1String(n)) {
                    p.kind = k;
                    found = true;
                }
            if (!found)
                unknown(inner, band);
            if (!(p.kind == PieceKind::Count && col.isEmpty())) {
                // A running total may take a main column within a sub band, but the other totals
                // look in the scope table alone.
                if (p.kind == PieceKind::RunSum) {
                    columnOf(col, false, p);
                } else if ((p.col = scopeTable->column(col)) < 0) {
                    unknown(col, band);
                }
            }
            if (p.kind == PieceKind::RunSum) {
                Run r;
                r.col = p.col;
                r.sub = p.fromSub;
                r.table = p.fromSub ? sub : m_main;
                if (args.size() > 1) {
                    r.resetLevel = groupLevel(args[1].trimmed());
                    if (r.resetLevel < 0)
                        unknown(args[1].trimmed(), band);
                }
                // An index, not a pointer, because m_runs grows while later bands are compiled.
                p.run = int(m_runs.size());
                m_runs.push_back(r);
            }
        } else {
            p.kind = PieceKind::Column;
            columnOf(inner, false, p);
        }
        out.push_back(p);
    }
    flush();
    return out;
}

std::optional<CompiledBand> Layout::compile(BandKind kind, const QString &target)
{
    const Band *b = m_t.band(kind, target);
    if (!b)
        return std::nullopt;
    const bool sub = kind == BandKind::SubHeader || kind == BandKind::SubDetail
                     || kind == BandKind::SubFooter;
    CompiledBand cb;
    cb.band = b;
    cb.table = sub ? &rows(target) : m_main;
    cb.height = b->height;
    for (const auto &it : b->items) {
        CompiledItem ci;
        ci.item = &it;
        if (it.kind == TemplateItem::Text)
            ci.pieces = compilePieces(it.text, *b, sub ? cb.table : nullptr);
        cb.canGrow = cb.canGrow || it.canGrow;
        cb.items.push_back(std::move(ci));
    }
    return cb;
}

rt::Variant Layout::value(const Piece &p, const Ctx &c) const
{
    switch (p.kind) {
    case PieceKind::Literal:
        return p.text;
    case PieceKind::Column: {
        if (p.fromSub)
            return (c.sub && c.subRow >= 0) ? c.sub->rows[c.subRow][p.col] : rt::Variant();
        return c.mainRow >= 0 ? m_main->rows[c.mainRow][p.col] : rt::Variant();
    }
    case PieceKind::Formula: {
        auto it = m_in.formulas.find(p.text);
        if (it != m_in.formulas.end())
            return it->second;
        auto d = m_t.formulaDefaults.find(p.text);
        return d != m_t.formulaDefaults.end() ? rt::Variant(d->second) : rt::Variant(QString());
    }
    case PieceKind::Page:
        return int(m_doc.pages.size());
    case PieceKind::Pages:
        return QString(PagesMarker);
    case PieceKind::PrintDate:
        return m_in.printTime.date().toString(QStringLiteral("dd/MM/yyyy"));
    case PieceKind::PrintTime:
        return m_in.printTime.time().toString(QStringLiteral("hh:mm:ss"));
    case PieceKind::Title:
        return m_in.reportTitle.isEmpty() ? m_t.title : m_in.reportTitle;
    case PieceKind::RowNo:
        return c.rowNo;
    case PieceKind::GroupRowNo:
        return c.groupRowNo;
    case PieceKind::RunSum:
        return m_runs[p.run].value;
    default:
        break;
    }
    // Totals over the rows of the band's scope.
    const RowSet *t = c.scopeTable;
    // A context without a scope, such as the one the first page's header gets, makes all totals
    // zero.
    if (!t || !c.scope)
        return p.kind == PieceKind::Count ? rt::Variant(0) : rt::Variant(0.0);
    if (p.kind == PieceKind::Count) {
        if (p.col < 0)
            return int(c.scope->size());
        int n = 0;
        for (int r : *c.scope)
            n += !(t->rows[r][p.col].isNull() || t->rows[r][p.col].isEmpty());
        return n;
    }
    double sum = 0;
    int n = 0;
    rt::Variant best;
    for (int r : *c.scope) {
        const rt::Variant &v = t->rows[r][p.col];
        // Empty values are skipped and so do not lower an average: 10, null, 20 gives 30 / 2 = 15.
        // An unreadable text does count, as 0.
        if (v.isNull() || v.isEmpty())
            continue;
        sum += numberOf(v);
        ++n;
        if (best.isEmpty() || (p.kind == PieceKind::Min && compareValues(v, best) < 0)
            || (p.kind == PieceKind::Max && compareValues(v, best) > 0))
            best = v;
    }
    switch (p.kind) {
    case PieceKind::Sum: return sum;
    case PieceKind::Avg: return n ? sum / n : 0.0;
    default: return best;
    }
}

QString Layout::itemText(const CompiledItem &ci, const Ctx &c) const
{
    const TemplateItem &it = *ci.item;
    // A text that is a single field keeps its value's type, which the zero test and the mask need.
    // In a mixed text such as "No. {id}" each field is formatted by itself and suppressIfZero has
    // no effect.
    if (ci.pieces.size() == 1 && ci.pieces[0].kind != PieceKind::Literal) {
        const rt::Variant v = value(ci.pieces[0], c);
        if (it.suppressIfZero && (v.isNumber() || v.isString()) && numberOf(v) == 0)
            return {};
        return formatted(v, it.format);
    }
    QString s;
    for (const auto &p : ci.pieces)
        s += p.kind == PieceKind::Literal ? p.text : formatted(value(p, c), it.format);
    return s;
}

// Puts a band's items on the last page, starting at top. Items keep the template's offsets, so one
// that has grown lengthens the band but does not push down the items under it.
void Layout::place(const CompiledBand &cb, const Ctx &, double top,
                   const std::vector<QString> &texts, const std::vector<double> &heights)
{
    Page &page = m_doc.pages.back();
    for (std::size_t i = 0; i < cb.items.size(); ++i) {
        const TemplateItem &it = *cb.items[i].item;
        PageItem pi;
        pi.kind = it.kind;
        pi.rect = QRectF(m_t.marginLeft + it.x, top + it.y, it.w, heights[i]);
        pi.text = texts[i];
        pi.align = it.align;
        pi.font = it.font;
        if (pi.font.family.isEmpty())
            pi.font.family = m_t.fontFamily;
        if (pi.font.size <= 0)
            pi.font.size = m_t.fontSize;
        pi.lineWidth = it.lineWidth;
        pi.wrap = it.wrap;
        page.items.push_back(std::move(pi));
    }
}

// Prints a band at m_y and moves m_y below it. Texts are made and measured first, since the grown
// height decides whether the band still fits; a band is never split over two pages.
void Layout::emitBand(const std::optional<CompiledBand> &cb, const Ctx &c)
{
    if (!cb)
        return;
    std::vector<QString> texts(cb->items.size());
    std::vector<double> heights(cb->items.size());
    double height = cb->height;
    for (std::size_t i = 0; i < cb->items.size(); ++i) {
        const auto &ci = cb->items[i];
        heights[i] = ci.item->h;
        if (ci.item->kind != TemplateItem::Text)
            continue;
        texts[i] = itemText(ci, c);
        if (ci.item->canGrow && !texts[i].isEmpty()) {
            FontSpec f = ci.item->font;
            if (f.family.isEmpty())
                f.family = m_t.fontFamily;
            if (f.size <= 0)
                f.size = m_t.fontSize;
            heights[i] = std::max(heights[i], measureHeight(texts[i], f, ci.item->w));
            height = std::max(height, ci.item->y + heights[i]);
        }
    }
    // The 0.001 takes up rounding from adding many heights, so a band that exactly fills the page
    // stays on it.
    if (!m_inPageBand && !m_fresh && m_y + height > m_bottom + 0.001)
        newPage(c);
    place(*cb, c, m_y, texts, heights);
    m_y += height;
    if (!m_inPageBand)
        m_fresh = false;
    // Puts m_y below the limit instead of calling newPage, so that no blank page follows when this
    // is the last band.
    if (cb->band->newPageAfter && !m_inPageBand)
        m_y = m_bottom + 1; // the next band starts a page
}

// Prints the page footer at its fixed place above the bottom margin, with totals over m_pageRows.
// It has to run before newPage adds a page or clears those rows.
void Layout::finishPage(const Ctx &c)
{
    if (m_doc.pages.empty() || !m_pageFooter)
        return;
    Ctx f = c;
    f.scopeTable = m_main;
    f.scope = &m_pageRows;
    const double keep = m_y;
    m_inPageBand = true;
    m_y = m_t.pageSize.height() - m_t.marginBottom - m_pageFooter->height;
    emitBand(m_pageFooter, f);
    m_inPageBand = false;
    m_y = keep;
}

// Starts a page in this order: the old page's footer, the report header and its sub data sets on
// the first page only, the page header, then the headers of open groups marked to repeat.
void Layout::newPage(const Ctx &c)
{
    finishPage(c);
    const bool first = m_doc.pages.empty();
    m_doc.pages.emplace_back();
    m_pageRows.clear();
    m_y = m_t.marginTop;
    m_fresh = true;
    if (first) {
        Ctx h = c;
        h.scopeTable = m_main;
        std::vector<int> all(m_main->rows.size());
        std::iota(all.begin(), all.end(), 0);
        h.scope = &all;
        m_inPageBand = true;
        emitBand(m_reportHeader, h);
        for (auto &s : m_subs)
            if (s.def->place == DataSetDef::AtReportHeader)
                subReport(*s.def, -1);
        m_inPageBand = false;
    }
    m_inPageBand = true;
    emitBand(m_pageHeader, c);
    // m_openGroups holds only groups whose own header has been emitted, so a header that causes
    // the break is not printed twice.
    if (!first)
        for (std::size_t g = 0; g < m_openGroups.size(); ++g)
            if (m_groupHeaders[g] && m_groupHeaders[g]->band->repeatOnNewPage)
                emitBand(m_groupHeaders[g], m_openGroups[g]);
    m_inPageBand = false;
}

// Builds the text that joins sub rows to a main row. Numbers and texts that read as numbers share
// one form, so 12, "12.0" and " 12 " all give "12"; other texts are trimmed and lower-cased.
QString linkKey(const rt::Variant *row, const std::vector<int> &cols)
{
    QString key;
    for (int c : cols) {
        const rt::Variant &v = row[c];
        if (v.isNumber())
            key += QString::number(v.toDouble(), 'g', 15);
        else if (v.isString()) {
            bool ok = false;
            const double d = v.toString().trimmed().toDouble(&ok);
            key += ok ? QString::number(d, 'g', 15) : v.toString().trimmed().toLower();
        } else
            key += plainText(v);
        // The separator keeps "ab" with "c" apart from "a" with "bc".
        key += QChar(0x1F);
    }
    return key;
}

// Prints one sub data set for a main row, or all its rows when it has no links or mainRow is
// negative. With no matching rows nothing is printed, its header included.
void Layout::subReport(const DataSetDef &ds, int mainRow)
{
    for (auto &s : m_subs) {
        if (s.def != &ds)
            continue;
        std::vector<int> scope;
        if (s.def->links.empty() || mainRow < 0) {
            scope.resize(s.rows->rows.size());
            std::iota(scope.begin(), scope.end(), 0);
        } else {
            auto it = s.byKey.find(linkKey(m_main->rows[mainRow], s.mainCols));
            if (it != s.byKey.end())
                scope = it->second;
        }
        if (scope.empty())
            return;
        // The set's running totals start at 0 on each call, then take in each row before that
        // row's detail prints.
        for (auto &r : m_runs)
            if (r.sub && r.table == s.rows)
                r.value = 0;
        Ctx c;
        c.mainRow = mainRow;
        c.sub = s.rows;
        c.scopeTable = s.rows;
        c.scope = &scope;
        // The header shows the first row; after the loop subRow stays on the last, which the
        // footer shows.
        c.subRow = scope.front();
        emitBand(s.header, c);
        int n = 0;
        for (int r : scope) {
            c.subRow = r;
            c.rowNo = c.groupRowNo = ++n;
            for (auto &run : m_runs)
                if (run.sub && run.table == s.rows)
                    run.value += numberOf(s.rows->rows[r][run.col]);
            emitBand(s.detail, c);
        }
        emitBand(s.footer, c);
    }
}

// Two rows share a group at a level only if the keys of that level and of every level outside it
// match, so a city named alike in two states makes two groups.
bool Layout::sameGroup(int level, int a, int b) const
{
    for (int l = 0; l <= level; ++l)
        for (int col : m_groupKeyCols[l]) {
            // Rows share a place exactly when their values compare equal.
            const auto places = m_places.find(col);
            if (places != m_places.end() ? places->second[std::size_t(a)] != places->second[std::size_t(b)]
                                         : compareValues(m_main->rows[a][col], m_main->rows[b][col]) != 0)
                return false;
        }
    return true;
}

Document Layout::run()
{
    m_main = &rows(m_t.dataSets.front().name);
    m_doc.title = m_in.windowTitle;
    m_doc.reportTitle = m_in.reportTitle.isEmpty() ? m_t.title : m_in.reportTitle;
    m_doc.pageSize = m_t.pageSize;

    static const Band keyBand;
    for (const auto &g : m_t.groups) {
        std::vector<int> cols;
        for (const auto &k : g.keys) {
            const int c = m_main->column(k);
            if (c < 0)
                unknown(k, keyBand);
            cols.push_back(c);
        }
        m_groupKeyCols.push_back(cols);
    }
    // Group keys come before the template's sort columns and ascend, so the rows of a group lie
    // together, which the single pass over the rows relies on.
    std::vector<std::pair<int, bool>> order;
    for (const auto &cols : m_groupKeyCols)
        for (int c : cols)
            order.emplace_back(c, false);
    for (const auto &s : m_t.sort) {
        const int c = m_main->column(s.column);
        if (c < 0)
            unknown(s.column, keyBand);
        order.emplace_back(c, s.descending);
    }
    std::vector<int> idx(m_main->rows.size());
    std::iota(idx.begin(), idx.end(), 0);
    if (!order.empty()) {
        // Each sort column's values put in order once (a column of cities holds a handful of
        // texts over thousands of rows); the rows are then sorted by those places.
        std::vector<const std::vector<int> *> places;
        for (const auto &oc : order) {
            // A column named both as key and sort gets its places once. References into a map
            // survive later inserts, so the pointers kept in places hold.
            auto &p = m_places[oc.first];
            if (p.empty())
                p = orderPlaces(m_main->rows, oc.first);
            places.push_back(&p);
        }
        std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
            for (std::size_t k = 0; k < order.size(); ++k) {
                const int pa = (*places[k])[std::size_t(a)], pb = (*places[k])[std::size_t(b)];
                if (pa != pb)
                    return order[k].second ? pa > pb : pa < pb;
            }
            return false;
        });
    }

    m_reportHeader = compile(BandKind::ReportHeader);
    m_pageHeader = compile(BandKind::PageHeader);
    m_detail = compile(BandKind::Detail);
    m_reportFooter = compile(BandKind::ReportFooter);
    m_pageFooter = compile(BandKind::PageFooter);
    for (const auto &g : m_t.groups) {
        m_groupHeaders.push_back(compile(BandKind::GroupHeader, g.name));
        m_groupFooters.push_back(compile(BandKind::GroupFooter, g.name));
    }
    for (std::size_t i = 1; i < m_t.dataSets.size(); ++i) {
        Sub s;
        s.def = &m_t.dataSets[i];
        s.rows = &rows(s.def->name);
        s.header = compile(BandKind::SubHeader, s.def->name);
        s.detail = compile(BandKind::SubDetail, s.def->name);
        s.footer = compile(BandKind::SubFooter, s.def->name);
        for (const auto &[mine, theirs] : s.def->links) {
            const int a = s.rows->column(mine), b = m_main->column(theirs);
            if (a < 0)
                unknown(mine, keyBand);
            if (b < 0)
                unknown(theirs, keyBand);
            s.linkCols.push_back(a);
            s.mainCols.push_back(b);
        }
        if (!s.linkCols.empty())
            for (int r = 0; r < int(s.rows->rows.size()); ++r)
                s.byKey[linkKey(s.rows->rows[r], s.linkCols)].push_back(r);
        m_subs.push_back(std::move(s));
    }

    const double footer = m_pageFooter ? m_pageFooter->height : 0;
    m_bottom = m_t.pageSize.height() - m_t.marginBottom - footer;

    // Where each group that starts at a row ends, level by level.
    const int levels = int(m_t.groups.size());
    const int n = int(idx.size());
    // groupEnd[l][r] is the position just past the group holding sorted position r, filled from
    // the back. For the keys A, A, B it is 2, 2, 3.
    std::vector<std::vector<int>> groupEnd(levels, std::vector<int>(n, n));
    for (int l = 0; l < levels; ++l)
        for (int r = n - 1; r >= 0; --r)
            groupEnd[l][r] = (r + 1 < n && sameGroup(l, idx[r], idx[r + 1])) ? groupEnd[l][r + 1] : r + 1;

    Ctx start;
    start.mainRow = n ? idx[0] : -1;
    // Made even when there are no rows, so an empty report still has one page with its headers and
    // footers.
    newPage(start);

    std::vector<int> all(idx);
    m_openScopes.assign(levels, {});
    m_openGroups.assign(0, {});
    std::vector<int> groupRows(levels, 0);
    int rowNo = 0;
    for (int i = 0; i < n; ++i) {
        const int row = idx[i];
        // The outermost level whose group ends here; that level and all inside it close and
        // reopen. The first row opens every level, and a value equal to levels means nothing
        // changed.
        int changed = levels;
        if (i == 0)
            changed = 0;
        else
            for (int l = 0; l < levels; ++l)
                if (!sameGroup(l, idx[i - 1], row)) {
                    changed = l;
                    break;
                }
        // Footers go from the innermost outwards and print against the previous row. A group
        // leaves m_openGroups only after its footer, so a page break caused by the footer can
        // still repeat its header.
        if (i > 0)
            for (int l = levels - 1; l >= changed; --l) {
                Ctx f;
                f.mainRow = idx[i - 1];
                f.scopeTable = m_main;
                f.scope = &m_openScopes[l];
                emitBand(m_groupFooters[l], f);
                m_openGroups.pop_back();
            }
        for (int l = changed; l < levels; ++l) {
            // The group's full extent is known from groupEnd, so a total in the group header can
            // already cover rows not printed yet.
            m_openScopes[l].assign(idx.begin() + i, idx.begin() + groupEnd[l][i]);
            for (auto &r : m_runs)
                if (r.resetLevel == l)
                    r.value = 0;
            groupRows[l] = 0;
            Ctx h;
            h.mainRow = row;
            h.scopeTable = m_main;
            h.scope = &m_openScopes[l];
            emitBand(m_groupHeaders[l], h);
            m_openGroups.push_back(h);
        }
        // Added after the headers and before the detail, so a detail line's running total includes
        // its own row while a group header does not count it yet.
        for (auto &r : m_runs)
            if (!r.sub)
                r.value += numberOf(m_main->rows[row][r.col]);
        Ctx d;
        d.mainRow = row;
        d.scopeTable = m_main;
        // A {sum(...)} in the detail band totals the whole report, not the group or the rows so
        // far.
        d.scope = &all;
        d.rowNo = ++rowNo;
        for (int l = 0; l < levels; ++l)
            ++groupRows[l];
        // {#grouprow} counts within the innermost group; without groups it is the same as {#row}.
        d.groupRowNo = levels ? groupRows[levels - 1] : rowNo;
        emitBand(m_detail, d);
        // Recorded after emitBand: when this band starts a new page, newPage has just cleared the
        // list, and the row belongs to the new page's totals.
        m_pageRows.push_back(row);
        for (auto &s : m_subs)
            if (s.def->place == DataSetDef::AtDetail)
                subReport(*s.def, row);
    }
    // The last row has no following row to close its groups, so they are closed here.
    for (int l = levels - 1; l >= 0 && n > 0; --l) {
        Ctx f;
        f.mainRow = idx[n - 1];
        f.scopeTable = m_main;
        f.scope = &m_openScopes[l];
        emitBand(m_groupFooters[l], f);
        m_openGroups.pop_back();
    }
    Ctx end;
    end.mainRow = n ? idx[n - 1] : -1;
    end.scopeTable = m_main;
    end.scope = &all;
    end.rowNo = rowNo;
    for (auto &s : m_subs)
        if (s.def->place == DataSetDef::AtReportFooter)
            subReport(*s.def, -1);
    emitBand(m_reportFooter, end);
    finishPage(end);

    const QString total = QString::number(m_doc.pages.size());
    for (auto &p : m_doc.pages)
        for (auto &it : p.items)
            if (it.text.contains(PagesMarker))
                it.text.replace(PagesMarker, total);
    return std::move(m_doc);
}

} // namespace

Document layoutReport(const LayoutInput &input)
{
    if (!input.report || !input.rows)
        rt::raise(err::TemplateError, QStringLiteral("The report has no template or no data"));
    return Layout(input).run();
}

} // namespace reports
