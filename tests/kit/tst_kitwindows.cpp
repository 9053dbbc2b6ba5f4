// The kit's window shapes against the stand-in: a window described by its panes and links (with a
// pane lent by another plug-in and one whose lender is never loaded), tabs chosen by a function
// key, hand-over menu entries, the picker window and the link editor. Every change is checked in
// the store.
#include "YVTestEnv.h"
#include "YVQRecordFamily.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQLinkEditor.h"
#include "YVQLinksList.h"
#include "YVQListWindow.h"
#include "YVQMainWindow.h"
#include "YVQModuleApp.h"
#include "YVQPaneRequest.h"
#include "YVQPaneWindow.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"
#include "YVQReply.h"
#include "YVQSelectionSource.h"
#include "YVQWindowRights.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQListToolBar.h"
#include "YVQToolBar.h"
#include "YVQPushButton.h"
#include "YVQTabWidget.h"
#include "YVQWidget.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include "sample/KitRecords.h"

#include "YVTestPath.h"
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardItem>
#include <QTableView>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
const QString kTitle = QStringLiteral("Kit Windows");
const QString kPartsGet = QStringLiteral("YVKitPartList_GetList");
const QMap<QString, QString> kGroup{{QStringLiteral("stdNo"), QStringLiteral("groupNo")}};

YVQRecordFamily partFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("kit");
    f.record = [] {
        return new KitPart;
    };
    f.keyProperty = QStringLiteral("partNo");
    f.bound = {QStringLiteral("partName"), QStringLiteral("memo")};
    f.columns = {{QStringLiteral("partNo"), QStringLiteral("Part No")},
                 {QStringLiteral("partName"), QStringLiteral("Name")}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {kPartsGet, QStringLiteral("kitPartList")};
    f.detailGet = {QStringLiteral("YVKitPartDetail_Get"), QStringLiteral("kitPartList")};
    f.detailFields = {YVQFieldSpec::line("partNo", "Part No").at(0, 0)};
    f.options = YVQRecordFamily::NoFirstLoad;
    return f;
}

// The groups, their parts and the chosen part's detail; a pick needs a memo.
YVQPickerSpec partPicker()
{
    YVQPickerSpec s;
    s.title = QStringLiteral("Pick Part");
    s.tree = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVQRecordTreePane(
            owner, parent, {QStringLiteral("YVKitGroupTree_GetTree"), QStringLiteral("kitGroupList")},
            QStringLiteral("kit"), [] {
                KitNode *node = new KitNode;
                node->setKeyProperty(QStringLiteral("stdNo"));
                node->setShowProperties({QStringLiteral("stdName")});
                node->setBindProperties({QStringLiteral("stdNo")});
                return node;
            });
    };
    s.list = YVQPickerSpec::familyList(partFamily(), QStringLiteral("parts"));
    s.detail = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVQRecordDetailPane(owner, parent, partFamily());
    };
    s.links = {YVQPaneLink::follow(QStringLiteral("tree"), QStringLiteral("list"), kGroup),
               YVQPaneLink::follow(QStringLiteral("list"), QStringLiteral("detail"))};
    s.handBack = {QStringLiteral("partNo"), QStringLiteral("partName")};
    s.required = {QStringLiteral("partNo"), QStringLiteral("memo")};
    s.missing = QStringLiteral("Please pick a part with a memo.");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("Refresh"), QString()}};
    return s;
}

YVQLinkEditorSpec unitEditor()
{
    YVQLinkEditorSpec s;
    s.module = QStringLiteral("kit");
    s.title = QStringLiteral("Edit Units");
    s.ownerLabel = QStringLiteral("Part");
    s.linksRequest = QStringLiteral("YVKitUnitLinks_GetLinks");
    s.ownerParam = QStringLiteral("partNo");
    s.linksListKey = QStringLiteral("kitPartUnitList");
    s.linkItemKey = QStringLiteral("unitCd");
    s.linkNumber = QStringLiteral("linkNo");
    s.candidatesRequest = QStringLiteral("YVKitUnitLinks_GetUnits");
    s.candidatesListKey = QStringLiteral("kitUnitList");
    s.prototype = [] {
        KitUnit *unit = new KitUnit;
        unit->setKeyProperty(QStringLiteral("unitCd"));
        unit->setCheckableProperty(QStringLiteral("unitCd"));
        unit->setShowProperties({QStringLiteral("unitCd"), QStringLiteral("unitName")});
        return unit;
    };
    s.addRequest = QStringLiteral("YVKitUnitLinks_AddLink");
    s.addOwnerParam = QStringLiteral("TDto.partNo");
    s.addItemParam = QStringLiteral("TDto.unitCd");
    s.deleteRequest = QStringLiteral("YVKitUnitLinks_DelLink");
    s.deleteParam = QStringLiteral("linkNo");
    s.nothingChanged = QStringLiteral("Nothing changed.");
    s.added = QStringLiteral("Units saved.");
    s.deleted = QStringLiteral("Units removed.");
    return s;
}
// Groups within a group, one a group of tabs: panes that need no server.
class NestedWin : public YVQPaneWindow
{
public:
    NestedWin()
        : YVQPaneWindow(false, nullptr)
    {
        using P = YVQWindowPane;
        const auto plain = [](const char *name) {
            return [name](YVQAppMainWin *, QWidget *parent) {
                auto *pane = new YVQWidget(parent);
                pane->setObjectName(QLatin1String(name));
                return pane;
            };
        };
        YVQWindowSpec w;
        w.panes = {P::group(QStringLiteral("outer"), QStringLiteral("Outer"), YVQAppMainWinRightTop),
                   P::tabs(QStringLiteral("first"), QString(), YVQAppMainWinRightTop, true).in(QStringLiteral("outer")),
                   P::own(QStringLiteral("a"), QStringLiteral("A"), YVQAppMainWinRightTop, plain("a"))
                       .in(QStringLiteral("first")),
                   P::group(QStringLiteral("second"), QString(), YVQAppMainWinRightTop, Qt::Vertical)
                       .in(QStringLiteral("outer")),
                   P::own(QStringLiteral("b"), QStringLiteral("B"), YVQAppMainWinRightTop, plain("b"))
                       .in(QStringLiteral("second")),
                   P::tabs(QStringLiteral("lower"), QString(), YVQAppMainWinRightTop).in(QStringLiteral("second")),
                   P::own(QStringLiteral("c"), QStringLiteral("C"), YVQAppMainWinRightTop, plain("c"))
                       .in(QStringLiteral("lower")),
                   P::own(QStringLiteral("d"), QStringLiteral("D"), YVQAppMainWinRightTop, plain("d"))
                       .in(QStringLiteral("lower"))};
        build(w);
    }
};

// A pane of a described window that a YVQWindowPane::of() makes: named after its argument, it
// hands on what is chosen in it and keeps what it is handed.
class NamedPane : public YVQWidget
{
    Q_OBJECT
public:
    NamedPane(YVQAppMainWin *, QWidget *parent, const QString &name)
        : YVQWidget(parent)
    {
        setObjectName(name);
    }
    QString taken;

signals:
    void chosen(QString value);

public slots:
    void take(QString value) { taken = value; }
};

// The panes' titles in their context, marked.
class ListWindowTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QByteArray(context) == "KitListWindow" ? QStringLiteral("<%1>").arg(QLatin1String(source))
                                                      : QString();
    }
};

