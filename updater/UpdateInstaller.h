#ifndef UPDATEINSTALLER_H
#define UPDATEINSTALLER_H

#include <QCoreApplication>
#include <QList>
#include <QString>

// Stages the downloaded files of one version and installs them as one step.
//
// A file is staged only when its name stays inside the installation and its content matches the
// checksum the server announced. Installing first copies every staged file next to its destination,
// and replaces nothing until all copies exist; the files it replaces are kept until commit(), so
// rollback() can put the installation back exactly as it was. Replaced files keep their permission
// bits, so programs stay executable.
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
    // Moves a downloaded file into the stage folder after checking its name and checksum.
    bool stageFile(const QString &savedPath, const QString &fileName, const QString &expectedMd5);
    // Puts every staged file in place; on failure the installation is restored before returning.
    bool install();
    // Drops the files kept for rollback; the installed version stays.
    void commit();
    // Restores the files replaced by install() and removes the ones it added.
    void rollback();
    // Forgets the version in progress and removes its stage folder.
    void discardVersion();

    QString version() const;
    QString stageFolder() const;
    QStringList stagedFileNames() const;
    QString errorString() const;

private:
    struct Placed
    {
        QString destination;
        QString incoming;
        QString previous;
        bool hadPrevious = false;
        bool movedAside = false; // the original now lies at `previous`
        bool replaced = false;   // the new file now lies at `destination`
    };

    bool fail(const QString &message);
    void removeIncoming();
    void removeStageFolder();

    QString m_installRoot;
    QString m_stageRoot;
    QString m_version;
    bool m_active = false;
    QStringList m_stagedNames;
    QList<Placed> m_placed;
    QString m_error;
};

#endif
