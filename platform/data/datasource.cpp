/*
 * Keeps one mutex-guarded map for the whole process, from a trimmed, lower-cased name to its file.
 */
#include "platform/data/datasource.h"

#include <QHash>
#include <QMutex>

namespace data {

namespace {

struct Registry {
    QMutex mutex;
    QHash<QString, QString> files; // key: the name in lower case
};

Registry &registry()
{
    // Built on the first call, so even static initialisers elsewhere can register names.
    static Registry r;
    return r;
}

} // namespace

void addDataSource(const QString &name, const QString &file)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    // " ERP " and "erp" make one key; a repeated name replaces its file.
    r.files.insert(name.trimmed().toLower(), file);
}

void removeDataSource(const QString &name)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.files.remove(name.trimmed().toLower());
}

bool hasDataSource(const QString &name)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.files.contains(name.trimmed().toLower());
}

QString resolveDataSource(const QString &name)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    // A name registered with an empty file looks unknown here; hasDataSource() tells them apart.
    return r.files.value(name.trimmed().toLower());
}

void clearDataSources()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.files.clear();
}

} // namespace data
