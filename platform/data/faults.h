#pragma once
// Statements made to fail on purpose: a test raises from the hook to fail the statement it is told
// of, as the engine's own error would (a read that errors inside a save).

#include <QString>
#include <functional>

namespace data {

// Told of every statement of any connection before it runs, with its text and whether that
// connection has a transaction open; what it raises fails that statement. None by default. The
// data layer's one thread.
using StatementFaultHook = std::function<void(const QString &sql, bool inTransaction)>;
void setStatementFaultHook(StatementFaultHook hook);

} // namespace data
