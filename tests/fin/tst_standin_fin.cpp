// The stand-in's bill routes spoken to directly, as a client that skips its own checks would: a
// bill is added, edited and deleted only in the statuses that allow it, never with the columns the
// server keeps (status, check, work item, ship, company), and only on a concrete budget item.
#include "YVStandinServer.h"
#include "YVTestClock.h"
#include "YVTestStandin.h"

#include <QtTest>

namespace {
using Params = YVTestStandin::Params;

const QString kBills = QStringLiteral("fin_account_info");

// "name=value;name=value"
Params paramsOf(const QString &text)
{
    // An empty text gives no parameters, and a stray ";" is skipped. "accountCost=" still gives a
    // pair, with an empty value, which is how a row sends an amount left blank. Only the first "="
    // splits, so "memo=a=b" has the value "a=b"; a value cannot hold ";". When a name comes twice
    // the tests count on the later pair, as the settlement test does to replace one of its usual
    // amounts.
    Params params;
    for (const QString &pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        params.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return params;
}

// A bill that is accepted as it stands; a row changes or adds names to provoke its case. %1 takes
// a code of the row's own, by which the stored bill is found again. The amount 250.5 is checked
// after storing and comes back in the settlement test as part of the port charges paid.
const char *const kNewBill = "TDto.accountCd=BILL-S-%1;TDto.orgNo=S001;TDto.stdNo=7111;"
                             "TDto.accountCost=250.5;TDto.unitNo=100801;TDto.businessDate=2026-04-01";
} // namespace

class TstStandinFin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void editAndDeleteByStatus_data();
    void editAndDeleteByStatus();
    void addKeepsTheServersColumns_data();
    void addKeepsTheServersColumns();
    void budgetsChangeByStatus_data();
    void budgetsChangeByStatus();
    void expenseRange_data();
    void expenseRange();
    void budgetItemsOfShip_data();
    void budgetItemsOfShip();
    void refusalsSayTheRule_data();
    void refusalsSayTheRule();
    void settlementOncePerShipThenRun();

private:
    // Finds a bill by the code the test chose, since the number (accountNo) of a new bill is not
    // known beforehand. It goes through the stored bills one by one and returns the first match,
    // or an empty map, which the caller takes as proof that a refused bill was not stored.
    QVariantMap billByCode(const QString &accountCd) const
    {
        for (const QVariantMap &row : m_standin->records(kBills)) {
            if (row.value(QStringLiteral("accountCd")).toString() == accountCd)
                return row;
        }
        return {};
    }

    YVTestStandin m_standin;
};

// Runs once before the first test. If the start fails, Qt Test skips the tests and reports the
// text put in error, so they do not each fail for want of a server.
void TstStandinFin::initTestCase()
{
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
}

void TstStandinFin::cleanupTestCase()
{
    m_standin.stop();
}

