#include "platform/system/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainterPath>
#include <QPolygon>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <mutex>

namespace sys {

namespace {
std::mutex g_mutex;
QString g_programFolder;
std::atomic<double> g_sleepScale{1.0};
std::atomic<long long> g_slept{0};

QString cleanFolder(const QString &folder)
{
    QString f = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (f.endsWith('/') && f.size() > 1)
        f.chop(1);
    return f;
}
} // namespace

void setProgramFolder(const QString &folder)
{
    std::lock_guard lock(g_mutex);
    g_programFolder = cleanFolder(QDir(folder).absolutePath());
}

QString programFolder()
{
    std::lock_guard lock(g_mutex);
    if (g_programFolder.isEmpty() && QCoreApplication::instance())
        g_programFolder = cleanFolder(QCoreApplication::applicationDirPath());
    return g_programFolder;
}

QString basePath()
{
    const QString folder = programFolder();
    const int cut = folder.lastIndexOf('/');
    return cut <= 0 ? QStringLiteral("/") : folder.left(cut);
}

QString resolvePath(const QString &path)
{
    QString p = path;
    p.replace('\\', '/');
    const bool absolute = p.startsWith('/');
    QString current = absolute ? QStringLiteral("/") : programFolder();
    const QStringList parts = p.split('/', Qt::SkipEmptyParts);
    bool exists = QFileInfo(current).isDir();
    for (const QString &part : parts) {
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            current = QFileInfo(current).path();
            continue;
        }
        QString next = current.endsWith('/') ? current + part : current + '/' + part;
        if (exists && !QFileInfo::exists(next)) {
            const QStringList entries =
                QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    next = current.endsWith('/') ? current + e : current + '/' + e;
                    break;
                }
            }
        }
        exists = exists && QFileInfo::exists(next);
        current = next;
    }
    return QDir::cleanPath(current);
}

QString resolveUnderBase(const QString &relative)
{
    QString r = relative;
    r.replace('\\', '/');
    while (r.startsWith('/'))
        r.remove(0, 1);
    return resolvePath(basePath() + '/' + r);
}

bool fileExists(const QString &path)
{
    return QFileInfo::exists(resolvePath(path));
}

QRegion ellipticRegion(int left, int top, int right, int bottom)
{
    return QRegion(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), QRegion::Ellipse);
}

void sleepMs(int milliseconds)
{
    if (milliseconds <= 0) return;
    g_slept += milliseconds;
    const double scaled = milliseconds * g_sleepScale.load();
    if (scaled >= 1.0)
        QThread::msleep(static_cast<unsigned long>(scaled));
}

void setSleepScale(double scale) { g_sleepScale = scale < 0 ? 0 : scale; }
double sleepScale() { return g_sleepScale; }
long long totalSleptMs() { return g_slept; }

bool startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    const QString resolved = resolvePath(program);
    return QProcess::startDetached(resolved, arguments,
                                   workingFolder.isEmpty() ? programFolder() : resolvePath(workingFolder));
}

} // namespace sys
