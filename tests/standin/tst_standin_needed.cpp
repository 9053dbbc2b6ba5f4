// Rows the system writes or reads by number stay: a certificate's or a check's status an operation
// or a workflow needs is refused on delete, in English and in Chinese, saying what needs it, and a
// module file naming a needed row that no demo row gives stops the start, as does a delete naming
// statuses of its own for a workflow with a delete rule. A workflow's delete rule
// holds for every row a remove takes: a planned voyage whose crew member signed on stays, one
// without goes with its plans; crew is not assigned to, nor signs on for, a voyage that is over.
#include "YVStandinServer.h"
#include "YVTestStandin.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

using Params = YVTestStandin::Params;

const QString kVoyages = QStringLiteral("vyg_voyage");
const QString kCrew = QStringLiteral("psn_employee_on_ship");
const QString kPrepares = QStringLiteral("vyg_voyage_prepare");

// A module file of a status table with its demo rows and a table of records naming them: `table`
// adds to the status table's declaration, `module` to the file.
QByteArray statusModule(const QString &table, const QString &module, const QString &rows)
{
    return QStringLiteral(R"({"module": "needtest",
 "tables": {"need_status": {"key": "code", "columns": ["code", "name"], "title": "test statuses",
                            "titleChn": "测试状态"%1},
            "need_record": {"key": "recNo", "columns": ["recNo", "code", "companyNo"],
                            "title": "test records", "titleChn": "测试记录",
                            "references": {"code": "need_status"}}},
 "rows": {"need_status": [%3]}%2})")
        .arg(table, module, rows)
        .toUtf8();
}

// Empty when the answer is the refusal of a record in another status, saying `refusal`, and nothing
// was written since `before`; else what happened instead.
QString refusedByStatus(const YVTestAnswer &a, const QString &refusal, const YVTestStandin::Snapshot &before,
                        const YVTestStandin &standin)
{
    if (a.ok() || a.errorCode != QLatin1String("tiv-standin-record-wrongStatus") || a.message != refusal)
        return QStringLiteral("answered %1 %2 \"%3\"").arg(a.status, a.errorCode, a.message);
    return standin.snapshot() == before ? QString() : QStringLiteral("the store changed");
}

} // namespace

class TestStandinNeeded : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Another stand-in started meanwhile forgets every session's cookie.
    void init() { m_standin.as(QStringLiteral("C001-admin")); }
    void neededRowsStay_data();
    void neededRowsStay();
    void neededRowsKeepTheirNumber_data();
    void neededRowsKeepTheirNumber();
    void neededRowGoneFromAStoreComesBack();
    void moduleFilesKeepNeededRowsAndDeleteRules_data();
    void moduleFilesKeepNeededRowsAndDeleteRules();
    void voyageKeepsSignedOnCrew_data();
    void voyageKeepsSignedOnCrew();
    void plannedVoyageGoesWithItsPlans();
    void noCrewForAVoyageThatIsOver_data();
    void noCrewForAVoyageThatIsOver();
    void noSignOnForAVoyageThatIsOver_data();
    void noSignOnForAVoyageThatIsOver();
    void rulesOfAWorkflowDeclaredOnce_data();
    void rulesOfAWorkflowDeclaredOnce();

private:
    YVTestAnswer signOn(const QString &eosNo);

    YVTestStandin m_standin;
};

void TestStandinNeeded::initTestCase()
{
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
}

