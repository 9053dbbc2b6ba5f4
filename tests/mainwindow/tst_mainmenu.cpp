// The action file, the server menu and the navigation tree built from one menu text.
#include "fwtestutil.h"

#include "YVQMainAction.h"
#include "YVQMainActionManager.h"
#include "YVQMainMenu.h"
#include "YVQMainMenuTree.h"
#include "YVQWrapMenuBar.h"
#include "YVQRequestMappingParser.h"

#include "YVQDialogSeam.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Wraps the given elements in the Actions root, so a test writes only the elements it is about.
// The root matters: otherRootReadsNothingSilently writes the same kind of element under a menu
// root and readActionFile returns false.
QByteArray actionXml(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Actions name=\"x\">" + body + "</Actions>";
}

// Five elements of which four become actions: A_ONE, A_TWO, EQU_BasicInfo and the one with an
// empty name. The other element is skipped. Tests compare that count and the captions One, Two and
// Basic, so a change here has to be carried into their expected lists.
const QByteArray kActions = actionXml(
    "<action name=\"A_ONE\" caption=\"One\" tip=\"first\" module=\"Yorvan.TivApp.Equ\" func=\"EQU_One\" "
    "param=\"p\" shortcut=\"Ctrl+Shift+O\"/>"
    "<ACTION name=\"A_TWO\" caption=\"Two\" module=\"Yorvan.TivApp.Equ\" func=\"EQU_Two\"/>"
    "<action name=\"EQU_BasicInfo\" caption=\"Basic\" module=\"m\" func=\"f\"/>"
    "<other name=\"A_SKIPPED\" caption=\"Skipped\"/>"
    "<action name=\"\" caption=\"No name\"/>");

// The texts of a menu's entries in order, "-" for a separator and ">" before a submenu's title.
QStringList entries(const QMenu *menu)
{
    // The separator test comes first because a separator is an ordinary QAction without a text and
    // would otherwise be listed as an empty string. Submenus are named but not entered.
    QStringList out;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            out << QStringLiteral("-");
        else if (a->menu())
            out << QStringLiteral(">") + a->text();
        else
            out << a->text();
    }
    return out;
}

QStringList childTexts(const QTreeWidgetItem *item)
{
    // Takes column 0 of the direct children only, so each level of the tree is compared on its
    // own.
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i)
        out << item->child(i)->text(0);
    return out;
}

} // namespace

namespace {
// The bar of an administrator: the shell's menus around the server's, in both languages.
const QStringList &englishBar()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The 17 titles share their order with chineseBar and menuNames. Three carry a mnemonic
    // of their own: S, D and H.
    static const QStringList titles = {"&System",
                                       "System Settings",
                                       "Auth Management",
                                       "Equipment Management",
                                       "Wos. Management",
                                       "Part Management",
                                       "Material Management",
                                       "Warehouse Management",
                                       "Finance Management",
                                       "Repair Management",
                                       "Certificate Management",
                                       "Crew Management",
                                       "Voyage Management",
                                       "Synchronization",
                                       "Reports",
                                       "Win&dows",
                                       "&Help"};
    return titles;
}

const QStringList &chineseBar()
{
    static const QStringList titles = {"系统(&S)", "系统设置", "权限管理", "设备管理", "工单管理", "备件管理",
                                       "物料管理", "仓库管理", "财务管理", "修理管理", "证书管理", "船员管理",
                                       "航次管理", "数据同步", "报表",     "窗口(&D)", "帮助(&H)"};
    return titles;
}

// The server names its menus; the shell's own are named by the main window.
const QStringList &menuNames()
{
    // Paired with the titles by index in everyMenuOpensByItsOwnMnemonic, so a title added to
    // either bar needs a name at the same place here. The Chinese titles without Latin letters
    // take their mnemonics from these names where one is free.
    static const QStringList names = {"systemMenu", "M_SYS", "M_AUTH", "M_EQU", "M_WOS", "M_PRT", "M_MTR",
                                      "M_WHS", "M_FIN", "M_REP", "M_CRT", "M_PSN", "M_VYG", "M_SYNC",
                                      "M_RPT", "windowsMenu", "helpMenu"};
    return names;
}
} // namespace