// The rows share bills and run from top to bottom. For an accepted row, column and value say what
// the stored bill holds afterwards; for a refused row the test compares the whole bill with its
// earlier state instead, so there the two describe the bill rather than decide the result.
void TstStandinFin::editAndDeleteByStatus_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("bill");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("errorCode"); // empty: accepted
    QTest::addColumn<QString>("column");    // of the stored bill afterwards (gone: empty)
    QTest::addColumn<QString>("value");

    const QString edit = QStringLiteral("YVFinBillInfoAdd_EditBill");
    const QString del = QStringLiteral("YVFinBillInfoList_DelBillInfo");
    const QString wrong = QStringLiteral("tiv-standin-record-wrongStatus");
    // Demo bills: ACC002 new, ACC004 check error, ACC001 submitted to the administrator, ACC007
    // submitted to another approver, ACC003 approved, ACC005 paid, ACC006 filed.
    QTest::newRow("edit a new bill") << "admin" << edit << "ACC002"
                                     << "memo=Fixed;stdNo=7112;accountCost=12"
                                     << ""
                                     << "memo"
                                     << "Fixed";
    // Each of these columns is sent with a value the server must not take: status 060001 is sent,
    // 010001 has to remain. The row names just the status, and the loop at the end of the test
    // compares the others with the bill as it was before.
    QTest::newRow("edit writes no status, check, work item, ship or company")
        << "admin" << edit << "ACC002"
        << "memo=Again;stdNo=7112;accountCost=12;accountStatusCd=060001;collateCd=040001;"
           "workHolder=U002;orgNo=S002;companyNo=C002;applyUserNo=U002"
        << ""
        << "accountStatusCd"
        << "010001";
    // Has to stay above the row that deletes ACC004, as afterwards there is no such bill to edit.
    QTest::newRow("edit a bill back from a failed check") << "admin" << edit << "ACC004"
                                                          << "memo=Corrected;stdNo=7112;accountCost=12"
                                                          << ""
                                                          << "memo"
                                                          << "Corrected";
    // Submitted, yet still open to the one who holds it. The amount 15800.5 and item 7111 are not
    // free to change: the settlement test later expects exactly this sum as the unpaid account of
    // item 7111.
    QTest::newRow("the approver edits the bill waiting for him")
        << "admin" << edit << "ACC001"
        << "memo=Checked;stdNo=7111;accountCost=15800.5"
        << ""
        << "memo"
        << "Checked";
    // Submitted like ACC001, so the status alone would allow the edit; the refusal must name the
    // holder and not the status.
    QTest::newRow("a bill waiting for another approver")
        << "admin" << edit << "ACC007"
        << "memo=X;stdNo=7211;accountCost=1" << "tiv-standin-fin-notHolder" << "memo"
        << "";
    QTest::newRow("edit an approved bill") << "admin" << edit << "ACC003"
                                           << "memo=X;stdNo=7121;accountCost=1" << wrong << "memo"
                                           << "";
    QTest::newRow("edit a paid bill") << "admin" << edit << "ACC005"
                                      << "memo=X;stdNo=7121;accountCost=1" << wrong << "memo"
                                      << "";
    QTest::newRow("edit a filed bill") << "admin" << edit << "ACC006"
                                       << "memo=X;stdNo=7111;accountCost=1" << wrong << "memo"
                                       << "";
    // 7100 is a group above concrete items, as the tree in budgetItemsOfShip shows. The amount is
    // a good one, so the item is what gets refused.
    QTest::newRow("edit onto a group of items") << "admin" << edit << "ACC002"
                                                << "stdNo=7100;accountCost=12"
                                                << "tiv-standin-fin-item"
                                                << "stdNo"
                                                << "7112";
    // A plain conversion to double would read 1e5 as 100000. The row holds the server to the
    // written form of an amount, not merely to something that can be parsed.
    QTest::newRow("edit with an amount that is no sum of yuan") << "admin" << edit << "ACC002"
                                                                << "stdNo=7112;accountCost=1e5"
                                                                << "tiv-standin-fin-money"
                                                                << "accountCost"
                                                                << "12";
    // The same kind of edit as the accepted ones on ACC002, with a sound item and amount, so the
    // user's right is what decides.
    QTest::newRow("edit without the edit right") << "officer" << edit << "ACC002"
                                                 << "memo=X;stdNo=7112;accountCost=12"
                                                 << "tiv-standin-right-missing"
                                                 << "memo"
                                                 << "Again";
    // A deletion needs no parameters of its own, since the test adds the bill's number. This row
    // and the next two go through approved, submitted and paid; ACC001 is held by this very user,
    // so holding a bill allows an edit but not a deletion.
    QTest::newRow("delete an approved bill") << "admin" << del << "ACC003"
                                             << "" << wrong << "accountStatusCd"
                                             << "030001";
    QTest::newRow("delete a submitted bill") << "admin" << del << "ACC001"
                                             << "" << wrong << "accountStatusCd"
                                             << "020001";
    QTest::newRow("delete a paid bill") << "admin" << del << "ACC005"
                                        << "" << wrong << "accountStatusCd"
                                        << "050001";
    // The deleted bill reads back as an empty map, whose columns give an empty text; the empty
    // value therefore stands for "gone".
    QTest::newRow("delete a bill back from a failed check") << "admin" << del << "ACC004"
                                                            << ""
                                                            << ""
                                                            << "accountStatusCd"
                                                            << "";
}