void TestStandinNeeded::neededRowsStay_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("keyParam");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // what the refusal says needs the row
    const QString certificates = QStringLiteral("YVSysDictCrtStatusList_DeleteCrtStatusInfo");
    const QString checks = QStringLiteral("YVSysDictCrtCheckStatusList_DeleteInfo");
    QTest::newRow("Invalid") << certificates << "crtStatusNo"
                             << "100002"
                             << ""
                             << "A certificate made invalid, by hand or by its exchange, takes this status.";
    QTest::newRow("Invalid, in Chinese") << certificates << "crtStatusNo"
                                         << "100002"
                                         << "chn"
                                         << "证书状态中的记录 100002 为系统所需";
    QTest::newRow("Valid, its workflow") << certificates << "crtStatusNo"
                                         << "100001"
                                         << ""
                                         << "The certificate is made in this status.";
    QTest::newRow("Valid, in Chinese") << certificates << "crtStatusNo"
                                       << "100001"
                                       << "chn"
                                       << "证书创建时处于此状态。";
    QTest::newRow("Done") << checks << "crtChkStatusNo"
                          << "100002"
                          << ""
                          << "A check recorded takes this status";
    QTest::newRow("Done, in Chinese") << checks << "crtChkStatusNo"
                                      << "100002"
                                      << "chn"
                                      << "记录检验后转入此状态";
    QTest::newRow("Planned, a list's constant") << checks << "crtChkStatusNo"
                                                << "100001"
                                                << ""
                                                << "Lists of check schedules choose their rows by it.";
    QTest::newRow("Planned, in Chinese") << checks << "crtChkStatusNo"
                                         << "100001"
                                         << "chn"
                                         << "检验计划的列表按它选取记录。";
    // A status nothing needs or holds goes.
    QTest::newRow("Suspended goes") << certificates << "crtStatusNo"
                                    << "100003"
                                    << ""
                                    << "";
}

void TestStandinNeeded::neededRowsStay()
{
    QFETCH(QString, service);
    QFETCH(QString, keyParam);
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    Params params{{keyParam, key}};
    if (!language.isEmpty())
        params.insert(QStringLiteral("language"), language);
    const YVTestAnswer a = m_standin.post(QStringLiteral("sys"), service, QString(), params);
    if (expected.isEmpty()) {
        QVERIFY2(a.ok(), qPrintable(a.message));
        QVERIFY(m_standin.snapshot() != before);
        return;
    }
    QVERIFY(!a.ok());
    QCOMPARE(a.errorCode, QStringLiteral("tiv-standin-record-needed"));
    qInfo() << a.message;
    QVERIFY2(a.message.contains(key) && a.message.contains(expected), qPrintable(a.message));
    if (language.isEmpty())
        QVERIFY2(a.message.contains(QStringLiteral("is needed, so it cannot be deleted")),
                 qPrintable(a.message));
    QVERIFY(m_standin.snapshot() == before);
}

void TestStandinNeeded::neededRowsKeepTheirNumber_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("renumbered");
    QTest::newRow("Invalid") << "crt_certificate_status"
                             << "100002" << false;
    QTest::newRow("Done") << "crt_certificate_chk_status"
                          << "100002" << false;
    QTest::newRow("a voyage status its workflow moves to") << "vyg_voyage_status"
                                                           << "100030" << false;
    QTest::newRow("Withdrawn, needed by nothing") << "crt_certificate_status"
                                                  << "100004" << true;
}

// Whoever writes (here past every route's rule), a needed row keeps its number.
void TestStandinNeeded::neededRowsKeepTheirNumber()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(bool, renumbered);
    const QString column = m_standin->tableKey(table);
    QCOMPARE(m_standin->writeRecord(table, key, {{column, QStringLiteral("109999")}}), renumbered);
    QCOMPARE(m_standin->record(table, key).isEmpty(), renumbered);
    QCOMPARE(m_standin->record(table, QStringLiteral("109999")).isEmpty(), !renumbered);
    if (renumbered)
        QVERIFY(m_standin->writeRecord(table, QStringLiteral("109999"), {{column, key}}));
}

