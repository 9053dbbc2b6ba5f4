#ifndef YVQREQUESTMAPPINGPARSER_H
#define YVQREQUESTMAPPINGPARSER_H

#include "yvqtcore_global.h"
#include <QMap>
#include <QString>

// Reads config/request_mapping.xml (enciphered) into a map from "group/service" to URL:
//   <service_mapping><group
//   name="sys"><service><name>..</name><url>..</url></service></group></service_mapping>
// The first URL given for a key wins. An unusable file gives an empty map.
class YVQTCORE_EXPORT YVQRequestMappingParser
{
public:
    virtual ~YVQRequestMappingParser() = default;

    QMap<QString, QString> parse(const QString &filePath) const;
    // The same reading over a document that is already deciphered.
    QMap<QString, QString> parseXml(const QByteArray &xml) const;
};

#endif
