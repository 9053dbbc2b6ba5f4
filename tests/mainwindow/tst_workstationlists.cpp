// The work station's list declarations against the framework's records and the window's own slots,
// and each list driven through a work station of its own, without a server: the menu action shows
// it alone, its answers fill its own view and count, a grown answer gives its own notice and a
// double-click reaches its own slot.
#include "YVQWorkStation.h"
#include "YVQWorkStationLists.h"

#include "YVQDialogSeam.h"
#include "YVQReply.h"

#include "YVQDtoObject.h"
#include "YVQDtoRtn.h"

#include <QLabel>
#include <QMetaMethod>
#include <QTableView>
#include <QToolBox>
#include <QtTest>
#include <algorithm>
#include <memory>

class TstWorkStationLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void declarationsMatchRecordsAndSlots();
    void listFollowsItsAnswers_data();
    void listFollowsItsAnswers();
    void busyServerIsSaidAndAskedAgain();
};

namespace {

// A menu holding the one action.
QString menuWith(const QString &action)
{
    return QStringLiteral("<menu name=\"r\"><item name=\"M\" caption=\"M\"><item name=\"a\" caption=\"a\" "
                          "action=\"%1\"/></item></menu>")
        .arg(action);
}

// A successful answer of rows whose shown properties hold texts.
std::unique_ptr<YVQReply> answer(const YVQWorkStationLists::List &list, int rows)
{
    auto reply = std::make_unique<YVQReply>();
    reply->setRtnStatus(YVQReplySuccess);
    QVariantList body;
    for (int r = 0; r < rows; ++r) {
        QVariantMap row;
        for (const YVQWorkStationLists::Column &column : list.columns)
            row.insert(column.property, QStringLiteral("%1 %2").arg(column.property).arg(r));
        body << row;
    }
    reply->setBodyData(body);
    return reply;
}

// The warnings logged while a test looks.
QStringList warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        warnings << text;
}

const YVQWorkStationLists::List *declared(const QString &name)
{
    for (const YVQWorkStationLists::List &list : YVQWorkStationLists::all()) {
        if (list.name == name)
            return &list;
    }
    return nullptr;
}

} // namespace

void TstWorkStationLists::initTestCase()
{
    YVQDialogSeam::setScripted(true);
}

// Every column and bind property is one of the row record's, every list has its own request and
// slot, and the lists come in the order of their groups and of the window's slots.
void TstWorkStationLists::declarationsMatchRecordsAndSlots()
{
    const QList<YVQWorkStationLists::List> &lists = YVQWorkStationLists::all();
    QCOMPARE(lists.size(), 18);
    QSet<QString> requests;
    QStringList slotsInListOrder;
    int group = 0;
    for (const YVQWorkStationLists::List &list : lists) {
        QVERIFY2(list.group >= group, qPrintable(list.name));
        group = list.group;
        requests.insert(list.request);
        slotsInListOrder << QStringLiteral("findMy") + list.name;
        QVERIFY2(list.newRecord, qPrintable(list.name));
        std::unique_ptr<YVQDtoObject> record(list.newRecord());
        QStringList properties;
        for (const YVQWorkStationLists::Column &column : list.columns)
            properties << column.property;
        properties += list.bind;
        for (const QString &property : properties) {
            QVERIFY2(record->metaObject()->indexOfProperty(property.toLatin1().constData()) >= 0,
                     qPrintable(list.name + QLatin1Char(' ') + property));
        }
    }
    QCOMPARE(group, int(YVQWorkStationLists::GroupCount) - 1);
    QCOMPARE(requests.size(), lists.size());

    // The signal and slots in their order: the notice, refresh, reply, then a slot for each list.
    const QMetaObject &meta = YVQWorkStation::staticMetaObject;
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods << QString::fromLatin1(meta.method(i).name());
    QCOMPARE(methods, QStringList({"trayMessageSignal", "refresh", "reply"}) + slotsInListOrder);
}

