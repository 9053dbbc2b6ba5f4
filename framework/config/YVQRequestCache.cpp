/*
 * Fills a request object from a stored JSON reply. The bytes come from memory or else from the
 * cache file, are parsed on each call, and count as an answer only when they hold a non-null
 * "rtn"; its fields, the optional page and the data under listKey then go to the object. Otherwise
 * the object gets a failure status and an error block.
 */
#include "YVQRequestCache.h"

#include "YVQDtoPage.h"
#include "YVQDtoRtn.h"
#include "YVQInstallRoot.h"
#include "YVQJson.h"
#include "YVQSignalObject.h"

#include <QFile>

YVQRequestCache::YVQRequestCache() = default;

YVQRequestCache *YVQRequestCache::instance()
{
    // Created on first use and not deleted, so the pointer stays valid until the process ends.
    static YVQRequestCache *cache = new YVQRequestCache;
    return cache;
}

QString YVQRequestCache::cacheFilePath(const QString &group, const QString &service)
{
    return YVQInstallRoot::filePath(QStringLiteral("data/cache/") + group + QLatin1Char('/') + service);
}

bool YVQRequestCache::cacheToSignalObject(const QString &group, const QString &service,
                                          const QString &listKey, YVQSignalObject *object)
{
    if (!object)
        return false;
    // listKey isn't part of the key: the whole document is kept, so one entry can serve requests
    // for different lists.
    const QString key = group + QLatin1Char('/') + service;

    QByteArray bytes = m_store.value(key);
    if (bytes.isEmpty()) {
        // Names come from the program, but a cache file is never looked for outside the cache folder.
        if (!group.contains(QLatin1String("..")) && !service.contains(QLatin1String(".."))) {
            QFile file(cacheFilePath(group, service));
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
        }
    }

    bool answered = false;
    if (!bytes.isEmpty()) {
        bool ok = false;
        const QVariant doc = YVQJson::parse(bytes, &ok);
        // Broken JSON is logged; an empty file or a document without "rtn" fails without a
        // message.
        if (!ok || doc.isNull()) {
            qWarning("YVQDataEngine:: QJson data is not correct.");
        } else {
            const QVariantMap map = doc.toMap();
            const QVariant rtnValue = map.value(QStringLiteral("rtn"));
            if (rtnValue.isValid() && !rtnValue.isNull()) {
                YVQDtoRtn rtn;
                rtn.parse(rtnValue);
                object->setRtn(rtn.status(), rtn.errorCode(), rtn.message(), rtn.recordCount());
                if (map.contains(QStringLiteral("page"))) {
                    YVQDtoPage page;
                    page.parse(map.value(QStringLiteral("page")));
                    object->setPage(page.pageCnt(), page.curPage(), page.pageSize(), page.totalCnt());
                }
                // A document without listKey still counts as answered; the object then gets an
                // invalid QVariant.
                object->setReplyData(map.value(listKey));
                answered = true;
            }
        }
    }

    object->setReplyStatus(YVQSignalObject::StatusSuccess);
    if (!answered) {
        object->setReplyStatus(YVQSignalObject::StatusFailure);
        object->setRtn(QString(), tr("unknow error"), tr("unknow error"), QStringLiteral("0"));
        return false;
    }
    // Only bytes that gave an answer are kept, so after a failure the next call looks at the file
    // again.
    m_store.insert(key, bytes);
    return true;
}
