/*
 * Reads and writes the log-in choices and reads the installation's details, through enciphered XML
 * files under the installation root. Reading goes through readRoot(), which deciphers, checks and
 * parses the file and compares its root tag. Writing runs the other way: loginText() builds the
 * XML, the cipher turns it into bytes and writeLogin() replaces the file. No state is kept between
 * calls, so each read sees the file as it is then.
 */
#include "YVQLoginSettings.h"
#include "YVQInputLimits.h"

#include "YVQConfigCipher.h"

#include "YVQInstallRoot.h"

#include <QDomDocument>
#include <QSaveFile>

namespace {

// The document of an enciphered configuration file, or a null element when the file is missing,
// cannot be deciphered or parsed, or has another root.
QDomElement readRoot(const QString &path, const QString &rootTag, QDomDocument *doc)
{
    const QByteArray plain = YVQConfigCipher::readFile(path);
    // The limits are checked before the parser sees the text, so a refused document is not built
    // at all. doc must not be null, as it is dereferenced here.
    if (!YVQInputLimits::checkXml(plain, path) || !doc->setContent(plain, true))
        return QDomElement();
    const QDomElement root = doc->documentElement();
    return root.tagName() == rootTag ? root : QDomElement();
}

QString xmlText(const QString &text)
{
    // The ampersand goes first: "a<b" becomes "a&lt;b", but replacing it last would turn that into
    // "a&amp;lt;b". Quotes can stay because the result is only put between tags, not in
    // attributes.
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

} // namespace

QString YVQLoginSettings::loginFilePath()
{
    return YVQInstallRoot::filePath(QStringLiteral("config/login.dat"));
}

QString YVQLoginSettings::installationFilePath()
{
    return YVQInstallRoot::filePath(QStringLiteral("config/ship.xml"));
}

int YVQLoginSettings::languageIndex(const QString &text)
{
    bool ok = false;
    const int index = text.toInt(&ok, 10);
    // "1" gives 1, while "2", "-1", "abc" and an empty text all give 0.
    return ok && (index == 0 || index == 1) ? index : 0;
}

bool YVQLoginSettings::readLogin(Login *out)
{
    QDomDocument doc;
    const QDomElement root = readRoot(loginFilePath(), QStringLiteral("login_info"), &doc);
    if (root.isNull() || !out)
        return false;
    // Starts from the struct's defaults, so an element the file lacks keeps its default.
    Login login;
    // Elements apply in document order, so of two with one tag the last one wins. A password
    // element is not read: the file never holds one, and one left by an old version is ignored
    // (the next log-in writes the file without it).
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (tag == QLatin1String("username"))
            login.userName = e.text();
        else if (tag == QLatin1String("isRememberPsw"))
            login.rememberPassword = e.text() == QLatin1String("Y");
        else if (tag == QLatin1String("language"))
            login.language = languageIndex(e.text());
    }
    *out = login;
    return true;
}

QString YVQLoginSettings::readLanguageCode()
{
    QDomDocument doc;
    const QDomElement root = readRoot(loginFilePath(), QStringLiteral("login_info"), &doc);
    if (root.isNull())
        return QString();
    // The last element is taken to agree with readLogin(), where a later duplicate overwrites an
    // earlier one.
    const QDomElement language = root.lastChildElement(QStringLiteral("language"));
    if (language.isNull())
        return QString();
    // Passing through languageIndex() limits the answer to "0" or "1": a stored "7" comes back as
    // "0".
    return QString::number(languageIndex(language.text()));
}

int YVQLoginSettings::installationLanguage()
{
    const QString code = readLanguageCode();
    // A file without a language element gives 1, but an element with an unusable value gives 0,
    // because readLanguageCode() has already turned it into "0".
    return code.isEmpty() ? 1 : languageIndex(code);
}

QByteArray YVQLoginSettings::loginText(const Login &login)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + crlf;
    text += QStringLiteral("<login_info>") + crlf;
    text += QStringLiteral("\t<username>") + xmlText(login.userName) + QStringLiteral("</username>") + crlf;
    text += QStringLiteral("\t<password></password>") + crlf;
    text += QStringLiteral("\t<isRememberPsw>") + QLatin1String(login.rememberPassword ? "Y" : "N") +
            QStringLiteral("</isRememberPsw>") + crlf;
    text += QStringLiteral("\t<language>") + QString::number(login.language, 10) +
            QStringLiteral("</language>") + crlf;
    text += QStringLiteral("</login_info>");
    return text.toUtf8();
}

bool YVQLoginSettings::writeLogin(const Login &login)
{
    QByteArray enciphered;
    // A cipher failure returns before the file is opened, so the file on disk is not touched.
    if (!cipherConfigData(loginText(login), enciphered, YVQConfigCipher::Encipher))
        return false;
    QSaveFile file(loginFilePath());
    // QSaveFile writes to a temporary file and puts it in place on commit(), which runs only after
    // every byte was written; on an earlier failure the temporary file is dropped.
    if (!file.open(QIODevice::WriteOnly) || file.write(enciphered) != enciphered.size() || !file.commit()) {
        qWarning("YVQLoginSettings: could not write %s.", qUtf8Printable(loginFilePath()));
        return false;
    }
    return true;
}

bool YVQLoginSettings::readInstallation(Installation *out)
{
    QDomDocument doc;
    const QDomElement root = readRoot(installationFilePath(), QStringLiteral("ship_info"), &doc);
    if (root.isNull() || !out)
        return false;
    Installation installation;
    // An unknown tag is skipped and a repeated one overwrites the earlier value; the texts are
    // kept untrimmed.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (tag == QLatin1String("companyNo"))
            installation.companyNo = e.text();
        else if (tag == QLatin1String("shipNo"))
            installation.shipNo = e.text();
        else if (tag == QLatin1String("shipName"))
            installation.shipName = e.text();
        else if (tag == QLatin1String("finishConfig"))
            installation.finishConfig = e.text();
    }
    *out = installation;
    return true;
}
