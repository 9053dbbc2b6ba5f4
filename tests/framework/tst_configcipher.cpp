// The configuration-file cipher and the request mapping reader that reads through it.
#include "YVQConfigCipher.h"
#include "YVQRequestMappingParser.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks that configuration data survives enciphering and deciphering, in memory and through
// files, and that the mapping parser reads an enciphered file into a map. The tests pass bytes
// through cipherConfigData, write the result to a temporary folder where a file is needed, and
// read it back through readFile or the parser. They share one process-wide state, the cipher's key
// and vector, which some of them replace by setKey or by environment variables. The built-in pair
// must therefore be back before the next test, as the pinned bytes depend on it.
class TstConfigCipher : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and each data row, failed ones too, so a replaced
    // pair does not reach the next one.
    void cleanup() { YVQConfigCipher::resetKey(); }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("x");
        QTest::newRow("eight bytes") << QByteArray("12345678");
        QByteArray big;
        // The step 7 shares no factor with 256, so any 256 consecutive bytes take all values: 3,
        // 10, ... 255 at i = 36, then 262 wraps to 6.
        for (int i = 0; i < 5000; ++i)
            big.append(char(i * 7 + 3));
        QTest::newRow("several kilobytes, every byte value") << big;
        QTest::newRow("utf-8 xml")
            << QStringLiteral("<login_info><username>船长</username></login_info>").toUtf8();
    }
    void roundTrip()
    {
        QFETCH(QByteArray, plain);
        QByteArray cipher;
        QVERIFY(cipherConfigData(plain, cipher, YVQConfigCipher::Encipher));
        // CFB works as a stream and adds no padding, so the length must not change, even when it
        // is no multiple of the 8-byte block.
        QCOMPARE(cipher.size(), plain.size());
        // The empty row must equal its input, so a difference is asked for from two bytes up.
        if (plain.size() > 1)
            QVERIFY(cipher != plain);
        QByteArray back;
        QVERIFY(cipherConfigData(cipher, back, YVQConfigCipher::Decipher));
        QCOMPARE(back, plain);
    }

    // Blowfish CFB64 with the shipped key "5937204618" and vector "71930582": files written by any
    // installation must stay readable, so the exact bytes are pinned.
    void knownAnswer()
    {
        QByteArray cipher;
        // These 18 bytes make two full 8-byte blocks and a rest of 2, so the expected value covers
        // the feedback between blocks and a partial last block.
        QVERIFY(cipherConfigData("<service_mapping/>", cipher, 0));
        QCOMPARE(cipher.toHex(), QByteArray("9276714e7f07ef66e98d095e1c311b79ede5"));
    }

    // The result must replace what the output array held, not be appended to it, even when there
    // is no input.
    void outputIsReplaced()
    {
        QByteArray out("left over");
        QVERIFY(cipherConfigData(QByteArray(), out, 0));
        QVERIFY(out.isEmpty());
    }

    void keyIsASetting()
    {
        // Holds when the test is started without YV_CONFIG_KEY and YV_CONFIG_IV in its
        // environment, since they override the built-in pair.
        QCOMPARE(YVQConfigCipher::key(), QByteArray("5937204618"));
        QCOMPARE(YVQConfigCipher::iv(), QByteArray("71930582"));
        QByteArray withDefault;
        cipherConfigData("same text", withDefault, 0);

        QVERIFY(!YVQConfigCipher::setKey("abc", "12345678"));       // too short a key
        QVERIFY(!YVQConfigCipher::setKey("0123456789", "1234567")); // vector not 8 bytes
        QVERIFY(YVQConfigCipher::setKey("another key!", "abcdefgh"));
        QByteArray withOther;
        cipherConfigData("same text", withOther, 0);
        QVERIFY(withOther != withDefault);
        QByteArray back;
        cipherConfigData(withOther, back, 1);
        QCOMPARE(back, QByteArray("same text"));
    }

    // An override of the wrong length is never replaced by the built-in pair: it is reported, and
    // nothing is enciphered or deciphered with it.
    void wrongOverrideIsAnError_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<QString>("named");
        QTest::newRow("short key") << QByteArray("abc") << QByteArray() << "YV_CONFIG_KEY has 3 bytes";
        // Blowfish takes at most 448 bits, 56 bytes, so 57 is the first length too long.
        QTest::newRow("long key") << QByteArray(57, 'k') << QByteArray() << "YV_CONFIG_KEY has 57 bytes";
        QTest::newRow("short vector") << QByteArray() << QByteArray("1234567") << "YV_CONFIG_IV has 7 bytes";
        QTest::newRow("good pair") << QByteArray("another key!") << QByteArray("abcdefgh") << QString();
    }

    void wrongOverrideIsAnError()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        QFETCH(QString, named);
        qputenv("YV_CONFIG_KEY", key);
        qputenv("YV_CONFIG_IV", iv);
        // Has to be registered before the warning is given; QtTest also fails the row if the
        // warning never comes.
        if (!named.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("configuration cipher setting is wrong"));
        // The variables are set by now, so dropping the pair in use lets the override take effect.
        YVQConfigCipher::resetKey();
        const QString error = YVQConfigCipher::settingsError();
        // Unset before the checks, because a failing QVERIFY leaves the function at once and the
        // override would stay for later tests.
        qunsetenv("YV_CONFIG_KEY");
        qunsetenv("YV_CONFIG_IV");
        QByteArray out;
        if (named.isEmpty()) {
            QVERIFY(error.isEmpty());
            // The variables are gone here, so the cipher must have kept the pair it read.
            QCOMPARE(YVQConfigCipher::key(), key);
            QVERIFY(cipherConfigData("text", out, 0));
        } else {
            QVERIFY2(error.contains(named), qPrintable(error));
            QVERIFY(YVQConfigCipher::key() != YVQConfigCipher::defaultKey());
            QVERIFY(!cipherConfigData("text", out, 0));
        }
    }

    void readFileDeciphersWholeFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray xml = QStringLiteral("<login_info><username>船长</username></login_info>").toUtf8();
        QByteArray cipher;
        QVERIFY(cipherConfigData(xml, cipher, YVQConfigCipher::Encipher));
        QFile f(dir.filePath("login.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cipher);
        // Closing flushes the buffered bytes to disk before readFile opens the same path.
        f.close();
        QCOMPARE(YVQConfigCipher::readFile(f.fileName()), xml);
        // A missing file and a folder read as nothing.
        QVERIFY(YVQConfigCipher::readFile(dir.filePath("missing.dat")).isEmpty());
        QVERIFY(YVQConfigCipher::readFile(dir.path()).isEmpty());
    }

    void enciphered_file_reads_as_mapping()
    {
        const QByteArray xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<service_mapping>\n"
            " <group name=\" sys \">\n"
            "  <service><name> TopAdsUrl </name><url> http://127.0.0.1:1/sys/ads </url></service>\n"
            "  <service><name>TopAdsUrl</name><url>http://second/</url></service>\n"
            "  <other/>\n"
            " </group>\n"
            " <group>\n"
            "  <service><name>Nameless</name><url>http://nameless/</url></service>\n"
            " </group>\n"
            " <group name=\"auth\">\n"
            "  <service><url>http://url-first/</url><name>Late</name></service>\n"
            "  <service><name>Two</name><url>http://one/</url><url>http://two/</url></service>\n"
            " </group>\n"
            "</service_mapping>\n";
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("request_mapping.xml");
        QByteArray cipher;
        QVERIFY(cipherConfigData(xml, cipher, 0));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cipher);
        f.close();

        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QByteArray plain;
        QVERIFY(cipherConfigData(raw.readAll(), plain, 1));
        QCOMPARE(plain, xml);

        // A map key is the group name, a slash and the service name, each trimmed: " sys " and "
        // TopAdsUrl " give "sys/TopAdsUrl". Of two services with the same key the first stays.
        const QMap<QString, QString> m = YVQRequestMappingParser().parse(path);
        QCOMPARE(m.value("sys/TopAdsUrl"), QString("http://127.0.0.1:1/sys/ads"));
        QCOMPARE(m.value("/Nameless"), QString("http://nameless/"));
        // The url comes before the name here, so the entry is filed under the still empty name and
        // the later "Late" makes no key.
        QCOMPARE(m.value("auth/"), QString("http://url-first/"));
        QVERIFY(!m.contains("auth/Late"));
        QCOMPARE(m.value("auth/Two"), QString("http://one/"));
        // Five services give four entries, as the second TopAdsUrl adds none.
        QCOMPARE(m.size(), 4);
    }

    void unusable_mapping_is_empty_data()
    {
        QTest::addColumn<QByteArray>("fileBytes");
        QTest::addColumn<bool>("encipher");
        QTest::newRow("plain xml, not enciphered")
            << QByteArray("<service_mapping><group name=\"a\"/></service_mapping>") << false;
        // The service inside is complete, so the root element's name alone must make the result
        // empty.
        QTest::newRow("wrong root") << QByteArray(
                                           "<mapping><group name=\"a\"><service><name>b</name><url>u</url>"
                                           "</service></group></mapping>")
                                    << true;
        QTest::newRow("empty file") << QByteArray() << false;
    }
    void unusable_mapping_is_empty()
    {
        QFETCH(QByteArray, fileBytes);
        QFETCH(bool, encipher);
        QTemporaryDir dir;
        const QString path = dir.filePath("m.xml");
        QByteArray bytes = fileBytes;
        if (encipher)
            cipherConfigData(fileBytes, bytes, 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QVERIFY(YVQRequestMappingParser().parse(path).isEmpty());
        QVERIFY(YVQRequestMappingParser().parse(dir.filePath("missing.xml")).isEmpty());
    }
};

// Nothing here needs a window, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TstConfigCipher)
#include "tst_configcipher.moc"
