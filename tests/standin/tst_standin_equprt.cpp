// The equipment and spare-parts catalogue services on the stand-in, through the client's own data
// engine: records added, read, listed, edited and deleted; lists under a tree node with and
// without the nodes below; trees with one root; counter time sums totalled by the server;
// drawings uploaded, downloaded and linked; and the rights every route names.
#include "YVQDtoHirarchy.h"
#include "YVQDtoModel.h"
#include "YVStandinServer.h"
#include "YVTestStandinSuite.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Both are filled during static initialisation, before the test object exists. init() signs in
// with the administrator's; officerReadsButDoesNotChange() signs in again with the officer's.
const QString kAdminPassword = YVTestStandin::adminPassword();
const QString kOfficerPassword = YVTestStandin::officerPassword();
using Params = YVTestStandinSuite::Params;
using Answer = YVTestStandinSuite::Answer;

// One kind of record as its window and dialog speak to the server.
struct Kind
{
    // Becomes the row's tag in recordRoundTrip_data(), so a failure names the kind it happened in.
    const char *name;
    // Read directly through m_server, past the services, so that a service's answer is checked
    // against what was really stored.
    const char *table;
    // Serves both as the column of the stored row and as the parameter that get, edit and remove
    // take, so the three services must share the name.
    const char *key;
    const char *group; // of every service below
    const char *add;   // adds answer the stored record under addKey
    const char *addKey;
    // Pairs written as name=value and separated by semicolons. recordRoundTrip() compares each
    // value as text with the stored row, so it has to be written exactly as the store gives it
    // back.
    const char *fields; // without the "TDto." prefix
    const char *get;
    const char *getKey;
    const char *joined; // names the get answers looked up from other tables
    const char *list;
    const char *listKey;
    // Must select a place where the record made from "fields" shows up. The equipment is added at
    // stdNo 310211 and looked for under 310200 with queryType=1, which takes in the nodes below;
    // with queryType=0 it would not be found.
    const char *listParams;
    const char *edit;
    // Sent and stored under this bare name, without the "TDto." prefix the add uses. The new value
    // must differ from the one in "fields", or the edit would prove nothing.
    const char *editField;
    const char *editValue;
    // Called twice by recordRoundTrip(): the first call has to succeed, the second has to answer
    // "failed" because the record is gone.
    const char *remove;
};

// clang-format off
const Kind kKinds[] = {
    {"equipment", "equ_component", "compNo", "equ", "YVEquInfoAdd_AddEqu", "equComponentAdd",
     "shipNo=S001;stdNo=310211;compCwbtCd=60101;compCd=60101XXXXXXXXX;compClassCd=100002;cosCd=100001;"
     "supervisorDeptCd=100002;compName=Ballast pump;compNameEn=Ballast pump;compDate=2020-01-02;compMaker=100002;compVendor=100001",
     "YVEquInfoDetail_GetEquInfo", "equDetailInfoFindList",
     "makerName=North Sea Engine Parts;vendorName=Harbour Marine Supply;cosName=In service;supervisorDeptName=Engine",
     "YVEquInfoList_GetInfoList", "equListCwbtFindList", "shipNo=S001;stdNo=310200;queryType=1",
     "YVEquInfoAdd_EditEqu", "compName", "Ballast pump No. 2", "YVEquInfoList_DelInfoList"},
    {"job", "equ_job", "jobNo", "equ", "YVEquJobAdd_AddJob", "equJob",
     "compNo=100003;shipNo=S001;jobClassCd=A;jobTypeCd=100002;jobCd=DG-009;jobName=Air filter check;"
     "jobStartDate=2026-12-01;jobCycle=3;jobCycleUnit=100009;jobStatus=110001;jobDept=D101;shipDutiesNo=100004",
     "YVEquJobAdd_GetJobInfo", "equJobList",
     "jobClassName=Daily;jobTypeName=Dated;jobDeptName=Engine Department;shipDutiesName=Second Engineer;jobStatusName=Not started",
     "YVEquJobList_GetJobList", "equJobDetailInfoList", "compNo=100003",
     "YVEquJobAdd_EditJob", "jobCycle", "6", "YVEquJobList_DelJob"},
    {"fitted part", "equ_comp_part", "ecpNo", "equ", "YVEquPartAdd_AddPart", "equCompPart",
     "shipNo=S001;compNo=100004;ecpPartNo=100005;ecpUsedNum=2;ecpUnit=100005",
     "YVEquPartAdd_GetPartInfo", "equCompPartList", "prtName=Cooling fan motor;unitName=Piece",
     "YVEquPartList_GetPartList", "equCompPartListList", "compNo=100004",
     "YVEquPartAdd_EditPart", "ecpUsedNum", "3", "YVEquPartList_DeletePart"},
    {"catalogue part", "prt_part_info", "prtNo", "prt", "YVPrtInfoAdd_AddPart", "prtPartInfoList",
     "stdNo=100012;prtTypeCd=100012;prtName=Thrust pad;prtNameEn=Thrust pad;prtModel=TP-9;unitNo=100005;prtMaker=100002",
     "YVPrtInfoDetail_GetPrtInfoDetail", "prtDetailPartInfoList",
     "unitName=Piece;prtMakerName=North Sea Engine Parts;stdName=Bearings and seals;prtStatName=New",
     "YVPrtInfoList_GetPrtInfoList", "prtFindPrtListList", "stdNo=100001;queryType=1",
     "YVPrtInfoAdd_EditPart", "prtTypeCd", "100011", "YVPrtInfoList_DeletePrtInfo"},
};
// clang-format on

} // namespace

// Lets a pointer to a Kind travel through Qt Test's data table, which addColumn and QFETCH need.
// The macro has to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(const Kind *)

class TestStandinEquPrt : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

public:
    // The rows of these only read (or are refused).
    TestStandinEquPrt()
        : YVTestStandinSuite({"treesHaveOneRoot", "listsUnderANode", "timeSumEntriesAreChecked"})
    {}

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once before the tests, init() and
    // cleanup() around each data row. A slot ending in _data fills the table for the test it is
    // named after and is not run as a test itself.
    void initTestCase();
    void init();
    void cleanup();

    void recordRoundTrip_data();
    void recordRoundTrip();
    void treesHaveOneRoot_data();
    void treesHaveOneRoot();
    void listsUnderANode_data();
    void listsUnderANode();
    void jobEditTakesTheStartDateUnderItsWireName();
    void deletedEquipmentTakesWhatHangsOnIt();
    void counterTimeSumsAreTotalledByTheServer();
    void timeSumEntriesAreChecked_data();
    void timeSumEntriesAreChecked();
    void timeSumsThatBreakTheRuleCountNowhere();
    void drawingUploadedDownloadedAndLinked();
    void demoPicturesAreImages();
    void everyRouteNamesADeclaredRight();
    void officerReadsButDoesNotChange();
    void renamedItemKeepsItsStockNamed_data();
    void renamedItemKeepsItsStockNamed();

