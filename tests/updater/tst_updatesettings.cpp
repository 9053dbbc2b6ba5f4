/*
 * Checks how UpdateSettings reads, rewrites and judges the updater's settings, an enciphered XML
 * file that lies in a new temporary folder for each test. The helpers apply the cipher themselves,
 * so a test can put any XML on disk and look at what was really written. Read tests take their XML
 * and expected values from tables. Rewrite tests load a file, call write() and read the result
 * with a second object, so the values compared come from the disk and not from memory.
 */
#include "UpdateSettings.h"
#include "YVQConfigCipher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The last argument of cipherConfigData() gives the direction: 0 enciphers here, 1 deciphers in
// readDeciphered().
void writeEnciphered(const QString &path, const QByteArray &plain)
{
    QByteArray enciphered;
    QVERIFY(cipherConfigData(plain, enciphered, 0));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(enciphered);
}

// Returns empty bytes when the file cannot be opened, so the checks on the text then fail in the
// caller.
QByteArray readDeciphered(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray plain;
    cipherConfigData(file.readAll(), plain, 1);
    return plain;
}

} // namespace

class TestUpdateSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readsTheThreeValues_data();
    void readsTheThreeValues();
    void unreadableFileLeavesValuesEmpty_data();
    void unreadableFileLeavesValuesEmpty();
    void writeKeepsUrlAndEscapesText();
    void trustedKeyIsKeptAcrossRewrites();
    void switchesOffAndUnknownVersion();
    void defaultPathIsUnderTheInstallation();

private:
    // Owns the folder, which is deleted with its content when init() replaces it.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

void TestUpdateSettings::init()
{
    // Runs before each table row as well, so no settings file exists at m_path until a test writes
    // one. The "missing file" row depends on that.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("YorvanUpdateSettings.dat"));
}

void TestUpdateSettings::readsTheThreeValues_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("versionId");
    QTest::addColumn<QString>("version");
    QTest::newRow("usual order")
        << QByteArray("<?xml version=\"1.0\" "
                      "encoding=\"UTF-8\"?>\r\n<update_info>\r\n\t<updateUrl>http://h/u</updateUrl>"
                      "\r\n\t<versionId>7</versionId>\r\n\t<version>1.7</version>\r\n</update_info>")
        << "http://h/u"
        << "7"
        << "1.7";
    // versionId occurs twice, first 1 and then 2, and "2" is expected. The unknown element between
    // them must not disturb the others.
    QTest::newRow("any order, others ignored, last one wins")
        << QByteArray("<update_info><version>a</version><other>x</other><versionId>1</versionId>"
                      "<updateUrl>u1</updateUrl><versionId>2</versionId></update_info>")
        << "u1"
        << "2"
        << "a";
    // An absent element is no error: read() still succeeds and the two values come back empty.
    QTest::newRow("missing element stays empty")
        << QByteArray("<update_info><updateUrl>u</updateUrl></update_info>") << "u"
        << ""
        << "";
}

void TestUpdateSettings::readsTheThreeValues()
{
    QFETCH(QByteArray, plain);
    writeEnciphered(m_path, plain);
    UpdateSettings settings(m_path);
    QVERIFY(settings.read());
    // QTEST compares with the column of that name in the current row.
    QTEST(settings.updateUrl(), "url");
    QTEST(settings.versionId(), "versionId");
    QTEST(settings.version(), "version");
}

void TestUpdateSettings::unreadableFileLeavesValuesEmpty_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("encipher");
    // A null array together with false means that no file is written at all. The next row's "" is
    // empty but not null, and is enciphered into a file.
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray("") << true;
    QTest::newRow("other root") << QByteArray("<login_info><updateUrl>u</updateUrl></login_info>") << true;
    // Well-formed XML with the right root, but read() deciphers whatever it finds, so clear text
    // must come out as unreadable.
    QTest::newRow("plain text, not enciphered")
        << QByteArray("<update_info><updateUrl>u</updateUrl></update_info>") << false;
    // updateUrl is complete before the XML breaks off, yet it must not be kept: a file counts as a
    // whole or not at all.
    QTest::newRow("broken XML") << QByteArray("<update_info><updateUrl>u</updateUrl>") << true;
    // The element text is read recursively: nesting this deep would overflow the stack.
    QTest::newRow("nested 60000 deep")
        << QByteArray("<update_info><updateUrl>") + QByteArray("<a>").repeated(60000) +
               QByteArray("</a>").repeated(60000) + QByteArray("</updateUrl></update_info>")
        << true;
}

void TestUpdateSettings::unreadableFileLeavesValuesEmpty()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, encipher);
    if (encipher) {
        writeEnciphered(m_path, content);
    } else if (!content.isNull()) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    UpdateSettings settings(m_path);
    // Put in beforehand to show that a failed read() empties old values instead of leaving them
    // standing.
    settings.setUpdateUrl(QStringLiteral("stale"));
    QVERIFY(!settings.read());
    QVERIFY(settings.updateUrl().isEmpty());
    QVERIFY(settings.versionId().isEmpty());
    QVERIFY(settings.version().isEmpty());
}

