#ifndef YVQLOGINSETTINGS_H
#define YVQLOGINSETTINGS_H

#include <QString>

// The two small files the login window needs before anybody has logged in, both enciphered
// with the configuration cipher:
//   config/login.dat  <login_info>: username, password (always written empty: a remembered
//                     password lives in the keyring), isRememberPsw ("Y"/"N"), language
//                     (0 Chinese, 1 English);
//   config/ship.xml   <ship_info>: companyNo, shipNo, shipName, finishConfig (written by the
//                     installation, only read here).
// A missing, undecipherable or malformed file reads as the defaults.
class YVQLoginSettings
{
public:
    struct Login
    {
        QString userName;
        bool rememberPassword = false;
        // 0 or 1; any other stored value falls back to 0, the first language.
        int language = 0;
    };
    struct Installation
    {
        QString companyNo;
        QString shipNo;
        QString shipName;
        QString finishConfig;
    };

    static QString loginFilePath();
    static QString installationFilePath();

    // False (and out untouched) when the file gives no <login_info> document.
    static bool readLogin(Login *out);
    // The login window's language code: "0", "1", or empty when the file gives none.
    static QString readLanguageCode();
    // The installation's interface language as an index of the language box: the stored code,
    // English (1) when the file gives none.
    static int installationLanguage();
    // Replaces the file as a whole; false when it could not be written (the old file then stays).
    static bool writeLogin(const Login &login);
    // False (and out untouched) when the file gives no <ship_info> document.
    static bool readInstallation(Installation *out);

    // The plain text of login.dat as it is stored before enciphering.
    static QByteArray loginText(const Login &login);
    // A stored language text as an index of the language box.
    static int languageIndex(const QString &text);
};

#endif
