#pragma once
// Lays the rows of a run out on pages by the template's bands: groups with their headers and
// footers and totals, sub data sets, page headers and footers, page numbers.

#include "platform/reports/formulas.h"
#include "platform/reports/pagemodel.h"
#include "platform/reports/reporttemplate.h"

#include <QDateTime>
#include <QStringList>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <vector>

namespace reports {

// The values of a data set's rows, row after row in one block: a register's 300,000 values are
// one allocation to make and free, not one for each row. rows[r] is the row's first value, so
// rows[r][c] reads as a vector of rows would.
class RowTable {
public:
    using Row = const rt::Variant *;
    class const_iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        const_iterator(Row at, std::size_t width) : m_at(at), m_width(width) {}
        Row operator*() const { return m_at; }
        const_iterator &operator++()
        {
            m_at += m_width;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return m_at == o.m_at; }
        bool operator!=(const const_iterator &o) const { return m_at != o.m_at; }

    private:
        Row m_at;
        std::size_t m_width;
    };

    RowTable() = default;
    RowTable &operator=(std::initializer_list<std::initializer_list<rt::Variant>> rows);

    std::size_t size() const { return m_rows; }
    bool empty() const { return m_rows == 0; }
    std::size_t width() const { return m_width; }
    const rt::Variant *operator[](std::size_t r) const { return m_values.data() + r * m_width; }
    rt::Variant *operator[](std::size_t r) { return m_values.data() + r * m_width; }
    const_iterator begin() const { return {m_values.data(), m_width}; }
    const_iterator end() const { return {m_values.data() + m_rows * m_width, m_width}; }

    // The first row sets the width; a shorter row is filled out with Empty values.
    void push_back(std::initializer_list<rt::Variant> row) { append(row.begin(), row.size()); }
    void push_back(const std::vector<rt::Variant> &row) { append(row.data(), row.size()); }
    // Room for `rows` rows of `width` values, set before the first row.
    void reserve(std::size_t rows, std::size_t width);
    // A new last row of Empty values, for the caller to fill.
    rt::Variant *appendRow();

private:
    void append(const rt::Variant *values, std::size_t count);
    std::vector<rt::Variant> m_values;
    std::size_t m_width = 0;
    std::size_t m_rows = 0;
};

struct RowSet {
    QStringList columns;
    RowTable rows;
    int column(const QString &name) const; // without regard to case; -1 when absent
};

// Rows of every data set, by lower-case data set name.
using ReportRows = std::map<QString, RowSet>;

struct LayoutInput {
    const ReportTemplate *report = nullptr;
    const ReportRows *rows = nullptr;
    FormulaValues formulas;      // lower-case names
    QString reportTitle;         // empty: the template's title
    QString windowTitle;
    QDateTime printTime = QDateTime::currentDateTime();
};

// Raises rt::Error (FieldNotKnown) naming a column that a band shows and no data set holds.
Document layoutReport(const LayoutInput &input);

} // namespace reports
