/*
 * Drives a list view against a local HTTP server and checks its paging, search, sorting, failure
 * line, context menu, printing, layout and ownership of models. A test refreshes a pane or
 * triggers one of its paging actions; the pane sends its page parameters, answer() builds that
 * page out of 25 generated ships, and the reply becomes a model which the view installs. The pane
 * then emits replied(), which the waiting helpers listen for, so checks made after them see the
 * finished state. The server, its failure switch and the scripted dialogs are shared by the tests;
 * init() clears the requests, the switch and the recorded dialogs before each of them.
 */
#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"
#include "YVQNoticeLine.h"
#include "YVQPushButton.h"
#include "YVQSearch.h"
#include "YVQTableView.h"
#include "YVTestWait.h"
#include "ZQPreviewDialog.h"

#include <YVQDataEngine.h>
#include <YVQDtoModel.h>
#include <YVQDtoObject.h>
#include <YVQDtoPage.h>
#include <YVQDtoRtn.h>
#include <YVQSignalObject.h>
#include <YVTestHttpServer.h>

#include <QCheckBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSplitter>
#include <QStyleFactory>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

// One row of the ship list. The property names are the same words as the JSON fields written by
// answer() and the names passed to setShowProperties(), so a change to one has to be made in all
// of these places.
class ShipRecord : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString shipNo READ shipNo WRITE setShipNo)
    Q_PROPERTY(QString shipName READ shipName WRITE setShipName)
    Q_PROPERTY(QString shipType READ shipType WRITE setShipType)
public:
    explicit ShipRecord(QObject *parent = nullptr)
        : YVQDtoObject(parent)
    {}
    // Returns a fresh record without a parent, so code that knows only the base class can make
    // another of the same type.
    YVQDtoObject *getInstance() override { return new ShipRecord; }
    QString shipNo() const { return m_shipNo; }
    void setShipNo(const QString &v) { m_shipNo = v; }
    QString shipName() const { return m_shipName; }
    void setShipName(const QString &v) { m_shipName = v; }
    QString shipType() const { return m_shipType; }
    void setShipType(const QString &v) { m_shipType = v; }

private:
    QString m_shipNo, m_shipName, m_shipType;
};

// A list pane as the plug-ins write them: refresh() sends the request with the paging parameters,
// the reply fills a record model and hands it over.
class ShipListPane : public YVQDataListView
{
    Q_OBJECT
public:
    // The paging flag goes straight to the base class. The sort tests pass false, because a paged
    // list leaves its rows in the server's order while an unpaged one sorts them itself.
    explicit ShipListPane(const QString &url, bool paging = true)
        : YVQDataListView(nullptr, paging)
        , m_url(url)
    {}

    // Public here, so a test can hand over a model of its own without any request. The pane
    // becomes the owner of the model it is given.
    void updateModel(YVQDtoModel *model) override { installModel(model); }

    // Read again at every reply. A change reaches the model with the next answer, and so shows up
    // in the sort parameter only in the request after that one.
    QString keyProperty = QStringLiteral("shipNo");
    // The parameters of the latest request as they were sent, so a test can check the page asked
    // for without taking the body apart.
    QMap<QString, QString> lastParams;

signals:
    // Emitted last, and for failed answers as well, so a listener finds the pane in its final
    // state whichever way the request went.
    void replied();

public slots:
    // The reply is connected before the request is sent, so an answer that comes while send() is
    // still running is not lost. The signal object is given back in reply().
    void refresh() override
    {
        lastParams = getPageParams();
        YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
        YVQSignalObject *request = engine->getSignalObject();
        connect(request, &YVQSignalObject::notify, this, &ShipListPane::reply);
        engine->send(request, m_url, QStringLiteral("shipList"), lastParams);
    }

private:
    // Turns the answer into a new model on each call; the old one is not refilled. The prototype
    // is a local that ends with the block, while the model lives on in the view.
    void reply(YVQSignalObject *request)
    {
        // A failed answer skips the whole block. The line in the list, the emptied table and the
        // blank page label that failedReplyIsSaidInTheList() expects therefore have to come from
        // acceptReply().
        if (acceptReply(request->getReplyStatus(), request->getRtn())) {
            setPageFromPlugin({{QStringLiteral("pageCurrent"), request->getPage()->curPage()},
                               {QStringLiteral("pageCnt"), request->getPage()->pageCnt()}});
            ShipRecord prototype;
            prototype.setKeyProperty(keyProperty);
            prototype.setShowProperties(
                {QStringLiteral("shipNo"), QStringLiteral("shipName"), QStringLiteral("shipType")});
            prototype.setPropertyAlias({{QStringLiteral("shipName"), QStringLiteral("Ship Name")}});
            YVQDtoModel *model = new YVQDtoModel(nullptr, &prototype);
            QVariant data = request->getReplyData();
            model->fillDataToList(&data);
            updateModel(model);
            // Has to follow updateModel(), because the row to be made current is looked for among
            // the new rows.
            setTableRow();
        }
        // Given back on both paths and only after the last use of the request. The signal comes
        // after it, so a test that goes on from there finds no request still held.
        YVQDataEngine::getYVQDataEngine()->releaseSignalObject(request);
        emit replied();
    }

    QString m_url;
};

class TestDataListView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newViewState();
    void pagesThroughRecords();
    void goToPage();
    void allDisplay();
    void searchFiltersLastReply();
    void closedViewFreesLongListInSlices();
    void reselectsSavedKey();
    void failedReplyIsSaidInTheList();
    void sortKeyFollowsPrototype();
    void ownsInstalledModels();
    void contextMenuOffersToolbarActions();
    void printsThroughPreview();
    void printOpensRealPreview_data();
    void printOpensRealPreview();
    void sortArrowFollowsRows();
    void headerClickSortsLongListAside();
    void pagesKeepTheServersOrder();
    void squeezedPaneKeepsItsRows();
    void narrowPagingBarKeepsItsControls();
    void pagingBarDecidesAgainWhenItsCountArrives();
    void viewWithoutPaging();

