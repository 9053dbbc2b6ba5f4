// Changes of user on a real window system (an X display of the program's own): the main window with
// its two-row menu bar at the usual screen sizes, each work-station group in front when the user
// changes, in English and Chinese. The work station refills its lists while the menu bar and the
// dock change size; no resize may feed back into itself (a watchdog counts how deep a widget's
// resizes nest). What the last user chose (his ship) does not pass to the next one, and the menus
// of the next log-in are read through the accessibility tree as those of the first, in whichever
// row of the bar they stand.
#include "YVTestEnv.h"
#include "YVTestShare.h"
#include "YVTestWait.h"
#include "YVTestXvfb.h"

#include "YVLoginWin.h"
#include "YVQAppWinBase.h"
#include "YVQMainWindow.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"
#include "YVQSkin.h"
#include "YVQWorkbench.h"

#include "YVQDialogSeam.h"

#include "YVTestPath.h"
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBox>
#include <QtTest>

#include <memory>

namespace {

// Counts how deep each widget's resize events nest within one another. A layout that settles may
// resize a widget again once or twice inside its own resize; one that feeds back on itself nests
// without end until the stack is gone. Above the bound the event is dropped, which ends the loop,
// and the widget is named: the test fails instead of the program crashing.
class ResizeWatch : public QApplication
{
public:
    using QApplication::QApplication;
    static constexpr int Bound = 16;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Resize)
            return QApplication::notify(receiver, event);
        if (++m_depth[receiver] > Bound) {
            if (m_tripped.isEmpty())
                m_tripped = describe(receiver);
            --m_depth[receiver];
            return true;
        }
        const bool done = QApplication::notify(receiver, event);
        if (--m_depth[receiver] == 0)
            m_depth.remove(receiver);
        return done;
    }

    // The widget whose resizes nested beyond the bound since the last reset, or empty.
    QString tripped() const { return m_tripped; }
    void reset() { m_tripped.clear(); }

private:
    static QString describe(QObject *object)
    {
        QStringList chain;
        for (QObject *o = object; o; o = o->parent())
            chain << QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('(') + o->objectName() +
                         QLatin1Char(')');
        return QStringLiteral("resizes nested more than %1 deep in %2")
            .arg(Bound)
            .arg(chain.join(QStringLiteral(" < ")));
    }

    QHash<QObject *, int> m_depth;
    QString m_tripped;
};

// The menu's title or entry's text as assistive tools read it: without its mnemonic marks.
QString spoken(const QAction *action)
{
    QString text = action->text();
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1); // "&&" keeps one
    }
    return text;
}

// Walks a menu's accessible entries against the menu's actions: each is there, in order, speaks
// for its action, names it and leads back to the menu; a submenu's entries likewise. What is not
// so goes to the faults, by its path.
void readMenu(QAccessibleInterface *read, QMenu *menu, const QString &path, QStringList &faults)
{
    const QList<QAction *> entries = menu->actions();
    if (!read || !read->isValid() || read->object() != menu) {
        faults << path + QStringLiteral(": the menu is not reached");
        return;
    }
    if (read->childCount() != entries.size()) {
        faults << path +
                      QStringLiteral(": %1 entries read of %2").arg(read->childCount()).arg(entries.size());
        return;
    }
    for (int i = 0; i < entries.size(); ++i) {
        QAction *action = entries.at(i);
        const QString at =
            path + QStringLiteral(" > ") + (action->isSeparator() ? QStringLiteral("-") : spoken(action));
        QAccessibleInterface *entry = read->child(i);
        if (!entry || !entry->isValid() || entry->object() != action) {
            faults << at + QStringLiteral(": not read");
            continue;
        }
        QAccessibleInterface *parent = entry->parent();
        if (!parent || parent->object() != menu)
            faults << at + QStringLiteral(": does not lead back to its menu");
        if (!action->isSeparator() && entry->text(QAccessible::Name) != spoken(action))
            faults << at + QStringLiteral(": read as \"%1\"").arg(entry->text(QAccessible::Name));
        if (action->menu())
            readMenu(entry->childCount() == 1 ? entry->child(0) : nullptr, action->menu(), at, faults);
    }
}