private:
    // The bytes of a stored file, fetched as the client's download does.
    QByteArray download(const QString &storedPath) { return m_standin->downloadBytes(storedPath); }
};

// A failure here makes Qt Test skip the test functions altogether, so no test runs without an
// install root.
void TestStandinEquPrt::initTestCase()
{
    QVERIFY(makeInstallRoot());
}

void TestStandinEquPrt::init()
{
    if (keepStandin())
        return;
    // The sign-in needs a running server, so the order is fixed. QVERIFY returns from init() on
    // failure, and Qt Test then does not run the test body for that row.
    QVERIFY(startStandin());
    QVERIFY(login("C001-admin", kAdminPassword).ok());
}

// Qt Test calls this after failed rows too, so a test that stops halfway through its changes needs
// no tidying of its own.
void TestStandinEquPrt::cleanup()
{
    dropStandin();
}

void TestStandinEquPrt::recordRoundTrip_data()
{
    QTest::addColumn<const Kind *>("kind");
    // The rows hold addresses of kKinds elements. That works because the array is static and
    // outlives the table; a loop over copies would leave dangling pointers.
    for (const Kind &k : kKinds)
        QTest::newRow(k.name) << &k;
}

// Takes one record of the kind through its whole life: add, read, list, edit, delete. After each
// change the row is read straight from the store as well, and the calls on a missing record must
// answer "failed" rather than an empty success.
void TestStandinEquPrt::recordRoundTrip()
{
    QFETCH(const Kind *, kind);
    const Kind &k = *kind;
    const QString key = QString::fromUtf8(k.key);
    const Params fields = YVTestStandin::pairs(k.fields);
    Params add;
    // The add service expects its fields under the prefixed names: compName goes out as
    // "TDto.compName". The unprefixed "fields" is kept to compare with the stored row below.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        add.insert("TDto." + it.key(), it.value());
    add.insert("TDto." + key, "100001"); // a client's key never chooses the record

    // The answer to the add is the only source of the new record's number; the later steps all
    // depend on it.
    const Answer added = post(k.group, k.add, k.addKey, add);
    QVERIFY2(added.ok(), qPrintable(added.message));
    const QString newKey = added.record().value(key).toString();
    QVERIFY(!newKey.isEmpty() && newKey != QLatin1String("100001"));
    // Each field sent has to be in the row under its bare name, so a field the service dropped or
    // changed on the way shows up here.
    const QVariantMap stored = m_server->record(k.table, newKey);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        QCOMPARE(stored.value(it.key()).toString(), it.value());

    // The get answer must carry names looked up from the codes that were added: equipment stored
    // with cosCd=100001 has to come back with cosName "In service".
    const Answer loaded = post(k.group, k.get, k.getKey, {{key, newKey}});
    QVERIFY(loaded.ok());
    const Params joined = YVTestStandin::pairs(k.joined);
    for (auto it = joined.cbegin(); it != joined.cend(); ++it)
        QCOMPARE(loaded.record().value(it.key()).toString(), it.value());
    QVERIFY(
        post(k.group, k.list, k.listKey, YVTestStandin::pairs(k.listParams)).column(key).contains(newKey));

    // Only the key and one field are sent, under bare names. The empty list key means that no
    // record is expected back, which is why the result is read from the store in the next step.
    QVERIFY(post(k.group, k.edit, QString(), {{key, newKey}, {k.editField, k.editValue}}).ok());
    QCOMPARE(m_server->record(k.table, newKey).value(k.editField).toString(), QString::fromUtf8(k.editValue));
    // An edit of a number that does not exist has to be refused, not reported as done.
    QCOMPARE(post(k.group, k.edit, QString(), {{key, "999999"}, {k.editField, "x"}}).status,
             QStringLiteral("failed"));

    // From here on the record is gone: the store has no row for it, and a second delete and a read
    // by its number both answer "failed".
    QVERIFY(post(k.group, k.remove, QString(), {{key, newKey}}).ok());
    QVERIFY(m_server->record(k.table, newKey).isEmpty());
    QCOMPARE(post(k.group, k.remove, QString(), {{key, newKey}}).status, QStringLiteral("failed"));
    QCOMPARE(post(k.group, k.get, k.getKey, {{key, newKey}}).status, QStringLiteral("failed"));
}

// One row for each service that answers a tree as a flat list. The ship codes are asked for two
// ships; the call without a ship is a row of listsUnderANode_data(), because it has no root to
// check.
void TestStandinEquPrt::treesHaveOneRoot_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<Params>("params");
    QTest::newRow("ship S001 codes") << "equ"
                                     << "YVEquCwbtTree_GetNoStandardTreeList"
                                     << "equIndustryStdList" << Params{{"shipNo", "S001"}};
    QTest::newRow("ship S002 codes") << "equ"
                                     << "YVEquCwbtTree_GetNoStandardTreeList"
                                     << "equIndustryStdList" << Params{{"shipNo", "S002"}};
    QTest::newRow("standard codes") << "equ"
                                    << "YVEquCwbtTree_GetStandardTreeList"
                                    << "equIndustryStdList" << Params{};
    QTest::newRow("template codes") << "equ"
                                    << "YVEquPmsTree_GetPmsTree"
                                    << "equIndustryStdList" << Params{};
    QTest::newRow("part types") << "prt"
                                << "YVPrtTypeList_GetPrtTypeList"
                                << "prtTypeList" << Params{};
    QTest::newRow("organisation") << "prt"
                                  << "YVPrtStdTree_GetTreeList"
                                  << "orgInfoList" << Params{};
}

// Proves that the flat list closes into one tree: each node below the root finds its parent in the
// same answer, one node has level 0, and each node names that one as its root. The list is then
// given to the client's own model.
void TestStandinEquPrt::treesHaveOneRoot()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, listKey);
    QFETCH(Params, params);
    const Answer a = post(group, service, listKey, params);
    QVERIFY(a.ok());
    // A lone root would satisfy the checks below, so a tree with hardly any nodes is ruled out
    // first.
    QVERIFY(a.list().size() > 3);
    QStringList roots;
    // Collected before the loop so that a parent may stand after its child in the answer; the
    // order of the nodes does not matter here.
    const QStringList numbers = a.column("stdNo");
    for (const QVariant &v : a.list()) {
        const QVariantMap node = v.toMap();
        QVERIFY2(!node.value("stdCode").toString().isEmpty(), "Add and Copy need the node's code");
        // The level is compared as text, and "0" alone marks a root. For any other level the
        // parent has to be among the numbers of this answer, so an orphaned node fails.
        if (node.value("stdLevel").toString() == QLatin1String("0"))
            roots << node.value("stdNo").toString();
        else
            QVERIFY(numbers.contains(node.value("stdParent").toString()));
    }
    // Has to come before the loop below, which takes roots.first(): that call is not allowed on an
    // empty list.
    QCOMPARE(roots.size(), 1);
    for (const QVariant &v : a.list())
        QCOMPARE(v.toMap().value("stdRootNo").toString(), roots.first());

    // The client's tree model takes it as one tree.
    YVQDtoHirarchy prototype;
    // The model is handed a pointer to the prototype, so the prototype is declared first and is
    // destroyed after the model.
    YVQDtoModel model(nullptr, &prototype);
    // fillDataToTree() takes a pointer to a QVariant it may change, while the answer is const, so
    // it gets a copy.
    QVariant data = a.data;
    QVERIFY(model.fillDataToTree(&data));
    // rowCount() without a parent counts the top rows only: the single root, however many nodes
    // hang below it.
    QCOMPARE(model.rowCount(), 1);
    if (listKey == QLatin1String("orgInfoList")) {
        // Departments are the nodes announced to the borrowers: their code is their number.
        int units = 0;
        for (const QVariant &v : a.list())
            units += v.toMap().value("stdCode") == v.toMap().value("stdNo") ? 1 : 0;
        QVERIFY(units >= 3);
    }
}

