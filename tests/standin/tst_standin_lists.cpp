// Lists and the forms that add to them, on the stand-in's own module files. Every route that reads,
// declared list or operation, answers a list asked for without a page whole (one page of every row,
// however many: the pickers and a list's "All Display" ask so and page no further), and the page a
// request names when it names one, in one order however it is read: paged or whole, with or without
// the sort the client's paging bar adds by its record's key (the keys are the client's own, read
// from its families and record classes, not from the stand-in); a list asked whole is the list of its
// first read, each row once, whatever moves while it is sent. An add or edit carrying none of its
// route's fields, or leaving blank a column its table requires, is refused with nothing stored, and
// an alarm rule is one a warehouse and item.
#include "YVStandinServer.h"
#include "YVTestFleetStock.h"
#include "YVTestPath.h"
#include "YVTestShare.h"
#include "YVTestStandin.h"
#include "YVTestStoreRows.h"
#include "YVTestWait.h"

#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVTivRecordCatalog.h"

#include <YVQDtoObject.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPluginLoader>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

using Params = YVTestStandin::Params;
using Answer = YVTestAnswer;

// Copies of a listed row added to its table, past the routes: more than a page of ten.
constexpr int kCopies = 11;

// What the reads of the windows that list under a unit, a component or a warehouse send, so that
// they answer the demo's rows (every other read is sent nothing but what is asked of it).
const QMap<QString, Params> &namedParams()
{
    static const QMap<QString, Params> params = {
        {"psn/YVPsnInfoList_GetPsnInfoList", {{"deptNo", "1"}, {"queryType", "1"}}},
        {"prt/YVPrtNewSendSheet_GetApplySheet", {{"stdNo", "1"}, {"queryType", "1"}}},
        {"mtr/YVMtrNewSendSheet_GetApplySheet", {{"stdNo", "1"}, {"optType", "1"}}},
        {"equ/YVEquPartList_GetPartList", {{"compNo", "100001"}}},
        {"whs/YVWhsStockAlarmList_GetWhsList", {{"whsNo", "WH001"}}},
        {"whs/YVWhsItemsList_GetWhsList", {{"whsNo", "WH001"}}},
        {"prt/YVPrtStatusTraceList_GetStatusInfo", {{"entityRealNo", "100001"}}},
        {"mtr/YVMtrStatusTraceList_GetStatusInfo", {{"entityRealNo", "MI0001"}}},
    };
    return params;
}

// The reads of the cases told apart: each must list the copies of its rows whole.
const QStringList kMustList = {
    "psn/YVPsnInfoList_GetPsnInfoList",      "prt/YVPrtNewSendSheet_GetApplySheet",
    "mtr/YVMtrNewSendSheet_GetApplySheet",   "equ/YVEquPartList_GetPartList",
    "vyg/YVVygLineInfoList_GetShipLineList", "psn/YVPsnInfoAdd_GetEmpDuties",
    "psn/YVPsnInfoAdd_GetReligion",          "psn/YVPsnInfoAdd_GetEducation",
    "psn/YVPsnInfoAdd_GetProfession",        "prt/YVPrtStatusTraceList_GetStatusInfo",
    "mtr/YVMtrStatusTraceList_GetStatusInfo"};

// The reads under a list key that answer one text, not a list: over the answer bound they are refused.
const QStringList kOneText = {"auth/YVQMainMenu_GetMenu"};

// The self-test's route (tests/standin/ordermodules): the users' list, but ordered by the paging
// bar's key when asked, as a stand-in that followed that sort would be.
const QString kPlantedGroup = QStringLiteral("tstorder");

} // namespace

class TestStandinLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyListIsWholeUnlessAPageIsAsked_data();
    void everyListIsWholeUnlessAPageIsAsked();
    void alarmedStockPagesWhenAsked();
    void formsWithoutTheirFieldsStoreNothing_data();
    void formsWithoutTheirFieldsStoreNothing();
    void aCompleteAlarmRuleIsStored();
    void pagesOfLongListsAreReadAlone_data();
    void pagesOfLongListsAreReadAlone();
    void followingThePagingBarsSortIsCaught();
    void aWholeListIsTheListAtItsFirstRead_data();
    void aWholeListIsTheListAtItsFirstRead();

