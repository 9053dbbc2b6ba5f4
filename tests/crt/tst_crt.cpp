// The certificates plug-in loaded by the workbench against the stand-in: the register "Certificate
// Info" (type tree, the valid and the out-of-date certificates, the card following the list in
// front), the certificate dialog (add, edit, exchange, its defaults and checks), invalidation, the
// overdue alarm and the rights of the actions. Every change is checked in the store.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQPaneWindow.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "YVQTabWidget.h"
#include "YVQTreeView.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
const QString kInfo = QStringLiteral("Certificate Info");
const QString kOverdue = QStringLiteral("Certificate Alarm Overdue");
const QString kCertificates = QStringLiteral("crt_certificate");
const char *const kDialog = "YVCrtInfoAdd";
const QDate kToday(2026, 12, 14);

bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text)
            return true;
    }
    return false;
}

QString isoDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The codes (first column) of a list's rows.
QStringList codes(YVQDataListView *list)
{
    QStringList texts;
    for (int row = 0; row < rows(list); ++row)
        texts.append(cell(list, row, 0));
    texts.sort();
    return texts;
}

QModelIndex nodeOf(QAbstractItemModel *model, const QModelIndex &parent, const QString &stdNo)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString() == stdNo)
            return index;
        const QModelIndex found = nodeOf(model, index, stdNo);
        if (found.isValid())
            return found;
    }
    return {};
}

// Clicks the type node as a user would; false when it never appears.
bool clickNode(QWidget *treePane, const QString &stdNo)
{
    QTreeView *view = treePane ? treePane->findChild<QTreeView *>() : nullptr;
    if (!view)
        return false;
    QModelIndex node;
    if (!QTest::qWaitFor(
            [&] {
                node = view->model() ? nodeOf(view->model(), QModelIndex(), stdNo) : QModelIndex();
                return node.isValid();
            },
            YVTestWaitMs))
        return false;
    view->setCurrentIndex(node);
    emit view->clicked(node);
    return true;
}

// A request of the window's own, as a client without the button would send it: the answer's
// return record.
struct Answer
{
    int status = -1;
    QString errorCode;
};

Answer post(YVQAppWinBase *window, const QString &service, const QMap<QString, QString> &params)
{
    Answer answer;
    const QString name = QStringLiteral("test_") + service;
    QObject guard;
    QObject::connect(window, &YVQAppWinBase::requestEnd, &guard, [&](const QString &id, YVQReply *reply) {
        if (id != name || !reply)
            return;
        answer.status = reply->rtnStatus();
        answer.errorCode = reply->rtn() ? reply->rtn()->errorCode() : QString();
    });
    if (!window->request(name, QStringLiteral("crt"), service, QString(), params))
        return answer;
    if (!QTest::qWaitFor([&] { return answer.status >= 0; }, YVTestWaitMs))
        answer.errorCode = QStringLiteral("no answer");
    return answer;
}
} // namespace

class TstCrt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuAndWindowKeys();
    void registerFollowsTreeAndTab();
    void addEditInvalidateDelete();
    void dialogDefaultsAndDates();
    void dialogChecks_data();
    void dialogChecks();
    void editACertificateForGood();
    void overdueAlarmExchanges();
    void officerSeesAndDoesLess();