// queryType "0" asks for the node alone and "1" for the node with those below it. The expected
// numbers must be written in ascending text order, because listsUnderANode() sorts what it
// receives but not what it expects.
void TestStandinEquPrt::listsUnderANode_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QStringList>("expected");
    const QString equ = "YVEquInfoList_GetInfoList";
    // Nothing is fitted directly at 310200, so the list is empty although the next row finds three
    // pieces of equipment below the same node.
    QTest::newRow("machinery alone") << "equ" << equ << "equListCwbtFindList"
                                     << "compNo"
                                     << Params{{"shipNo", "S001"}, {"stdNo", "310200"}, {"queryType", "0"}}
                                     << QStringList{};
    QTest::newRow("machinery and below")
        << "equ" << equ << "equListCwbtFindList"
        << "compNo" << Params{{"shipNo", "S001"}, {"stdNo", "310200"}, {"queryType", "1"}}
        << QStringList{"100001", "100002", "100003"};
    // The counterpart of "machinery alone": equipment 100001 sits at 310210 itself, so it is found
    // even without the nodes below.
    QTest::newRow("main engine alone")
        << "equ" << equ << "equListCwbtFindList"
        << "compNo" << Params{{"shipNo", "S001"}, {"stdNo", "310210"}, {"queryType", "0"}}
        << QStringList{"100001"};
    // A missing ship is answered with an empty list, not with a failure and not with the equipment
    // of the whole fleet.
    QTest::newRow("no ship") << "equ" << equ << "equListCwbtFindList"
                             << "compNo" << Params{{"stdNo", "310200"}, {"queryType", "1"}} << QStringList{};
    // 310200 belongs to the tree of S001. Asked for together with S002 it must list nothing, so
    // both the ship and the node have to match.
    QTest::newRow("other ship's node")
        << "equ" << equ << "equListCwbtFindList"
        << "compNo" << Params{{"shipNo", "S002"}, {"stdNo", "310200"}, {"queryType", "1"}} << QStringList{};
    // Under the standard tree, each ship's equipment of the same codes.
    QTest::newRow("standard main engine alone")
        << "equ" << equ << "equListCwbtFindList"
        << "compNo" << Params{{"shipNo", "S001"}, {"stdNo", "300210"}, {"queryType", "0"}}
        << QStringList{"100001"};
    // The ship parameter still narrows a list taken from the standard tree: here it gives 100005
    // and 100006 of S002 and nothing of S001.
    QTest::newRow("standard machinery and below")
        << "equ" << equ << "equListCwbtFindList"
        << "compNo" << Params{{"shipNo", "S002"}, {"stdNo", "300200"}, {"queryType", "1"}}
        << QStringList{"100005", "100006"};
    // The root adds 100004, which lies outside the machinery branch and so is missing from
    // "machinery and below".
    QTest::newRow("standard root and below")
        << "equ" << equ << "equListCwbtFindList"
        << "compNo" << Params{{"shipNo", "S001"}, {"stdNo", "300000"}, {"queryType", "1"}}
        << QStringList{"100001", "100002", "100003", "100004"};
    const QString prt = "YVPrtInfoList_GetPrtInfoList";
    // The catalogue lists take no ship. The three parts lie below node 100001, not at it, as the
    // next row shows with queryType "0".
    QTest::newRow("mechanical and below") << "prt" << prt << "prtFindPrtListList"
                                          << "prtNo" << Params{{"stdNo", "100001"}, {"queryType", "1"}}
                                          << QStringList{"100001", "100002", "100003"};
    QTest::newRow("mechanical alone")
        << "prt" << prt << "prtFindPrtListList"
        << "prtNo" << Params{{"stdNo", "100001"}, {"queryType", "0"}} << QStringList{};
    // Pages are counted from 1: with two records to a page, page 2 holds the third and fourth,
    // 100003 and 100004. Counted from 0 it would start at the fifth.
    QTest::newRow("second page")
        << "prt" << prt << "prtFindPrtListList"
        << "prtNo" << Params{{"stdNo", "100000"}, {"queryType", "1"}, {"pageSize", "2"}, {"curPage", "2"}}
        << QStringList{"100003", "100004"};
    const QString pms = "YVEquPmsList_GetPmsList";
    QTest::newRow("templates of the root") << "equ" << pms << "equPmsInfoList"
                                           << "pmsCd" << Params{{"stdNo", "300000"}, {"queryType", "1"}}
                                           << QStringList{"PMS001", "PMS002", "PMS003", "PMS101", "PMS102"};
    // Of the five templates under the root only PMS101 lies under 300200, so this row fails if the
    // node is ignored.
    QTest::newRow("templates of a node")
        << "equ" << pms << "equPmsInfoList"
        << "pmsCd" << Params{{"stdNo", "300200"}, {"queryType", "1"}} << QStringList{"PMS101"};
    // Lists of one equipment or counter list nothing without it, not every one's.
    QTest::newRow("jobs of no equipment") << "equ"
                                          << "YVEquJobList_GetJobList"
                                          << "equJobDetailInfoList"
                                          << "jobNo" << Params{} << QStringList{};
    // Shows that the empty answer of the row above comes from the missing compNo and not from a
    // list that is always empty.
    QTest::newRow("jobs of an equipment")
        << "equ"
        << "YVEquJobList_GetJobList"
        << "equJobDetailInfoList"
        << "jobNo" << Params{{"compNo", "100001"}} << QStringList{"100001", "100002"};
    // Only the sort order is sent. It must not be enough to bring back the time sums of other
    // counters.
    QTest::newRow("sums of no counter") << "equ"
                                        << "YVEquCounterTimeSumList_GetTimeSumList"
                                        << "equWorkCounterLogList"
                                        << "wclNo" << Params{{"wclEndDateAod", "DESC"}} << QStringList{};
    // Without a ship the service still answers ok, with no nodes, where treesHaveOneRoot() gets a
    // full tree for S001 and S002.
    QTest::newRow("ship tree without ship") << "equ"
                                            << "YVEquCwbtTree_GetNoStandardTreeList"
                                            << "equIndustryStdList"
                                            << "stdNo" << Params{} << QStringList{};
}