private:
    // Adds kCopies copies of the table's row `key`, new keys (copyKeys()) and all else alike; false
    // on a store error.
    static QStringList copyKeys();
    bool copyRow(const QString &table, const QString &key);
    void dropCopies(const QString &table);
    // What the list answers asked for in pages (the first without a sort, the later ones, and the
    // whole list, with "<sortKey>Aod" = "DESC" as the paging bar adds it; none with an empty key)
    // that it does not answer asked for whole: empty when the pages joined are the whole list.
    QString oneOrder(const QString &group, const QString &service, const QString &listKey,
                     const Params &params, const QString &sortKey, int rows);
    // The keys the client's paging bars add a sort by on the route ("group/service").
    QStringList pagingKeys(const QVariantMap &route) const;

    YVTestStandin m_standin;
    QList<std::shared_ptr<QPluginLoader>> m_plugins;
    // By route ("group/service"): the record keys of the client's paged lists reading it.
    QHash<QString, QStringList> m_pagedKeys;
    // By list key: the keys of the client's record classes carried under it.
    QHash<QString, QStringList> m_recordKeys;
};

void TestStandinLists::initTestCase()
{
    // What the client's paged lists send: each list pane is a family of the kit, and the paging bar
    // sorts by the key of the record its family shows. The families join as their plug-ins load.
    const QDir pluginDir(yvTestPath(YV_CLIENT_PLUGINS));
    const QStringList files = pluginDir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), YV_CLIENT_PLUGINS);
    for (const QString &file : files) {
        auto loader = std::make_shared<QPluginLoader>(pluginDir.filePath(file));
        QVERIFY2(loader->load(), qPrintable(loader->errorString()));
        m_plugins.append(loader);
    }
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        const YVQRecordFamily f = entry.family();
        if (!f.has(YVQRecordFamily::Paged))
            continue;
        const std::unique_ptr<YVQDtoObject> shown(
            YVQRecordListPane::prototypeOf(f, [](const QString &text) { return text; }));
        if (!shown)
            continue;
        for (const YVQRequestSpec &get : QList<YVQRequestSpec>{f.listGet} + f.otherListGets) {
            const QString route =
                f.moduleOf(get) + QLatin1Char('/') + (get.service.isEmpty() ? get.id : get.service);
            if (!m_pagedKeys.value(route).contains(shown->getKeyProperty()))
                m_pagedKeys[route].append(shown->getKeyProperty());
        }
    }
    QVERIFY(m_pagedKeys.contains(QStringLiteral("auth/YVAuthUserList_GetUserList")));
    for (const QString &name : YVTivRecordCatalog::classNames()) {
        const QString key = YVTivRecordCatalog::keyProperty(name);
        if (!key.isEmpty() && !m_recordKeys.value(YVTivRecordCatalog::listKey(name)).contains(key))
            m_recordKeys[YVTivRecordCatalog::listKey(name)].append(key);
    }

    // Every whole list below is longer than one answer may be: lists are sent whatever their size,
    // pages are read alone.
    m_standin.settings().answerLimit = 2048;
    m_standin.addModuleDir(yvTestPath(YV_ORDER_TEST_MODULES));
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
}

void TestStandinLists::cleanupTestCase()
{
    m_standin.stop();
}

QStringList TestStandinLists::copyKeys()
{
    QStringList keys;
    for (int i = 0; i < kCopies; ++i)
        keys << QStringLiteral("ZZCOPY%1").arg(i + 10);
    return keys;
}

bool TestStandinLists::copyRow(const QString &table, const QString &key)
{
    return yvTestCopyRow(m_standin.settings().storePath, table, m_standin->tableKey(table),
                         m_standin->record(table, key), copyKeys());
}

void TestStandinLists::dropCopies(const QString &table)
{
    QVERIFY(yvTestDeleteRows(m_standin.settings().storePath, table, m_standin->tableKey(table), copyKeys()));
}

void TestStandinLists::everyListIsWholeUnlessAPageIsAsked_data()
{
    QTest::addColumn<QVariantMap>("route");
    QStringList found;
    QList<QVariantMap> reads;
    for (const QVariantMap &route : m_standin->routes()) {
        const QString kind = route.value("kind").toString();
        if (!route.value("reads").toBool() || route.value("public").toBool() ||
            kind == QLatin1String("page") || route.value("listKey").toString().isEmpty() ||
            route.value("group").toString() == kPlantedGroup)
            continue;
        found << route.value("group").toString() + QLatin1Char('/') + route.value("service").toString();
        reads << route;
    }
    for (const QString &name : kMustList)
        QVERIFY2(found.contains(name), qPrintable(name + " is no list route"));
    // Each row makes its copies and takes them away again: the rows hold up in shares.
    for (int i = 0; i < reads.size(); ++i) {
        if (YVTestShare::takes(i, int(reads.size())))
            QTest::newRow(qPrintable(found.at(i))) << reads.at(i);
    }
}

