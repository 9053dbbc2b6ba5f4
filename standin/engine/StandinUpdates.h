#ifndef STANDINUPDATES_H
#define STANDINUPDATES_H

#include "StandinContext.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct YVStandinSettings;

// Publishing an update version the way the updater reads it: the version in the change log with
// its file list's address and the signature of that list, each file in the change-file list with
// its MD5, SHA-256 and download address. The list is signed with the stand-in's Ed25519 key, kept
// in its data folder (the store's folder), made on first use and never served; installations
// trust the matching public key, which the configuration writer puts in their updater settings.
namespace StandinUpdates {

struct File
{
    QString name; // relative to the installation root, "/" separated
    QByteArray data;
};

// The private key file in the data folder.
QString signingKeyPath(const YVStandinSettings &settings);
// The private key in PEM form, made and stored when there is none yet; empty with a reason on
// failure.
QByteArray signingKey(const YVStandinSettings &settings, QString *error);
// The public key installations trust (Base64); empty with a reason on failure.
QString publicKey(const YVStandinSettings &settings, QString *error);

// Reads every file below a folder for publishing, named by its path there. Only regular files that
// lie inside the folder are taken: a symbolic link, a file with another link (a hard link), or
// anything else that is not a plain file or folder, refuses the whole folder, so nothing outside it
// is ever published. Each name is opened without following links and the opened file itself is
// judged, so swapping a file for a link while the folder is read gains nothing.
bool collectFiles(const QString &folder, QList<QPair<QString, QByteArray>> *files, QString *error);

bool publish(StandinServices &services, const QString &versionId, const QString &version,
             const QList<File> &files, QString *error);

} // namespace StandinUpdates

#endif
