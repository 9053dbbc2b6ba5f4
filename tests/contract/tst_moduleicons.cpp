// Every toolbar action of every window of every module plug-in of the tree shows its icon when the
// client was started from a folder other than bin/: icons come from the installation, never from
// the working folder.
#include "YVTestEnv.h"
#include "YVTestWait.h"

#include "YVQAppWinBase.h"
#include "YVQDialogSeam.h"
#include "YVQModuleApp.h"
#include "YVQWorkbench.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>
#include "YVTestPath.h"

// Starts the client from an empty temporary folder, opens the windows behind the modules' menus
// and collects the toolbar actions whose icon is null. initTestCase copies the icon set below the
// environment's root and changes the working folder before it starts the client and logs in, since
// a path relative to the working folder must find nothing. The test first triggers the menu
// entries and then looks through the windows still alive in the application. cleanupTestCase goes
// back to the folder kept in m_startFolder.
class TstModuleIcons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyToolbarActionHasItsIcon();

private:
    YVTestEnv m_env;
    QTemporaryDir m_elsewhere;
    QString m_startFolder;
};

void TstModuleIcons::initTestCase()
{
    QVERIFY(m_elsewhere.isValid());
    const QDir plugins(yvTestPath(YV_ICONS_TREE "/plugins"));
    const QStringList libraries = plugins.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    // Without a library there is nothing to open; stopping here names the tree's path in the
    // message instead of a low count later on.
    QVERIFY2(!libraries.isEmpty(), YV_ICONS_TREE);
    for (const QString &library : libraries)
        m_env.addPlugin(plugins.filePath(library));
    // The installation's icon set, and a working folder where "../res/images" holds nothing.
    const QString images = m_env.root() + QStringLiteral("/res/images");
    QVERIFY(QDir().mkpath(images));
    const QDir installed(yvTestPath(YV_ICONS_TREE "/res/images"));
    for (const QString &file : installed.entryList(QDir::Files))
        QVERIFY(QFile::copy(installed.filePath(file), images + QLatin1Char('/') + file));
    // Read before the change of folder, as cleanupTestCase needs the old one to leave the
    // temporary folder before QTemporaryDir removes it.
    m_startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_elsewhere.path()));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstModuleIcons::cleanupTestCase()
{
    m_env.stop();
    QDir::setCurrent(m_startFolder);
}

void TstModuleIcons::everyToolbarActionHasItsIcon()
{
    // Every window a module's menu opens, as a user opens it.
    int opened = 0;
    for (YVQApp *app : YVQWorkbench::instance()->apps()) {
        auto *module = qobject_cast<YVQModuleApp *>(app);
        if (!module)
            continue;
        QMenuBar bar;
        QVERIFY(module->createMenus(&bar));
        for (QAction *menu : bar.actions()) {
            for (QAction *entry : menu->menu()->actions()) {
                // An entry with a submenu is passed over together with what the submenu holds, as
                // the loop does not descend.
                if (entry->isSeparator() || entry->menu())
                    continue;
                YVQDialogSeam::reset();
                entry->trigger();
                QApplication::processEvents();
                ++opened;
            }
        }
    }
    // Like the bound on checked below, this keeps the test from passing on an empty walk, where
    // missing would be empty too.
    QVERIFY(opened > 50);

    QStringList missing;
    int checked = 0;
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        auto *window = qobject_cast<YVQAppWinBase *>(widget);
        if (!window || window->inherits("YVQMainWindow"))
            continue;
        for (QToolBar *toolBar : window->findChildren<QToolBar *>()) {
            for (QAction *action : toolBar->actions()) {
                // A widget action puts a widget into the toolbar, so an icon of its own is not
                // expected.
                if (action->isSeparator() || qobject_cast<QWidgetAction *>(action))
                    continue;
                ++checked;
                if (action->icon().isNull())
                    missing << QStringLiteral("%1 (%2): %3 \"%4\"")
                                   .arg(window->windowTitle(), QString::fromLatin1(window->metaObject()->className()),
                                        action->objectName(), action->text());
            }
        }
    }
    QVERIFY(checked > 100);
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstModuleIcons)
#include "tst_moduleicons.moc"
