#include "YVQJson.h"

#include "YVQMetaCache_p.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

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

// Reads JSON text straight into variants, as QJsonDocument::fromJson followed by toVariant
// would, without building the document first. It takes only what it is sure to read the same
// way (strict JSON, valid UTF-8, no escaped surrogates, bounded nesting); on anything else it
// gives up and the caller takes the QJsonDocument road, which also reports the errors.
class DirectReader
{
public:
    explicit DirectReader(const QByteArray &text)
        : m_p(text.constData())
        , m_end(text.constData() + text.size())
    {}

    bool read(QVariant *result)
    {
        skipSpace();
        if (m_p == m_end || (*m_p != '{' && *m_p != '['))
            return false;
        if (!value(result, 0))
            return false;
        skipSpace();
        return m_p == m_end;
    }

private:
    using Members = std::vector<std::pair<QString, QVariant>>;
    static constexpr int MaxDepth = 512;

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    bool literal(const char *word, int length)
    {
        if (m_end - m_p < length || memcmp(m_p, word, size_t(length)) != 0)
            return false;
        m_p += length;
        return true;
    }

    bool value(QVariant *result, int depth)
    {
        if (m_p == m_end)
            return false;
        switch (*m_p) {
        case '{':
            return object(result, depth + 1);
        case '[':
            return array(result, depth + 1);
        case '"': {
            QString text;
            if (!string(&text))
                return false;
            *result = std::move(text);
            return true;
        }
        case 't':
            if (!literal("true", 4))
                return false;
            *result = true;
            return true;
        case 'f':
            if (!literal("false", 5))
                return false;
            *result = false;
            return true;
        case 'n':
            if (!literal("null", 4))
                return false;
            *result = QVariant::fromValue(nullptr);
            return true;
        default:
            return number(result);
        }
    }

