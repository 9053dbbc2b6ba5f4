// The stock chains, run as a fleet office runs them, in the demo company and in a company made by
// Company Initialization with a ship added, every step through the requests the client sends and
// every total and status read back from the store and reconciled against the rows that made it:
// a ship's shortage drawn up as an application, approved and sent once (part of a line, then the
// rest, never more), taken into stock in a unit of ten pieces, consumed on a work order (a record of
// use, counted in the part's kind only), taken out, and short again; a warehouse's stock in, out and
// checked, its balance the sum of its movements, its delete refused while it holds stock or checks.
// A quantity in a unit of another kind is refused wherever it is written, and every cascade that
// would take quantities or money along is one this test's own table lets go.
#include "YVStandinServer.h"
#include "YVTestStandin.h"

#include <QRegularExpression>
#include <QtTest>

#include <map>

namespace {

using Params = YVTestStandin::Params;

const QString kPiece = QStringLiteral("100005");
const QString kYear = QStringLiteral("100004");
const QString kDollar = QStringLiteral("100014");
const QString kOtherKind = QStringLiteral("tiv-standin-unit-otherKind");
const QString kNewCompany = QStringLiteral("C078");

// One request as a user takes it: "<group>/<service>", the list key, the parameters ("a=b;c=d", each
// "${var}" replaced by a value kept before), what to keep of the record answered or of the row
// picked ("var=column;..."), and which row of a list to pick (the first holding "column=value;...";
// "" the first). "login" logs in as "user" with "password".
struct Step
{
    const char *request;
    const char *listKey;
    const char *params;
    const char *save = "";
    const char *pick = nullptr;
};

// clang-format off
// A company made by the wizard starts without an organisation: a department, a fleet, a ship and a
// department on board, and a warehouse type.
const QList<Step> kNewCompanySteps = {
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "root=stdNo", "stdLevel=0"},
    {"psn/YVPsnCorpDeptAdd_AddCurInfo", "orgDept", "TDto.StdParent=${root};TDto.deptName=Technical;TDto.deptNameEn=Technical"},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "dept=stdNo", "stdName=Technical"},
    {"psn/YVPsnFleetDeptAdd_AddFleet", "orgFleet", "TDto.StdParent=${root};TDto.fleetName=Coasters;TDto.fleetNameEn=Coasters", "fleet=fleetNo"},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "fleetNode=stdNo", "orgEntityNo=${fleet}"},
    {"psn/YVPsnShipAdd_AddShipInfo", "orgShip", "TDto.StdParent=${fleetNode};TDto.shipNameCn=Sea Lark;TDto.shipNameEn=Sea Lark;TDto.shipTypeCd=BULK", "ship=shipNo"},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "shipNode=stdNo", "orgEntityNo=${ship}"},
    {"psn/YVPsnShipDeptAdd_AddCurInfo", "orgDept", "TDto.StdParent=${shipNode};TDto.deptName=Engine;TDto.deptNameEn=Engine"},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "shipDept=stdNo", "stdName=Engine"},
    {"whs/YVWhsTypeAdd_AddWhs", "whsWarehouseType", "WhsWarehouseType.whsTypeName=Engine store"},
};

// In either company: a second user who applies (nobody decides on his own application), two parts
// counted in pieces, two warehouses on board, and a work order of the ship to consume parts on.
const QList<Step> kCompanySteps = {
    {"psn/YVPsnInfoAdd_GetEmpDuties", "cmnDutiesList", "", "duty=dutiesNo", "dutiesCd=CHENG"},
    {"psn/YVPsnInfoAdd_AddPsnInfo", "psnEmployee", "TDto.empName=Chain Mate;TDto.empNameEn=Chain Mate;TDto.deptNo=${dept};TDto.empDuties=${duty}", "emp=empNo"},
    {"auth/YVAuthUserAdd_AddUser", "", "TDto.loginName=${mate};TDto.empNo=${emp};TDto.password=Chain-mate-1"},
    {"auth/YVAuthRoleList_GetRoleList", "authRoleList", "", "adminRole=roleNo", "roleName=Administrator"},
    {"auth/YVAuthUserRoleUpdateList_AddUserRole", "", "TDto.loginName=${mate};TDto.roleNo=${adminRole}"},
    {"auth/YVAuthDeptUpdateList_AddAuthDept", "", "TDto.loginName=${mate};TDto.stdNo=${root}"},
    {"prt/YVPrtTypeList_GetPrtTypeList", "prtTypeList", "", "prtType=stdNo", "stdLeaf=1"},
    {"prt/YVPrtInfoAdd_AddPart", "prtPartInfoList", "TDto.stdNo=${prtType};TDto.prtTypeCd=${prtType};TDto.prtName=Chain valve;TDto.prtNameEn=Chain valve;TDto.prtModel=CV-1;TDto.unitNo=100005", "part=prtNo"},
    {"prt/YVPrtInfoAdd_AddPart", "prtPartInfoList", "TDto.stdNo=${prtType};TDto.prtTypeCd=${prtType};TDto.prtName=Chain seal;TDto.prtNameEn=Chain seal;TDto.prtModel=CS-1;TDto.unitNo=100005", "part2=prtNo"},
    {"whs/YVWhsTypeList_GetWhsTypeList", "whsWarehouseTypeList", "", "whsType=whsTypeNo", ""},
    {"whs/YVWhsInfoAdd_AddWhs", "whsWarehouse", "WhsWarehouse.whsName=Chain store;WhsWarehouse.orgNo=${shipDept};WhsWarehouse.whsTypeNo=${whsType}", "whs=whsNo"},
    {"whs/YVWhsInfoAdd_AddWhs", "whsWarehouse", "WhsWarehouse.whsName=Check store;WhsWarehouse.orgNo=${shipDept};WhsWarehouse.whsTypeNo=${whsType}", "whs2=whsNo"},
    {"equ/YVEquCwbtTree_GetNoStandardTreeList", "equIndustryStdList", "shipNo=${ship}", "node=stdNo;nodeCode=stdCode", "stdLeaf=1"},
    {"equ/YVEquInfoAdd_AddEqu", "equComponentAdd", "TDto.shipNo=${ship};TDto.stdNo=${node};TDto.compCwbtCd=${nodeCode};TDto.compCd=${nodeCode}CH;TDto.supervisorDeptCd=100002;TDto.compClassCd=100001;TDto.cosCd=100001;TDto.compName=Chain pump;TDto.compNameEn=Chain pump", "comp=compNo"},
    {"equ/YVEquJobAdd_GetDepartment", "orgInfoList", "shipNo=${ship}", "jobDept=stdNo", ""},
    {"equ/YVEquJobAdd_AddJob", "equJob", "TDto.compNo=${comp};TDto.shipNo=${ship};TDto.jobClassCd=B;TDto.jobTypeCd=100003;TDto.shipDutiesNo=100003;TDto.jobCd=CH-T;TDto.jobName=Chain repair;TDto.jobDept=${jobDept};TDto.jobStatus=110001"},
    {"wos/YVWosTempJobList_GetWosTempJobList", "wosTempJobListList", "shipNo=${ship}", "tempJob=jobNo", "jobCd=CH-T"},
    {"wos/YVWosCurInfoAdd_SaveCurInfo", "wosWorkOrderList", "TDto.woSrcNo=${tempJob};TDto.woPlanDate=2026-12-20", "wo=woNo"},
};
// clang-format on