// The main window's menus as a screen reader finds them, from the window down: the menu bars the
// window holds (the first row and, where the bar wraps, the second), each title on show in them
// with its menu and entries. What it misses or reads wrongly goes to the faults (empty when it reads
// every menu of the bar once, in the row it stands in), and how many menus it read.
QStringList unreadMenus(QMainWindow *window, int *menus)
{
    QStringList faults;
    *menus = 0;
    QMenuBar *bar = window->menuBar();
    QAccessibleInterface *readWindow = QAccessible::queryAccessibleInterface(window);
    QList<QMenu *> read;
    bool barReached = false;
    for (int i = 0; readWindow && i < readWindow->childCount(); ++i) {
        QAccessibleInterface *readRow = readWindow->child(i);
        auto *row = readRow ? qobject_cast<QMenuBar *>(readRow->object()) : nullptr;
        if (!row || readRow->role() != QAccessible::MenuBar)
            continue;
        barReached = barReached || row == bar;
        if (readRow->state().invisible)
            continue;
        const QList<QAction *> titles = row->actions();
        if (readRow->childCount() != titles.size()) {
            faults << QStringLiteral("%1 menus read of %2").arg(readRow->childCount()).arg(titles.size());
            continue;
        }
        for (int t = 0; t < titles.size(); ++t) {
            QAction *action = titles.at(t);
            QAccessibleInterface *title = readRow->child(t);
            QMenu *menu = action->menu();
            if (!title || !title->isValid() || title->object() != action || !menu ||
                title->text(QAccessible::Name) != spoken(action) || title->childCount() != 1) {
                faults << spoken(action) + QStringLiteral(": its title is not read");
                continue;
            }
            // A menu that stands in the other row keeps a hidden place in this one.
            if (!action->isVisible() || title->state().invisible) {
                if (action->isVisible() != !title->state().invisible)
                    faults << spoken(action) + QStringLiteral(": read as shown where it is hidden, or so");
                continue;
            }
            QAccessibleInterface *readMenuOf = title->child(0);
            QAccessibleInterface *back = readMenuOf ? readMenuOf->parent() : nullptr;
            if (!back || back->object() != action)
                faults << spoken(action) + QStringLiteral(": its menu does not lead back to its title");
            if (read.contains(menu))
                faults << spoken(action) + QStringLiteral(": read in both rows");
            read << menu;
            ++*menus;
            readMenu(readMenuOf, menu, spoken(action), faults);
        }
    }
    if (!barReached)
        return {QStringLiteral("the menu bar is not reached from the window")};
    for (QAction *action : bar->actions()) {
        if (action->menu() && !read.contains(action->menu()))
            faults << spoken(action) + QStringLiteral(": not read in either row");
    }
    return faults;
}

ResizeWatch *watch()
{
    return static_cast<ResizeWatch *>(qApp);
}

// Set by main(): why the program has no display of its own, empty when it has one.
QString &noDisplay()
{
    static QString reason;
    return reason;
}

} // namespace

class TstChangeUser : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void changeOfUserWithEachGroupInFront_data();
    void changeOfUserWithEachGroupInFront();
    void shipOfTheLastUserIsNotKept_data();
    void shipOfTheLastUserIsNotKept();
    void menusReadableAfterChangeOfUser_data();
    void menusReadableAfterChangeOfUser();
    void menusReadableInBothRows_data();
    void menusReadableInBothRows();
    void secondRowKeepsMnemonicsAfterLogIn_data();
    void secondRowKeepsMnemonicsAfterLogIn();

private:
    YVQMainWindow *mainWin() const { return YVQWorkbench::instance()->mainWin(); }
    // The client started in that language (again, when it runs in another one), logged in.
    void startIn(const QString &language);
    // Started in the row's language, its main window of the row's size on the screen; null where
    // that failed or the program has no display.
    YVQMainWindow *startAtRow();
    void logIn(const QString &user, const QString &language = QString());
    void changeUserTo(const QString &user);
    bool listsAnswered() const;

    std::unique_ptr<YVTestEnv> m_env;
    QString m_language;
    QString m_user;
};

