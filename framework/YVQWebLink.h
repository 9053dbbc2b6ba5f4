#ifndef YVQWEBLINK_H
#define YVQWEBLINK_H

#include <QUrl>

// Addresses that leave the client for the desktop's web browser: only http and https ones go;
// anything else (files, scripts, other programs' schemes) is refused and logged.
namespace YVQWebLink {

bool isWebAddress(const QUrl &url);
// True when the address was handed to the desktop.
bool openInBrowser(const QUrl &url);

} // namespace YVQWebLink

#endif
