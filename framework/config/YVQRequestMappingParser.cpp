/*
 * Builds a lookup table from an XML document, with keys such as "sys/login" for group "sys" and
 * service "login". parse() only deciphers the file and hands the bytes to parseXml(), which walks
 * the groups, their services and the children of each service in document order.
 */
#include "YVQRequestMappingParser.h"
#include "YVQConfigCipher.h"
#include "YVQInputLimits.h"

#include <QDebug>
#include <QDomDocument>

QMap<QString, QString> YVQRequestMappingParser::parse(const QString &filePath) const
{
    return parseXml(YVQConfigCipher::readFile(filePath));
}

QMap<QString, QString> YVQRequestMappingParser::parseXml(const QByteArray &xml) const
{
    QMap<QString, QString> mapping;
    QDomDocument doc;
    if (!YVQInputLimits::checkXml(xml, QStringLiteral("the request mapping")) || !doc.setContent(xml, true))
        return mapping;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("service_mapping"))
        return mapping;

    // Only direct children of the root are visited, so a group nested deeper is not read.
    for (QDomElement group = root.firstChildElement(QStringLiteral("group")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("group"))) {
        const QString groupName = group.attribute(QStringLiteral("name")).trimmed();
        for (QDomElement service = group.firstChildElement(QStringLiteral("service")); !service.isNull();
             service = service.nextSiblingElement(QStringLiteral("service"))) {
            // A name holds for the url elements after it, so it must come first: in group "sys", a
            // url placed before the name is filed under "sys/".
            QString name;
            for (QDomElement e = service.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                if (e.tagName() == QLatin1String("name")) {
                    name = e.text().trimmed();
                } else if (e.tagName() == QLatin1String("url")) {
                    const QString key = groupName + QLatin1Char('/') + name;
                    // Needed because QMap::insert() would replace the earlier url.
                    if (mapping.contains(key))
                        continue;
                    const QString url = e.text().trimmed();
                    mapping.insert(key, url);
                    qDebug(
                        "YVQRequestMappingParser: found request mapping, request key = %s, request url= %s",
                        qUtf8Printable(key), qUtf8Printable(url));
                }
            }
        }
    }
    return mapping;
}
