// The updater against the application-server stand-in: the versions and their file lists live in
// the stand-in's store (module "update"), the files in its file store.
#include "UpdateSettings.h"
#include "UpdateTestTree.h"
#include "YVQDataEngine.h"
#include "YVQDialogSeam.h"
#include "YVQDtoRtn.h"
#include "YVQSignalObject.h"
#include "YVStandinServer.h"
#include "YorvanUpdate.h"

#include <QApplication>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString kAdminPassword = QStringLiteral("Update-Test-Admin-1");

struct Answer
{
    QString status;
    QVariant data;
};

} // namespace

class TestUpdaterStandin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void upgradesThroughTwoVersionsFromTheStore();
    void damagedFileInTheStoreChangesNothing();
    void newestVersionInTheStore();

private:
    Answer post(const QString &service, const QString &listKey, const QMap<QString, QString> &params);
    // Puts a version and its files into the stand-in's store and file store.
    void publish(const QString &versionId, const QString &version,
                 const QList<QPair<QString, QByteArray>> &files, const QString &wrongChecksumOf = QString());
    void runUpdate();

    std::unique_ptr<UpdateTestTree> m_tree;
    std::unique_ptr<QTemporaryDir> m_storeDir;
    std::unique_ptr<YVStandinServer> m_server;
    std::unique_ptr<YorvanUpdate> m_window;
};

void TestUpdaterStandin::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    YVQDialogSeam::setScripted(true);
}

void TestUpdaterStandin::init()
{
    YVQDialogSeam::reset();
    m_tree = std::make_unique<UpdateTestTree>();
    QVERIFY(m_tree->isValid());
    qputenv("YV_INSTALL_ROOT", m_tree->root().toUtf8());

    m_storeDir = std::make_unique<QTemporaryDir>();
    YVStandinSettings settings;
    settings.port = 0;
    settings.storePath = m_storeDir->filePath("store.sqlite");
    settings.filesDir = m_storeDir->filePath("files");
    settings.modulesDir = QStringLiteral(YV_STANDIN_MODULES);
    settings.adminPassword = kAdminPassword;
    settings.officerPassword = kAdminPassword + QLatin1Char('o');
    m_server = std::make_unique<YVStandinServer>(settings);
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));

    QNetworkCookieJar *jar = YVQDataEngine::getYVQDataEngine()->getNetWorkCookieJar();
    for (const QNetworkCookie &cookie : jar->cookiesForUrl(QUrl(m_server->baseUrl() + "/")))
        jar->deleteCookie(cookie);
    // Publishing (adds and uploads) needs a session; the lists are public.
    QCOMPARE(
        post("YVTIVlogin_Login", QString(), {{"j_username", "C001-admin"}, {"j_password", kAdminPassword}})
            .status,
        QStringLiteral("success"));
    m_tree->writeSettings(m_server->baseUrl() + "/sys/YVUpdate_ChangeLogList", "7", "1.7");
}

void TestUpdaterStandin::cleanup()
{
    m_window.reset();
    m_server.reset();
    m_storeDir.reset();
    m_tree.reset();
}

Answer TestUpdaterStandin::post(const QString &service, const QString &listKey,
                                const QMap<QString, QString> &params)
{
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVQSignalObject *object = engine->getSignalObject();
    QSignalSpy spy(object, &YVQSignalObject::notify);
    const QString group =
        service.startsWith(QLatin1String("YVTIVlogin")) ? QStringLiteral("auth") : QStringLiteral("sys");
    engine->send(object, m_server->baseUrl() + '/' + group + '/' + service, listKey, params);
    Answer answer;
    if (spy.wait(10000)) {
        answer.status = object->getRtn()->status();
        answer.data = object->getReplyData();
    }
    engine->releaseSignalObject(object);
    return answer;
}

