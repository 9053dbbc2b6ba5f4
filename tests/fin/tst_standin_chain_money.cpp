// The money chain as a fleet office runs it, through the routes the client sends, in the demo company
// and in a company made by the company wizard with a ship added: bills and expenses in two
// currencies -> a budget -> two settlements of it. Each settlement is reconciled against the rows that
// made it, read back from the store: every amount counted in yuan at its currency's exchange (as the
// test knows the rates it set), each expense and bill payment settled once, by its date, and what is
// left of the budget after everything paid out in its time.
#include "YVStandinServer.h"
#include "YVTestStandin.h"

#include <QtTest>

#include <memory>

namespace {
using Params = YVTestStandin::Params;
using Fen = qint64;

const QString kYuan = QStringLiteral("100801");
const QString kDollar = QStringLiteral("100014");
const QString kSettledPeriod = QStringLiteral("tiv-standin-fin-settledPeriod");

Params paramsOf(const QString &text)
{
    Params params;
    for (const QString &pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        params.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return params;
}

Fen fenOf(const QVariant &amount)
{
    return qRound64(amount.toString().toDouble() * 100);
}

QString dayOf(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString().left(10);
}

bool within(const QString &day, const QString &from, const QString &to)
{
    return !day.isEmpty() && day >= from && day <= to;
}

struct Line
{
    Fen settled = 0;
    Fen disbursed = 0;
    Fen unpaid = 0;
    Fen remain = 0;
    bool operator==(const Line &o) const
    {
        return settled == o.settled && disbursed == o.disbursed && unpaid == o.unpaid && remain == o.remain;
    }
};

QString describe(const QMap<QString, Line> &lines)
{
    QStringList out;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        out << QStringLiteral("%1: settled %2 disbursed %3 unpaid %4 remain %5")
                   .arg(it.key())
                   .arg(it->settled)
                   .arg(it->disbursed)
                   .arg(it->unpaid)
                   .arg(it->remain);
    return out.join(QStringLiteral("; "));
}
} // namespace

class TstStandinChainMoney : public QObject
{
    Q_OBJECT
private slots:
    void chain_data();
    void chain();

private:
    YVTestAnswer post(const QString &request, const QString &params, const QString &listKey = QString());
    bool posted(const QString &request, const QString &params, const QString &listKey = QString(),
                QVariantMap *record = nullptr);
    void login(const QString &user, const QString &password);
    // The stand-in's day moves on; the session of the days before has ended.
    void dayIs(const QDate &day);
    bool makeCompany(QString *ship, QString *itemA, QString *itemB);
    // An amount in fen of yuan, at the rates the test set.
    Fen inYuan(const QVariant &amount, const QString &unitNo) const;
    QList<QVariantMap> rowsOfShip(const QString &table) const;
    // What a settlement of the ship from `start` to `end` holds, counted by the test from the rows.
    QMap<QString, Line> expected(const QString &start, const QString &end) const;
    // What the settlement ending on `end` holds as stored; its header's sum is their sum.
    QMap<QString, Line> settled(const QString &end, QVariantMap *header) const;
    void reconcile(const QString &end);