// Logs in, takes the stored bill, sends the change and compares the stored bill with what it was.
// The order matters: the earlier state must be read before the post, or a refused change that was
// written all the same would go unseen.
void TstStandinFin::editAndDeleteByStatus()
{
    QFETCH(QString, login);
    QFETCH(QString, service);
    QFETCH(QString, bill);
    QFETCH(QString, params);
    QFETCH(QString, errorCode);
    QFETCH(QString, column);
    QFETCH(QString, value);
    // The rows use two users of company C001, and each has its own password. Logging in for every
    // row keeps the user of the row before from deciding this one.
    const bool admin = login == QLatin1String("admin");
    QVERIFY(m_standin
                .login(QStringLiteral("C001-") + login,
                       admin ? YVTestStandin::adminPassword() : YVTestStandin::officerPassword())
                .ok());
    const QVariantMap before = m_standin->record(kBills, bill);
    Params sent = paramsOf(params);
    // Added last, so the bill that is changed is the one whose state was read above.
    sent.insert(QStringLiteral("accountNo"), bill);
    const YVTestAnswer answer = m_standin.post(QStringLiteral("fin"), service, QString(), sent);
    QCOMPARE(answer.errorCode, errorCode);
    const QVariantMap after = m_standin->record(kBills, bill);
    // Nothing at all may change on a refusal, not just the column the row names, so the whole row
    // is compared.
    if (!errorCode.isEmpty()) {
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(after.value(column).toString(), value);
    // A deleted bill has no columns left to compare. An edited one must keep those the server
    // looks after, whether or not the row tried to send them.
    if (!after.isEmpty()) {
        for (const char *kept : {"collateCd", "workHolder", "workItemId", "orgNo", "companyNo", "applyUserNo",
                                 "accountStatusCd"})
            QCOMPARE(after.value(QLatin1String(kept)), before.value(QLatin1String(kept)));
    }
}

// Each row is laid over the bill of kNewBill, replacing or adding names. optType tells whether the
// bill is entered as unpaid or as already paid, and the status must follow from that, never from a
// status sent along.
void TstStandinFin::addKeepsTheServersColumns_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("errorCode"); // empty: stored
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("paymentDate");

    // Status 060001, check 040001 and company C002 are sent; 010001, 010001 and C001 must be
    // stored. The payment date is dropped too, because an unpaid bill has none.
    QTest::newRow("unpaid, whatever status it names")
        << "admin"
        << "optType=unpaid;TDto.accountStatusCd=060001;TDto.collateCd=040001;TDto.companyNo=C002;"
           "TDto.paymentDate=2026-04-02"
        << ""
        << "010001"
        << "";
    // Paid from the start (050001), while its check stays at the first value, 010001. This bill
    // remains stored and later counts in the settlement of S001 for item 7111.
    QTest::newRow("already paid: waits for its check")
        << "admin"
        << "optType=paid;TDto.payee=Port agent;TDto.paymentPsn=Master;TDto.paymentDate=2026-04-02"
        << ""
        << "050001"
        << "2026-04-02";
    // Differs from the accepted paid bill by lacking the date, which the settlement needs to tell
    // the day such a bill was paid.
    QTest::newRow("already paid without a payment date") << "admin"
                                                         << "optType=paid;TDto.payee=Port agent"
                                                         << "tiv-standin-fin-paymentDate"
                                                         << ""
                                                         << "";
    // The date is given, so the refusal can come from the right alone.
    QTest::newRow("already paid by a user who may not pay") << "officer"
                                                            << "optType=paid;TDto.paymentDate=2026-04-02"
                                                            << "tiv-standin-right-missing"
                                                            << ""
                                                            << "";
    QTest::newRow("a group of items") << "admin"
                                      << "optType=unpaid;TDto.stdNo=7200"
                                      << "tiv-standin-fin-item"
                                      << ""
                                      << "";
    QTest::newRow("an item of no budget") << "admin"
                                          << "optType=unpaid;TDto.stdNo=NOITEM"
                                          << "tiv-standin-fin-item"
                                          << ""
                                          << "";
    QTest::newRow("a ship of no company's fleet") << "admin"
                                                  << "optType=unpaid;TDto.orgNo=S999"
                                                  << "tiv-standin-fin-ship"
                                                  << ""
                                                  << "";
}

// Builds the bill from the common text and the row's changes, adds it, then looks it up by its
// code. Refused rows must leave no bill under that code.
void TstStandinFin::addKeepsTheServersColumns()
{
    QFETCH(QString, login);
    QFETCH(QString, params);
    QFETCH(QString, errorCode);
    QFETCH(QString, status);
    QFETCH(QString, paymentDate);
    const bool admin = login == QLatin1String("admin");
    QVERIFY(m_standin
                .login(QStringLiteral("C001-") + login,
                       admin ? YVTestStandin::adminPassword() : YVTestStandin::officerPassword())
                .ok());
    // The row's name makes the code unique: "already paid: waits for its check" gives "already
    // paid: waits" once cut to 20 characters and trimmed. A new row therefore needs a name that
    // differs within its first 20 characters and has no ";" there, as paramsOf would split the
    // code at it.
    const QString code = QString::fromLatin1(QTest::currentDataTag()).left(20).trimmed();
    Params sent = paramsOf(QString::fromLatin1(kNewBill).arg(code));
    const Params extra = paramsOf(params);
    // The row's values go in after the common ones so that they win: TDto.stdNo=7200 takes the
    // place of 7111.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        sent.insert(it.key(), it.value());
    const YVTestAnswer answer =
        m_standin.post(QStringLiteral("fin"), QStringLiteral("YVFinBillInfoAdd_AddBill"),
                       QStringLiteral("finAccountInfo"), sent);
    QCOMPARE(answer.errorCode, errorCode);
    const QVariantMap stored = billByCode(QStringLiteral("BILL-S-") + code);
    if (!errorCode.isEmpty()) {
        QVERIFY(stored.isEmpty());
        return;
    }
    // The client learns the number of its new bill from the answer, so it has to be the number
    // stored.
    QCOMPARE(answer.record().value(QStringLiteral("accountNo")), stored.value(QStringLiteral("accountNo")));
    QCOMPARE(stored.value(QStringLiteral("accountStatusCd")).toString(), status);
    QCOMPARE(stored.value(QStringLiteral("collateCd")).toString(), QStringLiteral("010001"));
    QCOMPARE(stored.value(QStringLiteral("companyNo")).toString(), QStringLiteral("C001"));
    QCOMPARE(stored.value(QStringLiteral("orgNo")).toString(), QStringLiteral("S001"));
    // The first 10 characters are the day, 2026-04-02, even if a time follows; an unpaid bill
    // gives an empty text.
    QCOMPARE(stored.value(QStringLiteral("paymentDate")).toString().left(10), paymentDate);
    QCOMPARE(stored.value(QStringLiteral("accountCost")).toDouble(), 250.5);
}