// A window around one list, declared by its parts.
class ListWin : public YVQPaneWindow
{
public:
    ListWin()
        : YVQPaneWindow(false, nullptr)
    {
        using P = YVQWindowPane;
        const auto named = [](const char *name) {
            return P::of<NamedPane>(QLatin1String(name), QLatin1String(name), QLatin1String(name));
        };
        build(YVQListWindow(QString())
                  .translatedIn("KitListWindow")
                  .list(named("list"))
                  .chosenIn(named("tree"), YVQPaneLink::between(QStringLiteral("tree"), &NamedPane::chosen,
                                                                QStringLiteral("list"), &NamedPane::take))
                  .besideList(named("calendar"))
                  .below(named("first"))
                  .below(named("second"))
                  .shares(1, 3, 2, 1));
    }
};

// A form beside a list in a group of panes, in a column of its own.
class FormBesideListWin : public YVQPaneWindow
{
public:
    FormBesideListWin()
        : YVQPaneWindow(false, nullptr)
    {
        using P = YVQWindowPane;
        YVQRecordFamily family;
        family.module = QStringLiteral("kit");
        family.record = [] {
            return new KitPart;
        };
        family.keyProperty = QStringLiteral("partNo");
        family.detailFields = {YVQFieldSpec::line("partNo", "Part No").at(0, 0),
                               YVQFieldSpec::line("partName", "Name").at(0, 2),
                               YVQFieldSpec::line("memo", "Remark").at(1, 0)};
        YVQWindowSpec w;
        w.panes = {P::own(QStringLiteral("left"), QStringLiteral("Left"), YVQAppMainWinLeft,
                          [](YVQAppMainWin *, QWidget *parent) { return new YVQWidget(parent); }),
                   P::group(QStringLiteral("pair"), QStringLiteral("Pair"), YVQAppMainWinRightTop),
                   P::own(QStringLiteral("list"), QStringLiteral("List"), YVQAppMainWinRightTop,
                          [](YVQAppMainWin *, QWidget *parent) { return new YVQWidget(parent); })
                       .in(QStringLiteral("pair")),
                   P::own(QStringLiteral("detail"), QStringLiteral("Detail"), YVQAppMainWinRightTop,
                          [family](YVQAppMainWin *win, QWidget *parent) {
                              return new YVQRecordDetailPane(win, parent, family);
                          })
                       .in(QStringLiteral("pair"))};
        w.leftStretch = 1;
        w.rightStretch = 1;
        build(w);
    }
};

QTabWidget *tabsOf(QWidget *page)
{
    QWidget *w = page;
    while (w && !qobject_cast<QTabWidget *>(w))
        w = w->parentWidget();
    return qobject_cast<QTabWidget *>(w);
}
} // namespace

class TstKitWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void linksFollowAndEmptySelectionClears();
    void groupsNestAndHoldTabs();
    void listWindowPlacesItsParts();
    void lentPanesWithALenderAbsent();
    void absentPaneSaysSo();
    void columnsKeepTheirShares();
    void followersFollowTheTabInFront();
    void detailInTabsKeepsItsFields();
    void formBesideAListGetsItsWidth();
    void tabChosenByFunctionKey_data();
    void tabChosenByFunctionKey();
    void handOverEntries();
    void pickerHandsBackThePick();
    void pickerKeepsTheLastPick();
    void pickerRefusesByRule();
    void pickerWithoutItsParameter();
    void pickerPicksFromTree();
    void pickerCommandsShareThePanesRow_data();
    void pickerCommandsShareThePanesRow();
    void pickerCardKeepsItsFields_data();
    void pickerCardKeepsItsFields();
    void dialogAndPickerOpenedBeforeTheRights();
    void linkEditorSavesIndexedRequests();
    void dialogKindOpensANewDialogEachTime();
    void linkEditorAsksCountsAndNeedsCandidates();
    void linkEditorDescribedOptions();
    void linksListConfiguresItsOwner();

private:
    YVQPaneWindow *openWindow(const QString &function, const QVariant &param = QVariant());
    QStringList unitsOf(const QString &partNo) const;

    YVTestEnv m_env{yvTestPath(YV_KIT_WINDOWS), QStringLiteral("Yorvan.TivApp.KitWindows")};
};

void TstKitWindows::initTestCase()
{
    m_env.addPlugin(yvTestPath(YV_KIT_SAMPLE));
    m_env.addModuleDir(yvTestPath(YV_KIT_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstKitWindows::cleanupTestCase()
{
    m_env.closeWindows({kTitle, QStringLiteral("Kit Sample"), QStringLiteral("Kit Shown")});
    m_env.stop();
}

void TstKitWindows::init()
{
    YVQDialogSeam::reset();
}

YVQPaneWindow *TstKitWindows::openWindow(const QString &function, const QVariant &param)
{
    QVariantMap arg{{QStringLiteral("function"), function}};
    if (param.isValid())
        arg.insert(QStringLiteral("param"), param);
    m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), arg);
    return qobject_cast<YVQPaneWindow *>(m_env.window(kTitle));
}

QStringList TstKitWindows::unitsOf(const QString &partNo) const
{
    QStringList units;
    for (const QVariantMap &link : m_env.server()->records(QStringLiteral("kit_part_unit"))) {
        if (link.value(QStringLiteral("partNo")).toString() == partNo)
            units.append(link.value(QStringLiteral("unitCd")).toString());
    }
    units.sort();
    return units;
}

void TstKitWindows::linksFollowAndEmptySelectionClears()
{
    QPointer<YVQPaneWindow> win = openWindow(QStringLiteral("KITW_Manage"));
    QVERIFY(win);
    auto *parts = win->pane<YVQRecordListPane>(QStringLiteral("parts"));
    auto *detail = win->pane<YVQRecordDetailPane>(QStringLiteral("detail"));
    QVERIFY(parts && detail);
    // The tree's first node, the root, has no parts of its own: the list follows it, empty.
    QTRY_VERIFY_WITH_TIMEOUT(parts->getTableView()->model() && rows(parts) == 0, YVTestWaitMs);
    // Every part of the group: the list asks for no page.
    QVERIFY(clickTreeNode(win->pane(QStringLiteral("groups")), 101));
    QVERIFY(waitForRows(parts, 12));
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("partNo")), cell(parts, 0, 0), YVTestWaitMs);
    QVERIFY(selectRow(parts, QStringLiteral("P105")));
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("partName")), QStringLiteral("Valve 5"),
                              YVTestWaitMs);
    // What the list announces: the row's bound values.
    const QVariantMap row = YVQSelectionSource::of(parts)->current();
    QCOMPARE(row.value(QStringLiteral("partNo")).toString(), QStringLiteral("P105"));
    QCOMPARE(row.value(QStringLiteral("partName")).toString(), QStringLiteral("Valve 5"));

    // A group without parts: the list announces an empty selection and the detail clears.
    QVERIFY(clickTreeNode(win->pane(QStringLiteral("groups")), 100));
    QVERIFY(waitForRows(parts, 0));
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("partNo")), QString(), YVTestWaitMs);
    QVERIFY(YVQSelectionSource::of(parts)->current().isEmpty());

    // A parameter handed over empty empties the list, and nothing loads it until it has a value.
    QVERIFY(clickTreeNode(win->pane(QStringLiteral("groups")), 102));
    QVERIFY(waitForRows(parts, 1));
    parts->follow({{QStringLiteral("groupNo"), QString()}});
    QCOMPARE(rows(parts), 0);
    QVERIFY(!parts->getToolbar()->isEnabled());
    parts->refreshList();
    QVERIFY(!win->isPending(kPartsGet));
    QCOMPARE(rows(parts), 0);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstKitWindows::groupsNestAndHoldTabs()
{
    NestedWin win;
    YVQTabWidget *right = win.getTabWidget(YVQAppMainWinRightTop);
    QCOMPARE(right->count(), 1);
    QCOMPARE(right->tabText(0), QStringLiteral("Outer"));
    // Beside each other: a group of tabs (its bar below) and a group of two standing one above the
    // other, the lower a group of tabs in its turn.
    QTabWidget *first = tabsOf(win.pane(QStringLiteral("a")));
    QVERIFY(first && first != right);
    QCOMPARE(first->tabPosition(), QTabWidget::South);
    QCOMPARE(first->tabText(0), QStringLiteral("A"));
    auto *second = qobject_cast<QSplitter *>(win.pane(QStringLiteral("b"))->parentWidget());
    QVERIFY(second);
    QCOMPARE(second->orientation(), Qt::Vertical);
    QCOMPARE(second->indexOf(win.pane(QStringLiteral("b"))), 0);
    QTabWidget *lower = tabsOf(win.pane(QStringLiteral("d")));
    QVERIFY(lower && second->isAncestorOf(lower));
    QCOMPARE(lower->tabPosition(), QTabWidget::North);
    QCOMPARE(lower->count(), 2);
    QCOMPARE(lower->tabText(0), QStringLiteral("C"));
    QCOMPARE(lower->tabText(1), QStringLiteral("D"));
    auto *outer = qobject_cast<QSplitter *>(second->parentWidget()->parentWidget());
    QVERIFY(outer && outer->orientation() == Qt::Horizontal);
    QVERIFY(outer->isAncestorOf(first));
}