void TstChangeUser::cleanupTestCase()
{
    if (m_env)
        m_env->stop();
}

void TstChangeUser::startIn(const QString &language)
{
    if (m_env && m_language == language)
        return;
    if (m_env)
        m_env->stop();
    m_env = std::make_unique<YVTestEnv>();
    m_language.clear();
    // The tree's translation sets, as an installation has them.
    for (const char *folder : {"chn", "eng"})
        QVERIFY(
            m_env->installTranslations(yvTestPath(YV_TREE_TRANSLATIONS "/") + folder, QLatin1String(folder)));
    // And the skin the program starts with (the selected tab's title in bold, so the work station
    // is as wide as the group in front needs).
    const QString skin = QStringLiteral("/res/skin/default/style.qss");
    QVERIFY(QDir().mkpath(m_env->root() + QStringLiteral("/res/skin/default")));
    QVERIFY(QFile::copy(yvTestPath(YV_TREE_SKIN), m_env->root() + skin));
    QString error;
    QVERIFY2(m_env->start(&error), qPrintable(error));
    YVQSkin::apply(QStringLiteral("default"));
    QVERIFY(!qApp->styleSheet().isEmpty());
    logIn(QStringLiteral("admin"), language);
    m_language = language;
}

YVQMainWindow *TstChangeUser::startAtRow()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    if (!noDisplay().isEmpty()) {
        [] {
            QSKIP(qPrintable(QStringLiteral("no X display for the window sizes: ") + noDisplay()));
        }();
        return nullptr;
    }
    startIn(language);
    if (QTest::currentTestFailed())
        return nullptr;
    YVQMainWindow *main = mainWin();
    main->setWindowState(Qt::WindowNoState);
    main->setGeometry(QRect(QPoint(0, 0), size));
    [&] {
        QTRY_COMPARE_WITH_TIMEOUT(main->size(), size, YVTestWaitMs);
    }();
    return QTest::currentTestFailed() ? nullptr : main;
}

void TstChangeUser::logIn(const QString &user, const QString &language)
{
    YVLoginWin *login = YVQWorkbench::instance()->loginWin();
    QTRY_VERIFY_WITH_TIMEOUT(login && login->isVisible(), YVTestWaitMs);
    QLineEdit *userEdit = login->findChild<QLineEdit *>("userNameEdit");
    QLineEdit *passwordEdit = login->findChild<QLineEdit *>("passwordEdit");
    QComboBox *languageBox = login->findChild<QComboBox *>("languageBox");
    QPushButton *button = login->findChild<QPushButton *>("loginButton");
    QVERIFY(userEdit && passwordEdit && languageBox && button);
    QVERIFY(userEdit->isEnabled());
    userEdit->clear();
    QTest::keyClicks(userEdit, user);
    if (!language.isEmpty() && languageBox->isEnabled())
        languageBox->setCurrentIndex(language == QLatin1String("chn") ? 0 : 1);
    QTest::keyClicks(passwordEdit, user == QLatin1String("admin") ? YVTestEnv::adminPassword()
                                                                  : YVTestEnv::officerPassword());
    YVQDialogSeam::pushAnswer(QMessageBox::No); // no new password now
    // The log-in, the menus and the lists' answers run in one event loop, as in the program (no
    // loop of the test's ends between the menus and the lists).
    auto *station = mainWin()->findChild<YVQAppWinBase *>(QStringLiteral("YVQWorkStation"));
    QVERIFY(station);
    QSignalSpy menus(mainWin(), &YVQMainWindow::loadMenuFinished);
    QEventLoop loop;
    auto check = [&] {
        if (!menus.isEmpty() && listsAnswered())
            loop.quit();
    };
    connect(station, &YVQAppWinBase::requestEnd, &loop, check, Qt::QueuedConnection);
    connect(mainWin(), &YVQMainWindow::loadMenuFinished, &loop, check, Qt::QueuedConnection);
    // An answer handled next after the menus' (the user's details, say) has the window laid out
    // before the loop comes round to deleting what the work station's refill let go.
    QMetaObject::Connection layOut = connect(mainWin(), &YVQMainWindow::loadMenuFinished, &loop, [] {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); },
            Qt::QueuedConnection);
    });
    QTimer::singleShot(YVTestWaitMs, &loop, &QEventLoop::quit);
    QTest::mouseClick(button, Qt::LeftButton);
    loop.exec();
    disconnect(layOut);
    QVERIFY(!menus.isEmpty());
    QVERIFY(listsAnswered());
    QTRY_VERIFY_WITH_TIMEOUT(mainWin()->isVisible(), YVTestWaitMs);
    m_user = user;
}

