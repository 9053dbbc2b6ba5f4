#ifndef YVQWEBLINK_H
#define YVQWEBLINK_H

#include "yvqtcore_global.h"

#include <QUrl>

// Addresses that leave the client for the desktop's web browser: only http and https ones go;
// anything else (files, scripts, other programs' schemes) is refused and logged.
namespace YVQWebLink {

YVQTCORE_EXPORT bool isWebAddress(const QUrl &url);
// True when the address was handed to the desktop.
YVQTCORE_EXPORT bool openInBrowser(const QUrl &url);

} // namespace YVQWebLink

#endif
