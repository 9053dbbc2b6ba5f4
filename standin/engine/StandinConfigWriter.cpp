/*
 * Builds the client's configuration files from the modules' routes and menus, the settings and the
 * installation's details, and stores them enciphered. write() drives it: it first collects pairs
 * of relative path and plain content, partly from the three builder methods, and then passes each
 * pair to writeFile(), which enciphers and saves it. Since the list is complete before the first
 * save, a missing update key or an unreadable login file ends the run with none of the listed
 * files touched.
 */
#include "StandinConfigWriter.h"

#include "StandinConfigCipher.h"
#include "StandinModules.h"
#include "StandinUpdates.h"
#include "YVStandinSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamWriter>

StandinConfigWriter::StandinConfigWriter(const StandinModules &modules, const YVStandinSettings &settings)
    : m_modules(modules)
    , m_settings(settings)
{}

QByteArray StandinConfigWriter::requestMapping(const QString &baseUrl) const
{
    // The map sorts the groups by name, while the services of a group keep the order of the
    // routes. Each address is the base, the group and the service joined by slashes, so baseUrl
    // has to come without a trailing one.
    QMap<QString, QStringList> groups;
    for (const StandinRoute &r : m_modules.routes())
        groups[r.group] << r.service;
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement("service_mapping");
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        w.writeStartElement("group");
        w.writeAttribute("name", it.key());
        for (const QString &service : it.value()) {
            w.writeStartElement("service");
            w.writeTextElement("name", service);
            w.writeTextElement("url", baseUrl + QLatin1Char('/') + it.key() + QLatin1Char('/') + service);
            w.writeEndElement();
        }
        // These extra entries hang on their group: the loop only visits groups that have at least
        // one route, so without a "cmn" route this address is not written either.
        if (it.key() == QLatin1String("cmn")) {
            // The shared file service's download names a stored file after this address.
            w.writeStartElement("service");
            w.writeTextElement("name", "YVCmnFile_FileDownloadBase");
            w.writeTextElement("url", baseUrl + QStringLiteral("/files/"));
            w.writeEndElement();
        }
        if (it.key() == QLatin1String("psn")) {
            // The employee photo is a stored file fetched by its path after this address.
            w.writeStartElement("service");
            w.writeTextElement("name", "YVPsnInfoDetail_FileDownload");
            w.writeTextElement("url", baseUrl + QStringLiteral("/files/"));
            w.writeEndElement();
            // So is a contract's attachment.
            w.writeStartElement("service");
            w.writeTextElement("name", "YVPsnContrctInfoList_FileDownload");
            w.writeTextElement("url", baseUrl + QStringLiteral("/files/"));
            w.writeEndElement();
        }
        if (it.key() == QLatin1String("sys")) {
            // Downloads name a stored file after this address.
            w.writeStartElement("service");
            w.writeTextElement("name", "YVFileDownload");
            w.writeTextElement("url", baseUrl + QStringLiteral("/files/"));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray StandinConfigWriter::actionFile(bool chinese) const
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement("actions");
    w.writeAttribute("name", "YorvanActions");
    for (const StandinMenu &m : m_modules.menus()) {
        for (const StandinMenuAction &a : m.actions) {
            w.writeStartElement("action");
            w.writeAttribute("name", a.name);
            // The fallback is decided for each action: one without a Chinese caption shows its
            // other caption in the Chinese file, so the two files always list the same actions. An
            // empty tip takes a.caption in both languages.
            w.writeAttribute("caption", chinese && !a.captionChn.isEmpty() ? a.captionChn : a.caption);
            w.writeAttribute("tip", a.tip.isEmpty() ? a.caption : a.tip);
            w.writeAttribute("image", a.image);
            w.writeAttribute("module", a.module);
            w.writeAttribute("func", a.func);
            w.writeAttribute("param", a.param);
            w.writeAttribute("shortcut", a.shortcut);
            w.writeAttribute("visible", "true");
            w.writeAttribute("enabled", "true");
            w.writeAttribute("checkable", "false");
            w.writeAttribute("checked", "false");
            w.writeEndElement();
        }
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray StandinConfigWriter::shipFile(const Installation &installation)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement("ship_info");
    w.writeTextElement("companyNo", installation.companyNo);
    w.writeTextElement("shipNo", installation.shipNo);
    w.writeTextElement("shipName", installation.shipName);
    w.writeTextElement("finishConfig", "Y");
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

bool StandinConfigWriter::writeFile(const QString &path, const QByteArray &plain, QString *error) const
{
    QByteArray data;
    // Enciphering comes before the folder is made, so a cipher failure leaves the disk as it was.
    // available() then tells a build without the cipher from a key or vector that was refused.
    if (!StandinConfigCipher::encipher(plain, m_settings.cipherKey, m_settings.cipherIv, &data)) {
        if (error)
            *error =
                StandinConfigCipher::available()
                    ? QStringLiteral("the configuration cipher failed (key or vector unusable)")
                    : QStringLiteral(
                          "this build has no configuration cipher (the framework library was not built)");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder of %1").arg(path);
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(). After a
    // failed open, a short write or a failed commit the old file is still there whole, and the
    // client never reads half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// The order of the list is the order of writing. A failure while saving does not undo the files
// saved before it, so the call has to be repeated as a whole.
bool StandinConfigWriter::write(const QString &installRoot, const QString &baseUrl,
                                const Installation &installation, QString *error) const
{
    const QDir config(QDir(installRoot).filePath("config"));
    QList<QPair<QString, QByteArray>> files = {
        {"ship.xml", shipFile(installation)},
        {"menu/chn/action.xml", actionFile(true)},
        {"menu/eng/action.xml", actionFile(false)},
        {"onlineSupport.dat",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<onlineSupport><onlineSupportUrl>" + baseUrl.toUtf8() +
             "/</onlineSupportUrl></onlineSupport>"},
        {"YVInstanceSettings.dat", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<instance_info><instanceUrl>"
                                   "</instanceUrl><isShowNextTime>N</isShowNextTime></instance_info>"},
    };
    // Updating is switched off until a version is published (point updateUrl at the change-log
    // list to try it); the installation trusts only updates signed by this stand-in's key.
    const QString updateKey = StandinUpdates::publicKey(m_settings, error);
    if (updateKey.isEmpty())
        return false;
    files.append({"YorvanUpdateSettings.dat",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<update_info>\r\n\t<updateUrl>NULL"
                  "</updateUrl>\r\n\t<versionId>1</versionId>\r\n\t<version>1.0.0</version>\r\n"
                  "\t<updatePublicKey>" +
                      updateKey.toLatin1() + "</updatePublicKey>\r\n</update_info>"});
    // The login settings are the user's: written only when there are none yet (user name, English
    // unless another language is asked for); an asked language replaces only the language of
    // existing ones.
    const QString languageCode = m_settings.clientLanguage == QLatin1String("chn")   ? QStringLiteral("0")
                                 : m_settings.clientLanguage == QLatin1String("eng") ? QStringLiteral("1")
                                                                                     : QString();
    // An empty languageCode means that no language was asked for: "chn" gives 0, "eng" gives 1,
    // and any other setting gives the empty code. A new login file then gets 1, and an existing
    // one is left out of the list and so stays as it is.
    const QString loginPath = config.filePath("login.dat");
    if (!QFileInfo::exists(loginPath)) {
        QString name = installation.userName;
        // The ampersand must be replaced first: the replacement for "<" contains one itself, which
        // would be escaped a second time in the other order.
        name.replace('&', "&amp;").replace('<', "&lt;");
        files.append(
            {"login.dat", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<login_info>\r\n\t<username>" +
                              name.toUtf8() +
                              "</username>\r\n\t<password></password>\r\n\t<isRememberPsw>N"
                              "</isRememberPsw>\r\n\t<language>" +
                              (languageCode.isEmpty() ? QByteArray("1") : languageCode.toLatin1()) +
                              "</language>\r\n</login_info>"});
    } else if (!languageCode.isEmpty()) {
        QFile existing(loginPath);
        QByteArray plain;
        // A login file that cannot be read or deciphered stops the run instead of being replaced
        // by a fresh one, which would lose the user's settings.
        if (!existing.open(QIODevice::ReadOnly) ||
            !StandinConfigCipher::decipher(existing.readAll(), m_settings.cipherKey, m_settings.cipherIv,
                                           &plain)) {
            if (error)
                *error = QStringLiteral("cannot read %1 to set its language").arg(loginPath);
            return false;
        }
        QString text = QString::fromUtf8(plain);
        static const QRegularExpression element(QStringLiteral("<language>[^<]*</language>"));
        const QString wanted = QStringLiteral("<language>%1</language>").arg(languageCode);
        // The pattern also matches an empty language element. A file that has none gets the
        // element just before its closing tag; the rest of the text is carried over unchanged.
        if (text.contains(element))
            text.replace(element, wanted);
        else
            text.replace(QStringLiteral("</login_info>"), wanted + QStringLiteral("</login_info>"));
        files.append({"login.dat", text.toUtf8()});
    }
    // The request mapping goes last: once it is there, the whole configuration is.
    files.append({"request_mapping.xml", requestMapping(baseUrl)});
    // Stopping at the first failure is what makes the mapping's last place count: this run does
    // not write it unless every file before it was saved.
    for (const auto &f : files) {
        if (!writeFile(config.filePath(f.first), f.second, error))
            return false;
    }
    return true;
}
