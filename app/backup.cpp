/*
 * Backs up the program's data folder, and the server's databases when a server is set, into one
 * folder named after the company and the day. BACKUPDATABASE drives it: copyFolder creates the
 * target and copies the files, then dumpServerDatabases writes its scripts into that same folder,
 * so this order matters. SQLite databases go through SQLite's own backup interface and other files
 * are copied byte by byte. Failures are thrown as rt::Error, with a lack of room kept apart from
 * other causes, and nothing here catches them.
 */
#include "app/backup.h"

#include "state/runstate.h"
#include "state/settings.h"
#include "app/startup.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/data/roomfiles.h"
#include "platform/data/schemaloader.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backup {

namespace {

constexpr long kPathError = 76;       // "Path not found"
constexpr long kFileError = 75;       // "Path/File access error"
QString g_lastTarget;

[[noreturn]] void fail(long number, const QString &description) { throw rt::Error(number, description); }

// These are SQLite's side files. copyDatabase reads through SQLite, which already takes their
// content into account, and an old journal beside a fresh copy could be applied to the wrong
// database.
bool isJournal(const QString &name)
{
    return name.endsWith(QLatin1String("-journal")) || name.endsWith(QLatin1String("-wal")) ||
           name.endsWith(QLatin1String("-shm"));
}

// Closes the handle on every way out, exceptions included. SQLite usually hands out a handle even
// when opening fails, and it must be closed too; closing a null handle does nothing.
struct Db {
    sqlite3 *handle = nullptr;
    ~Db() { sqlite3_close_v2(handle); }
};

} // namespace

QString backupRoot()
{
    const QString set = app::settings::BackupRoot();
    if (!set.isEmpty())
        return QDir::cleanPath(set);
    // Without a setting the backup goes beside the data folder: a base of /srv/erp gives /srv.
    // That keeps the target outside the source, as copyFolder demands.
    const QString base = run::BasePath.isEmpty() ? sys::basePath() : run::BasePath;
    QDir dir(base);
    dir.cdUp();
    return dir.absolutePath();
}

QString targetFolder(const QString &root, const QString &companyName, rt::Date day)
{
    // Company "Demo" on 5 March 2024 gives "Backup ERP SoftwareDemo05032024". A second backup on
    // the same day therefore writes into the same folder.
    const QString date = rt::Format(rt::Variant(day), QStringLiteral("ddmmyyyy"));
    return QDir::cleanPath(root) + QLatin1Char('/') + QStringLiteral("Backup ERP Software") + companyName + date;
}

bool isSqliteFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The header's 16 bytes include the closing zero, hence the explicit length. A shorter or
    // empty file compares unequal and is copied as a plain file, as is one that cannot be opened,
    // which then fails in copyPlainFile.
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// A copy that found no room (a full disk, a quota, the file size limit) says so as a save does.
[[noreturn]] void failNoRoomOr(bool noRoom, long number, const QString &description)
{
    if (noRoom)
        rt::raise(rt::err::DiskFull);
    fail(number, description);
}