void TstKitWindows::listWindowPlacesItsParts()
{
    ListWindowTexts texts;
    QCoreApplication::installTranslator(&texts);
    ListWin win;
    QCoreApplication::removeTranslator(&texts);
    // The list and what stands beside it above, the chosen pane on the left, the rest below, each
    // tab titled in the declared context.
    const auto titles = [&win](YVQAppMainWinPos position) {
        QStringList shown;
        for (int i = 0; i < win.getTabWidget(position)->count(); ++i)
            shown << win.getTabWidget(position)->tabText(i);
        return shown;
    };
    QCOMPARE(titles(YVQAppMainWinLeft), QStringList{QStringLiteral("<tree>")});
    QCOMPARE(titles(YVQAppMainWinRightTop),
             (QStringList{QStringLiteral("<list>"), QStringLiteral("<calendar>")}));
    QCOMPARE(titles(YVQAppMainWinRightBottom),
             (QStringList{QStringLiteral("<first>"), QStringLiteral("<second>")}));
    QCOMPARE(win.pane(QStringLiteral("first"))->objectName(), QStringLiteral("first"));
    // The list follows the pane on the left.
    emit win.pane<NamedPane>(QStringLiteral("tree"))->chosen(QStringLiteral("G7"));
    QCOMPARE(win.pane<NamedPane>(QStringLiteral("list"))->taken, QStringLiteral("G7"));
    // The declared shares.
    QCOMPARE(win.getHSplitter()->widget(0)->sizePolicy().horizontalStretch(), 1);
    QCOMPARE(win.getHSplitter()->widget(1)->sizePolicy().horizontalStretch(), 3);
    QCOMPARE(win.getVSplitter()->widget(0)->sizePolicy().verticalStretch(), 2);
    QCOMPARE(win.getVSplitter()->widget(1)->sizePolicy().verticalStretch(), 1);
}

void TstKitWindows::lentPanesWithALenderAbsent()
{
    QPointer<YVQPaneWindow> win = openWindow(QStringLiteral("KITW_Manage"));
    QVERIFY(win);
    // The pane of the absent plug-in is left out with its tab; the lent one stands in its tab and
    // asks through this window.
    QVERIFY(!win->pane(QStringLiteral("absent")));
    QCOMPARE(win->getTabWidget(YVQAppMainWinRightBottom)->count(), 3);
    auto *borrowed = win->pane<YVQRecordListPane>(QStringLiteral("borrowed"));
    QVERIFY(borrowed);
    QVERIFY(waitForRows(borrowed, 1));
    QCOMPARE(cell(borrowed, 0, 0), QStringLiteral("P201"));
    auto *lender = qobject_cast<YVQModuleApp *>(
        YVQWorkbench::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.KitSample")));
    QVERIFY(lender);
    QCOMPARE(lender->lentPanes(), (QList<QWidget *>{borrowed}));
    // Closed, the window hands the pane back to its lender.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(lender->lentPanes().isEmpty());
}

void TstKitWindows::absentPaneSaysSo()
{
    m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                              QVariantMap{{QStringLiteral("function"), QStringLiteral("KITW_SayAbsent")}});
    QPointer<YVQPaneWindow> win = qobject_cast<YVQPaneWindow *>(m_env.window(QStringLiteral("Kit Say Absent")));
    QVERIFY(win);
    // The tab of the missing tree says why it is empty; the tree is no pane, and the parts stay.
    QVERIFY(!win->pane(QStringLiteral("tree")));
    QVERIFY(win->pane(QStringLiteral("parts")));
    QTabWidget *left = win->getTabWidget(YVQAppMainWinLeft);
    QCOMPARE(left->count(), 1);
    QCOMPARE(left->tabText(0), QStringLiteral("Tree"));
    QLabel *said = left->widget(0)->findChild<QLabel *>();
    QVERIFY(said);
    QCOMPARE(said->text(), QStringLiteral("The tree comes with the absent plug-in."));
    QVERIFY(m_env.closeWindows({QStringLiteral("Kit Say Absent")}));
}

// The left column keeps the share of the width the window declares whatever the window's size
// (not what the panes' size hints leave over), until the user moves the handle; a small share
// gives way to a pane's own size where there is room for both.
void TstKitWindows::columnsKeepTheirShares()
{
    QWidget *main = YVQWorkbench::instance()->mainWin();
    main->resize(1600, 900);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const auto hideMain = qScopeGuard([main] { main->hide(); });
    QPointer<YVQPaneWindow> win = openWindow(QStringLiteral("KITW_Manage"));
    QVERIFY(win);
    QSplitter *columns = win->getHSplitter();
    QTRY_VERIFY_WITH_TIMEOUT(columns->isVisible() && columns->width() > 300, YVTestWaitMs);
    auto leftShare = [columns] {
        const QList<int> sizes = columns->sizes();
        return double(sizes.value(0)) / qMax(1, sizes.value(0) + sizes.value(1));
    };
    for (const int width : {700, 1100}) {
        columns->resize(width, columns->height());
        QVERIFY2(qAbs(leftShare() - 1.0 / 3) < 0.02, qPrintable(QString::number(leftShare())));
    }
    // A small share does not squash a pane below its own size where the splitter has room for
    // both: the list above keeps its rows beside a form with room to spare.
    QSplitter *rows = win->getVSplitter();
    const int listOwn = rows->widget(0)->sizeHint().height();
    const int height = listOwn + rows->widget(1)->sizeHint().height() + rows->handleWidth() + 100;
    QVERIFY2(listOwn > height / 5, "the fixture's share leaves the list less than its own size");
    rows->resize(rows->width(), height);
    QTRY_VERIFY2(rows->sizes().value(0) >= listOwn,
                 qPrintable(QStringLiteral("%1 < %2").arg(rows->sizes().value(0)).arg(listOwn)));
    QVERIFY(rows->widget(0)->height() >= listOwn);
    // Moved by the user, the handle stays where he put it.
    emit columns->splitterMoved(100, 1);
    columns->setSizes({100, columns->width() - 100});
    columns->resize(900, columns->height());
    QVERIFY2(leftShare() < 0.2, qPrintable(QString::number(leftShare())));
    QVERIFY(m_env.closeWindows({kTitle}));
}