void TstWorkStationLists::listFollowsItsAnswers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("trayTitle");
    const char *const rows[][4] = {
        {"Wos", "WOS_WosManage", "YVTivGetMyWos_GetWos", "Work Order Sheet"},
        {"CrtOutOfDateAlarm", "CRT_AlarmOverdue", "YVTivGetMyAlarm_GetCrtOutOfDateAlarm", "Crt Out Of Date"},
        {"CrtAlarm", "CRT_AlarmCheck", "YVTivGetMyAlarm_GetCrtCheckAlarm", "Crt Check Alarm"},
        {"WhsAlarm", "WHS_StockAlarm", "YVTivGetMyAlarm_GetWhsStockAlarm", "Whs Stock"},
        {"ShipPrtAlarm", "PRT_StockAlarm", "YVTivGetMyAlarm_GetShipPrtAlarm", "Ship Part"},
        {"ShipMtrAlarm", "MTR_StockAlarm", "YVTivGetMyAlarm_GetShipMtrAlarm", "Ship Mtr"},
        {"PrtApply", "PRT_Apply", "YVTivGetMyAps_GetMyPrtAps", "Prt Apply"},
        {"MtrApply", "MTR_Apply", "YVTivGetMyAps_GetMyMtrAps", "Mtr Apply"},
        {"RepPlanApply", "REP_YearPlan", "YVTivGetMyAps_GetMyRepPlanAps", "Repair Plan Apply"},
        {"PsnApply", "PSN_PsnApply", "YVTivGetMyAps_GetMyPsnAps", "Person Apply"},
        {"ShipBudgetApply", "FIN_ShipBudget", "YVTivGetMyAps_GetMyShipBudgetAps", "Ship Budget Apply"},
        {"BillApply", "FIN_BillBasic", "YVTivGetMyAps_GetMyBillAps", "Bill Apply"},
        {"PrtApprove", "PRT_Approve", "YVTivGetMyAps_GetMyPrtApprove", "Prt Approve"},
        {"MtrApprove", "MTR_Approve", "YVTivGetMyAps_GetMyMtrApprove", "Mtr Approve"},
        {"RepPlanApprove", "REP_YearPlanApprove", "YVTivGetMyAps_GetMyRepPlanApprove", "Repair Plan Approve"},
        {"PsnApprove", "PSN_PsnApprove", "YVTivGetMyAps_GetMyPsnApprove", "Person Approve"},
        {"ShipBudgetApprove", "FIN_BudgetApprove", "YVTivGetMyAps_GetMyShipBudgetApprove",
         "Ship Budget Approve"},
        {"BillApprove", "FIN_BillApprove", "YVTivGetMyAps_GetMyBillApprove", "Bill Approve"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << row[0] << row[1] << row[2] << row[3];
}

void TstWorkStationLists::listFollowsItsAnswers()
{
    QFETCH(QString, name);
    QFETCH(QString, action);
    QFETCH(QString, request);
    QFETCH(QString, trayTitle);
    const YVQWorkStationLists::List *list = declared(name);
    QVERIFY(list);
    QCOMPARE(list->request, request);
    QCOMPARE(QString::fromLatin1(list->trayTitle), trayTitle);

    YVQWorkStation station;
    QSignalSpy notices(&station, &YVQWorkStation::trayMessageSignal);
    station.showGroups(menuWith(action));
    QCOMPARE(station.shownRequests(), QStringList(request));
    QToolBox *box = station.findChild<QToolBox *>(YVQWorkStationLists::groupTitle(list->group));
    QTableView *view = station.findChild<QTableView *>(request);
    QVERIFY(box && view);
    QCOMPARE(box->count(), 1);
    const QString title = QString::fromLatin1(list->title);
    QCOMPARE(box->itemText(0), title + " (0)");

    // The first answer fills the view under the list's headers, without a notice, once its rows
    // are made (on a worker).
    std::unique_ptr<YVQReply> first = answer(*list, 2);
    station.reply(request, first.get());
    QTRY_VERIFY(view->model() && view->model()->rowCount() == 2);
    QCOMPARE(view->model()->columnCount(), list->columns.size());
    for (int c = 0; c < list->columns.size(); ++c) {
        QCOMPARE(view->model()->headerData(c, Qt::Horizontal).toString(),
                 QString::fromLatin1(list->columns.at(c).header));
        QVERIFY(view->columnWidth(c) >= list->columns.at(c).width);
    }
    QCOMPARE(box->itemText(0), title + " (2)");
    QCOMPARE(notices.size(), 0);

    // A grown answer gives the list's own notice; the same count again gives none.
    std::unique_ptr<YVQReply> grown = answer(*list, 3);
    station.reply(request, grown.get());
    QTRY_COMPARE(box->itemText(0), title + " (3)");
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0), QVariantList({trayTitle, QString::fromLatin1(list->trayMessage)}));
    QSignalSpy shown(view->model(), &QObject::destroyed);
    station.reply(request, grown.get());
    QTRY_COMPARE(shown.size(), 1); // the list of the same answer again shown in its place
    QCOMPARE(notices.size(), 1);

    // A double-click reaches the list's own slot; without the module loaded the user is told which
    // list cannot be opened.
    YVQDialogSeam::reset();
    emit view->doubleClicked(view->model()->index(0, 0));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QVERIFY2(YVQDialogSeam::lastShown().text.contains(QLatin1Char('"') + title + QLatin1Char('"')),
             qPrintable(YVQDialogSeam::lastShown().text));
}