// Unlike the bills, one stored column is compared for refused rows as well, so value holds the old
// value where an error is expected. The row read need not be the one sent: an amount is changed on
// a line, and the sum is read from its budget.
void TstStandinFin::budgetsChangeByStatus_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("errorCode"); // empty: accepted
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("column"); // of the stored row afterwards
    QTest::addColumn<QString>("value");

    const QString item = QStringLiteral("YVFinBudgetDetailEdit_EditFinBudgetDetailInfo");
    const QString wrong = QStringLiteral("tiv-standin-record-wrongStatus");
    const QString lines = QStringLiteral("fin_budget_detail");
    const QString budgets = QStringLiteral("fin_budget_info");
    // BUD001 submitted (held by the admin), BUD002 submitted (held by the officer), BUD003 passed,
    // BUD004 failed, BUD005 entered; their lines BDT001-004, 005-007, 008-011, 012-014, 015-018.
    QTest::newRow("amount of an entered budget; the sum follows")
        << item << "budgetDetailNo=BDT015;budgetAmount=1000.25;unitNo=100801" << "" << budgets << "BUD005" << "sum"
        << "566000.75";
    // BDT016 keeps its 35000.5. With the 1000.25 just written to BDT015 and 530000 on the other
    // two lines, that makes the 566000.75 expected above.
    QTest::newRow("amount that is no money") << item << "budgetDetailNo=BDT016;budgetAmount=1e5"
                                             << "tiv-standin-fin-money" << lines << "BDT016" << "budgetAmount"
                                             << "35000.5";
    QTest::newRow("amount of a passed budget") << item << "budgetDetailNo=BDT008;budgetAmount=1" << wrong << lines
                                               << "BDT008" << "budgetAmount" << "120000";
    // BUD002 is submitted like BUD001 but waits for the officer, so the admin is refused as not
    // being the holder. The next row makes the same change on a budget he does hold.
    QTest::newRow("amount of a budget another approver holds")
        << item << "budgetDetailNo=BDT005;budgetAmount=1" << "tiv-standin-fin-notHolder" << lines << "BDT005" << "budgetAmount"
        << "120000";
    QTest::newRow("amount of a submitted budget by its approver")
        << item << "budgetDetailNo=BDT001;budgetAmount=130000" << "" << lines << "BDT001" << "budgetAmount"
        << "130000";
    QTest::newRow("memo of a passed budget") << "YVFinBudgetAdd_EditFinBudget" << "budgetNo=BUD003;memo=X" << wrong
                                             << budgets << "BUD003" << "memo" << "Passed last year";
    // A budget that failed its check cannot be deleted, whereas a bill in that state can.
    QTest::newRow("delete a failed budget") << "YVFinBudgetList_DelFinBudget" << "budgetNo=BUD004" << wrong
                                            << budgets << "BUD004" << "budgetStatusCd" << "040001";
    // The demo budgets end at BUD005. A stored budget would show up as BUD006; reading a key that
    // is not there gives an empty text.
    QTest::newRow("a budget ending before the ship's last one")
        << "YVFinBudgetAdd_AddFinBudget" << "TDto.orgNo=S001;TDto.endDate=2028-06-30;TDto.memo=Overlap"
        << "tiv-standin-fin-endDate" << budgets << "BUD006" << "budgetNo" << "";
    // S002 already has item 7111, in row OBI005. A second one would also upset budgetItemsOfShip,
    // which runs later and compares the items of S002 exactly.
    QTest::newRow("an item given twice") << "YVFinShipBudgetUpdateList_AddShipBudget"
                                         << "TDto.orgNo=S002;TDto.stdNo=7111" << "tiv-standin-fin-given"
                                         << "fin_org_budget_item" << "OBI005" << "stdNo" << "7111";
}

