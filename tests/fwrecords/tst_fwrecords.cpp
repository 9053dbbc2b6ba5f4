/*
 * Checks the framework's record classes against a table that gives each one's reply key, number of
 * properties, and which of them are dates, doubles or texts with a cutting getter. For each row a
 * sample reply is built from the record's own meta-object, passed through the reply envelope,
 * parsed into the record and compared property by property. Smaller tests then fix the cutting
 * rule, the argument order where all fields are passed at once, and what a model displays. The
 * sample values are shared constants, but some checks repeat their dates as literals, so both must
 * change together.
 */
#include "AuthUiResource.h"
#include "AuthUserLoginInfo.h"
#include "ConfigStringInfo.h"
#include "CrtCompleteChkInfo.h"
#include "CrtCompleteInfo.h"
#include "FinAccountApprove.h"
#include "FinAccountInfoDetail.h"
#include "FinBudgetApprove.h"
#include "FinBudgetInfoDetail.h"
#include "MtrApsApprove.h"
#include "MtrFindApsList.h"
#include "MtrShipMtrAlarm.h"
#include "OrgInfo.h"
#include "OrgShip.h"
#include "PrtApsApprove.h"
#include "PrtFindListAps.h"
#include "PrtShipPartAlarm.h"
#include "PsnApplyApprove.h"
#include "PsnApplyInfo.h"
#include "RepAnnualPlan.h"
#include "RepAnnualPlanApprove.h"
#include "WhsAlarmedStockEntity.h"
#include "WosWorkOrderList.h"

#include <YVQDtoModel.h>
#include <YVQJson.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QtTest>

#include <functional>
#include <memory>

using RecordFactory = std::function<YVQDtoObject *()>;
// Lets the factory travel in a test data column: addColumn stores it by its meta type and QFETCH
// takes it out again.
Q_DECLARE_METATYPE(RecordFactory)

namespace {

// The time part is the one a cutting getter removes, so this reads as 2011-01-01 from such a
// getter and unchanged from a plain one.
const QString MidnightText = QStringLiteral("2011-01-01 00:00:00");
// A QDate property has to drop the 12:30:00 when it converts this text.
const QString DateText = QStringLiteral("2011-03-05 12:30:00");
const double Amount = 1234.5;

// Turns a cell such as "applyDate wantedDate" into two names. Skipping empty parts matters for the
// cell "": it must give an empty list, since a list with one empty name would upset the counts in
// fillsFromReply.
QStringList words(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Starting at propertyOffset leaves out inherited properties. The names come in declaration order
// and fillsFromReply compares whole lists, so the table has to name dates and doubles in that
// order too.
QStringList propertiesOfType(const QMetaObject *meta, int typeId)
{
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).metaType().id() == typeId)
            names << QString::fromLatin1(meta->property(i).name());
    }
    return names;
}

// One reply element: every text member holds a midnight date followed by its own name, so a plain
// getter and a cutting getter read differently; dates carry a time of day; amounts are numbers.
QJsonObject sampleElement(const QMetaObject *meta)
{
    QJsonObject element;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        // The declared type picks the value: a QDate applyDate gets 2011-03-05 12:30:00, a text
        // apsCd gets "2011-01-01 00:00:00 apsCd". The name at the end makes two swapped texts
        // visible.
        switch (property.metaType().id()) {
        case QMetaType::QDate:
            element.insert(name, DateText);
            break;
        case QMetaType::Double:
            element.insert(name, Amount);
            break;
        default:
            element.insert(name, QString(MidnightText + QLatin1Char(' ') + name));
            break;
        }
    }
    // Members the framework's records do not have.
    element.insert(QStringLiteral("crtChkDate"), DateText);
    // QObject::setProperty turns an undeclared name into a dynamic property, so fillsFromReply can
    // use these extra members to see that parse leaves none behind.
    element.insert(QStringLiteral("shipCompany"), QStringLiteral("x"));
    element.insert(QStringLiteral("shipTypeCd"), QStringLiteral("y"));
    return element;
}

