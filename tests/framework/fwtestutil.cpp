/*
 * Lays out the files and reply bodies the framework tests feed to the client. writeRequestMapping
 * turns a flat key map into XML and passes it to writeFile, which enciphers on request and puts
 * the bytes on disk. makeTree creates folders only, and envelope builds bytes in memory without
 * touching the disk.
 */
#include "fwtestutil.h"

#include "YVQConfigCipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace FwTest {

// Enciphering comes before the open, so a cipher failure leaves an existing file as it was. A
// short write also answers false.
bool writeFile(const QString &root, const QString &relative, const QByteArray &bytes, bool encipher)
{
    const QString path = QDir(root).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray out = bytes;
    if (encipher && !cipherConfigData(bytes, out, YVQConfigCipher::Encipher))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(out) == out.size();
}

bool writeRequestMapping(const QString &root, const QMap<QString, QString> &mapping)
{
    QMap<QString, QMap<QString, QString>> groups;
    for (auto it = mapping.cbegin(); it != mapping.cend(); ++it) {
        // The first slash splits the key: "test/Echo" gives group "test" and service "Echo", while
        // "a/b/c" gives "a" and "b/c".
        const QString group = it.key().section(QLatin1Char('/'), 0, 0);
        const QString service = it.key().section(QLatin1Char('/'), 1);
        groups[group].insert(service, it.value());
    }
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<service_mapping>\n";
    for (auto g = groups.cbegin(); g != groups.cend(); ++g) {
        xml += "  <group name=\"" + g.key().toUtf8() + "\">\n";
        // The URL is escaped because an & in a query string would otherwise break the XML.
        for (auto s = g.value().cbegin(); s != g.value().cend(); ++s)
            xml += "    <service><name>" + s.key().toUtf8() + "</name><url>" +
                   s.value().toHtmlEscaped().toUtf8() + "</url></service>\n";
        xml += "  </group>\n";
    }
    xml += "</service_mapping>\n";
    return writeFile(root, QStringLiteral("config/request_mapping.xml"), xml, true);
}

void makeTree(const QString &root)
{
    for (const char *d :
         {"bin", "lib", "plugins", "config/menu/chn", "config/menu/eng", "res/images", "res/skin/default",
          "data/tmp", "data/cache", "data/translation/chn", "data/translation/eng"})
        QDir(root).mkpath(QString::fromLatin1(d));
}

QByteArray envelope(const QString &status, const QString &listKey, const QByteArray &dataJson,
                    const QString &errorCode)
{
    QJsonObject rtn;
    rtn.insert(QStringLiteral("status"), status);
    rtn.insert(QStringLiteral("errorCode"), errorCode);
    rtn.insert(QStringLiteral("message"), QString(status + QStringLiteral(" message")));
    rtn.insert(QStringLiteral("recordCount"), QStringLiteral("1"));
    QByteArray body = "{\"rtn\":" + QJsonDocument(rtn).toJson(QJsonDocument::Compact);
    // dataJson is pasted in unparsed, so it must be valid JSON itself; an empty listKey leaves rtn
    // as the sole member.
    if (!listKey.isEmpty())
        body += ",\"" + listKey.toUtf8() + "\":" + dataJson;
    body += "}";
    return body;
}

} // namespace FwTest