// A read asked for without a page answers every row, on one page (or with no page record at all);
// with more than a page of ten rows it still does. Asked for a page of one, it answers one row of
// them all.
void TestStandinLists::everyListIsWholeUnlessAPageIsAsked()
{
    QFETCH(QVariantMap, route);
    const QString group = route.value("group").toString();
    const QString service = route.value("service").toString();
    const QString name = group + QLatin1Char('/') + service;
    const QString listKey = route.value("listKey").toString();
    const Params params = namedParams().value(name);

    const auto whole = [&](const Answer &a, const char *when) {
        const QString where = name + QLatin1Char(' ') + QLatin1String(when);
        if (a.pageCnt.isEmpty() && a.totalCnt.isEmpty())
            return;
        QVERIFY2(a.pageCnt == QLatin1String("1"), qPrintable(where + ": " + a.pageCnt + " pages"));
        QVERIFY2(a.totalCnt.toInt() == a.list().size(),
                 qPrintable(where + ": " + QString::number(a.list().size()) + " rows of " + a.totalCnt));
        QVERIFY2(a.pageSize.toInt() == qMax(1, a.list().size()),
                 qPrintable(where + ": pages of " + a.pageSize + " rows"));
    };

    const Answer first = m_standin.post(group, service, listKey, params);
    QVERIFY2(first.errorCode != QLatin1String("tiv-standin-answer-tooLarge") || kOneText.contains(name),
             qPrintable(name));
    if (!first.ok() || first.data.typeId() != QMetaType::QVariantList) {
        QVERIFY2(!kMustList.contains(name), qPrintable(name + ": " + first.errorCode + " " + first.message));
        return; // a read that needs what it is not sent, or answers a record
    }
    whole(first, "without a page");
    if (QTest::currentTestFailed())
        return;

    // More rows than a page of ten: copies of the first row it lists, where that is a row of its
    // own table.
    int rows = first.list().size();
    const QString table = route.value("table").toString();
    const QString key = table.isEmpty() ? QString() : m_standin->tableKey(table);
    QString copied = key.isEmpty() ? QString() : first.column(key).value(0);
    if (!copied.isEmpty() && m_standin->record(table, copied).isEmpty())
        copied.clear(); // a row made of others
    if (!copied.isEmpty()) {
        QVERIFY2(copyRow(table, copied), qPrintable(name + ": " + table + " " + copied));
        const Answer more = m_standin.post(group, service, listKey, params);
        dropCopies(table);
        QVERIFY2(more.ok(), qPrintable(name + ": " + more.errorCode + " " + more.message));
        whole(more, "with more than ten rows");
        if (QTest::currentTestFailed())
            return;
        if (kMustList.contains(name))
            QVERIFY2(more.list().size() == rows + kCopies,
                     qPrintable(name + ": " + QString::number(more.list().size()) + " rows of " +
                                QString::number(rows + kCopies)));
        rows = more.list().size();
        if (rows > 1)
            QVERIFY(copyRow(table, copied));
    } else {
        QVERIFY2(!kMustList.contains(name), qPrintable(name + " lists no row of its own table"));
    }
    if (rows < 2) {
        if (!copied.isEmpty())
            dropCopies(table);
        return;
    }
    Params paged = params;
    paged.insert(QStringLiteral("curPage"), QStringLiteral("2"));
    paged.insert(QStringLiteral("pageSize"), QStringLiteral("1"));
    const Answer page = m_standin.post(group, service, listKey, paged);
    // Read as the client reads it: without a sort, and with each sort its paging bars add.
    QString disorder;
    for (const QString &sortKey : QStringList{QString()} + pagingKeys(route)) {
        disorder = oneOrder(group, service, listKey, params, sortKey, rows);
        if (!disorder.isEmpty())
            break;
    }
    if (!copied.isEmpty())
        dropCopies(table);
    QVERIFY2(disorder.isEmpty(), qPrintable(name + ": " + disorder));
    QVERIFY2(page.ok(), qPrintable(name + ": " + page.errorCode + " " + page.message));
    QVERIFY2(page.list().size() == 1,
             qPrintable(name + ": a page of one holds " + QString::number(page.list().size())));
    QCOMPARE(page.pageSize, QStringLiteral("1"));
    QCOMPARE(page.curPage, QStringLiteral("2"));
    QCOMPARE(page.totalCnt, QString::number(rows));
}