// Wraps the rows in a success reply, writes it as JSON and has the envelope reader take it apart,
// so that the records and models get data in the form the reader produces. The position of a row
// in the array is the index later given to parse.
QVariant replyData(const QString &replyKey, const QJsonArray &rows)
{
    QJsonObject rtn{{QStringLiteral("status"), QStringLiteral("success")},
                    {QStringLiteral("errorCode"), QString()},
                    {QStringLiteral("message"), QString()},
                    {QStringLiteral("recordCount"), rows.size()}};
    QJsonObject body{{QStringLiteral("rtn"), rtn}, {replyKey, rows}};
    const YVQReplyEnvelope envelope = YVQReplyEnvelope::read(QJsonDocument(body).toJson(), replyKey);
    return envelope.data;
}

} // namespace

class TestFrameworkRecords : public QObject
{
    Q_OBJECT
private slots:
    void fillsFromReply_data();
    void fillsFromReply();
    void cuttingGetterRule_data();
    void cuttingGetterRule();
    void allFieldSetterTakesDeclarationOrder();
    void modelShowsConvertedValues();
};

// Each row's tag must be the exact class name, because fillsFromReply compares it with the
// meta-object. The count covers only the properties the class itself declares.
void TestFrameworkRecords::fillsFromReply_data()
{
    QTest::addColumn<RecordFactory>("factory");
    QTest::addColumn<QString>("replyKey");
    QTest::addColumn<int>("propertyCount");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("doubles");
    QTest::addColumn<QStringList>("cut");

    // The last three cells name the date properties, the double properties and the texts whose
    // getters cut. A cut name still counts as text: PrtFindListAps has 25 properties, 2 dates and
    // 23 texts, with oprTime among the texts.
    auto row = [](const char *name, RecordFactory factory, const char *key, int count, const char *dates,
                  const char *doubles, const char *cut) {
        QTest::newRow(name) << factory << QString::fromLatin1(key) << count << words(dates) << words(doubles)
                            << words(cut);
    };
    row(
        "AuthUserLoginInfo", [] { return new AuthUserLoginInfo; }, "authUserLoginInfoList", 10, "", "", "");
    row(
        "AuthUiResource", [] { return new AuthUiResource; }, "authUiResourceList", 14, "", "", "");
    // The reply key is given per row because it does not always follow from the class name: here
    // it is menu.
    row(
        "ConfigStringInfo", [] { return new ConfigStringInfo; }, "menu", 1, "", "", "");
    row(
        "OrgInfo", [] { return new OrgInfo; }, "orgInfoList", 13, "", "", "");
    row(
        "OrgShip", [] { return new OrgShip; }, "orgShipList", 59, "", "", "");
    row(
        "WosWorkOrderList", [] { return new WosWorkOrderList; }, "wosWorkOrderListList", 46,
        "woCreateDate woPlanDate woArrangeDate woExecDate woCompleteDate", "", "");
    row(
        "CrtCompleteInfo", [] { return new CrtCompleteInfo; }, "crtCompleteInfoList", 24,
        "crtLastInspDate crtInvalidateDate", "", "");
    row(
        "CrtCompleteChkInfo", [] { return new CrtCompleteChkInfo; }, "crtFilteredChkInfoList", 28,
        "crtChkLastInspDate crtChkNextDate", "", "");
    row(
        "WhsAlarmedStockEntity", [] { return new WhsAlarmedStockEntity; }, "whsAlarmedStockEntityList", 16,
        "", "stockQuantity", "");
    row(
        "PrtShipPartAlarm", [] { return new PrtShipPartAlarm; }, "prtShipPartAlarmList", 20, "",
        "prtWantedNum prtMinNum stockQuantity", "");
    row(
        "MtrShipMtrAlarm", [] { return new MtrShipMtrAlarm; }, "mtrShipMtrAlarmList", 19, "",
        "mtrWantedNum mtrMinNum stockQuantity", "");
    row(
        "PrtFindListAps", [] { return new PrtFindListAps; }, "prtFindListApsList", 25, "applyDate wantedDate",
        "", "oprTime");
    row(
        "MtrFindApsList", [] { return new MtrFindApsList; }, "mtrFindApsListList", 22, "applyDate wantedDate",
        "", "oprTime");
    row(
        "RepAnnualPlan", [] { return new RepAnnualPlan; }, "repAnnualPlanList", 37,
        "createDate dsDate psDate ssDate estRepairStartDate estRepairFinishDate", "budget", "");
    row(
        "PsnApplyInfo", [] { return new PsnApplyInfo; }, "psnApplyInfoList", 16, "psnApplyDate", "", "");
    row(
        "FinBudgetInfoDetail", [] { return new FinBudgetInfoDetail; }, "finBudgetInfoDetailList", 14,
        "startDate endDate budgetDate", "", "");
    row(
        "FinAccountInfoDetail", [] { return new FinAccountInfoDetail; }, "finAccountInfoDetailList", 35,
        "businessDate invoiceDate accountDate paymentDate", "accountCost", "");
    row(
        "PrtApsApprove", [] { return new PrtApsApprove; }, "prtApsApproveList", 26, "applyDate wantedDate",
        "", "");
    row(
        "MtrApsApprove", [] { return new MtrApsApprove; }, "mtrApsApproveList", 26, "applyDate wantedDate",
        "", "");
    row(
        "RepAnnualPlanApprove", [] { return new RepAnnualPlanApprove; }, "repAnnualPlanApproveList", 38,
        "createDate dsDate psDate ssDate estRepairStartDate estRepairFinishDate", "", "");
    row(
        "PsnApplyApprove", [] { return new PsnApplyApprove; }, "psnApplyApproveList", 18, "psnApplyDate", "",
        "");
    // FinBudgetInfoDetail has these three names as QDate properties. Here they are texts with
    // cutting getters, so they stand in the last cell and all 15 properties count as texts.
    row(
        "FinBudgetApprove", [] { return new FinBudgetApprove; }, "finBudgetApproveList", 15, "", "",
        "startDate endDate budgetDate");
    row(
        "FinAccountApprove", [] { return new FinAccountApprove; }, "finAccountApproveList", 36,
        "businessDate invoiceDate accountDate paymentDate", "accountCost", "");
}