// Each row is one list request, and the numbers in its key column must be exactly the expected
// ones, so a record too many fails as surely as one missing.
void TestStandinEquPrt::listsUnderANode()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, listKey);
    QFETCH(QString, key);
    QFETCH(Params, params);
    QFETCH(QStringList, expected);
    const Answer a = post(group, service, listKey, params);
    // Checked apart from the list, because a refused request would also give no rows and so pass
    // the cases that expect none.
    QVERIFY(a.ok());
    QStringList got = a.column(key);
    // Sorting leaves the order of the answer out of the comparison; this test fixes which records
    // come, not how they are ordered.
    got.sort();
    QCOMPARE(got, expected);
}

// The edit mixes both spellings in one request: the start date comes with the "TDto." prefix and
// the other fields without it. The date has to reach the jobStartDate column all the same.
void TestStandinEquPrt::jobEditTakesTheStartDateUnderItsWireName()
{
    const Answer edited = post("equ", "YVEquJobAdd_EditJob", QString(),
                               {{"jobNo", "100003"},
                                {"jobName", "Generator lube oil change"},
                                {"jobCycle", "750"},
                                {"TDto.jobStartDate", "2027-01-15"},
                                {"compNo", "100003"},
                                {"shipNo", "S001"}});
    QVERIFY(edited.ok());
    const QVariantMap job = m_server->record("equ_job", "100003");
    QCOMPARE(job.value("jobStartDate").toString(), QStringLiteral("2027-01-15"));
    QCOMPARE(job.value("jobCycle").toString(), QStringLiteral("750"));
    QCOMPARE(job.value("jobCycleUnit").toString(), QStringLiteral("100011")); // not sent, kept
}

// Equipment goes with its jobs, fitted parts, counter binding and drawing links. Equipment that
// work orders, temporary jobs or repair orders name (itself or its jobs) stays whole, and the
// refusal says why and how to free it in the user's language: the work orders would show nothing.
void TestStandinEquPrt::deletedEquipmentTakesWhatHangsOnIt()
{
    // Compared after both refusals, so that a delete which removed some of the jobs or links
    // before it was refused would be noticed.
    const YVTestStandin::Snapshot before = m_standin->snapshot();
    const Answer named = post("equ", "YVEquInfoList_DelInfoList", QString(), {{"compNo", "100001"}});
    // The code is the part that does not depend on the language; the two texts below are the same
    // refusal in English and in Chinese.
    QCOMPARE(named.errorCode, QStringLiteral("tiv-standin-record-inUse"));
    QCOMPARE(
        named.message,
        QStringLiteral("The record is still used by repair orders, temporary jobs, work orders: "
                       "it cannot be deleted. Planned work orders nobody has worked on, and cancelled "
                       "ones no parts were consumed on, go with it; cancel the planned ones somebody has "
                       "worked on, delete the parts consumed on cancelled ones in Wos. Trace, and delete "
                       "the other records naming it first, or they keep it as their history."));
    // The language goes with the single request, so the session stays as it was and the later
    // calls need nothing reset.
    const Answer chinese =
        post("equ", "YVEquInfoList_DelInfoList", QString(), {{"compNo", "100001"}, {"language", "chn"}});
    QCOMPARE(chinese.message,
             QStringLiteral("该记录仍被修理单、临时工作、工单使用，无法删除。"
                            "无人处理过的计划工单及未消耗备件的已取消工单会随之删除；"
                            "有人处理过的计划工单请先取消，已取消工单消耗的备件请在工单跟踪中删除，"
                            "引用它的其他记录须先删除，否则它们会将其保留为历史。"));
    QVERIFY(m_standin->snapshot() == before);

    // The davit no work order names, with a part, a counter and a drawing besides its job.
    QVERIFY(post("equ", "YVEquPartAdd_AddPart", "equCompPart",
                 {{"TDto.shipNo", "S001"},
                  {"TDto.compNo", "100004"},
                  {"TDto.ecpPartNo", "100005"},
                  {"TDto.ecpUsedNum", "2"},
                  {"TDto.ecpUnit", "100005"}})
                .ok());
    // This service calls the equipment equNo, yet the binding it stores in equ_comp_ctg is looked
    // up by compNo below. Part, counter and drawing are added first so that the delete has rows to
    // remove in those tables; otherwise the loop after it could pass without proving anything.
    QVERIFY(post("equ", "YVEquCounterAdd_AddCounter", QString(), {{"equNo", "100004"}, {"ctgNo", "100002"}})
                .ok());
    QVERIFY(post("equ", "YVEquBlueprintAdd_SelectBlueprint", "equCompBlueprint",
                 {{"TDto.blueprintNo", "100001"}, {"TDto.compNo", "100004"}})
                .ok());
    QVERIFY(post("equ", "YVEquInfoList_DelInfoList", QString(), {{"compNo", "100004"}}).ok());
    QVERIFY(m_server->record("equ_component", "100004").isEmpty());
    // The four tables whose rows point at equipment through compNo. A new table of that sort
    // belongs in this list too. On failure the message is the name of the table that kept a row.
    for (const char *table : {"equ_job", "equ_comp_part", "equ_comp_ctg", "equ_comp_bp"}) {
        for (const QVariantMap &row : m_server->records(QString::fromLatin1(table)))
            QVERIFY2(row.value("compNo").toString() != QLatin1String("100004"), table);
    }
    QVERIFY(!m_server->record("cmn_blueprint", "100001").isEmpty()); // the drawing stays
    QVERIFY(!m_server->record("equ_job", "100003").isEmpty());       // other equipment's job stays
    // With the equipment gone, a second delete finds nothing and must say so.
    QCOMPARE(post("equ", "YVEquInfoList_DelInfoList", QString(), {{"compNo", "100004"}}).status,
             QStringLiteral("failed"));
}

