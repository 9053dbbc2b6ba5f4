/*
 * Reads and writes the updater's settings as a small XML document that is enciphered on disk.
 * read() fills the members from the file, while content() combines the kept URL and public key
 * with the version it is given, and write() stores that result. Call read() or the setters before
 * writing, or the new file carries an empty URL and no key.
 */
#include "UpdateSettings.h"
#include "YVQInputLimits.h"

#include "YVQConfigCipher.h"
#include "YVQInstallRoot.h"

#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QLatin1String kRoot("update_info");
const QLatin1String kUpdateUrl("updateUrl");
const QLatin1String kVersionId("versionId");
const QLatin1String kVersion("version");
const QLatin1String kUpdatePublicKey("updatePublicKey");
const QLatin1String kNull("NULL");

} // namespace

QString UpdateSettings::defaultPath()
{
    return YVQInstallRoot::filePath(QStringLiteral("config/YorvanUpdateSettings.dat"));
}

UpdateSettings::UpdateSettings(const QString &path)
    : m_path(path)
{}

bool UpdateSettings::read()
{
    m_updateUrl.clear();
    m_versionId.clear();
    m_version.clear();
    m_updatePublicKey.clear();

    // An unreadable or undecipherable file reads as empty and fails below like a foreign one. Its
    // bounds are checked first: the element text below is read recursively.
    const QByteArray plain = YVQConfigCipher::readFile(m_path);
    if (!YVQInputLimits::checkXml(plain, m_path))
        return false;
    QXmlStreamReader xml(plain);
    xml.setNamespaceProcessing(true);
    if (!xml.readNextStartElement() || xml.name() != kRoot)
        return false;
    // Values are gathered in locals and handed over only once the whole document has parsed, so an
    // error near its end leaves the members empty, not half filled.
    QString updateUrl, versionId, version, updatePublicKey;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // Reads through to the matching end tag, so the loop stays on the root's direct children.
        // Nested text is joined: "1." followed by a child holding "2" gives "1.2". Unknown
        // elements are consumed and dropped; of repeated ones the last wins.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (name == kUpdateUrl)
            updateUrl = text;
        else if (name == kVersionId)
            versionId = text;
        else if (name == kVersion)
            version = text;
        else if (name == kUpdatePublicKey)
            updatePublicKey = text;
    }
    if (xml.hasError())
        return false;
    m_updateUrl = updateUrl;
    m_versionId = versionId;
    m_version = version;
    m_updatePublicKey = updatePublicKey;
    return true;
}

bool UpdateSettings::write(const QString &versionId, const QString &version) const
{
    const QByteArray enciphered = content(versionId, version);
    if (enciphered.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the old one only in commit(), so each
    // early return below leaves the old settings in place.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(enciphered) != enciphered.size())
        return false;
    return file.commit();
}

// The version comes from the arguments alone; m_versionId and m_version are neither used nor
// changed.
QByteArray UpdateSettings::content(const QString &versionId, const QString &version) const
{
    QByteArray plain;
    QXmlStreamWriter xml(&plain);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(-1);
    xml.writeStartDocument();
    xml.writeStartElement(kRoot);
    xml.writeTextElement(kUpdateUrl, m_updateUrl);
    xml.writeTextElement(kVersionId, versionId);
    xml.writeTextElement(kVersion, version);
    // The trusted key travels with every rewrite; readers that do not know it skip it.
    if (!m_updatePublicKey.isEmpty())
        xml.writeTextElement(kUpdatePublicKey, m_updatePublicKey);
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        return QByteArray();

    QByteArray enciphered;
    if (!cipherConfigData(plain, enciphered, YVQConfigCipher::Encipher))
        return QByteArray();
    return enciphered;
}

bool UpdateSettings::isUpdatingSwitchedOff() const
{
    // The match is exact and case-sensitive: "null" or an empty URL, as after a failed read(),
    // does not count as switched off.
    return m_updateUrl == kNull;
}

bool UpdateSettings::isVersionUnknown() const
{
    return m_versionId == kNull;
}
