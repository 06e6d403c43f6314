#pragma once
// A report template: our own text format (see docs/report-templates.md), read into these
// structures. Lengths are in millimetres, font sizes in points.

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace reports {

enum class Align { Left, Center, Right };

struct FontSpec {
    QString family;   // empty: the report's font
    double size = 0;  // 0: the report's size
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct TemplateItem {
    enum Kind { Text, Line, Box } kind = Text;
    double x = 0, y = 0, w = 0, h = 0;  // a line: from (x,y) to (x+w,y+h)
    QString text;                        // with placeholders {col}, {@formula}, {#page}, {sum(col)}
    QString format;                      // the run time's Format mask for the values
    Align align = Align::Left;
    FontSpec font;
    double lineWidth = 0.25;
    bool wrap = false;                   // multi-line: wraps at the width, keeps CR LF breaks
    bool canGrow = false;                // grows its band to hold all its lines
    bool suppressIfZero = false;         // prints nothing for a zero number
};

enum class BandKind {
    ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, ReportFooter, PageFooter,
    SubHeader, SubDetail, SubFooter
};

struct Band {
    BandKind kind = BandKind::Detail;
    QString target;            // the group's name, or the sub data set's name
    double height = 0;
    bool newPageAfter = false; // a page break after the band (a group footer ending a document)
    bool repeatOnNewPage = false; // a group header printed again at the top of a continued page
    std::vector<TemplateItem> items;
};

struct SortKey {
    QString column;
    bool descending = false;
};

struct GroupDef {
    QString name;
    QStringList keys;          // columns whose change starts a new group
};

struct DataSetDef {
    QString name;
    QString sql;               // may hold $selection and {@name}
    // The tables a selection may name: table name -> alias used in the SQL (same when none).
    std::vector<std::pair<QString, QString>> tables;
    // Sub data set binding: (column of this set, column of the main set).
    std::vector<std::pair<QString, QString>> links;
    enum Place { AtDetail, AtReportHeader, AtReportFooter } place = AtReportFooter;
};

struct ReportTemplate {
    QString fileName;
    QString title;             // the default ReportTitle
    QSizeF pageSize{210, 297}; // after orientation
    double marginLeft = 15, marginTop = 12, marginRight = 12, marginBottom = 12;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9;
    std::map<QString, QString> formulaDefaults; // lower-case name -> default text
    std::vector<DataSetDef> dataSets;           // the first is the main set
    std::vector<SortKey> sort;
    std::vector<GroupDef> groups;               // outermost first
    std::vector<Band> bands;

    const DataSetDef *dataSet(const QString &name) const;
    const Band *band(BandKind kind, const QString &target = {}) const;
};

// Reads a template file; raises rt::Error: CannotOpenReport when the file cannot be read,
// TemplateError with the line number when its text is not understood.
ReportTemplate loadTemplate(const QString &path);
ReportTemplate parseTemplate(const QString &text, const QString &fileName = {});

} // namespace reports