// The file's bytes copied, with its mode less what the process's file mode mask takes away; the failure of a
// write keeps its system error, so a full disk is told from other failures.
void copyPlainFile(const QString &source, const QString &target)
{
    const QByteArray src = QFile::encodeName(source), dst = QFile::encodeName(target);
    const int in = ::open(src.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        fail(kFileError, QStringLiteral("Cannot copy the file '%1'.").arg(source));
    struct stat info {};
    const mode_t mode = ::fstat(in, &info) == 0 ? (info.st_mode & 0777) : 0666;
    const int out = ::open(dst.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (out < 0) {
        // Saved before close, which may overwrite errno.
        const int e = errno;
        ::close(in);
        failNoRoomOr(e == ENOSPC || e == EDQUOT, kFileError, QStringLiteral("Cannot copy the file '%1'.").arg(source));
    }
    char buffer[65536];
    int failure = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failure = n < 0 ? errno : 0;
            break;
        }
        // A write may take fewer bytes than asked: if 40000 of 65536 go out, the next round starts
        // at 40000 with 25536 left. A write of nothing counts as a full disk, since otherwise the
        // loop would never end.
        for (ssize_t done = 0; done < n && failure == 0;) {
            const ssize_t w = ::write(out, buffer + done, std::size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                failure = w < 0 ? errno : ENOSPC;
            else
                done += w;
        }
        if (failure != 0)
            break;
    }
    // Some file systems report a full disk only when the data is flushed or the file closed, so
    // both results are checked. The first failure is the one kept.
    if (failure == 0 && ::fsync(out) != 0)
        failure = errno;
    ::close(in);
    if (::close(out) != 0 && failure == 0)
        failure = errno;
    if (failure != 0)
        failNoRoomOr(failure == ENOSPC || failure == EFBIG || failure == EDQUOT, kFileError,
                     QStringLiteral("Cannot copy the file '%1'.").arg(source));
}

void copyDatabase(const QString &source, const QString &target)
{
    data::installRoomAwareFiles();
    Db from, to;
    const QByteArray src = QFile::encodeName(source), dst = QFile::encodeName(target);
    if (sqlite3_open_v2(src.constData(), &from.handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        fail(kFileError, QStringLiteral("Cannot read the database '%1': %2").arg(source, QString::fromUtf8(sqlite3_errmsg(from.handle))));
    // SQLite itself waits up to ten seconds for a lock on the source; the loop below then tries
    // again every 100 ms, with no limit, for as long as the database stays busy or locked.
    sqlite3_busy_timeout(from.handle, 10000);
    if (const int rc = sqlite3_open_v2(dst.constData(), &to.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        rc != SQLITE_OK)
        failNoRoomOr(data::takeOutOfRoom(to.handle, rc), kFileError,
                     QStringLiteral("Cannot write the database '%1': %2").arg(target, QString::fromUtf8(sqlite3_errmsg(to.handle))));
    // The copy replaces whatever database the target file held. When it cannot start, SQLite
    // leaves the reason on the destination handle, which is why the message is read from there.
    sqlite3_backup *b = sqlite3_backup_init(to.handle, "main", from.handle, "main");
    if (!b)
        fail(kFileError, QStringLiteral("Cannot copy the database '%1': %2").arg(source, QString::fromUtf8(sqlite3_errmsg(to.handle))));
    int rc;
    // All pages in one step: the copy is one snapshot, read under one shared lock.
    while ((rc = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED)
        sqlite3_sleep(100);
    // Finishing frees the backup object whatever the outcome; rc still holds the result of the
    // last step, where only SQLITE_DONE means a complete copy.
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE)
        failNoRoomOr(data::takeOutOfRoom(to.handle, rc), kFileError,
                     QStringLiteral("Cannot copy the database '%1': %2").arg(source, QString::fromUtf8(sqlite3_errstr(rc))));
}

int copyFolder(const QString &source, const QString &target)
{
    const QFileInfo srcInfo(source);
    if (!srcInfo.isDir())
        fail(kPathError, QStringLiteral("Path not found: %1").arg(source));
    const QString src = srcInfo.canonicalFilePath();
    const QString dst = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    // A target inside the source would make the walk copy its own output. The added slash keeps
    // siblings apart: for /srv/erp, the target /srv/erp/old is refused and /srv/erp2 is not.
    if (dst == src || dst.startsWith(src + QLatin1Char('/')))
        fail(kPathError, QStringLiteral("The backup folder '%1' lies inside the folder it copies.").arg(dst));
    if (!QDir().mkpath(dst))
        fail(kPathError, QStringLiteral("Cannot create the folder '%1'.").arg(dst));

    int copied = 0;
    QDirIterator it(src, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(src).relativeFilePath(info.filePath());
        const QString out = dst + QLatin1Char('/') + relative;
        // Folders are created as they are met, so empty ones are kept too, but they are not
        // counted.
        if (info.isDir()) {
            if (!QDir().mkpath(out))
                fail(kPathError, QStringLiteral("Cannot create the folder '%1'.").arg(out));
            continue;
        }
        if (isJournal(info.fileName()))
            continue;
        if (isSqliteFile(info.filePath())) {
            copyDatabase(info.filePath(), out);
        } else {
            // Removed first because the mode given to open counts only for a new file, and because
            // a read-only copy from an earlier backup could refuse to be opened for writing.
            if (QFileInfo::exists(out) && !QFile::remove(out))
                fail(kFileError, QStringLiteral("Cannot replace the file '%1'.").arg(out));
            copyPlainFile(info.filePath(), out);
        }
        ++copied;
    }
    return copied;
}

QStringList serverDatabases(const QString &serverText)
{
    // Keeps PostgreSQL's own schemas and other foreign ones out: erpdata2024 matches, erpdata24
    // does not.
    static const QRegularExpression programs(QStringLiteral("^(login|erpdata[0-9]{4})$"));
    data::Connection c;
    c.open(serverText);
    QStringList names;
    data::Recordset rs(c, QStringLiteral("SELECT nspname FROM pg_namespace ORDER BY nspname"));
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString name = rs.value(0).toString();
        if (programs.match(name).hasMatch())
            names << name;
    }
    return names;
}

int dumpServerDatabases(const QString &serverText, const QString &folder)
{
    const QStringList names = serverDatabases(serverText);
    {
        // QSaveFile puts the file in place only on commit, so a failed write leaves no half script
        // under this name. The folder must exist already.
        QSaveFile library(folder + QStringLiteral("/server-library.sql"));
        if (!library.open(QIODevice::WriteOnly) || library.write(data::serverLibraryScript().toUtf8()) < 0 ||
            !library.commit())
            fail(kFileError, QStringLiteral("Cannot write the file '%1'.").arg(library.fileName()));
    }
    for (const QString &name : names) {
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".sql");
        // The password reaches pg_dump as it reaches the program: its password file or PGPASSWORD.
        QProcess dump;
        dump.setProgram(QStringLiteral("pg_dump"));
        // The arguments go to the program as a list, without a shell, so spaces in the connection
        // text or the path need no quoting.
        dump.setArguments({QStringLiteral("--dbname=") + serverText, QStringLiteral("--schema=") + name,
                           QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                           QStringLiteral("--file=") + file});
        dump.start();
        // Waits for the dump without a time limit, since a large database may take long.
        const bool ran = dump.waitForStarted() && dump.waitForFinished(-1);
        if (!ran || dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
            QString why = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed();
            // A program that did not start has written nothing to its error output, so the reason
            // comes from QProcess.
            if (!ran && why.isEmpty())
                why = dump.errorString();
            // A partial dump is removed so that it cannot be taken for a complete one.
            QFile::remove(file);
            // pg_dump says a refused write in the system's words.
            const bool noRoom = why.contains(QLatin1String("No space left on device")) ||
                                why.contains(QLatin1String("File too large")) ||
                                why.contains(QLatin1String("Disk quota exceeded"));
            failNoRoomOr(noRoom, kFileError, QStringLiteral("Cannot dump the database '%1' with pg_dump: %2").arg(name, why));
        }
    }
    return int(names.size());
}

QString lastTarget() { return g_lastTarget; }

} // namespace backup

void BACKUPDATABASE()
{
    // Resets the pointer in the destructor, so it also changes back when a copy throws. The inner
    // block ends before the closing message, which therefore appears with the normal pointer.
    struct Pointer {
        Pointer() { forms::setMousePointer(forms::vbHourglass); }
        ~Pointer() { forms::setMousePointer(forms::vbDefault); }
    };
    {
        Pointer hourglass;
        const QString company = run::CurrentCompanyName;
        // A separator in the name would scatter the backup into subfolders.
        if (company.contains(QLatin1Char('/')) || company.contains(QLatin1Char('\\')) || company.contains(QChar(0)))
            throw rt::Error(backup::kPathError,
                            QStringLiteral("The company name '%1' cannot be part of a folder name.").arg(company));
        const QString source = run::BasePath.isEmpty() ? sys::basePath() : run::BasePath;
        const QString target = backup::targetFolder(backup::backupRoot(), company, rt::Today());
        // Recorded before the copying starts, so lastTarget names this folder even after a failed
        // backup.
        backup::g_lastTarget = target;
        backup::copyFolder(source, target);
        const QString server = app::databaseServer();
        if (!server.isEmpty())
            backup::dumpServerDatabases(server, target);
    }
    forms::MsgBox(QStringLiteral("Backup Complteted"), forms::vbInformation + forms::vbOKOnly);
}