private:
    bool refreshAndWait(ShipListPane &pane);
    bool triggerAndWait(ShipListPane &pane, QAction *action);
    QAction *pagingAction(ShipListPane &pane, const QString &toolTip);
    QList<bool> enabledStates(ShipListPane &pane);
    QStringList shownKeys(ShipListPane &pane);
    QStringList shownColumn(ShipListPane &pane, int column);
    QString pageLabel(ShipListPane &pane);
    YVTestReply answer(const YVTestRequest &request);

    // One server for all tests. Its handler runs in this object, which owns the server, so the
    // captured pointer stays valid as long as the server does.
    YVTestHttpServer m_server;
    // Read by answer() at each request: once set, every answer is a failure until it is cleared,
    // and init() clears it before each test.
    bool m_fail = false;
};

// Dialogs are scripted for the whole run, so a warning box or a preview does not stop the tests.
// Only printOpensRealPreview() turns this off, and it turns it on again itself.
void TestDataListView::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setHandler([this](const YVTestRequest &request) { return answer(request); });
    YVQDialogSeam::setScripted(true);
}

void TestDataListView::init()
{
    m_fail = false;
    m_server.clearRequests();
    YVQDialogSeam::reset();
}

// 25 ships, paged by "curPage" and "pageSize"; without "curPage" every ship at once.
YVTestReply TestDataListView::answer(const YVTestRequest &request)
{
    const QUrlQuery form(QString::fromUtf8(request.body));
    QJsonObject rtn{
        {QStringLiteral("status"), m_fail ? QStringLiteral("failed") : QStringLiteral("success")},
        {QStringLiteral("errorCode"), m_fail ? QStringLiteral("E01") : QString()},
        {QStringLiteral("message"), m_fail ? QStringLiteral("The ship list cannot be read.") : QString()}};
    // A failure carries the status and message alone, with neither page data nor ships, so the
    // pane gets nothing it could show.
    if (m_fail)
        return YVTestReply::json(QJsonDocument(QJsonObject{{QStringLiteral("rtn"), rtn}}).toJson());
    const int total = 25;
    const bool all = !form.hasQueryItem(QStringLiteral("curPage"));
    // A request with "curPage" needs a positive "pageSize" too: a missing one reads as 0, and the
    // size is the divisor below.
    const int size = all ? total : form.queryItemValue(QStringLiteral("pageSize")).toInt();
    // Rounds up, so a part page counts: 25 ships at 10 a page give (25 + 9) / 10 = 3 pages, and
    // all at once give (25 + 24) / 25 = 1. A page asked for outside this range is moved to the
    // nearest end, so 9 is answered with page 3.
    const int pages = (total + size - 1) / size;
    const int page = all ? 1 : qBound(1, form.queryItemValue(QStringLiteral("curPage")).toInt(), pages);
    QJsonArray ships;
    // Ships count from 1. Page 3 of size 10 starts at 2 * 10 + 1 = 21 and stops at 25, the smaller
    // of 25 and 30.
    for (int i = (page - 1) * size + 1; i <= qMin(total, page * size); ++i) {
        // The numbers are padded to two digits, so their order as text is their order as numbers.
        // The names are not, so "Ship 10" sorts before "Ship 2". Even numbers are tankers and odd
        // ones bulk carriers; the search test counts on all of this.
        ships.append(QJsonObject{
            {QStringLiteral("shipNo"), QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("shipName"), QStringLiteral("Ship %1").arg(i)},
            {QStringLiteral("shipType"), i % 2 ? QStringLiteral("Bulk") : QStringLiteral("Tanker")}});
    }
    // This is the count of the ships in this answer, 5 on the last page, while "totalCnt" below
    // stays at 25. Counts are sent as text.
    rtn.insert(QStringLiteral("recordCount"), QString::number(ships.size()));
    QJsonObject pageInfo{{QStringLiteral("pageCnt"), QString::number(pages)},
                         {QStringLiteral("curPage"), QString::number(page)},
                         {QStringLiteral("pageSize"), QString::number(size)},
                         {QStringLiteral("totalCnt"), QString::number(total)}};
    QJsonObject body{{QStringLiteral("rtn"), rtn},
                     {QStringLiteral("page"), pageInfo},
                     {QStringLiteral("shipList"), ships}};
    return YVTestReply::json(QJsonDocument(body).toJson());
}

// The spy is set up before the refresh. If the answer has already come when refresh() returns,
// waiting would look for a second one, so the count is checked first. Returns false when nothing
// comes within the time limit.
bool TestDataListView::refreshAndWait(ShipListPane &pane)
{
    QSignalSpy replied(&pane, &ShipListPane::replied);
    pane.refresh();
    return replied.count() > 0 || replied.wait(YVTestWaitMs);
}

// Does the same for an action that makes the pane ask the server. It must not be used for an
// action that sends nothing, as it would wait out the time limit and return false.
bool TestDataListView::triggerAndWait(ShipListPane &pane, QAction *action)
{
    QSignalSpy replied(&pane, &ShipListPane::replied);
    action->trigger();
    return replied.count() > 0 || replied.wait(YVTestWaitMs);
}

// The paging actions are told apart by their tool tips, and being checkable sets them apart from
// other actions with the same tip. Gives null when there is none, as in a view without paging.
QAction *TestDataListView::pagingAction(ShipListPane &pane, const QString &toolTip)
{
    for (QAction *action : pane.findChildren<QAction *>()) {
        if (action->toolTip() == toolTip && action->isCheckable())
            return action;
    }
    return nullptr;
}

// first, previous, next, last, go to
QList<bool> TestDataListView::enabledStates(ShipListPane &pane)
{
    // The order of the tips fixes the meaning of the lists the tests compare with: {false, false,
    // true, true, true} is the first page of several. The pane must have been made with paging,
    // since each action is used without asking whether it was found.
    QList<bool> states;
    for (const char *tip : {"Index", "Previous", "Next", "Last", "Goto"})
        states << pagingAction(pane, QLatin1String(tip))->isEnabled();
    return states;
}

// Sorted, so it tells which rows are shown but not in which order; a test about order uses
// shownColumn() or columnTexts(). Its first entry is the smallest key of the page. A table without
// a model gives an empty list.
QStringList TestDataListView::shownKeys(ShipListPane &pane)
{
    QStringList keys;
    QAbstractItemModel *model = pane.getTableView()->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        keys << model->index(row, 0).data().toString();
    keys.sort();
    return keys;
}