private:
    YVQPaneWindow *openInfo();
    YVQRecordListPane *valid() const { return find<YVQRecordListPane>(m_win, "crtInfoList"); }
    YVQRecordListPane *outOfDate() const { return find<YVQRecordListPane>(m_win, "crtInfoOutOfDateList"); }
    YVQRecordDetailPane *card() const { return find<YVQRecordDetailPane>(m_win, "crtInfo"); }
    QWidget *tree() const { return find(m_win, "crtTree"); }
    // Clicks the type and waits until both lists and the card are in.
    bool showType(const QString &stdNo);
    bool settled() const;
    // An add dialog under the type, ready.
    QPointer<YVQAppWinBase> addDialog(const QString &stdNo);
    QString status(const QString &crtNo) const
    {
        return m_env.server()->record(kCertificates, crtNo).value(QStringLiteral("crtStatusNo")).toString();
    }

    YVTestEnv m_env{QStringLiteral(YV_CRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Crt")};
    QPointer<YVQPaneWindow> m_win;
};

void TstCrt::initTestCase()
{
    qRegisterMetaType<YVQReply *>();
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    YVQClock::setNow(QDateTime(kToday, QTime(9, 0)));
    m_win = openInfo();
    QVERIFY(m_win);
}

void TstCrt::cleanupTestCase()
{
    YVQClock::setNow(QDateTime());
    m_env.closeWindows({kInfo, kOverdue});
    m_env.stop();
}

void TstCrt::init()
{
    YVQDialogSeam::reset();
}

void TstCrt::cleanup()
{
    for (const QString &title : {kInfo, kOverdue}) {
        if (YVQAppWinBase *win = m_env.window(title)) {
            for (YVQAppWinBase *child : win->childWins())
                delete child;
        }
    }
}

YVQPaneWindow *TstCrt::openInfo()
{
    m_env.open(QStringLiteral("CRT_BasicInfo"));
    return qobject_cast<YVQPaneWindow *>(m_env.window(kInfo));
}

bool TstCrt::settled() const
{
    for (const char *request : {"YVCrtTree_GetTreeList", "YVCrtInfoList_GetCrtList",
                                "YVCrtInfoOutOfDateList_GetCrtList", "YVCrtInfo_GetCrt"}) {
        if (m_win->isPending(QLatin1String(request)))
            return false;
    }
    return rows(valid()) >= 0 && rows(outOfDate()) >= 0;
}

bool TstCrt::showType(const QString &stdNo)
{
    if (!clickNode(tree(), stdNo))
        return false;
    return QTest::qWaitFor([&] { return settled(); }, YVTestWaitMs);
}

QPointer<YVQAppWinBase> TstCrt::addDialog(const QString &stdNo)
{
    if (!showType(stdNo))
        return nullptr;
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, valid(), "YVQSYSACTION_ADD", kDialog);
    if (dialog && !QTest::qWaitFor([&] { return state(dialog) == 2; }, YVTestWaitMs))
        return nullptr;
    return dialog;
}

void TstCrt::menuAndWindowKeys()
{
    // Opened again, the window is the one open.
    QCOMPARE(openInfo(), m_win.data());
    QCOMPARE(
        m_env.app()->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                                  QVariantMap{{QStringLiteral("function"), QStringLiteral("crt_basicinfo")}}),
        QVariant(false));
    QMenuBar bar;
    QVERIFY(m_env.app()->createMenus(&bar));
    QCOMPARE(bar.actions().first()->text(), QStringLiteral("Certificate"));
    QStringList entries;
    for (QAction *a : bar.actions().first()->menu()->actions())
        entries.append(a->text());
    QCOMPARE(entries, QStringList{kInfo});
}

