#include "RecordCase.h"

#include "AuthUser.h"
#include "AuthUserDetail.h"
#include "AuthUserLoginInfo.h"
#include "ChangeFile.h"
#include "CmnShipDutiesSupervisor.h"
#include "CmnStdHirarchy.h"
#include "CmnUnitType.h"
#include "CmnVendor.h"
#include "CmnVendorInfo.h"
#include "OrgFleet.h"
#include "OrgFleetDetailInfo.h"
#include "OrgShip.h"
#include "Port.h"
#include "TstTypedSample.h"
#include "YVQDtoModel.h"
#include "YVQDtoObject.h"
#include "YVQJson.h"
#include "YVTivDtoText.h"
#include "YVTivRecordCatalog.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

// What the record classes must be, written here independently of the tables the classes are
// generated from: every class with its number of properties ...
const QHash<QString, int> expectedClasses = {
    {"Attach", 6},
    {"AuthAuthority", 4},
    {"AuthAuthorityResource", 3},
    {"AuthAuthorityResourceDetail", 6},
    {"AuthCompanyUiResource", 3},
    {"AuthEmpRole", 3},
    {"AuthLoginLog", 5},
    {"AuthResource", 7},
    {"AuthResourceDetail", 9},
    {"AuthResourceType", 4},
    {"AuthRole", 4},
    {"AuthRoleAuth", 3},
    {"AuthRoleUiResource", 3},
    {"AuthUiResource", 14},
    {"AuthUser", 9},
    {"AuthUserDept", 3},
    {"AuthUserDeptDetail", 5},
    {"AuthUserDetail", 10},
    {"AuthUserLoginInfo", 9},
    {"AuthUserRoleDetail", 5},
    {"BpmBizApplyHistDetail", 10},
    {"ChangeFile", 4},
    {"ChangeLog", 7},
    {"City", 3},
    {"CmnAttachment", 7},
    {"CmnBlueprint", 11},
    {"CmnBlueprintType", 4},
    {"CmnCity", 5},
    {"CmnCityInfo", 7},
    {"CmnCountry", 8},
    {"CmnCurrency", 4},
    {"CmnDict", 3},
    {"CmnDuties", 5},
    {"CmnEntity", 6},
    {"CmnLanguage", 5},
    {"CmnLanguagePcountry", 7},
    {"CmnPort", 5},
    {"CmnPortPcityname", 7},
    {"CmnShipDuties", 6},
    {"CmnShipDutiesSupervisor", 8},
    {"CmnShipSupervisorDept", 4},
    {"CmnStdHirarchy", 11},
    {"CmnUnit", 7},
    {"CmnUnitDetailInfo", 9},
    {"CmnUnitType", 4},
    {"CmnVendor", 22},
    {"CmnVendorInfo", 24},
    {"CmnVendorType", 4},
    {"EquIndustryStd", 11},
    {"OrgAddCpnDept", 7},
    {"OrgAddFleet", 6},
    {"OrgAddShip", 60},
    {"OrgAddShipDept", 7},
    {"OrgCompanyInfo", 8},
    {"OrgCompanyTree", 5},
    {"OrgDept", 6},
    {"OrgDeptDetailInfo", 7},
    {"OrgEntityList", 5},
    {"OrgFleet", 6},
    {"OrgFleetDetailInfo", 7},
    {"OrgInfo", 13},
    {"OrgShip", 61},
    {"OrgShipDeptDetailInfo", 7},
    {"OrgShipDetailInfo", 67},
    {"OrgShipType", 4},
    {"OrgType", 4},
    {"Port", 4},
    {"SyncLog", 10},
    {"UmsCount", 6},
    {"UmsUserOnline", 14},
    {"UmsUserRequest", 7},
    {"UmsUserRequestContent", 3},
    {"UmsUserRequestInfo", 10},
    {"UmsUserRequestSystem", 3},
};