QStringList TestStandinLists::pagingKeys(const QVariantMap &route) const
{
    const QString name =
        route.value("group").toString() + QLatin1Char('/') + route.value("service").toString();
    QStringList keys = m_pagedKeys.value(name);
    for (const QString &key : m_recordKeys.value(route.value("listKey").toString())) {
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

// Rows as they are told apart in an order: each whole.
static QStringList rowTexts(const Answer &answer)
{
    QStringList texts;
    for (const QVariant &row : answer.list())
        texts << QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(row.toMap())).toJson());
    return texts;
}

// A list shows one order however it is read, as a list pane reads it: its first page (sent before
// a list is shown, with no sort), its later pages and the whole list ("All Display", both sent
// with its record's key sorted "<key>Aod" = "DESC"), and a picker's whole list (no sort). Pages
// of three, so that the lists of a few rows take several.
QString TestStandinLists::oneOrder(const QString &group, const QString &service, const QString &listKey,
                                   const Params &params, const QString &sortKey, int rows)
{
    Params sorted = params;
    if (!sortKey.isEmpty())
        sorted.insert(sortKey + QStringLiteral("Aod"), QStringLiteral("DESC"));
    const QString sent = sortKey.isEmpty() ? QStringLiteral("without a sort")
                                           : QStringLiteral("with \"%1Aod\" = \"DESC\"").arg(sortKey);
    const Answer all = m_standin.post(group, service, listKey, sorted);
    const Answer picked = m_standin.post(group, service, listKey, params);
    if (!all.ok() || !picked.ok())
        return all.message + picked.message;
    const QStringList whole = rowTexts(all);
    if (whole.size() != rows)
        return QStringLiteral("%1 rows of %2 %3").arg(whole.size()).arg(rows).arg(sent);
    if (rowTexts(picked) != whole)
        return QStringLiteral("picked in another order than \"All Display\" %1").arg(sent);
    constexpr int kPage = 3;
    QStringList joined;
    for (int p = 1; (p - 1) * kPage < rows; ++p) {
        Params page = p == 1 ? params : sorted;
        page.insert(QStringLiteral("curPage"), QString::number(p));
        page.insert(QStringLiteral("pageSize"), QString::number(kPage));
        const Answer a = m_standin.post(group, service, listKey, page);
        if (!a.ok())
            return a.message;
        joined << rowTexts(a);
    }
    for (int i = 0; i < rows; ++i) {
        if (joined.value(i) != whole.at(i))
            return QStringLiteral("row %1 of the pages joined %2 is not the whole list's:\n%3\n%4")
                .arg(i + 1)
                .arg(sent, joined.value(i), whole.at(i));
    }
    if (joined.size() != rows)
        return QStringLiteral("the pages joined %1 hold %2 rows of %3")
            .arg(sent)
            .arg(joined.size())
            .arg(rows);
    return QString();
}

// The check above finds a stand-in that follows the paging bar's sort: the planted route orders the
// users of the company by their login name, and asked so, by the name "DESC" (as the paging bar
// asks from its second page on), while the users' own route keeps one order.
void TestStandinLists::followingThePagingBarsSortIsCaught()
{
    const Params everyone{{"stdNo", "1"}, {"queryType", "1"}};
    const Answer users = m_standin.post("auth", "YVAuthUserList_GetUserList", "authUserDetailList", everyone);
    QVERIFY2(users.list().size() > 3, qPrintable(QString::number(users.list().size())));
    const int rows = int(users.list().size());
    QVERIFY(pagingKeys({{"group", "auth"}, {"service", "YVAuthUserList_GetUserList"}}).contains("loginName"));
    QCOMPARE(
        oneOrder("auth", "YVAuthUserList_GetUserList", "authUserDetailList", everyone, "loginName", rows),
        QString());
    const QString caught = oneOrder(kPlantedGroup, "YVTstUserList_GetUserList", "authUserDetailList",
                                    everyone, "loginName", rows);
    QVERIFY2(!caught.isEmpty(), "the paging bar's sort followed went unseen");
}