void TstKitWindows::detailInTabsKeepsItsFields()
{
    // A detail among tabs given a narrow column keeps its fields' own width and scrolls.
    QWidget *main = YVQWorkbench::instance()->mainWin();
    main->resize(1600, 900);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const auto hideMain = qScopeGuard([main] { main->hide(); });
    m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                              QVariantMap{{QStringLiteral("function"), QStringLiteral("KITW_Shown")}});
    QPointer<YVQPaneWindow> win = qobject_cast<YVQPaneWindow *>(m_env.window(QStringLiteral("Kit Shown")));
    QVERIFY(win);
    auto *detail = win->pane<YVQRecordDetailPane>(QStringLiteral("detail"));
    QVERIFY(detail);
    win->getTabWidget(YVQAppMainWinRightBottom)->setCurrentIndex(
        win->getTabWidget(YVQAppMainWinRightBottom)->indexOf(detail->parentWidget()->parentWidget()));
    QSplitter *columns = win->getHSplitter();
    columns->resize(600, columns->height());
    emit columns->splitterMoved(540, 1);
    columns->setSizes({540, 60});
    const auto fields = detail->findChildren<QLineEdit *>();
    QVERIFY(!fields.isEmpty());
    for (const QLineEdit *field : fields)
        QTRY_VERIFY2(field->width() >= field->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 of %2").arg(field->width()).arg(field->sizeHint().width())));
    auto *area = qobject_cast<QScrollArea *>(detail->parentWidget()->parentWidget());
    QVERIFY(area);
    QTRY_VERIFY(area->horizontalScrollBar()->maximum() > 0);
}

void TstKitWindows::formBesideAListGetsItsWidth()
{
    // A form beside a list in a group takes its whole width, scroll bar included, where an even
    // share would cut its right column; its column takes what it needs from the other first.
    FormBesideListWin win;
    win.resize(900, 500);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    auto *detail = win.pane<YVQRecordDetailPane>(QStringLiteral("detail"));
    QVERIFY(detail);
    auto *area = qobject_cast<QScrollArea *>(detail->parentWidget()->parentWidget());
    auto *pair = qobject_cast<QSplitter *>(win.pane(QStringLiteral("list"))->parentWidget());
    QVERIFY(area && pair && pair->indexOf(area) == 1);
    const int own = area->sizeHint().width();
    QVERIFY2(own > 900 / 4, "the fixture's even share leaves the form its own width");
    QTRY_VERIFY2(pair->sizes().value(1) >= own,
                 qPrintable(QStringLiteral("%1 < %2").arg(pair->sizes().value(1)).arg(own)));
    QTRY_COMPARE(area->horizontalScrollBar()->maximum(), 0);
    for (const QLineEdit *field : detail->findChildren<QLineEdit *>())
        QVERIFY(area->viewport()->rect().contains(
            QRect(field->mapTo(area->viewport(), QPoint(0, 0)), field->size())));
}

void TstKitWindows::followersFollowTheTabInFront()
{
    m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                              QVariantMap{{QStringLiteral("function"), QStringLiteral("KITW_Shown")}});
    QPointer<YVQPaneWindow> win = qobject_cast<YVQPaneWindow *>(m_env.window(QStringLiteral("Kit Shown")));
    QVERIFY(win);
    auto *parts = win->pane<YVQRecordListPane>(QStringLiteral("parts"));
    auto *borrowed = win->pane<YVQRecordListPane>(QStringLiteral("borrowed"));
    auto *detail = win->pane<YVQRecordDetailPane>(QStringLiteral("detail"));
    QVERIFY(parts && borrowed && detail);
    YVQTabWidget *upper = win->getTabWidget(YVQAppMainWinRightTop);
    // The lent list has loaded behind its tab; only the list in front reaches the detail.
    QVERIFY(waitForRows(borrowed, 1));
    QVERIFY(clickTreeNode(win->pane(QStringLiteral("groups")), 101));
    QVERIFY(waitForRows(parts, 12));
    QVERIFY(selectRow(parts, QStringLiteral("P105")));
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("partNo")), QStringLiteral("P105"),
                              YVTestWaitMs);
    // The lent list's tab to the front: it reads itself again and the detail shows its row.
    upper->setCurrentWidget(borrowed);
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("partNo")), QStringLiteral("P201"),
                              YVTestWaitMs);
    // A choice in the list behind does not reach the detail.
    QVERIFY(selectRow(parts, QStringLiteral("P103")));
    QVERIFY(!win->isPending(QStringLiteral("YVKitPartDetail_Get")));
    QCOMPARE(detail->fieldText(QStringLiteral("partNo")), QStringLiteral("P201"));
    // A tab of another area changes nothing above.
    win->getTabWidget(YVQAppMainWinRightBottom)->setCurrentIndex(1);
    QVERIFY(!win->isPending(kPartsGet));
    // Back to the group's list: read again, its first row shown.
    upper->setCurrentWidget(parts);
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("partNo")), cell(parts, 0, 0), YVTestWaitMs);
    QCOMPARE(parts->currentKey(), cell(parts, 0, 0));
    // A tab brought forward by the window (as a slot naming the tab's index does) is as one chosen;
    // in front already, its list is read again; an index of no tab changes nothing.
    const int lentTab = upper->indexOf(borrowed);
    QVERIFY(win->showTab(YVQAppMainWinRightTop, lentTab));
    QCOMPARE(upper->currentIndex(), lentTab);
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("partNo")), QStringLiteral("P201"),
                              YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!win->isPending(borrowed->family().listGet.id), YVTestWaitMs);
    QVERIFY(win->showTab(YVQAppMainWinRightTop, lentTab));
    QVERIFY(win->isPending(borrowed->family().listGet.id));
    for (const int none : {-1, upper->count()})
        QVERIFY(!win->showTab(YVQAppMainWinRightTop, none));
    QCOMPARE(upper->currentIndex(), lentTab);
    QVERIFY(m_env.closeWindows({QStringLiteral("Kit Shown")}));
}

void TstKitWindows::tabChosenByFunctionKey_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariant>("param");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("fixed tab") << "KITW_Units" << QVariant() << 2 << 1;
    QTest::newRow("tab of param") << "KITW_Tab" << QVariant(QStringLiteral("2")) << 0 << 2;
    QTest::newRow("param not a number") << "KITW_Tab" << QVariant(QStringLiteral("x")) << 2 << 0;
    QTest::newRow("no param") << "KITW_Tab" << QVariant() << 1 << 0;
    QTest::newRow("param beyond the tabs") << "KITW_Tab" << QVariant(QStringLiteral("9")) << 1 << 1;
    QTest::newRow("no param, key's own tab") << "KITW_TabTwo" << QVariant() << 0 << 2;
    QTest::newRow("empty param, key's own tab") << "KITW_TabTwo" << QVariant(QString()) << 1 << 2;
    QTest::newRow("param over key's tab") << "KITW_TabTwo" << QVariant(QStringLiteral("1")) << 0 << 1;
    QTest::newRow("key without a tab") << "KITW_Manage" << QVariant(QStringLiteral("2")) << 1 << 1;
}

void TstKitWindows::tabChosenByFunctionKey()
{
    QFETCH(QString, function);
    QFETCH(QVariant, param);
    QFETCH(int, before);
    QFETCH(int, after);
    QPointer<YVQPaneWindow> win = openWindow(QStringLiteral("KITW_Manage"));
    QVERIFY(win);
    // Its entry in the Window menu bears the window's name.
    QCOMPARE(win->winAction()->text(), kTitle);
    YVQTabWidget *tabs = win->getTabWidget(YVQAppMainWinRightBottom);
    tabs->setCurrentIndex(before);
    // The same window, brought forward with the key's tab.
    QCOMPARE(openWindow(function, param), win.data());
    QCOMPARE(tabs->currentIndex(), after);
}