// A store whose "Invalid" was deleted before it was kept (by hand, past the stand-in) gets it back,
// under its own number, at the next start; a row nothing needs stays deleted.
void TestStandinNeeded::neededRowGoneFromAStoreComesBack()
{
    YVTestStandin standin;
    QString error;
    QVERIFY2(standin.start(&error), qPrintable(error));
    const QString statuses = QStringLiteral("crt_certificate_status");
    const QVariantMap invalid = standin->record(statuses, QStringLiteral("100002"));
    QCOMPARE(invalid.value(QStringLiteral("crtStatusName")).toString(), QStringLiteral("Invalid"));
    QVERIFY(!standin->record(statuses, QStringLiteral("100004")).isEmpty());
    standin.stop();
    bool removed = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("needed"));
        db.setDatabaseName(standin.settings().storePath);
        QSqlQuery query(db);
        removed = db.open() &&
                  query.exec(QStringLiteral("DELETE FROM crt_certificate_status WHERE crtStatusNo IN "
                                            "('100002', '100004')")) &&
                  query.numRowsAffected() == 2;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("needed"));
    QVERIFY(removed);
    QVERIFY2(standin.start(&error), qPrintable(error));
    QCOMPARE(standin->record(statuses, QStringLiteral("100002")), invalid);
    QVERIFY(standin->record(statuses, QStringLiteral("100004")).isEmpty());
}

void TestStandinNeeded::moduleFilesKeepNeededRowsAndDeleteRules_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QString>("refusal"); // empty: it starts
    const QString given = QStringLiteral(R"({"code": "900001", "name": "Open"})");
    const QString workflow =
        QStringLiteral(R"(, "workflows": {"needTest": {"table": "need_record", "key": "recNo",
        "status": "code", "initial": "%1", "noun": "The record",
        "statusNames": {"table": "need_status", "value": "name"}}})");
    QTest::newRow("declared and given")
        << statusModule(QStringLiteral(R"(, "needed": {"900001": "Tests need it."})"), QString(), given)
        << QString();
    QTest::newRow("declared, no demo row")
        << statusModule(QStringLiteral(R"(, "needed": {"900002": "Tests need it."})"), QString(), given)
        << QStringLiteral("needs row 900002 of table need_status, which no demo row gives");
    QTest::newRow("a workflow's initial status, given")
        << statusModule(QString(), workflow.arg(QStringLiteral("900001")), given) << QString();
    QTest::newRow("a workflow's initial status, no demo row")
        << statusModule(QString(), workflow.arg(QStringLiteral("900003")), given)
        << QStringLiteral("workflow needTest needs row 900003 of table need_status, which no demo row gives");
    const QString ruled = QStringLiteral(R"(, "workflows": {"needTest": {"table": "need_record", "key": "recNo",
        "status": "code", "initial": "900001", "noun": "The record",
        "statusNames": {"table": "need_status", "value": "name"}, "deleteWhile": {"statuses": ["900001"]}}},
        "routes": [{"group": "need", "service": "NeedDel", "kind": "delete", "table": "need_record",
                    "right": "NEED_WIN_DEL", "onlyWhile": {"workflow": "needTest"%1}}],
        "windows": {"NEED_WIN": ["NEED_WIN_DEL"]})");
    QTest::newRow("a delete taking its workflow's delete rule")
        << statusModule(QString(), ruled.arg(QString()), given) << QString();
    QTest::newRow("a delete naming statuses of its own")
        << statusModule(QString(), ruled.arg(QStringLiteral(R"(, "statuses": ["900001"])")), given)
        << QStringLiteral("deletes records of workflow needTest, whose delete rule names the statuses");
    QTest::newRow("a needed row without what needs it")
        << statusModule(QStringLiteral(R"(, "needed": {"900001": " "})"), QString(), given)
        << QStringLiteral("a needed row needs its key and what needs it");
}