// Qt Test runs the private slots in the order of declaration, apart from initTestCase, init and
// the _data slots, which it calls at their set moments. The action files of all tests go into one
// temporary directory, while the record of shown dialogs is cleared before each run of a test.
class TstMainMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void actionFileAttributes();
    void flags_data();
    void flags();
    void duplicateNamesAndEmptyLookup();
    void unreadableActionFileWarns();
    void otherRootReadsNothingSilently();
    void menuAndTreeFollowTheText();
    void unnamedElementEndsItsSiblings();
    void separators_data();
    void separators();
    void notAMenu_data();
    void notAMenu();
    void treeResetKeepsOneRoot();
    void actionNamesAreWholeNames();
    void hostileXmlFailsCleanly_data();
    void hostileXmlFailsCleanly();
    void everyMenuInView_data();
    void everyMenuInView();
    void everyMenuOpensByItsOwnMnemonic_data();
    void everyMenuOpensByItsOwnMnemonic();

private:
    QString writeActions(const QByteArray &xml);
    // Lives as long as the test object and is removed with its files when that is destroyed, so
    // files of earlier tests are still there while later ones run.
    QTemporaryDir m_dir;
    int m_files = 0;
};

void TstMainMenu::initTestCase()
{
    // Later tests write their action files here. The scripted mode lets them check a warning
    // through shownCount and lastShown with nobody present to answer a dialog.
    QVERIFY(m_dir.isValid());
    YVQDialogSeam::setScripted(true);
}

void TstMainMenu::init()
{
    // Qt Test calls this before every data row as well as every plain test. The tests compare
    // shownCount with fixed numbers such as 0 or 1, so a dialog left over from an earlier row
    // would make them fail.
    YVQDialogSeam::reset();
}

// Nested deeper than any reader may follow, larger than any configuration, or expanding entities.
void TstMainMenu::hostileXmlFailsCleanly_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("xml");
    const QByteArray deepMenu = "<menu name=\"m\">" +
                                QByteArray("<item name=\"i\" caption=\"c\">").repeated(9000) +
                                QByteArray("</item>").repeated(9000) + "</menu>";
    // Flat on purpose: the items lie side by side just below the root, so only the size can be the
    // ground for refusing this text, never the depth.
    const QByteArray hugeMenu =
        "<menu name=\"m\">" + QByteArray("<item name=\"i\" caption=\"c\"/>").repeated(700000) + "</menu>";
    // Entity b stands for five times a, which is only 50 letters, and the text is short and
    // shallow. A refusal here therefore comes from the entities and not from size or depth.
    const QByteArray entities = "<!DOCTYPE menu [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                                "<menu name=\"&b;\"><item name=\"i\" caption=\"&b;\"/></menu>";
    const QByteArray deepActions =
        actionXml(QByteArray("<group>").repeated(9000) + QByteArray("</group>").repeated(9000));
    const QByteArray deepMapping = "<service_mapping>" + QByteArray("<group name=\"g\">").repeated(9000) +
                                   QByteArray("</group>").repeated(9000) + "</service_mapping>";
    // These three readers take the same menu text and share its three inputs. The action file and
    // the request mapping have formats of their own and are tried with deep nesting only.
    for (const char *reader : {"menu", "navigation tree", "action names"}) {
        QTest::addRow("%s: nested 9000 deep", reader) << QString(reader) << deepMenu;
        QTest::addRow("%s: 17 MB", reader) << QString(reader) << hugeMenu;
        QTest::addRow("%s: entities", reader) << QString(reader) << entities;
    }
    QTest::newRow("action file: nested 9000 deep") << "action file" << deepActions;
    QTest::newRow("request mapping: nested 9000 deep") << "request mapping" << deepMapping;
}

