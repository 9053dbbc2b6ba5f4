// The kit's record wizard against the stand-in: ticked requests list their lines, nothing ticked
// keeps the step, the form's checks hold the finish, and the finish stores the record with one
// line per ticked row, telling which lines the server refused only after every answer is in.
#include "YVTestEnv.h"
#include "YVQRecordFamily.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQRecordDialog.h"
#include "YVQRecordWizard.h"

#include "YVQDialogSeam.h"
#include "YVQLineEdit.h"
#include "YVQTableView.h"

#include "YVStandinServer.h"

#include <YVQDtoObject.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>
#include "YVTestPath.h"

// orderWizard() names these properties as strings, the key "requestNo" and the column "requestCd",
// so the compiler won't notice a renamed property; change both places together.
class KitRequest : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString requestNo MEMBER m_requestNo)
    Q_PROPERTY(QString requestCd MEMBER m_requestCd)
public:
    // Gives a new, empty object and copies none of this one's values.
    YVQDtoObject *getInstance() override { return new KitRequest; }

private:
    QString m_requestNo, m_requestCd;
};

// approvedQty has no column of its own, but it decides the quantity an order line is stored with.
class KitRequestLine : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString itemNo MEMBER m_itemNo)
    Q_PROPERTY(QString partName MEMBER m_partName)
    Q_PROPERTY(QString itemCd MEMBER m_itemCd)
    Q_PROPERTY(QString qty MEMBER m_qty)
    Q_PROPERTY(QString approvedQty MEMBER m_approvedQty)
public:
    YVQDtoObject *getInstance() override { return new KitRequestLine; }

private:
    QString m_itemNo, m_partName, m_itemCd, m_qty, m_approvedQty;
};

// orderNo is the key and has no input in the form; the finish test learns it from recordAdded.
class KitOrder : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo MEMBER m_orderNo)
    Q_PROPERTY(QString orderCd MEMBER m_orderCd)
    Q_PROPERTY(QString orderDept MEMBER m_orderDept)
    Q_PROPERTY(QString memo MEMBER m_memo)
public:
    YVQDtoObject *getInstance() override { return new KitOrder; }

private:
    QString m_orderNo, m_orderCd, m_orderDept, m_memo;
};

