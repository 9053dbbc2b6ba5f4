/*
 * Reads an address from an enciphered file, appends the chat query and hands the result to the
 * browser. open() runs the steps in that order and stops at the first that fails, with an Outcome
 * naming it. Nothing is kept between calls, so a changed file counts at the next open().
 */
#include "YVQOnlineSupport.h"
#include "YVQInputLimits.h"

#include "YVQConfigCipher.h"
#include "YVQWebLink.h"

#include "YVQInstallRoot.h"
#include "YVQMessageBox.h"

#include <QCoreApplication>
#include <QDomDocument>

QString YVQOnlineSupport::chatId()
{
    return QStringLiteral("tivora-desk");
}

QString YVQOnlineSupport::workgroup()
{
    return QStringLiteral("support");
}

QString YVQOnlineSupport::readAddress(const QString &path, bool *readable)
{
    *readable = false;
    QDomDocument doc;
    const QByteArray plain = YVQConfigCipher::readFile(path);
    // The limits are checked before parsing, so content they refuse never reaches the XML parser.
    if (!YVQInputLimits::checkXml(plain, path) || !doc.setContent(plain, true))
        return QString();
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("onlineSupport"))
        return QString();
    *readable = true;
    QString address;
    // Each element overwrites the one before. With none the address stays empty though *readable
    // is true, which open() answers with NoAddress, not NoFile.
    for (QDomElement e = root.firstChildElement(QStringLiteral("onlineSupportUrl")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("onlineSupportUrl")))
        address = e.text();
    return address;
}

QUrl YVQOnlineSupport::supportUrl(const QString &address)
{
    return QUrl(address + QStringLiteral("?chatID=") + chatId() + QStringLiteral("&workgroup=") +
                workgroup());
}

YVQOnlineSupport::Outcome YVQOnlineSupport::open(QWidget *parent)
{
    bool readable = false;
    const QString address =
        readAddress(YVQInstallRoot::filePath(QStringLiteral("config/onlineSupport.dat")), &readable);
    // No message box here: only the returned outcome tells the caller.
    if (!readable)
        return NoFile;
    // Tested before supportUrl(), whose appended query would make even a blank address non-empty.
    if (address.trimmed().isEmpty()) {
        YVQMessageBox::warning(
            parent, QCoreApplication::translate("YVQMainWindow", "Warning"),
            QCoreApplication::translate("YVQMainWindow", "Failed to get the website of the online support."),
            QMessageBox::Ok);
        return NoAddress;
    }
    const QUrl url = supportUrl(address.trimmed());
    // openInBrowser() tests this too, but would answer only false, which would end as OpenFailed
    // without a message.
    if (!YVQWebLink::isWebAddress(url)) {
        qWarning("YVQOnlineSupport: the online support address is no web address; not opened.");
        YVQMessageBox::warning(
            parent, QCoreApplication::translate("YVQMainWindow", "Warning"),
            QCoreApplication::translate("YVQMainWindow",
                                        "The address of the online support is not a web address."),
            QMessageBox::Ok);
        return NotWebAddress;
    }
    return YVQWebLink::openInBrowser(url) ? Opened : OpenFailed;
}