void TestStandinNeeded::moduleFilesKeepNeededRowsAndDeleteRules()
{
    QFETCH(QByteArray, module);
    QFETCH(QString, refusal);
    const QString problem =
        YVTestStandin::startsAsExpected({{QStringLiteral("needtest.json"), module}}, refusal);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

YVTestAnswer TestStandinNeeded::signOn(const QString &eosNo)
{
    return m_standin.post(QStringLiteral("psn"), QStringLiteral("YVPsnAboardAdd_AddAboardInfo"), QString(),
                          {{"eosNo", eosNo}, {"realUpDate", "2027-01-04"}, {"realUpPort", "100001"}});
}

void TestStandinNeeded::voyageKeepsSignedOnCrew_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("keyParam");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    const QStringList onBoard{
        QStringLiteral("The person is on board: his assignment is kept until he signs off.")};
    QTest::newRow("the planned voyage")
        << "vyg"
        << "YVVygPlanInfoList_DelPlanInfo"
        << "voyageNo"
        << "VY003"
        << ""
        << QStringList{
               QStringLiteral("It cannot be deleted: the crew assignment Liu Yang (VY003) would go with it."),
               onBoard.first()};
    QTest::newRow("the planned voyage, in Chinese")
        << "vyg"
        << "YVVygPlanInfoList_DelPlanInfo"
        << "voyageNo"
        << "VY003"
        << "chn"
        << QStringList{QStringLiteral("无法删除：航次派员 Liu Yang (VY003) 会随之删除。"),
                       QStringLiteral("该船员在船上：离船之前保留其派员记录。")};
    QTest::newRow("the assignment itself") << "vyg"
                                           << "YVVygAssignmentWin_DelPersonOnShip"
                                           << "eosNo"
                                           << "EOS003"
                                           << "" << onBoard;
}

void TestStandinNeeded::voyageKeepsSignedOnCrew()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, keyParam);
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    const QVariantMap eos = m_standin->record(kCrew, QStringLiteral("EOS003"));
    QCOMPARE(eos.value(QStringLiteral("voyageNo")).toString(), QStringLiteral("VY003"));
    if (eos.value(QStringLiteral("realUpDate")).toString().isEmpty())
        QVERIFY2(signOn(QStringLiteral("EOS003")).ok(), "EOS003 signs on in port before departure");
    QCOMPARE(m_standin->record(kVoyages, QStringLiteral("VY003"))
                 .value(QStringLiteral("voyageStatusCd"))
                 .toString(),
             QStringLiteral("100010"));
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    Params params{{keyParam, key}};
    if (!language.isEmpty())
        params.insert(QStringLiteral("language"), language);
    const YVTestAnswer a = m_standin.post(group, service, QString(), params);
    QVERIFY(!a.ok());
    QCOMPARE(a.errorCode, QStringLiteral("tiv-standin-record-wrongStatus"));
    qInfo() << a.message;
    for (const QString &text : expected)
        QVERIFY2(a.message.contains(text), qPrintable(a.message));
    QVERIFY(m_standin.snapshot() == before);
}

void TestStandinNeeded::plannedVoyageGoesWithItsPlans()
{
    // VY007: planned, its crew not signed on; a preparation item and an assignment planned for it.
    const YVTestAnswer assigned =
        m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                       QStringLiteral("psnEmployeeOnShip"),
                       {{"TDto.voyageNo", "VY007"}, {"TDto.empNo", "E103"}, {"TDto.shipDutiesNo", "CHOFF"}});
    QVERIFY2(assigned.ok(), qPrintable(assigned.message));
    const QString eosNo = assigned.record().value(QStringLiteral("eosNo")).toString();
    QVERIFY(!eosNo.isEmpty());
    const YVTestAnswer prepared =
        m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygPrePareAdd_AddPrepare"), QString(),
                       {{"TDto.voyageNo", "VY007"}, {"TDto.prepareContent", "Bunkers ordered"}});
    QVERIFY2(prepared.ok(), qPrintable(prepared.message));
    const auto ofVoyage = [this](const QString &table) {
        int n = 0;
        for (const QVariantMap &row : m_standin.snapshot().value(table))
            n += row.value(QStringLiteral("voyageNo")).toString() == QLatin1String("VY007");
        return n;
    };
    QVERIFY(ofVoyage(kCrew) >= 1);
    QVERIFY(ofVoyage(kPrepares) >= 1);
    const YVTestAnswer a =
        m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoList_DelPlanInfo"), QString(),
                       {{"voyageNo", "VY007"}});
    QVERIFY2(a.ok(), qPrintable(a.message));
    QVERIFY(m_standin->record(kVoyages, QStringLiteral("VY007")).isEmpty());
    QVERIFY(m_standin->record(kCrew, eosNo).isEmpty());
    QCOMPARE(ofVoyage(kCrew), 0);
    QCOMPARE(ofVoyage(kPrepares), 0);
}