// ... the getters that cut a stored date before its first " 00:00:00" (every other getter of the
// library gives the stored text back whole) ...
const QSet<QString> cutGetters = {
    "AuthUserDetail.loginTime",
    "AuthUserDetail.validDate",
    "AuthUserLoginInfo.loginTime",
    "BpmBizApplyHistDetail.applyTime",
    "ChangeLog.updateDate",
    "OrgAddShip.buildDate",
    "OrgAddShip.finishDate",
    "OrgAddShip.serviceDate",
    "OrgAddShip.compServiceDate",
    "OrgShip.buildDate",
    "OrgShip.finishDate",
    "OrgShip.serviceDate",
    "OrgShip.compServiceDate",
    "OrgShipDetailInfo.buildDate",
    "OrgShipDetailInfo.finishDate",
    "OrgShipDetailInfo.serviceDate",
    "OrgShipDetailInfo.compServiceDate",
    "SyncLog.syncTime",
    "UmsUserOnline.loginTime",
    "UmsUserOnline.validDate",
    "UmsUserRequest.requestTime",
    "UmsUserRequestInfo.requestTime",
    "TstTypedSample.stamp",
};

// ... the getters that give a stored date back as "yyyy-MM-dd" ...
const QSet<QString> isoGetters = {"TstTypedSample.issued"};

// ... and the test-only sample's typed properties (every property of the library's classes is
// text).
const QHash<QString, QMetaType::Type> sampleTypes = {
    {"code", QMetaType::QString},  {"amount", QMetaType::Double},  {"ratio", QMetaType::Float},
    {"count", QMetaType::Int},     {"total", QMetaType::LongLong}, {"day", QMetaType::QDate},
    {"stamp", QMetaType::QString}, {"issued", QMetaType::QString},
};

enum class Getter { Plain, Cut, Iso };

QStringList properties(const RecordCase *c)
{
    QStringList names;
    for (const char *const *p = c->properties; *p; ++p)
        names << QString::fromLatin1(*p);
    return names;
}

Getter getterOf(const QString &className, const QString &property)
{
    const QString id = className + '.' + property;
    if (cutGetters.contains(id))
        return Getter::Cut;
    if (isoGetters.contains(id))
        return Getter::Iso;
    return Getter::Plain;
}

QMetaType::Type typeOf(const QString &className, const QString &property)
{
    if (className == QLatin1String("TstTypedSample"))
        return sampleTypes.value(property, QMetaType::UnknownType);
    return QMetaType::QString;
}

// One sample wire value per property and what reading it back must give. Text values carry a
// midnight time so that a cut is visible; every third plain text property arrives as a JSON
// number, which a text property keeps as its decimal text.
struct Sample
{
    QJsonValue wire;
    QVariant expected;
};

Sample sampleFor(const QString &className, const QString &property, int index, int row)
{
    const int n = 100 * row + index;
    switch (typeOf(className, property)) {
    case QMetaType::Double:
        return {QJsonValue(n + 0.25), QVariant(n + 0.25)};
    case QMetaType::Float:
        return {QJsonValue(n + 0.5), QVariant(float(n + 0.5))};
    case QMetaType::Int:
        return {QJsonValue(n + 7), QVariant(n + 7)};
    case QMetaType::LongLong:
        return {QJsonValue(qint64(5000000000LL + n)), QVariant(qint64(5000000000LL + n))};
    case QMetaType::QDate: {
        const QDate date(2011, 1 + row % 12, 1 + index % 28);
        return {QJsonValue(date.toString("yyyy-MM-dd")), QVariant(date)};
    }
    default:
        break;
    }
    switch (getterOf(className, property)) {
    case Getter::Cut: {
        const QString date =
            QStringLiteral("2010-05-%1").arg(1 + (index + row) % 28, 2, 10, QLatin1Char('0'));
        return {QJsonValue(date + " 00:00:00.0"), QVariant(date)};
    }
    case Getter::Iso: {
        const QString date =
            QStringLiteral("2010-06-%1").arg(1 + (index + row) % 28, 2, 10, QLatin1Char('0'));
        return {QJsonValue(date + "T08:30:00"), QVariant(date)};
    }
    case Getter::Plain:
        break;
    }
    if (index % 3 == 2)
        return {QJsonValue(n * 1000 + 17), QVariant(QString::number(n * 1000 + 17))};
    const QString text = QStringLiteral("%1.%2.%3 00:00:00").arg(className, property).arg(row);
    return {QJsonValue(text), QVariant(text)};
}