// Takes one record class through its declared shape, its empty state, parsing, a new instance and
// writing through the meta-object. The shape checks come first because the later loops rely on the
// three name lists matching the class.
void TestFrameworkRecords::fillsFromReply()
{
    QFETCH(RecordFactory, factory);
    QFETCH(QString, replyKey);
    QFETCH(int, propertyCount);
    QFETCH(QStringList, dates);
    QFETCH(QStringList, doubles);
    QFETCH(QStringList, cut);

    std::unique_ptr<YVQDtoObject> record(factory());
    const QMetaObject *meta = record->metaObject();
    QCOMPARE(QString::fromLatin1(meta->className()), QString::fromLatin1(QTest::currentDataTag()));
    // The record must derive directly from YVQDtoObject: propertyOffset would leave out the
    // properties of a class in between.
    QCOMPARE(meta->superClass(), &YVQDtoObject::staticMetaObject);
    // The extra one takes index 0, the place of QObject's objectName, so a record's own properties
    // count from 1. That is why the loop below starts at 1.
    QCOMPARE(record->getPropertyCount(), propertyCount + 1);
    QCOMPARE(propertiesOfType(meta, QMetaType::QDate), dates);
    QCOMPARE(propertiesOfType(meta, QMetaType::Double), doubles);
    // A property of another type, such as int, would be missing from this sum. FinAccountApprove
    // gives 31 texts, 4 dates and 1 double, which makes 36.
    QCOMPARE(propertiesOfType(meta, QMetaType::QString).size() + dates.size() + doubles.size(),
             propertyCount);

    // A new record is empty.
    for (int i = 1; i < record->getPropertyCount(); ++i) {
        const QVariant value = record->getPropertyValue(record->getPropertyName(i));
        QVERIFY2(value.toString().isEmpty() || value.toDouble() == 0.0,
                 qPrintable(record->getPropertyName(i)));
    }

    // The sample reply fills every property: texts whole (or cut), dates converted, amounts as numbers.
    const QJsonObject element = sampleElement(meta);
    // The second row keeps its date members but empties them, so it tests empty input, not a
    // missing member.
    QJsonObject emptyDates = element;
    for (const QString &name : dates)
        emptyDates.insert(name, QString());
    const QVariant data = replyData(replyKey, QJsonArray{element, emptyDates});
    QVERIFY(record->parse(data, 0));
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        const QVariant value = meta->property(i).read(record.get());
        if (dates.contains(name))
            QCOMPARE(value.toDate(), QDate(2011, 3, 5));
        else if (doubles.contains(name))
            QCOMPARE(value.toDouble(), Amount);
        else if (cut.contains(name))
            QCOMPARE(value.toString(), QStringLiteral("2011-01-01"));
        else
            QCOMPARE(value.toString(), MidnightText + QLatin1Char(' ') + name);
    }
    QVERIFY(record->dynamicPropertyNames().isEmpty());

    // Empty date texts leave null dates.
    std::unique_ptr<YVQDtoObject> second(record->getInstance());
    QVERIFY(second->parse(data, 1));
    for (const QString &name : dates)
        QVERIFY(second->getPropertyValue(name).toDate().isNull());

    // getInstance gives a fresh, empty record of the same class whatever it is called on.
    std::unique_ptr<YVQDtoObject> fresh(record->getInstance());
    QCOMPARE(fresh->metaObject(), meta);
    QVERIFY(!fresh->parent());
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QVariant value = meta->property(i).read(fresh.get());
        QVERIFY(value.toString().isEmpty() || value.toDouble() == 0.0);
    }

    // Writing property k through the meta-object reaches the getter of property k.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        // The index is part of each value, so a property wired to another one's field reads back
        // wrongly: property 5 gets "value 5", 5.25 or 2000-01-05, depending on its type. For dates
        // it is the day in January, so a date property needs an index of 31 or less to get a valid
        // day. The texts hold no midnight time, so cutting getters return them whole as well.
        QMetaProperty property = meta->property(i);
        QVariant value;
        if (property.metaType().id() == QMetaType::QDate)
            value = QDate(2000, 1, i);
        else if (property.metaType().id() == QMetaType::Double)
            value = double(i) + 0.25;
        else
            value = QStringLiteral("value %1").arg(i);
        QVERIFY(property.write(fresh.get(), value));
        QCOMPARE(property.read(fresh.get()), value);
    }
}

