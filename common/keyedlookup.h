#pragma once
// Many look-ups of one kind (an item by part number and description, a unit by its name) answered
// by one statement: each key's look-up a branch of a union, tagged with its place, so the engine
// compares each key as the single look-up would and a save holds its lock for its writes, not for
// a look-up a line. Several kinds whose columns are whole numbers may share one statement.

#include "platform/data/connection.h"

#include <cstddef>
#include <initializer_list>
#include <map>
#include <vector>

#include <QString>

class KeyedLookup {
public:
    // `sql` is the single look-up, its parameters a key's, `columns` the columns it selects.
    KeyedLookup(QString sql, int columns);

    // A key once however often it is added.
    void add(data::Params key);
    bool empty() const { return m_keys.empty(); }

    // The first row of each key's look-up.
    void find(data::Connection &cn);
    // The same for several kinds in one statement (a hundred keys a statement): their rows padded
    // with nulls to the widest, so their columns must be of kinds that meet (whole numbers).
    static void find(data::Connection &cn, std::initializer_list<KeyedLookup *> kinds);

    // The key's row's column; null when no row has the key or the key was never added.
    const rt::Variant *value(const data::Params &key, int column) const;
    // The column as a whole number; 0 when no row has the key.
    std::int32_t code(const data::Params &key, int column = 0) const;

private:
    struct Less {
        bool operator()(const data::Params &a, const data::Params &b) const;
    };
    QString m_sql;
    int m_columns;
    std::vector<data::Params> m_keys;
    std::map<data::Params, std::size_t, Less> m_place;
    std::vector<std::vector<rt::Variant>> m_rows;
};