void TstKitWindows::handOverEntries()
{
    QMenuBar bar;
    QVERIFY(m_env.app()->createMenus(&bar));
    QStringList entries;
    const QList<QAction *> actions = bar.actions().first()->menu()->actions();
    for (QAction *a : actions)
        entries.append(a->text());
    // The windows' entries (a key kept out of the menu is not listed) and the hand-overs, in the
    // order they were added.
    QCOMPARE(entries, (QStringList{kTitle, QStringLiteral("Kit Units"), QStringLiteral("Kit Later"),
                                   QStringLiteral("Kit Sample"), QStringLiteral("Kit Absent"),
                                   QStringLiteral("Kit Later Still")}));
    QVERIFY(m_env.closeWindows({QStringLiteral("Kit Sample")}));
    // A hand-over to a plug-in that is not loaded does nothing; one to a loaded plug-in opens its
    // window.
    actions.at(4)->trigger();
    QVERIFY(!m_env.window(QStringLiteral("Kit Sample")));
    actions.at(3)->trigger();
    QVERIFY(m_env.window(QStringLiteral("Kit Sample")));
    QVERIFY(m_env.closeWindows({QStringLiteral("Kit Sample")}));

    // A window still to come opens nothing and says so, from its entry and from its key.
    YVQDialogSeam::reset();
    actions.at(2)->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("\"Kit Later\" cannot be opened: its window is not built yet."));
    m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                              QVariantMap{{QStringLiteral("function"), QStringLiteral("KITW_Later")}});
    QCOMPARE(YVQDialogSeam::shownCount(), 2);
    QVERIFY(!m_env.window(QStringLiteral("Kit Later")));
}

void TstKitWindows::pickerHandsBackThePick()
{
    YVQAppMainWin host;
    QPointer<YVQPickerWin> picker = new YVQPickerWin(&host, &host, partPicker());
    picker->show();
    QSignalSpy picked(picker.data(), &YVQPickerWin::picked);
    YVQRecordListPane *list = picker->list();
    YVQAction *ok = picker->okAction();
    QVERIFY(ok);
    // No pick yet: OK waits.
    QTRY_VERIFY_WITH_TIMEOUT(list->getTableView()->model(), YVTestWaitMs);
    QVERIFY(!ok->isEnabled());
    QVERIFY(clickTreeNode(picker->pane(QStringLiteral("tree")), 101));
    QVERIFY(waitForRows(list, 12));
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);

    // A row without a memo is no pick: the warning, and the picker stays.
    QVERIFY(selectRow(list, QStringLiteral("P102")));
    ok->trigger();
    QCOMPARE(picked.count(), 0);
    QVERIFY(dialogShown(QStringLiteral("Please pick a part with a memo.")));
    QVERIFY(picker->isVisible());

    // The list announces an empty selection: OK is disabled again.
    QVERIFY(clickTreeNode(picker->pane(QStringLiteral("tree")), 100));
    QVERIFY(waitForRows(list, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!ok->isEnabled(), YVTestWaitMs);
    QVERIFY(picker->pick().isEmpty());

    // A double click hands the row's values back (those named only) and closes the picker.
    QVERIFY(clickTreeNode(picker->pane(QStringLiteral("tree")), 101));
    QVERIFY(waitForRows(list, 12));
    QVERIFY(selectRow(list, QStringLiteral("P101")));
    QTRY_COMPARE_WITH_TIMEOUT(value(picker->pane(QStringLiteral("detail")), QStringLiteral("partNo")),
                              QStringLiteral("P101"), YVTestWaitMs);
    emit list->getTableView()->doubleClicked(list->getTableView()->currentIndex());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().toMap(),
             (QVariantMap{{QStringLiteral("partNo"), QStringLiteral("P101")},
                          {QStringLiteral("partName"), QStringLiteral("Valve 1")}}));
    QVERIFY(!picker->isVisible());
    delete picker.data();
}

void TstKitWindows::pickerKeepsTheLastPick()
{
    // A picker that keeps the last pick: a node without parts keeps the part last shown, OK stays
    // offered and hands that part back.
    YVQAppMainWin host;
    YVQPickerSpec spec = partPicker();
    spec.keepsLastPick = true;
    QPointer<YVQPickerWin> picker = new YVQPickerWin(&host, &host, spec);
    picker->show();
    QSignalSpy picked(picker.data(), &YVQPickerWin::picked);
    YVQRecordListPane *list = picker->list();
    YVQAction *ok = picker->okAction();
    QWidget *tree = picker->pane(QStringLiteral("tree"));
    // Nothing shown yet: nothing to keep.
    QTRY_VERIFY_WITH_TIMEOUT(list->getTableView()->model(), YVTestWaitMs);
    QVERIFY(!ok->isEnabled());
    QVERIFY(clickTreeNode(tree, 101));
    QVERIFY(waitForRows(list, 12));
    QVERIFY(selectRow(list, QStringLiteral("P101")));
    QVERIFY(clickTreeNode(tree, 100));
    QVERIFY(waitForRows(list, 0));
    QVERIFY(ok->isEnabled());
    const QVariantMap valve{{QStringLiteral("partNo"), QStringLiteral("P101")},
                            {QStringLiteral("partName"), QStringLiteral("Valve 1")}};
    QCOMPARE(picker->pick(), valve);
    ok->trigger();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().toMap(), valve);
    QVERIFY(!picker->isVisible());
    delete picker.data();
}

void TstKitWindows::pickerRefusesByRule()
{
    // A rule on the row (a concrete node, not a group, in the finance picker) refuses a pick that
    // has every required value: the warning, no pick, the picker stays open.
    YVQAppMainWin host;
    YVQPickerSpec spec = partPicker();
    spec.acceptable = [](const QVariantMap &row) {
        return row.value(QStringLiteral("partName")).toString() != QLatin1String("Valve 1");
    };
    spec.refused = QStringLiteral("Valve 1 cannot be picked.");
    QPointer<YVQPickerWin> picker = new YVQPickerWin(&host, &host, spec);
    picker->show();
    QSignalSpy picked(picker.data(), &YVQPickerWin::picked);
    QVERIFY(clickTreeNode(picker->pane(QStringLiteral("tree")), 101));
    QVERIFY(waitForRows(picker->list(), 12));
    QVERIFY(selectRow(picker->list(), QStringLiteral("P101")));
    picker->confirm();
    QCOMPARE(picked.count(), 0);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Valve 1 cannot be picked."));
    QVERIFY(picker->isVisible());
    delete picker.data();
}