// Posts as the admin and reads one column back. The same check serves both outcomes: the new value
// when accepted, the old one when refused.
void TstStandinFin::budgetsChangeByStatus()
{
    QFETCH(QString, service);
    QFETCH(QString, params);
    QFETCH(QString, errorCode);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    const YVTestAnswer answer = m_standin.post(QStringLiteral("fin"), service, QString(), paramsOf(params));
    QCOMPARE(answer.errorCode, errorCode);
    QCOMPARE(m_standin->record(table, key).value(column).toString(), value);
}

// Messages are compared word for word, so a changed wording on the server has to be changed here
// too. Every row is refused and leaves the records as they were, so none depends on another.
void TstStandinFin::refusalsSayTheRule_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("message");
    // One text for bills, expenses, budget items and settlements: the rule on amounts must read
    // the same whichever route refuses it.
    const QString decimals =
        QStringLiteral("An amount takes at most 12 digits before the decimal point and 2 after it.");
    // The date sent, 2028-06-30, lies before the end of the ship's last budget. The message has to
    // give that end, 2028-12-31, so that the user knows which dates will do.
    QTest::newRow("a budget ending with the ship's last one")
        << "YVFinBudgetAdd_AddFinBudget" << "TDto.orgNo=S001;TDto.endDate=2028-06-30"
        << "The end date must be after 2028-12-31, the end date of the ship's previous budget.";
    // The same request with language=chn: the parameter picks the language of the message, and the
    // date in it stays the same.
    QTest::newRow("the budget in Chinese") << "YVFinBudgetAdd_AddFinBudget"
                                         << "TDto.orgNo=S001;TDto.endDate=2028-06-30;language=chn"
                                         << "结束日期必须晚于该船上一预算的结束日期 2028-12-31。";
    // 12.345 has two digits before the point, well within 12, but three after it.
    QTest::newRow("a bill's third decimal")
        << "YVFinBillInfoAdd_EditBill" << "accountNo=ACC002;stdNo=7112;accountCost=12.345" << decimals;
    // An amount left empty gets a message of its own; the one on digits would not tell the user
    // that something has to be entered.
    QTest::newRow("a bill without an amount")
        << "YVFinBillInfoAdd_EditBill" << "accountNo=ACC002;stdNo=7112;accountCost=" << "Please input the money of the account.";
    QTest::newRow("an expense's third decimal")
        << "YVFinExpenseAdd_AddExpense"
        << "TDto.orgNo=S001;TDto.stdNo=7111;TDto.disburseCost=1200.505;TDto.disburseDate=2026-03-01;TDto.unitNo=100801"
        << decimals;
    QTest::newRow("the expense in Chinese")
        << "YVFinExpenseAdd_AddExpense"
        << "TDto.orgNo=S001;TDto.stdNo=7111;TDto.disburseCost=1200.505;TDto.disburseDate=2026-03-01;TDto.unitNo=100801;"
           "language=chn"
        << "金额的整数部分最多 12 位，小数部分最多 2 位。";
    QTest::newRow("a budget item's third decimal")
        << "YVFinBudgetDetailEdit_EditFinBudgetDetailInfo" << "budgetDetailNo=BDT015;budgetAmount=1.001;unitNo=100801"
        << decimals;
    // S002 has no settlement yet, and this refusal must leave it so: the settlement test starts
    // from that state.
    QTest::newRow("a settlement's third decimal")
        << "YVFinSettleInitAdd_InitSettleInfo"
        << "TDto.orgNo=S002;TDto.startDate=2025-01-01;TDto.endDate=2025-12-31;TDto.settleAccountDate=2026-01-02;"
           "TDto.sum=100.505"
        << decimals;
}

// A refusal says what the rule is, not the opposite, and not that a typed amount is missing.
void TstStandinFin::refusalsSayTheRule()
{
    QFETCH(QString, service);
    QFETCH(QString, params);
    QFETCH(QString, message);
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    // Taken after the login, so that whatever the login itself may record is not counted as a
    // change by the refused request.
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    const YVTestAnswer answer = m_standin.post(QStringLiteral("fin"), service, QString(), paramsOf(params));
    QCOMPARE(answer.status, QStringLiteral("failed"));
    QCOMPARE(answer.message, message);
    QCOMPARE(m_standin.snapshot(), before);
}

// The start day is included and the end day is not: from 10 to 11 February lists DIS001, while a
// range ending on 10 February leaves it out. Equal bounds would hold no day at all and are refused
// rather than answered with an empty list.
void TstStandinFin::expenseRange_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QStringList>("expenses");
    // The demo expenses of S001: DIS001 on 10 February, DIS002 on 18 April 2026. The end sent is
    // the first day not listed.
    QTest::newRow("the day before the end is the last")
        << "disburseDateAst=2026-02-10;disburseDateAed=2026-02-11" << "" << QStringList{"DIS001"};
    QTest::newRow("the end day itself is out")
        << "disburseDateAst=2026-01-01;disburseDateAed=2026-02-10" << "" << QStringList{};
    QTest::newRow("no bounds") << "" << "" << QStringList{"DIS001", "DIS002"};
    QTest::newRow("an empty range is refused")
        << "disburseDateAst=2026-02-10;disburseDateAed=2026-02-10" << "tiv-standin-fin-range" << QStringList{};
}