void TstMainMenu::hostileXmlFailsCleanly()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, xml);
    // Has to be set before the reader runs. It swallows one matching warning and also demands it:
    // Qt Test fails the row when the message never comes, so a reader that returned empty without
    // reporting the refusal would not pass.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("YVQInputLimits: .* refused: "));
    if (reader == "menu") {
        YVQMainMenu menu(nullptr, nullptr);
        QVERIFY(!menu.loadMenu(QString::fromUtf8(xml)));
        QVERIFY(menu.actions().isEmpty());
    } else if (reader == "navigation tree") {
        YVQMainMenuTree tree(nullptr, nullptr);
        QVERIFY(!tree.loadMenu(QString::fromUtf8(xml)));
        // The root item exists even after a refused load, so it can be asked for its children
        // without a null check.
        QCOMPARE(tree.rootItem()->childCount(), 0);
    } else if (reader == "action names") {
        QVERIFY(YVQMainMenu::actionNames(QString::fromUtf8(xml)).isEmpty());
    } else if (reader == "action file") {
        // A second expected warning beside the one above: the limit reports the refusal and the
        // action file reader then reports its own failure. Both must appear in this row.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not read the action file"));
        YVQMainActionManager manager(nullptr);
        QVERIFY(!manager.readActionFile(writeActions(xml)));
        QVERIFY(manager.actions().isEmpty());
        // The user is told, as for any unreadable action file.
        QCOMPARE(YVQDialogSeam::shownCount(), 1);
    } else {
        QVERIFY(YVQRequestMappingParser().parseXml(xml).isEmpty());
    }
}

QString TstMainMenu::writeActions(const QByteArray &xml)
{
    // The counter rises before use, so the files are action1.xml, action2.xml and so on, and no
    // test reads one written by another. The last argument of writeFile asks for the enciphered
    // form that readActionFile expects; unreadableActionFileWarns passes false to get plain text.
    // A failed write gives an empty path.
    const QString name = QStringLiteral("action%1.xml").arg(++m_files);
    if (!FwTest::writeFile(m_dir.path(), name, xml, true))
        return QString();
    return m_dir.filePath(name);
}