// The warehouse's stock in alarm pages as the stock beside it does: a page asked for is that page.
void TestStandinLists::alarmedStockPagesWhenAsked()
{
    const QString service = QStringLiteral("YVWhsStockAlarmList_GetWhsList");
    const QString listKey = QStringLiteral("whsAlarmedStockEntityList");
    // A rule no stock of the warehouse keeps to: its item is in alarm.
    const Answer rule = m_standin.post("whs", "YVWhsAlertAdd_AddAlert", "whsAlarm",
                                       {{"WhsAlarm.whsNo", "WH001"},
                                        {"WhsAlarm.entityNo", "100104"},
                                        {"WhsAlarm.alarmHi", "2000"},
                                        {"WhsAlarm.alarmLo", "1000"}});
    QVERIFY2(rule.ok(), qPrintable(rule.errorCode + " " + rule.message));
    const Answer all = m_standin.post("whs", service, listKey, {{"whsNo", "WH001"}});
    QVERIFY2(all.ok(), qPrintable(all.errorCode + " " + all.message));
    QVERIFY2(all.list().size() >= 2, qPrintable(QString::number(all.list().size())));
    const Answer second =
        m_standin.post("whs", service, listKey, {{"whsNo", "WH001"}, {"curPage", "2"}, {"pageSize", "1"}});
    QCOMPARE(second.list().size(), 1);
    QCOMPARE(second.list().first(), all.list().at(1));
    QCOMPARE(second.pageCnt, QString::number(all.list().size()));
    QCOMPARE(second.totalCnt, QString::number(all.list().size()));
}

void TestStandinLists::formsWithoutTheirFieldsStoreNothing_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("message");
    const Params line{{"TDto.comPassgaeName", "North loop"},
                      {"TDto.comPassgaeNameEn", "North loop"},
                      {"TDto.passageTypeCd", "1"},
                      {"TDto.startPort", "100001"},
                      {"TDto.arrivePort", "100002"}};
    const Params alarm{{"WhsAlarm.whsNo", "WH001"},
                       {"WhsAlarm.entityNo", "100103"},
                       {"WhsAlarm.alarmHi", "9"},
                       {"WhsAlarm.alarmLo", "2"}};
    const QString none =
        QStringLiteral("The request carries none of the record's fields: nothing was saved.");
    const auto needs = [](const char *column) {
        return QStringLiteral("The record needs \"%1\": nothing was saved.").arg(QLatin1String(column));
    };
    const auto without = [](Params p, const char *key) {
        p.remove(QLatin1String(key));
        return p;
    };
    const auto with = [](Params p, const char *key, const char *value) {
        p.insert(QLatin1String(key), QLatin1String(value));
        return p;
    };
    Params unprefixed;
    for (auto it = line.cbegin(); it != line.cend(); ++it)
        unprefixed.insert(it.key().mid(5), it.value());
    QTest::newRow("a line without its prefix")
        << "vyg"
        << "YVVygLineInfoAdd_AddShipLine" << unprefixed << "tiv-standin-fields-missing" << none;
    QTest::newRow("a line of nothing")
        << "vyg"
        << "YVVygLineInfoAdd_AddShipLine" << Params() << "tiv-standin-fields-missing" << none;
    QTest::newRow("a line without its start port")
        << "vyg"
        << "YVVygLineInfoAdd_AddShipLine" << without(line, "TDto.startPort") << "tiv-standin-field-required"
        << needs("startPort");
    QTest::newRow("a line of a blank type")
        << "vyg"
        << "YVVygLineInfoAdd_AddShipLine" << with(line, "TDto.passageTypeCd", " ")
        << "tiv-standin-field-required" << needs("passageTypeCd");
    QTest::newRow("a line's edit blanking its arrival port")
        << "vyg"
        << "YVVygLineInfoAdd_EditShipLine" << Params{{"comPassgaeNo", "CP001"}, {"arrivePort", ""}}
        << "tiv-standin-field-required" << needs("arrivePort");
    QTest::newRow("a line's edit of nothing")
        << "vyg"
        << "YVVygLineInfoAdd_EditShipLine" << Params{{"comPassgaeNo", "CP001"}}
        << "tiv-standin-fields-missing" << none;
    Params alarmUnprefixed;
    for (auto it = alarm.cbegin(); it != alarm.cend(); ++it)
        alarmUnprefixed.insert(it.key().mid(9), it.value());
    QTest::newRow("an alarm rule without its prefix")
        << "whs"
        << "YVWhsAlertAdd_AddAlert" << alarmUnprefixed << "tiv-standin-fields-missing" << none;
    QTest::newRow("an alarm rule without its item")
        << "whs"
        << "YVWhsAlertAdd_AddAlert" << without(alarm, "WhsAlarm.entityNo") << "tiv-standin-field-required"
        << needs("entityNo");
    QTest::newRow("an alarm rule without bounds")
        << "whs"
        << "YVWhsAlertAdd_AddAlert" << without(without(alarm, "WhsAlarm.alarmHi"), "WhsAlarm.alarmLo")
        << "tiv-standin-field-required" << needs("alarmHi");
    // The warehouse and the item by their names, not their numbers.
    QTest::newRow("a second alarm rule of an item in a warehouse")
        << "whs"
        << "YVWhsAlertAdd_AddAlert" << with(alarm, "WhsAlarm.entityNo", "100102")
        << "tiv-standin-record-exists"
        << "\"Shore Warehouse A / Lube oil filter element\" is in use by another record already.";
    QTest::newRow("an alarm rule moved onto another's item")
        << "whs"
        << "YVWhsAlertAdd_EditAlert" << Params{{"alarmNo", "WA002"}, {"entityNo", "100102"}}
        << "tiv-standin-record-exists"
        << "\"Shore Warehouse A / Lube oil filter element\" is in use by another record already.";
    QTest::newRow("a stock entity without its type")
        << "sys"
        << "YVSysSpecWhsEntityAdd_AddWhsEntity"
        << Params{{"TDto.entityName", "Loose"}, {"TDto.entityRealNo", "100004"}}
        << "tiv-standin-field-required" << needs("entityType");
    QTest::newRow("a stock entity's edit blanking its type")
        << "sys"
        << "YVSysSpecWhsEntityAdd_EditWhsEntity" << Params{{"entityNo", "100003"}, {"entityType", ""}}
        << "tiv-standin-field-required" << needs("entityType");
}