    bool object(QVariant *result, int depth)
    {
        if (depth > MaxDepth)
            return false;
        ++m_p; // {
        // One buffer per nesting level, kept from object to object.
        if (m_members.size() < size_t(depth))
            m_members.resize(size_t(depth));
        if (!m_members[depth - 1])
            m_members[depth - 1] = std::make_unique<Members>();
        Members &members = *m_members[depth - 1];
        members.clear();
        skipSpace();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            *result = QVariantMap();
            return true;
        }
        for (;;) {
            skipSpace();
            if (m_p == m_end || *m_p != '"')
                return false;
            QString key;
            if (!keyString(&key))
                return false;
            skipSpace();
            if (m_p == m_end || *m_p != ':')
                return false;
            ++m_p;
            skipSpace();
            members.emplace_back(std::move(key), QVariant());
            if (!value(&members.back().second, depth))
                return false;
            skipSpace();
            if (m_p == m_end)
                return false;
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p != '}')
                return false;
            ++m_p;
            *result = toMap(members);
            return true;
        }
    }

    // The members as a map. The records of a list share their key sequence, so the sorted order
    // worked out for one object serves the next ones without comparing a single name.
    QVariantMap toMap(Members &members)
    {
        const size_t n = members.size();
        bool same = n == m_lastKeys.size();
        for (size_t i = 0; same && i < n; ++i)
            same = members[i].first.constData() == m_lastKeys[i];
        if (!same) {
            m_order.resize(n);
            for (size_t i = 0; i < n; ++i)
                m_order[i] = int(i);
            // Stable, so that of a repeated key the last one comes last and wins.
            std::stable_sort(m_order.begin(), m_order.end(),
                             [&members](int a, int b) { return members[a].first < members[b].first; });
            m_lastKeys.resize(n);
            for (size_t i = 0; i < n; ++i)
                m_lastKeys[i] = members[i].first.constData();
            // Keep the strings of the remembered sequence alive, so no other string can take
            // their addresses.
            m_lastKeyStrings.resize(n);
            for (size_t i = 0; i < n; ++i)
                m_lastKeyStrings[i] = members[i].first;
        }
        QVariantMap map;
        for (size_t i = 0; i < n; ++i) {
            std::pair<QString, QVariant> &member = members[size_t(m_order[i])];
            if (i + 1 < n && members[size_t(m_order[i + 1])].first == member.first)
                continue; // a repeated key keeps its last value
            map.insert(map.cend(), std::move(member.first), std::move(member.second));
        }
        return map;
    }

    bool array(QVariant *result, int depth)
    {
        if (depth > MaxDepth)
            return false;
        ++m_p; // [
        QVariantList list;
        skipSpace();
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            *result = std::move(list);
            return true;
        }
        for (;;) {
            skipSpace();
            list.append(QVariant());
            if (!value(&list.last(), depth))
                return false;
            skipSpace();
            if (m_p == m_end)
                return false;
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p != ']')
                return false;
            ++m_p;
            *result = std::move(list);
            return true;
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    bool number(QVariant *result)
    {
        const char *start = m_p;
        bool integer = true;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        if (m_p == m_end || !isDigit(*m_p))
            return false;
        if (*m_p == '0')
            ++m_p;
        else
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        if (m_p < m_end && *m_p == '.') {
            integer = false;
            ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                return false;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            integer = false;
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                return false;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        if (integer) {
            qlonglong n = 0;
            const std::from_chars_result r = std::from_chars(start, m_p, n);
            if (r.ec == std::errc() && r.ptr == m_p) {
                *result = n;
                return true;
            }
        }
        double d = 0;
        const std::from_chars_result r = std::from_chars(start, m_p, d);
        if (r.ec != std::errc() || r.ptr != m_p || !std::isfinite(d))
            return false;
        *result = d;
        return true;
    }

    // A key: names repeat in every record of a list, so each distinct one is made once.
    bool keyString(QString *key)
    {
        const char *start = m_p + 1;
        const char *q = start;
        while (q < m_end && *q != '"' && *q != '\\' && uchar(*q) >= 0x20 && uchar(*q) < 0x80)
            ++q;
        if (q < m_end && *q == '"') {
            const QByteArrayView raw(start, q - start);
            auto it = m_keys.constFind(raw);
            if (it == m_keys.constEnd()) {
                QString name = YVQMetaCache::knownName(raw);
                if (name.isNull())
                    name = QString::fromLatin1(start, q - start);
                it = m_keys.insert(raw, name);
            }
            *key = it.value();
            m_p = q + 1;
            return true;
        }
        return string(key);
    }

    // Short texts repeat in every record of a long list (a status, a ship, a date): each distinct one
    // is made once and shared, up to a bound on how many are kept.
    QString shortText(QByteArrayView raw)
    {
        if (raw.size() > MaxSharedText)
            return QString::fromLatin1(raw);
        auto it = m_texts.constFind(raw);
        if (it != m_texts.constEnd())
            return it.value();
        QString text = QString::fromLatin1(raw);
        if (m_texts.size() < MaxSharedTexts)
            m_texts.insert(raw, text);
        return text;
    }

    bool string(QString *text)
    {
        ++m_p; // "
        const char *start = m_p;
        bool ascii = true;
        while (m_p < m_end && *m_p != '"' && *m_p != '\\') {
            const uchar c = uchar(*m_p);
            if (c < 0x20)
                return false;
            if (c >= 0x80)
                ascii = false;
            ++m_p;
        }
        if (m_p == m_end)
            return false;
        if (*m_p == '"' && ascii) {
            *text = shortText(QByteArrayView(start, m_p - start));
            ++m_p;
            return true;
        }
        // Escapes or non-ASCII text: decode piece by piece.
        m_p = start;
        QString decoded;
        while (m_p < m_end && *m_p != '"') {
            if (*m_p == '\\') {
                if (!escape(&decoded))
                    return false;
                continue;
            }
            const char *run = m_p;
            bool runAscii = true;
            while (m_p < m_end && *m_p != '"' && *m_p != '\\') {
                const uchar c = uchar(*m_p);
                if (c < 0x20)
                    return false;
                if (c >= 0x80)
                    runAscii = false;
                ++m_p;
            }
            if (runAscii) {
                decoded.append(QLatin1String(run, m_p - run));
            } else if (!appendUtf8(&decoded, run, m_p - run)) {
                return false;
            }
        }
        if (m_p == m_end)
            return false;
        ++m_p; // "
        *text = std::move(decoded);
        return true;
    }

    // Valid UTF-8 of characters that the document parser takes as they are, else false.
    static bool appendUtf8(QString *text, const char *bytes, qsizetype size)
    {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString piece = decoder.decode(QByteArrayView(bytes, size));
        if (decoder.hasError())
            return false;
        for (QChar c : piece) {
            const char16_t u = c.unicode();
            if (u == 0xfffd || (u >= 0xfdd0 && u <= 0xfdef) || u >= 0xfffe)
                return false;
        }
        text->append(piece);
        return true;
    }

    bool escape(QString *text)
    {
        ++m_p; // backslash
        if (m_p == m_end)
            return false;
        const char c = *m_p++;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            text->append(QLatin1Char(c));
            return true;
        case 'b':
            text->append(QLatin1Char('\b'));
            return true;
        case 'f':
            text->append(QLatin1Char('\f'));
            return true;
        case 'n':
            text->append(QLatin1Char('\n'));
            return true;
        case 'r':
            text->append(QLatin1Char('\r'));
            return true;
        case 't':
            text->append(QLatin1Char('\t'));
            return true;
        case 'u': {
            if (m_end - m_p < 4)
                return false;
            uint code = 0;
            for (int i = 0; i < 4; ++i) {
                const char h = *m_p++;
                code <<= 4;
                if (h >= '0' && h <= '9')
                    code |= uint(h - '0');
                else if (h >= 'a' && h <= 'f')
                    code |= uint(h - 'a' + 10);
                else if (h >= 'A' && h <= 'F')
                    code |= uint(h - 'A' + 10);
                else
                    return false;
            }
            // Surrogates and non-characters: left to the document parser.
            if ((code >= 0xd800 && code <= 0xdfff) || (code >= 0xfdd0 && code <= 0xfdef) || code >= 0xfffe)
                return false;
            text->append(QChar(char16_t(code)));
            return true;
        }
        default:
            return false;
        }
    }

    const char *m_p;
    const char *m_end;
    QHash<QByteArrayView, QString> m_keys;
    static constexpr qsizetype MaxSharedText = 24;
    static constexpr qsizetype MaxSharedTexts = 4096;
    QHash<QByteArrayView, QString> m_texts;
    std::vector<const QChar *> m_lastKeys;
    std::vector<QString> m_lastKeyStrings;
    std::vector<int> m_order;
    std::vector<std::unique_ptr<Members>> m_members;
};