namespace {
// Each call builds a separate spec, so a test can change its own, as stepListInItsOwnTexts() does,
// without touching the others.
YVQWizardSpec orderWizard()
{
    YVQWizardSpec w;
    w.textContext = "KitOrderWizard";
    w.title = QStringLiteral("New Order");

    YVQWizardStep requests;
    requests.title = QStringLiteral("Requests");
    requests.list.module = QStringLiteral("kit");
    requests.list.record = [] {
        return new KitRequest;
    };
    requests.list.keyProperty = QStringLiteral("requestNo");
    requests.list.columns = {YVQColumnSpec("requestCd", "Code").wide(120)};
    requests.list.listGet = {QStringLiteral("YVKitWizard_GetRequests"), QStringLiteral("kitRequestList")};
    // The value comes from the context map given to the wizard, where openWizard() puts deptNo;
    // "D1" leaves two requests.
    requests.params = {{QStringLiteral("requestDept"), YVQValueSpec::context(QStringLiteral("deptNo"))}};
    requests.noneTicked = QStringLiteral("Please tick a request.");
    requests.loadFailed = QStringLiteral("No requests.");

    YVQWizardStep lines;
    lines.title = QStringLiteral("Lines");
    // Takes the module over from the first step. Whatever isn't set again below stays as the
    // requests have it, so the record, key, columns, bound properties and list request are all
    // replaced.
    lines.list = requests.list;
    lines.list.record = [] {
        return new KitRequestLine;
    };
    lines.list.keyProperty = QStringLiteral("itemNo");
    lines.list.columns = {YVQColumnSpec("partName", "Part").wide(120), YVQColumnSpec("qty", "Quantity")};
    // These are the four properties that lineParams and lineCaption read from the ticked rows at
    // the finish; itemCd and approvedQty would otherwise appear nowhere in this list.
    lines.list.bound = {QStringLiteral("partName"), QStringLiteral("itemCd"), QStringLiteral("qty"),
                        QStringLiteral("approvedQty")};
    lines.list.listGet = {QStringLiteral("YVKitWizard_GetRequestLines"), QStringLiteral("kitRequestLineList")};
    lines.params.clear();
    // The keys ticked in the first step go out under this name. KR2 alone brings two lines, KR1
    // and KR2 together four.
    lines.tickedParam = QStringLiteral("requestNoAin");
    lines.noneTicked = QStringLiteral("Please tick a line.");
    lines.loadFailed = QStringLiteral("No lines.");
    // The order here gives the step ids the tests use: 0 for the requests, 1 for the lines, then 2
    // for the form. The steps are copied, so later changes to the two locals would not reach the
    // spec.
    w.steps = {requests, lines};

    w.formTitle = QStringLiteral("Order");
    w.form.module = QStringLiteral("kit");
    w.form.record = [] {
        return new KitOrder;
    };
    w.form.keyProperty = QStringLiteral("orderNo");
    w.form.inputs = {YVQFieldSpec::line("orderCd", "Code").at(0, 0).required(),
                     YVQFieldSpec::line("orderDept", "Department")
                         .at(0, 2)
                         .defaultsTo(YVQValueSpec::context(QStringLiteral("deptNo"))),
                     YVQFieldSpec::memo("memo", "Remark").at(1, 0).span(3)};
    w.form.checks = {YVQCheckSpec::notEmpty("orderCd", "Please input a code.")};
    w.form.dialogAdd = {QStringLiteral("YVKitWizard_AddOrder"), QStringLiteral("kitOrder")};

    w.lineAdd = {QStringLiteral("YVKitWizard_AddOrderLine"), QStringLiteral("kitOrderLine")};
    // Ties each line to the new order: the order's key goes with the line under this name, and
    // orderLines() finds the stored lines by it.
    w.lineRecordParam = QStringLiteral("TDto.orderNo");
    // The properties after a parameter are tried in order. A row with approvedQty 3 and qty 5
    // sends 3, and one without an approved quantity sends 5; swapping the names would send the
    // applied quantity even where another was approved.
    w.lineParams = {{QStringLiteral("TDto.itemCd"), {QStringLiteral("itemCd")}},
                    {QStringLiteral("TDto.qty"), {QStringLiteral("approvedQty"), QStringLiteral("qty")}}};
    // Names a refused line in the closing message, which is why that line starts with "Gasket: "
    // in the test.
    w.lineCaption = QStringLiteral("partName");
    w.done = QStringLiteral("The order has been added.");
    w.linesFailed = QStringLiteral("The order has been added, but not all of its lines.");
    return w;
}

// Returns -1 while the table has no model, so a polling check can tell a list not yet there from
// an empty one, which gives 0. The wizard must still exist.
int rows(YVQRecordWizard *wizard, int step)
{
    QAbstractItemModel *model = wizard->table(step)->model();
    return model ? model->rowCount() : -1;
}

} // namespace

// All functions share one server, login and main window. Orders stored by one data row are still
// there for the next, so checks compare with a count taken before or filter by order number.
class TstKitWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each test function and each data row, so a dialog recorded earlier cannot
    // satisfy a later check.
    void init() { YVQDialogSeam::reset(); }

    void stepsFollowTheTicks();
    void stepListInItsOwnTexts();
    void finishStoresRecordAndLines_data();
    void finishStoresRecordAndLines();

private:
    YVQRecordWizard *openWizard(const QString &deptNo);
    QList<QVariantMap> orderLines(const QString &orderNo) const;

    YVTestEnv m_env{yvTestPath(YV_KIT_SAMPLE), QStringLiteral("Yorvan.TivApp.KitSample")};
    QPointer<YVQAppMainWin> m_win;
};

