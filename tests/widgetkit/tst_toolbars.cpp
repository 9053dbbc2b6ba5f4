/*
 * Checks the ready-made toolbars and the way YVQToolBar files actions under names.
 * YVQAction::createSysAction turns a name such as YVQSYSACTION_ADD into an action, addActionByName
 * files it on a toolbar under a key, and the find, remove and connect methods reach it again
 * through that key. The key is separate from the object name, which stays empty unless a right
 * name is given. The tests build their own objects on the stack and share no state. The image
 * check needs YV_INSTALL_ROOT to name a tree with res/images in it.
 */
#include "YVQAction.h"
#include "YVQEditToolBar.h"
#include "YVQInfoToolBar.h"
#include "YVQListToolBar.h"
#include "YVQToolBar.h"
#include "YVQTreeToolBar.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

namespace {
// Lists the texts in the order of actions(), so one comparison checks both the content and the
// sequence of a toolbar. A separator would show up as an empty string, since it is an action too.
QStringList texts(const QToolBar &toolBar)
{
    QStringList list;
    for (QAction *action : toolBar.actions())
        list << action->text();
    return list;
}
} // namespace

class TestToolBars : public QObject
{
    Q_OBJECT
private slots:
    void systemActions_data();
    void systemActions();
    void unknownNamesGiveBareActions();
    void readyMadeToolBars();
    void namesAreFiledOnce();
    void objectNamesForRights();
    void connectByName();
    void editToolBarClosesItsParent();
    void narrowToolBarDropsTexts();
};

// QtTest pairs this with systemActions by the _data suffix and runs that test once for each row,
// nine times here. A new row has to stream its values in the order of the columns: name, text,
// icon.
void TestToolBars::systemActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::newRow("add") << "YVQSYSACTION_ADD"
                         << "Add"
                         << "add.png";
    QTest::newRow("edit") << "YVQSYSACTION_EDIT"
                          << "Edit"
                          << "edit.png";
    // Key, text and image do not follow one pattern: this one ends in DEL, shows "Delete" and
    // loads del.png.
    QTest::newRow("del") << "YVQSYSACTION_DEL"
                         << "Delete"
                         << "del.png";
    QTest::newRow("search") << "YVQSYSACTION_SEARCH"
                            << "Search"
                            << "search.png";
    QTest::newRow("reset") << "YVQSYSACTION_RESET"
                           << "Reset"
                           << "reset.png";
    QTest::newRow("print") << "YVQSYSACTION_PRINT"
                           << "Print"
                           << "print.png";
    QTest::newRow("refresh") << "YVQSYSACTION_REFRESH"
                             << "Refresh"
                             << "refresh.png";
    QTest::newRow("save") << "YVQSYSACTION_SAVE"
                          << "Save"
                          << "save.png";
    QTest::newRow("close") << "YVQSYSACTION_CLOSE"
                           << "Close"
                           << "close.png";
}

void TestToolBars::systemActions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    // The owner's destructor deletes the action, even when a failed check returns from the test
    // early.
    QObject owner;
    YVQAction *action = YVQAction::createSysAction(name, &owner);
    QVERIFY(action);
    QCOMPARE(action->parent(), &owner);
    QCOMPARE(action->text(), text);
    QVERIFY(action->toolTip() == text); // no tool tip of its own: Qt falls back to the text
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY(!action->isCheckable());
    // The object name is left to the caller; objectNamesForRights shows it being filled with a
    // right name.
    QVERIFY(action->objectName().isEmpty());
    // The image is the file of that name in the installation's res/images.
    QVERIFY(
        QFileInfo::exists(qEnvironmentVariable("YV_INSTALL_ROOT") + QStringLiteral("/res/images/") + icon));
    QVERIFY(!action->icon().isNull());
    // An icon that found no image offers no sizes, as objectNamesForRights shows with missing.png,
    // so this tells a found picture from a bad path.
    QVERIFY(!action->icon().availableSizes().isEmpty());
}

// Names match exactly, case included, so the lower-case yvqsysaction_search is as unknown as a
// made-up name. An unknown name is no error: the caller still gets an action, without text or
// icon.
void TestToolBars::unknownNamesGiveBareActions()
{
    QObject owner;
    for (const QString &name :
         {QStringLiteral("yvqsysaction_search"), QStringLiteral("YVQSYSACTION_COPY_NAME")}) {
        YVQAction *action = YVQAction::createSysAction(name, &owner);
        QVERIFY(action);
        QVERIFY(action->text().isEmpty());
        QVERIFY(action->icon().isNull());
    }
}