// A column's texts in the order shown.
QStringList TestDataListView::shownColumn(ShipListPane &pane, int column)
{
    QStringList texts;
    QAbstractItemModel *model = pane.getTableView()->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

QString TestDataListView::pageLabel(ShipListPane &pane)
{
    return pane.findChild<QLabel *>(QStringLiteral("pageLabel"))->text();
}

// Before any answer there is no page to move to, so all paging actions are off, the label is empty
// and the search bar is hidden. The parameters for the first request are there already.
void TestDataListView::newViewState()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QCOMPARE(enabledStates(pane), QList<bool>({false, false, false, false, false}));
    QCOMPARE(pageLabel(pane), QString());
    QVERIFY(pane.getSearchBar()->isHidden());
    const QMap<QString, QString> expected{{QStringLiteral("curPage"), QStringLiteral("1")},
                                          {QStringLiteral("pageSize"), QStringLiteral("10")}};
    QCOMPARE(pane.getPageParams(), expected);
}

void TestDataListView::pagesThroughRecords()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QVERIFY(refreshAndWait(pane));
    // The first request knows no prototype yet, so it carries no sort key.
    QCOMPARE(QString::fromUtf8(m_server.lastRequest().body), QStringLiteral("curPage=1&pageSize=10&"));
    QCOMPARE(shownKeys(pane).size(), 10);
    QCOMPARE(pageLabel(pane), QStringLiteral("1/3"));
    // On page 1 there is nothing before, so the first two actions are off. On a middle page all
    // five are on, and on the last page the third and fourth are off.
    QCOMPARE(enabledStates(pane), QList<bool>({false, false, true, true, true}));
    QVERIFY(!pane.getSearchBar()->isHidden());

    QVERIFY(triggerAndWait(pane, pagingAction(pane, QStringLiteral("Next"))));
    // The first answer brought the prototype, so its key property now gives the sort parameter
    // "shipNoAod". The parameters are held in a QMap, so they go out in the order of their names.
    QCOMPARE(QString::fromUtf8(m_server.lastRequest().body),
             QStringLiteral("curPage=2&pageSize=10&shipNoAod=DESC&"));
    QCOMPARE(shownKeys(pane).first(), QStringLiteral("S11"));
    QCOMPARE(pageLabel(pane), QStringLiteral("2/3"));
    QCOMPARE(enabledStates(pane), QList<bool>({true, true, true, true, true}));
    // Paging actions are checkable, but they must not stay pressed once the move is made.
    QVERIFY(!pagingAction(pane, QStringLiteral("Next"))->isChecked());

    QVERIFY(triggerAndWait(pane, pagingAction(pane, QStringLiteral("Last"))));
    QCOMPARE(pane.lastParams.value(QStringLiteral("curPage")), QStringLiteral("3"));
    QCOMPARE(shownKeys(pane), QStringList({"S21", "S22", "S23", "S24", "S25"}));
    QCOMPARE(pageLabel(pane), QStringLiteral("3/3"));
    QCOMPARE(enabledStates(pane), QList<bool>({true, true, false, false, true}));

    QVERIFY(triggerAndWait(pane, pagingAction(pane, QStringLiteral("Previous"))));
    QCOMPARE(pane.lastParams.value(QStringLiteral("curPage")), QStringLiteral("2"));
    QVERIFY(triggerAndWait(pane, pagingAction(pane, QStringLiteral("Index"))));
    QCOMPARE(pane.lastParams.value(QStringLiteral("curPage")), QStringLiteral("1"));
    QCOMPARE(shownKeys(pane).first(), QStringLiteral("S01"));

    // A plain refresh starts again at page 1.
    QVERIFY(triggerAndWait(pane, pagingAction(pane, QStringLiteral("Next"))));
    QVERIFY(refreshAndWait(pane));
    QCOMPARE(pane.lastParams.value(QStringLiteral("curPage")), QStringLiteral("1"));

    // A reply map without a page count leaves the label as it was.
    pane.setPageFromPlugin({{QStringLiteral("pageCurrent"), QStringLiteral("2")}});
    QCOMPARE(pageLabel(pane), QStringLiteral("1/3"));
}

void TestDataListView::goToPage()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QVERIFY(refreshAndWait(pane));
    YVQLineEdit *pageEdit = pane.findChild<YVQLineEdit *>(QStringLiteral("pageEdit"));
    QAction *goTo = pagingAction(pane, QStringLiteral("Goto"));

    // One entry in the page field and what should come of it. An empty warning means that no box
    // may open.
    struct Case
    {
        QString input;
        QString warning; // empty: the move is made
        QString page;    // the page then asked for
    };
    const QList<Case> cases = {
        {QString(), QStringLiteral("Please input page which will go to."), QStringLiteral("1")},
        {QStringLiteral("9"), QStringLiteral("This page can't be more than page count."),
         QStringLiteral("1")},
        // Past the int range: too large, not page 0.
        {QStringLiteral("99999999999"), QStringLiteral("This page can't be more than page count."),
         QStringLiteral("1")},
        {QStringLiteral("3"), QString(), QStringLiteral("3")},
        {QStringLiteral("2"), QString(), QStringLiteral("2")},
    };
    // All cases run one after another on the same pane, so the order counts: the first three are
    // refused while page 1 is shown, then the pane goes to 3 and back to 2. A refused entry still
    // leads to a request, for page 1, so waiting for a reply works in every case.
    for (const Case &c : cases) {
        YVQDialogSeam::reset();
        pageEdit->setText(c.input);
        QVERIFY(triggerAndWait(pane, goTo));
        if (c.warning.isEmpty()) {
            QCOMPARE(YVQDialogSeam::shownCount(), 0);
        } else {
            QCOMPARE(YVQDialogSeam::shownCount(), 1);
            QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Warning"));
            QCOMPARE(YVQDialogSeam::lastShown().text, c.warning);
            QCOMPARE(YVQDialogSeam::lastShown().icon, int(QMessageBox::Warning));
        }
        QCOMPARE(pane.lastParams.value(QStringLiteral("curPage")), c.page);
        QCOMPARE(pageLabel(pane), c.page + QStringLiteral("/3"));
    }
}

