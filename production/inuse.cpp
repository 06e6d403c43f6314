/*
 * Answers whether a process or machine code is still named, by asking the shared reference table
 * for the matching kind.
 */
#include "production/inuse.h"

#include "common/references.h"

namespace production {

bool ProcessInUse(data::Connection &connection, int processCode)
{
    return references::IsReferenced(references::Kind::Process, processCode, connection);
}

bool MachineInUse(data::Connection &connection, int machineCode)
{
    return references::IsReferenced(references::Kind::Machine, machineCode, connection);
}

} // namespace production