// A company as the chains use it: its administrator and the second user, and the values its steps
// kept (its root and department, the ship and its department on board, parts, warehouses, ...).
struct Company
{
    QString admin, adminPassword, mate;
    QMap<QString, QString> vars;
};

const QString kMatePassword = QStringLiteral("Chain-mate-1");

} // namespace

class TestStandinChainStock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void supplyChain_data();
    void supplyChain();
    void stockBalance_data();
    void stockBalance();
    void unitsOfAnotherKindAreRefused_data();
    void unitsOfAnotherKindAreRefused();
    void unitsStayWhileQuantitiesCountInThem();
    void everyCascadeTakingAmountsIsOneThisTestLetsGo();
    void moduleFilesSayWhatCountsQuantities_data();
    void moduleFilesSayWhatCountsQuantities();

private:
    void companies();
    // Runs the steps as the user logged in; the fault of the first that fails (none: empty).
    QString run(Company &company, const QList<Step> &steps);
    YVTestAnswer post(Company &company, const QString &request, const QString &params,
                      const QString &listKey = QString());
    bool as(const Company &company, bool mate);
    // Rows of the store's table holding these values.
    QList<QVariantMap> rows(const QString &table, const QVariantMap &values) const;
    // The store's stock entity of the company's part.
    QString entityOf(const QString &part) const;
    // A quantity of rows in their units, counted in the part's unit by the units' rows: each unit
    // here is measured against the piece directly, so its worth is its exchange.
    double inPieces(const QString &quantity, const QString &unitNo) const;
    // What the store holds of the part in the warehouse, in pieces (its stock row's unit being
    // checked to be the part's).
    double held(const QString &whsNo, const QString &part) const;

    YVTestStandin m_standin;
    std::map<QString, Company> m_companies;
    QString m_box; // a unit of ten pieces
};