// Distinct values that every getter gives back as they are (dates without a time).
QVariant plainValueFor(const QString &className, const QString &property, int index)
{
    switch (typeOf(className, property)) {
    case QMetaType::Double:
        return double(index) + 0.125;
    case QMetaType::Float:
        return float(index) + 0.5f;
    case QMetaType::Int:
        return index + 1;
    case QMetaType::LongLong:
        return qint64(7000000000LL + index);
    case QMetaType::QDate:
        return QDate(2012, 3, 1 + index);
    default:
        break;
    }
    if (getterOf(className, property) == Getter::Iso)
        return QStringLiteral("2012-04-%1").arg(1 + index, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1-value-%2").arg(className).arg(index);
}

QVariant defaultFor(const QString &className, const QString &property)
{
    switch (typeOf(className, property)) {
    case QMetaType::Double:
        return 0.0;
    case QMetaType::Float:
        return 0.0f;
    case QMetaType::Int:
        return 0;
    case QMetaType::LongLong:
        return qint64(0);
    case QMetaType::QDate:
        return QDate();
    default:
        return QString();
    }
}

// The decoded form of JSON text, as the data engine hands reply data to records.
QVariant decode(const QJsonValue &value)
{
    const QJsonDocument doc =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    bool ok = false;
    const QVariant data = YVQJson::parse(doc.toJson(QJsonDocument::Compact), &ok);
    Q_ASSERT(ok);
    return data;
}

QJsonObject sampleObject(const RecordCase *c, int row)
{
    QJsonObject object;
    const QStringList names = properties(c);
    for (int k = 0; k < names.size(); ++k)
        object.insert(names.at(k), sampleFor(c->className, names.at(k), k, row).wire);
    return object;
}

QString displayText(const QVariant &value)
{
    return value.toString();
}

void addClassRows(bool withSample)
{
    QTest::addColumn<QString>("className");
    for (const RecordCase *c : recordCases()) {
        if (withSample || expectedClasses.contains(c->className))
            QTest::newRow(c->className) << QString::fromLatin1(c->className);
    }
}

} // namespace

class TstRecords : public QObject
{
    Q_OBJECT

private slots:
    void everyClassIsBuiltAndListed();
    void fillFromReply_data() { addClassRows(true); }
    void fillFromReply();
    void constructorsAndSetters_data() { addClassRows(true); }
    void constructorsAndSetters();
    void emptyRecordsAndInstances_data() { addClassRows(true); }
    void emptyRecordsAndInstances();
    void listFillsModel_data() { addClassRows(false); }
    void listFillsModel();
    void defaultViews();
    void dateCut_data();
    void dateCut();
    void isoDate_data();
    void isoDate();
    void namedAccessorsAndArgumentOrder();
    void wireKeysAreExact();
};

void TstRecords::everyClassIsBuiltAndListed()
{
    QStringList expected = expectedClasses.keys();
    expected.sort();
    QCOMPARE(YVTivRecordCatalog::classNames(), expected);
    for (const QString &name : expected) {
        const RecordCase *c = recordCase(name);
        QVERIFY2(c, qPrintable(name));
        QCOMPARE(properties(c).size(), expectedClasses.value(name));
    }
    QVERIFY(recordCase("TstTypedSample"));
    QVERIFY(!YVTivRecordCatalog::contains("TstTypedSample"));
    QVERIFY(!YVTivRecordCatalog::create("NoSuchRecord"));
}

