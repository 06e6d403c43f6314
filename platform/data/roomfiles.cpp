/*
 * Wraps SQLite's default file layer so that a write refused for lack of room can still be
 * recognised after SQLite has gone on to other calls. Installing finds the system layer and
 * registers this one above it as the default; from then on each open builds a wrapper file whose
 * methods pass their work to the real file behind it. The methods that can make a file grow or
 * flush it leave an out-of-room errno in a per-thread slot. The caller that sees the statement
 * fail then takes that slot, on the same thread, and it is emptied by the taking.
 */
#include "platform/data/roomfiles.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <mutex>

namespace data {

namespace {

// The last out-of-room error a file write of this thread met (0: none since it was taken).
thread_local int t_roomErrno = 0;

bool isRoomErrno(int e) { return e == ENOSPC || e == EFBIG || e == EDQUOT; }

// Success returns without clearing the slot, so later calls that go well, such as those of a
// rollback, leave the write's error in place.
void note(int rc, int savedErrno)
{
    if (rc == SQLITE_OK)
        return;
    // The low byte is the primary code: an extended code such as 778 (SQLITE_IOERR_WRITE) gives
    // 10, SQLITE_IOERR, and is then judged by errno.
    if ((rc & 0xff) == SQLITE_FULL)
        t_roomErrno = ENOSPC;
    else if (isRoomErrno(savedErrno))
        t_roomErrno = savedErrno;
}

// Our file: the system layer's file lives right behind it in the same allocation.
struct RoomFile {
    // Must stay the first member: SQLite holds only a sqlite3_file pointer, which is cast back to
    // RoomFile.
    sqlite3_file base;
    sqlite3_file *real;
};

// Set before the layer is registered, so the forwarding functions can use it without a null check.
sqlite3_vfs *g_root = nullptr;
sqlite3_vfs g_vfs;

sqlite3_file *realOf(sqlite3_file *f) { return reinterpret_cast<RoomFile *>(f)->real; }
const sqlite3_io_methods *io(sqlite3_file *f) { return realOf(f)->pMethods; }

// The real file may have no methods if its open failed, and then there is nothing to close.
// Clearing our own methods marks the wrapper as closed for SQLite.
int xClose(sqlite3_file *f)
{
    sqlite3_file *r = realOf(f);
    const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int xRead(sqlite3_file *f, void *p, int n, sqlite3_int64 off) { return io(f)->xRead(realOf(f), p, n, off); }
int xWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 off)
{
    // The errno is read straight after the call, before anything else can overwrite it.
    const int rc = io(f)->xWrite(realOf(f), p, n, off);
    note(rc, errno);
    return rc;
}
int xTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    const int rc = io(f)->xTruncate(realOf(f), size);
    note(rc, errno);
    return rc;
}
int xSync(sqlite3_file *f, int flags)
{
    const int rc = io(f)->xSync(realOf(f), flags);
    note(rc, errno);
    return rc;
}
int xFileSize(sqlite3_file *f, sqlite3_int64 *size) { return io(f)->xFileSize(realOf(f), size); }
int xLock(sqlite3_file *f, int level) { return io(f)->xLock(realOf(f), level); }
int xUnlock(sqlite3_file *f, int level) { return io(f)->xUnlock(realOf(f), level); }
int xCheckReservedLock(sqlite3_file *f, int *out) { return io(f)->xCheckReservedLock(realOf(f), out); }
int xFileControl(sqlite3_file *f, int op, void *arg)
{
    // Other operations may answer with a code such as SQLITE_NOTFOUND while errno still holds an
    // older error, so they are not noted.
    const int rc = io(f)->xFileControl(realOf(f), op, arg);
    if (op == SQLITE_FCNTL_SIZE_HINT)   // the file grown ahead of a write
        note(rc, errno);
    return rc;
}
int xSectorSize(sqlite3_file *f) { return io(f)->xSectorSize(realOf(f)); }
int xDeviceCharacteristics(sqlite3_file *f) { return io(f)->xDeviceCharacteristics(realOf(f)); }
int xShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **p)
{
    // Mapping a region can extend the shared-memory file of a WAL database, so it too can run out
    // of room.
    const int rc = io(f)->xShmMap(realOf(f), region, size, extend, p);
    note(rc, errno);
    return rc;
}
int xShmLock(sqlite3_file *f, int offset, int n, int flags) { return io(f)->xShmLock(realOf(f), offset, n, flags); }
void xShmBarrier(sqlite3_file *f) { io(f)->xShmBarrier(realOf(f)); }
int xShmUnmap(sqlite3_file *f, int deleteFlag) { return io(f)->xShmUnmap(realOf(f), deleteFlag); }
int xFetch(sqlite3_file *f, sqlite3_int64 off, int n, void **p) { return io(f)->xFetch(realOf(f), off, n, p); }
int xUnfetch(sqlite3_file *f, sqlite3_int64 off, void *p) { return io(f)->xUnfetch(realOf(f), off, p); }