// Refused with a message in English and in Chinese, and nothing stored.
void TestStandinLists::formsWithoutTheirFieldsStoreNothing()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(Params, params);
    QFETCH(QString, errorCode);
    QFETCH(QString, message);
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    const Answer answer = m_standin.post(group, service, QString(), params);
    QCOMPARE(answer.status, QStringLiteral("failed"));
    QCOMPARE(answer.errorCode, errorCode);
    QCOMPARE(answer.message, message);
    Params chinese = params;
    chinese.insert(QStringLiteral("language"), QStringLiteral("chn"));
    const Answer inChinese = m_standin.post(group, service, QString(), chinese);
    QCOMPARE(inChinese.errorCode, errorCode);
    QVERIFY2(inChinese.message != message && !inChinese.message.contains(QLatin1String("saved")),
             qPrintable(inChinese.message));
    QVERIFY(m_standin.snapshot() == before);
}

// The rule the dialog sends for an item the warehouse has none for is stored as sent.
void TestStandinLists::aCompleteAlarmRuleIsStored()
{
    const Answer added = m_standin.post("whs", "YVWhsAlertAdd_AddAlert", "whsAlarm",
                                        {{"WhsAlarm.whsNo", "WH004"},
                                         {"WhsAlarm.entityNo", "100101"},
                                         {"WhsAlarm.alarmHi", "9"},
                                         {"WhsAlarm.alarmLo", "2"},
                                         {"WhsAlarm.memo", "Second store"}});
    QVERIFY2(added.ok(), qPrintable(added.errorCode + " " + added.message));
    const QVariantMap stored =
        m_standin->record(QStringLiteral("whs_alarm"), added.record().value("alarmNo").toString());
    QCOMPARE(stored.value("whsNo").toString(), QStringLiteral("WH004"));
    QCOMPARE(stored.value("entityNo").toString(), QStringLiteral("100101"));
    QCOMPARE(stored.value("memo").toString(), QStringLiteral("Second store"));
}

void TestStandinLists::pagesOfLongListsAreReadAlone_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<QString>("key"); // of the rows, each listed once
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("table");  // whose rows the list counts ...
    QTest::addColumn<QString>("column"); // ... those holding this value there
    QTest::addColumn<QString>("value");
    const QString ship = yvTestFleetShip(0);
    QTest::newRow("Part Information under the root and the nodes below it (an operation)")
        << "prt/YVPrtInfoList_GetPrtInfoList"
        << "prtFindPrtListList"
        << "prtNo" << Params{{"stdNo", "100000"}, {"queryType", "1"}} << "prt_part_info"
        << "orgCpnInfoNo"
        << "C001";
    QTest::newRow("the company's stock entities (a declared list)") << "whs/YVWhsAlertAdd_GetEntityName"
                                                                    << "cmnEntityList"
                                                                    << "entityNo" << Params() << "cmn_entity"
                                                                    << "orgCpnInfoNo"
                                                                    << "C001";
    QTest::newRow("a ship's settings (an operation joining tables)")
        << "prt/YVPrtShipSettingList_GetPrtShipSettingList"
        << "prtShipPartConfigDetailList"
        << "spcNo" << Params{{"shipNo", ship}, {"stdNo", "100000"}} << "prt_ship_part_config"
        << "shipNo" << ship;
    QTest::newRow("a ship's stock, by item and warehouse names (an operation joining tables)")
        << "prt/YVPrtShipPartList_GetList"
        << "prtFindPrtListByShipList"
        << "stockNo" << Params{{"shipNo", ship}, {"stdNo", "100000"}} << QString() << QString() << QString();
}