// A list the server refused for the moment keeps its rows and says why above them, in plain sight,
// with when it is asked for again: after the pause the server gave (Retry-After), unasked. A
// refusal that names no pause is said without one.
void TstWorkStationLists::busyServerIsSaidAndAskedAgain()
{
    const YVQWorkStationLists::List *list = declared(QStringLiteral("Wos"));
    QVERIFY(list);
    YVQWorkStation station;
    station.showGroups(menuWith(list->menuAction));
    QToolBox *box = station.findChild<QToolBox *>(YVQWorkStationLists::groupTitle(list->group));
    QTableView *view = station.findChild<QTableView *>(list->request);
    auto *notice = view->parentWidget()->findChild<QLabel *>(QStringLiteral("noticeLine"));
    QVERIFY(box && view && notice);
    std::unique_ptr<YVQReply> first = answer(*list, 2);
    station.reply(list->request, first.get());
    QTRY_VERIFY(view->model() && view->model()->rowCount() == 2);
    QVERIFY(notice->isHidden());

    for (const int pause : {1, -1}) {
        YVQDtoRtn rtn;
        rtn.setMessage(QStringLiteral("Server Busy: please try again in a moment."));
        YVQReply busy;
        busy.setRtnStatus(YVQReplyFailed);
        busy.setRtn(&rtn);
        busy.setRetryAfter(pause);
        warnings.clear();
        const QtMessageHandler before = qInstallMessageHandler(keepWarnings);
        station.reply(list->request, &busy);
        QCOMPARE(view->model()->rowCount(), 2);
        QVERIFY2(box->itemText(0).endsWith(QLatin1String("- not refreshed")), qPrintable(box->itemText(0)));
        QVERIFY(!notice->isHidden());
        QVERIFY2(notice->text().startsWith(QLatin1String("The list could not be refreshed: Server Busy: please try again")),
                 qPrintable(notice->text()));
        QCOMPARE(notice->text().contains(QLatin1String("It is asked for again in 1 second")), pause > 0);
        if (pause > 0) {
            // Asked for again by itself (there is no server here: the request cannot be sent).
            const QString sent = list->request + QStringLiteral(" request could not be sent.");
            const bool asked = QTest::qWaitFor(
                [&] {
                    return std::any_of(warnings.cbegin(), warnings.cend(),
                                       [&](const QString &w) { return w.endsWith(sent); });
                },
                10000);
            qInstallMessageHandler(before);
            QVERIFY(asked);
        } else {
            qInstallMessageHandler(before);
        }
    }
}

QTEST_MAIN(TstWorkStationLists)
#include "tst_workstationlists.moc"
