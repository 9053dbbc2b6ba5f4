#include "YVQJson.h"

#include "YVQMetaCache_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

QByteArray cutAtNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

QJsonDocument parseDocument(const QByteArray &bytes, bool *ok)
{
    const QByteArray text = cutAtNul(bytes);
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::IllegalUTF8String) {
        // Decode as UTF-8 the lenient way (bad sequences become replacement characters).
        document = QJsonDocument::fromJson(QString::fromUtf8(text).toUtf8(), &error);
    }
    if (ok)
        *ok = !document.isNull();
    return document;
}

// The value to write into a property of the given type, or the type's default when the value
// does not convert.
QVariant converted(const QVariant &value, const YVQMetaCache::Writable &target)
{
    const int valueType = value.metaType().id();
    if (valueType == target.type.id() || target.kind == YVQMetaCache::AnyVariant)
        return value;
    // A list goes only into a list property, a map only into a map property, anything else only
    // into a plain one.
    const YVQMetaCache::Kind valueKind = YVQMetaCache::kindOf(value.metaType());
    const bool acceptable = target.kind == YVQMetaCache::Plain
                                ? valueKind != YVQMetaCache::List && valueKind != YVQMetaCache::Map
                                : valueKind == target.kind;
    if (acceptable) {
        QVariant copy = value;
        if (copy.convert(target.type))
            return copy;
        if (target.type.id() == QMetaType::QDateTime && valueType == QMetaType::QString) {
            // Servers often write a blank instead of "T" between date and time.
            const QDateTime dateTime =
                QDateTime::fromString(value.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (dateTime.isValid())
                return dateTime;
        }
    }
    return QVariant(target.type);
}

} // namespace

QVariant YVQJson::parse(const QByteArray &bytes, bool *ok)
{
    const QJsonDocument document = parseDocument(bytes, ok);
    if (document.isObject())
        return document.object().toVariantMap();
    if (document.isArray())
        return document.array().toVariantList();
    return QVariant();
}

void YVQJson::qvariant2qobject(const QVariantMap &map, QObject *object)
{
    if (!object || map.isEmpty())
        return;
    const QVector<YVQMetaCache::Writable> &writable = YVQMetaCache::of(object->metaObject()).writable;
    // Both sides are sorted by name: walk them together.
    auto entry = map.cbegin();
    auto property = writable.cbegin();
    while (entry != map.cend() && property != writable.cend()) {
        const int order = entry.key().compare(property->name);
        if (order < 0) {
            ++entry;
        } else if (order > 0) {
            ++property;
        } else {
            const QVariant &value = entry.value();
            if (!value.isNull())
                property->property.write(object, converted(value, *property));
            ++entry;
            ++property;
        }
    }
}

YVQReplyEnvelope YVQReplyEnvelope::read(const QByteArray &body, const QString &replyKey)
{
    YVQReplyEnvelope envelope;
    if (cutAtNul(body).isEmpty())
        return envelope;
    bool ok = false;
    const QJsonDocument document = parseDocument(body, &ok);
    if (!ok) {
        envelope.parseError = true;
        return envelope;
    }
    if (!document.isObject())
        return envelope;
    const QJsonObject object = document.object();
    const QJsonValue rtn = object.value(QLatin1String("rtn"));
    if (rtn.isUndefined() || rtn.isNull())
        return envelope;
    envelope.readable = true;
    envelope.rtn = rtn.toObject().toVariantMap();
    const QJsonValue page = object.value(QLatin1String("page"));
    if (!page.isUndefined() && !page.isNull()) {
        envelope.hasPage = true;
        envelope.page = page.toObject().toVariantMap();
    }
    const QJsonValue data = object.value(replyKey);
    if (!data.isUndefined())
        envelope.data = data.toVariant();
    return envelope;
}
