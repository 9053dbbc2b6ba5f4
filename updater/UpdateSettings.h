#ifndef UPDATESETTINGS_H
#define UPDATESETTINGS_H

#include <QString>

// The updater's own settings: where the version list is and which version is installed.
// The file is an enciphered XML document with the root element `update_info`.
class UpdateSettings
{
public:
    // config/YorvanUpdateSettings.dat under the installation root.
    static QString defaultPath();

    explicit UpdateSettings(const QString &path = defaultPath());

    // Reads the file. A missing, unreadable or foreign file leaves all three values empty.
    bool read();
    // Rewrites the file with the kept update URL and the given version; false when it could not be
    // written (the old file then stays as it was).
    bool write(const QString &versionId, const QString &version) const;
    // The enciphered file that write() would write; empty when it cannot be made.
    QByteArray content(const QString &versionId, const QString &version) const;

    // The text "NULL" in place of the update URL switches updating off.
    bool isUpdatingSwitchedOff() const;
    // The text "NULL" in place of the version number marks an installation of unknown version.
    bool isVersionUnknown() const;

    QString path() const { return m_path; }
    QString updateUrl() const { return m_updateUrl; }
    QString versionId() const { return m_versionId; }
    QString version() const { return m_version; }
    // The Ed25519 public key (Base64) that signs the updates this installation accepts; empty: none.
    QString updatePublicKey() const { return m_updatePublicKey; }

    void setUpdateUrl(const QString &updateUrl) { m_updateUrl = updateUrl; }
    void setVersionId(const QString &versionId) { m_versionId = versionId; }
    void setVersion(const QString &version) { m_version = version; }
    void setUpdatePublicKey(const QString &key) { m_updatePublicKey = key; }

private:
    QString m_path;
    QString m_updateUrl;
    QString m_versionId;
    QString m_version;
    QString m_updatePublicKey;
};

#endif