    std::unique_ptr<YVTestStandin> m_standin;
    QDateTime m_now;
    QString m_ship;
    QMap<QString, int> m_tenthsOfYuan; // a currency's exchange in tenths of a yuan
    QString m_user;
    QString m_password;
};

YVTestAnswer TstStandinChainMoney::post(const QString &request, const QString &params, const QString &listKey)
{
    return m_standin->post(request.section(u'/', 0, 0), request.section(u'/', 1), listKey, paramsOf(params));
}

bool TstStandinChainMoney::posted(const QString &request, const QString &params, const QString &listKey,
                                  QVariantMap *record)
{
    const YVTestAnswer answer = post(request, params, listKey);
    if (!answer.ok())
        qWarning().noquote() << request << params << answer.errorCode << answer.message;
    if (record)
        *record = answer.record();
    return answer.ok();
}

void TstStandinChainMoney::login(const QString &user, const QString &password)
{
    QVERIFY2(m_standin->login(user, password).ok(), qPrintable(user));
}

void TstStandinChainMoney::dayIs(const QDate &day)
{
    m_now = QDateTime(day, QTime(10, 0), Qt::UTC);
    login(m_user, m_password);
}

Fen TstStandinChainMoney::inYuan(const QVariant &amount, const QString &unitNo) const
{
    const Fen fen = fenOf(amount);
    const int tenths = m_tenthsOfYuan.value(unitNo.isEmpty() ? kYuan : unitNo, 0);
    // Kept to the fen, half away from 0.
    const Fen times = fen * tenths;
    return (times + (times < 0 ? -5 : 5)) / 10;
}

QList<QVariantMap> TstStandinChainMoney::rowsOfShip(const QString &table) const
{
    QList<QVariantMap> rows;
    for (const QVariantMap &row : (*m_standin)->records(table)) {
        if (row.value(QStringLiteral("orgNo")).toString() == m_ship)
            rows.append(row);
    }
    return rows;
}

QMap<QString, Line> TstStandinChainMoney::expected(const QString &start, const QString &end) const
{
    struct Paid
    {
        QString item, day;
        Fen amount;
        bool expense;
    };
    QList<Paid> paid;
    QMap<QString, Line> lines;
    for (const QVariantMap &given : rowsOfShip(QStringLiteral("fin_org_budget_item")))
        lines[given.value(QStringLiteral("stdNo")).toString()];
    for (const QVariantMap &e : rowsOfShip(QStringLiteral("fin_disburse")))
        paid.append(
            {e.value(QStringLiteral("stdNo")).toString(), dayOf(e, "disburseDate"),
             inYuan(e.value(QStringLiteral("disburseCost")), e.value(QStringLiteral("unitNo")).toString()),
             true});
    for (const QVariantMap &bill : rowsOfShip(QStringLiteral("fin_account_info"))) {
        const QString status = bill.value(QStringLiteral("accountStatusCd")).toString();
        const bool isPaid = status == QLatin1String("050001") || status == QLatin1String("060001");
        QString paidOn = dayOf(bill, "paymentDate");
        if (paidOn.isEmpty())
            paidOn = dayOf(bill, "accountDate").isEmpty() ? dayOf(bill, "businessDate")
                                                          : dayOf(bill, "accountDate");
        const Fen cost = inYuan(bill.value(QStringLiteral("accountCost")),
                                bill.value(QStringLiteral("unitNo")).toString());
        const QString item = bill.value(QStringLiteral("stdNo")).toString();
        if (isPaid)
            paid.append({item, paidOn, cost, false});
        if (within(dayOf(bill, "accountDate"), start, end) && !(isPaid && paidOn <= end))
            lines[item].unpaid += cost;
    }
    QList<Paid> unbudgeted;
    for (const Paid &p : std::as_const(paid)) {
        if (!within(p.day, start, end))
            continue;
        lines[p.item].settled += p.amount;
        if (p.expense)
            lines[p.item].disbursed += p.amount;
        unbudgeted.append(p);
    }
    for (const QVariantMap &budget : rowsOfShip(QStringLiteral("fin_budget_info"))) {
        const QString from = dayOf(budget, "startDate");
        const QString to = qMin(dayOf(budget, "endDate"), end);
        if (budget.value(QStringLiteral("budgetStatusCd")) != QLatin1String("030001") || from > end ||
            dayOf(budget, "endDate") < start)
            continue;
        for (const QVariantMap &amount : (*m_standin)->records(QStringLiteral("fin_budget_detail"))) {
            if (amount.value(QStringLiteral("budgetNo")) == budget.value(QStringLiteral("budgetNo")))
                lines[amount.value(QStringLiteral("stdNo")).toString()].remain +=
                    inYuan(amount.value(QStringLiteral("budgetAmount")),
                           amount.value(QStringLiteral("unitNo")).toString());
        }
        for (const Paid &p : std::as_const(paid)) {
            if (within(p.day, from, to))
                lines[p.item].remain -= p.amount;
        }
        unbudgeted.removeIf([&](const Paid &p) { return within(p.day, from, to); });
    }
    for (const Paid &p : std::as_const(unbudgeted))
        lines[p.item].remain -= p.amount;
    return lines;
}

QMap<QString, Line> TstStandinChainMoney::settled(const QString &end, QVariantMap *header) const
{
    for (const QVariantMap &row : rowsOfShip(QStringLiteral("fin_settle_account"))) {
        if (dayOf(row, "endDate") == end)
            *header = row;
    }
    QMap<QString, Line> lines;
    for (const QVariantMap &row : (*m_standin)->records(QStringLiteral("fin_settle_account_detail"))) {
        if (header->isEmpty() ||
            row.value(QStringLiteral("settleAccountNo")) != header->value(QStringLiteral("settleAccountNo")))
            continue;
        lines.insert(row.value(QStringLiteral("stdNo")).toString(),
                     {fenOf(row.value(QStringLiteral("settleAccountSum"))),
                      fenOf(row.value(QStringLiteral("disburseSum"))),
                      fenOf(row.value(QStringLiteral("unpaidAccount"))),
                      fenOf(row.value(QStringLiteral("budgetRemain")))});
    }
    return lines;
}

// The settlement ending on `end` holds what the rows make, its sum is its lines', and it starts the
// day after the settlement before it ended: every day, and so every amount, is settled once.
void TstStandinChainMoney::reconcile(const QString &end)
{
    QVariantMap header;
    const QMap<QString, Line> lines = settled(end, &header);
    QVERIFY2(!header.isEmpty(), qPrintable(end));
    const QString start = dayOf(header, "startDate");
    QString before;
    for (const QVariantMap &row : rowsOfShip(QStringLiteral("fin_settle_account"))) {
        if (dayOf(row, "endDate") < end)
            before = qMax(before, dayOf(row, "endDate"));
    }
    QCOMPARE(QDate::fromString(before, Qt::ISODate).addDays(1).toString(Qt::ISODate), start);
    const QMap<QString, Line> wanted = expected(start, end);
    QVERIFY2(lines == wanted, qPrintable(QStringLiteral("stored: ") + describe(lines) +
                                         QStringLiteral("\nwanted: ") + describe(wanted)));
    Fen sum = 0;
    for (const Line &line : lines)
        sum += line.settled;
    QCOMPARE(fenOf(header.value(QStringLiteral("sum"))), sum);
}

// A company made by the wizard, with a fleet, a ship given two budget items, and a second user who
// draws up what the administrator decides on; its budget of 2026 made before the ship had its items.
bool TstStandinChainMoney::makeCompany(QString *ship, QString *itemA, QString *itemB)
{
    const QString company = QStringLiteral("C078");
    if (!m_standin->login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok() ||
        !posted("sys/YVSysInitCompany_InitCompany",
                "TDto.companyNo=C078;TDto.companyName=Chain Shipping;TDto.companyLegalPerson=N. Owner;"
                "loginName=C078-boss;password=B0ss-of-C078"))
        return false;
    for (const char *tree : {"100000", "200000", "300000"}) {
        const YVTestAnswer nodes =
            post("auth/YVCompanyResourceConfig_GetAllList",
                 QStringLiteral("stdRootNo=") + QLatin1String(tree), "authUiResourceList");
        for (const QVariant &node : nodes.list()) {
            if (!posted("auth/YVCompanyResourceConfig_AddAuthRes",
                        QStringLiteral("TDto.companyNo=%1;TDto.stdNo=%2")
                            .arg(company, node.toMap().value("stdNo").toString())))
                return false;
        }
    }
    m_user = QStringLiteral("C078-boss");
    m_password = QStringLiteral("B0ss-of-C078");
    if (!m_standin->login(m_user, m_password).ok())
        return false;
    const auto pick = [this](const char *request, const char *listKey, const QString &column,
                             const QString &value, const char *wanted) {
        for (const QVariant &row : post(QLatin1String(request), QString(), QLatin1String(listKey)).list()) {
            if (column.isEmpty() || row.toMap().value(column).toString() == value)
                return row.toMap().value(QLatin1String(wanted)).toString();
        }
        return QString();
    };
    const QString root = pick("psn/YVQDeptTree_GetDeptList", "orgInfoList", "stdLevel", "0", "stdNo");
    QVariantMap fleet, made;
    if (!posted("psn/YVPsnFleetDeptAdd_AddFleet", "TDto.StdParent=" + root + ";TDto.fleetName=Coasters",
                "orgFleet", &fleet))
        return false;
    const QString fleetNode = pick("psn/YVQDeptTree_GetDeptList", "orgInfoList", "orgEntityNo",
                                   fleet.value("fleetNo").toString(), "stdNo");
    if (!posted("psn/YVPsnShipAdd_AddShipInfo",
                "TDto.StdParent=" + fleetNode +
                    ";TDto.shipNameCn=Chain Star;TDto.shipNameEn=Chain Star;TDto.shipTypeCd=BULK",
                "orgShip", &made) ||
        !posted("psn/YVPsnCorpDeptAdd_AddCurInfo", "TDto.StdParent=" + root + ";TDto.deptName=Accounts"))
        return false;
    *ship = made.value("shipNo").toString();
    const QString dept = pick("psn/YVQDeptTree_GetDeptList", "orgInfoList", "stdName", "Accounts", "stdNo");
    const QString duty =
        pick("psn/YVPsnInfoAdd_GetEmpDuties", "cmnDutiesList", QString(), QString(), "dutiesNo");
    QVariantMap employee;
    if (!posted("psn/YVPsnInfoAdd_AddPsnInfo",
                "TDto.empName=Clerk;TDto.deptNo=" + dept + ";TDto.empDuties=" + duty, "psnEmployee",
                &employee) ||
        !posted("auth/YVAuthUserAdd_AddUser",
                "TDto.loginName=C078-clerk;TDto.empNo=" + employee.value("empNo").toString() +
                    ";TDto.password=Clerk-of-C078"))
        return false;
    const QString adminRole =
        pick("auth/YVAuthRoleList_GetRoleList", "authRoleList", QString(), QString(), "roleNo");
    if (!posted("auth/YVAuthUserRoleUpdateList_AddUserRole",
                "TDto.loginName=C078-clerk;TDto.roleNo=" + adminRole) ||
        !posted("auth/YVAuthDeptUpdateList_AddAuthDept", "TDto.loginName=C078-clerk;TDto.stdNo=" + dept))
        return false;

    // The budget of 2026, drawn up by the clerk before the ship has any budget item: it takes them
    // when they are given.
    if (!m_standin->login(QStringLiteral("C078-clerk"), QStringLiteral("Clerk-of-C078")).ok())
        return false;
    QVariantMap budget;
    if (!posted("fin/YVFinBudgetAdd_AddFinBudget", "TDto.orgNo=" + *ship + ";TDto.endDate=2026-12-31",
                "finBudgetInfo", &budget))
        return false;
    const QString budgetNo = budget.value("budgetNo").toString();
    const auto linesOf = [this, &budgetNo] {
        QMap<QString, QString> lines; // item -> line
        for (const QVariantMap &row : (*m_standin)->records(QStringLiteral("fin_budget_detail"))) {
            if (row.value("budgetNo").toString() == budgetNo)
                lines.insert(row.value("stdNo").toString(), row.value("budgetDetailNo").toString());
        }
        return lines;
    };
    if (!linesOf().isEmpty() || !m_standin->login(m_user, m_password).ok())
        return false;
    QStringList leaves;
    for (const QVariant &row :
         post("fin/YVFinShipBudgetUpdateList_GetAllList", QString(), "finBudgetItemList").list()) {
        if (row.toMap().value("stdLeaf").toString() == QLatin1String("1"))
            leaves << row.toMap().value("stdNo").toString();
    }
    if (leaves.size() < 2)
        return false;
    *itemA = leaves.at(0);
    *itemB = leaves.at(1);
    for (const QString &item : {*itemA, *itemB}) {
        if (!posted("fin/YVFinShipBudgetUpdateList_AddShipBudget",
                    "TDto.orgNo=" + *ship + ";TDto.stdNo=" + item))
            return false;
    }
    const QMap<QString, QString> lines = linesOf();
    if (lines.size() != 2 || !lines.contains(*itemA) || !lines.contains(*itemB))
        return false;
    // A: 1,000 dollars; B: 20,000 yuan. Its sum counts the dollars at 7.1.
    if (!m_standin->login(QStringLiteral("C078-clerk"), QStringLiteral("Clerk-of-C078")).ok() ||
        !posted("fin/YVFinBudgetDetailEdit_EditFinBudgetDetailInfo",
                "budgetDetailNo=" + lines.value(*itemA) + ";budgetAmount=1000;unitNo=" + kDollar) ||
        !posted("fin/YVFinBudgetDetailEdit_EditFinBudgetDetailInfo",
                "budgetDetailNo=" + lines.value(*itemB) + ";budgetAmount=20000;unitNo=" + kYuan))
        return false;
    if ((*m_standin)->record(QStringLiteral("fin_budget_info"), budgetNo).value("sum").toString() !=
        QLatin1String("27100")) {
        qWarning() << "budget sum" << (*m_standin)->record(QStringLiteral("fin_budget_info"), budgetNo);
        return false;
    }
    if (!posted("fin/YVFinBudgetList_SubmitFinBudget", "budgetNo=" + budgetNo) ||
        !m_standin->login(m_user, m_password).ok())
        return false;
    QString workItem;
    for (const QVariant &row :
         post("fin/YVFinBudgetApprovalList_GetAllBudgetApprovalList", QString(), "finBudgetApproveList")
             .list()) {
        if (row.toMap().value("budgetNo").toString() == budgetNo)
            workItem = row.toMap().value("workItemId").toString();
    }
    return posted("fin/YVFinBudgetApprovalEdit_AddBudgetApproval",
                  "budgetNo=" + budgetNo + ";approveFlag=true;workItemId=" + workItem + ";comment=Agreed") &&
           posted("fin/YVFinSettleInitAdd_InitSettleInfo",
                  "TDto.orgNo=" + *ship +
                      ";TDto.startDate=2025-01-01;TDto.endDate=2026-01-04;"
                      "TDto.settleAccountDate=2026-01-05;TDto.sum=0");
}

void TstStandinChainMoney::chain_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::newRow("demo company") << false;
    QTest::newRow("company made by the wizard") << true;
}

