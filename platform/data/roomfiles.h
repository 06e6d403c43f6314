#pragma once
// Out-of-room failures told apart from other I/O errors. SQLite reports a write that a full disk,
// a quota or the file size limit refused as SQLITE_FULL or as a plain I/O error, and the system
// error it keeps for the connection is the last one of whatever it did afterwards (the rollback's
// own calls), not the write's. A thin layer over the system's file layer, the default for every
// SQLite handle of the process once installed, remembers the error of the refused write itself;
// it also gives a database it makes the mode the process's file mode mask allows (SQLite's own
// is 0644 whatever the mask).

#include <sqlite3.h>

namespace data {

// Installs the layer as the process's default (once; later calls do nothing). Every connection
// of the data layer installs it before it opens a file.
void installRoomAwareFiles();

// True when the failure `rc` of a handle (or of a statement on it) came from a write that found
// no room: SQLITE_FULL, or an I/O or open error whose write met ENOSPC, EFBIG or EDQUOT. Forgets
// the remembered write error, so the next failure is judged afresh.
bool takeOutOfRoom(sqlite3 *db, int rc);

} // namespace data
