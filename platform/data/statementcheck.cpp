/*
 * Statement texts are written to the folder that TAVRIN_SQL_RECORD names, one file per distinct
 * text, and can later be read back and prepared on a connection. recordStatement does the writing
 * and returns at once when the variable is unset or empty; RecordingPaused raises a flag on one
 * connection for as long as it lives. recordedStatements and prepareStatement are the reading half
 * and share no state with the writer beyond the files.
 */
#include "platform/data/statementcheck.h"
#include "platform/data/engine.h"
#include "platform/data/internal.h"
#include "platform/data/server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace data {

namespace detail {

void recordStatement(const QString &sql)
{
    static const QString folder = qEnvironmentVariable("TAVRIN_SQL_RECORD");
    if (folder.isEmpty())
        return;
    // One file per text, named by its digest: the many test programs of a run record each once.
    static std::mutex lock;
    static auto *seen = new QSet<QString>; // never freed: recording goes on to the program's end
    // The lock covers the file write as well. A text enters the set before it is written, so a
    // failed open is not tried again by this process.
    const std::lock_guard<std::mutex> held(lock);
    if (seen->contains(sql))
        return;
    seen->insert(sql);
    const QByteArray text = sql.toUtf8();
    const QString name = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(20));
    static const bool made = QDir().mkpath(folder);
    if (!made)
        return;
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name + QStringLiteral(".sql"));
    // O_EXCL makes the existence test and the creation one step, so two processes cannot both
    // write the same text.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return; // recorded already, by this run's other programs
    const char *p = text.constData();
    for (qsizetype left = text.size(); left > 0;) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n <= 0)
            break;
        p += n;
        left -= n;
    }
    ::close(fd);
}

// The old flag is kept first, so the end of an inner pause leaves an outer one in force.
RecordingPaused::RecordingPaused(Connection::Impl &c) : m_c(c), m_was(c.recordingPaused) { c.recordingPaused = true; }
RecordingPaused::~RecordingPaused() { m_c.recordingPaused = m_was; }

} // namespace detail

void prepareStatement(Connection &connection, const QString &sql)
{
    Connection::Impl &d = detail::ImplAccess::of(connection);
    d.requireOpen();
    d.engine->prepareOnly(sql);
}

QStringList recordedStatements(const QString &folder)
{
    QStringList texts;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(f.readAll());
    }
    return texts;
}

} // namespace data