// Asks for the expenses of S001 within the row's bounds and compares their numbers. A refused row
// expects an empty list beside its error code.
void TstStandinFin::expenseRange()
{
    QFETCH(QString, params);
    QFETCH(QString, errorCode);
    QFETCH(QStringList, expenses);
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    Params sent = paramsOf(params);
    sent.insert(QStringLiteral("orgNo"), QStringLiteral("S001"));
    const YVTestAnswer answer = m_standin.post(QStringLiteral("fin"), QStringLiteral("YVFinExpenseList_GetFinExpenseList"),
                                               QStringLiteral("finDisburseInfoList"), sent);
    QCOMPARE(answer.errorCode, errorCode);
    QStringList listed;
    for (const QVariant &row : answer.data.toList())
        listed.append(row.toMap().value(QStringLiteral("disburseNo")).toString());
    // The order of the answer is not part of the rule, so both sides are compared sorted; expected
    // numbers must be written in ascending order.
    listed.sort();
    QCOMPARE(listed, expenses);
}

// Item 7221 belongs to S002 alone of the two ships, 7112 and 7121 to S001 alone; without a ship
// they appear together.
void TstStandinFin::budgetItemsOfShip_data()
{
    QTest::addColumn<QString>("ship");
    QTest::addColumn<QStringList>("items");
    // The items each ship is given, with the groups above them; without a ship, every item.
    QTest::newRow("S002") << "S002" << QStringList{"7000", "7100", "7111", "7200", "7211", "7221"};
    QTest::newRow("S001") << "S001" << QStringList{"7000", "7100", "7111", "7112", "7121", "7200", "7211"};
    QTest::newRow("no ship") << ""
                             << QStringList{"7000", "7100", "7111", "7112", "7121", "7200", "7211", "7221"};
}

// The row without a ship sends orgNo with an empty value. Sorting keeps duplicates, so a group
// listed once for each of its items would fail the comparison.
void TstStandinFin::budgetItemsOfShip()
{
    QFETCH(QString, ship);
    QFETCH(QStringList, items);
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    const YVTestAnswer answer = m_standin.post(QStringLiteral("fin"), QStringLiteral("YVFinBudgetItemTree_GetBudgetItemTree"),
                                               QStringLiteral("finBudgetItemList"), {{QStringLiteral("orgNo"), ship}});
    QVERIFY(answer.ok());
    QStringList listed;
    for (const QVariant &row : answer.data.toList())
        listed.append(row.toMap().value(QStringLiteral("stdNo")).toString());
    listed.sort();
    QCOMPARE(listed, items);
}