// Dialogs are scripted before anything can open one, and the module directory is added before the
// server starts. A failed check here makes Qt Test skip the test functions.
void TstKitWizard::initTestCase()
{
    YVQDialogSeam::setScripted(true);
    m_env.addModuleDir(yvTestPath(YV_KIT_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_env.open(QStringLiteral("KIT_Manage"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Kit Sample")));
    QVERIFY(m_win);
}

void TstKitWizard::cleanupTestCase()
{
    m_env.closeWindows({QStringLiteral("Kit Sample")});
    m_env.stop();
}

// The wizard deletes itself once it closes, so callers keep it in a QPointer and wait for that to
// become null.
YVQRecordWizard *TstKitWizard::openWizard(const QString &deptNo)
{
    auto *wizard = new YVQRecordWizard(m_win, m_win, orderWizard(), {{QStringLiteral("deptNo"), deptNo}});
    wizard->show();
    return wizard;
}

QList<QVariantMap> TstKitWizard::orderLines(const QString &orderNo) const
{
    QList<QVariantMap> lines;
    for (const QVariantMap &row : m_env.server()->records(QStringLiteral("kit_order_line"))) {
        if (row.value(QStringLiteral("orderNo")).toString() == orderNo)
            lines.append(row);
    }
    return lines;
}

void TstKitWizard::stepsFollowTheTicks()
{
    QPointer<YVQRecordWizard> wizard = openWizard(QStringLiteral("D1"));
    // Only the department's requests.
    QTRY_COMPARE_WITH_TIMEOUT(rows(wizard, 0), 2, YVTestWaitMs);
    // Nothing ticked: the step stays and says so.
    wizard->next();
    QCOMPARE(wizard->currentId(), 0);
    QVERIFY(YVTestPanes::dialogShown(QStringLiteral("Please tick a request.")));

    // Ticks go by the step's key property, here requestNo, not by row number.
    wizard->tick(0, {QStringLiteral("KR2")});
    wizard->next();
    QCOMPARE(wizard->currentId(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rows(wizard, 1), 2, YVTestWaitMs);
    // Other ticks, read again on the way back in.
    wizard->back();
    wizard->tick(0, {QStringLiteral("KR1"), QStringLiteral("KR2")});
    wizard->next();
    // A step that kept its first list would stay at two rows and time out here.
    QTRY_COMPARE_WITH_TIMEOUT(rows(wizard, 1), 4, YVTestWaitMs);
    wizard->next();
    QCOMPARE(wizard->currentId(), 1);
    QVERIFY(YVTestPanes::dialogShown(QStringLiteral("Please tick a line.")));
    wizard->close();
    QTRY_VERIFY_WITH_TIMEOUT(!wizard, YVTestWaitMs);
}

void TstKitWizard::stepListInItsOwnTexts()
{
    // Marks what it translates with the context, so the header tells which context was asked.
    class Marking : public QTranslator
    {
    public:
        // For context "KitRequests" and source "Code" this gives "KitRequests:Code".
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            return QStringLiteral("%1:%2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
        }
        // QTranslator calls itself empty when no file is loaded, and Qt then sends no language
        // change event on installing it.
        bool isEmpty() const override { return false; }
    } marking;
    // Installed before the wizard is built, so its texts pass through it from the start. If a
    // check returns early, the translator's destructor still removes it from the application.
    QCoreApplication::installTranslator(&marking);
    YVQWizardSpec spec = orderWizard();
    // Only the first step gets a context. The second has none and falls back to the wizard's, as
    // its "KitOrderWizard:Part" header shows.
    spec.steps[0].list.textContext = "KitRequests";
    QPointer<YVQRecordWizard> wizard = new YVQRecordWizard(m_win, m_win, spec, {{QStringLiteral("deptNo"), QStringLiteral("D1")}});
    wizard->show();
    QTRY_COMPARE_WITH_TIMEOUT(rows(wizard, 0), 2, YVTestWaitMs);
    // Reads the model without a null check, so call it only after rows() has reached the expected
    // count for that step.
    const auto titles = [&wizard](int step) {
        QStringList found;
        QAbstractItemModel *model = wizard->table(step)->model();
        for (int column = 0; column < model->columnCount(); ++column)
            found << model->headerData(column, Qt::Horizontal).toString();
        return found;
    };
    // The first step lists the requests in their own texts; the wizard's own texts stay its own.
    QVERIFY2(titles(0).contains(QStringLiteral("KitRequests:Code")), qPrintable(titles(0).join(u',')));
    QCOMPARE(wizard->windowTitle(), QStringLiteral("KitOrderWizard:New Order"));
    wizard->tick(0, {QStringLiteral("KR2")});
    wizard->next();
    QTRY_COMPARE_WITH_TIMEOUT(rows(wizard, 1), 2, YVTestWaitMs);
    QVERIFY2(titles(1).contains(QStringLiteral("KitOrderWizard:Part")), qPrintable(titles(1).join(u',')));
    QCoreApplication::removeTranslator(&marking);
    wizard->close();
    QTRY_VERIFY_WITH_TIMEOUT(!wizard, YVTestWaitMs);
}

void TstKitWizard::finishStoresRecordAndLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("storedQuantities");
    QTest::addColumn<QString>("failedPart");
    // The approved quantity where the line has one, else the applied one.
    QTest::newRow("every line stored") << QStringList{"KL1", "KL2"} << QStringList{"3", "2.5"} << QString();
    // Gasket's item is on an order already, which the server refuses.
    QTest::newRow("one line refused") << QStringList{"KL5", "KL3"} << QStringList{"1"} << QStringLiteral("Gasket");
}

void TstKitWizard::finishStoresRecordAndLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, storedQuantities);
    QFETCH(QString, failedPart);
    // The second data row starts with the first one's order already stored, so an absolute count
    // would not do.
    const int ordersBefore = m_env.server()->records(QStringLiteral("kit_order")).size();

    QPointer<YVQRecordWizard> wizard = openWizard(QStringLiteral("D1"));
    QSignalSpy added(wizard.data(), &YVQRecordWizard::recordAdded);
    QTRY_COMPARE_WITH_TIMEOUT(rows(wizard, 0), 2, YVTestWaitMs);
    wizard->tick(0, {QStringLiteral("KR1"), QStringLiteral("KR2")});
    wizard->next();
    QTRY_COMPARE_WITH_TIMEOUT(rows(wizard, 1), 4, YVTestWaitMs);
    wizard->tick(1, lines);
    wizard->next();
    QCOMPARE(wizard->currentId(), 2);
    // The form's default and check.
    auto *code = qobject_cast<YVQLineEdit *>(wizard->form()->input(QStringLiteral("orderCd")));
    auto *dept = qobject_cast<YVQLineEdit *>(wizard->form()->input(QStringLiteral("orderDept")));
    QVERIFY(code && dept);
    QCOMPARE(dept->text(), QStringLiteral("D1"));
    // The code is still empty here: the check must show its text and leave the number of stored
    // orders unchanged.
    wizard->finish();
    QVERIFY(YVTestPanes::dialogShown(QStringLiteral("Please input a code.")));
    QCOMPARE(m_env.server()->records(QStringLiteral("kit_order")).size(), ordersBefore);

    code->setText(QStringLiteral("ORD-%1").arg(QTest::currentDataTag()));
    wizard->finish();
    // The event loop has not run since finish(), so the request must still be out.
    QVERIFY(wizard->isBusy());
    // The stored lines and the last dialog are read below without waiting, so this relies on
    // recordAdded coming after every line's answer and the closing message.
    QVERIFY(added.wait(YVTestWaitMs));
    const QString orderNo = added.first().first().toString();
    QVERIFY(!orderNo.isEmpty());
    const QVariantMap order = m_env.server()->record(QStringLiteral("kit_order"), orderNo);
    QCOMPARE(order.value(QStringLiteral("orderDept")).toString(), QStringLiteral("D1"));
    QStringList quantities;
    for (const QVariantMap &line : orderLines(orderNo))
        quantities.append(line.value(QStringLiteral("qty")).toString());
    // Compared as sorted text, since the order the lines are stored in doesn't matter: "3", "2.5"
    // becomes "2.5", "3" on both sides.
    quantities.sort();
    storedQuantities.sort();
    QCOMPARE(quantities, storedQuantities);

    // Success is told only when every line is stored; else which line was not.
    const YVQShownDialog last = YVQDialogSeam::lastShown();
    if (failedPart.isEmpty()) {
        QCOMPARE(last.text, QStringLiteral("The order has been added."));
    } else {
        // The message has the summary first, then one line for each refused part, so a single
        // refusal makes two. value() gives an empty string where a line is absent instead of
        // failing an assertion.
        const QStringList said = last.text.split(QLatin1Char('\n'));
        QCOMPARE(said.value(0), QStringLiteral("The order has been added, but not all of its lines."));
        QCOMPARE(said.size(), 2);
        QVERIFY2(said.value(1).startsWith(failedPart + QStringLiteral(": ")), qPrintable(last.text));
        QVERIFY(!YVTestPanes::dialogShown(QStringLiteral("The order has been added.")));
    }
    // The wizard closes after a refused line too, because the order itself is stored by then.
    QTRY_VERIFY_WITH_TIMEOUT(!wizard, YVTestWaitMs);
}

QTEST_MAIN(TstKitWizard)
#include "tst_kitwizard.moc"