void TstMainMenu::actionFileAttributes()
{
    // Declared before the manager, so it is destroyed after it. The actions become children of
    // this widget, as the parent check below shows, and not of the manager.
    QWidget owner;
    YVQMainActionManager manager(&owner);
    QVERIFY(manager.readActionFile(writeActions(kActions)));
    QCOMPARE(manager.actions().size(), 4); // the <other> element is skipped
    YVQMainAction *one = manager.findAction("A_ONE");
    // QVERIFY leaves the test at once on failure, which keeps the lines below from using a null
    // pointer when the name is not found.
    QVERIFY(one);
    QCOMPARE(one->objectName(), QString("A_ONE"));
    QCOMPARE(one->text(), QString("One"));
    QCOMPARE(one->toolTip(), QString("first"));
    QCOMPARE(one->getModule(), QString("Yorvan.TivApp.Equ"));
    QCOMPARE(one->getFunc(), QString("EQU_One"));
    QCOMPARE(one->getParam(), QString("p"));
    QCOMPARE(one->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    QVERIFY(one->parent() == &owner);
    QVERIFY(manager.findAction("A_TWO")); // tag names compare without regard to case
    QVERIFY(manager.findAction("A_TWO")->getParam().isEmpty());
    QVERIFY(!manager.findAction("A_SKIPPED"));
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstMainMenu::flags_data()
{
    // Each flag has a default, and only one word moves it away. visible and enabled start true and
    // yield to "false" alone; checkable and checked start false and yield to "true" alone. Case
    // does not matter, and other words leave the default, so "0" keeps an action enabled while "1"
    // does not make it checkable.
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::newRow("none") << QByteArray() << true << true << false << false;
    QTest::newRow("FALSE in capitals hides")
        << QByteArray("visible=\"FALSE\" enabled=\"False\"") << false << false << false << false;
    QTest::newRow("other words keep visible")
        << QByteArray("visible=\"no\" enabled=\"0\"") << true << true << false << false;
    // Both attributes are needed: Qt reports an action as checked only if it is checkable too.
    QTest::newRow("TRUE in any case checks")
        << QByteArray("checkable=\"TRUE\" checked=\"tRuE\"") << true << true << true << true;
    QTest::newRow("a digit one is no true")
        << QByteArray("checkable=\"1\" checked=\"1\"") << true << true << false << false;
}

void TstMainMenu::flags()
{
    QFETCH(QByteArray, attributes);
    YVQMainActionManager manager(nullptr);
    QVERIFY(manager.readActionFile(
        writeActions(actionXml("<action name=\"A\" caption=\"A\" " + attributes + "/>"))));
    YVQMainAction *a = manager.findAction("A");
    QVERIFY(a);
    // QTEST compares with the column of that name in the current row, so the strings here must
    // match those in flags_data.
    QTEST(a->isVisible(), "visible");
    QTEST(a->isEnabled(), "enabled");
    QTEST(a->isCheckable(), "checkable");
    QTEST(a->isChecked(), "checked");
}

void TstMainMenu::duplicateNamesAndEmptyLookup()
{
    YVQMainActionManager manager(nullptr);
    QVERIFY(manager.readActionFile(
        writeActions(actionXml("<action name=\"\" caption=\"Empty\" module=\"m\" func=\"f\"/>"
                               "<action name=\"DUP\" caption=\"First\" module=\"m\" func=\"f1\"/>"
                               "<action name=\"DUP\" caption=\"Second\" module=\"m\" func=\"f2\"/>"))));
    // All three elements become actions, the unnamed one and both called DUP, yet lookup reaches
    // only one of them. For a repeated name the later element wins, here "Second", and an empty
    // name finds nothing although an unnamed action exists.
    QCOMPARE(manager.actions().size(), 3);
    QCOMPARE(manager.findAction("DUP")->text(), QString("Second"));
    QVERIFY(!manager.findAction(QString()));
}

void TstMainMenu::unreadableActionFileWarns()
{
    YVQMainActionManager manager(nullptr);
    // A missing file and an undecipherable one are each reported to the user. The count runs on
    // within one test, so it is 1 after the first failure and 2 after the second.
    QVERIFY(!manager.readActionFile(m_dir.filePath("missing.xml")));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("Warning"));
    QVERIFY(YVQDialogSeam::lastShown().text.startsWith("Could not read or find the contents document."));
    // Plain (not enciphered) XML deciphers to noise.
    const QString plain = m_dir.filePath("plain.xml");
    QVERIFY(FwTest::writeFile(m_dir.path(), "plain.xml", kActions, false));
    QVERIFY(!manager.readActionFile(plain));
    QCOMPARE(YVQDialogSeam::shownCount(), 2);
    QVERIFY(manager.actions().isEmpty());
}

void TstMainMenu::otherRootReadsNothingSilently()
{
    YVQMainActionManager manager(nullptr);
    // The file deciphers and is well-formed XML; only its root is not Actions. The result is false
    // as for an unreadable file, but no dialog appears, so a caller learns of it only from the
    // return value.
    QVERIFY(!manager.readActionFile(writeActions("<menu><action name=\"A\" caption=\"A\"/></menu>")));
    QVERIFY(manager.actions().isEmpty());
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstMainMenu::menuAndTreeFollowTheText()
{
    QMainWindow window;
    YVQMainActionManager manager(&window);
    QVERIFY(manager.readActionFile(writeActions(kActions)));
    // Each line tries one rule. The root's tag may be in capitals. A type of "item" in any case,
    // or none, makes an entry, while "report" is left out. A group adds no level of its own, so e2
    // stands beside e1. An item with items inside becomes a submenu under its own caption.
    const QString text = QStringLiteral(
        "<MENU name=\"root\">"
        "<item name=\"M1\" caption=\"Menu One\">"
        "<item name=\"e1\" caption=\"Entry one\" type=\"item\" action=\"A_ONE\"/>"
        "<group name=\"g\"><item name=\"e2\" caption=\"Entry two\" type=\"ITEM\" action=\"A_TWO\"/></group>"
        "<item name=\"e3\" caption=\"Unknown action\" action=\"NOPE\"/>"
        "<item name=\"e4\" caption=\"Other type\" type=\"report\" action=\"A_ONE\"/>"
        "<item name=\"S\" caption=\"Sub\"><item name=\"e5\" caption=\"x\" action=\"A_TWO\"/></item>"
        "</item>"
        "<item name=\"top\" caption=\"Top leaf\" action=\"A_ONE\"/>"
        "<item name=\"M2\" caption=\"Menu Two\"><item name=\"e6\" caption=\"y\" action=\"A_TWO\"/></item>"
        "</MENU>");

    YVQMainMenu menu(&manager, &window);
    QVERIFY(menu.loadMenu(text));
    QCOMPARE(menu.objectName(), QString("root"));
    QVERIFY(menu.installToMenuBar(window.menuBar()));
    QStringList bar;
    for (QAction *a : window.menuBar()->actions())
        bar << a->text();
    // A leaf directly under the root is in the tree only.
    QCOMPARE(bar, QStringList({"Menu One", "Menu Two"}));
    QMenu *one = window.menuBar()->actions().first()->menu();
    // Traced from the text: e1 and e2 show the captions of their actions, One and Two, rather than
    // their own. e3 names no known action and falls back to its own caption. e4 is dropped for its
    // type, and S becomes the submenu.
    QCOMPARE(entries(one), QStringList({"One", "Two", "Unknown action", ">Sub"}));
    // The menu shows the action itself: one object wherever it appears.
    QVERIFY(one->actions().first() == manager.findAction("A_ONE"));
    QCOMPARE(one->actions().first()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));

    YVQMainMenuTree tree(&manager, &window);
    QVERIFY(tree.loadMenu(text));
    QCOMPARE(tree.topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree.rootItem();
    QCOMPARE(root->text(0), QString("Business Navigation"));
    // The middle child is the leaf "Top leaf", shown by its action's caption One. The tree keeps
    // it, unlike the menu bar above.
    QCOMPARE(childTexts(root), QStringList({"Menu One", "One", "Menu Two"}));
    QTreeWidgetItem *treeOne = root->child(0);
    QCOMPARE(childTexts(treeOne), QStringList({"One", "Two", "Unknown action", "Sub"}));
    // Leaves show the action file's caption and carry the action's name; unknown ones carry none.
    QCOMPARE(treeOne->child(0)->data(0, Qt::UserRole + 1).toString(), QString("A_ONE"));
    QCOMPARE(treeOne->child(1)->data(0, Qt::UserRole + 1).toString(), QString("A_TWO"));
    QVERIFY(!treeOne->child(2)->data(0, Qt::UserRole + 1).isValid());
    QCOMPARE(root->child(1)->data(0, Qt::UserRole + 1).toString(), QString("A_ONE"));
}

void TstMainMenu::unnamedElementEndsItsSiblings()
{
    QMainWindow window;
    YVQMainActionManager manager(&window);
    QVERIFY(manager.readActionFile(writeActions(kActions)));
    // The second item of M has no name, and reading of that level stops there: the named item c
    // after it is lost too, leaving only One. The level above goes on, so N still appears. Menu
    // and tree have to agree on this.
    const QString text =
        QStringLiteral("<menu name=\"r\"><item name=\"M\" caption=\"M\">"
                       "<item name=\"a\" caption=\"a\" action=\"A_ONE\"/>"
                       "<item caption=\"no name\" action=\"A_TWO\"/>"
                       "<item name=\"c\" caption=\"c\" action=\"A_TWO\"/>"
                       "</item><item name=\"N\" caption=\"N\"><item name=\"d\" caption=\"d\"/>"
                       "</item></menu>");
    YVQMainMenu menu(&manager, &window);
    QVERIFY(menu.loadMenu(text));
    QVERIFY(menu.installToMenuBar(window.menuBar()));
    QCOMPARE(window.menuBar()->actions().size(), 2);
    QCOMPARE(entries(window.menuBar()->actions().first()->menu()), QStringList({"One"}));
    YVQMainMenuTree tree(&manager, &window);
    QVERIFY(tree.loadMenu(text));
    QCOMPARE(childTexts(tree.rootItem()->child(0)), QStringList({"One"}));
    QCOMPARE(childTexts(tree.rootItem()), QStringList({"M", "N"}));
}

void TstMainMenu::separators_data()
{
    // An entry for EQU_BasicInfo is followed by a separator if another entry comes after it. In
    // the first row the lower-case name matches no action, so the entry shows its own caption "a",
    // yet the separator still appears: that comparison ignores case while the lookup of actions
    // does not.
    QTest::addColumn<QString>("items");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("between entries") << "<item name=\"a\" caption=\"a\" action=\"equ_basicinfo\"/>"
                                        "<item name=\"b\" caption=\"b\" action=\"A_ONE\"/>"
                                     << QStringList({"a", "-", "One"}); // names of actions are exact
    QTest::newRow("never at the end") << "<item name=\"a\" caption=\"a\" action=\"A_ONE\"/>"
                                         "<item name=\"b\" caption=\"b\" action=\"EQU_BasicInfo\"/>"
                                      << QStringList({"One", "Basic"});
    QTest::newRow("not for other names") << "<item name=\"a\" caption=\"a\" action=\"A_ONE\"/>"
                                            "<item name=\"b\" caption=\"b\" action=\"A_TWO\"/>"
                                         << QStringList({"One", "Two"});
}

void TstMainMenu::separators()
{
    QFETCH(QString, items);
    QFETCH(QStringList, expected);
    QMainWindow window;
    YVQMainActionManager manager(&window);
    QVERIFY(manager.readActionFile(writeActions(kActions)));
    YVQMainMenu menu(&manager, &window);
    // The row's items become the content of one menu, M, so the first entry of the bar is the menu
    // to compare.
    QVERIFY(menu.loadMenu("<menu name=\"r\"><item name=\"M\" caption=\"M\">" + items + "</item></menu>"));
    QVERIFY(menu.installToMenuBar(window.menuBar()));
    QCOMPARE(entries(window.menuBar()->actions().first()->menu()), expected);
}

void TstMainMenu::notAMenu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loads");
    QTest::newRow("not XML") << "<menu name=\"r\"><item" << false;
    // The root's name is compared whole: "menus" is refused although it begins with "menu". The
    // next row has the right root but no name attribute, which is refused as well.
    QTest::newRow("other root")
        << "<menus name=\"r\"><item name=\"M\" caption=\"M\"><item name=\"a\"/></item></menus>" << false;
    QTest::newRow("root without name")
        << "<menu><item name=\"M\" caption=\"M\"><item name=\"a\"/></item></menu>" << false;
    QTest::newRow("empty") << QString() << false;
}

void TstMainMenu::notAMenu()
{
    QFETCH(QString, text);
    QFETCH(bool, loads);
    QMainWindow window;
    YVQMainActionManager manager(&window);
    YVQMainMenu menu(&manager, &window);
    QCOMPARE(menu.loadMenu(text), loads);
    // Installing after a failed load still succeeds and just adds nothing to the bar. The tree
    // likewise keeps its one root without children, and no dialog is shown, unlike for an
    // unreadable action file.
    QVERIFY(menu.installToMenuBar(window.menuBar()));
    QVERIFY(window.menuBar()->actions().isEmpty());
    YVQMainMenuTree tree(&manager, &window);
    tree.loadMenu(text);
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(tree.rootItem()->childCount(), 0);
    QVERIFY(YVQMainMenu::actionNames(text).isEmpty());
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstMainMenu::treeResetKeepsOneRoot()
{
    YVQMainActionManager manager(nullptr);
    YVQMainMenuTree tree(&manager, nullptr);
    const QString text =
        "<menu name=\"r\"><item name=\"M\" caption=\"M\"><item name=\"a\" caption=\"a\"/></item></menu>";
    QVERIFY(tree.loadMenu(text));
    // After the reset a second load of the same text must give M once, under a single root, with
    // the header still hidden.
    tree.resetTree();
    QVERIFY(tree.loadMenu(text));
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(childTexts(tree.rootItem()), QStringList({"M"}));
    QVERIFY(tree.isHeaderHidden());
}

void TstMainMenu::actionNamesAreWholeNames()
{
    // The names come from entries at any depth, so WOS_WosManage is found inside the submenu.
    // CRT_AlarmCheck is missing because its type is "report", the same rule that keeps such an
    // entry out of the menu. REP_YearPlan is only the start of a listed name and must not count as
    // present, as it would in a plain text search.
    const QString text =
        "<menu name=\"r\"><item name=\"M\" caption=\"M\">"
        "<item name=\"a\" caption=\"a\" action=\"REP_YearPlanApprove\"/>"
        "<item name=\"b\" caption=\"b\" type=\"report\" action=\"CRT_AlarmCheck\"/>"
        "<item name=\"S\" caption=\"S\"><item name=\"c\" caption=\"c\" action=\"WOS_WosManage\"/></item>"
        "</item></menu>";
    const QSet<QString> names = YVQMainMenu::actionNames(text);
    QCOMPARE(names, QSet<QString>({"REP_YearPlanApprove", "WOS_WosManage"}));
    QVERIFY(!names.contains("REP_YearPlan"));
}

void TstMainMenu::everyMenuInView_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("width");
    const QStringList &english = englishBar();
    const QStringList &chinese = chineseBar();
    QTest::newRow("English, 1366 px") << english << 1366;
    QTest::newRow("English, 1600 px") << english << 1600;
    QTest::newRow("English, 1024 px") << english << 1024;
    QTest::newRow("Chinese, 1366 px") << chinese << 1366;
}

void TstMainMenu::everyMenuInView()
{
    QFETCH(QStringList, titles);
    QFETCH(int, width);
    // Set before the window and its bar exist, since the width of each title, and so the row it
    // lands in, depends on the font. It applies to the whole application and stays in force for
    // the tests that run afterwards.
    QFont font = QApplication::font();
    font.setPointSize(9); // the client's font
    QApplication::setFont(font);
    QMainWindow window;
    auto *bar = new YVQWrapMenuBar;
    window.setMenuBar(bar);
    QList<QMenu *> menus;
    for (const QString &title : titles) {
        menus << bar->addMenu(title);
        menus.last()->addAction(QStringLiteral("Entry"));
    }
    auto *centre = new QWidget;
    window.setCentralWidget(centre);
    window.resize(width, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bar->actions().size(), titles.size()); // every menu stays the bar's own

    // Each menu has its entry where it can be clicked, in the first row or the second, in order.
    const auto placeOf = [&](QMenu *menu) -> QRect {
        // A menu moved to the second row keeps a hidden action in the first, so the visibility of
        // the action has to be checked along with that of the row. Action geometry is relative to
        // its own row; mapping it to the window makes places in both rows comparable. A null
        // rectangle means the menu is not in view.
        for (QMenuBar *row : {static_cast<QMenuBar *>(bar), bar->secondRow()}) {
            for (QAction *action : row->actions()) {
                if (action->menu() == menu && action->isVisible() && row->isVisible())
                    return QRect(row->mapTo(&window, row->actionGeometry(action).topLeft()),
                                 row->actionGeometry(action).size());
            }
        }
        return QRect();
    };
    // The rows may still be settling after the window is shown, so this polls until the last menu
    // has a place instead of measuring at once.
    QTRY_VERIFY(!placeOf(menus.last()).isNull());
    QRect previous;
    for (QMenu *menu : menus) {
        const QRect place = placeOf(menu);
        QVERIFY2(window.rect().contains(place), qPrintable(menu->title()));
        // In order means further right in the same row or on a lower one. The first menu of the
        // second row begins left of its predecessor and passes by its greater top. The first menu
        // of all has nothing to compare with.
        QVERIFY2(previous.isNull() || place.top() > previous.top() || place.left() > previous.left(),
                 qPrintable(menu->title()));
        previous = place;
    }
    // Qt's menu bar shows this button when its entries do not fit and hides the rest behind it.
    // While it is visible, some menu is out of direct reach.
    for (QToolButton *more : window.findChildren<QToolButton *>(QStringLiteral("qt_menubar_ext_button")))
        QVERIFY(!more->isVisible());
    // The window's content starts below the rows.
    QVERIFY(centre->geometry().top() >= previous.bottom());
}

void TstMainMenu::everyMenuOpensByItsOwnMnemonic_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("expected");
    // The titles' own mnemonics stay; the others take the first free letter of their words, of
    // their other letters, or, where the title has none left, of the menu's name, in brackets.
    const QStringList english = {"&System", "S&ystem Settings", "&Auth Management", "&Equipment Management",
                                 "&Wos. Management", "&Part Management", "&Material Management",
                                 "Wa&rehouse Management", "&Finance Management", "Repa&ir Management",
                                 "&Certificate Management", "Crew Ma&nagement", "&Voyage Management",
                                 "Synchr&onization", "Repor&ts", "Win&dows", "&Help"};
    // The names supply the letters: M_SYS finds S taken and gets Y. Where the name is used up as
    // well, the expected letter is the first free one of the alphabet. M_WHS has W, H and S taken
    // and gets B; M_SYNC has S, Y, N and C taken and gets G, as A to F are in use by then.
    const QStringList chinese = {
        "系统(&S)",     "系统设置(&Y)", "权限管理(&A)", "设备管理(&E)", "工单管理(&W)", "备件管理(&P)",
        "物料管理(&M)", "仓库管理(&B)", "财务管理(&F)", "修理管理(&R)", "证书管理(&C)", "船员管理(&N)",
        "航次管理(&V)", "数据同步(&G)", "报表(&T)",     "窗口(&D)",     "帮助(&H)"};
    // One list of expected titles serves both widths, because a menu's letter must not depend on
    // the row it stands in.
    QTest::newRow("English, two rows") << englishBar() << 1024 << english;
    QTest::newRow("English, 1600 px") << englishBar() << 1600 << english;
    QTest::newRow("Chinese, two rows") << chineseBar() << 1024 << chinese;
    QTest::newRow("Chinese, 1366 px") << chineseBar() << 1366 << chinese;
}

