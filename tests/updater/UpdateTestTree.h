#ifndef UPDATETESTTREE_H
#define UPDATETESTTREE_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A throw-away installation tree for the updater's tests: bin/ with a main program that only writes
// down that it was started (and with which arguments), config/ with the updater's settings, lib/,
// res/ and data/tmp/.
class UpdateTestTree
{
public:
    UpdateTestTree();

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_root; }
    QString path(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }

    // The main program's script; a version marker keeps each update's copy distinct.
    static QByteArray mainProgram(const QByteArray &marker);

    void writeFile(const QString &relative, const QByteArray &content, bool executable = false) const;
    QByteArray readFile(const QString &relative) const;
    // The settings trust the given update key (Base64; empty: none).
    void writeSettings(const QString &updateUrl, const QString &versionId, const QString &version,
                       const QString &updatePublicKey = QString()) const;

    // The arguments of every start of the main program, one line per start.
    QStringList mainProgramStarts() const;

    // Every file of the installation (but the record of main program starts) with its checksum and
    // permission bits.
    QMap<QString, QString> snapshot() const;

private:
    QTemporaryDir m_dir;
    QString m_root;
};

QString md5Hex(const QByteArray &data);

#endif