void TstRecords::fillFromReply()
{
    QFETCH(QString, className);
    const RecordCase *c = recordCase(className);
    const QStringList names = properties(c);

    // The first property is also sent with its name capitalised and a different value, and a key
    // that is no property rides along: neither may write anything.
    QJsonObject object = sampleObject(c, 1);
    QString capitalised = names.first();
    capitalised[0] = capitalised.at(0).toUpper();
    object.insert(capitalised, QStringLiteral("wrong"));
    object.insert(QStringLiteral("noSuchProperty"), QStringLiteral("ignored"));

    std::unique_ptr<YVQDtoObject> record(c->create(nullptr));
    QVERIFY(record->parse(decode(object)));

    const QMetaObject *meta = record->metaObject();
    QCOMPARE(QString::fromLatin1(meta->className()), className);
    QCOMPARE(meta->propertyCount(), names.size() + 1);
    QCOMPARE(record->getPropertyCount(), names.size() + 1);
    QCOMPARE(record->getPropertyName(0), QStringLiteral("objectName"));

    const QMap<QString, QString> texts = record->toMap();
    for (int k = 0; k < names.size(); ++k) {
        const QString &name = names.at(k);
        const QVariant expected = sampleFor(className, name, k, 1).expected;
        const QByteArray where = (className + '.' + name).toUtf8();
        QCOMPARE(record->getPropertyName(k + 1), name);
        const QMetaProperty property = meta->property(k + 1);
        QVERIFY2(property.isReadable() && property.isWritable() && property.isStored(), where.constData());
        QVERIFY2(!property.isResettable() && !property.hasNotifySignal() && !property.isUser(),
                 where.constData());
        QCOMPARE(property.metaType().id(), int(typeOf(className, name)));
        QCOMPARE(record->property(name.toUtf8().constData()), expected);
        QCOMPARE(c->get(record.get(), k), expected);
        QCOMPARE(record->getPropertyValue(name), expected);
        QCOMPARE(texts.value(name), displayText(expected));
    }
}

void TstRecords::constructorsAndSetters()
{
    QFETCH(QString, className);
    const RecordCase *c = recordCase(className);
    const QStringList names = properties(c);
    QVariantList values;
    for (int k = 0; k < names.size(); ++k)
        values << plainValueFor(className, names.at(k), k);

    // The all-fields constructor: no parent, argument k in property k.
    std::unique_ptr<YVQDtoObject> built(c->createAll(values));
    QVERIFY(!built->parent());
    QCOMPARE(QString::fromLatin1(built->metaObject()->className()), className);
    for (int k = 0; k < names.size(); ++k) {
        QCOMPARE(c->get(built.get(), k), values.at(k));
        QCOMPARE(built->property(names.at(k).toUtf8().constData()), values.at(k));
    }

    // The bulk setter on an existing record does the same.
    std::unique_ptr<YVQDtoObject> record(c->create(nullptr));
    c->setAll(record.get(), values);
    for (int k = 0; k < names.size(); ++k)
        QCOMPARE(c->get(record.get(), k), values.at(k));

    // A single setter, or a write by name, changes its own field only.
    for (int k = 0; k < names.size(); ++k) {
        const QVariant other = plainValueFor(className, names.at(k), k + names.size() + 1);
        if (k % 2)
            c->set(record.get(), k, other);
        else
            QVERIFY(record->setProperty(names.at(k).toUtf8().constData(), other));
        for (int j = 0; j < names.size(); ++j)
            QCOMPARE(c->get(record.get(), j), j == k ? other : values.at(j));
        c->set(record.get(), k, values.at(k));
    }

    // The getters of cut dates give the date alone while the field keeps its time: a later plain
    // read after storing the date alone is the same, and storing another time keeps it whole.
    for (int k = 0; k < names.size(); ++k) {
        if (getterOf(className, names.at(k)) != Getter::Cut)
            continue;
        c->set(record.get(), k, QStringLiteral("2010-05-06 00:00:00.0"));
        QCOMPARE(c->get(record.get(), k).toString(), QStringLiteral("2010-05-06"));
        c->set(record.get(), k, QStringLiteral("2010-05-06 08:30:00"));
        QCOMPARE(c->get(record.get(), k).toString(), QStringLiteral("2010-05-06 08:30:00"));
    }
}

