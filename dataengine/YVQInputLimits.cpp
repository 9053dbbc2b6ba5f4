#include "YVQInputLimits.h"

#include <QXmlStreamReader>

bool YVQInputLimits::checkXml(const QByteArray &xml, const QString &what, QString *error, int maxDepth,
                              qint64 maxBytes)
{
    QString reason;
    if (xml.isEmpty()) {
        // Nothing to read (a missing file): the caller's own failure, no warning here.
        if (error)
            *error = QStringLiteral("it is empty");
        return false;
    }
    if (xml.size() > maxBytes) {
        reason = QStringLiteral("it has %1 bytes, more than the limit of %2").arg(xml.size()).arg(maxBytes);
    } else {
        // The stream reader reads token by token, so the check itself needs no stack per level.
        QXmlStreamReader reader(xml);
        int depth = 0;
        while (!reader.atEnd() && reason.isEmpty()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > maxDepth)
                    reason = QStringLiteral("its elements nest deeper than %1 levels").arg(maxDepth);
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::DTD:
                // Entity declarations can expand a small text into a huge one.
                reason = QStringLiteral("it declares a document type");
                break;
            default:
                break;
            }
        }
        if (reason.isEmpty() && reader.hasError())
            reason = QStringLiteral("it is not well-formed XML (%1)").arg(reader.errorString());
    }
    if (reason.isEmpty())
        return true;
    qWarning("YVQInputLimits: %s refused: %s.", qUtf8Printable(what), qUtf8Printable(reason));
    if (error)
        *error = reason;
    return false;
}