void TestDataListView::allDisplay()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QVERIFY(refreshAndWait(pane));
    QCheckBox *allBox = pane.findChild<QCheckBox *>(QStringLiteral("allDisplayBox"));
    QSignalSpy replied(&pane, &ShipListPane::replied);
    // Ticking the box sends the request by itself, so there is only the reply to wait for.
    allBox->setChecked(true);
    QVERIFY(replied.wait(YVTestWaitMs));
    // Both paging parameters are left out, not just the page. answer() takes the missing "curPage"
    // to mean all ships and reports them as one page, hence "1/1" with every paging action off.
    QCOMPARE(QString::fromUtf8(m_server.lastRequest().body), QStringLiteral("shipNoAod=DESC&"));
    QCOMPARE(shownKeys(pane).size(), 25);
    QCOMPARE(enabledStates(pane), QList<bool>({false, false, false, false, false}));
    QVERIFY(pane.findChild<YVQLineEdit *>(QStringLiteral("pageEdit"))->isReadOnly());
    QCOMPARE(pageLabel(pane), QStringLiteral("1/1"));

    // Unticking asks again, and the paged list starts over at page 1. The spy's wait() returns on
    // the next signal after the call, so it can be used a second time.
    allBox->setChecked(false);
    QVERIFY(replied.wait(YVTestWaitMs));
    QCOMPARE(pane.lastParams.value(QStringLiteral("curPage")), QStringLiteral("1"));
    QCOMPARE(shownKeys(pane).size(), 10);
    QVERIFY(!pane.findChild<YVQLineEdit *>(QStringLiteral("pageEdit"))->isReadOnly());
    QCOMPARE(enabledStates(pane), QList<bool>({false, false, true, true, true}));
}

void TestDataListView::searchFiltersLastReply()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QVERIFY(refreshAndWait(pane));
    YVQDtoModel *data = pane.getDataModel();
    YVQSearch *search = pane.getSearchBar();
    YVQComboBox *chooser = search->findChild<YVQComboBox *>();
    YVQLineEdit *text = search->findChild<YVQLineEdit *>();
    YVQPushButton *go = search->findChild<YVQPushButton *>();

    // Ordered by field name, not by column: "_All_" comes before names starting in lower case.
    QStringList titles;
    for (int i = 0; i < chooser->count(); ++i)
        titles << chooser->itemText(i);
    // Only "shipName" was given an alias, so the other fields show their plain names. "shipName"
    // stands before "shipNo" because "a" comes before "o".
    QCOMPARE(titles, QStringList({"All", "Ship Name", "shipNo", "shipType"}));

    const int requestsBefore = m_server.requestCount();
    // Chosen by the field name kept as the item's data, since the text shown may be an alias.
    chooser->setCurrentIndex(chooser->findData(QStringLiteral("shipType")));
    text->setText(QStringLiteral("Tanker"));
    QTest::mouseClick(go, Qt::LeftButton);
    // Only the ten loaded rows are searched. The tankers among them are the even numbers up to 10;
    // S12 and later are on other pages and are not found.
    QTRY_COMPARE(shownKeys(pane), QStringList({"S02", "S04", "S06", "S08", "S10"}));
    QCOMPARE(pane.getDataModel(), data); // the unfiltered reply stays the data model
    QCOMPARE(data->rowCount(), 10);      // and keeps its rows: the table shows some of them
    QVERIFY(pane.isFiltered());
    // The first row shown is current; a sort orders the rows the search kept.
    QVERIFY(pane.getTableView()->currentIndex().isValid());
    QCOMPARE(pane.getTableView()->currentIndex().row(), 0);
    pane.getTableView()->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(shownColumn(pane, 1), QStringList({"Ship 10", "Ship 2", "Ship 4", "Ship 6", "Ship 8"}));
    pane.getTableView()->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(shownColumn(pane, 0), QStringList({"S10", "S08", "S06", "S04", "S02"}));

    // A field's search is letter case significant.
    text->setText(QStringLiteral("tanker"));
    QTest::mouseClick(go, Qt::LeftButton);
    QTRY_COMPARE(shownKeys(pane), QStringList());
    // With no row left there is none to be current, so the old index must not linger.
    QVERIFY(!pane.getTableView()->currentIndex().isValid());

    chooser->setCurrentIndex(chooser->findData(QStringLiteral("_All_")));
    // A search over all fields ignores letter case and matches part of a text: "ship 1" finds
    // "Ship 1" and "Ship 10". The Return key does the same as the button.
    text->setText(QStringLiteral("ship 1"));
    QTest::keyClick(text, Qt::Key_Return);
    QTRY_COMPARE(shownKeys(pane), QStringList({"S01", "S10"}));

    // Searching for an empty text lifts the filter and brings back the ten rows without a request.
    text->clear();
    QTest::mouseClick(go, Qt::LeftButton);
    QTRY_COMPARE(shownKeys(pane).size(), 10);
    QVERIFY(!pane.isFiltered());
    QCOMPARE(m_server.requestCount(), requestsBefore); // filtering asks the server nothing

    // A new answer shows every row of its own, and the search text goes.
    text->setText(QStringLiteral("Tanker"));
    chooser->setCurrentIndex(chooser->findData(QStringLiteral("shipType")));
    QTest::mouseClick(go, Qt::LeftButton);
    QTRY_COMPARE(shownKeys(pane).size(), 5);
    QVERIFY(refreshAndWait(pane));
    QCOMPARE(shownKeys(pane).size(), 10);
    QVERIFY(!pane.isFiltered());
    QCOMPARE(text->text(), QString());
}

