#pragma once
// A table with one column of each declared type, for the data layer's tests.

#include "platform/data/schemaloader.h"
#include "tests/support/programfolder.h"

namespace testsupport {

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
