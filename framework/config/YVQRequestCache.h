#ifndef YVQREQUESTCACHE_H
#define YVQREQUESTCACHE_H

#include "yvqtcore_global.h"
#include <QByteArray>
#include <QMap>
#include <QObject>

class YVQSignalObject;

// Answers requests from stored replies: <installation root>/data/cache/<group>/<service> holds the
// JSON document the server would send (plain UTF-8). A file, once read, is kept in memory for the
// rest of the process.
class YVQTCORE_EXPORT YVQRequestCache : public QObject
{
    Q_OBJECT
public:
    static YVQRequestCache *instance();

    // True when the request object now holds a stored answer (reply status 0); false otherwise
    // (reply status 1001 with an "unknow error" return block).
    bool cacheToSignalObject(const QString &group, const QString &service, const QString &listKey,
                             YVQSignalObject *object);

    static QString cacheFilePath(const QString &group, const QString &service);

private:
    YVQRequestCache();

    QMap<QString, QByteArray> m_store;
};

#endif