void TstCrt::registerFollowsTreeAndTab()
{
    // The root type is chosen once the tree is in: both lists load every certificate of the company.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && rows(valid()) > 0, YVTestWaitMs);
    auto *view = tree()->findChild<QTreeView *>();
    QCOMPARE(
        view->currentIndex().data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString(),
        QStringLiteral("100000"));
    QVERIFY(codes(valid()).contains(QStringLiteral("CLS-04")));
    QVERIFY(codes(valid()).contains(QStringLiteral("MSM-05")));
    QVERIFY(!codes(valid()).contains(QStringLiteral("LL-03")));
    // Out of date, whatever the status: the exchanged one too.
    for (const char *code : {"LL-03", "HULL-08", "IOPP-07"})
        QVERIFY2(codes(outOfDate()).contains(QLatin1String(code)), code);
    QVERIFY(!codes(outOfDate()).contains(QStringLiteral("CLS-04")));

    // The card follows the valid list, in front.
    QVERIFY(selectRow(valid(), QStringLiteral("CLS-04")));
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("crtCd")), QStringLiteral("CLS-04"), YVTestWaitMs);
    QCOMPARE(value(card(), QStringLiteral("stdName")), QStringLiteral("Classification Certificate"));
    QCOMPARE(value(card(), QStringLiteral("crtProvideOrgName")), QStringLiteral("Flag State Registry"));
    QCOMPARE(value(card(), QStringLiteral("crtOwnerName")), QStringLiteral("Technical Department"));
    QCOMPARE(value(card(), QStringLiteral("crtInvalidateDate")), QStringLiteral("2031-05-31"));

    // The out-of-date tab to the front: its list is read again, and the card shows its row.
    YVQTabWidget *upper = m_win->getTabWidget(YVQAppMainWinRightTop);
    upper->setCurrentWidget(outOfDate());
    QTRY_VERIFY_WITH_TIMEOUT(settled() && value(card(), QStringLiteral("crtNo")) == outOfDate()->currentKey(),
                             YVTestWaitMs);
    QVERIFY(selectRow(outOfDate(), QStringLiteral("HULL-08")));
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("crtCd")), QStringLiteral("HULL-08"),
                              YVTestWaitMs);
    // A row chosen in the list behind does not reach the card.
    QVERIFY(selectRow(valid(), QStringLiteral("MSM-05")));
    QVERIFY(!m_win->isPending(QStringLiteral("YVCrtInfo_GetCrt")));
    QCOMPARE(value(card(), QStringLiteral("crtCd")), QStringLiteral("HULL-08"));

    // Back to the valid list (read again); a type of its own: both lists follow it.
    upper->setCurrentWidget(valid());
    QTRY_VERIFY_WITH_TIMEOUT(settled() && codes(valid()).contains(QStringLiteral("CLS-04")) &&
                                 value(card(), QStringLiteral("crtNo")) == valid()->currentKey(),
                             YVTestWaitMs);
    QVERIFY(showType(QStringLiteral("100301")));
    QCOMPARE(codes(valid()), QStringList{QStringLiteral("MSM-05")});
    QCOMPARE(rows(outOfDate()), 0);
    // No due date: in force for good.
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("crtInvalidateDate")),
                              QStringLiteral("effictive forever"), YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstCrt::addEditInvalidateDelete()
{
    const int before = m_env.server()->records(kCertificates).size();
    QPointer<YVQAppWinBase> dialog = addDialog(QStringLiteral("100201"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Certificate"));
    fill(dialog, {{QStringLiteral("crtName"), QStringLiteral("Cargo Gear Certificate")},
                  {QStringLiteral("crtCharge"), QStringLiteral("Chief Mate Zhou")},
                  {QStringLiteral("crtWarrantOrgNo"), QStringLiteral("100001")},
                  {QStringLiteral("crtOwnerNo"), QStringLiteral("110")},
                  {QStringLiteral("crtMemo"), QStringLiteral("Kept with the gear register")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(shownWith(QStringLiteral("A certificate has been added successfully.")));
    QCOMPARE(m_env.server()->records(kCertificates).size(), before + 1);
    // The list reads itself again and makes the new certificate current.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && valid()->currentKey().startsWith(QStringLiteral("CRT1")),
                             YVTestWaitMs);
    const QString added = valid()->currentKey();
    QVariantMap stored = m_env.server()->record(kCertificates, added);
    QCOMPARE(stored.value("crtStatusNo").toString(), QStringLiteral("100001"));
    QCOMPARE(stored.value("stdNo").toString(), QStringLiteral("100201"));
    QCOMPARE(stored.value("crtCd").toString(), QStringLiteral("CRT-01"));
    QCOMPARE(stored.value("crtOwnerNo").toString(), QStringLiteral("110"));
    QCOMPARE(stored.value("crtProvideOrgNo").toString(), QStringLiteral("1000002"));
    QCOMPARE(stored.value("crtKeepPlace").toString(), QStringLiteral("Save On Ship"));
    QCOMPARE(stored.value("crtLastInspDate").toString(), isoDate(kToday));
    QCOMPARE(stored.value("crtInvalidateDate").toString(), isoDate(kToday.addYears(5)));
    QCOMPARE(stored.value("companyNo").toString(), QStringLiteral("C001"));
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("crtOwnerName")),
                              QStringLiteral("Marine Engineering"), YVTestWaitMs);

    // Edit: the record as stored, a keep place with blanks kept as typed.
    dialog = openDialog(m_win, valid(), "YVQSYSACTION_EDIT", kDialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Certificate"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("crtName")), QStringLiteral("Cargo Gear Certificate"));
    QCOMPARE(value(dialog, QStringLiteral("crtOwnerNo")), QStringLiteral("110"));
    fill(dialog, QStringLiteral("crtKeepPlace"), QStringLiteral("Chart room, second drawer"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    stored = m_env.server()->record(kCertificates, added);
    QCOMPARE(stored.value("crtKeepPlace").toString(), QStringLiteral("Chart room, second drawer"));
    QCOMPARE(stored.value("crtStatusNo").toString(), QStringLiteral("100001"));
    QTRY_VERIFY_WITH_TIMEOUT(settled() && valid()->currentKey() == added, YVTestWaitMs);

    // Invalidate after the question; the list keeps the certificate chosen, now invalid.
    YVQAction *invalid = action(valid(), "INVALID");
    QVERIFY(invalid);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    invalid->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(status(added), QStringLiteral("100002"), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(settled() && valid()->currentKey() == added &&
                                 valid()->getCurrentRowData().value(QStringLiteral("crtStatusNo")) ==
                                     QStringLiteral("100002"),
                             YVTestWaitMs);
    QVERIFY(shownWith(QStringLiteral("A certificate has been Invalid successfully.")));
    // Not twice.
    invalid->trigger();
    QVERIFY(
        shownWith(QStringLiteral("This certificate has already been  invalid.you can not invalid again.")));
    QVERIFY(!m_win->isPending(QStringLiteral("YVCrtInfoList_InvalidCrt")));

    // Delete after the question; No keeps it.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    action(valid(), "YVQSYSACTION_DEL")->trigger();
    QVERIFY(!m_win->isPending(QStringLiteral("YVCrtInfoList_DelCrt")));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(valid(), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kCertificates, added).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(settled() && !codes(valid()).contains(QStringLiteral("CRT-01")), YVTestWaitMs);
}

void TstCrt::dialogDefaultsAndDates()
{
    // The code ends in the type's last two characters; the issuer and the status are chosen.
    QPointer<YVQAppWinBase> dialog = addDialog(QStringLiteral("100112"));
    QVERIFY(dialog);
    QCOMPARE(value(dialog, QStringLiteral("crtCd")), QStringLiteral("CRT-12"));
    QCOMPARE(value(dialog, QStringLiteral("stdNo")), QStringLiteral("100112"));
    QCOMPARE(value(dialog, QStringLiteral("crtKeepPlace")), QStringLiteral("Save On Ship"));
    QCOMPARE(value(dialog, QStringLiteral("crtProvideOrgNo")), QStringLiteral("1000002"));
    QCOMPARE(value(dialog, QStringLiteral("crtStatusNo")), QStringLiteral("100001"));
    QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("crtStatusNo"))->isEnabled());
    QCOMPARE(value(dialog, QStringLiteral("crtLastInspDate")), isoDate(kToday));
    QCOMPARE(value(dialog, QStringLiteral("crtInvalidateDate")), isoDate(kToday.addYears(5)));
    // The due date follows the issue date five years on.
    fill(dialog, QStringLiteral("crtLastInspDate"), QStringLiteral("2011-03-31"));
    QCOMPARE(value(dialog, QStringLiteral("crtInvalidateDate")), QStringLiteral("2016-03-31"));
    // In force for good: the due date is hidden, and a reset brings the defaults back.
    auto *forGood = dialog->findChild<QAbstractButton *>(QStringLiteral("effectiveForever"));
    QVERIFY(forGood);
    forGood->click();
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("crtInvalidateDate"))->isHidden());
    fill(dialog, QStringLiteral("crtName"), QStringLiteral("Typed"));
    press(dialog, "YVQSYSACTION_RESET");
    QCOMPARE(value(dialog, QStringLiteral("crtName")), QString());
    QCOMPARE(value(dialog, QStringLiteral("crtLastInspDate")), isoDate(kToday));
    QVERIFY(!forGood->isChecked());
    QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("crtInvalidateDate"))->isHidden());
}