void TestUpdateSettings::writeKeepsUrlAndEscapesText()
{
    const QString url = QStringLiteral("http://127.0.0.1:8080/update/changeLogs?a=1&b=<2>");
    // Escaping turns "&" into "&amp;" and "<" into "&lt;", as a proper file would hold them.
    // read() has to undo this for the comparison below to match.
    writeEnciphered(m_path, "<update_info><updateUrl>" + url.toHtmlEscaped().toUtf8() +
                                "</updateUrl><versionId>1</versionId><version>1.0</version></update_info>");
    UpdateSettings settings(m_path);
    QVERIFY(settings.read());
    QCOMPARE(settings.updateUrl(), url);

    // Holds letters outside ASCII and the characters XML reserves, so both the encoding and the
    // escaping are put to use.
    const QString version = QStringLiteral("2.0 \u00e9t\u00e9 & <beta>");
    QVERIFY(settings.write(QStringLiteral("12"), version));

    // The file on disk is enciphered; once deciphered it is UTF-8 XML that any reader accepts.
    QFile raw(m_path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains("update_info"));
    const QByteArray plain = readDeciphered(m_path);
    QVERIFY(plain.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(plain.contains(QStringLiteral("\u00e9t\u00e9").toUtf8()));
    QVERIFY(plain.contains("\t<versionId>12</versionId>"));
    // A reader independent of UpdateSettings goes through the text. Its loop also ends at an
    // error, so hasError() has to be asked afterwards.
    QXmlStreamReader xml(plain);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    UpdateSettings again(m_path);
    QVERIFY(again.read());
    QCOMPARE(again.updateUrl(), url);
    QCOMPARE(again.versionId(), QStringLiteral("12"));
    QCOMPARE(again.version(), version);
    // The file had no key to begin with, and the rewrite must not add an empty element for one.
    QVERIFY(again.updatePublicKey().isEmpty());
    QVERIFY(!plain.contains("updatePublicKey"));
}

void TestUpdateSettings::trustedKeyIsKeptAcrossRewrites()
{
    const QByteArray key("MCowBQYDK2VwAyEAp1nXh0w4kq0f0Gm5cXK0qv0Jw3y5Y4Q0bq2C7m1bVgk=");
    // The key stands between the other elements, and write() is given just the id and the version,
    // so it must carry the key over from what read() found.
    writeEnciphered(m_path, "<update_info><updateUrl>u</updateUrl><versionId>1</versionId>"
                            "<updatePublicKey>" +
                                key + "</updatePublicKey><version>1.0</version></update_info>");
    UpdateSettings settings(m_path);
    QVERIFY(settings.read());
    QCOMPARE(settings.updatePublicKey(), QString::fromLatin1(key));
    QVERIFY(settings.write(QStringLiteral("2"), QStringLiteral("2.0")));
    UpdateSettings again(m_path);
    QVERIFY(again.read());
    QCOMPARE(again.updatePublicKey(), QString::fromLatin1(key));
    QCOMPARE(again.versionId(), QStringLiteral("2"));
    // The file an install puts in place is exactly what a rewrite writes.
    QFile written(m_path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The bytes on disk are compared without deciphering, so content() must return the enciphered
    // form and give the same bytes each time for the same values.
    QCOMPARE(written.readAll(), settings.content(QStringLiteral("2"), QStringLiteral("2.0")));
}

void TestUpdateSettings::switchesOffAndUnknownVersion()
{
    // No file is read here. A new object has empty values, and empty means neither switched off
    // nor unknown; the word "NULL" does.
    UpdateSettings settings(m_path);
    QVERIFY(!settings.isUpdatingSwitchedOff());
    QVERIFY(!settings.isVersionUnknown());
    settings.setUpdateUrl(QStringLiteral("NULL"));
    settings.setVersionId(QStringLiteral("NULL"));
    QVERIFY(settings.isUpdatingSwitchedOff());
    QVERIFY(settings.isVersionUnknown());
    settings.setUpdateUrl(QStringLiteral("null")); // letter case counts
    QVERIFY(!settings.isUpdatingSwitchedOff());
}

void TestUpdateSettings::defaultPathIsUnderTheInstallation()
{
    // init() leaves the variable alone, so it is set here, before defaultPath() is asked.
    qputenv("YV_INSTALL_ROOT", m_dir->path().toUtf8());
    QCOMPARE(UpdateSettings::defaultPath(),
             m_dir->path() + QStringLiteral("/config/YorvanUpdateSettings.dat"));
}

// No window is involved, so the test runs without a display.
QTEST_GUILESS_MAIN(TestUpdateSettings)
#include "tst_updatesettings.moc"