void TstChangeUser::changeUserTo(const QString &user)
{
    QAction *change = nullptr;
    for (QAction *a : mainWin()->findChildren<QAction *>()) {
        if (a->text() == QCoreApplication::translate("YVQMainWindow", "Change User"))
            change = a;
    }
    QVERIFY(change);
    change->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(YVQWorkbench::instance()->loginWin()->isVisible(), YVTestWaitMs);
    QVERIFY(!mainWin()->isVisible());
    logIn(user);
}

bool TstChangeUser::listsAnswered() const
{
    // Each list's view is named after its request.
    auto *station = mainWin()->findChild<YVQAppWinBase *>(QStringLiteral("YVQWorkStation"));
    for (const QTableView *view : station->findChildren<QTableView *>()) {
        if (station->isPending(view->objectName()))
            return false;
    }
    return true;
}

void TstChangeUser::changeOfUserWithEachGroupInFront_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // A language runs in a client of its own: rows of one language stand together.
    const QList<QSize> sizes = {QSize(1366, 768), QSize(1600, 1000), QSize(1920, 1080)};
    int row = 0;
    for (const char *language : {"eng", "chn"}) {
        for (const QSize &size : sizes) {
            if (YVTestShare::takes(row++, 2 * int(sizes.size())))
                QTest::addRow("%s %dx%d", language, size.width(), size.height())
                    << QString::fromLatin1(language) << size;
        }
    }
}

void TstChangeUser::changeOfUserWithEachGroupInFront()
{
    YVQMainWindow *main = startAtRow();
    if (!main)
        return;
    QMenuBar *bar = main->menuBar();
    QTabWidget *outer = main->findChild<QTabWidget *>("workStationTabs");
    QTabWidget *groups = main->findChild<QTabWidget *>("workStationGroups");
    QDockWidget *dock = main->findChild<QDockWidget *>(QStringLiteral("workStationDock"));
    QVERIFY(outer && groups && dock);

    // To the other user, back, to the same user again, to the other.
    for (int step = 0; step < 4; ++step) {
        // The user has looked at every list before (each page laid out as things stood then).
        outer->setCurrentIndex(0);
        QVERIFY(groups->count() > 0);
        for (int g = 0; g < groups->count(); ++g) {
            groups->setCurrentIndex(g);
            QToolBox *box = groups->currentWidget()->findChild<QToolBox *>();
            QVERIFY(box);
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                QTRY_VERIFY_WITH_TIMEOUT(box->widget(i)->isVisible(), YVTestWaitMs);
            }
            box->setCurrentIndex(0);
        }
        groups->setCurrentIndex(qMin(step, groups->count() - 1));
        // And widens the work station to read the group in front; the pages behind keep the size
        // they were last shown at.
        const int width = dock->width() + 24;
        main->resizeDocks({dock}, {width}, Qt::Horizontal);
        QTRY_COMPARE_WITH_TIMEOUT(dock->width(), width, YVTestWaitMs);
        const QString front = groups->tabText(groups->currentIndex());
        QTRY_VERIFY_WITH_TIMEOUT(groups->currentWidget()->isVisible(), YVTestWaitMs);
        watch()->reset();

        const QString other =
            m_user == QLatin1String("admin") ? QStringLiteral("officer") : QStringLiteral("admin");
        changeUserTo(step == 2 ? m_user : other);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(watch()->tripped().isEmpty(),
                 qPrintable(QStringLiteral("%1 in front: %2").arg(front, watch()->tripped())));

        // What the user sees: the menus of the new log-in once each, and the list in front of
        // each group filling its tool box, neither larger nor smaller.
        QStringList menus;
        for (QAction *a : bar->actions())
            menus << (a->menu() ? a->menu()->objectName() : QString());
        for (const char *name : {"systemMenu", "windowsMenu", "helpMenu"})
            QVERIFY2(menus.count(QLatin1String(name)) == 1, qPrintable(menus.join(QStringLiteral(" | "))));
        outer->setCurrentIndex(0);
        for (int g = 0; g < groups->count(); ++g) {
            groups->setCurrentIndex(g);
            QToolBox *box = groups->currentWidget()->findChild<QToolBox *>();
            QVERIFY(box && box->count() > 0);
            QWidget *page = box->currentWidget();
            auto *area = qobject_cast<QScrollArea *>(page->parentWidget()->parentWidget());
            QVERIFY(area);
            QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), YVTestWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(page->size(), area->viewport()->size(), YVTestWaitMs);
        }
        QVERIFY2(watch()->tripped().isEmpty(), qPrintable(watch()->tripped()));
    }
}

