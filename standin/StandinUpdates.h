#ifndef STANDINUPDATES_H
#define STANDINUPDATES_H

#include "StandinContext.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Publishing an update version the way the updater reads it: the version in the change log with
// its file list's address, each file in the change-file list with its MD5 and download address.
// The change-file table makes the files it names public, so the updater needs no session.
namespace StandinUpdates {

struct File
{
    QString name; // relative to the installation root, "/" separated
    QByteArray data;
};

bool publish(StandinServices &services, const QString &versionId, const QString &version,
             const QList<File> &files, QString *error);

} // namespace StandinUpdates

#endif
