#ifndef UPDATEINSTALLER_H
#define UPDATEINSTALLER_H

#include "UpdateJournal.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class FileLock;

// Stages the downloaded files of one version and installs them as one step.
//
// A file is staged only when its name stays inside the installation and its content matches both
// checksums of the signed list. Installing first copies every staged file next to its destination,
// and replaces nothing until all copies exist; then each goes over its old name in one rename. The
// files it replaces are kept until commit(), so rollback() can put the installation back exactly as
// it was. Every phase is journalled before it starts (see UpdateJournal), so an install cut short
// is finished or undone at the next start. Replaced files keep their permission bits; added ones
// are readable by everyone, and programs (bin/) executable.
class UpdateInstaller
{
    Q_DECLARE_TR_FUNCTIONS(UpdateInstaller)

public:
    UpdateInstaller(const QString &installRoot, const QString &stageRoot);
    ~UpdateInstaller();

    // A relative path with "/" separators that cannot leave the installation root.
    static bool isSafeFileName(const QString &fileName);
    // A version name used in the stage folder's name: empty, or safe as a file name.
    static bool isSafeVersionName(const QString &version);
    // Lower-case hexadecimal MD5 of a file's content; empty when it cannot be read.
    static QString fileMd5(const QString &path);

    // Starts a version with an empty stage folder. False for an unsafe version name.
    bool beginVersion(const QString &version);
    // Moves a downloaded file into the stage folder after checking its name and checksums.
    bool stageFile(const QString &savedPath, const QString &fileName, const QString &expectedMd5,
                   const QString &expectedSha256);
    // Stages a file made here (the settings naming the new version), installed with the others.
    bool stageContent(const QString &fileName, const QByteArray &content);
    // Puts every staged file in place; on failure the installation is restored before returning.
    bool install();
    // True once the test seam stopped the install as if the process had died: nothing more is
    // changed, not even on destruction.
    bool isAbandoned() const { return m_abandoned; }
    // Drops the files kept for rollback; the installed version stays.
    void commit();
    // Restores the files replaced by install() and removes the ones it added.
    void rollback();
    // Forgets the version in progress and removes its stage folder.
    void discardVersion();

    QString installRoot() const { return m_installRoot; }
    QString version() const;
    QString stageFolder() const;
    QStringList stagedFileNames() const;
    QString errorString() const;

private:
    bool fail(const QString &message);
    bool abandon();
    // Takes back an install that had not replaced anything yet.
    void dropCopies();
    void removeStageFolder();

    QString m_installRoot;
    QString m_stageRoot;
    QString m_version;
    bool m_active = false;
    bool m_abandoned = false;
    QStringList m_stagedNames;
    QMap<QString, QString> m_stagedSha256;
    QList<UpdateJournal::Entry> m_placed; // the install in progress, until commit or rollback
    UpdateJournal m_journal;
    std::unique_ptr<FileLock> m_lock;
    QString m_error;
};

#endif