void TstCrt::dialogChecks_data()
{
    QTest::addColumn<QVariantMap>("input");
    QTest::addColumn<bool>("forGood");
    QTest::addColumn<QString>("warning");
    const QVariantMap named{{QStringLiteral("crtName"), QStringLiteral("Test certificate")},
                            {QStringLiteral("crtWarrantOrgNo"), QStringLiteral("100001")},
                            {QStringLiteral("crtOwnerNo"), QStringLiteral("200")}};
    auto with = [named](const QVariantMap &more) {
        QVariantMap all = named;
        for (auto it = more.begin(); it != more.end(); ++it)
            all.insert(it.key(), it.value());
        return all;
    };
    QTest::newRow("no name at all")
        << with({{QStringLiteral("crtName"), QStringLiteral("  ")}}) << false
        << "Please input Chinese name or English name of the certificate at least one";
    QTest::newRow("no warrant") << with({{QStringLiteral("crtWarrantOrgNo"), QString()}}) << false
                                << "Please select a warrant";
    QTest::newRow("no owner") << with({{QStringLiteral("crtOwnerNo"), QString()}}) << false
                              << "Please select a owner of crt.";
    QTest::newRow("issued tomorrow") << with(
                                            {{QStringLiteral("crtLastInspDate"), isoDate(kToday.addDays(1))}})
                                     << false << "Issue date can't be later than today.";
    QTest::newRow("due on the issue date")
        << with({{QStringLiteral("crtLastInspDate"), QStringLiteral("2020-01-01")},
                 {QStringLiteral("crtInvalidateDate"), QStringLiteral("2020-01-01")}})
        << false << "Please make sure the expiration date later than the date of issue";
    // In force for good: the hidden due date is not judged.
    QTest::newRow("for good, whatever the due date")
        << with({{QStringLiteral("crtLastInspDate"), QStringLiteral("2020-01-01")},
                 {QStringLiteral("crtInvalidateDate"), QStringLiteral("2019-01-01")}})
        << true << QString();
    QTest::newRow("only the English name, issued today")
        << with({{QStringLiteral("crtName"), QString()},
                 {QStringLiteral("crtNameEn"), QStringLiteral("English only")}})
        << false << QString();
}

