#pragma once
// Rows that a ListView reads from elsewhere instead of holding them: a list of many rows (a
// lookup over a large table) asks only for the rows it shows, and sorts where the rows live.

#include <QStringList>

namespace forms {

class ListRowSource {
public:
    virtual ~ListRowSource() = default;
    virtual int rowCount() const = 0;
    // The cell texts of a row (0-based); column 0 is the item's text, 1 on its sub-items.
    virtual QStringList row(int index) = 0;
    // Column 0-based; afterwards row() answers in that order.
    virtual void sort(int column, bool descending) = 0;
};

} // namespace forms
