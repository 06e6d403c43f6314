// No room for a write: a process under a file size limit (`ulimit -f`, with SIGXFSZ ignored as the
// program ignores it) and a small file system that fills up. Every such failure is the one
// message of a full disk, and the transaction leaves the file as it was.

#include "platform/data/connection.h"
#include "platform/runtime/error.h"
#include "tests/support/serverdb.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cstdio>

namespace {

const QString FullDisk = QStringLiteral("The disk is full, or the file has reached its size limit: nothing was saved. "
                                        "Free some space on the disk and save again.");

// Rows of 2000 characters into Item, in one transaction.
void insertRows(data::Connection &c, int from, int count)
{
    for (int i = from; i < from + count; ++i)
        c.execute(QStringLiteral("INSERT INTO Item (code, note) VALUES (?, ?)"), {i, QString(2000, QLatin1Char('x'))});
}

QString statusOf(data::Connection &c)
{
    return QStringLiteral("%1 rows, %2")
        .arg(c.scalar(QStringLiteral("SELECT count(*) FROM Item")).toString(),
             c.scalar(QStringLiteral("PRAGMA integrity_check")).toString());
}

// The child: one transaction on the file the parent made, under the limit the parent's shell set.
TEST(RoomChild, OneSaveUnderTheLimit)
{
    const QString file = QString::fromLocal8Bit(qgetenv("TAVRIN_ROOM_FILE"));
    if (file.isEmpty())
        GTEST_SKIP() << "the child of AFileSizeLimitIsAFullDiskInAChildProcess";
    data::keepRunningPastFileSizeLimit();   // as the program does at start
    data::Connection c;
    c.open(file);
    const QByteArray how = qgetenv("TAVRIN_ROOM_CASE");
    try {
        data::Transaction t(c);
        if (how == "update")
            c.execute(QStringLiteral("UPDATE Item SET note = upper(note)"));
        else
            insertRows(c, 1000, 200);
        t.commit();
        std::printf("SAVED\n");
    } catch (const rt::Error &e) {
        std::printf("ERROR %ld %s\n", e.number(), e.description().toUtf8().constData());
    }
    std::printf("AFTER %s\n", statusOf(c).toUtf8().constData());
    std::fflush(stdout);
}

TEST(Room, AFileSizeLimitIsAFullDiskInAChildProcess)
{
    if (testsupport::onServerEngine())
        GTEST_SKIP() << "a file's size limit; a server's disk is the server's";
    const struct Case {
        const char *name, *how;
        int rowsBefore;
        int limitKb;   // ulimit -f counts kilobytes in bash and dash alike
    } cases[] = {
        // The new pages are written at the commit, past the limit, after the journal.
        {"the file grows past the limit", "insert", 10, 96},
        // The journal of an update of every page passes the limit before the file is touched.
        {"the journal passes the limit", "update", 60, 64},
    };
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("room.db"));
        QString before;
        {
            data::Connection db;
            db.open(file, true);
            db.execute(QStringLiteral("CREATE TABLE Item (code INTEGER, note TEXT)"));
            insertRows(db, 0, c.rowsBefore);
            before = statusOf(db);
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRIN_ROOM_FILE"), file);
        env.insert(QStringLiteral("TAVRIN_ROOM_CASE"), QString::fromLatin1(c.how));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("ulimit -f %1 && exec \"$0\" --gtest_filter=RoomChild.*").arg(c.limitKb),
                     self});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "the limit did not end the program";
        EXPECT_TRUE(out.contains(QStringLiteral("ERROR 3026 ") + FullDisk + QLatin1Char('\n'))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("AFTER ") + before)) << out.toStdString();
        data::Connection again;
        again.open(file);
        EXPECT_EQ(statusOf(again), before) << "the file as it was";
    }
}

// A small file system that fills up: the save that finds no room says so and writes nothing, and
// one with room goes on. Mounting needs the right to mount; without it the test skips.
TEST(Room, AFullFileSystemIsAFullDisk)
{
    if (testsupport::onServerEngine())
        GTEST_SKIP() << "a file's disk; a server's disk is the server's";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray where = QFile::encodeName(dir.path());
    if (::mount("tavrin-room", where.constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no right to mount a small file system here";
    struct Unmount {
        QByteArray where;
        ~Unmount() { ::umount2(where.constData(), MNT_DETACH); }
    } unmount{where};
    const QString file = dir.filePath(QStringLiteral("room.db"));
    data::Connection db;
    db.open(file, true);
    db.execute(QStringLiteral("CREATE TABLE Item (code INTEGER, note TEXT)"));
    insertRows(db, 0, 20);
    const QString before = statusOf(db);
    long number = 0;
    QString text;
    try {
        data::Transaction t(db);
        insertRows(db, 100, 200);   // some 400 KB: more than the file system holds
        t.commit();
    } catch (const rt::Error &e) {
        number = e.number();
        text = e.description();
    }
    EXPECT_EQ(number, rt::err::DiskFull);
    EXPECT_EQ(text, FullDisk);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(statusOf(db), before);
    // Room for a small save is still there.
    {
        data::Transaction t(db);
        insertRows(db, 500, 1);
        t.commit();
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Item")).toString(), QStringLiteral("21"));
}

} // namespace