// The rows spell out the rule: cut at the first " 00:00:00", including its leading space, and drop
// everything after it. So "a 00:00:00 b 00:00:00" gives "a", a match at the very start gives an
// empty text, and a text without a match comes back as it is.
void TestFrameworkRecords::cuttingGetterRule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("midnight") << "2011-01-01 00:00:00"
                              << "2011-01-01";
    QTest::newRow("midnight and more") << "2011-01-01 00:00:00.0"
                                       << "2011-01-01";
    QTest::newRow("twice") << "a 00:00:00 b 00:00:00"
                           << "a";
    QTest::newRow("other time") << "2011-01-01 08:30:00"
                                << "2011-01-01 08:30:00";
    QTest::newRow("bare date") << "2011-01-01"
                               << "2011-01-01";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("leading") << " 00:00:00 x"
                             << "";
}

// Reads a cutting getter directly and by property name, then plain getters of three other classes.
// A shared name does not mean a shared rule: oprTime is cut in PrtFindListAps but not in
// RepAnnualPlan.
void TestFrameworkRecords::cuttingGetterRule()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    PrtFindListAps cutting;
    cutting.setOprTime(stored);
    QCOMPARE(cutting.getOprTime(), read);
    QCOMPARE(cutting.getPropertyValue(QStringLiteral("oprTime")).toString(), read);
    // The stored text stays whole: the getter only cuts what it returns.
    cutting.setOprTime(cutting.getOprTime() + QStringLiteral(" 00:00:00"));
    // For the row "other time" the stored text is now "2011-01-01 08:30:00 00:00:00", and only the
    // midnight part goes.
    QCOMPARE(cutting.getOprTime(), read);

    // The namesakes' plain getters return the text whole here.
    RepAnnualPlan plan;
    plan.setOprTime(stored);
    QCOMPARE(plan.getOprTime(), stored);
    AuthUserLoginInfo login;
    login.setLoginTime(stored);
    QCOMPARE(login.getLoginTime(), stored);
    OrgShip ship;
    ship.setBuildDate(stored);
    QCOMPARE(ship.getBuildDate(), stored);
}

