#ifndef YVQINPUTLIMITS_H
#define YVQINPUTLIMITS_H

#include "yvqdataengine_global.h"

#include <QByteArray>
#include <QString>

// Bounds for readers of input from outside the program (server replies, configuration files):
// such input may be nested or sized beyond anything real, and a reader that follows it without a
// bound overflows the stack or exhausts memory. Every XML reader checks its text here before it
// builds a document or walks one recursively.
namespace YVQInputLimits {

// Deeper than any real menu, action file, mapping or settings file.
constexpr int kMaxXmlDepth = 64;
// Larger than any real configuration file or menu text.
constexpr qint64 kMaxXmlBytes = 16 * 1024 * 1024;

// True when `xml` is well-formed, at most `maxBytes` long and nested at most `maxDepth` elements
// deep. Otherwise false, with a short English reason in `error` (when given) and a warning in the
// log naming `what` (the file or reply).
YVQDATAENGINE_EXPORT bool checkXml(const QByteArray &xml, const QString &what, QString *error = nullptr,
                                   int maxDepth = kMaxXmlDepth, qint64 maxBytes = kMaxXmlBytes);

} // namespace YVQInputLimits

#endif