// A view that goes leaves a long list's rows to go a slice at a time after it, a short one's at
// once.
void TestDataListView::closedViewFreesLongListInSlices()
{
    ShipRecord prototype;
    prototype.setKeyProperty(QStringLiteral("shipNo"));
    prototype.setShowProperties({QStringLiteral("shipNo"), QStringLiteral("shipName")});
    QVariantList ships;
    // Three slices' worth of rows, so that freeing them has to take at least three turns of the
    // loop below.
    for (int i = 0; i < 3 * YVQDtoModel::DeleteSliceRows; ++i)
        ships << QVariantMap{{QStringLiteral("shipNo"), QStringLiteral("S%1").arg(i)},
                             {QStringLiteral("shipName"), QStringLiteral("Ship %1").arg(i)}};
    // Declared outside the block, so that it can watch the model after the pane has gone.
    QPointer<YVQDtoModel> rows;
    {
        ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
        auto *model = new YVQDtoModel(nullptr, &prototype);
        QVariant data = ships;
        QVERIFY(model->fillDataToList(&data));
        pane.updateModel(model);
        rows = model;
        QCOMPARE(pane.getTableView()->model()->rowCount(), ships.size());
    }
    QVERIFY(rows);
    // The closing view hands the long list to the application object. Otherwise the model would be
    // destroyed at once as a child of the pane, with all its rows in one go.
    QCOMPARE(rows->parent(), QCoreApplication::instance());
    int turns = 0;
    // No event loop runs here, so each turn delivers the posted events by hand. Deferred deletes
    // have to be named in a call of their own, because the plain call does not carry them out
    // here. The limit of 100 ends the loop if the rows are never freed.
    while (rows && turns < 100) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++turns;
    }
    QVERIFY(!rows);
    QVERIFY2(turns >= 3, qPrintable(QString::number(turns)));
}

void TestDataListView::reselectsSavedKey()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QVERIFY(refreshAndWait(pane));
    QSignalSpy replied(&pane, &ShipListPane::replied);
    // Saves the key and starts the refresh itself, so the test only waits. S07 is on page 1 and
    // becomes current with this answer.
    pane.getModifyKey(QStringLiteral("S07"), 1);
    QVERIFY(replied.wait(YVTestWaitMs));
    QModelIndex current = pane.getTableView()->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(current.data(YVQDtoModel::KeyRole).toString(), QStringLiteral("S07"));

    // A key the reply does not hold waits for a later reply.
    pane.getModifyKey(QStringLiteral("S17"), 1);
    QVERIFY(replied.wait(YVTestWaitMs));
    // Page 1 holds S01 to S10, so S17 is not there and no row may be current instead. The key
    // stays saved until page 2 brings it.
    QVERIFY(!pane.getTableView()->currentIndex().isValid());
    QVERIFY(triggerAndWait(pane, pagingAction(pane, QStringLiteral("Next"))));
    QCOMPARE(pane.getTableView()->currentIndex().data(YVQDtoModel::KeyRole).toString(),
             QStringLiteral("S17"));
}

// A failed read is said in the list's own line, each time, and no row of the earlier answer stays
// under the page that was not read; no box opens. The next answer clears the line.
void TestDataListView::failedReplyIsSaidInTheList()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QVERIFY(refreshAndWait(pane));
    QVERIFY(pane.noticeLine()->isHidden());
    QCOMPARE(pageLabel(pane), QStringLiteral("1/3"));
    m_fail = true;
    // The first failure comes from a move to the next page and the second from a plain refresh,
    // since the first one has turned the paging actions off. The line is cleared before each, so
    // the second failure has to write it again.
    for (int time = 0; time < 2; ++time) {
        pane.noticeLine()->clear();
        QVERIFY(time == 0 ? triggerAndWait(pane, pagingAction(pane, QStringLiteral("Next")))
                          : refreshAndWait(pane));
        QVERIFY(!pane.noticeLine()->isHidden());
        QCOMPARE(pane.noticeLine()->text(),
                 QStringLiteral("Could not be read: The ship list cannot be read."));
        QCOMPARE(shownKeys(pane).size(), 0);
        // Nor does the page record of the earlier answer stay: no "1/3" over no rows, no page to
        // move to from there.
        QCOMPARE(pageLabel(pane), QString());
        QCOMPARE(enabledStates(pane), QList<bool>({false, false, false, false, false}));
    }
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    m_fail = false;
    QVERIFY(refreshAndWait(pane));
    QVERIFY(pane.noticeLine()->isHidden());
    QCOMPARE(shownKeys(pane).size(), 10);

    // A network failure takes the same path, with the engine's words.
    ShipListPane offline(QStringLiteral("http://127.0.0.1:1/equ/shipList"));
    QVERIFY(refreshAndWait(offline));
    QVERIFY2(offline.noticeLine()->text().startsWith(QLatin1String("Could not be read: Connection Refused")),
             qPrintable(offline.noticeLine()->text()));
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TestDataListView::sortKeyFollowsPrototype()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QVERIFY(refreshAndWait(pane));
    // Two refreshes are needed: the first answer brings the prototype, and only the request after
    // it can name the key. The same holds below, when the key property is changed.
    QVERIFY(refreshAndWait(pane));
    QCOMPARE(pane.lastParams.value(QStringLiteral("shipNoAod")), QStringLiteral("DESC"));
    pane.keyProperty = QStringLiteral("shipName");
    QVERIFY(refreshAndWait(pane)); // installs the model of the new prototype
    QVERIFY(refreshAndWait(pane));
    QCOMPARE(pane.lastParams.value(QStringLiteral("shipNameAod")), QStringLiteral("DESC"));
    QVERIFY(!pane.lastParams.contains(QStringLiteral("shipNoAod")));
    QCOMPARE(QString::fromUtf8(m_server.lastRequest().body),
             QStringLiteral("curPage=1&pageSize=10&shipNameAod=DESC&"));
}

void TestDataListView::ownsInstalledModels()
{
    // These turn null when a model is destroyed, so the test can tell a freed model from one
    // merely no longer shown.
    QPointer<YVQDtoModel> first;
    QPointer<YVQDtoModel> second;
    {
        ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
        QVERIFY(refreshAndWait(pane));
        first = pane.getDataModel();
        QVERIFY(refreshAndWait(pane));
        second = pane.getDataModel();
        QVERIFY(second);
        QVERIFY(!first); // replaced, so freed
        QCOMPARE(second->parent(), &pane);

        // A pane that frees the old model itself is not freed twice.
        QVERIFY(refreshAndWait(pane));
        // After this the view must hold no pointer to the dead model, neither as its data nor as
        // the model of the table, and the next answer must install a new one as usual.
        delete pane.getDataModel();
        QVERIFY(!pane.getDataModel());
        QVERIFY(!pane.getTableModel());
        QVERIFY(refreshAndWait(pane));
        QVERIFY(pane.getDataModel());
    }
    QVERIFY(!second);
}