void TestStandinNeeded::noCrewForAVoyageThatIsOver_data()
{
    QTest::addColumn<QString>("voyageNo");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal"); // empty: assigned
    QTest::newRow("finished") << "VY001"
                              << ""
                              << "The voyage is over: no crew can be assigned to it.";
    QTest::newRow("filed") << "VY004"
                           << ""
                           << "The voyage is over: no crew can be assigned to it.";
    QTest::newRow("finished, in Chinese") << "VY005"
                                          << "chn"
                                          << "该航次已结束：不能再向其派员。";
    QTest::newRow("under way") << "VY002"
                               << "" << QString();
    QTest::newRow("planned") << "VY003"
                             << "" << QString();
}

void TestStandinNeeded::noCrewForAVoyageThatIsOver()
{
    QFETCH(QString, voyageNo);
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    Params params{{"TDto.voyageNo", voyageNo}, {"TDto.empNo", "E104"}, {"TDto.shipDutiesNo", "MASTER"}};
    if (!language.isEmpty())
        params.insert(QStringLiteral("language"), language);
    const YVTestAnswer a =
        m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                       QStringLiteral("psnEmployeeOnShip"), params);
    if (refusal.isEmpty()) {
        QVERIFY2(a.ok(), qPrintable(a.message));
        QCOMPARE(a.record().value(QStringLiteral("voyageNo")).toString(), voyageNo);
        return;
    }
    const QString problem = refusedByStatus(a, refusal, before, m_standin);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The crew planned for a voyage signs on while the voyage is planned or under way; once it is over
// (finished or filed), by the same rule as the crew's assignment, the sign-on is refused in words of
// its own and nothing is written.
void TestStandinNeeded::noSignOnForAVoyageThatIsOver_data()
{
    QTest::addColumn<QStringList>("moves"); // of the voyage, after the crew is assigned
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal"); // empty: signed on
    const QString start = QStringLiteral("YVVygPlanInfoList_StartNavigation");
    const QString finish = QStringLiteral("YVVygFinishEdit_EditRealInfo");
    const QString file = QStringLiteral("YVVygPlanInfoList_filedNavigation");
    QTest::newRow("planned") << QStringList() << "" << QString();
    QTest::newRow("under way") << QStringList{start} << "" << QString();
    QTest::newRow("finished") << QStringList{start, finish} << ""
                              << "The voyage is over: nobody can sign on for it.";
    QTest::newRow("finished, in Chinese") << QStringList{start, finish} << "chn"
                                          << "该航次已结束：不能再为其办理上船。";
    QTest::newRow("filed") << QStringList{start, finish, file} << ""
                           << "The voyage is over: nobody can sign on for it.";
}

void TestStandinNeeded::noSignOnForAVoyageThatIsOver()
{
    QFETCH(QStringList, moves);
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    const YVTestAnswer voyage = m_standin.post(
        QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoAdd_AddPlanInfo"), QStringLiteral("vygVoyage"),
        {{"TDto.shipNo", "S001"}, {"TDto.voyageName", "Crew to sign on"}});
    QVERIFY2(voyage.ok(), qPrintable(voyage.message));
    const QString voyageNo = voyage.record().value(QStringLiteral("voyageNo")).toString();
    const YVTestAnswer assigned =
        m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                       QStringLiteral("psnEmployeeOnShip"),
                       {{"TDto.voyageNo", voyageNo}, {"TDto.empNo", "E104"}, {"TDto.shipDutiesNo", "COOK"}});
    QVERIFY2(assigned.ok(), qPrintable(assigned.message));
    const QString eosNo = assigned.record().value(QStringLiteral("eosNo")).toString();
    for (const QString &move : std::as_const(moves)) {
        const YVTestAnswer moved = m_standin.post(QStringLiteral("vyg"), move, QString(),
                                                  {{"voyageNo", voyageNo},
                                                   {"realArrivePort", "100004"},
                                                   {"realArriveTime", "2027-02-08 06:00:00"}});
        QVERIFY2(moved.ok(), qPrintable(move + QStringLiteral(": ") + moved.message));
    }
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    Params params{{"eosNo", eosNo}, {"realUpDate", "2027-01-04"}, {"realUpPort", "100001"}};
    if (!language.isEmpty())
        params.insert(QStringLiteral("language"), language);
    const YVTestAnswer a = m_standin.post(QStringLiteral("psn"),
                                          QStringLiteral("YVPsnAboardAdd_AddAboardInfo"), QString(), params);
    if (refusal.isEmpty()) {
        QVERIFY2(a.ok(), qPrintable(a.message));
        QCOMPARE(m_standin->record(kCrew, eosNo).value(QStringLiteral("realUpDate")).toString(),
                 QStringLiteral("2027-01-04"));
        return;
    }
    const QString problem = refusedByStatus(a, refusal, before, m_standin);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A rule by status is declared once, with its workflow, for the routes of other records that name