void TstCrt::dialogChecks()
{
    QFETCH(QVariantMap, input);
    QFETCH(bool, forGood);
    QFETCH(QString, warning);
    QPointer<YVQAppWinBase> dialog = addDialog(QStringLiteral("100104"));
    QVERIFY(dialog);
    if (forGood)
        dialog->findChild<QAbstractButton *>(QStringLiteral("effectiveForever"))->click();
    const int before = m_env.server()->records(kCertificates).size();
    fill(dialog, input);
    // The issue date moves the due date of a new certificate: the due date given goes last.
    if (input.contains(QStringLiteral("crtInvalidateDate")))
        fill(dialog, QStringLiteral("crtInvalidateDate"),
             input.value(QStringLiteral("crtInvalidateDate")).toString());
    save(dialog);
    if (!warning.isEmpty()) {
        QCOMPARE(YVQDialogSeam::lastShown().text, warning);
        QCOMPARE(state(dialog), 2);
        QCOMPARE(m_env.server()->records(kCertificates).size(), before);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(kCertificates).size(), before + 1);
    QTRY_VERIFY_WITH_TIMEOUT(settled() && valid()->currentKey().startsWith(QStringLiteral("CRT1")),
                             YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kCertificates, valid()->currentKey());
    QCOMPARE(stored.value("crtInvalidateDate").toString().isEmpty(), forGood);
}