// One table per version of the system layer's methods, so SQLite calls only what the file has.
sqlite3_io_methods makeMethods(int version)
{
    sqlite3_io_methods m;
    // Methods above the given version stay null.
    std::memset(&m, 0, sizeof m);
    m.iVersion = version;
    m.xClose = xClose;
    m.xRead = xRead;
    m.xWrite = xWrite;
    m.xTruncate = xTruncate;
    m.xSync = xSync;
    m.xFileSize = xFileSize;
    m.xLock = xLock;
    m.xUnlock = xUnlock;
    m.xCheckReservedLock = xCheckReservedLock;
    m.xFileControl = xFileControl;
    m.xSectorSize = xSectorSize;
    m.xDeviceCharacteristics = xDeviceCharacteristics;
    if (version >= 2) {
        m.xShmMap = xShmMap;
        m.xShmLock = xShmLock;
        m.xShmBarrier = xShmBarrier;
        m.xShmUnmap = xShmUnmap;
    }
    if (version >= 3) {
        m.xFetch = xFetch;
        m.xUnfetch = xUnfetch;
    }
    return m;
}

const sqlite3_io_methods g_methods[3] = {makeMethods(1), makeMethods(2), makeMethods(3)};

int xOpen(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *f = reinterpret_cast<RoomFile *>(file);
    f->base.pMethods = nullptr;
    // The space behind the wrapper exists because szOsFile asks SQLite for both sizes together.
    f->real = reinterpret_cast<sqlite3_file *>(f + 1);
    // SQLite makes a new database readable by everyone (0644) and leaves it unwritable by the
    // group; a new one here takes the process's file mode mask alone, as the program's other
    // files do (its journals then follow the database's mode).
    const bool made = name && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_CREATE) && ::access(name, F_OK) != 0;
    const int rc = g_root->xOpen(g_root, name, f->real, flags, outFlags);
    // Passing SQLITE_IOERR for any failure lets errno alone decide whether the open lacked room.
    note(rc == SQLITE_OK ? SQLITE_OK : SQLITE_IOERR, errno);
    if (rc == SQLITE_OK && made) {
        // The mask can be read only by setting it, so the second call puts it back. A mask of 0002
        // gives 0666 & ~0002 = 0664.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(name, 0666 & ~mask);
    }
    // Tested apart from rc, because SQLite closes a file whose methods are set even when its open
    // failed. The version is clamped to 1..3, then made an index: 4 becomes 3 and picks
    // g_methods[2].
    if (f->real->pMethods) {
        const int v = f->real->pMethods->iVersion;
        f->base.pMethods = &g_methods[(v < 1 ? 1 : v > 3 ? 3 : v) - 1];
    }
    return rc;
}

