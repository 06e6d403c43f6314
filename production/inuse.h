#pragma once
// What the process and machine masters ask before a row goes: whether a document, a production
// entry, a process sheet or a daily entry still names its code (the reference table of
// common/references).

#include "platform/data/connection.h"

namespace production {

// A process named by a job-work document or line, a production entry (its machine), a process
// sheet step or a daily entry line.
bool ProcessInUse(data::Connection &connection, int processCode);
// A machine named by a process sheet step or a daily entry line.
bool MachineInUse(data::Connection &connection, int machineCode);

} // namespace production