void TstRecords::emptyRecordsAndInstances()
{
    QFETCH(QString, className);
    const RecordCase *c = recordCase(className);
    const QStringList names = properties(c);

    QObject owner;
    QPointer<YVQDtoObject> owned = c->create(&owner);
    QCOMPARE(owned->parent(), &owner);
    for (int k = 0; k < names.size(); ++k) {
        const QVariant value = c->get(owned, k);
        QCOMPARE(value, defaultFor(className, names.at(k)));
        if (value.metaType().id() == QMetaType::QString)
            QVERIFY(value.toString().isNull());
    }

    // getInstance: a new, empty record of the same class, without parent or view settings; the
    // record it was called on keeps its values.
    std::unique_ptr<YVQDtoObject> filled(c->create(nullptr));
    QVERIFY(filled->parse(decode(sampleObject(c, 2))));
    filled->setKeyProperty(names.first());
    filled->setShowProperties(names);
    std::unique_ptr<YVQDtoObject> fresh(filled->getInstance());
    QVERIFY(fresh.get() != filled.get());
    QVERIFY(!fresh->parent());
    QCOMPARE(fresh->metaObject(), filled->metaObject());
    QVERIFY(fresh->getKeyProperty().isEmpty());
    QVERIFY(fresh->getShowProperties().isEmpty());
    for (int k = 0; k < names.size(); ++k) {
        QCOMPARE(c->get(fresh.get(), k), defaultFor(className, names.at(k)));
        QCOMPARE(c->get(filled.get(), k), sampleFor(className, names.at(k), k, 2).expected);
    }

    // The meta-object: own properties only, below YVQDtoObject, and casts by exact class name.
    const QMetaObject *meta = fresh->metaObject();
    QCOMPARE(meta->superClass(), &YVQDtoObject::staticMetaObject);
    QCOMPARE(meta->methodCount(), QObject::staticMetaObject.methodCount());
    QCOMPARE(meta->enumeratorCount(), 0);
    QCOMPARE(meta->classInfoCount(), 0);
    const QByteArray name = className.toLatin1();
    QCOMPARE(fresh->qt_metacast(name.constData()), static_cast<void *>(fresh.get()));
    QCOMPARE(fresh->qt_metacast("YVQDtoObject"), static_cast<void *>(fresh.get()));
    QCOMPARE(fresh->qt_metacast("QObject"), static_cast<void *>(fresh.get()));
    QCOMPARE(fresh->qt_metacast(name.toLower().constData()), nullptr);
    QCOMPARE(fresh->qt_metacast(nullptr), nullptr);
    QCOMPARE(fresh->qt_metacast(className == "Port" ? "CmnPort" : "Port"), nullptr);
}

void TstRecords::listFillsModel()
{
    QFETCH(QString, className);
    const RecordCase *c = recordCase(className);
    const QStringList names = properties(c);

    std::unique_ptr<YVQDtoObject> prototype(YVTivRecordCatalog::create(className));
    QVERIFY(prototype);
    QVERIFY(YVTivRecordCatalog::applyView(prototype.get()));
    QCOMPARE(prototype->getKeyProperty(), YVTivRecordCatalog::keyProperty(className));
    const QStringList shown =
        prototype->getShowProperties().isEmpty() ? names : prototype->getShowProperties();
    const QStringList bound = prototype->getBindProperties();
    const QMap<QString, QString> aliases = prototype->getPropertyAlias();
    QCOMPARE(aliases, YVTivRecordCatalog::propertyAliases(className));

    QJsonArray list;
    for (int row = 0; row < 3; ++row)
        list.append(sampleObject(c, row));
    QVariant data = decode(list);

    YVQDtoModel model(nullptr, prototype.get());
    prototype.reset(); // the model keeps its own copy
    QVERIFY(model.fillDataToList(&data));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), shown.size());
    QCOMPARE(model.recordCount(), 3ul);
    for (int column = 0; column < shown.size(); ++column) {
        const QString title = aliases.value(shown.at(column));
        QCOMPARE(model.headerData(column, Qt::Horizontal).toString(),
                 title.isEmpty() ? shown.at(column) : title);
    }
    const QString key = YVTivRecordCatalog::keyProperty(className);
    for (int row = 0; row < 3; ++row) {
        QString keyText;
        if (!key.isEmpty())
            keyText = displayText(sampleFor(className, key, names.indexOf(key), row).expected);
        QMap<QString, QVariant> boundValues;
        for (const QString &b : bound)
            boundValues.insert(b, sampleFor(className, b, names.indexOf(b), row).expected);
        for (int column = 0; column < shown.size(); ++column) {
            const QString &property = shown.at(column);
            const QVariant expected = sampleFor(className, property, names.indexOf(property), row).expected;
            const QModelIndex index = model.index(row, column);
            QCOMPARE(index.data(Qt::DisplayRole).toString(), displayText(expected));
            QCOMPARE(index.data(YVQDtoModel::ValueRole), expected);
            if (bound.isEmpty())
                QCOMPARE(index.data(YVQDtoModel::KeyRole).toString(), keyText);
            else
                QCOMPARE(index.data(YVQDtoModel::KeyRole).toMap(), boundValues);
        }
    }
}

