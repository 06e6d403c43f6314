/*
 * Answers many single-row look-ups with few statements by joining them into unions. Keys are
 * gathered with add, find runs the statements, and value and code then read the stored rows. A
 * key's index in m_keys, recorded in m_place, is also its index in m_rows, so a key added after
 * find has no result until find runs again.
 */
#include "common/keyedlookup.h"

#include "platform/data/recordset.h"

#include <algorithm>
#include <utility>

KeyedLookup::KeyedLookup(QString sql, int columns) : m_sql(std::move(sql)), m_columns(columns) {}

void KeyedLookup::add(data::Params key)
{
    // The map copies the key, which leaves the original free to be moved into the list; the size
    // before the push is the new key's index.
    if (m_place.emplace(key, m_keys.size()).second)
        m_keys.push_back(std::move(key));
}

void KeyedLookup::find(data::Connection &cn) { find(cn, {this}); }

void KeyedLookup::find(data::Connection &cn, std::initializer_list<KeyedLookup *> kinds)
{
    // Every key of every kind in one list, its tag its place in it.
    std::vector<std::pair<KeyedLookup *, std::size_t>> all;
    int width = 0;
    for (KeyedLookup *kind : kinds) {
        // Old results are dropped, and a key that finds no row keeps an empty vector, which value
        // reports as null.
        kind->m_rows.assign(kind->m_keys.size(), {});
        for (std::size_t i = 0; i < kind->m_keys.size(); ++i)
            all.emplace_back(kind, i);
        width = std::max(width, kind->m_columns);
    }
    constexpr std::size_t PerStatement = 100;
    for (std::size_t first = 0; first < all.size(); first += PerStatement) {
        const std::size_t last = std::min(all.size(), first + PerStatement);
        QString text;
        data::Params params;
        for (std::size_t i = first; i < last; ++i) {
            const auto &[kind, place] = all[i];
            if (i > first)
                text += QLatin1String(" union all ");
            // The tag counts across all statements: with 250 keys, the third one carries tags 200
            // to 249.
            text += QStringLiteral("select %1 as k, t.*").arg(i);
            // A union needs equal column counts, so a one-column kind beside a three-column kind
            // gets two nulls.
            for (int c = kind->m_columns; c < width; ++c)
                text += QLatin1String(", null");
            text += QStringLiteral(" from (%1 limit 1) t").arg(kind->m_sql);
            params.insert(params.end(), kind->m_keys[place].begin(), kind->m_keys[place].end());
        }
        for (data::Recordset rs(cn, text, params, data::CursorType::ForwardOnly); !rs.EOF(); rs.MoveNext()) {
            const std::size_t tag = std::size_t(rs.value(0).toDoubleOr(0));
            if (tag >= all.size())
                continue;
            const auto &[kind, place] = all[tag];
            std::vector<rt::Variant> row;
            for (int c = 1; c <= kind->m_columns; ++c)
                row.push_back(rs.value(c));
            kind->m_rows[place] = std::move(row);
        }
    }
}

const rt::Variant *KeyedLookup::value(const data::Params &key, int column) const
{
    const auto it = m_place.find(key);
    if (it == m_place.end() || it->second >= m_rows.size() || m_rows[it->second].empty())
        return nullptr;
    // The column counts from 0 and must be below m_columns. The pointer holds only until the next
    // find.
    return &m_rows[it->second][std::size_t(column)];
}

std::int32_t KeyedLookup::code(const data::Params &key, int column) const
{
    const rt::Variant *v = value(key, column);
    return v ? std::int32_t(v->toDoubleOr(0)) : 0;
}

bool KeyedLookup::Less::operator()(const data::Params &a, const data::Params &b) const
{
    // Exactly, kind first: two keys are one only when every parameter binds alike.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](const rt::Variant &x, const rt::Variant &y) {
        // The number 5 and the text "5" are therefore separate keys.
        if (x.type() != y.type())
            return int(x.type()) < int(y.type());
        return x.compare(y) < 0;
    });
}