// One test without rows, because each step builds on the records the one before left: S002 is
// refused a run, gets its first settlement and is refused a second; then S001 is run, and one line
// of the new settlement is edited.
void TstStandinFin::settlementOncePerShipThenRun()
{
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    // Gives back just the error code, so an accepted request compares equal to an empty QString.
    // It takes fixed texts; requests with a computed date are written out as pairs below.
    const auto post = [this](const char *service, const char *params) {
        return m_standin.post(QStringLiteral("fin"), QLatin1String(service), QString(), paramsOf(QLatin1String(params)))
            .errorCode;
    };
    const char *const init = "YVFinSettleInitAdd_InitSettleInfo";
    const char *const run = "YVFinSettlementSetting_AddSettlementSetting";
    // S002 has no settlement: it is not settled before its first one is entered, once.
    QCOMPARE(post(run, "TDto.orgNo=S002;TDto.endDate=2026-06-30;prtPriceType=1;mtrPriceType=1"),
             QStringLiteral("tiv-standin-fin-notInitialised"));
    // The period starts on 2 January and ends on 1 January; everything else is in order.
    QCOMPARE(post(init, "TDto.orgNo=S002;TDto.startDate=2026-01-02;TDto.endDate=2026-01-01;"
                        "TDto.settleAccountDate=2026-01-02;TDto.sum=1"),
             QStringLiteral("tiv-standin-fin-date"));
    // An empty sum is refused and not taken as 0.
    QCOMPARE(post(init, "TDto.orgNo=S002;TDto.startDate=2025-01-01;TDto.endDate=2025-12-31;"
                        "TDto.settleAccountDate=2026-01-02;TDto.sum="),
             QStringLiteral("tiv-standin-fin-money"));
    // A first settlement closes days gone by only: one ending tomorrow would close days to come.
    const QString tomorrow = YVTestClock::today().addDays(1).toString(Qt::ISODate);
    QCOMPARE(m_standin
                 .post(QStringLiteral("fin"), QLatin1String(init), QString(),
                       {{QStringLiteral("TDto.orgNo"), QStringLiteral("S002")},
                        {QStringLiteral("TDto.startDate"), QStringLiteral("2026-01-01")},
                        {QStringLiteral("TDto.endDate"), tomorrow},
                        {QStringLiteral("TDto.settleAccountDate"), QStringLiteral("2026-01-02")},
                        {QStringLiteral("TDto.sum"), QStringLiteral("1")}})
                 .errorCode,
             QStringLiteral("tiv-standin-fin-date"));
    // The first accepted entry for S002. The refusals before it must have stored nothing, or this
    // one would be refused as already initialised.
    QCOMPARE(post(init, "TDto.orgNo=S002;TDto.startDate=2025-01-01;TDto.endDate=2025-12-31;"
                        "TDto.settleAccountDate=2026-01-02;TDto.sum=100.5"),
             QString());
    // The period 2024 is sound in itself and overlaps nothing; it is refused because S002 now has
    // its first settlement.
    QCOMPARE(post(init, "TDto.orgNo=S002;TDto.startDate=2024-01-01;TDto.endDate=2024-12-31;"
                        "TDto.settleAccountDate=2025-01-02;TDto.sum=1"),
             QStringLiteral("tiv-standin-fin-initialised"));

    // S001, settled up to the end of 2025: a run up to a date after today, an unknown price type
    // and a period already settled are refused; a run makes a settlement from 1 January with a line
    // per budget item of the ship.
    QCOMPARE(m_standin
                 .post(QStringLiteral("fin"), QLatin1String(run), QString(),
                       {{QStringLiteral("TDto.orgNo"), QStringLiteral("S001")}, {QStringLiteral("TDto.endDate"), tomorrow}})
                 .errorCode,
             QStringLiteral("tiv-standin-fin-date"));
    QCOMPARE(post(run, "TDto.orgNo=S001;TDto.endDate=2026-06-30;prtPriceType=9"),
             QStringLiteral("tiv-standin-fin-priceType"));
    // 2025-12-31 is the very day S001 is settled up to, so the limit itself counts as settled.
    QCOMPARE(post(run, "TDto.orgNo=S001;TDto.endDate=2025-12-31;prtPriceType=1;mtrPriceType=1"),
             QStringLiteral("tiv-standin-fin-settled"));
    QCOMPARE(post(run, "TDto.orgNo=S001;TDto.endDate=2026-06-30;prtPriceType=1;mtrPriceType=1"), QString());
    // The lambda returns no number for the new settlement, so it is found by ship and end date. If
    // the run stored none, the map stays empty and the comparison of the start date fails.
    QVariantMap settlement;
    for (const QVariantMap &row : m_standin->records(QStringLiteral("fin_settle_account"))) {
        if (row.value(QStringLiteral("orgNo")) == QLatin1String("S001") &&
            row.value(QStringLiteral("endDate")) == QLatin1String("2026-06-30"))
            settlement = row;
    }
    // The day after the last settled one, 2025-12-31: periods follow each other without a gap or
    // an overlap.
    QCOMPARE(settlement.value(QStringLiteral("startDate")).toString(), QStringLiteral("2026-01-01"));
    // Keyed by item, and QMap keeps its keys sorted, so the list of keys can be compared directly.
    // The groups 7000, 7100 and 7200 get no line.
    QMap<QString, QVariantMap> lines;
    for (const QVariantMap &row : m_standin->records(QStringLiteral("fin_settle_account_detail"))) {
        if (row.value(QStringLiteral("settleAccountNo")) == settlement.value(QStringLiteral("settleAccountNo")))
            lines.insert(row.value(QStringLiteral("stdNo")).toString(), row);
    }
    QCOMPARE(lines.keys(), QStringList({"7111", "7112", "7121", "7211"}));
    // Port charges: the expense of 10 February and the filed bill settled, the submitted bill
    // unpaid, what the passed budget of 2026 leaves; and the bills entered as paid above (on 2 April,
    // without an account date), settled by the day they were paid.
    double paidHere = 0;
    // Added up from the records and not written as 250.5, because the paid bill exists only if
    // addKeepsTheServersColumns ran before. With this test run alone the sum is 0, and the checks
    // below still hold.
    for (const QVariantMap &bill : m_standin->records(kBills)) {
        if (bill.value(QStringLiteral("accountCd")).toString().startsWith(QLatin1String("BILL-S-")) &&
            bill.value(QStringLiteral("accountStatusCd")) == QLatin1String("050001"))
            paidHere += bill.value(QStringLiteral("accountCost")).toDouble();
    }
    const QVariantMap port = lines.value(QStringLiteral("7111"));
    // 1840.5 is the expense of 1200.5 and 640 for the filed bill. After a full run the paid bill
    // adds 250.5, which makes 2091.
    QCOMPARE(port.value(QStringLiteral("settleAccountSum")).toDouble(), 1840.5 + paidHere);
    QCOMPARE(port.value(QStringLiteral("disburseSum")).toDouble(), 1200.5);
    // The amount of ACC001, which editAndDeleteByStatus sends unchanged when it edits that bill.
    QCOMPARE(port.value(QStringLiteral("unpaidAccount")).toDouble(), 15800.5);
    QCOMPARE(port.value(QStringLiteral("cryCd")).toString(), QStringLiteral("CNY001"));
    double total = 0;
    // as_const keeps the loop from detaching, that is copying, the shared map.
    for (const QVariantMap &line : std::as_const(lines))
        total += line.value(QStringLiteral("settleAccountSum")).toDouble();
    QCOMPARE(settlement.value(QStringLiteral("sum")).toDouble(), total);
    // Repairs: 98,000 settled of the 80,000 given, overspent by 18,000.
    const QVariantMap repairs = lines.value(QStringLiteral("7121"));
    // Compared as text, so the way the amount is written is checked too: no decimals and no
    // exponent.
    QCOMPARE(repairs.value(QStringLiteral("settleAccountSum")).toString(), QStringLiteral("98000"));
    QCOMPARE(repairs.value(QStringLiteral("budgetRemain")).toString(), QStringLiteral("-18000"));

    // A line's amounts: none empty, a currency of the company or the line's own; the sum follows.
    const QString sad = port.value(QStringLiteral("sadNo")).toString();
    // Sends a full set of good amounts followed by the one under test. As the later pair wins,
    // "stockSum=" replaces the 10, and a refusal can come from that value alone.
    const auto edit = [&](const QString &extra) {
        Params params = paramsOf(QStringLiteral("settleAccountSum=2000;budgetRemain=0;stockSum=10;disburseSum=1200.5;"
                                                "unpaidAccount=15800.5;") +
                                 extra);
        params.insert(QStringLiteral("sadNo"), sad);
        return m_standin.post(QStringLiteral("fin"), QStringLiteral("YVFinSettleDetailAdd_EditSettleDetail"), QString(), params)
            .errorCode;
    };
    QCOMPARE(edit(QStringLiteral("stockSum=")), QStringLiteral("tiv-standin-fin-money"));
    // Only what is left of the budget goes below 0.
    QCOMPARE(edit(QStringLiteral("settleAccountSum=-5")), QStringLiteral("tiv-standin-fin-money"));
    // A lone minus sign is no amount, even in the column that may go below 0.
    QCOMPARE(edit(QStringLiteral("budgetRemain=-")), QStringLiteral("tiv-standin-fin-money"));
    QCOMPARE(edit(QStringLiteral("budgetRemain=-159.5")), QString());
    QCOMPARE(m_standin->record(QStringLiteral("fin_settle_account_detail"), sad)
                 .value(QStringLiteral("budgetRemain"))
                 .toString(),
             QStringLiteral("-159.5"));
    // The other amounts are good, so the unknown currency is what is refused.
    QCOMPARE(edit(QStringLiteral("cryCd=XYZ001")), QStringLiteral("tiv-standin-fin-currency"));
    // An empty currency is accepted and leaves the line's own: CNY001 is still there below.
    QCOMPARE(edit(QStringLiteral("cryCd=")), QString());
    const QVariantMap edited = m_standin->record(QStringLiteral("fin_settle_account_detail"), sad);
    QCOMPARE(edited.value(QStringLiteral("stockSum")).toString(), QStringLiteral("10"));
    QCOMPARE(edited.value(QStringLiteral("cryCd")).toString(), QStringLiteral("CNY001"));
    // The line's former amount goes out of the sum and 2000 comes in: after a full run, total -
    // 2091 + 2000. Two edits were accepted by now, yet the 2000 counts once, so the sum has to
    // follow the lines and not grow with each edit.
    QCOMPARE(m_standin
                 ->record(QStringLiteral("fin_settle_account"),
                          settlement.value(QStringLiteral("settleAccountNo")).toString())
                 .value(QStringLiteral("sum"))
                 .toDouble(),
             total - 1840.5 - paidHere + 2000);
}

// Supplies main() with the application object. The class is declared in a .cpp file, so the moc
// output for its Q_OBJECT has to be included here, after the class.
QTEST_MAIN(TstStandinFin)
#include "tst_standin_fin.moc"
