#pragma once
// Another desk's write held open on the company file: a second connection on the same file in
// BEGIN IMMEDIATE (on a server holding the whole schema), for as long as the object lives. The screen's own connection gives up waiting
// after a short busy timeout, so a save made meanwhile fails on the lock at once.

#include "platform/data/connection.h"
#include "platform/data/locks.h"
#include "state/runstate.h"

#include <QString>
#include <optional>

class OtherDeskWrite {
public:
    explicit OtherDeskWrite(const QString &companyFile)
    {
        m_connection.open(companyFile);
        m_whole.emplace(m_connection);
        m_write.emplace(m_connection);
        run::CompanyConnection().setBusyTimeout(50);
    }

private:
    data::Connection m_connection;
    std::optional<data::WholeSchema> m_whole;
    std::optional<data::Transaction> m_write;
};