// A member that should hold an object, as a map: anything else reads as an empty one (as a JSON
// value's toObject() would).
QVariantMap objectMap(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QVariantMap)
        return *static_cast<const QVariantMap *>(value.constData());
    return QVariantMap();
}

// "yyyy-MM-dd" read the way the ISO conversion reads it, without its general parser; false
// when the text has another form.
bool isoDate(const QVariant &value, QDate *date)
{
    const QString &text = *static_cast<const QString *>(value.constData());
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return false;
    int fields[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int f = 0; f < 3; ++f) {
        for (int i = starts[f]; i < starts[f] + lengths[f]; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            fields[f] = fields[f] * 10 + (c - u'0');
        }
    }
    *date = QDate(fields[0], fields[1], fields[2]);
    return true;
}

// The value to write into a property of the given type, or the type's default when the value
// does not convert.
QVariant converted(const QVariant &value, const YVQMetaCache::Writable &target)
{
    const int valueType = value.metaType().id();
    QDate date;
    if (target.type.id() == QMetaType::QDate && valueType == QMetaType::QString && isoDate(value, &date))
        return date.isValid() ? QVariant(date) : QVariant(target.type);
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

// Writes a value already converted to the property's type.
void write(QObject *object, const YVQMetaCache::Writable &target, const QVariant &value)
{
    if (!target.direct || (target.kind != YVQMetaCache::AnyVariant && value.metaType() != target.type)) {
        target.property.write(object, value);
        return;
    }
    int status = -1;
    int flags = 0;
    // A property write only reads the value it is given.
    auto *data = const_cast<QVariant *>(&value);
    void *argv[] = {target.kind == YVQMetaCache::AnyVariant ? static_cast<void *>(data)
                                                            : const_cast<void *>(value.constData()),
                    data, &status, &flags};
    QMetaObject::metacall(object, QMetaObject::WriteProperty, target.index, argv);
}

} // namespace

QVariant YVQJson::parse(const QByteArray &bytes, bool *ok)
{
    QVariant direct;
    if (DirectReader(cutAtNul(bytes)).read(&direct)) {
        if (ok)
            *ok = true;
        return direct;
    }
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
        // Keys read by YVQJson are the very strings of the property names: identity first.
        const int order =
            entry.key().constData() == property->name.constData() ? 0 : entry.key().compare(property->name);
        if (order < 0) {
            ++entry;
        } else if (order > 0) {
            ++property;
        } else {
            const QVariant &value = entry.value();
            if (value.isNull()) {
                // leaves the property as it is
            } else if (property->direct && value.metaType() == property->type) {
                write(object, *property, value); // no conversion, no copy
            } else {
                write(object, *property, converted(value, *property));
            }
            ++entry;
            ++property;
        }
    }
}

YVQReplyEnvelope YVQReplyEnvelope::read(const QByteArray &body, const QString &replyKey)
{
    YVQReplyEnvelope envelope;
    const QByteArray text = cutAtNul(body);
    if (text.isEmpty())
        return envelope;
    QVariant direct;
    if (DirectReader(text).read(&direct)) {
        if (direct.metaType().id() != QMetaType::QVariantMap)
            return envelope;
        const QVariantMap &object = *static_cast<const QVariantMap *>(direct.constData());
        const auto isAbsentOrNull = [](const QVariantMap::const_iterator &it, const QVariantMap &map) {
            return it == map.cend() || it->metaType().id() == QMetaType::Nullptr;
        };
        const auto rtn = object.constFind(QStringLiteral("rtn"));
        if (isAbsentOrNull(rtn, object))
            return envelope;
        envelope.readable = true;
        envelope.rtn = objectMap(*rtn);
        const auto page = object.constFind(QStringLiteral("page"));
        if (!isAbsentOrNull(page, object)) {
            envelope.hasPage = true;
            envelope.page = objectMap(*page);
        }
        const auto data = object.constFind(replyKey);
        if (data != object.cend())
            envelope.data = *data;
        return envelope;
    }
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