void TstMainMenu::everyMenuOpensByItsOwnMnemonic()
{
    QFETCH(QStringList, titles);
    QFETCH(int, width);
    QFETCH(QStringList, expected);
    QMainWindow window;
    auto *bar = new YVQWrapMenuBar;
    window.setMenuBar(bar);
    QList<QMenu *> menus;
    for (int i = 0; i < titles.size(); ++i) {
        menus << bar->addMenu(titles.at(i));
        menus.last()->setObjectName(menuNames().at(i));
        menus.last()->addAction(QStringLiteral("Entry"));
    }
    window.setCentralWidget(new QWidget);
    window.resize(width, 700);
    window.show();
    window.activateWindow();
    // Alt with a letter works as a shortcut, and Qt delivers shortcuts only in the active window,
    // so being merely visible is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(menus.last()->title(), expected.last());
    QStringList shown;
    for (QMenu *menu : menus)
        shown << menu->title();
    QCOMPARE(shown, expected);

    // Alt and the letter opens the menu, twice in a row, wherever it stands (a menu of the second
    // row keeps its hidden place in the first, with the same letter).
    for (QMenu *menu : menus) {
        // mnemonic gives the whole combination of Alt and the letter. Only the key is taken from
        // it, as keyClick receives the modifier separately.
        const QKeySequence letter = QKeySequence::mnemonic(menu->title());
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(&window, Qt::Key(letter[0].key()), Qt::AltModifier);
            QTRY_VERIFY2(menu->isVisible(), qPrintable(menu->title()));
            // A letter shared by two menus would open the wrong one or none, so every other menu
            // has to stay closed.
            for (QMenu *other : menus)
                QVERIFY2(other == menu || !other->isVisible(), qPrintable(other->title()));
            // The menu must be gone before the next press, since an open popup takes the keyboard
            // input for itself.
            menu->hide();
            QTRY_VERIFY(!menu->isVisible());
        }
    }
}

// Supplies main with a QApplication and runs the slots of the class. The class is declared in a
// source file and not in a header, so the generated moc code has to be included after it.
QTEST_MAIN(TstMainMenu)
#include "tst_mainmenu.moc"