void TstKitWindows::pickerWithoutItsParameter()
{
    YVQAppMainWin host;
    YVQPickerSpec spec;
    spec.title = QStringLiteral("Pick Part");
    spec.list = YVQPickerSpec::familyList(partFamily(), QStringLiteral("parts"));
    spec.params = {{QStringLiteral("groupNo"), QString()}};
    spec.paramMissing = QStringLiteral("Choose a group first.");
    // Missing: said at once and again at each refresh; nothing is asked.
    std::unique_ptr<YVQPickerWin> missing(new YVQPickerWin(&host, &host, spec));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Choose a group first."));
    missing->refresh();
    QCOMPARE(YVQDialogSeam::shownCount(), 2);
    missing->list()->refreshList();
    QVERIFY(!missing->isPending(kPartsGet));
    QCOMPARE(rows(missing->list()), -1);

    // Given: the list loads with it.
    spec.params = {{QStringLiteral("groupNo"), QStringLiteral("102")}};
    std::unique_ptr<YVQPickerWin> given(new YVQPickerWin(&host, &host, spec));
    QVERIFY(waitForRows(given->list(), 1));
    QCOMPARE(cell(given->list(), 0, 0), QStringLiteral("P201"));
    QTRY_VERIFY_WITH_TIMEOUT(given->okAction()->isEnabled(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 2, YVTestWaitMs);
}

void TstKitWindows::pickerPicksFromTree()
{
    // The tree is the choice: the list is out of sight, a branch is refused, a leaf's values come
    // back on a double click.
    YVQAppMainWin host;
    YVQPickerSpec spec;
    spec.title = QStringLiteral("Pick Group");
    spec.tree = partPicker().tree;
    spec.pickFromTree = true;
    spec.leavesOnly = true;
    spec.refused = QStringLiteral("Pick a group without subgroups.");
    spec.missing = QStringLiteral("Pick a group.");
    spec.handBack = {QStringLiteral("stdNo")};
    QPointer<YVQPickerWin> picker = new YVQPickerWin(&host, &host, spec);
    picker->show();
    QSignalSpy picked(picker.data(), &YVQPickerWin::picked);
    QWidget *tree = picker->pane(QStringLiteral("tree"));
    QVERIFY(!picker->list()->isVisible());

    // Loaded: the root is current and OK offered, but the root has children.
    QTRY_VERIFY_WITH_TIMEOUT(picker->okAction()->isEnabled(), YVTestWaitMs);
    QCOMPARE(picker->pick(), (QVariantMap{{QStringLiteral("stdNo"), QStringLiteral("100")}}));
    picker->okAction()->trigger();
    QCOMPARE(picked.count(), 0);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Pick a group without subgroups."));
    QVERIFY(picker->isVisible());

    QVERIFY(clickTreeNode(tree, 102));
    auto *view = tree->findChild<QTreeView *>();
    emit view->doubleClicked(view->currentIndex());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().toMap(), (QVariantMap{{QStringLiteral("stdNo"), QStringLiteral("102")}}));
    QVERIFY(!picker->isVisible());
    delete picker.data();

    // The tree's parameter missing: no node, nothing asked, and OK warns of a missing pick.
    spec.params = {{QStringLiteral("orgNo"), QString()}};
    std::unique_ptr<YVQPickerWin> empty(new YVQPickerWin(&host, &host, spec));
    QVERIFY(!empty->isPending(QStringLiteral("YVKitGroupTree_GetTree")));
    empty->confirm();
    QVERIFY(empty->pick().isEmpty());
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Pick a group."));
}

void TstKitWindows::pickerCommandsShareThePanesRow_data()
{
    QTest::addColumn<bool>("fromTree");
    QTest::newRow("list alone") << false;
    QTest::newRow("tree alone") << true;
}

void TstKitWindows::pickerCommandsShareThePanesRow()
{
    // A pane alone under the picker's commands: OK stands in the pane's own toolbar row, beside
    // its Refresh, not in a row of its own above it.
    QFETCH(bool, fromTree);
    YVQAppMainWin host;
    YVQPickerSpec spec;
    spec.title = QStringLiteral("Pick");
    if (fromTree) {
        spec.tree = partPicker().tree;
        spec.pickFromTree = true;
    } else {
        spec.list = YVQPickerSpec::familyList(partFamily(), QStringLiteral("parts"));
    }
    spec.handBack = {QStringLiteral("stdNo")};
    std::unique_ptr<YVQPickerWin> picker(new YVQPickerWin(&host, &host, spec));
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
    const QWidget *pane = fromTree ? picker->pane(QStringLiteral("tree")) : picker->list();
    QWidget *okButton = nullptr;
    QWidget *refreshButton = nullptr;
    for (YVQToolBar *bar : picker->findChildren<YVQToolBar *>()) {
        if (!bar->isVisible())
            continue; // the list a tree picker keeps out of sight
        if (bar->actions().contains(picker->okAction()))
            okButton = bar->widgetForAction(picker->okAction());
        if (YVQAction *refresh = bar->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")))
            refreshButton = bar->widgetForAction(refresh);
    }
    QVERIFY(okButton && refreshButton && okButton->isVisible() && refreshButton->isVisible());
    QVERIFY(pane->isAncestorOf(okButton));
    const QRect ok(okButton->mapTo(picker.get(), QPoint()), okButton->size());
    const QRect refresh(refreshButton->mapTo(picker.get(), QPoint()), refreshButton->size());
    QVERIFY2(ok.top() < refresh.bottom() && refresh.top() < ok.bottom(),
             qPrintable(QStringLiteral("OK at y %1, Refresh at y %2").arg(ok.top()).arg(refresh.top())));
    QVERIFY(ok.right() < refresh.left());
}

void TstKitWindows::pickerCardKeepsItsFields_data()
{
    QTest::addColumn<bool>("fixedHeight");
    QTest::newRow("card of a given size") << false;
    QTest::newRow("detail of a fixed height") << true;
}

void TstKitWindows::pickerCardKeepsItsFields()
{
    // A card wider and taller than its place: every field keeps its own width, and what does not
    // fit is reached by scrolling, neither squashed nor cut.
    QFETCH(bool, fixedHeight);
    YVQAppMainWin host;
    YVQPickerSpec spec;
    spec.title = QStringLiteral("Pick");
    spec.size = QSize(400, 300);
    spec.list = YVQPickerSpec::familyList(partFamily(), QStringLiteral("parts"));
    spec.detail = [](YVQAppWinBase *owner, QWidget *parent) {
        YVQRecordFamily card = partFamily();
        card.detailFields.clear();
        for (int i = 0; i < 16; ++i)
            card.detailFields.append(
                YVQFieldSpec::line(i ? QStringLiteral("field%1").arg(i) : QStringLiteral("partNo"), "Field")
                    .at(i / 4, (i % 4) * 2));
        return new YVQRecordDetailPane(owner, parent, card);
    };
    if (fixedHeight) {
        spec.detailHeight = 60;
    } else {
        spec.detailScrolls = true;
        spec.detailSize = QSize(200, 60);
    }
    spec.handBack = {QStringLiteral("partNo")};
    std::unique_ptr<YVQPickerWin> picker(new YVQPickerWin(&host, &host, spec));
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker.get()));
    QWidget *card = picker->pane(QStringLiteral("detail"));
    auto *scroll = picker->findChild<QScrollArea *>(QStringLiteral("yvDetailScroll"));
    QVERIFY(card && scroll && scroll->widget() == card);
    const auto fields = card->findChildren<QLineEdit *>();
    QVERIFY(fields.size() >= 16);
    for (const QLineEdit *field : fields)
        QVERIFY2(field->width() >= field->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(field->width()).arg(field->sizeHint().width())));
    QTRY_VERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
}