void TestToolBars::readyMadeToolBars()
{
    // Declared before the toolbars, so they are destroyed first and take themselves off their
    // parent. In the reverse order the window would delete objects that live on the stack.
    QWidget window;
    YVQListToolBar list(&window);
    QCOMPARE(texts(list), QStringList({"Add", "Edit", "Delete", "Refresh", "Print"}));
    QCOMPARE(list.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(list.isFloatable());
    // The defaults are found under their system keys, carry no object name, and are children of
    // the toolbar, which therefore deletes them.
    for (const char *name : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL",
                             "YVQSYSACTION_REFRESH", "YVQSYSACTION_PRINT"}) {
        YVQAction *action = list.findActionByName(QLatin1String(name));
        QVERIFY(action);
        QVERIFY(action->objectName().isEmpty());
        QCOMPARE(action->parent(), &list);
    }

    YVQEditToolBar edit(&window);
    QCOMPARE(texts(edit), QStringList({"Save", "Reset", "Close"}));
    YVQTreeToolBar tree(&window);
    QCOMPARE(texts(tree), QStringList({"Add", "Edit", "Delete", "Refresh"}));
    YVQInfoToolBar info(&window);
    QCOMPARE(texts(info), QStringList({"Print"}));
    QVERIFY(!info.findActionByName(QStringLiteral("YVQSYSACTION_PRINT"))->icon().isNull());
}