// Over a fleet of 20,000 parts, a page of ten of a list thousands of rows long (its whole answer far
// past the answer bound) is read alone, with the count of all: the store hands back its rows and
// what they name, not the list (how long it takes is bench_lists'), and its rows are those the
// whole list holds at its place.
void TestStandinLists::pagesOfLongListsAreReadAlone()
{
    QFETCH(QString, route);
    QFETCH(QString, listKey);
    QFETCH(QString, key);
    QFETCH(Params, params);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, value);
    static bool written = false;
    if (!written) {
        const QString store = m_standin.settings().storePath;
        QVERIFY(yvTestWriteFleet(store, 10) && yvTestWriteFleetStock(store, yvTestPartStock(), 20000, 10));
        written = true;
    }
    const QString group = route.section(QLatin1Char('/'), 0, 0);
    const QString service = route.section(QLatin1Char('/'), 1);
    const Answer whole = m_standin.post(group, service, listKey, params);
    QVERIFY2(whole.ok(), qPrintable(whole.errorCode + " " + whole.message));
    const QStringList keys = whole.column(key);
    QVERIFY2(keys.size() > 1000, qPrintable(QString::number(keys.size())));
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size());
    if (!table.isEmpty()) {
        const QList<QVariantMap> rows = m_standin->records(table);
        QCOMPARE(keys.size(), std::count_if(rows.cbegin(), rows.cend(),
                                            [&](const QVariantMap &r) { return r.value(column) == value; }));
    }
    const int last = int((keys.size() - 1) / 10) + 1;
    quint64 most = 0;
    for (const int page : {1, 3, last}) {
        Params paged = params;
        paged.insert(QStringLiteral("curPage"), QString::number(page));
        paged.insert(QStringLiteral("pageSize"), QStringLiteral("10"));
        const quint64 before = m_standin->rowsRead();
        const Answer a = m_standin.post(group, service, listKey, paged);
        const quint64 read = m_standin->rowsRead() - before;
        QVERIFY2(a.ok(), qPrintable(a.errorCode + " " + a.message));
        most = qMax(most, read);
        // The page's rows, the names they look up, the session's rights, the tree's nodes and the
        // ship's warehouses: a tenth of the list at most, where a page cut from the whole would read
        // all of it.
        QVERIFY2(read < quint64(keys.size()) / 10,
                 qPrintable(QStringLiteral("page %1 read %2 rows of the store").arg(page).arg(read)));
        QCOMPARE(a.totalCnt, QString::number(keys.size()));
        QCOMPARE(a.curPage, QString::number(page));
        QCOMPARE(a.column(key), keys.mid((page - 1) * 10, 10));
    }
    qInfo("pages of ten of %lld rows: at most %llu rows of the store read", qint64(keys.size()), most);
}

void TestStandinLists::aWholeListIsTheListAtItsFirstRead_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<Params>("params");
    QTest::newRow("the work station's pending orders (a declared list)")
        << "sys/YVTivGetMyWos_GetWos"
        << "wosWorkOrderListList" << Params();
    QTest::newRow("Wos. Management's \"All\" of the ship (an operation's own list)")
        << "wos/YVWosInfoList_GetInfoList"
        << "wosWorkOrderListList"
        << Params{{"shipNo", "S001"}, {"optType", "1"}, {"queryType", "0"}, {"woPlanDateAod", "ASC"}};
}

