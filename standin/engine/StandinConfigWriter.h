#ifndef STANDINCONFIGWRITER_H
#define STANDINCONFIGWRITER_H

#include <QString>

class StandinModules;
struct YVStandinSettings;

// Writes the enciphered client configuration of an installation tree: the request mapping (every
// route pointing at the stand-in), the installation file, the action files and the small files
// the framework reads at start.
class StandinConfigWriter
{
public:
    struct Installation
    {
        QString companyNo;
        QString shipNo; // empty: a shore installation
        QString shipName;
        QString userName; // pre-filled in the login window when no login settings exist yet
    };

    StandinConfigWriter(const StandinModules &modules, const YVStandinSettings &settings);

    bool write(const QString &installRoot, const QString &baseUrl, const Installation &installation,
               QString *error) const;

    QByteArray requestMapping(const QString &baseUrl) const;
    QByteArray actionFile(bool chinese) const;
    static QByteArray shipFile(const Installation &installation);

private:
    bool writeFile(const QString &path, const QByteArray &plain, QString *error) const;

    const StandinModules &m_modules;
    const YVStandinSettings &m_settings;
};

#endif