// A dialog and a picker opened while their window's rights are still out, the answer arriving
// while a modal box runs: their own buttons stay usable, and their named actions follow the answer
// as the window's do.
void TstKitWindows::dialogAndPickerOpenedBeforeTheRights()
{
    const QString granted = QStringLiteral("KITW_MANAGE_UNITLINK_ADD");
    const QString refused = QStringLiteral("KITW_MANAGE_UNITLINK_EDIT");
    YVQAppMainWin host;
    auto *bar = new YVQToolBar(&host);
    bar->addActionByName(QStringLiteral("ADD"), QStringLiteral("Add"), QString(), granted);
    bar->addActionByName(QStringLiteral("EDIT"), QStringLiteral("Edit"), QString(), refused);
    host.setMainWinName(QStringLiteral("KITW_MANAGE"));
    QCOMPARE(host.rightsState(), YVQAppMainWin::RightsPending);

    YVQRecordFamily family = partFamily();
    family.dialogAdd = {QStringLiteral("YVKitPartAdd_Add"), QStringLiteral("kitPart")};
    family.addTitle = QStringLiteral("Add Part");
    family.inputs = {YVQFieldSpec::line("partNo", "Part No").at(0, 0),
                     YVQFieldSpec::line("partName", "Name").at(1, 0)};
    QPointer<YVQRecordDialog> dialog =
        new YVQRecordDialog(&host, &host, YVQRecordDialog::AddMode, QString(), family);
    YVQEditToolBar *edit = dialog->editToolBar();
    edit->addActionByName(QStringLiteral("ADD"), QStringLiteral("Add"), QString(), granted);
    edit->addActionByName(QStringLiteral("EDIT"), QStringLiteral("Edit"), QString(), refused);
    dialog->show();
    QPointer<YVQPickerWin> picker = new YVQPickerWin(&host, &host, partPicker());
    picker->show();

    // The answer comes while a modal box is open.
    QDialog box(&host);
    connect(&host, &YVQAppMainWin::rightsApplied, &box, &QDialog::accept);
    QTimer::singleShot(YVTestWaitMs, &box, &QDialog::reject);
    QCOMPARE(host.rightsState(), YVQAppMainWin::RightsPending);
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QCOMPARE(host.rightsState(), YVQAppMainWin::RightsGranted);

    QVERIFY(bar->findActionByName(QStringLiteral("ADD"))->isVisible());
    QVERIFY(!bar->findActionByName(QStringLiteral("EDIT"))->isVisible());
    QVERIFY(edit->findActionByName(QStringLiteral("ADD"))->isVisible());
    QVERIFY(!edit->findActionByName(QStringLiteral("EDIT"))->isVisible());
    for (const char *name : {"YVQSYSACTION_SAVE", "YVQSYSACTION_RESET", "YVQSYSACTION_CLOSE"}) {
        YVQAction *action = edit->findActionByName(QLatin1String(name));
        QVERIFY2(action->isVisible() && action->isEnabled() && edit->isEnabled(), name);
    }

    // The picker's OK comes on with a row, as in a picker opened after the answer.
    YVQAction *ok = picker->okAction();
    QVERIFY(ok->isVisible());
    QVERIFY(clickTreeNode(picker->pane(QStringLiteral("tree")), 101));
    QVERIFY(waitForRows(picker->list(), 12));
    QVERIFY(selectRow(picker->list(), QStringLiteral("P101")));
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);
    QVERIFY(picker->toolBar()->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH"))->isVisible());

    // Close still closes the dialog.
    edit->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->isVisible(), YVTestWaitMs);
    delete picker.data();
    delete dialog.data();
}

void TstKitWindows::linkEditorSavesIndexedRequests()
{
    YVQAppMainWin host;
    QPointer<YVQLinkEditor> editor =
        new YVQLinkEditor(&host, &host, QStringLiteral("P101"), QStringLiteral("Valve 1"), unitEditor());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    QTRY_COMPARE_WITH_TIMEOUT(editor->winState(), 2, YVTestWaitMs);
    YVQDtoModel *units = editor->candidates();
    QVERIFY(units);
    QCOMPARE(units->rowCount(), 3);
    // The part's links are ticked.
    QStringList ticked = units->getSelectedKeyList();
    ticked.sort();
    QCOMPARE(ticked, (QStringList{QStringLiteral("PC"), QStringLiteral("SET")}));

    // Nothing changed: said, nothing sent, the editor stays ready.
    editor->saveInfo();
    QVERIFY(dialogShown(QStringLiteral("Nothing changed.")));
    QCOMPARE(editor->winState(), 2);

    // SET loses its tick, KG gains one: one indexed delete, one indexed add.
    for (int row = 0; row < units->rowCount(); ++row) {
        QStandardItem *item = units->item(row, 0);
        const QString key = item->data(YVQDtoModel::KeyRole).toString();
        if (key == QLatin1String("SET"))
            item->setCheckState(Qt::Unchecked);
        else if (key == QLatin1String("KG"))
            item->setCheckState(Qt::Checked);
    }
    QSignalSpy updated(editor.data(), &YVQLinkEditor::updatedSignal);
    editor->saveInfo();
    QVERIFY(editor->isPending(QStringLiteral("YVKitUnitLinks_DelLink0")));
    QVERIFY(editor->isPending(QStringLiteral("YVKitUnitLinks_AddLink0")));
    QVERIFY(updated.wait(YVTestWaitMs));
    QCOMPARE(unitsOf(QStringLiteral("P101")), (QStringList{QStringLiteral("KG"), QStringLiteral("PC")}));
    QVERIFY(m_env.server()->record(QStringLiteral("kit_part_unit"), QStringLiteral("KPU2")).isEmpty());
    // Another part's links are not touched.
    QCOMPARE(unitsOf(QStringLiteral("P102")), QStringList{QStringLiteral("PC")});
    // The last answer was the add's: its text, and the editor closes.
    QVERIFY(dialogShown(QStringLiteral("Units saved.")));
    QTRY_VERIFY_WITH_TIMEOUT(!editor, YVTestWaitMs);
}

void TstKitWindows::dialogKindOpensANewDialogEachTime()
{
    const QVariantMap arg{{QStringLiteral("function"), QStringLiteral("KITW_Dialog")},
                          {QStringLiteral("param"), QStringLiteral("1")}};
    QCOMPARE(m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), arg), QVariant(false));
    QCOMPARE(m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), arg), QVariant(false));
    QList<QPointer<YVQAppWinBase>> dialogs;
    for (YVQAppWinBase *w : YVQWorkbench::instance()->mainWin()->findChildren<YVQAppWinBase *>()) {
        if (w->name() == QLatin1String("Kit Dialog"))
            dialogs.append(w);
    }
    // Two dialogs, each window-modal over the main window and bound to the application, and none
    // kept in the window table where a title is looked up.
    QCOMPARE(dialogs.size(), 2);
    QVERIFY(!m_env.window(QStringLiteral("Kit Dialog")));
    for (const QPointer<YVQAppWinBase> &dialog : std::as_const(dialogs)) {
        QCOMPARE(dialog->findChild<YVQWindowRights *>()->state(), YVQWindowRights::Pending);
        QVERIFY(!dialog->findChild<YVQPushButton *>(QStringLiteral("run"))->isVisible());
    }
    for (const QPointer<YVQAppWinBase> &dialog : std::as_const(dialogs)) {
        QVERIFY(dialog->isVisible() && dialog->isWindow());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Kit Dialog"));
        QCOMPARE(dialog->app(), m_env.app());
        // Once the rights have answered, only the granted button shows.
        auto *rights = dialog->findChild<YVQWindowRights *>();
        auto *run = dialog->findChild<YVQPushButton *>(QStringLiteral("run"));
        auto *other = dialog->findChild<YVQPushButton *>(QStringLiteral("other"));
        QTRY_COMPARE_WITH_TIMEOUT(rights->state(), YVQWindowRights::Granted, YVTestWaitMs);
        QVERIFY(run->isVisible());
        QVERIFY(!other->isVisible());
    }
    // Closed, a dialog goes.
    QVERIFY(dialogs.first()->close());
    QTRY_VERIFY_WITH_TIMEOUT(!dialogs.first(), YVTestWaitMs);
    QVERIFY(dialogs.last());
    dialogs.last()->close();
    QTRY_VERIFY_WITH_TIMEOUT(!dialogs.last(), YVTestWaitMs);
}