// A list of 20,000 work orders asked whole is read and sent a slice at a time as its client takes
// it. Its client stops taking it after the first thousand rows; meanwhile 50 orders it was sent move
// behind every other (their plan dates put late), the last 50 in front of every other, and 10 it
// was not sent yet are deleted, and one is added in front of all. Taken to its end, the list holds the orders
// of its first read, each once, in the order they had then, less those deleted, and says it is whole.
void TestStandinLists::aWholeListIsTheListAtItsFirstRead()
{
    QFETCH(QString, route);
    QFETCH(QString, listKey);
    QFETCH(Params, params);
    const QString store = m_standin.settings().storePath;
    const int orders = 20000;
    const auto keyOf = [](int i) {
        return QStringLiteral("WOSNAP%1").arg(i, 5, 10, QLatin1Char('0'));
    };
    // Eight orders a day from 2027 on: the list's order by plan date is the order of their numbers.
    QVERIFY(yvTestInsertRows(
        store,
        QStringLiteral(
            "INSERT INTO wos_work_order (woNo, woCd, woName, shipNo, compNo, jobNo, pmsCd, jobClassCd, "
            "jobTypeCd, shipDutiesNo, woDept, companyNo, woStatusCd, woSrcCd, woIsarchive, woPlanDate, "
            "woContent) VALUES (?, ?, 'Daily round', 'S001', '100001', '100001', 'PMS001', 'B', '100001', "
            "'100003', 'D101', 'C001', '100001', '1', '0', ?, 'Work as the job describes.')"),
        orders, [&](int i) {
            return QVariantList{keyOf(i), keyOf(i), QDate(2027, 1, 1).addDays(i / 8).toString(Qt::ISODate)};
        }));
    const auto cleanUp = qScopeGuard([&] {
        QStringList keys;
        for (int i = 0; i <= orders; ++i)
            keys << keyOf(i);
        yvTestDeleteRows(store, QStringLiteral("wos_work_order"), QStringLiteral("woNo"), keys);
    });

    const QString group = route.section(QLatin1Char('/'), 0, 0);
    const QString service = route.section(QLatin1Char('/'), 1);
    QNetworkRequest request(QUrl(m_standin.url(group, service)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("X-Yorvan-Client", "1");
    const QNetworkCookie cookie = YVTestStandin::sessionCookie();
    request.setRawHeader("Cookie", cookie.name() + '=' + cookie.value());
    QUrlQuery form;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        form.addQueryItem(it.key(), it.value());
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.post(request, form.toString(QUrl::FullyEncoded).toUtf8()));
    // The client takes what it reads only: the server sends no faster.
    reply->setReadBufferSize(64 * 1024);
    QByteArray body;
    QVERIFY(yvTestWaitFor([&] {
        body += reply->readAll();
        return body.count("\"woNo\":\"WOSNAP") >= 1000 || reply->isFinished();
    }));
    QVERIFY2(!reply->isFinished(), "the list was sent whole before it was taken");

    // The first 50 orders sent go behind all; the last 50 in front of all; ten not sent yet go.
    QStringList sent;
    for (qsizetype at = body.indexOf("\"woNo\":\"WOSNAP"); at >= 0 && sent.size() < 50;
         at = body.indexOf("\"woNo\":\"WOSNAP", at + 1))
        sent << QString::fromLatin1(body.mid(at + 8, 11));
    QStringList last, gone;
    for (int i = orders - 50; i < orders; ++i)
        last << keyOf(i);
    for (int i = orders - 100; i < orders - 90; ++i)
        gone << keyOf(i);
    const auto setDate = [&](const QStringList &keys, const QString &date) {
        return yvTestInsertRows(store,
                                QStringLiteral("UPDATE wos_work_order SET woPlanDate = ? WHERE woNo = ?"),
                                int(keys.size()), [&](int i) {
                                    return QVariantList{date, keys.at(i)};
                                });
    };
    QVERIFY(setDate(sent, QStringLiteral("2099-01-01")));
    QVERIFY(setDate(last, QStringLiteral("2000-01-01")));
    QVERIFY(yvTestDeleteRows(store, QStringLiteral("wos_work_order"), QStringLiteral("woNo"), gone));
    // One added meanwhile, in front of all, is not one of the list's.
    const QString added = keyOf(orders);
    QVERIFY(yvTestCopyRow(store, QStringLiteral("wos_work_order"), QStringLiteral("woNo"),
                          m_standin->record(QStringLiteral("wos_work_order"), keyOf(orders - 1)), {added}));

    QVERIFY(yvTestWaitFor([&] {
        body += reply->readAll();
        return reply->isFinished();
    }));
    body += reply->readAll();
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    QCOMPARE(answer.value("rtn").toObject().value("status").toString(), QStringLiteral("success"));
    QStringList listed;
    for (const QJsonValue &row : answer.value(listKey).toArray()) {
        const QString key = row.toObject().value("woNo").toString();
        if (key.startsWith(QLatin1String("WOSNAP")))
            listed << key;
    }
    QStringList expected;
    for (int i = 0; i < orders; ++i) {
        if (!gone.contains(keyOf(i)))
            expected << keyOf(i);
    }
    QCOMPARE(listed.size(), expected.size());
    QCOMPARE(listed, expected);
    QCOMPARE(answer.value("page").toObject().value("totalCnt").toVariant().toString(),
             QString::number(answer.value(listKey).toArray().size()));
}

QTEST_MAIN(TestStandinLists)
#include "tst_standin_lists.moc"
