#ifndef FWTESTUTIL_H
#define FWTESTUTIL_H

#include <QByteArray>
#include <QMap>
#include <QString>

// Helpers shared by the framework tests: installation trees laid out in temporary folders.
namespace FwTest {

// Writes bytes to root/relative, creating folders; enciphers them first when asked.
bool writeFile(const QString &root, const QString &relative, const QByteArray &bytes, bool encipher = false);
// An enciphered config/request_mapping.xml mapping "group/service" keys to URLs.
bool writeRequestMapping(const QString &root, const QMap<QString, QString> &mapping);
// The folders the client expects in an installation tree.
void makeTree(const QString &root);
// A reply envelope: {"rtn": {"status": ..., "errorCode": ..., "message": ...}, <listKey>: <data>}.
QByteArray envelope(const QString &status, const QString &listKey = QString(),
                    const QByteArray &dataJson = "[]", const QString &errorCode = QString());

} // namespace FwTest

#endif