void TstRecords::defaultViews()
{
    // Views that the list and picker panes rely on.
    QCOMPARE(YVTivRecordCatalog::keyProperty("Port"), QStringLiteral("portNo"));
    QCOMPARE(YVTivRecordCatalog::showProperties("Port"), QStringList({"portNo", "portName"}));
    QCOMPARE(YVTivRecordCatalog::bindProperties("Port"), QStringList({"portNo", "portName"}));
    QCOMPARE(YVTivRecordCatalog::propertyAliases("Port"),
             (QMap<QString, QString>{{"portNo", "Port No"}, {"portName", "Port Name"}}));
    QCOMPARE(YVTivRecordCatalog::listKey("Port"), QStringLiteral("cmnPortList"));

    QCOMPARE(YVTivRecordCatalog::keyProperty("OrgEntityList"), QStringLiteral("stdNo"));
    QCOMPARE(YVTivRecordCatalog::showProperties("OrgEntityList"),
             QStringList({"stdNo", "orgTypeName", "stdName"}));
    QCOMPARE(YVTivRecordCatalog::bindProperties("OrgEntityList"),
             QStringList({"stdNo", "orgEntityNo", "orgTypeCd"}));
    QCOMPARE(
        YVTivRecordCatalog::propertyAliases("OrgEntityList"),
        (QMap<QString, QString>{{"stdNo", "Org No."}, {"orgTypeName", "Org Type"}, {"stdName", "Org Name"}}));

    QCOMPARE(YVTivRecordCatalog::keyProperty("BpmBizApplyHistDetail"), QStringLiteral("applyHistNo"));
    QCOMPARE(YVTivRecordCatalog::showProperties("BpmBizApplyHistDetail"),
             QStringList({"applyTime", "applyComment", "empName"}));
    QCOMPARE(YVTivRecordCatalog::keyProperty("OrgShip"), QStringLiteral("shipNo"));
    QCOMPARE(YVTivRecordCatalog::showProperties("OrgShip"), QStringList({"shipNo", "shipNameCn"}));
    QCOMPARE(YVTivRecordCatalog::keyProperty("CmnCity"), QStringLiteral("cityNo"));
    QCOMPARE(YVTivRecordCatalog::keyProperty("CmnUnit"), QStringLiteral("unitNo"));
    QCOMPARE(YVTivRecordCatalog::keyProperty("CmnVendorInfo"), QStringLiteral("vendorNo"));
    QCOMPARE(YVTivRecordCatalog::keyProperty("AuthRole"), QStringLiteral("roleNo"));

    // Reply list keys: the class name with a lower-case first letter and "List", except where a
    // class is read from another class's list, or from none.
    QCOMPARE(YVTivRecordCatalog::listKey("CmnCountry"), QStringLiteral("cmnCountryList"));
    QCOMPARE(YVTivRecordCatalog::listKey("OrgEntityList"), QStringLiteral("orgEntityListList"));
    QCOMPARE(YVTivRecordCatalog::listKey("CmnVendorInfo"), QStringLiteral("cmnVendorList"));
    QCOMPARE(YVTivRecordCatalog::listKey("AuthUserDept"), QStringLiteral("authUserDeptDetailList"));
    QVERIFY(YVTivRecordCatalog::listKey("CmnStdHirarchy").isEmpty());

    // A record of a class the catalog does not hold keeps its settings.
    TstTypedSample sample;
    sample.setKeyProperty("code");
    QVERIFY(!YVTivRecordCatalog::applyView(&sample));
    QVERIFY(!YVTivRecordCatalog::applyView(nullptr));
    QCOMPARE(sample.getKeyProperty(), QStringLiteral("code"));
}