// Follows one counter on equipment 100003 from binding to unbinding. After each step the figures
// are asked for again, so that totals left over from an earlier step are caught.
void TestStandinEquPrt::counterTimeSumsAreTotalledByTheServer()
{
    // Sends a new request at each call and does not keep the answer, so it shows the counter as it
    // stands at that moment.
    auto counter = [this] {
        return post("equ", "YVEquCounterList_GetCounterList", "equCompCtgList", {{"compNo", "100003"}});
    };
    // The steps below need equipment without a counter, since a second one is refused.
    QVERIFY(counter().list().isEmpty());
    QVERIFY(post("equ", "YVEquCounterAdd_AddCounter", QString(), {{"equNo", "100003"}, {"ctgNo", "100002"}})
                .ok());
    QCOMPARE(counter().column("ctgName"), QStringList{"Generators"});
    // One counter per equipment.
    QCOMPARE(post("equ", "YVEquCounterAdd_AddCounter", QString(), {{"equNo", "100003"}, {"ctgNo", "100001"}})
                 .status,
             QStringLiteral("failed"));

    // The client's total is ignored: the server sums.
    QVERIFY(post("equ", "YVEquCounterTimeSumAdd_AddData", QString(),
                 {{"ctgNo", "100002"},
                  {"wclStartDate", "2025-01-01 00:00:00"},
                  {"wclEndDate", "2026-02-21 16:00:00"},
                  {"wclValue", "10000"},
                  {"wclSumValue", "1e+04"}})
                .ok());
    // From 2025-01-01 00:00 to 2026-02-21 16:00 is 416 days and 16 hours, 416 x 24 + 16 = 10000,
    // so the value fills its interval exactly and is still accepted. The total comes back as plain
    // "10000", not as the "1e+04" that was sent.
    QCOMPARE(counter().record().value("wclSumValue").toString(), QStringLiteral("10000"));
    // This sum starts at the very minute the first one ends, which does not count as an overlap,
    // and its half hour again fills the interval. The dates are sent without leading zeros and
    // without seconds.
    QVERIFY(post("equ", "YVEquCounterTimeSumAdd_AddData", QString(),
                 {{"ctgNo", "100002"},
                  {"wclStartDate", "2026-2-21 16:00"},
                  {"wclEndDate", "2026-2-21 16:30"},
                  {"wclValue", "0.5"},
                  {"wclSumValue", "10000"}})
                .ok());
    // The total is 10000 + 0.5, although the client sent 10000. The end date comes back in the
    // full form, "2026-2-21 16:30" as "2026-02-21 16:30:00".
    const QVariantMap figures = counter().record();
    QCOMPARE(figures.value("wclSumValue").toString(), QStringLiteral("10000.5"));
    QCOMPARE(figures.value("wclEndDate").toString(), QStringLiteral("2026-02-21 16:30:00"));
    const QVariantMap detail =
        post("equ", "YVEquInfoDetail_GetEquInfo", "equDetailInfoFindList", {{"compNo", "100003"}}).record();
    // The equipment's own detail shows the same total in cntrSum, and in cntrCur the hours of the
    // latest sum alone.
    QCOMPARE(detail.value("cntrSum").toString(), QStringLiteral("10000.5"));
    QCOMPARE(detail.value("cntrCur").toString(), QStringLiteral("0.5"));

    // Newest end date first, as the time-sum window lists them.
    const Answer sums = post("equ", "YVEquCounterTimeSumList_GetTimeSumList", "equWorkCounterLogList",
                             {{"ctgNo", "100002"}, {"wclEndDateAod", "DESC"}});
    // Each sum carries the total reached with it: 10000 after the first, 10000.5 after the second.
    QCOMPARE(sums.column("wclSumValue"), (QStringList{"10000.5", "10000"}));
    // Is the newest only because the request asked for end dates in descending order; the delete
    // below relies on it.
    const QString newest = sums.column("wclNo").first();

    // Deleting the newest sum has to take its half hour off again: 10000.5 becomes 10000.
    QVERIFY(post("equ", "YVEquCounterTimeSumList_DeleteTimeSum", QString(), {{"wclNo", newest}}).ok());
    QCOMPARE(counter().record().value("wclSumValue").toString(), QStringLiteral("10000"));
    // A binding is named by equipment and counter together. Once it is removed the equipment lists
    // no counter, and removing it again fails.
    QVERIFY(
        post("equ", "YVEquCounterList_DeleteCounter", QString(), {{"equNo", "100003"}, {"ctgNo", "100002"}})
            .ok());
    QVERIFY(counter().list().isEmpty());
    QCOMPARE(
        post("equ", "YVEquCounterList_DeleteCounter", QString(), {{"equNo", "100003"}, {"ctgNo", "100002"}})
            .status,
        QStringLiteral("failed"));
    // A counter of another ship is not offered to this equipment.
    QCOMPARE(post("equ", "YVEquCounterAdd_AddCounter", QString(), {{"equNo", "100003"}, {"ctgNo", "100004"}})
                 .status,
             QStringLiteral("failed"));
}

// Each row is an entry the server has to refuse, made by changing a valid one as little as
// possible, so that the refusal can be traced to the change.
void TestStandinEquPrt::timeSumEntriesAreChecked_data()
{
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("says"); // empty: any refusal
    // One whole day with 24 hours, starting after the demo counter's last sum ends. It breaks no
    // rule by itself: it overlaps nothing and its hours just fit.
    const Params good{{"ctgNo", "100001"},
                      {"wclStartDate", "2026-12-01 00:00:00"},
                      {"wclEndDate", "2026-12-02 00:00:00"},
                      {"wclValue", "24"}};
    // Works on a copy, so "good" stays valid for the next row.
    auto with = [&](const QString &k, const QString &v) {
        Params p = good;
        p.insert(k, v);
        return p;
    };
    QTest::newRow("exponent") << with("wclValue", "1e+06") << QString();
    QTest::newRow("negative") << with("wclValue", "-4") << QString();
    QTest::newRow("six decimals") << with("wclValue", "1.123456") << QString();
    QTest::newRow("no value") << with("wclValue", "") << QString();
    QTest::newRow("end before start") << with("wclEndDate", "2026-11-30 00:00:00") << QString();
    QTest::newRow("not a date") << with("wclStartDate", "yesterday") << QString();
    QTest::newRow("unknown counter") << with("ctgNo", "999999") << QString();
    const QString tooMany = QStringLiteral("sum time can not large than count time.");
    // The day holds 24 hours, so a hundredth more is already too much, while exactly 24 would fit.
    QTest::newRow("more hours than its day") << with("wclValue", "24.01") << tooMany;
    // Start and end are the same moment, an interval of 0 hours. It is refused for its 24 hours
    // and not as an end before the start.
    QTest::newRow("hours in no time") << with("wclEndDate", "2026-12-01 00:00:00") << tooMany;
    // The demo counter's sums run from 2025-06-01 to 2026-06-30 and on to 2026-11-30.
    const QString overlap = QStringLiteral(
        "These hours overlap the time sum from %1 to %2: the same hours cannot be counted twice.");
    // The entry begins one hour before the newest sum ends, so a single shared hour is enough. It
    // runs for 49 hours, which leaves room for its 24, so the overlap is the only rule it breaks.
    Params late = with("wclStartDate", "2026-11-29 23:00:00");
    QTest::newRow("over the newest's end")
        << late << overlap.arg("2026-06-30 00:00:00", "2026-11-30 00:00:00");
    // Lies wholly within the older of the two sums, which a comparison with the newest sum alone
    // would miss.
    Params inside = with("wclStartDate", "2025-07-01 00:00:00");
    inside.insert("wclEndDate", "2025-07-02 00:00:00");
    QTest::newRow("inside an older one")
        << inside << overlap.arg("2025-06-01 00:00:00", "2026-06-30 00:00:00");
}