void TstKitWindows::linkEditorAsksCountsAndNeedsCandidates()
{
    YVQAppMainWin host;
    // A removal the server cannot match fails: counted, reported, and the editor stays.
    YVQLinkEditorSpec spec = unitEditor();
    spec.deleteParam = QStringLiteral("noSuchLink");
    QPointer<YVQLinkEditor> editor =
        new YVQLinkEditor(&host, &host, QStringLiteral("P102"), QStringLiteral("Valve 2"), spec);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    QTRY_COMPARE_WITH_TIMEOUT(editor->winState(), 2, YVTestWaitMs);
    // Untouched, closing asks nothing; a changed tick asks whether to save.
    QVERIFY(!editor->getSaveOrNot());
    YVQDtoModel *units = editor->candidates();
    for (int row = 0; row < units->rowCount(); ++row) {
        if (units->item(row, 0)->data(YVQDtoModel::KeyRole).toString() == QLatin1String("PC"))
            units->item(row, 0)->setCheckState(Qt::Unchecked);
    }
    QVERIFY(editor->getSaveOrNot());
    editor->saveInfo();
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("Some changes could not be saved."), YVTestWaitMs);
    QVERIFY(YVQDialogSeam::lastShown().detail.contains(QStringLiteral("1 of 1 changes could not be saved.")));
    QTRY_COMPARE_WITH_TIMEOUT(editor->winState(), 2, YVTestWaitMs);
    QVERIFY(editor);
    QCOMPARE(unitsOf(QStringLiteral("P102")), QStringList{QStringLiteral("PC")});
    delete editor.data();

    // No candidates to show: neither Save nor Reset is offered.
    spec = unitEditor();
    spec.prototype = [] {
        return nullptr;
    };
    YVQLinkEditor empty(&host, &host, QStringLiteral("P101"), QStringLiteral("Valve 1"), spec);
    QTRY_COMPARE_WITH_TIMEOUT(empty.winState(), 2, YVTestWaitMs);
    for (const char *name : {"YVQSYSACTION_SAVE", "YVQSYSACTION_RESET"}) {
        YVQAction *action = empty.findChild<YVQEditToolBar *>()->findActionByName(QLatin1String(name));
        QVERIFY2(action && !action->isEnabled(), name);
    }
    QVERIFY(!empty.getSaveOrNot());
}

void TstKitWindows::linkEditorDescribedOptions()
{
    YVQAppMainWin host;
    YVQLinkEditorSpec spec = unitEditor();
    spec.dropUnoffered = true;
    spec.columnWidths = {70, 130};
    spec.noCandidates = QStringLiteral("No units on offer.");
    // P102 holds PC and a unit that is no longer on offer.
    QVERIFY(m_env.server()->insertRecord(QStringLiteral("kit_part_unit"),
                                         {{QStringLiteral("linkNo"), QStringLiteral("KPU9")},
                                          {QStringLiteral("partNo"), QStringLiteral("P102")},
                                          {QStringLiteral("unitCd"), QStringLiteral("GONE")}}));
    QPointer<YVQLinkEditor> editor =
        new YVQLinkEditor(&host, &host, QStringLiteral("P102"), QStringLiteral("Valve 2"), spec);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    QTRY_COMPARE_WITH_TIMEOUT(editor->winState(), 2, YVTestWaitMs);
    auto *table = qobject_cast<QTableView *>(editor->view());
    QVERIFY(table);
    QCOMPARE(table->columnWidth(0), 70);
    QCOMPARE(table->columnWidth(1), 130);
    // With no tick changed, the link to the unit no longer offered goes alone.
    QSignalSpy updated(editor.data(), &YVQLinkEditor::updatedSignal);
    editor->saveInfo();
    QVERIFY(updated.wait(YVTestWaitMs));
    QCOMPARE(unitsOf(QStringLiteral("P102")), QStringList{QStringLiteral("PC")});
    QTRY_VERIFY_WITH_TIMEOUT(!editor, YVTestWaitMs);

    // A candidates answer that is not a success: the described warning, and the editor closes.
    QPointer<YVQLinkEditor> failing =
        new YVQLinkEditor(&host, &host, QStringLiteral("P102"), QStringLiteral("Valve 2"), spec);
    failing->setAttribute(Qt::WA_DeleteOnClose);
    failing->show();
    QVERIFY(failing->isPending(QStringLiteral("YVKitUnitLinks_GetUnits")));
    YVQReply refused;
    refused.setRtnStatus(YVQReplyFailed);
    failing->reply(QStringLiteral("YVKitUnitLinks_GetUnits"), &refused);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("No units on offer."));
    QTRY_VERIFY_WITH_TIMEOUT(!failing, YVTestWaitMs);
}

void TstKitWindows::linksListConfiguresItsOwner()
{
    YVQAppMainWin host;
    YVQRecordFamily f;
    f.module = QStringLiteral("kit");
    f.record = [] {
        return new KitPart;
    };
    f.keyProperty = QStringLiteral("unitCd");
    f.columns = {{QStringLiteral("unitCd"), QStringLiteral("Unit")}};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YVKitUnitLinks_GetLinks"), QStringLiteral("kitPartUnitList")};
    f.options = YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    YVQLinksConfig links;
    links.ownerParam = QStringLiteral("partNo");
    links.nameParam = QStringLiteral("partName");
    links.text = QStringLiteral("Config");
    links.missing = QStringLiteral("Choose a part first.");
    links.editor = [](YVQAppWinBase *owner, const QString &key, const QString &name) {
        return new YVQLinkEditor(owner, owner, key, name, unitEditor());
    };
    YVQLinksList list(YVQLinksList::staticMetaObject, QStringLiteral("units"), &host, &host, f, links);
    YVQAction *config = list.getToolbar()->findActionByName(QStringLiteral("CONFIG"));
    QVERIFY(config);
    QCOMPARE(config->text(), QStringLiteral("Config"));
    // No owner yet: nothing asked, nothing to press.
    QVERIFY(!list.getToolbar()->isEnabled());
    list.followOwner(QString(), QString());
    QVERIFY(!list.requests()->isWaiting(QStringLiteral("YVKitUnitLinks_GetLinks")));

    list.followOwner(QStringLiteral("P102"), QStringLiteral("Valve 2"));
    QVERIFY(waitForRows(&list, 1));
    QVERIFY(list.getToolbar()->isEnabled());
    // Only the owner's key is sent; its name is kept for the editor.
    QCOMPARE(list.listParam(QStringLiteral("partNo")), QStringLiteral("P102"));
    QVERIFY(list.listParam(QStringLiteral("partName")).isEmpty());

    config->trigger();
    YVQLinkEditor *editor = host.findChild<YVQLinkEditor *>();
    QVERIFY(editor);
    QPointer<YVQLinkEditor> guard = editor;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    QTRY_COMPARE_WITH_TIMEOUT(editor->winState(), 2, YVTestWaitMs);
    // The editor names the owner the list follows.
    QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("owner"))->text(), QStringLiteral("Valve 2"));
    QCOMPARE(editor->linkedKeys(), QStringList{QStringLiteral("PC")});
    // A saved change reads the list again.
    YVQDtoModel *units = editor->candidates();
    for (int row = 0; row < units->rowCount(); ++row) {
        if (units->item(row, 0)->data(YVQDtoModel::KeyRole).toString() == QLatin1String("KG"))
            units->item(row, 0)->setCheckState(Qt::Checked);
    }
    editor->saveInfo();
    QVERIFY(waitForRows(&list, 2));
    QCOMPARE(unitsOf(QStringLiteral("P102")), (QStringList{QStringLiteral("KG"), QStringLiteral("PC")}));
    QTRY_VERIFY_WITH_TIMEOUT(!guard, YVTestWaitMs);

    // The owner gone, the list empties and its action (still enabled once loaded) says what is
    // missing instead of opening an editor.
    list.followOwner(QString(), QString());
    QVERIFY(waitForRows(&list, 0));
    QVERIFY(list.getToolbar()->isEnabled());
    config->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Choose a part first."));
    QVERIFY(!host.findChild<YVQLinkEditor *>());
}

QTEST_MAIN(TstKitWindows)
#include "tst_kitwindows.moc"
