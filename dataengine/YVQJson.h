#ifndef YVQJSON_H
#define YVQJSON_H

#include "yvqdataengine_global.h"

#include <QByteArray>
#include <QObject>
#include <QVariant>

// Reading reply text and filling records from decoded reply data.
class YVQDATAENGINE_EXPORT YVQJson
{
public:
    // Parses reply bytes: cut at the first NUL, decoded as UTF-8, parsed as JSON. An invalid
    // variant (and ok false) when the text is not JSON.
    static QVariant parse(const QByteArray &bytes, bool *ok = nullptr);

    // Writes every map entry whose key exactly names a writable property of object, converted to
    // the property's type. A null value leaves the property as it is; a value that does not
    // convert writes the type's default. List and map properties take only lists and maps.
    static void qvariant2qobject(const QVariantMap &map, QObject *object);
};

// The parts of one reply envelope: {"rtn": {...}, "page": {...}, "<reply key>": ...}.
struct YVQDATAENGINE_EXPORT YVQReplyEnvelope
{
    bool readable = false;   // the body was a JSON object holding a non-null "rtn"
    bool parseError = false; // the body was not empty and not JSON
    QVariantMap rtn;
    bool hasPage = false;
    QVariantMap page;
    QVariant data; // the value under the reply key; invalid when absent

    static YVQReplyEnvelope read(const QByteArray &body, const QString &replyKey);
};

#endif