void TestStandinEquPrt::timeSumEntriesAreChecked()
{
    QFETCH(Params, params);
    QFETCH(QString, says);
    // Counted before and after, because a refusal must not leave a row behind. The rows of this
    // test may also share one store, so a booked entry would disturb the next.
    const int before = m_server->records("equ_work_counter_log").size();
    const Answer a = post("equ", "YVEquCounterTimeSumAdd_AddData", QString(), params);
    QCOMPARE(a.status, QStringLiteral("failed"));
    QVERIFY(!a.message.isEmpty());
    // Rows that name a text must get exactly that one; for the others any message will do as long
    // as there is one.
    if (!says.isEmpty())
        QCOMPARE(a.message, says);
    QCOMPARE(m_server->records("equ_work_counter_log").size(), before);
}

// A store may hold sums booked before the rule: one overlapping a sum booked before it, or holding
// more hours than its interval, counts in no total or average, and the refusal is said in Chinese too.
void TestStandinEquPrt::timeSumsThatBreakTheRuleCountNowhere()
{
    // Each row breaks one rule only. 190001 has 20 hours in a day, which fit, but lies inside the
    // demo's sum from 2026-06-30 to 2026-11-30. 190002 overlaps nothing but holds 500 hours in one
    // hour.
    for (const QVariantMap &sum : {QVariantMap{{"wclNo", "190001"},
                                               {"wclStartDate", "2026-07-01 00:00:00"},
                                               {"wclEndDate", "2026-07-02 00:00:00"},
                                               {"wclValue", "20"}},
                                   QVariantMap{{"wclNo", "190002"},
                                               {"wclStartDate", "2026-12-01 00:00:00"},
                                               {"wclEndDate", "2026-12-01 01:00:00"},
                                               {"wclValue", "500"}}}) {
        // The columns both rows share are added to a copy, since the rows of the braced list are
        // const.
        QVariantMap row = sum;
        row.insert("ctgNo", "100001");
        row.insert("shipNo", "S001");
        row.insert("companyNo", "C001");
        // Written straight into the store, because the service would refuse both entries, as
        // timeSumEntriesAreChecked() shows.
        QVERIFY(m_server->insertRecord("equ_work_counter_log", row));
    }
    // A sum booked as the rule says has the figures counted again: 10,000 hours of the demo and its 24.
    QVERIFY(post("equ", "YVEquCounterTimeSumAdd_AddData", QString(),
                 {{"ctgNo", "100001"},
                  {"wclStartDate", "2026-12-02 00:00:00"},
                  {"wclEndDate", "2026-12-03 00:00:00"},
                  {"wclValue", "24"}})
                .ok());
    // Read after the valid sum was booked. 10000 + 24 gives 10024; with the 20 and the 500 hours
    // counted it would be 10544.
    const QVariantMap figures =
        post("equ", "YVEquCounterList_GetCounterList", "equCompCtgList", {{"compNo", "100001"}}).record();
    QCOMPARE(figures.value("wclSumValue").toString(), QStringLiteral("10024"));
    // The total is also kept on the equipment's row and has to agree with the counter's figure.
    QCOMPARE(m_server->record("equ_component", "100001").value("cntrSum").toString(),
             QStringLiteral("10024"));
    // 10,024 hours from 2025-06-01 to 2026-12-03: 550 days.
    QCOMPARE(figures.value("wclAvgValue").toString(), QStringLiteral("18.23"));
    // Overlaps the second half of the sum booked just above, whose dates the message has to name.
    // One hour in an interval of 36 breaks no other rule.
    const Answer chinese = post("equ", "YVEquCounterTimeSumAdd_AddData", QString(),
                                {{"ctgNo", "100001"},
                                 {"wclStartDate", "2026-12-02 12:00:00"},
                                 {"wclEndDate", "2026-12-04 00:00:00"},
                                 {"wclValue", "1"},
                                 {"language", "chn"}});
    QCOMPARE(chinese.message, QStringLiteral("这段时间与 2026-12-02 00:00:00 至 2026-12-03 00:00:00 "
                                             "的运行时间记录重叠：同一段时间不能计算两次。"));
}