// This and the calls below hand over g_root, not the wrapper, since the system layer's functions
// may read their own data from the structure they are given.
int xDelete(sqlite3_vfs *, const char *name, int syncDir) { return g_root->xDelete(g_root, name, syncDir); }
int xAccess(sqlite3_vfs *, const char *name, int flags, int *out) { return g_root->xAccess(g_root, name, flags, out); }
int xFullPathname(sqlite3_vfs *, const char *name, int n, char *out) { return g_root->xFullPathname(g_root, name, n, out); }
void *xDlOpen(sqlite3_vfs *, const char *name) { return g_root->xDlOpen(g_root, name); }
void xDlError(sqlite3_vfs *, int n, char *out) { g_root->xDlError(g_root, n, out); }
void (*xDlSym(sqlite3_vfs *, void *h, const char *sym))(void) { return g_root->xDlSym(g_root, h, sym); }
void xDlClose(sqlite3_vfs *, void *h) { g_root->xDlClose(g_root, h); }
int xRandomness(sqlite3_vfs *, int n, char *out) { return g_root->xRandomness(g_root, n, out); }
int xSleep(sqlite3_vfs *, int us) { return g_root->xSleep(g_root, us); }
int xCurrentTime(sqlite3_vfs *, double *t) { return g_root->xCurrentTime(g_root, t); }
int xGetLastError(sqlite3_vfs *, int n, char *out) { return g_root->xGetLastError(g_root, n, out); }
int xCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *t) { return g_root->xCurrentTimeInt64(g_root, t); }
int xSetSystemCall(sqlite3_vfs *, const char *name, sqlite3_syscall_ptr p) { return g_root->xSetSystemCall(g_root, name, p); }
sqlite3_syscall_ptr xGetSystemCall(sqlite3_vfs *, const char *name) { return g_root->xGetSystemCall(g_root, name); }
const char *xNextSystemCall(sqlite3_vfs *, const char *name) { return g_root->xNextSystemCall(g_root, name); }

} // namespace

void installRoomAwareFiles()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        // Looked up before registering: afterwards the default would be this layer, and its calls
        // would forward to themselves.
        g_root = sqlite3_vfs_find(nullptr);
        if (!g_root)
            return;
        std::memset(&g_vfs, 0, sizeof g_vfs);
        g_vfs.iVersion = g_root->iVersion < 3 ? g_root->iVersion : 3;
        g_vfs.szOsFile = int(sizeof(RoomFile)) + g_root->szOsFile;
        g_vfs.mxPathname = g_root->mxPathname;
        g_vfs.zName = "tavrin-room";
        g_vfs.xOpen = xOpen;
        g_vfs.xDelete = xDelete;
        g_vfs.xAccess = xAccess;
        g_vfs.xFullPathname = xFullPathname;
        g_vfs.xDlOpen = xDlOpen;
        g_vfs.xDlError = xDlError;
        g_vfs.xDlSym = xDlSym;
        g_vfs.xDlClose = xDlClose;
        g_vfs.xRandomness = xRandomness;
        g_vfs.xSleep = xSleep;
        g_vfs.xCurrentTime = xCurrentTime;
        g_vfs.xGetLastError = xGetLastError;
        if (g_vfs.iVersion >= 2)
            g_vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
        if (g_vfs.iVersion >= 3) {
            g_vfs.xSetSystemCall = xSetSystemCall;
            g_vfs.xGetSystemCall = xGetSystemCall;
            g_vfs.xNextSystemCall = xNextSystemCall;
        }
        // SQLite keeps the pointer, which is why g_vfs is static; the 1 makes it the default.
        sqlite3_vfs_register(&g_vfs, 1);
    });
}

// The slot is emptied whatever rc is, so an old error cannot colour a later failure. SQLITE_FULL
// needs no errno. For an I/O or open error the remembered errno is tried first, then the
// connection's own if db is not null: SQLITE_IOERR with ENOSPC remembered gives true, while
// SQLITE_BUSY gives false even then.
bool takeOutOfRoom(sqlite3 *db, int rc)
{
    const int remembered = t_roomErrno;
    t_roomErrno = 0;
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return true;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return isRoomErrno(remembered) || (db && isRoomErrno(sqlite3_system_errno(db)));
    default:
        return false;
    }
}

} // namespace data