void TstCrt::editACertificateForGood()
{
    QVERIFY(showType(QStringLiteral("100301")));
    QVERIFY(selectRow(valid(), QStringLiteral("MSM-05")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, valid(), "YVQSYSACTION_EDIT", kDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // No due date: "effictive forever" is chosen and the due date hidden; saved, it stays empty.
    QVERIFY(dialog->findChild<QAbstractButton *>(QStringLiteral("effectiveForever"))->isChecked());
    QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("crtInvalidateDate"))->isHidden());
    QCOMPARE(value(dialog, QStringLiteral("crtLastInspDate")), QStringLiteral("2019-05-10"));
    fill(dialog, QStringLiteral("crtCharge"), QStringLiteral("Capt. Zhao"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kCertificates, QStringLiteral("CRT005"));
    QCOMPARE(stored.value("crtCharge").toString(), QStringLiteral("Capt. Zhao"));
    QCOMPARE(stored.value("crtInvalidateDate").toString(), QString());
}

void TstCrt::overdueAlarmExchanges()
{
    m_env.open(QStringLiteral("CRT_AlarmOverdue"));
    QPointer<YVQPaneWindow> alarm = qobject_cast<YVQPaneWindow *>(m_env.window(kOverdue));
    QVERIFY(alarm);
    auto *list = find<YVQRecordListPane>(alarm, "crtAlarmOverdueList");
    auto *alarmCard = find<YVQRecordDetailPane>(alarm, "crtInfo");
    QVERIFY(list && alarmCard);
    QTRY_VERIFY_WITH_TIMEOUT(
        rows(list) > 0 && !alarm->isPending(QStringLiteral("YVCrtAlarmOverdueList_GetCrtOutOfDateAlarm")),
        YVTestWaitMs);
    // The valid certificates out of date, in dark red; an invalid one is no alarm.
    QVERIFY(codes(list).contains(QStringLiteral("LL-03")));
    QVERIFY(codes(list).contains(QStringLiteral("HULL-08")));
    QVERIFY(!codes(list).contains(QStringLiteral("IOPP-07")));
    QVERIFY(!codes(list).contains(QStringLiteral("CLS-04")));
    QVERIFY(list->getTableView()->styleSheet().contains(QStringLiteral("rgb(170, 0, 0)")));
    QCOMPARE(cell(list, rowOf(list, QStringLiteral("LL-03")), 4), QStringLiteral("2025-02-28"));

    // Change: the renewal proposes the day after the old due date, five years on.
    QVERIFY(selectRow(list, QStringLiteral("LL-03")));
    QTRY_COMPARE_WITH_TIMEOUT(value(alarmCard, QStringLiteral("crtCd")), QStringLiteral("LL-03"),
                              YVTestWaitMs);
    const int before = m_env.server()->records(kCertificates).size();
    QPointer<YVQAppWinBase> dialog = openDialog(alarm, list, "CHANGECERTIFICATE", kDialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Exchange Certificate"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("crtName")), QStringLiteral("International Load Line Certificate"));
    QCOMPARE(value(dialog, QStringLiteral("crtLastInspDate")), QStringLiteral("2025-03-01"));
    QCOMPARE(value(dialog, QStringLiteral("crtInvalidateDate")), QStringLiteral("2030-02-28"));
    QCOMPARE(value(dialog, QStringLiteral("crtStatusNo")), QStringLiteral("100001"));
    QVERIFY(dialog->findChild<QAbstractButton *>(QStringLiteral("effectiveUntilDue"))->isChecked());
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(shownWith(QStringLiteral("A certificate has been exchanged successfully.")));
    // The new certificate, valid, on the old one's ship and type; the old one invalid.
    QCOMPARE(m_env.server()->records(kCertificates).size(), before + 1);
    QVariantMap renewed;
    for (const QVariantMap &c : m_env.server()->records(kCertificates)) {
        if (c.value("crtLastInspDate").toString() == QLatin1String("2025-03-01"))
            renewed = c;
    }
    QCOMPARE(renewed.value("crtStatusNo").toString(), QStringLiteral("100001"));
    QCOMPARE(renewed.value("stdNo").toString(), QStringLiteral("100103"));
    QCOMPARE(renewed.value("shipNo").toString(), QStringLiteral("S001"));
    QCOMPARE(renewed.value("crtInvalidateDate").toString(), QStringLiteral("2030-02-28"));
    QCOMPARE(status(QStringLiteral("CRT003")), QStringLiteral("100002"));
    // The alarm reads itself again: the renewed certificate is no alarm any more.
    QTRY_VERIFY_WITH_TIMEOUT(!codes(list).contains(QStringLiteral("LL-03")), YVTestWaitMs);
    QVERIFY(m_env.closeWindows({kOverdue}));
}

void TstCrt::officerSeesAndDoesLess()
{
    QVERIFY(m_env.closeWindows({kInfo}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    m_win = openInfo();
    QVERIFY(m_win);
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    for (const char *name :
         {"CRT_INFO_NORMALCERTIFICATELIST_ADD", "CRT_INFO_NORMALCERTIFICATELIST_EDIT",
          "CRT_INFO_NORMALCERTIFICATELIST_DEL", "CRT_INFO_NORMALCERTIFICATELIST_INVALID"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a && !a->isVisible(), name);
    }
    for (const char *name : {"CRT_INFO_NORMALCERTIFICATELIST_REFRESH", "CRT_INFO_NORMALCERTIFICATELIST_PRINT",
                             "CRT_INFO_OUTOFDATECERTIFICATELIST_REFRESH", "CRT_TYPETREE_REFRESH"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a && a->isVisible(), name);
    }
    // The officer reads the register.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && rows(valid()) > 0, YVTestWaitMs);
    // What is hidden, the stand-in refuses.
    const QString missing = QStringLiteral("tiv-standin-right-missing");
    QCOMPARE(post(m_win, QStringLiteral("YVCrtInfoList_InvalidCrt"),
                  {{QStringLiteral("crtNo"), QStringLiteral("CRT004")}})
                 .errorCode,
             missing);
    QCOMPARE(post(m_win, QStringLiteral("YVCrtInfoAdd_AddCrt"),
                  {{QStringLiteral("CrtCertificateInfo.crtName"), QStringLiteral("Sneaked in")},
                   {QStringLiteral("CrtCertificateInfo.stdNo"), QStringLiteral("100101")}})
                 .errorCode,
             missing);
    QCOMPARE(status(QStringLiteral("CRT004")), QStringLiteral("100001"));

    // The alarm: no Change; a renewal sent all the same is refused and the old certificate stays valid.
    m_env.open(QStringLiteral("CRT_AlarmOverdue"));
    QPointer<YVQPaneWindow> alarm = qobject_cast<YVQPaneWindow *>(m_env.window(kOverdue));
    QVERIFY(alarm);
    QSignalSpy alarmRights(alarm.data(), &YVQAppMainWin::rightsApplied);
    QVERIFY(alarm->rightsState() == YVQAppMainWin::RightsGranted || alarmRights.wait(YVTestWaitMs));
    auto *change = alarm->findChild<YVQAction *>(QStringLiteral("CRT_ALARMOVERDUE_LIST_CHANGECERTIFICATE"));
    QVERIFY(change && !change->isVisible());
    auto *list = find<YVQRecordListPane>(alarm, "crtAlarmOverdueList");
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, QStringLiteral("HULL-08")) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(list, QStringLiteral("HULL-08")));
    const int before = m_env.server()->records(kCertificates).size();
    QVERIFY(QMetaObject::invokeMethod(list, "openChangeWin"));
    QPointer<YVQAppWinBase> dialog = alarm->childWins().isEmpty() ? nullptr : alarm->childWins().last();
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    const int shownBefore = YVQDialogSeam::shownCount();
    save(dialog);
    // The server's refusal is shown; the dialog stays with its input.
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::shownCount() > shownBefore, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(status(QStringLiteral("CRT008")), QStringLiteral("100001"));
    QCOMPARE(m_env.server()->records(kCertificates).size(), before);
    delete dialog.data();
    QVERIFY(m_env.closeWindows({kOverdue}));
}

QTEST_MAIN(TstCrt)
#include "tst_crt.moc"