void TstRecords::dateCut_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("midnight") << "2010-05-06 00:00:00"
                              << "2010-05-06";
    QTest::newRow("midnight with fraction") << "2010-05-06 00:00:00.0"
                                            << "2010-05-06";
    QTest::newRow("first occurrence counts") << "2010-05-06 00:00:00 00:00:00"
                                             << "2010-05-06";
    QTest::newRow("two blanks") << "2010-05-06  00:00:00"
                                << "2010-05-06 ";
    QTest::newRow("other time") << "2010-05-06 08:30:00"
                                << "2010-05-06 08:30:00";
    QTest::newRow("date alone") << "2010-05-06"
                                << "2010-05-06";
    QTest::newRow("T separator") << "2010-05-06T00:00:00"
                                 << "2010-05-06T00:00:00";
    QTest::newRow("short time") << "2010-05-06 00:00"
                                << "2010-05-06 00:00";
    QTest::newRow("marker first") << " 00:00:00"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TstRecords::dateCut()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QCOMPARE(YVTivDtoText::dateCut(stored), read);

    AuthUserDetail detail;
    detail.setValidDate(stored);
    QCOMPARE(detail.getValidDate(), read);
    QCOMPARE(detail.property("validDate").toString(), read);
    // The plain getter of the same field of another class keeps the text whole.
    AuthUser user;
    user.setValidDate(stored);
    QCOMPARE(user.getValidDate(), stored);
}

void TstRecords::isoDate_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("midnight") << "2010-05-06 00:00:00"
                              << "2010-05-06";
    QTest::newRow("date alone") << "2010-05-06"
                                << "2010-05-06";
    QTest::newRow("time of day") << "2010-05-06T08:30:00"
                                 << "2010-05-06";
    QTest::newRow("other separators") << "2010/05/06"
                                      << "2010-05-06";
    QTest::newRow("one-digit day") << "2010-05-6"
                                   << "2010-05-06";
    QTest::newRow("one-digit month") << "2010-5-6" << QString();
    QTest::newRow("no such day") << "2010-02-30" << QString();
    QTest::newRow("no day") << "2010-05" << QString();
    QTest::newRow("year zero") << "0000-05-06" << QString();
    QTest::newRow("day first") << "06-05-2010" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TstRecords::isoDate()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QCOMPARE(YVTivDtoText::isoDate(stored), read);
    QCOMPARE(YVTivDtoText::isoDate(stored).isNull(), read.isNull());

    TstTypedSample sample;
    sample.setIssued(stored);
    QCOMPARE(sample.getIssued(), read);
    QCOMPARE(sample.property("issued").toString(), read);
}

