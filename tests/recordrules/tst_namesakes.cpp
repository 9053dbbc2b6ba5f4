// The framework keeps private record classes under the names of some of the record library's
// classes. This program holds such private classes too, compiled in as the framework compiles
// them, and links the record library: in one process each name must still stand for two classes.

#include "CrtCompleteInfo.h"
#include "FinBudgetApprove.h"
#include "PsnApplyApprove.h"
#include "RepAnnualPlan.h"
#include "WhsAlarmedStockEntity.h"
#include "YVTivRecordCatalog.h"

#include <QDate>
#include <QtTest>

#include <memory>

class TstNamesakes : public QObject
{
    Q_OBJECT

private slots:
    void eachNameStandsForTwoClasses_data();
    void eachNameStandsForTwoClasses();
    void eachClassKeepsItsOwnGetters();
};

void TstNamesakes::eachNameStandsForTwoClasses_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<const QMetaObject *>("privateMeta");
    QTest::newRow("WhsAlarmedStockEntity")
        << "WhsAlarmedStockEntity" << &WhsAlarmedStockEntity::staticMetaObject;
    QTest::newRow("FinBudgetApprove") << "FinBudgetApprove" << &FinBudgetApprove::staticMetaObject;
    QTest::newRow("CrtCompleteInfo") << "CrtCompleteInfo" << &CrtCompleteInfo::staticMetaObject;
    QTest::newRow("RepAnnualPlan") << "RepAnnualPlan" << &RepAnnualPlan::staticMetaObject;
    QTest::newRow("PsnApplyApprove") << "PsnApplyApprove" << &PsnApplyApprove::staticMetaObject;
}

void TstNamesakes::eachNameStandsForTwoClasses()
{
    QFETCH(QString, className);
    QFETCH(const QMetaObject *, privateMeta);
    std::unique_ptr<YVQDtoObject> library(YVTivRecordCatalog::create(className));
    QVERIFY(library);
    QCOMPARE(QString::fromLatin1(library->metaObject()->className()), className);
    QVERIFY(library->metaObject() != privateMeta);
    // A fresh instance made by the library's record is the library's class again.
    std::unique_ptr<YVQDtoObject> fresh(library->getInstance());
    QCOMPARE(fresh->metaObject(), library->metaObject());
}

void TstNamesakes::eachClassKeepsItsOwnGetters()
{
    const QByteArray stored("2012-03-01 08:30:00");

    // The library reads an approval's start date as a date; the private class cuts midnight only.
    std::unique_ptr<YVQDtoObject> approve(YVTivRecordCatalog::create("FinBudgetApprove"));
    QVERIFY(approve->setProperty("startDate", QString::fromLatin1(stored)));
    QCOMPARE(approve->property("startDate").toString(), QStringLiteral("2012-03-01"));
    FinBudgetApprove privateApprove;
    privateApprove.setStartDate(QString::fromLatin1(stored));
    QCOMPARE(privateApprove.getStartDate(), QString::fromLatin1(stored));

    // The library's alarm limits are numbers; the private class keeps them as text.
    std::unique_ptr<YVQDtoObject> alarmed(YVTivRecordCatalog::create("WhsAlarmedStockEntity"));
    QCOMPARE(alarmed->property("alarmHi").metaType().id(), int(QMetaType::Double));
    WhsAlarmedStockEntity privateAlarmed;
    QCOMPARE(privateAlarmed.property("alarmHi").metaType().id(), int(QMetaType::QString));

    // The library's certificate dates are cut text; the private class holds dates.
    std::unique_ptr<YVQDtoObject> certificate(YVTivRecordCatalog::create("CrtCompleteInfo"));
    QVERIFY(certificate->setProperty("crtInvalidateDate", QStringLiteral("2012-03-01 00:00:00")));
    QCOMPARE(certificate->property("crtInvalidateDate").toString(), QStringLiteral("2012-03-01"));
    CrtCompleteInfo privateCertificate;
    QCOMPARE(privateCertificate.property("crtInvalidateDate").metaType().id(), int(QMetaType::QDate));
}

QTEST_MAIN(TstNamesakes)
#include "tst_namesakes.moc"