// The compiler cannot notice two swapped arguments of the same type, so each text carries its own
// position: t(38) is "v38" and must arrive in property 38, maxheigh.
void TestFrameworkRecords::allFieldSetterTakesDeclarationOrder()
{
    QStringList texts;
    for (int i = 1; i <= 59; ++i)
        texts << QStringLiteral("v%1").arg(i);
    const auto t = [&texts](int k) {
        return texts.at(k - 1);
    };
    OrgShip ship(t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), t(11), t(12), t(13), t(14),
                 t(15), t(16), t(17), t(18), t(19), t(20), t(21), t(22), t(23), t(24), t(25), t(26), t(27),
                 t(28), t(29), t(30), t(31), t(32), t(33), t(34), t(35), t(36), t(37), t(38), t(39), t(40),
                 t(41), t(42), t(43), t(44), t(45), t(46), t(47), t(48), t(49), t(50), t(51), t(52), t(53),
                 t(54), t(55), t(56), t(57), t(58), t(59));
    QVERIFY(!ship.parent());
    QCOMPARE(ship.getMaxheigh(), QStringLiteral("v38"));
    for (int k = 1; k <= 59; ++k)
        QCOMPARE(ship.getPropertyValue(k), t(k));

    FinAccountApprove bill;
    QCOMPARE(bill.getAccountCost(), 0.0);
    QVERIFY(bill.getBusinessDate().isNull());
    const QDate day(2011, 3, 5);
    // Arguments 12, 15, 19 and 28 are the dates and 20 is the cost, in the order of the
    // properties. The dates lie a day apart, so paymentDate must read 2011-03-08 and cannot be
    // mistaken for one of the other three.
    bill.setFinAccountApprove(t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), t(11), day, t(13),
                              t(14), day.addDays(1), t(16), t(17), t(18), day.addDays(2), 99.5, t(21), t(22),
                              t(23), t(24), t(25), t(26), t(27), day.addDays(3), t(29), t(30), t(31), t(32),
                              t(33), t(34), t(35), t(36));
    QCOMPARE(bill.getAccountCost(), 99.5);
    QCOMPARE(bill.getPaymentDate(), day.addDays(3));
    QCOMPARE(bill.getWorkItemId(), t(36));
}

// Compares two ways a date reaches a cell. PrtApsApprove holds a QDate, so the time of day is
// lost; FinBudgetApprove holds text and cuts only midnight, so 2011-12-31 08:30:00 shows in full.
void TestFrameworkRecords::modelShowsConvertedValues()
{
    QJsonObject approve{{QStringLiteral("apsNo"), QStringLiteral("7")},
                        {QStringLiteral("apsCd"), QStringLiteral("APS-7")},
                        {QStringLiteral("applyDate"), DateText}};
    QJsonObject budget{{QStringLiteral("budgetNo"), QStringLiteral("3")},
                       {QStringLiteral("startDate"), MidnightText},
                       {QStringLiteral("endDate"), QStringLiteral("2011-12-31 08:30:00")}};
    QJsonObject noDate{{QStringLiteral("apsNo"), QStringLiteral("8")}};

    // Each prototype is declared before the model that takes its address, so it is destroyed after
    // that model.
    PrtApsApprove prototype;
    prototype.setShowProperties({QStringLiteral("apsCd"), QStringLiteral("applyDate")});
    prototype.setBindProperties({QStringLiteral("apsNo")});
    YVQDtoModel parts(nullptr, &prototype);
    QVariant partRows = replyData(QStringLiteral("prtApsApproveList"), QJsonArray{approve, noDate});
    QVERIFY(parts.fillDataToList(&partRows));
    QCOMPARE(parts.index(0, 1).data().toString(), QStringLiteral("2011-03-05"));
    // The second row has no applyDate member, and its null date shows as empty text.
    QCOMPARE(parts.index(1, 1).data().toString(), QString());

    FinBudgetApprove budgetPrototype;
    budgetPrototype.setShowProperties({QStringLiteral("startDate"), QStringLiteral("endDate")});
    YVQDtoModel budgets(nullptr, &budgetPrototype);
    QVariant budgetRows = replyData(QStringLiteral("finBudgetApproveList"), QJsonArray{budget});
    QVERIFY(budgets.fillDataToList(&budgetRows));
    QCOMPARE(budgets.index(0, 0).data().toString(), QStringLiteral("2011-01-01"));
    QCOMPARE(budgets.index(0, 1).data().toString(), QStringLiteral("2011-12-31 08:30:00"));
}

// Runs on a QCoreApplication, so nothing here may need a widget. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFrameworkRecords)
#include "tst_fwrecords.moc"