void TstRecords::namedAccessorsAndArgumentOrder()
{
    // Accessor names keep the wire key's spelling after the first letter.
    CmnStdHirarchy node;
    node.setStdParernt("7");
    QCOMPARE(node.getStdParernt(), QStringLiteral("7"));
    ChangeFile file;
    file.setOldMD5("a1");
    file.setDownLoadPath("http://host/f");
    QCOMPARE(file.getOldMD5(), QStringLiteral("a1"));
    QCOMPARE(file.getDownLoadPath(), QStringLiteral("http://host/f"));
    OrgShip ship;
    ship.setMaxheigh("12.5");
    ship.setImoNum("9000001");
    QCOMPARE(ship.getMaxheigh(), QStringLiteral("12.5"));
    QCOMPARE(ship.getImoNum(), QStringLiteral("9000001"));

    // A login time with a time of day is not cut.
    AuthUserLoginInfo info;
    info.setLoginTime("2012-12-31 08:15:00");
    QCOMPARE(info.getLoginTime(), QStringLiteral("2012-12-31 08:15:00"));

    // Argument order is declaration order, not that of the base record with names appended.
    CmnShipDutiesSupervisor duty("1", "D", "Deck", "Deck En", "C", "N", "N En", "m");
    QCOMPARE(duty.getSupervisorDeptName(), QStringLiteral("Deck"));
    QCOMPARE(duty.getSupervisorDeptNameEn(), QStringLiteral("Deck En"));
    QCOMPARE(duty.getShipDutiesCd(), QStringLiteral("C"));
    CmnVendorInfo vendor;
    vendor.setCmnVendorInfo("v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11", "v12",
                            "v13", "v14", "v15", "v16", "v17", "v18", "v19", "v20", "v21", "v22", "v23");
    QCOMPARE(vendor.getCityName(), QStringLiteral("v2"));
    QCOMPARE(vendor.getCityNameEn(), QStringLiteral("v3"));
    QCOMPARE(vendor.getCompanyNo(), QStringLiteral("v4"));
    QCOMPARE(vendor.getMemo(), QStringLiteral("v23"));
    OrgFleet fleet("0", "1", "2", "3", "4", "5");
    OrgFleetDetailInfo fleetDetail("0", "1", "2", "3", "4", "5", "6");
    QCOMPARE(fleet.getMemo(), QStringLiteral("5"));
    QCOMPARE(fleetDetail.getCompanyName(), QStringLiteral("5"));
    QCOMPARE(fleetDetail.getMemo(), QStringLiteral("6"));
    Port port("p", "c", "n", "m");
    QCOMPARE(port.getMemo(), QStringLiteral("m"));

    TstTypedSample sample("c", 1.5, 2.5f, 3, 4, QDate(2011, 2, 3), "s", "i");
    QCOMPARE(sample.getAmount(), 1.5);
    QCOMPARE(sample.getRatio(), 2.5f);
    QCOMPARE(sample.getCount(), 3);
    QCOMPARE(sample.getTotal(), qint64(4));
    QCOMPARE(sample.getDay(), QDate(2011, 2, 3));
}

void TstRecords::wireKeysAreExact()
{
    // Only the misspelt key fills the misspelt property.
    CmnStdHirarchy node;
    QVERIFY(node.parse(decode(QJsonObject{{"stdNo", "1"}, {"stdParent", "0"}})));
    QVERIFY(node.getStdParernt().isNull());
    QCOMPARE(node.getStdNo(), QStringLiteral("1"));

    // A unit type's remark travels as "unitTypeMemo".
    CmnUnitType type;
    QVERIFY(type.parse(decode(QJsonObject{{"unitTypeCd", "U"}, {"memo", "x"}})));
    QVERIFY(type.getUnitTypeMemo().isNull());

    // A vendor list element with the city names fills a vendor without them, and all of a vendor
    // with names.
    const RecordCase *withNames = recordCase("CmnVendorInfo");
    const QVariant element = decode(sampleObject(withNames, 0));
    CmnVendor plain;
    CmnVendorInfo joined;
    QVERIFY(plain.parse(element));
    QVERIFY(joined.parse(element));
    QCOMPARE(plain.getVendorNo(), joined.getVendorNo());
    QCOMPARE(plain.getMemo(), joined.getMemo());
    QVERIFY(plain.getPropertyIndex("cityName") < 0);
    QVERIFY(!joined.getCityName().isEmpty());

    // Typed properties take converted numbers and dates; a JSON null leaves a field as it is.
    TstTypedSample sample;
    QVERIFY(sample.parse(decode(QJsonObject{
        {"amount", 12.75}, {"count", 42}, {"total", 6000000000.0}, {"day", "2011-03-04"}, {"code", 17}})));
    QCOMPARE(sample.getAmount(), 12.75);
    QCOMPARE(sample.getCount(), 42);
    QCOMPARE(sample.getTotal(), qint64(6000000000LL));
    QCOMPARE(sample.getDay(), QDate(2011, 3, 4));
    QCOMPARE(sample.getCode(), QStringLiteral("17"));
    QVERIFY(sample.parse(decode(QJsonObject{{"code", QJsonValue::Null}, {"count", QJsonValue::Null}})));
    QCOMPARE(sample.getCode(), QStringLiteral("17"));
    QCOMPARE(sample.getCount(), 42);
}

QTEST_MAIN(TstRecords)
#include "tst_records.moc"