void TestDataListView::contextMenuOffersToolbarActions()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    pane.show();
    QTableView *table = pane.getTableView();
    pane.getToolbar()->setEnabled(false);
    // Emitting the table's signal stands in for the right click. With the toolbar disabled no menu
    // may be made. Only direct children of the pane are looked for, so menus belonging to inner
    // widgets do not count.
    emit table->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(!pane.findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly));

    pane.getToolbar()->setEnabled(true);
    emit table->customContextMenuRequested(QPoint(5, 5));
    QMenu *menu = pane.findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(menu);
    // The menu holds the same action objects in the same order, not copies, so a trigger or a
    // change of state is shared with the toolbar.
    QCOMPARE(menu->actions(), pane.getToolbar()->actions());
    menu->close();

    // Built once: actions added later do not appear.
    pane.getToolbar()->addActionByName(QStringLiteral("LATER"), QStringLiteral("Later"), QString());
    emit table->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(pane.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // Five actions were there when the menu was built. The one added since is in the toolbar but
    // must not be in the menu, and the second request must reuse the menu instead of adding
    // another.
    QCOMPARE(menu->actions().size(), 5);
    menu->close();
}

void TestDataListView::printsThroughPreview()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QVERIFY(refreshAndWait(pane));
    // The starting values are ones a real preview would not give, so the checks fail if the
    // handler is not called or gets another kind of dialog.
    QString header;
    int grid = -1;
    int pages = -1;
    bool icon = false;
    YVQDialogSeam::setDialogHandler([&](QDialog *dialog) {
        auto *preview = qobject_cast<ZQPreviewDialog *>(dialog);
        if (preview) {
            header = preview->headerText();
            grid = preview->gridMode();
            pages = preview->pageCount();
            icon = !preview->windowIcon().isNull();
        }
        // The handler answers in place of the user, and the preview is closed as if it had been
        // cancelled.
        return int(QDialog::Rejected);
    });
    pane.openPrintDlg(QStringLiteral("Ship List"));
    QCOMPARE(header, QStringLiteral("Ship List"));
    QCOMPARE(grid, int(ZQPreviewDialog::NoGrid));
    QCOMPARE(pages, 1);
    QVERIFY(icon);

    // The toolbar's Print action opens the preview without a title.
    header = QStringLiteral("unchanged");
    pane.getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_PRINT"))->trigger();
    QCOMPARE(header, QString());
    QCOMPARE(YVQDialogSeam::lastShown().kind, YVQShownDialog::Dialog);
}

void TestDataListView::printOpensRealPreview_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Cancel button") << false;
}

// The preview really runs (nothing scripted): it opens modally with its page and buttons, and
// Escape or Cancel closes it.
void TestDataListView::printOpensRealPreview()
{
    QFETCH(bool, byEscape);
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QVERIFY(refreshAndWait(pane));
    // Without scripting the preview is a real modal dialog, and trigger() below returns only after
    // it has closed.
    YVQDialogSeam::setScripted(false);
    QStringList buttons;
    bool pageShown = false;
    QString modalClass;
    bool closed = false;
    // Queued before the trigger and run by the dialog's own event loop. The variables are captured
    // by reference, which works because this function is held in trigger() meanwhile.
    QTimer::singleShot(0, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // If no dialog came up, the values stay as they were set and the checks after the trigger
        // fail.
        if (!modal)
            return;
        modalClass = QString::fromLatin1(modal->metaObject()->className());
        for (QPushButton *button : modal->findChildren<QPushButton *>()) {
            if (button->isVisible())
                buttons << button->objectName();
        }
        auto *view = modal->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
        pageShown = view && view->isVisible() && view->scene() && !view->scene()->items().isEmpty();
        auto *cancel = modal->findChild<QPushButton *>(QStringLiteral("cancelPushButton"));
        // Escape is also used when the Cancel button cannot be found, so that the dialog is closed
        // in any case.
        if (byEscape || !cancel)
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            cancel->click();
        closed = !modal->isVisible();
        if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && !closed)
            dialog->reject(); // never leave the test hanging on a dialog that failed to close
    });
    pane.getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_PRINT"))->trigger();
    // Set back before the first check, because a failing check leaves the function at once and
    // later tests would then meet real dialogs.
    YVQDialogSeam::setScripted(true);
    QCOMPARE(modalClass, QStringLiteral("ZQPreviewDialog"));
    QVERIFY(pageShown);
    buttons.sort();
    QCOMPARE(buttons, QStringList({QStringLiteral("cancelPushButton"), QStringLiteral("okPushButton")}));
    QVERIFY(closed);
}

// In a splitter that gives it little room the pane keeps the width its toolbar and paging row
// want: no action folds behind an extension button.
namespace {

// Which way the header's sort arrow points in a section as drawn: 1 down, -1 up, 0 none. The arrow
// is the dark shape at the section's right end; its wide side is its base.
int arrowDirection(QHeaderView *header, int section)
{
    // The header is painted over white, so that only what it draws can count as dark.
    QImage image(header->viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    header->viewport()->render(&image);
    // Two pixels are left off at the right end to keep the section's border out of the count. The
    // 24 pixels before that are searched, so the title must not reach into them; the caller makes
    // the sections 200 wide.
    const int right = header->sectionViewportPosition(section) + header->sectionSize(section) - 2;
    QList<int> widths;
    // Notes the count of dark pixels for each line that has any, from top to bottom.
    for (int y = 0; y < image.height(); ++y) {
        int width = 0;
        for (int x = right - 24; x < right; ++x)
            width += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        if (width > 0)
            widths << width;
    }
    // An arrow needs at least two lines, and its ends must differ in width. Widths of 7, 5, 3, 1
    // have the base on top and give 1, down; 1, 3, 5, 7 give -1, up.
    if (widths.size() < 2 || widths.first() == widths.last())
        return 0;
    return widths.first() > widths.last() ? 1 : -1;
}

// Reads the rows in the order shown, straight from a table view. The view must have a model.
QStringList columnTexts(QTableView *view, int column)
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, column).data().toString();
    return texts;
}

} // namespace

