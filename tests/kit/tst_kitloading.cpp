// Plug-in loading: the workbench chooses the plug-ins by what their metadata declares, and a
// plug-in's library, translations and application come only at the first use of its key.
#include "YVTestEnv.h"

#include "YVQAppWinBase.h"
#include "YVQWorkbench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include "YVTestPath.h"

namespace {

// Whether the library of that path is loaded into this process.
bool mapped(const QString &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(library));
}

} // namespace

class TstKitLoading : public QObject
{
    Q_OBJECT
private slots:
    void pluginMadeAtFirstUseOfItsKey();
};

void TstKitLoading::pluginMadeAtFirstUseOfItsKey()
{
    YVTestEnv env(yvTestPath(YV_KIT_BORROW), QStringLiteral("Yorvan.TivApp.KitBorrow"));
    env.addPlugin(yvTestPath(YV_KIT_SAMPLE));
    env.addModuleDir(yvTestPath(YV_KIT_MODULES));
    // The lender's translation set, which its metadata names.
    const QString english = env.root() + QStringLiteral("/data/translation/eng");
    QVERIFY(QDir().mkpath(english));
    QVERIFY(QFile::copy(yvTestPath(YV_KIT_QM), english + QStringLiteral("/yvkitsample_eng.qm")));
    QString error;
    QVERIFY2(env.start(&error), qPrintable(error));
    const QString lender =
        env.root() + QStringLiteral("/plugins/") + QFileInfo(yvTestPath(YV_KIT_SAMPLE)).fileName();
    QVERIFY(QFile::exists(lender));
    // The borrower's key has been used (env.app()); the lender's has not.
    QVERIFY(env.app());
    QVERIFY(!mapped(lender));

    QVERIFY(env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    // What a log-in in English installs: not the sets of a plug-in that is not loaded.
    YVQWorkbench::instance()->setLanguage(QStringLiteral("eng"));
    QCOMPARE(QCoreApplication::translate("TstKitLoading", "Lender"), QStringLiteral("Lender"));
    QVERIFY(!mapped(lender));

    // The window borrows a pane of the lender: its first use loads it, with its translations.
    env.open(QStringLiteral("KIT_Borrow"));
    YVQAppWinBase *window = env.window(QStringLiteral("Kit Borrower"));
    QVERIFY(window);
    QObject *borrowed = nullptr;
    QVERIFY(QMetaObject::invokeMethod(window, "borrowed", Q_RETURN_ARG(QObject *, borrowed)));
    QVERIFY(borrowed);
    QVERIFY(mapped(lender));
    QCOMPARE(QCoreApplication::translate("TstKitLoading", "Lender"), QStringLiteral("Lender, translated"));
    env.stop();
}

QTEST_MAIN(TstKitLoading)
#include "tst_kitloading.moc"
