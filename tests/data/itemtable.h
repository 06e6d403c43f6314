#pragma once
// A table with one column of each declared type, for the data layer's tests, and the refusals
// of statements as their tests check them.

#include "platform/data/connection.h"
#include "platform/data/schemaloader.h"
#include "platform/runtime/error.h"
#include "tests/support/programfolder.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace testsupport {

// A statement the database refuses, with the number and (when not null) the text it says.
struct Refusal {
    const char *name;
    const char *sql;
    long number;
    const char *description;
};

// Each statement run on `db` and refused as its case says.
inline void expectRefusals(data::Connection &db, std::initializer_list<Refusal> cases)
{
    for (const Refusal &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            db.execute(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "taken";
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.number(), c.number);
            if (c.description) {
                EXPECT_EQ(e.description(), QString::fromUtf8(c.description));
            }
        }
    }
}

class ItemTableTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        data::createFromScript(db, QStringLiteral(
            "CREATE TABLE Item (code INTEGER, name TEXT(10), qty DOUBLE, amount CURRENCYREAL,"
            " made DATETEXT, active YESNOINT DEFAULT 1, note MEMOTEXT, Add YESNOINT, kind TEXT(5) DEFAULT 'RAW');"));
    }
    long long count(const QString &table = QStringLiteral("Item"))
    {
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLong();
    }
};

} // namespace testsupport