// Follows one file from upload to drawing to link and compares its bytes at both places it can be
// fetched from. The order matters: a drawing can only be inserted with the path its upload
// answered.
void TestStandinEquPrt::drawingUploadedDownloadedAndLinked()
{
    QTemporaryDir dir;
    // The space in the name is deliberate: it has to survive both the upload and the download
    // path.
    const QString path = dir.filePath("pump section.png");
    // The eight bytes of the PNG signature, with the length given explicitly. What follows is not
    // a real picture; only the bytes are compared, never decoded.
    QByteArray content("\x89PNG\r\n\x1a\n", 8);
    // The byte is i * 7 modulo 256. As 7 is odd, each run of 256 steps passes through every byte
    // value, zero and line ends included, so a transfer that treats the file as text would change
    // it.
    for (int i = 0; i < 5000; ++i)
        content.append(char(i * 7));
    {
        // The inner block closes the file, and so writes out what is buffered, before the upload
        // reads it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const Answer uploaded =
        m_standin->upload("cmn", "YVCmnFile_FileUpload", "cmnAttachment", path, {{"shipCode", "S001"}});
    QVERIFY2(uploaded.ok(), qPrintable(uploaded.message));
    const QString attachPath = uploaded.record().value("attachPath").toString();
    // The stored path ends with the file's own name, space and all, whatever folder the server put
    // it in.
    QVERIFY(attachPath.endsWith("/pump section.png"));
    QCOMPARE(download(attachPath), content);

    const int drawings = m_server->records("cmn_blueprint").size();
    // Three paths that no upload in this test answered: one of a file that was not uploaded, one
    // that climbs out of the folder, and an empty one. Each insert must be refused, and the count
    // below shows that no drawing was stored on the way.
    for (const QString &bad : {QStringLiteral("0000000000000000000d9999/none.png"),
                               QStringLiteral("../standin.sqlite"), QStringLiteral("")}) {
        const Answer refused = post("equ", "YVEquBlueprintAdd_InsertBlueprint", "equAddCompBp",
                                    {{"TDto.compNo", "100003"},
                                     {"TDto.blueprintPath", bad},
                                     {"TDto.blueprintName", "Pump"},
                                     {"TDto.bluetypeCd", "100001"}});
        QCOMPARE(refused.status, QStringLiteral("failed"));
    }
    QCOMPARE(m_server->records("cmn_blueprint").size(), drawings);

    const Answer inserted = post("equ", "YVEquBlueprintAdd_InsertBlueprint", "equAddCompBp",
                                 {{"TDto.compNo", "100003"},
                                  {"TDto.blueprintPath", attachPath},
                                  {"TDto.blueprintName", "Pump section"},
                                  {"TDto.blueprintNameEn", "Pump section"},
                                  {"TDto.blueprintCd", "BP-602-01"},
                                  {"TDto.memo", ""},
                                  {"TDto.bluetypeCd", "100001"}});
    QVERIFY2(inserted.ok(), qPrintable(inserted.message));
    // One insert makes two records: the drawing in cmn_blueprint, known by blueprintNo, and its
    // link to the equipment in equ_comp_bp, known by cbpNo. Editing takes the first number,
    // removing from the equipment the second.
    const QString cbpNo = inserted.record().value("cbpNo").toString();
    const QString blueprintNo = inserted.record().value("blueprintNo").toString();
    QVERIFY(!cbpNo.isEmpty());
    const Answer linked =
        post("equ", "YVEquBlueprintList_GetBlueList", "equCompBpInfoList", {{"compNo", "100003"}});
    QCOMPARE(linked.column("blueprintName"), QStringList{"Pump section"});
    // Downloads by the path the drawing itself names, not by attachPath, so what the client would
    // open is what is compared.
    const QVariantMap drawing = post("equ", "YVEquBlueprintPreview_GetBlueprintPath", "cmnBlueprintList",
                                     {{"blueprintNo", blueprintNo}})
                                    .record();
    QCOMPARE(download(drawing.value("blueprintPath").toString()), content);

    // An existing drawing is linked once.
    const Params pick{{"TDto.blueprintNo", "100001"}, {"TDto.compNo", "100003"}};
    QVERIFY(post("equ", "YVEquBlueprintAdd_SelectBlueprint", "equCompBlueprint", pick).ok());
    QCOMPARE(post("equ", "YVEquBlueprintAdd_SelectBlueprint", "equCompBlueprint", pick).status,
             QStringLiteral("failed"));
    QCOMPARE(post("equ", "YVEquBlueprintList_GetBlueList", "equCompBpInfoList", {{"compNo", "100003"}})
                 .list()
                 .size(),
             2);

    QVERIFY(post("equ", "YVEquBlueprintAdd_EditBlueprint", QString(),
                 {{"blueprintNo", blueprintNo}, {"blueprintName", "Pump, section A-A"}})
                .ok());
    QCOMPARE(m_server->record("cmn_blueprint", blueprintNo).value("blueprintName").toString(),
             QStringLiteral("Pump, section A-A"));
    // Removes the link only. The drawing's record has to stay, as it may be linked to other
    // equipment.
    QVERIFY(post("equ", "YVEquBlueprintList_DelBlueprint", QString(), {{"cbpNo", cbpNo}}).ok());
    QVERIFY(m_server->record("equ_comp_bp", cbpNo).isEmpty());
    QVERIFY(!m_server->record("cmn_blueprint", blueprintNo).isEmpty());
}

void TestStandinEquPrt::demoPicturesAreImages()
{
    const QVariantMap drawing =
        post("equ", "YVEquBlueprintPreview_GetBlueprintPath", "cmnBlueprintList", {{"blueprintNo", "100001"}})
            .record();
    const QImage picture = QImage::fromData(download(drawing.value("blueprintPath").toString()));
    // Also catches bytes that cannot be decoded: QImage::fromData() then gives a null image, whose
    // size is 0 x 0.
    QCOMPARE(picture.size(), QSize(96, 64));
    // A catalogue part carries the path of its picture in its detail answer, so no preview request
    // is needed.
    const QVariantMap part =
        post("prt", "YVPrtInfoDetail_GetPrtInfoDetail", "prtDetailPartInfoList", {{"prtNo", "100001"}})
            .record();
    QVERIFY(!QImage::fromData(download(part.value("blueprintPath").toString())).isNull());
}

// Reads name the window code or "session"; changes name an action the file declares (or, on a
// route other modules share, an action another module file declares); the officer is granted
// reading actions only.
void TestStandinEquPrt::everyRouteNamesADeclaredRight()
{
    // Filled from the module files as a whole and consulted only for routes that name several
    // rights; a route with one right has to find it in its own file.
    QStringList othersActions, othersWindows;
    const QDir folder(yvTestPath(YV_STANDIN_MODULES));
    // The pattern matches equ.json and prt.json as well, so these lists hold their entries too.
    for (const QString &other : folder.entryList({QStringLiteral("*.json")})) {
        QFile f(folder.filePath(other));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject module = QJsonDocument::fromJson(f.readAll()).object();
        const QJsonObject windows = module.value("windows").toObject();
        for (auto w = windows.begin(); w != windows.end(); ++w) {
            othersWindows << w.key();
            // Only actions written out under "windows" are collected here. From "panes" just the
            // window names are taken, so an action another file declares in the short form does
            // not count as declared on a shared route.
            for (const QJsonValue &a : w.value().toArray())
                othersActions << a.toString();
        }
        for (const QJsonValue &p : module.value("panes").toArray())
            othersWindows << p.toObject().value("window").toString();
    }
    for (const QString &name : {QStringLiteral("equ.json"), QStringLiteral("prt.json")}) {
        QFile f(QDir(yvTestPath(YV_STANDIN_MODULES)).filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject module = QJsonDocument::fromJson(f.readAll()).object();
        // A copy that is not const, because the windows named by panes are added to it below.
        QJsonObject windows = module.value("windows").toObject();
        QStringList actions;
        for (const QJsonValue &w : windows)
            for (const QJsonValue &a : w.toArray())
                actions << a.toString();
        // Panes in the short form name their actions after their prefix, or window and pane.
        for (const QJsonValue &p : module.value("panes").toArray()) {
            const QJsonObject pane = p.toObject();
            const QString window = pane.value("window").toString();
            // Makes the window known even if only a pane names it. This replaces an entry of the
            // same name with an empty list, which is harmless only because the actions under
            // "windows" were collected before.
            windows.insert(window, QJsonArray());
            // An explicit prefix wins, then window and pane, then the window alone. With window W,
            // pane P and action ADD the name is W_P_ADD; with prefix X it is X_ADD; with neither
            // pane nor prefix it is W_ADD.
            const QString prefix = pane.value("prefix").toString(
                pane.contains("pane") ? window + "_" + pane.value("pane").toString() : window);
            for (const QJsonValue &a : pane.value("actions").toArray())
                actions << prefix + "_" + a.toString();
        }
        for (const QJsonValue &v : module.value("routes").toArray()) {
            const QJsonObject route = v.toObject();
            // One right, or several of which any one will do.
            const QJsonValue named = route.value("right");
            QStringList rights;
            // A single right is wrapped in an array, so both spellings go through the same loop.
            for (const QJsonValue &r : named.isArray() ? named.toArray() : QJsonArray{named})
                rights << r.toString();
            // Shown on failure, so the message tells which file and which service to look at.
            const QString where = name + " " + route.value("service").toString();
            // Every read is a "..._Get..." request; everything else changes the store.
            const bool change = !route.value("service").toString().contains("_Get");
            // Only a route with more than one right may name actions or windows of other files.
            const bool shared = rights.size() > 1;
            for (const QString &right : rights) {
                const bool declared = actions.contains(right) || (shared && othersActions.contains(right));
                // Enough for a read: "session", a window of this file, a declared action, or on a
                // shared route a window from elsewhere.
                QVERIFY2(right == "session" || windows.contains(right) || declared ||
                             (shared && othersWindows.contains(right)),
                         qPrintable(where));
                // A change needs more: each right it lists has to be a declared action, so
                // "session" or a window code passes the check above but fails here.
                if (change)
                    QVERIFY2(declared, qPrintable(where));
            }
        }
        for (const QJsonValue &g : module.value("grants").toObject().value("R_OFFICER").toArray()) {
            const QString granted = g.toString();
            // A grant has to be a name starting with "M_", a window of the same file, or an action
            // with one of the three reading endings. EQU_BASICINFO_LIST_REFRESH passes;
            // EQU_BASICINFO_LIST_ADD would fail.
            QVERIFY2(granted.startsWith("M_") || windows.contains(granted) || granted.endsWith("_REFRESH") ||
                         granted.endsWith("_PRINT") || granted.endsWith("_PREVIEW"),
                     qPrintable(granted));
        }
    }
}

// Works from the actions the server lists for the officer: reading ones must be there and changing
// ones missing. Two list requests then show that reading itself still gives rows.
void TestStandinEquPrt::officerReadsButDoesNotChange()
{
    // Replaces the administrator's sign-in from init(), so the requests below are answered with
    // the officer's rights.
    QVERIFY(login("C001-officer", kOfficerPassword).ok());
    // Asks as the client's main window does, one window at a time, and returns the names of the
    // actions granted there.
    auto granted = [this](const char *window) {
        return post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList", {{"uiResourceName", window}})
            .column("uiResourceName");
    };
    const QStringList equ = granted("EQU_MANAGE");
    QVERIFY(equ.contains("EQU_BASICINFO_LIST_REFRESH"));
    QVERIFY(equ.contains("EQU_BLUEPRINTINFO_LIST_PREVIEW"));
    QVERIFY(!equ.contains("EQU_BASICINFO_LIST_ADD"));
    QVERIFY(!equ.contains("EQU_COUNTERINFO_LIST_TOTALTIME"));
    const QStringList prt = granted("PRT_CORPLIST");
    QVERIFY(prt.contains("PRT_CORPLIST_LIST_REFRESH"));
    QVERIFY(prt.contains("PRT_CORPLIST_STATUSLIST_REFRESH"));
    QVERIFY(!prt.contains("PRT_CORPLIST_LIST_ADD"));
    QVERIFY(!prt.contains("PRT_CORPLIST_LIST_DEL"));
    // The rows have to be there, since a list emptied for want of rights would otherwise look like
    // a successful read.
    QVERIFY(!post("equ", "YVEquInfoList_GetInfoList", "equListCwbtFindList",
                  {{"shipNo", "S001"}, {"stdNo", "310000"}, {"queryType", "1"}})
                 .list()
                 .isEmpty());
    QVERIFY(!post("prt", "YVPrtStatusTraceList_GetStatusInfo", "whsEntityDynamicInfoList",
                  {{"entityRealNo", "100001"}})
                 .list()
                 .isEmpty());
}

// A part or material renamed in its catalogue is shown by its new name in the warehouse's stock
// list; the movements booked before keep the name they were booked under.
void TestStandinEquPrt::renamedItemKeepsItsStockNamed_data()
{
    // "item" is the number in the catalogue and "entity" the one under which the warehouse's stock
    // and movements know the same thing: part 100001 is entity 100101 in WH001.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("nameColumn");
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("warehouse");
    QTest::newRow("part") << "prt"
                          << "YVPrtInfoAdd_EditPart"
                          << "prtNo"
                          << "100001"
                          << "prtName"
                          << "100101"
                          << "WH001";
    QTest::newRow("material") << "mtr"
                              << "YVMtrCorpInfoAdd_EditCorpMaterial"
                              << "materialInfoNo"
                              << "MI0001"
                              << "materialInfoName"
                              << "100104"
                              << "WH004";
}

void TestStandinEquPrt::renamedItemKeepsItsStockNamed()
{
    QFETCH(QString, group);
    QFETCH(QString, edit);
    QFETCH(QString, keyColumn);
    QFETCH(QString, item);
    QFETCH(QString, nameColumn);
    QFETCH(QString, entity);
    QFETCH(QString, warehouse);
    // Asks for the warehouse's list anew at each call. If the entity is missing it returns a text
    // of its own, so that the failed comparison says so instead of showing an empty name.
    const auto stockName = [&] {
        const Answer stock =
            post("whs", "YVWhsItemsList_GetWhsList", "whsStockEntityList", {{"whsNo", warehouse}});
        for (const QVariant &row : stock.list()) {
            if (row.toMap().value("entityNo").toString() == entity)
                return row.toMap().value("entityName").toString();
        }
        return QStringLiteral("(not in stock)");
    };
    // Any group other than "prt" is taken for materials, so a row for a third catalogue needs its
    // table added here.
    const QString table =
        group == QLatin1String("prt") ? QStringLiteral("prt_part_info") : QStringLiteral("mtr_material_info");
    const QString before = m_server->record(table, item).value(nameColumn).toString();
    QVERIFY(!before.isEmpty());
    // Both names must agree before the rename; only then does the later comparison show that the
    // stock list followed the catalogue.
    QCOMPARE(stockName(), before);
    // The names the movements carry now, in the order of the store, to be compared with the same
    // list after the rename.
    QStringList booked;
    for (const QVariantMap &movement : m_server->records("whs_entity_dynamic_info")) {
        if (movement.value("entityNo").toString() == entity)
            booked << movement.value("entityName").toString();
    }

    // Built from the present name, so it is certain to differ from it.
    const QString renamed = before + QStringLiteral(" (renamed)");
    QVERIFY(post(group, edit, QString(), {{keyColumn, item}, {nameColumn, renamed}}).ok());
    QCOMPARE(stockName(), renamed);
    QStringList still;
    for (const QVariantMap &movement : m_server->records("whs_entity_dynamic_info")) {
        if (movement.value("entityNo").toString() == entity)
            still << movement.value("entityName").toString();
    }
    // The movements are history and must be untouched, in number as well as in name, although the
    // stock list already shows the new one.
    QCOMPARE(still, booked);
    // An edit that leaves the name alone leaves the entity's name too.
    QVERIFY(post(group, edit, QString(), {{keyColumn, item}, {"memo", "checked"}}).ok());
    // Guards against an edit without a name being taken as an empty name and passed on to the
    // stock.
    QCOMPARE(stockName(), renamed);
}

// Starts the tests with a core application only; reading and decoding a QImage needs no window
// system. The .moc file is included after it because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestStandinEquPrt)
#include "tst_standin_equprt.moc"