// it (of any module file, read before the workflow's or after): they take its statuses, never list
// their own, and name only rules the workflow declares.
void TestStandinNeeded::rulesOfAWorkflowDeclaredOnce_data()
{
    QTest::addColumn<QVariantMap>("files"); // name -> module file
    QTest::addColumn<QString>("refusal");   // empty: it starts
    const QString given = QStringLiteral(R"({"code": "900001", "name": "Open"})");
    const QString workflow =
        QStringLiteral(R"(, "workflows": {"needTest": {"table": "need_record", "key": "recNo",
        "status": "code", "initial": "900001", "noun": "The record",
        "statusNames": {"table": "need_status", "value": "name"},
        "rules": {"open": {"statuses": [%1], "message": "The record is shut."}}}})");
    const QString route = QStringLiteral(R"({"module": "needroute",
        "tables": {"need_line": {"key": "lineNo", "columns": ["lineNo", "recNo", "companyNo"], "title": "test lines",
                                 "titleChn": "测试行", "references": {"recNo": "need_record"}}},
        "routes": [{"group": "need", "service": "NeedLineAdd", "kind": "add", "table": "need_line",
                    "right": "NEED_WIN_ADD", "onlyWhile": {"workflow": "needTest", "of": "recNo"%1}}],
        "windows": {"NEED_WIN": ["NEED_WIN_ADD"]}})");
    const QByteArray ruled = statusModule(QString(), workflow.arg(QStringLiteral("\"900001\"")), given);
    const auto files = [&](const QString &lock) {
        return QVariantMap{{QStringLiteral("needtest.json"), ruled},
                           {QStringLiteral("a-route.json"), route.arg(lock).toUtf8()}};
    };
    QTest::newRow("named by a route of a file read before")
        << files(QStringLiteral(R"(, "rule": "open")")) << QString();
    QTest::newRow("with words of the route's own")
        << files(QStringLiteral(R"(, "rule": "open", "message": "No line for a shut record.")")) << QString();
    QTest::newRow("a rule the workflow does not declare")
        << files(QStringLiteral(R"(, "rule": "shut")"))
        << QStringLiteral("onlyWhile names rule \"shut\", which workflow needTest does not declare");
    QTest::newRow("a rule and statuses of the route's own")
        << files(QStringLiteral(R"(, "rule": "open", "statuses": ["900001"])"))
        << QStringLiteral(
               "onlyWhile takes the statuses of rule \"open\" of workflow needTest, and lists its own");
    QTest::newRow("a rule allowing no status")
        << QVariantMap{{QStringLiteral("needtest.json"),
                        statusModule(QString(), workflow.arg(QString()), given)}}
        << QStringLiteral("workflow needTest: rules: open allows no status");
}

void TestStandinNeeded::rulesOfAWorkflowDeclaredOnce()
{
    QFETCH(QVariantMap, files);
    QFETCH(QString, refusal);
    QMap<QString, QByteArray> laid;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        laid.insert(it.key(), it.value().toByteArray());
    const QString problem = YVTestStandin::startsAsExpected(laid, refusal);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestStandinNeeded)
#include "tst_standin_needed.moc"