void TestUpdaterStandin::publish(const QString &versionId, const QString &version,
                                 const QList<QPair<QString, QByteArray>> &files,
                                 const QString &wrongChecksumOf)
{
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    QTemporaryDir uploads;
    for (const auto &file : files) {
        const QString local = uploads.filePath(file.first.mid(file.first.lastIndexOf('/') + 1));
        QFile out(local);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.second);
        out.close();

        YVQSignalObject *object = engine->getSignalObject();
        QSignalSpy spy(object, &YVQSignalObject::notify);
        QVERIFY(engine->upload(object, m_server->baseUrl() + "/sys/YVFileUpload", "sysFile", local));
        QVERIFY(spy.wait(10000));
        const QString stored = object->getReplyData().toMap().value("filePath").toString();
        engine->releaseSignalObject(object);
        QVERIFY(!stored.isEmpty());

        const QString checksum =
            file.first == wrongChecksumOf ? md5Hex("not this content") : md5Hex(file.second);
        QCOMPARE(post("YVUpdate_AddChangeFile", "changeFile",
                      {{"TDto.version", version},
                       {"TDto.fileName", file.first},
                       {"TDto.newMD5", checksum},
                       {"TDto.downLoadPath", m_server->baseUrl() + "/files/" + stored}})
                     .status,
                 QStringLiteral("success"));
    }
    const QString profile = m_server->baseUrl() + "/sys/YVUpdate_ChangeFileList?version=" +
                            QString::fromLatin1(QUrl::toPercentEncoding(version));
    QCOMPARE(post("YVUpdate_AddChangeLog", "changeLog",
                  {{"TDto.versionId", versionId}, {"TDto.version", version}, {"TDto.updateProfile", profile}})
                 .status,
             QStringLiteral("success"));
}

void TestUpdaterStandin::runUpdate()
{
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    QVERIFY(settings.read());
    m_window = std::make_unique<YorvanUpdate>(settings);
    m_window->show();
    QSignalSpy finished(m_window.get(), &YorvanUpdate::finished);
    m_window->findChild<QPushButton *>("automaticUpgradeButton")->click();
    QVERIFY(finished.count() > 0 || finished.wait(15000));
}

void TestUpdaterStandin::upgradesThroughTwoVersionsFromTheStore()
{
    publish("9", "1.9", {{"readme.txt", "readme 1.9"}, {"lib/libYVCore.so", "library 1.9"}});
    publish("8", "1.8",
            {{"readme.txt", "readme 1.8"}, {"bin/YorvanTiv", UpdateTestTree::mainProgram("1.8")}});
    runUpdate();

    QCOMPARE(m_tree->readFile("readme.txt"), QByteArray("readme 1.9"));
    QCOMPARE(m_tree->readFile("lib/libYVCore.so"), QByteArray("library 1.9"));
    QCOMPARE(m_tree->readFile("bin/YorvanTiv"), UpdateTestTree::mainProgram("1.8"));
    UpdateSettings settings(m_tree->path("config/YorvanUpdateSettings.dat"));
    QVERIFY(settings.read());
    QCOMPARE(settings.versionId(), QStringLiteral("9"));
    QCOMPARE(settings.version(), QStringLiteral("1.9"));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Success to update latest version."));
    QTRY_COMPARE(m_tree->mainProgramStarts(), QStringList({"-noupdate"}));
}

void TestUpdaterStandin::damagedFileInTheStoreChangesNothing()
{
    publish("8", "1.8", {{"readme.txt", "readme 1.8"}, {"bin/YorvanTiv", UpdateTestTree::mainProgram("1.8")}},
            "bin/YorvanTiv");
    const QMap<QString, QString> before = m_tree->snapshot();
    runUpdate();
    QCOMPARE(m_tree->snapshot(), before);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QVERIFY(YVQDialogSeam::lastShown().text.contains("The checksum of bin/YorvanTiv"));
    QTRY_COMPARE(m_tree->mainProgramStarts(), QStringList({"-noupdate"}));
}

void TestUpdaterStandin::newestVersionInTheStore()
{
    publish("6", "1.6", {{"readme.txt", "readme 1.6"}});
    publish("7", "1.7", {{"readme.txt", "readme 1.7"}});
    const QMap<QString, QString> before = m_tree->snapshot();
    runUpdate();
    QCOMPARE(m_tree->snapshot(), before);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The version has been the newest version."));
    QTRY_COMPARE(m_tree->mainProgramStarts(), QStringList({"-noupdate"}));
}

QTEST_MAIN(TestUpdaterStandin)
#include "tst_updaterstandin.moc"