// A key holds one action at a time. Both ways of filing, with a finished action or with a text and
// an image path, return false for a key in use, and removing the old action frees the key.
void TestToolBars::namesAreFiledOnce()
{
    YVQToolBar toolBar(nullptr);
    QVERIFY(
        toolBar.addActionByName(QStringLiteral("YVQSYSACTION_ADD"),
                                YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_ADD"), &toolBar)));
    // Were the refused action deleted, this pointer would turn null and the last addActionByName
    // below would be refused as well.
    QPointer<YVQAction> second = YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_ADD"), &toolBar);
    QVERIFY(!toolBar.addActionByName(QStringLiteral("YVQSYSACTION_ADD"), second));
    QVERIFY(!toolBar.addActionByName(QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("Add"),
                                     QStringLiteral("../res/images/add.png")));
    // Three filings were tried and one was accepted. A refused action must not end up on the bar
    // as a button without a key.
    QCOMPARE(toolBar.actions().size(), 1);

    // A null action is refused with or without a right name, and the failed attempt must not leave
    // the key X behind.
    QVERIFY(!toolBar.addActionByName(QStringLiteral("X"), nullptr));
    QVERIFY(!toolBar.addActionByName(QStringLiteral("X"), nullptr, QStringLiteral("X_RIGHT")));
    QVERIFY(!toolBar.findActionByName(QStringLiteral("X")));

    // Fetched before the removal, because afterwards the toolbar no longer finds it by its key.
    QPointer<YVQAction> first = toolBar.findActionByName(QStringLiteral("YVQSYSACTION_ADD"));
    QVERIFY(toolBar.removeActionByName(QStringLiteral("YVQSYSACTION_ADD")));
    QVERIFY(!toolBar.removeActionByName(QStringLiteral("YVQSYSACTION_ADD")));
    QVERIFY(first); // taken off the toolbar, not deleted
    QVERIFY(toolBar.actions().isEmpty());
    QVERIFY(toolBar.addActionByName(QStringLiteral("YVQSYSACTION_ADD"), second));
    QCOMPARE(toolBar.findActionByName(QStringLiteral("YVQSYSACTION_ADD")), second.data());
}

// A right name given on filing becomes the action's object name, while the toolbar goes on finding
// the action by its key. The four filings below cover a finished action and one built from text
// and image, each with and without a right name.
void TestToolBars::objectNamesForRights()
{
    YVQListToolBar toolBar(nullptr);
    // The usual list pane: take the defaults off and file them again with their right names.
    for (const char *name : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT"})
        QVERIFY(toolBar.removeActionByName(QLatin1String(name)));
    QVERIFY(toolBar.addActionByName(QStringLiteral("YVQSYSACTION_ADD"),
                                    YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_ADD"), &toolBar),
                                    QStringLiteral("EQU_COUNTERINFO_LIST_ADD")));
    QVERIFY(toolBar.addActionByName(QStringLiteral("YVQSYSACTION_COPY_NAME"), QStringLiteral("Copy"),
                                    QStringLiteral("../res/images/add.png"),
                                    QStringLiteral("EQU_COUNTERINFO_COPY")));
    // An image that does not exist does not stop the filing: the action is there with its text and
    // an empty icon.
    QVERIFY(toolBar.addActionByName(QStringLiteral("YVQSYSACTION_SUM_NAME"), QStringLiteral("Sum"),
                                    QStringLiteral("../res/images/missing.png")));
    QVERIFY(
        toolBar.addActionByName(QStringLiteral("YVQSYSACTION_EDIT"),
                                YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_EDIT"), &toolBar)));

    QCOMPARE(toolBar.findActionByName(QStringLiteral("YVQSYSACTION_ADD"))->objectName(),
             QStringLiteral("EQU_COUNTERINFO_LIST_ADD"));
    YVQAction *copy = toolBar.findActionByName(QStringLiteral("YVQSYSACTION_COPY_NAME"));
    QCOMPARE(copy->objectName(), QStringLiteral("EQU_COUNTERINFO_COPY"));
    QCOMPARE(copy->text(), QStringLiteral("Copy"));
    QCOMPARE(copy->parent(), &toolBar);
    QVERIFY(!copy->icon().isNull());
    YVQAction *sum = toolBar.findActionByName(QStringLiteral("YVQSYSACTION_SUM_NAME"));
    QVERIFY(sum->objectName().isEmpty());
    QVERIFY(sum->icon().availableSizes().isEmpty()); // a missing file gives an empty icon
    QVERIFY(toolBar.findActionByName(QStringLiteral("YVQSYSACTION_EDIT"))->objectName().isEmpty());
    // Filing appends. Add, Edit, Delete, Refresh, Print becomes Delete, Refresh, Print after the
    // two removals, and the four new actions follow in the order they were filed, not in their old
    // places.
    QCOMPARE(texts(toolBar), QStringList({"Delete", "Refresh", "Print", "Add", "Copy", "Sum", "Edit"}));
}

// SIGNAL and SLOT are strings that Qt matches at run time, so a wrong slot still compiles; the
// returned bool tells the caller that the key or the slot was not found.
void TestToolBars::connectByName()
{
    YVQListToolBar toolBar(nullptr);
    QObject receiver;
    QVERIFY(!toolBar.connectActionByName(QStringLiteral("NOT_FILED"), SIGNAL(triggered()), &receiver,
                                         SLOT(deleteLater())));
    QVERIFY(!toolBar.connectActionByName(QStringLiteral("YVQSYSACTION_ADD"), SIGNAL(triggered()), &receiver,
                                         SLOT(noSuchSlot())));
    int calls = 0;
    // The context of the lambda's connection. Declared after calls, it is destroyed first, which
    // ends the connection while the captured counter still exists.
    QObject counter;
    connect(toolBar.findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")), &QAction::triggered, &counter,
            [&calls] { ++calls; });
    QVERIFY(toolBar.connectActionByName(QStringLiteral("YVQSYSACTION_REFRESH"), SIGNAL(triggered()), &toolBar,
                                        SLOT(hide())));
    // A top-level widget that was never shown already counts as hidden, so without this the last
    // check would pass even if hide() had not run.
    toolBar.show();
    toolBar.findActionByName(QStringLiteral("YVQSYSACTION_REFRESH"))->trigger();
    QCOMPARE(calls, 1);
    QVERIFY(toolBar.isHidden());
}

// The Close action closes the widget that was passed to the toolbar as its parent. trigger() has
// done this by the time it returns, so no waiting is needed.
void TestToolBars::editToolBarClosesItsParent()
{
    QWidget dialog;
    YVQEditToolBar toolBar(&dialog);
    dialog.show();
    QVERIFY(dialog.isVisible());
    toolBar.findActionByName(QStringLiteral("YVQSYSACTION_CLOSE"))->trigger();
    QVERIFY(!dialog.isVisible());

    YVQEditToolBar orphan(nullptr); // no parent: Close does nothing, and nothing breaks
    orphan.findActionByName(QStringLiteral("YVQSYSACTION_CLOSE"))->trigger();
}

void TestToolBars::narrowToolBarDropsTexts()
{
    // Too narrow for the texts, the buttons show their icons alone, none behind the extension
    // button; widened again, the texts come back. A command without an icon keeps its text.
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *toolBar = new YVQToolBar(&window);
    layout->addWidget(toolBar);
    QPixmap square(16, 16);
    square.fill(Qt::darkBlue);
    for (int i = 0; i < 6; ++i) {
        auto *action = new YVQAction(QIcon(square), QStringLiteral("A rather long command %1").arg(i), toolBar);
        toolBar->addActionByName(QStringLiteral("C%1").arg(i), action);
    }
    // Without an icon this button would be blank in the icon-only style, so it has to go on
    // showing its text.
    toolBar->addActionByName(QStringLiteral("PLAIN"), new YVQAction(QStringLiteral("Plain"), toolBar));
    // Starts 40 pixels wider than the toolbar asks for, so that the texts fit at first.
    window.resize(toolBar->sizeHint().width() + 40, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The style may change only once resize events have been handled, so the checks keep the event
    // loop turning until it does.
    QTRY_COMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // This is the object name Qt itself gives the button for actions that do not fit. The check
    // below also accepts that there is no such button.
    auto *more = toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    window.resize(window.width() / 2, 60);
    QTRY_COMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QTRY_VERIFY(!more || !more->isVisible());
    auto *plain = qobject_cast<QToolButton *>(toolBar->widgetForAction(toolBar->findActionByName("PLAIN")));
    QVERIFY(plain && plain->isVisible());
    QVERIFY(plain->width() > plain->fontMetrics().horizontalAdvance(QStringLiteral("Plain")));
    // Doubling the halved width comes back to about the first one, and the 60 pixels add room: 900
    // goes to 450, then to 960.
    window.resize(window.width() * 2 + 60, 60);
    QTRY_COMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

QTEST_MAIN(TestToolBars)
#include "tst_toolbars.moc"