void TstChangeUser::shipOfTheLastUserIsNotKept_data()
{
    QTest::addColumn<QByteArray>("installation");
    QTest::addColumn<QString>("shipAfter");
    QTest::addColumn<QString>("shipNameAfter");
    // Ashore the next user chooses his ship himself; on board it is the installation's ship.
    QTest::newRow("ashore") << QByteArray("<ship_info><companyNo>C001</companyNo><shipNo></shipNo><shipName>"
                                          "</shipName><finishConfig>Y</finishConfig></ship_info>")
                            << QString() << QString();
    QTest::newRow("on board") << QByteArray("<ship_info><companyNo>C001</companyNo><shipNo>S001</shipNo>"
                                            "<shipName>Northern Star</shipName><finishConfig>Y</finishConfig>"
                                            "</ship_info>")
                              << "S001"
                              << "Northern Star";
}

void TstChangeUser::shipOfTheLastUserIsNotKept()
{
    QFETCH(QByteArray, installation);
    QFETCH(QString, shipAfter);
    QFETCH(QString, shipNameAfter);
    startIn(m_language.isEmpty() ? QStringLiteral("eng") : m_language);
    if (QTest::currentTestFailed())
        return;
    const QByteArray original = m_env->readConfig(QStringLiteral("ship.xml"));
    QVERIFY(m_env->writeConfig(QStringLiteral("ship.xml"), installation));
    auto restore = qScopeGuard([&] { m_env->writeConfig(QStringLiteral("ship.xml"), original); });

    // The administrator picks a ship in a window's ship field, as from its ship list.
    YVQWorkbench *wb = YVQWorkbench::instance();
    {
        YVQShipSelect pick(nullptr);
        pick.changeByKey(QStringLiteral("S002"), QStringLiteral("Southern Cross"));
    }
    QCOMPARE(wb->getShipNo(), QStringLiteral("S002"));

    changeUserTo(QStringLiteral("officer"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(wb->getShipNo(), shipAfter);
    QCOMPARE(wb->getShipName(), shipNameAfter);
    // A window the new user opens starts from that ship, not from the last user's.
    YVQShipSelect field(nullptr);
    QCOMPARE(field.getShipNo(), shipAfter);
    QCOMPARE(field.getShipName(), shipNameAfter);
    QCOMPARE(field.findChild<QLineEdit *>()->text(), shipNameAfter);
}

void TstChangeUser::menusReadableAfterChangeOfUser_data()
{
    QTest::addColumn<QString>("language");
    // Chinese titles take their mnemonic in brackets ("(&W)").
    QTest::newRow("eng") << "eng";
    QTest::newRow("chn") << "chn";
}

void TstChangeUser::menusReadableAfterChangeOfUser()
{
    QFETCH(QString, language);
    startIn(language);
    if (QTest::currentTestFailed())
        return;
    // The first log-in's menus are read (and so known to the accessibility tree); each next user's
    // menus, made anew from the same actions, are read as well.
    int menus = 0;
    for (const char *user : {"", "officer", "admin"}) {
        if (*user) {
            changeUserTo(QLatin1String(user));
            if (QTest::currentTestFailed())
                return;
        }
        const QStringList faults = unreadMenus(mainWin(), &menus);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("after %1: %2")
                                .arg(*user ? QLatin1String(user) : QLatin1String("the first log-in"),
                                     faults.mid(0, 8).join(QStringLiteral("; ")))));
        // The framework's menus and the server's alike.
        QVERIFY2(menus > 3, qPrintable(QString::number(menus)));
    }
}