void TestDataListView::sortArrowFollowsRows()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")), false);
    // A fixed style gives the arrow the same shape on every platform. A style set on a widget does
    // not pass to its children, so the header is given it separately.
    pane.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    pane.resize(700, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QTableView *view = pane.getTableView();
    QHeaderView *header = view->horizontalHeader();
    header->setStyle(pane.style());
    for (int column = 0; column < 3; ++column)
        header->resizeSection(column, 200);

    // The rows come falling, and the arrow points down.
    QVERIFY(refreshAndWait(pane));
    QStringList shown = columnTexts(view, 0);
    // The expected order is made from the rows shown, sorted falling. The same list is turned
    // round for the click and back again for the new load.
    QStringList falling = shown;
    std::sort(falling.begin(), falling.end(), std::greater<QString>());
    QCOMPARE(shown, falling);
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(arrowDirection(header, 0), 1);

    // A click turns the rows and the arrow together.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(0) + 50, header->height() / 2));
    shown = columnTexts(view, 0);
    std::reverse(falling.begin(), falling.end());
    QCOMPARE(shown, falling);
    QCOMPARE(arrowDirection(header, 0), -1);

    // A new load comes falling again, and the arrow says so.
    QVERIFY(refreshAndWait(pane));
    shown = columnTexts(view, 0);
    std::reverse(falling.begin(), falling.end());
    QCOMPARE(shown, falling);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(arrowDirection(header, 0), 1);
}

// A click on a column title of a long list shows its arrow at once and the rows once ordered
// aside, as a stable sort of the rows shown; a second click while one is under way wins.
void TestDataListView::headerClickSortsLongListAside()
{
    // The list is unpaged and filled by hand, as the server's 25 ships are too few for a sort that
    // is done aside.
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")), false);
    pane.resize(700, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    ShipRecord prototype;
    prototype.setKeyProperty(QStringLiteral("shipNo"));
    prototype.setShowProperties(
        {QStringLiteral("shipNo"), QStringLiteral("shipName"), QStringLiteral("shipType")});
    QVariantList ships;
    // The names repeat: (i * 7) % 50 gives "Ship 0" for row 0 and again for row 50. Such ties show
    // whether rows of equal name keep their order.
    for (int i = 0; i < YVQDtoModel::SortSliceCells; ++i)
        ships << QVariantMap{
            {QStringLiteral("shipNo"), QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0'))},
            {QStringLiteral("shipName"), QStringLiteral("Ship %1").arg((i * 7) % 50)},
            {QStringLiteral("crewCount"), (i * 7919) % 97}};
    auto *model = new YVQDtoModel(nullptr, &prototype);
    QVariant data = ships;
    QVERIFY(model->fillDataToList(&data));
    pane.updateModel(model);
    QTableView *view = pane.getTableView();
    QHeaderView *header = view->horizontalHeader();
    for (int column = 0; column < 3; ++column)
        header->resizeSection(column, 200);
    // Clicks in the middle of a section, clear of the edges used for resizing.
    const auto click = [header](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                                 header->height() / 2));
    };
    struct Row
    {
        QString key;
        QString name;
        QString type;
    };
    const auto shownRows = [view] {
        std::vector<Row> rows;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            rows.push_back({view->model()->index(row, 0).data().toString(),
                            view->model()->index(row, 1).data().toString(),
                            view->model()->index(row, 2).data().toString()});
        return rows;
    };
    const auto keysOf = [](const std::vector<Row> &rows) {
        QStringList keys;
        for (const Row &row : rows)
            keys << row.key;
        return keys;
    };

    std::vector<Row> rows = shownRows();
    const QStringList before = keysOf(rows);
    // The expected order is a stable sort of the rows as shown at this moment, so rows of equal
    // name stay as they were. It is worked out before the click.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.name < b.name; });
    const QStringList byName = keysOf(rows);
    click(1);
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // The arrow has moved but the rows must still be in the old order here, which shows that the
    // click did not wait for the sort. The new order comes while the events are processed by the
    // wait below.
    QCOMPARE(columnTexts(view, 0), before);
    QTRY_COMPARE_WITH_TIMEOUT(columnTexts(view, 0), byName, YVTestWaitMs);

    // Types rising, then at once falling: only the falling order comes, over the rows by name.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.type > b.type; });
    const QStringList byType = keysOf(rows);
    click(2);
    click(2);
    QCOMPARE(header->sortIndicatorSection(), 2);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QTRY_COMPARE_WITH_TIMEOUT(columnTexts(view, 0), byType, YVTestWaitMs);
}

// A paged list shows every page in the order the server answers it, as it shows the whole list
// ("All Display"): sorted here, each page would be in an order of its own, and its rows would not
// follow on from the page before. No arrow claims a sort; a click on a column title still sorts.
void TestDataListView::pagesKeepTheServersOrder()
{
    ShipListPane pane(m_server.urlString(QStringLiteral("/equ/shipList")));
    QTableView *view = pane.getTableView();
    QHeaderView *header = view->horizontalHeader();
    QStringList joined;
    QVERIFY(refreshAndWait(pane));
    joined << columnTexts(view, 0);
    // Section -1 means that the header shows no sort arrow.
    QCOMPARE(header->sortIndicatorSection(), -1);
    // Ends at the last page, where the Next action is off: 10, 10 and 5 rows are joined. They are
    // compared unsorted, so a page sorted in any other way would fail.
    while (pagingAction(pane, QStringLiteral("Next"))->isEnabled()) {
        QVERIFY(triggerAndWait(pane, pagingAction(pane, QStringLiteral("Next"))));
        joined << columnTexts(view, 0);
    }
    QStringList served;
    for (int i = 1; i <= 25; ++i)
        served << QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
    QCOMPARE(joined, served);

    QSignalSpy replied(&pane, &ShipListPane::replied);
    pane.findChild<QCheckBox *>(QStringLiteral("allDisplayBox"))->setChecked(true);
    QVERIFY(replied.count() > 0 || replied.wait(YVTestWaitMs));
    QCOMPARE(columnTexts(view, 0), served);
    QCOMPARE(header->sortIndicatorSection(), -1);

    // Sorting by request still works on the same list, so the largest number comes first.
    view->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(columnTexts(view, 0).first(), QStringLiteral("S25"));
}