void TstStandinChainMoney::chain()
{
    QFETCH(bool, wizard);
    m_now = QDateTime(QDate(2026, 1, 5), QTime(10, 0), Qt::UTC);
    m_tenthsOfYuan = {{kYuan, 10}, {QStringLiteral("100013"), 10}, {kDollar, 71}};
    m_standin = std::make_unique<YVTestStandin>();
    m_standin->setClock([this] { return m_now; });
    QString error;
    QVERIFY2(m_standin->start(&error), qPrintable(error));
    QString itemA, itemB;
    if (wizard) {
        QVERIFY(makeCompany(&m_ship, &itemA, &itemB));
    } else {
        // The demo ship S001, settled up to the end of 2025, with its passed budget of 2026.
        m_user = QStringLiteral("C001-admin");
        m_password = YVTestStandin::adminPassword();
        m_ship = QStringLiteral("S001");
        itemA = QStringLiteral("7111");
        itemB = QStringLiteral("7121");
        login(m_user, m_password);
        // A budget still drawn up counts an amount in dollars at 7.1 in its sum.
        QVERIFY(posted("fin/YVFinBudgetDetailEdit_EditFinBudgetDetailInfo",
                       "budgetDetailNo=BDT015;budgetAmount=1000;unitNo=" + kDollar));
        QCOMPARE((*m_standin)
                     ->record(QStringLiteral("fin_budget_info"), QStringLiteral("BUD005"))
                     .value("sum")
                     .toString(),
                 QStringLiteral("572100.5"));
    }
    login(m_user, m_password);
    const QString ship = QStringLiteral("TDto.orgNo=") + m_ship;

    // The first half: 1,000 dollars paid out on B, 250.50 yuan on A, a bill of 100 dollars paid.
    dayIs(QDate(2026, 3, 10));
    QVariantMap dollars;
    QVERIFY(posted("fin/YVFinExpenseAdd_AddExpense",
                   ship + ";TDto.stdNo=" + itemB +
                       ";TDto.disburseCost=1000;TDto.disburseDate=2026-03-01;TDto.unitNo=" + kDollar,
                   "finDisburse", &dollars));
    QVERIFY(posted("fin/YVFinExpenseAdd_AddExpense",
                   ship + ";TDto.stdNo=" + itemA +
                       ";TDto.disburseCost=250.5;TDto.disburseDate=2026-03-02;TDto.unitNo=" + kYuan));
    const QString paidBill = ship +
                             ";TDto.stdNo=%1;TDto.accountCd=%2;TDto.accountCost=%3;TDto.unitNo=%4;"
                             "TDto.businessDate=%5;TDto.accountDate=%5;TDto.paymentDate=%6;TDto.payee=Agent;"
                             "TDto.paymentPsn=Purser;optType=paid";
    QVariantMap bill;
    QVERIFY(posted("fin/YVFinBillInfoAdd_AddBill",
                   paidBill.arg(itemA, "CH-1", "100", kDollar, "2026-03-03", "2026-03-05"), "finAccountInfo",
                   &bill));
    // The details show them in dollars and in yuan.
    const YVTestAnswer detail =
        post("fin/YVFinExpenseDetail_GetFinExpenseInfo",
             "disburseNo=" + dollars.value("disburseNo").toString(), "finDisburseInfoList");
    QCOMPARE(detail.record().value("unitName").toString(), QStringLiteral("US Dollar"));
    QCOMPARE(detail.record().value("disburseCostYuan").toString(), QStringLiteral("7100"));
    const YVTestAnswer billDetail =
        post("fin/YVFinBillInfoDetail_GetBillDetail", "accountNo=" + bill.value("accountNo").toString(),
             "finAccountInfoDetailList");
    QCOMPARE(billDetail.record().value("unitName").toString(), QStringLiteral("US Dollar"));
    QCOMPARE(billDetail.record().value("accountCostYuan").toString(), QStringLiteral("710"));
    // An amount in a unit that is no currency is not taken: no settlement could count it in yuan.
    QCOMPARE(post("fin/YVFinExpenseAdd_AddExpense",
                  ship + ";TDto.stdNo=" + itemA +
                      ";TDto.disburseCost=5;TDto.disburseDate=2026-03-02;TDto.unitNo=100010")
                 .errorCode,
             QStringLiteral("tiv-standin-unit-otherKind"));

    // The first settlement, to the end of June.
    dayIs(QDate(2026, 7, 10));
    QCOMPARE(
        post("fin/YVFinSettlementSetting_AddSettlementSetting", ship + ";TDto.endDate=2026-07-11").errorCode,
        QStringLiteral("tiv-standin-fin-date"));
    QVERIFY(posted("fin/YVFinSettlementSetting_AddSettlementSetting",
                   ship + ";TDto.endDate=2026-06-30;prtPriceType=1;mtrPriceType=1"));
    reconcile(QStringLiteral("2026-06-30"));
    if (QTest::currentTestFailed())
        return;
    QVariantMap first;
    const QMap<QString, Line> half = settled(QStringLiteral("2026-06-30"), &first);
    if (wizard) {
        QCOMPARE(half.value(itemB).disbursed, Fen(710000)); // 1,000 dollars are 7,100 yuan
        QCOMPARE(half.value(itemB).remain, Fen(2000000 - 710000));
        QCOMPARE(half.value(itemA).settled, Fen(25050 + 71000));
        QCOMPARE(half.value(itemA).remain, Fen(710000 - 25050 - 71000));
    }

    // What the settlement took stays: no entry dated into it, no change nor delete of one in it, no
    // payment dated into it; the refusal names the settlement.
    const QString late = ship + ";TDto.stdNo=" + itemA +
                         ";TDto.disburseCost=5;TDto.disburseDate=2026-06-15;TDto.unitNo=" + kYuan;
    const YVTestAnswer refused = post("fin/YVFinExpenseAdd_AddExpense", late);
    QCOMPARE(refused.errorCode, kSettledPeriod);
    QVERIFY2(refused.message.contains(QStringLiteral(" to 2026-06-30")), qPrintable(refused.message));
    const QString number = dollars.value("disburseNo").toString();
    QCOMPARE(post("fin/YVFinExpenseAdd_EditExpense", "disburseNo=" + number + ";disburseCost=2000").errorCode,
             kSettledPeriod);
    QCOMPARE(post("fin/YVFinExpenseAdd_EditExpense", "disburseNo=" + number + ";disburseDate=2026-07-02")
                 .errorCode,
             kSettledPeriod);
    QCOMPARE(post("fin/YVFinExpenseList_DelFinExpense", "disburseNo=" + number).errorCode, kSettledPeriod);
    QCOMPARE(post("fin/YVFinBillInfoAdd_AddBill",
                  paidBill.arg(itemA, "CH-X", "1", kYuan, "2026-06-01", "2026-06-20"))
                 .errorCode,
             kSettledPeriod);
    QCOMPARE(
        post("fin/YVFinSettlementSetting_AddSettlementSetting", ship + ";TDto.endDate=2026-06-30").errorCode,
        QStringLiteral("tiv-standin-fin-settled"));

    // The dollar goes up to 7.2: what is counted from now on counts so.
    login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword());
    QVERIFY(posted("sys/YVSysCmnUnitAdd_EditUnit", "unitNo=" + kDollar + ";unitExchange=7.2"));
    m_tenthsOfYuan.insert(kDollar, 72);
    login(m_user, m_password);

    // The second half: 500 dollars on B; a bill of May paid in August; a paid bill without an account
    // date; in the demo, the approved bill of March paid in August (unpaid on the first settlement).
    dayIs(QDate(2026, 12, 17));
    QVERIFY(posted("fin/YVFinExpenseAdd_AddExpense",
                   ship + ";TDto.stdNo=" + itemB +
                       ";TDto.disburseCost=500;TDto.disburseDate=2026-09-01;TDto.unitNo=" + kDollar));
    QVERIFY(posted("fin/YVFinBillInfoAdd_AddBill",
                   paidBill.arg(itemA, "CH-2", "300", kYuan, "2026-05-20", "2026-08-01")));
    QVERIFY(posted("fin/YVFinBillInfoAdd_AddBill",
                   QString(paidBill)
                       .replace(QStringLiteral("TDto.accountDate=%5;"), QString())
                       .arg(itemB, "CH-3", "40", kYuan, "2026-04-01", "2026-10-01")));
    if (!wizard) {
        // The approved bill of March, unpaid on the first settlement, is paid on a day still open;
        // the paid bill of April, which the first settlement took, is not sent back as a check error.
        QCOMPARE(half.value(QStringLiteral("7121")).unpaid, Fen(4500000));
        QCOMPARE(post("fin/YVFinBillPaymentInfoAdd_EditYVFinBillPaymentInfo",
                      "accountNo=ACC003;payee=Yard;paymentPsn=Purser;paymentDate=2026-05-15")
                     .errorCode,
                 kSettledPeriod);
        QVERIFY(posted("fin/YVFinBillPaymentInfoAdd_EditYVFinBillPaymentInfo",
                       "accountNo=ACC003;payee=Yard;paymentPsn=Purser;paymentDate=2026-08-15"));
        QCOMPARE(
            post("fin/YVFinBillCheckEdit_ErrorBillCheckOption", "accountNo=ACC005;collateOpinion=Wrong payee")
                .errorCode,
            kSettledPeriod);
        QCOMPARE((*m_standin)
                     ->record(QStringLiteral("fin_account_info"), QStringLiteral("ACC005"))
                     .value("accountStatusCd")
                     .toString(),
                 QStringLiteral("050001"));
    }
    QVERIFY(posted("fin/YVFinSettlementSetting_AddSettlementSetting",
                   ship + ";TDto.endDate=2026-12-17;prtPriceType=1;mtrPriceType=1"));
    reconcile(QStringLiteral("2026-12-17"));
    QVariantMap second;
    const QMap<QString, Line> year = settled(QStringLiteral("2026-12-17"), &second);
    if (wizard) {
        // What is left of the budget's 20,000 yuan for B after both settlements, at today's 7.2.
        QCOMPARE(year.value(itemB).settled, Fen(360000 + 4000));
        QCOMPARE(year.value(itemB).remain, Fen(2000000 - 720000 - 360000 - 4000));
        QCOMPARE(year.value(itemA).remain, Fen(720000 - 25050 - 72000 - 30000));
    } else {
        // Repairs: the bill of March paid in August, 500 dollars at 7.2 and 40 yuan; left of its
        // 80,000: less the 98,000 paid in April and the 1,000 dollars of March, now at 7.2.
        QCOMPARE(year.value(QStringLiteral("7121")).settled, Fen(4500000 + 360000 + 4000));
        QCOMPARE(year.value(QStringLiteral("7121")).remain,
                 Fen(8000000 - 9800000 - 720000 - 4500000 - 360000 - 4000));
    }
    m_standin->stop();
}

QTEST_MAIN(TstStandinChainMoney)
#include "tst_standin_chain_money.moc"