void TstChangeUser::menusReadableInBothRows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // English menus take two rows on both screens.
    for (const char *language : {"eng", "chn"}) {
        for (const QSize &size : {QSize(1366, 768), QSize(1600, 1000)})
            QTest::addRow("%s %dx%d", language, size.width(), size.height())
                << QString::fromLatin1(language) << size;
    }
}

// Every menu of the bar, whichever row it stands in, is read with its entries through the
// accessibility tree, as a screen reader walks it from the window.
void TstChangeUser::menusReadableInBothRows()
{
    YVQMainWindow *main = startAtRow();
    if (!main)
        return;
    QTRY_COMPARE_WITH_TIMEOUT(main->menuBar()->width(), main->width(), YVTestWaitMs);
    auto *second = main->findChild<QMenuBar *>(QStringLiteral("menuBarSecondRow"));
    QVERIFY(second);
    if (m_language == QLatin1String("eng"))
        QTRY_VERIFY_WITH_TIMEOUT(second->isVisible(), YVTestWaitMs);
    int menus = 0;
    const QStringList faults = unreadMenus(main, &menus);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 8).join(QStringLiteral("; "))));
    QVERIFY2(menus > 3, qPrintable(QString::number(menus)));
}

void TstChangeUser::secondRowKeepsMnemonicsAfterLogIn_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const char *language : {"eng", "chn"})
        QTest::addRow("%s 1366x768", language) << QString::fromLatin1(language) << QSize(1366, 768);
}

// Logged in on a laptop's screen, without a resize after: each menu of the second row shows the
// title of its place in the first, with its underlined letter, and Alt with that letter opens it
// (the menus are titled in the user's language after the bar wrapped them).
void TstChangeUser::secondRowKeepsMnemonicsAfterLogIn()
{
    YVQMainWindow *main = startAtRow();
    if (!main)
        return;
    changeUserTo(m_user == QLatin1String("admin") ? QStringLiteral("officer") : QStringLiteral("admin"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(main->size(), QSize(1366, 768));
    auto *second = main->findChild<QMenuBar *>(QStringLiteral("menuBarSecondRow"));
    QVERIFY(second);
    if (m_language == QLatin1String("eng"))
        QTRY_VERIFY_WITH_TIMEOUT(second->isVisible(), YVTestWaitMs);
    QHash<QMenu *, QString> firstRow;
    for (QAction *a : main->menuBar()->actions()) {
        if (a->menu())
            firstRow.insert(a->menu(), a->text());
    }
    QStringList faults;
    for (QAction *entry : second->actions()) {
        if (QKeySequence::mnemonic(entry->text()).isEmpty() || entry->text() != firstRow.value(entry->menu()))
            faults << entry->text() + QStringLiteral(" for ") + firstRow.value(entry->menu());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // Alt+D opens "Windows" for every user and in either language, in whichever row it stands.
    auto *windows = main->findChild<QMenu *>(QStringLiteral("windowsMenu"));
    QVERIFY(windows);
    const QKeySequence key = QKeySequence::mnemonic(firstRow.value(windows));
    QVERIFY2(key == QKeySequence(Qt::ALT | Qt::Key_D), qPrintable(firstRow.value(windows)));
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, key[0].key(), Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(windows->isVisible(), YVTestWaitMs);
    windows->close();
}

int main(int argc, char **argv)
{
    // The display goes after the application object, which is connected to it.
    YVTestXvfb display(1920, 1080);
    noDisplay() = display.reason();
    ResizeWatch app(argc, argv);
    TstChangeUser test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_changeuser.moc"