void TestDataListView::squeezedPaneKeepsItsRows()
{
    QSplitter splitter;
    // Made with new because the splitter becomes its owner when it is added.
    auto *pane = new ShipListPane(m_server.urlString(QStringLiteral("/equ/shipList")));
    // Four long texts widen the toolbar far beyond what the splitter would give the pane.
    for (const char *name : {"ENABLED", "DISABLED", "RESETPWD", "PSNDETAIL"})
        pane->getToolbar()->addActionByName(QLatin1String(name), QStringLiteral("Long action %1").arg(name),
                                            QString());
    splitter.addWidget(pane);
    splitter.addWidget(new QWidget);
    // Shared 1 to 4, the 700 pixels would leave the pane about 140, less than its toolbar wants.
    // Only the pane's own minimum width can keep it wider.
    splitter.setStretchFactor(0, 1);
    splitter.setStretchFactor(1, 4);
    splitter.resize(700, 400);
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    QVERIFY(pane->width() >= pane->getToolbar()->sizeHint().width());
    // The name Qt gives the button behind which a QToolBar hides actions that do not fit. The list
    // must not be empty, or the loop below would pass without having checked anything.
    const QList<QToolButton *> buttons =
        pane->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(!buttons.isEmpty());
    for (QToolButton *extension : buttons)
        QVERIFY(!extension->isVisible());
    QVERIFY(pane->findChild<QLabel *>(QStringLiteral("pageLabel"))->isVisible());
}

void TestDataListView::narrowPagingBarKeepsItsControls()
{
    // At its narrowest the pane keeps every paging control in view, none behind the extension
    // button: the captions "Go to" and "All Display" give way and stay as tool tips; widened,
    // they come back.
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pane = new ShipListPane(m_server.urlString(QStringLiteral("/equ/shipList")));
    layout->addWidget(pane);
    auto *goTo = pane->findChild<QLabel *>();
    for (QLabel *label : pane->findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Go to"))
            goTo = label;
    }
    auto *edit = pane->findChild<QWidget *>(QStringLiteral("pageEdit"));
    auto *box = pane->findChild<QWidget *>(QStringLiteral("allDisplayBox"));
    QVERIFY(goTo && edit && box);
    // The tool tips are there before any caption gives way, so the meaning of the controls is not
    // lost in the narrow bar.
    QCOMPARE(edit->toolTip(), QStringLiteral("Go to"));
    QCOMPARE(box->toolTip(), QStringLiteral("All Display"));
    window.resize(900, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(goTo->isVisible());
    const int wide = pane->width();
    // The pane's own minimum is used instead of a fixed number, so the test holds for any font or
    // style. The layout follows later, hence the waits for the narrower width and for the caption
    // to go.
    window.resize(pane->minimumSizeHint().width(), 300);
    QTRY_VERIFY(pane->width() < wide);
    QTRY_VERIFY(!goTo->isVisible());
    QVERIFY(edit->isVisible() && box->isVisible());
    QVERIFY(pane->findChild<QLabel *>(QStringLiteral("pageLabel"))->isVisible());
    for (QToolButton *extension : pane->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        QTRY_VERIFY(!extension->isVisible());
    window.resize(900, 300);
    QTRY_VERIFY(goTo->isVisible());
}

void TestDataListView::pagingBarDecidesAgainWhenItsCountArrives()
{
    // The captions fit the bar before the first answer; the page count it brings widens the bar,
    // and the captions give way then, not the controls behind the extension button.
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pane = new ShipListPane(m_server.urlString(QStringLiteral("/equ/shipList")));
    layout->addWidget(pane);
    auto *pageLabel = pane->findChild<QLabel *>(QStringLiteral("pageLabel"));
    // A toolbar becomes the parent of the widgets put into it, so the label leads to the paging
    // bar and not to the other toolbar of the pane.
    auto *bar = qobject_cast<QToolBar *>(pageLabel->parentWidget());
    QVERIFY(bar);
    window.resize(900, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Takes away the bar's present width and adds the one it wants, so the bar just fits with an
    // empty page label. In a window of 900 with a bar of 880 that wants 300, the new width would
    // be 320.
    window.resize(window.width() - bar->width() + bar->sizeHint().width(), 300);
    QTRY_COMPARE(bar->width(), bar->sizeHint().width());
    auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    // The button may not exist at all, which is as good as hidden.
    QVERIFY(!extension || !extension->isVisible());
    QVERIFY(refreshAndWait(*pane));
    QCOMPARE(pageLabel->text(), QStringLiteral("1/3"));
    // The label now reads "1/3" and needs room the bar does not have. The check can only pass once
    // the captions have gone and the bar wants no more than it holds.
    QTRY_VERIFY2(
        bar->sizeHint().width() <= bar->width(),
        qPrintable(
            QStringLiteral("%1 px wanted, %2 px held").arg(bar->sizeHint().width()).arg(bar->width())));
    // Delivers layout requests still waiting, so that the checks below see the bar as it is
    // finally laid out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(!extension || !extension->isVisible());
    QVERIFY(pageLabel->isVisible());
    for (const char *name : {"pageEdit", "allDisplayBox"})
        QVERIFY2(pane->findChild<QWidget *>(QLatin1String(name))->isVisible(), name);
}

// Uses the view itself, with paging left at its default. It has none of the paging controls but
// still has its five toolbar actions, and removing these must leave the table's context menu
// policy as it was.
void TestDataListView::viewWithoutPaging()
{
    YVQDataListView view(nullptr);
    QVERIFY(!view.findChild<QCheckBox *>(QStringLiteral("allDisplayBox")));
    QVERIFY(!view.findChild<QLabel *>(QStringLiteral("pageLabel")));
    QCOMPARE(view.getToolbar()->actions().size(), 5);
    view.clearAllActions();
    QVERIFY(view.getToolbar()->actions().isEmpty());
    QCOMPARE(view.getTableView()->contextMenuPolicy(), Qt::CustomContextMenu);
}

// Builds the main function with the application object that widgets need. The moc file is included
// after it because the classes with Q_OBJECT are defined in this source and not in a header.
QTEST_MAIN(TestDataListView)
#include "tst_datalistview.moc"