void TestStandinChainStock::initTestCase()
{
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    // "Box of ten": ten pieces (a shared unit, which the administrator of every company reads).
    const YVTestAnswer box = m_standin.post("sys", "YVSysCmnUnitAdd_AddUnit", "cmnUnit",
                                            {{"TDto.unitTypeCd", "100005"},
                                             {"TDto.unitName", "Box of ten"},
                                             {"TDto.unitSymbol", "box10"},
                                             {"TDto.unitStd", kPiece},
                                             {"TDto.unitExchange", "10"},
                                             {"TDto.memo", ""}});
    QVERIFY2(box.ok(), qPrintable(box.message));
    m_box = box.record().value("unitNo").toString();
    QVERIFY(!m_box.isEmpty());

    // The company the wizard makes, given every window the demo company has.
    QString reason;
    QVERIFY2(m_standin.makeCompany(kNewCompany, QStringLiteral("Chain Shipping"), QStringLiteral("N. Owner"),
                                   QStringLiteral("C078-boss"), QStringLiteral("B0ss-of-C078"), &reason),
             qPrintable(reason));

    Company demo{
        QStringLiteral("C001-admin"), YVTestStandin::adminPassword(), QStringLiteral("C001-chainmate"), {}};
    demo.vars = {{"root", "1"}, {"dept", "100"}, {"ship", "S001"}, {"shipNode", "510"}, {"shipDept", "511"}};
    Company wizard{
        QStringLiteral("C078-boss"), QStringLiteral("B0ss-of-C078"), QStringLiteral("C078-chainmate"), {}};
    QVERIFY(as(wizard, false));
    QString fault = run(wizard, kNewCompanySteps);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    for (Company *company : {&demo, &wizard}) {
        company->vars.insert(QStringLiteral("mate"), company->mate);
        QVERIFY(as(*company, false));
        fault = run(*company, kCompanySteps);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    m_companies.insert({QStringLiteral("demo company"), demo});
    m_companies.insert({QStringLiteral("wizard company"), wizard});
}

void TestStandinChainStock::companies()
{
    QTest::addColumn<QString>("company");
    for (const char *name : {"demo company", "wizard company"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

bool TestStandinChainStock::as(const Company &company, bool mate)
{
    return m_standin.login(mate ? company.mate : company.admin, mate ? kMatePassword : company.adminPassword)
        .ok();
}

YVTestAnswer TestStandinChainStock::post(Company &company, const QString &request, const QString &params,
                                         const QString &listKey)
{
    static const QRegularExpression var(QStringLiteral("\\$\\{([A-Za-z0-9]+)\\}"));
    QString expanded = params;
    QRegularExpressionMatch m;
    while ((m = var.match(expanded)).hasMatch())
        expanded.replace(m.capturedStart(), m.capturedLength(), company.vars.value(m.captured(1)));
    Params values;
    for (const QString &pair : expanded.split(u';', Qt::SkipEmptyParts))
        values.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return m_standin.post(request.section(u'/', 0, 0), request.section(u'/', 1), listKey, values);
}

QString TestStandinChainStock::run(Company &company, const QList<Step> &steps)
{
    for (const Step &step : steps) {
        const QString request = QString::fromLatin1(step.request);
        const YVTestAnswer answer =
            post(company, request, QString::fromUtf8(step.params), QString::fromLatin1(step.listKey));
        if (!answer.ok())
            return request + QStringLiteral(": ") + answer.errorCode + QLatin1Char(' ') + answer.message;
        QVariantMap row = answer.record();
        if (step.pick) {
            row.clear();
            QString wanted = QString::fromUtf8(step.pick);
            for (auto it = company.vars.cbegin(); it != company.vars.cend(); ++it)
                wanted.replace(QStringLiteral("${%1}").arg(it.key()), it.value());
            for (const QVariant &candidate : answer.list()) {
                bool holds = true;
                for (const QString &pair : wanted.split(u';', Qt::SkipEmptyParts))
                    holds = holds && candidate.toMap().value(pair.section(u'=', 0, 0)).toString() ==
                                         pair.section(u'=', 1);
                if (holds) {
                    row = candidate.toMap();
                    break;
                }
            }
        }
        for (const QString &pair : QString::fromLatin1(step.save).split(u';', Qt::SkipEmptyParts)) {
            const QString value = row.value(pair.section(u'=', 1)).toString();
            if (value.isEmpty())
                return request + QStringLiteral(": nothing in ") + pair.section(u'=', 1);
            company.vars.insert(pair.section(u'=', 0, 0), value);
        }
    }
    return {};
}

QList<QVariantMap> TestStandinChainStock::rows(const QString &table, const QVariantMap &values) const
{
    QList<QVariantMap> out;
    for (const QVariantMap &row : m_standin->records(table)) {
        bool holds = true;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            holds = holds && row.value(it.key()).toString() == it.value().toString();
        if (holds)
            out << row;
    }
    return out;
}

QString TestStandinChainStock::entityOf(const QString &part) const
{
    const QList<QVariantMap> entities =
        rows("cmn_entity", {{"entityRealNo", part}, {"entityType", "030001"}});
    return entities.size() == 1 ? entities.first().value("entityNo").toString() : QString();
}

double TestStandinChainStock::inPieces(const QString &quantity, const QString &unitNo) const
{
    const QVariantMap unit = m_standin->record("cmn_unit", unitNo);
    if (unitNo == kPiece)
        return quantity.toDouble();
    return unit.value("unitStd").toString() == kPiece
               ? quantity.toDouble() * unit.value("unitExchange").toDouble()
               : qQNaN();
}

double TestStandinChainStock::held(const QString &whsNo, const QString &part) const
{
    double sum = 0;
    for (const QVariantMap &stock : rows("whs_stock", {{"whsNo", whsNo}, {"entityNo", entityOf(part)}})) {
        if (stock.value("unitNo").toString() !=
            m_standin->record("prt_part_info", part).value("unitNo").toString())
            return qQNaN();
        sum += stock.value("stockQuantity").toDouble();
    }
    return sum;
}

void TestStandinChainStock::supplyChain_data()
{
    companies();
}

// Shortage -> application -> approval -> send sheets -> stock in -> consumption -> stock out ->
// shortage, each total reconciled with the rows that make it.
void TestStandinChainStock::supplyChain()
{
    QFETCH(QString, company);
    Company &c = m_companies.at(company);
    c.vars.insert(QStringLiteral("box"), m_box);
    QVERIFY(as(c, false));
    const QString part = c.vars.value("part");
    // The ship is to hold 30, at least 10; it holds nothing yet.
    QVERIFY(post(c, "prt/YVPrtShipSettingAdd_AddShipSetting",
                 "TDto.shipNo=${ship};TDto.prtNo=${part};TDto.prtWantedNum=30;TDto.prtMinNum=10")
                .ok());
    const auto shortage = [&]() -> QVariantMap {
        for (const QVariant &row :
             post(c, "prt/YVPrtStockAlarmList_GetAlarmList", "shipNo=${ship}", "prtShipPartAlarmList")
                 .list()) {
            if (row.toMap().value("prtNo").toString() == part)
                return row.toMap();
        }
        return {};
    };
    QCOMPARE(shortage().value("stockQuantity").toDouble(), 0.0);

    // The application drawn up from the shortage asks for what brings the stock to 30.
    QVERIFY(as(c, true));
    const YVTestAnswer drawn =
        post(c, "prt/YVPrtShipPartList_EditApplySheetOrNot", "shipNo=${ship}", "prtApplySheet");
    QVERIFY2(drawn.ok(), qPrintable(drawn.message));
    c.vars.insert("aps", drawn.record().value("apsNo").toString());
    const QList<QVariantMap> asked =
        rows("prt_apply_detail", {{"apsNo", c.vars.value("aps")}, {"prtNo", part}});
    QCOMPARE(asked.size(), 1);
    QCOMPARE(
        inPieces(asked.first().value("asdPrtQty").toString(), asked.first().value("asdQtyUnit").toString()),
        30.0 - held(c.vars.value("whs"), part));
    c.vars.insert("asd", asked.first().value("asdNo").toString());
    QVERIFY(post(c, "prt/YVPrtApplyList_SubmitApplyList", "apsNo=${aps}").ok());
    QVERIFY(as(c, false));
    QString item;
    for (const QVariant &row :
         post(c, "prt/YVPrtApproveList_GetApproveList", "stdNo=${root};queryType=1", "prtApsApproveList")
             .list()) {
        if (row.toMap().value("apsNo") == c.vars.value("aps"))
            item = row.toMap().value("workItemId").toString();
    }
    QVERIFY(!item.isEmpty());
    c.vars.insert("apsItem", item);
    QVERIFY(post(c, "prt/YVPrtApproveAdd_Approve", "apsNo=${aps};workItemId=${apsItem};comment=Agreed").ok());
    QCOMPARE(m_standin->record("prt_apply_sheet", c.vars.value("aps")).value("apsStatCd").toString(),
             QStringLiteral("100003"));

    // Sent once. Whether the wizard offers the application, and what it offers of the line (what is
    // left once the started sheets sent theirs).
    const auto listed = [&] {
        return post(c, "prt/YVPrtNewSendSheet_GetApplySheet", "stdNo=${root};queryType=1",
                    "prtFindListApsList")
            .column("apsNo")
            .contains(c.vars.value("aps"));
    };
    const auto offered = [&]() -> QVariantMap {
        for (const QVariant &line : post(c, "prt/YVPrtNewSendSheet_GetApplySheetDetailList",
                                         "apsNoAin=${aps}", "prtApplySheetDetailInfoList")
                                        .list()) {
            if (line.toMap().value("asdNo") == c.vars.value("asd"))
                return line.toMap();
        }
        return {};
    };
    const auto sentByStarted = [&] {
        double sent = 0;
        for (const QVariantMap &line : rows("prt_send_detail", {{"asdNo", c.vars.value("asd")}})) {
            if (m_standin->record("prt_send_sheet", line.value("sdsNo").toString()).value("sdsStatusCd") ==
                QLatin1String("100002"))
                sent += inPieces(line.value("prtQty").toString(), line.value("qtyUnit").toString());
        }
        return sent;
    };
    QVERIFY(listed());
    QCOMPARE(offered().value("leftPrtQty").toDouble(), 30.0);
    const auto sheet = [&](const char *name) {
        const YVTestAnswer made =
            post(c, "prt/YVPrtNewSendSheet_AddSendSheet",
                 QStringLiteral("TDto.sdsCd=%1;TDto.sdsReceivePerson=Chief;TDto.sdsReceiveDept=${shipDept}")
                     .arg(QLatin1String(name)),
                 "prtSendSheet");
        c.vars.insert(QLatin1String(name), made.record().value("sdsNo").toString());
        return made.ok();
    };
    const auto line = [&](const char *sheetVar, const QString &quantity, const QString &unit) {
        return post(
            c, "prt/YVPrtSdsDetailAdd_AddSdsDetail",
            QStringLiteral(
                "TDto.sdsNo=${%1};TDto.prtNo=${part};TDto.prtQty=%2;TDto.qtyUnit=%3;TDto.asdNo=${asd}")
                .arg(QLatin1String(sheetVar), quantity, unit));
    };
    QVERIFY(sheet("first") && sheet("second") && sheet("third"));
    // A box of ten and 25 pieces are more than the 30 approved.
    {
        const YVTestAnswer a = line("first", "1", m_box);
        QVERIFY2(a.ok(), qPrintable(a.errorCode + " " + a.message));
    }
    YVTestAnswer refused = line("first", "25", kPiece);
    QCOMPARE(refused.errorCode, QStringLiteral("tiv-prt-sentOnce"));
    const QString aps = m_standin->record("prt_apply_sheet", c.vars.value("aps")).value("apsCd").toString();
    QCOMPARE(refused.message,
             QStringLiteral("Of Chain valve on application %1, 30 Piece are left to send: the send "
                            "sheet would send 35 Piece.")
                 .arg(aps));
    QVERIFY(post(c, "prt/YVPrtSdsList_StartSds", "sdsNo=${first}").ok());
    QCOMPARE(sentByStarted(), 10.0);
    QCOMPARE(offered().value("leftPrtQty").toDouble(), 30.0 - sentByStarted());
    // Two sheets not started may each draw the rest; the first started sends it, the second nothing.
    QVERIFY(line("second", "2", m_box).ok());
    QVERIFY(line("third", "20", kPiece).ok());
    QVERIFY(post(c, "prt/YVPrtSdsList_StartSds", "sdsNo=${second}").ok());
    refused = post(c, "prt/YVPrtSdsList_StartSds", "sdsNo=${third};language=chn");
    QCOMPARE(refused.errorCode, QStringLiteral("tiv-prt-sentOnce"));
    QCOMPARE(
        refused.message,
        QStringLiteral("申请单 %1 中的Chain valve尚余 0 Piece 可发送：该发送单将发送 20 Piece。").arg(aps));
    QCOMPARE(m_standin->record("prt_send_sheet", c.vars.value("third")).value("sdsStatusCd").toString(),
             QStringLiteral("100001"));
    QCOMPARE(sentByStarted(), 30.0);
    // Wholly sent, the line leaves the wizard; so does the application, unless it asks for other parts
    // too (the demo ship's other shortages), which no sheet sent.
    QVERIFY(offered().isEmpty());
    QCOMPARE(listed(), rows("prt_apply_detail", {{"apsNo", c.vars.value("aps")}}).size() > 1);

    // Taken into the store on board in boxes of ten and pieces: counted in pieces.
    const YVTestAnswer in =
        post(c, "whs/YVWhsStockSheetIn_AddIn",
             "whsStockSheetIn.whsNo=${whs};whsStockSheetIn.handler=Chief;whsStockSheetIn.ssiType=WIO101",
             "whsStockSheetIn");
    QVERIFY(in.ok());
    c.vars.insert("ssi", in.record().value("ssiNo").toString());
    const QString inLine =
        QStringLiteral("WhsStockInout.optType=in;WhsStockInout.wssIoNo=${ssi};WhsStockInout.UnitNo=%1;"
                       "WhsStockInout.wsioQuantity=%2;entityRealNo=${part};entityType=030001");
    QVERIFY(post(c, "whs/YVWhsIOEntityAdd_AddData", inLine.arg(m_box, "2")).ok());
    QVERIFY(post(c, "whs/YVWhsIOEntityAdd_AddData", inLine.arg(kPiece, "10")).ok());
    QVERIFY(post(c, "whs/YVWhsStockSheetIn_submit", "wssIoNo=${ssi};optType=in").ok());
    double booked = 0;
    for (const QVariantMap &l :
         rows("whs_stock_inout", {{"wssIoNo", c.vars.value("ssi")}, {"optType", "in"}}))
        booked += inPieces(l.value("wsioQuantity").toString(), l.value("unitNo").toString());
    QCOMPARE(booked, 30.0);
    QCOMPARE(held(c.vars.value("whs"), part), booked);
    QVERIFY(shortage().isEmpty());

    // Consumed on a work order: a record of use in a unit of the part's kind; stock stays.
    QVERIFY(post(c, "wos/YVWosPrtConsumptionAdd_AddComPrt",
                 QStringLiteral("TDto.woNo=${wo};TDto.prtNo=${part};TDto.wpuQty=2.5;TDto.jprQtyUnit=%1")
                     .arg(m_box))
                .ok());
    refused = post(
        c, "wos/YVWosPrtConsumptionAdd_AddComPrt",
        QStringLiteral("TDto.woNo=${wo};TDto.prtNo=${part};TDto.wpuQty=1;TDto.jprQtyUnit=%1").arg(kYear));
    QCOMPARE(refused.errorCode, kOtherKind);
    QCOMPARE(refused.message, QStringLiteral("The unit Year is of another kind than Piece: give the amount "
                                             "in a unit measured against Piece."));
    const QList<QVariantMap> used = rows("wos_wo_part_use", {{"woNo", c.vars.value("wo")}, {"prtNo", part}});
    QCOMPARE(used.size(), 1);
    const double consumed =
        inPieces(used.first().value("wpuQty").toString(), used.first().value("jprQtyUnit").toString());
    QCOMPARE(consumed, 25.0);
    QCOMPARE(held(c.vars.value("whs"), part), 30.0);

    // What was consumed leaves the store by a stock-out sheet: short again, by what is left.
    const YVTestAnswer out =
        post(c, "whs/YVWhsStockSheetOut_AddOut",
             "whsStockSheetOut.whsNo=${whs};whsStockSheetOut.handler=Chief;whsStockSheetOut.ssoType=WIO201",
             "whsStockSheetOut");
    QVERIFY(out.ok());
    c.vars.insert("sso", out.record().value("ssoNo").toString());
    c.vars.insert("entity", entityOf(part));
    QVERIFY(
        post(c, "whs/YVWhsIOEntityAdd_AddData",
             QStringLiteral(
                 "WhsStockInout.optType=out;WhsStockInout.wssIoNo=${sso};WhsStockInout.EntityNo=${entity};"
                 "WhsStockInout.UnitNo=%1;WhsStockInout.wsioQuantity=2.5")
                 .arg(m_box))
            .ok());
    QVERIFY(post(c, "whs/YVWhsStockSheetOut_submit", "wssIoNo=${sso};optType=out").ok());
    QCOMPARE(held(c.vars.value("whs"), part), 30.0 - consumed);
    QCOMPARE(shortage().value("stockQuantity").toDouble(), held(c.vars.value("whs"), part));
    QVERIFY(as(c, true));
    const YVTestAnswer again =
        post(c, "prt/YVPrtShipPartList_EditApplySheetOrNot", "shipNo=${ship}", "prtApplySheet");
    QVERIFY2(again.ok(), qPrintable(again.message));
    const QList<QVariantMap> askedAgain =
        rows("prt_apply_detail", {{"apsNo", again.record().value("apsNo").toString()}, {"prtNo", part}});
    QCOMPARE(askedAgain.size(), 1);
    QCOMPARE(inPieces(askedAgain.first().value("asdPrtQty").toString(),
                      askedAgain.first().value("asdQtyUnit").toString()),
             30.0 - held(c.vars.value("whs"), part));
}

void TestStandinChainStock::stockBalance_data()
{
    companies();
}

// Stock in, out and checked: the balance is the sum of the warehouse's movements; taking out more
// than it holds is refused whole; a warehouse holding stock or checks stays, one holding only alarm
// rules goes with them.
void TestStandinChainStock::stockBalance()
{
    QFETCH(QString, company);
    Company &c = m_companies.at(company);
    QVERIFY(as(c, false));
    const QString part = c.vars.value("part2");
    const QString whs = c.vars.value("whs2");
    const auto sheetWith = [&](const char *kind, const QString &unit, const QString &quantity) {
        const bool in = QLatin1String(kind) == QLatin1String("in");
        const YVTestAnswer made = in ? post(c, "whs/YVWhsStockSheetIn_AddIn",
                                            "whsStockSheetIn.whsNo=${whs2};whsStockSheetIn.handler=Chief;"
                                            "whsStockSheetIn.ssiType=WIO101",
                                            "whsStockSheetIn")
                                     : post(c, "whs/YVWhsStockSheetOut_AddOut",
                                            "whsStockSheetOut.whsNo=${whs2};whsStockSheetOut.handler=Chief;"
                                            "whsStockSheetOut.ssoType=WIO201",
                                            "whsStockSheetOut");
        const QString number = made.record().value(in ? "ssiNo" : "ssoNo").toString();
        c.vars.insert(QStringLiteral("sheet"), number);
        c.vars.insert(QStringLiteral("entity"), entityOf(part));
        const QString item = in ? QStringLiteral("entityRealNo=${part2};entityType=030001")
                                : QStringLiteral("WhsStockInout.EntityNo=${entity}");
        const YVTestAnswer added =
            post(c, "whs/YVWhsIOEntityAdd_AddData",
                 QStringLiteral("WhsStockInout.optType=%1;WhsStockInout.wssIoNo=${sheet};"
                                "WhsStockInout.UnitNo=%2;WhsStockInout.wsioQuantity=%3;%4")
                     .arg(QLatin1String(kind), unit, quantity, item));
        return made.ok() && added.ok() ? number : QString();
    };
    const auto submit = [&](const char *kind, const QString &number) {
        return post(c,
                    QStringLiteral("whs/YVWhsStockSheet%1_submit")
                        .arg(QLatin1String(kind) == QLatin1String("in") ? "In" : "Out"),
                    QStringLiteral("wssIoNo=%1;optType=%2").arg(number, QLatin1String(kind)));
    };
    QVERIFY(submit("in", sheetWith("in", m_box, "2")).ok());
    QCOMPARE(held(whs, part), 20.0);
    QVERIFY(submit("out", sheetWith("out", m_box, "1")).ok());
    QCOMPARE(held(whs, part), 10.0);

    // Counted 12 pieces: the line keeps the book stock beside it; regulation books the difference.
    const YVTestAnswer check =
        post(c, "whs/YVWhsCheckRecordAdd_AddChkRecord",
             "WhsStockCheck.whsNo=${whs2};WhsStockCheck.wscUser=Chief", "whsStockCheck");
    QVERIFY(check.ok());
    c.vars.insert("wsc", check.record().value("wscNo").toString());
    QVERIFY(
        post(
            c, "whs/YVWhsCheckEntityAdd_AddData",
            "WhsStockCheckDiff.wscNo=${wsc};WhsStockCheckDiff.UnitNo=100005;WhsStockCheckDiff.scdQuantity=12;"
            "entityRealNo=${part2};entityType=030001")
            .ok());
    const QList<QVariantMap> counted = rows("whs_stock_check_diff", {{"wscNo", c.vars.value("wsc")}});
    QCOMPARE(counted.size(), 1);
    QCOMPARE(counted.first().value("stockQuantity").toDouble(), held(whs, part));
    QCOMPARE(counted.first().value("scdQuantity").toDouble(), 12.0 - held(whs, part));
    QVERIFY(post(c, "whs/YVWhsCheckRecordAdd_submit", "wscNo=${wsc}").ok());
    QVERIFY(post(c, "whs/YVWhsHisRecordList_Regulate", "wscNo=${wsc}").ok());
    QCOMPARE(m_standin->record("whs_stock_check", c.vars.value("wsc")).value("wscStatus").toString(),
             QStringLiteral("100003"));
    QCOMPARE(held(whs, part), 12.0);

    // More than it holds is refused whole, and nothing moves.
    const QString tooMuch = sheetWith("out", m_box, "2");
    const YVTestAnswer refused = submit("out", tooMuch);
    QCOMPARE(refused.message,
             QStringLiteral("The warehouse holds 12 of Chain seal, less than the sheet takes out (20)."));
    QCOMPARE(held(whs, part), 12.0);

    // The balance is every movement the warehouse booked for the entity, in the part's unit.
    const QString whsName = m_standin->record("whs_warehouse", whs).value("whsName").toString();
    double moved = 0;
    int movements = 0;
    for (const QVariantMap &m :
         rows("whs_entity_dynamic_info", {{"entityNo", entityOf(part)}, {"orgName", whsName}})) {
        const QString way = m.value("inoutWayName").toString();
        const double quantity = m.value("wsioQuantity").toDouble();
        QCOMPARE(m.value("unitName").toString(), QStringLiteral("Piece"));
        moved += way == QLatin1String("Issue to ship") || way == QLatin1String("Stock check shortage")
                     ? -quantity
                     : quantity;
        ++movements;
    }
    QCOMPARE(movements, 3);
    QCOMPARE(moved, held(whs, part));

    // Holding stock and a check, named by sheets, it stays; in either language the refusal says what
    // holds it.
    const QMap<QString, QString> refusals = {
        {QString(),
         QStringLiteral(
             "The record is still used by stock-in sheets, stock-out sheets, warehouse stock, stock checks: "
             "it cannot be deleted. Stock leaves a warehouse only by the sheets and checks that move it, "
             "and its stock checks stay as its record.")},
        {QStringLiteral("chn"),
         QStringLiteral("该记录仍被入库单、出库单、库存、库存盘点使用，无法删除。库存只能通过出入库单和盘点"
                        "移出仓库，仓库的盘点单作为其记录保留。")}};
    for (auto it = refusals.cbegin(); it != refusals.cend(); ++it) {
        const YVTestAnswer kept =
            post(c, "whs/YVWhsAdd_DelWhs", QStringLiteral("whsNo=${whs2};language=%1").arg(it.key()));
        QCOMPARE(kept.errorCode, QStringLiteral("tiv-standin-record-inUse"));
        QCOMPARE(kept.message, it.value());
    }
    QVERIFY(!m_standin->record("whs_warehouse", whs).isEmpty());
    QCOMPARE(held(whs, part), 12.0);
    QCOMPARE(rows("whs_stock_check", {{"whsNo", whs}}).size(), 1);

    // A warehouse holding only its alarm rules goes with them.
    const YVTestAnswer empty = post(
        c, "whs/YVWhsInfoAdd_AddWhs",
        "WhsWarehouse.whsName=Empty store;WhsWarehouse.orgNo=${shipDept};WhsWarehouse.whsTypeNo=${whsType}",
        "whsWarehouse");
    QVERIFY(empty.ok());
    c.vars.insert("empty", empty.record().value("whsNo").toString());
    QVERIFY(
        post(c, "whs/YVWhsAlertAdd_AddAlert",
             "WhsAlarm.whsNo=${empty};WhsAlarm.entityNo=${entity};WhsAlarm.unitNo=100005;WhsAlarm.alarmHi=9;"
             "WhsAlarm.alarmLo=1")
            .ok());
    QVERIFY(post(c, "whs/YVWhsAdd_DelWhs", "whsNo=${empty}").ok());
    QVERIFY(m_standin->record("whs_warehouse", c.vars.value("empty")).isEmpty());
    QVERIFY(rows("whs_alarm", {{"whsNo", c.vars.value("empty")}}).isEmpty());
}

void TestStandinChainStock::unitsOfAnotherKindAreRefused_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    const QString year =
        QStringLiteral("The unit Year is of another kind than Piece: give the amount in a unit "
                       "measured against Piece.");
    const QString dollar =
        QStringLiteral("The unit US Dollar is of another kind than Piece: give the amount in a "
                       "unit measured against Piece.");
    // Each kind of quantity of a part, as its dialog sends it, in a unit of time or of money.
    QTest::newRow("stock-in line in years")
        << "whs/YVWhsIOEntityAdd_AddData"
        << "WhsStockInout.optType=in;WhsStockInout.wssIoNo=${openIn};WhsStockInout.UnitNo=100004;"
           "WhsStockInout.wsioQuantity=2;entityRealNo=${part};entityType=030001"
        << "whs_stock_inout" << year;
    QTest::newRow("stock check line in dollars") << "whs/YVWhsCheckEntityAdd_AddData"
                                                 << "WhsStockCheckDiff.wscNo=${openCheck};WhsStockCheckDiff."
                                                    "UnitNo=100014;WhsStockCheckDiff.scdQuantity=3;"
                                                    "entityRealNo=${part};entityType=030001"
                                                 << "whs_stock_check_diff" << dollar;
    QTest::newRow("alarm rule in years")
        << "whs/YVWhsAlertAdd_AddAlert"
        << "WhsAlarm.whsNo=${whs};WhsAlarm.entityNo=${entity};WhsAlarm.unitNo=100004;WhsAlarm.alarmHi=9;"
           "WhsAlarm.alarmLo=1"
        << "whs_alarm" << year;
    QTest::newRow("application line in years")
        << "prt/YVPrtApplyDetailAdd_AddApplyDetail"
        << "TDto.apsNo=${openAps};TDto.prtNo=${part};TDto.asdPrtQty=2;TDto.asdQtyUnit=100004"
        << "prt_apply_detail" << year;
    QTest::newRow("send line in dollars")
        << "prt/YVPrtSdsDetailAdd_AddSdsDetail"
        << "TDto.sdsNo=${openSds};TDto.prtNo=${part};TDto.prtQty=2;TDto.qtyUnit=100014"
        << "prt_send_detail" << dollar;
    QTest::newRow("consumption in years")
        << "wos/YVWosPrtConsumptionAdd_AddComPrt"
        << "TDto.woNo=${wo};TDto.prtNo=${part};TDto.wpuQty=1;TDto.jprQtyUnit=100004"
        << "wos_wo_part_use" << year;
    QTest::newRow("planned part in dollars")
        << "wos/YVWosScheduledPrtAdd_AddShdPart"
        << "TDto.woNo=${wo};TDto.prtNo=${part};TDto.wpoQty=1;TDto.wpoQtyUnit=100014"
        << "wos_wo_part_order" << dollar;
    QTest::newRow("fitted part in years") << "equ/YVEquPartAdd_AddPart"
                                          << "TDto.shipNo=${ship};TDto.compNo=${comp};TDto.ecpPartNo=${part};"
                                             "TDto.ecpUsedNum=2;TDto.ecpUnit=100004"
                                          << "equ_comp_part" << year;
    QTest::newRow("in Chinese")
        << "wos/YVWosPrtConsumptionAdd_AddComPrt"
        << "TDto.woNo=${wo};TDto.prtNo=${part};TDto.wpuQty=1;TDto.jprQtyUnit=100004;language=chn"
        << "wos_wo_part_use"
        << QStringLiteral("单位“Year”与“Piece”不是同一类：请使用以“Piece”为基准换算的单位。");
}

// Whatever holds a quantity of a part, a quantity in a unit of time or money is refused, naming
// both units, and nothing is written.
void TestStandinChainStock::unitsOfAnotherKindAreRefused()
{
    QFETCH(QString, request);
    QFETCH(QString, params);
    QFETCH(QString, table);
    QFETCH(QString, message);
    Company &c = m_companies.at(QStringLiteral("demo company"));
    QVERIFY(as(c, false));
    // Open records to write into, made once.
    if (!c.vars.contains("openIn")) {
        const QString fault = run(
            c, {{"whs/YVWhsStockSheetIn_AddIn", "whsStockSheetIn",
                 "whsStockSheetIn.whsNo=${whs};whsStockSheetIn.handler=Chief;whsStockSheetIn.ssiType=WIO101",
                 "openIn=ssiNo"},
                // A line in pieces: the part's stock entity, for the alarm rule.
                {"whs/YVWhsIOEntityAdd_AddData", "",
                 "WhsStockInout.optType=in;WhsStockInout.wssIoNo=${openIn};WhsStockInout.UnitNo=100005;"
                 "WhsStockInout.wsioQuantity=1;entityRealNo=${part};entityType=030001"},
                {"whs/YVWhsCheckRecordAdd_AddChkRecord", "whsStockCheck",
                 "WhsStockCheck.whsNo=${whs};WhsStockCheck.wscUser=Chief", "openCheck=wscNo"},
                {"prt/YVPrtApplyAdd_AddApply", "prtApplySheet",
                 "TDto.apsCd=P-CHAIN;TDto.applier=Chief;TDto.applyDepart=${dept}", "openAps=apsNo"},
                {"prt/YVPrtSdsAdd_AddSds", "prtSendSheetList",
                 "TDto.sdsCd=P-SDS-CHAIN;TDto.sdsReceivePerson=Chief;TDto.sdsReceiveDept=${shipDept}",
                 "openSds=sdsNo"}});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        c.vars.insert("entity", entityOf(c.vars.value("part")));
        QVERIFY(!c.vars.value("entity").isEmpty());
    }
    const QList<QVariantMap> before = m_standin->records(table);
    const YVTestAnswer answer = post(c, request, params);
    QCOMPARE(answer.errorCode, kOtherKind);
    QCOMPARE(answer.message, message);
    QVERIFY(m_standin->records(table) == before);
}

// What counts quantities keeps its kind: a part whose stock counts in pieces keeps its unit, and a
// unit quantities are counted in is not measured against a unit of another kind; another unit of
// the kind may still change its exchange.
void TestStandinChainStock::unitsStayWhileQuantitiesCountInThem()
{
    Company &c = m_companies.at(QStringLiteral("demo company"));
    QVERIFY(as(c, false));
    // Stock of the part, taken in in boxes of ten.
    const QString part = c.vars.value("part2");
    c.vars.insert("box", m_box);
    const QString fault =
        run(c, {{"whs/YVWhsStockSheetIn_AddIn", "whsStockSheetIn",
                 "whsStockSheetIn.whsNo=${whs2};whsStockSheetIn.handler=Chief;whsStockSheetIn.ssiType=WIO101",
                 "held=ssiNo"},
                {"whs/YVWhsIOEntityAdd_AddData", "",
                 "WhsStockInout.optType=in;WhsStockInout.wssIoNo=${held};WhsStockInout.UnitNo=${box};"
                 "WhsStockInout.wsioQuantity=3;entityRealNo=${part2};entityType=030001"},
                {"whs/YVWhsStockSheetIn_submit", "", "wssIoNo=${held};optType=in"}});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const YVTestAnswer part2 = post(c, "prt/YVPrtInfoAdd_EditPart", "prtNo=${part2};unitNo=100007");
    QCOMPARE(part2.errorCode, QStringLiteral("tiv-standin-unit-itemHeld"));
    QCOMPARE(part2.message,
             QStringLiteral("Quantities of this item are counted in Piece by warehouse stock: its unit "
                            "cannot change while they are."));
    QCOMPARE(m_standin->record("prt_part_info", part).value("unitNo").toString(), kPiece);

    // The box of ten counts the chains' lines: measured against the kilogram it would count them as
    // another kind; at twelve pieces it stays of the piece's kind.
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    const QString unit = QStringLiteral("unitNo=%1;unitTypeCd=100005;unitName=Box of ten;unitSymbol=box10;"
                                        "memo=;unitStd=%2;unitExchange=%3");
    const YVTestAnswer kilograms = post(c, "sys/YVSysCmnUnitAdd_EditUnit", unit.arg(m_box, "100002", "10"));
    QCOMPARE(kilograms.errorCode, QStringLiteral("tiv-standin-unit-held"));
    QCOMPARE(m_standin->record("cmn_unit", m_box).value("unitStd").toString(), kPiece);
    QVERIFY(post(c, "sys/YVSysCmnUnitAdd_EditUnit", unit.arg(m_box, kPiece, "12")).ok());
    QVERIFY(post(c, "sys/YVSysCmnUnitAdd_EditUnit", unit.arg(m_box, kPiece, "10")).ok());
}

// Every cascade of the module files that would take quantities or money along (rows of a table
// declaring them, or rows that take such rows along in turn), found by reading the declarations,
// is one this test's table lets go; stock and stock checks keep their warehouse.
void TestStandinChainStock::everyCascadeTakingAmountsIsOneThisTestLetsGo()
{
    const QStringList letGo = {// Lines of a document that goes only while nothing of it counts yet.
                               "fin_budget_detail.budgetNo", "mtr_apply_detail.apsNo",
                               "mtr_send_detail.sdsNo", "prt_apply_detail.apsNo", "prt_send_detail.sdsNo",
                               "rep_needed_part.repairNo", "rep_used_part.repairNo",
                               "whs_stock_check_diff.wscNo", "whs_stock_inout.wssIoNo",
                               // Limits, plans and fittings, no stock.
                               "equ_comp_part.compNo", "equ_job.compNo", "whs_alarm.whsNo",
                               "wos_wo_part_order.jobNo", "wos_wo_part_order.woNo",
                               // A work order's record of use, which goes only with a plan nobody touched.
                               "wos_wo_part_use.woNo"};
    QMap<QString, QVariantMap> declarations;
    for (const QVariantMap &route : m_standin->routes()) {
        const QString table = route.value("table").toString();
        if (!table.isEmpty() && !declarations.contains(table))
            declarations.insert(table, m_standin->tableDeclaration(table));
    }
    // Tables no route names, reached through the references of those that are.
    for (bool more = true; more;) {
        more = false;
        for (const QVariantMap &d : QList<QVariantMap>(declarations.values())) {
            for (const QVariant &referred : d.value("references").toMap()) {
                const QString table = referred.toString().section(u'.', 0, 0);
                if (!declarations.contains(table)) {
                    declarations.insert(table, m_standin->tableDeclaration(table));
                    more = true;
                }
            }
        }
    }
    // The tables a cascade from each table reaches, and whether any of them holds amounts.
    const auto referredBy = [](const QVariantMap &d, const QString &column) {
        QStringList tables;
        const QString plain = d.value("references").toMap().value(column).toString().section(u'.', 0, 0);
        if (!plain.isEmpty())
            tables << plain;
        for (const QVariant &to : d.value("referencesBy").toMap().value(column).toMap().value("to").toMap())
            tables << to.toString().section(u'.', 0, 0);
        return tables;
    };
    std::function<bool(const QString &, QSet<QString> &)> holdsAmounts = [&](const QString &table,
                                                                             QSet<QString> &passed) {
        const QVariantMap d = declarations.value(table);
        if (!d.value("quantityUnits").toMap().isEmpty() || !d.value("money").toStringList().isEmpty())
            return true;
        if (passed.contains(table))
            return false;
        passed.insert(table);
        for (auto other = declarations.cbegin(); other != declarations.cend(); ++other) {
            const QVariantMap onDelete = other.value().value("onDelete").toMap();
            for (auto it = onDelete.cbegin(); it != onDelete.cend(); ++it) {
                if (it.value() == QLatin1String("cascade") &&
                    referredBy(other.value(), it.key()).contains(table) && holdsAmounts(other.key(), passed))
                    return true;
            }
        }
        return false;
    };
    QStringList found;
    for (auto t = declarations.cbegin(); t != declarations.cend(); ++t) {
        const QVariantMap onDelete = t.value().value("onDelete").toMap();
        for (auto it = onDelete.cbegin(); it != onDelete.cend(); ++it) {
            QSet<QString> passed;
            if (it.value() == QLatin1String("cascade") && holdsAmounts(t.key(), passed))
                found << t.key() + u'.' + it.key();
        }
    }
    found.sort();
    QStringList expected = letGo;
    expected.sort();
    QCOMPARE(found, expected);
    // Each says why (the module files would not load otherwise).
    for (const QString &cascade : std::as_const(found))
        QVERIFY2(declarations.value(cascade.section(u'.', 0, 0))
                     .value("goesWith")
                     .toStringList()
                     .contains(cascade.section(u'.', 1)),
                 qPrintable(cascade));
    // Stock and a warehouse's checks keep it.
    for (const char *held : {"whs_stock", "whs_stock_check"})
        QVERIFY(!declarations.value(QLatin1String(held))
                     .value("onDelete")
                     .toMap()
                     .contains(QStringLiteral("whsNo")));
}

void TestStandinChainStock::moduleFilesSayWhatCountsQuantities_data()
{
    QTest::addColumn<QString>("declarations");
    QTest::addColumn<QString>("refusal");
    // A box of spare items counted against the catalogue's parts, a bin that holds boxes.
    const QString tables = QStringLiteral(
        R"("qty_bin": {"key": "binNo", "columns": ["binNo"]},
           "qty_box": {"key": "boxNo", "columns": ["boxNo", "binNo", "prtNo", "unitNo", {"name": "count", "type": "number"}],
                       "references": {"binNo": "qty_bin", "prtNo": "prt_part_info", "unitNo": "cmn_unit"}%1})");
    QTest::newRow("quantities declared")
        << tables.arg(QStringLiteral(R"(, "quantityUnits": {"of": "prtNo", "counts": {"count": "unitNo"}})"))
        << QString();
    QTest::newRow("a unit beside an item, undeclared")
        << tables.arg(QString())
        << QStringLiteral("column unitNo names the unit of something beside an item");
    QTest::newRow("quantities of no item")
        << tables.arg(QStringLiteral(R"(, "quantityUnits": {"of": "binNo", "counts": {"count": "unitNo"}})"))
        << QStringLiteral("the quantities' item, binNo, names no table whose items are counted in a unit");
    QTest::newRow("a quantity's unit naming no unit")
        << tables.arg(QStringLiteral(R"(, "quantityUnits": {"of": "prtNo", "counts": {"count": "binNo"}})"))
        << QStringLiteral("the unit of quantity count, binNo, declares no reference to a unit");
    QTest::newRow("a cascade taking quantities, unsaid")
        << tables.arg(QStringLiteral(
               R"(, "quantityUnits": {"of": "prtNo", "counts": {"count": "unitNo"}}, "onDelete": {"binNo": "cascade"})"))
        << QStringLiteral("its rows go with the row column binNo names and take the quantities or money of "
                          "qty_box along");
    QTest::newRow("a cascade taking quantities, said why")
        << tables.arg(QStringLiteral(R"(, "quantityUnits": {"of": "prtNo", "counts": {"count": "unitNo"}},
                                        "onDelete": {"binNo": "cascade"}, "goesWith": {"binNo": "A bin's boxes are the bin."})"))
        << QString();
    QTest::newRow("a reason for no cascade")
        << tables.arg(QStringLiteral(R"(, "quantityUnits": {"of": "prtNo", "counts": {"count": "unitNo"}},
                                        "goesWith": {"binNo": "A bin's boxes are the bin."})"))
        << QStringLiteral("\"goesWith\" names column binNo, which does not cascade");
}

// The module files say what counts quantities, and why a cascade may take them along; a stand-in
// whose files do not refuses to start, naming the table and column.
void TestStandinChainStock::moduleFilesSayWhatCountsQuantities()
{
    QFETCH(QString, declarations);
    QFETCH(QString, refusal);
    const QByteArray module =
        QStringLiteral(R"({"module": "qtytest", "tables": {%1}})").arg(declarations).toUtf8();
    const QString problem =
        YVTestStandin::startsAsExpected({{QStringLiteral("qtytest.json"), module}}, refusal);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestStandinChainStock)
#include "tst_standin_chain_stock.moc"
