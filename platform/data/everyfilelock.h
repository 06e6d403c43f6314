#pragma once
// A transaction of a connection with another file attached (the user database) locks the
// connection's own file as it begins, and the attached file when a statement writes it: a commit
// of the own file alone then takes no multi-file path. A write to the attached file too holds one
// of these for its length: meanwhile the connection's outermost transactions lock every file as
// they begin (BEGIN IMMEDIATE), waiting for another desk's lock on either as for one, where SQLite
// would not wait for a lock on a file the transaction has already read.

namespace data {

class Connection;

class EveryFileLock {
public:
    explicit EveryFileLock(Connection &connection);
    ~EveryFileLock();
    EveryFileLock(const EveryFileLock &) = delete;
    EveryFileLock &operator=(const EveryFileLock &) = delete;

private:
    Connection &m_connection;
    bool m_was;
};

} // namespace data
