/*
 * Checks how records fill themselves from a server reply and what their getters then give back.
 * Replies are built as JSON, turned into a QVariant by the project's own parser and handed to a
 * record's parse(), after which values are read back by getter or by property name. The date test
 * is driven by a table of classes and creates each record by name from the catalog, while the
 * other tests use concrete classes. They cover a unit code that one class holds as a number, the
 * argument order of long constructors, and keeping crew data out of the log.
 */
#include "FinAccountInfoDetail.h"
#include "PsnEmployee.h"
#include "PsnLooksInfo.h"
#include "VygCompanyPassage.h"
#include "WhsChkDiff.h"
#include "WhsStockCheckDiff.h"
#include "WhsStockEntityInfo.h"
#include "YVQDtoModel.h"
#include "YVQDtoObject.h"
#include "YVQJson.h"
#include "YVTivRecordCatalog.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QtTest>

#include <memory>

// Rules of the warehouse, finance, repair, certificate, voyage and crew records that their
// generated accessors must follow, written down here independently of the record tables.

namespace {

// Every text date whose getter shortens what the server sent. "cut" getters drop everything from
// the first " 00:00:00"; "iso" getters give the date part as "yyyy-MM-dd". Every other text
// property of these classes reads back exactly as stored; the classes listed without such getters
// are the twins whose same-named dates are given back whole.
struct DateGetters
{
    // Serves both as the name the catalog creates the record from and as the name of the test row.
    const char *className;
    // A property belongs in at most one of the two lists; if it stood in both, the test would hold
    // it to the cut rule.
    QStringList cut;
    QStringList iso;
};

// The same property name can follow different rules in two classes. With "2012-03-01 08:15:00"
// stored, ssiTime of WhsStockSheetIn reads back whole, because it cuts midnight only, while
// ssiTime of WhsSsiInfo gives "2012-03-01". A date left out of both lists is expected back
// unshortened, so a getter that starts or stops cutting needs its row changed here too.
const DateGetters dateGetters[] = {
    {"WhsStockSheetIn", {"ssiTime", "oprTime"}, {}},
    {"WhsStockSheetOut", {"ssoTime", "oprTime"}, {}},
    {"WhsSsiInfo", {"oprTime"}, {"ssiTime"}},
    {"WhsSsoInfo", {"oprTime"}, {"ssoTime"}},
    {"WhsStockInoutWay", {"attaCreateTime", "attaUpdateTime"}, {}},
    {"WhsEntityDynamicInfo", {"ssioTime"}, {}},
    {"WhsStockCheck", {"wscTime", "oprTime"}, {}},
    {"WhsStockCheckInfo", {"wscTime", "oprTime"}, {}},
    {"FinAccountInfo", {"businessDate", "invoiceDate", "accountDate", "paymentDate"}, {}},
    {"FinAccountApprove", {"businessDate", "invoiceDate", "accountDate", "paymentDate"}, {}},
    {"FinBudgetInfo", {"startDate", "endDate", "budgetDate"}, {}},
    {"FinBudgetApprove", {"endDate", "budgetDate"}, {"startDate"}},
    {"FinDisburse", {"disburseDate"}, {}},
    {"FinExchangeRateInfo", {"setDate"}, {}},
    {"FinPrice", {"setPriceDate"}, {}},
    {"FinPriceInfo", {"setPriceDate"}, {}},
    {"FinSettleAccount", {"startDate", "endDate", "settleAccountDate"}, {}},
    {"FinSettleAccountInfo", {"startDate", "endDate"}, {"settleAccountDate"}},
    {"CrtCompleteInfo", {"crtLastInspDate", "crtInvalidateDate"}, {}},
    {"CrtRequestListType", {"crtReqDate", "crtReqOperationTime"}, {}},
    {"RepAnnualPlan",
     {"createDate", "dsDate", "psDate", "ssDate", "estRepairStartDate", "estRepairFinishDate", "oprTime"},
     {}},
    {"RepAnnualPlanApprove",
     {"createDate", "dsDate", "psDate", "ssDate", "estRepairStartDate", "estRepairFinishDate", "oprTime"},
     {}},
    {"RepRepairAnnualPlan",
     {"createDate", "dsDate", "psDate", "ssDate", "estRepairStartDate", "estRepairFinishDate", "oprTime"},
     {}},
    {"RepRepairArrange", {"execStartDate", "execFinishDate", "arrangeDate", "oprTime"}, {}},
    {"RepRepairArrangeList", {"execStartDate", "execFinishDate", "arrangeDate"}, {}},
    {"RepRepairArrangeInfo", {"execStartDate", "execFinishDate", "arrangeDate", "oprTime"}, {}},
    {"RepProject",
     {"repairPlanStartDate", "repairPlanFinishDate", "repairStartDate", "repairFinishDate", "oprTime"},
     {}},
    {"RepProjectDetail",
     {"repairPlanStartDate", "repairPlanFinishDate", "repairStartDate", "repairFinishDate", "oprTime"},
     {}},
    {"RepProjectList",
     {"repairPlanStartDate", "repairPlanFinishDate", "repairStartDate", "repairFinishDate", "oprTime"},
     {}},
    {"RepWork",
     {"repairPlanStartDate", "repairPlanFinishDate", "repairStartDate", "repairFinishDate", "oprTime"},
     {}},
    {"RepWorkDetail",
     {"repairPlanStartDate", "repairPlanFinishDate", "repairStartDate", "repairFinishDate", "oprTime"},
     {}},
    {"RepWorkList",
     {"repairPlanStartDate", "repairPlanFinishDate", "repairStartDate", "repairFinishDate", "oprTime"},
     {}},
    {"RepOrderDetail",
     {"repairPlanStartDate", "repairPlanFinishDate", "repairStartDate", "repairFinishDate"},
     {}},
    {"RepRepair",
     {"repairPlanStartDate", "repairPlanFinishDate", "repairStartDate", "repairFinishDate", "oprTime",
      "finishOprTime"},
     {}},
    {"VoyageAnchorage", {"arrivePortTime", "leavePortTime"}, {}},
    {"VygItemPlan", {"planTime"}, {}},
    {"VygItemExecute", {"executeDate"}, {}},
    {"VygItemExecuteInfo", {"executeDate"}, {}},
    {"VygVoyage", {"planLeaveTime", "realLeaveTime", "planArriveTime", "realArriveTime"}, {}},
    {"PsnEmployee", {"empBirthday", "comeDate", "schoolStDate", "schoolEdDate"}, {}},
    {"PsnEmployeeInfo", {"empBirthday", "comeDate", "schoolStDate", "schoolEdDate"}, {}},
    {"PsnEmployeeDetailInfo", {"empBirthday"}, {}},
    {"PsnEmployeeOnShip", {"planUpDate", "planDownDate", "realUpDate", "realDownDate"}, {}},
    {"PsnEmployeeOnShipInfo", {"planUpDate", "planDownDate", "realUpDate", "realDownDate"}, {}},
    {"PsnRewardsPunishments", {"psnRpDate", "reliefPDate"}, {}},
    {"PsnRewardsPunishmentsInfo", {"psnRpDate", "reliefPDate"}, {}},
    {"PsnTrainExperience", {"trainStartTime", "trainEndTime"}, {}},
    {"PsnPsnFamily", {"birthday"}, {}},
    {"PsnPsnFamilyInfo", {"birthday"}, {}},
    {"PsnApply", {"psnApplyDate"}, {}},
    {"PsnApplyInfo", {"psnApplyDate"}, {}},
    {"PsnApplyApprove", {"psnApplyDate"}, {}},
    {"PsnCert", {"certIssueDate", "validityStDate", "validityEdDate"}, {}},
    {"PsnCertInfo", {"certIssueDate", "validityStDate", "validityEdDate"}, {}},
    {"PsnWage", {"wageDate"}, {}},
    {"PsnWageInfo", {"wageDate"}, {}},
    {"PsnWageProvide", {"provideDate"}, {}},
    {"PsnWageProvideInfo", {"provideDate"}, {}},
    {"PsnContract", {"contractDate", "contractStDate", "contractEdDate"}, {}},
    {"PsnContractInfo", {"contractDate", "contractStDate", "contractEdDate"}, {}},
    {"WhsStockCheckDiff", {}, {}},
    {"FinAccountInfoDetail", {}, {}},
    {"FinBudgetInfoDetail", {}, {}},
    {"FinDisburseInfo", {}, {}},
    {"CrtCertificateInfo", {}, {}},
    {"CrtCertificateRequestList", {}, {}},
    {"CrtCertificateReqList", {}, {}},
    {"CrtCertificateChkInfo", {}, {}},
    {"CrtCompleteChkInfo", {}, {}},
    {"CrtCerificateTypeAll", {}, {}},
    {"CrtCerificateChkType", {}, {}},
    {"VoyageAnchorageInfo", {}, {}},
    {"VygItemPlanInfo", {}, {}},
    {"VygVoyageInfo", {}, {}},
};

// Writes the object out as JSON text and reads it again with YVQJson, so that records receive the
// value types this parser produces and not those of Qt's own conversion. The result is checked
// with Q_ASSERT because QVERIFY leaves by a plain return, which a function with a return value
// can't use.
QVariant decode(const QJsonObject &object)
{
    bool ok = false;
    const QVariant data = YVQJson::parse(QJsonDocument(object).toJson(QJsonDocument::Compact), &ok);
    Q_ASSERT(ok);
    return data;
}

// Lists the text properties declared by the record's own class. Counting starts at
// propertyOffset(), so properties inherited from base classes, QObject's objectName among them,
// are left out and are neither filled nor compared.
QStringList textProperties(const QObject *record)
{
    QStringList names;
    const QMetaObject *meta = record->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).metaType().id() == QMetaType::QString)
            names << QString::fromLatin1(meta->property(i).name());
    }
    return names;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the test it is named after.
class TstRecordRules : public QObject
{
    Q_OBJECT

private slots:
    void dateGettersOfEveryClass_data();
    void dateGettersOfEveryClass();
    void unitNumberOfACheckDifferenceIsANumber_data();
    void unitNumberOfACheckDifferenceIsANumber();
    void typedArgumentsInTheirPlaces();
    void personalDataStaysOutOfTheLog();
};

void TstRecordRules::dateGettersOfEveryClass_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("cut");
    QTest::addColumn<QStringList>("iso");
    for (const DateGetters &d : dateGetters)
        QTest::newRow(d.className) << QString::fromLatin1(d.className) << d.cut << d.iso;
}

// Runs once for each table row. It puts the same stored text into every text property of the class
// and compares each one with what its rule allows, so properties without a shortening getter are
// checked as well.
void TstRecordRules::dateGettersOfEveryClass()
{
    QFETCH(QString, className);
    QFETCH(QStringList, cut);
    QFETCH(QStringList, iso);
    std::unique_ptr<YVQDtoObject> record(YVTivRecordCatalog::create(className));
    QVERIFY2(record, qPrintable(className));
    const QStringList texts = textProperties(record.get());
    // A name that is misspelt in the table, or that isn't a text property, would never come up in
    // the loop below and its rule would go untested, so it fails here instead.
    for (const QString &name : cut + iso)
        QVERIFY2(texts.contains(name), qPrintable(className + '.' + name + " is no text property"));

    struct Case
    {
        QString stored, cut, iso;
    };
    // The cut rule needs the blank before the midnight time, so the form with "T" stays whole, and
    // it drops whatever follows, such as ".0". It doesn't ask for a date in front: "no date
    // 00:00:00" becomes "no date", and a bare " 00:00:00" becomes an empty string that is not
    // null. The iso rule gives a null string whenever no date can be read.
    const Case cases[] = {
        {"2012-03-01 00:00:00", "2012-03-01", "2012-03-01"},
        {"2012-03-01 00:00:00.0", "2012-03-01", "2012-03-01"},
        {"2012-03-01 08:15:00", "2012-03-01 08:15:00", "2012-03-01"},
        {"2012-03-01T00:00:00", "2012-03-01T00:00:00", "2012-03-01"},
        {" 00:00:00", "", QString()},
        {"no date 00:00:00", "no date", QString()},
    };
    for (const Case &c : cases) {
        // Filled as a reply fills it: by name, through the setters.
        QJsonObject reply;
        for (const QString &name : texts)
            reply.insert(name, c.stored);
        // One record serves all cases, so each parse has to replace the values left by the case
        // before.
        QVERIFY(record->parse(decode(reply)));
        for (const QString &name : texts) {
            const QString expected = cut.contains(name) ? c.cut : iso.contains(name) ? c.iso : c.stored;
            const QString read = record->property(name.toUtf8().constData()).toString();
            // QString treats null and empty as equal, so nullness is compared separately;
            // otherwise a cut getter returning null for " 00:00:00" would pass, and so would an
            // iso getter returning an empty string.
            QVERIFY2(read == expected && read.isNull() == expected.isNull(),
                     qPrintable(QStringLiteral("%1.%2 holding \"%3\" reads \"%4\"")
                                    .arg(className, name, c.stored, read)));
        }
    }
}

void TstRecordRules::unitNumberOfACheckDifferenceIsANumber_data()
{
    QTest::addColumn<QJsonValue>("wire");
    QTest::addColumn<double>("asNumber");
    QTest::addColumn<QString>("asText");
    QTest::newRow("unit code") << QJsonValue("100501") << 100501.0 << "100501";
    QTest::newRow("number on the wire") << QJsonValue(100501) << 100501.0 << "100501";
    // A code with leading zeros comes back as a different code from the numeric field.
    QTest::newRow("leading zeros") << QJsonValue("0100501") << 100501.0 << "0100501";
    // Text that is no number reads as 0 in the numeric field, yet parse() still succeeds, so a 0
    // there doesn't prove that the server sent one.
    QTest::newRow("letters") << QJsonValue("U001") << 0.0 << "U001";
}

void TstRecordRules::unitNumberOfACheckDifferenceIsANumber()
{
    QFETCH(QJsonValue, wire);
    QFETCH(double, asNumber);
    QFETCH(QString, asText);
    // The same decoded reply fills all three records, so any difference in the unit number comes
    // from the classes alone.
    const QVariant reply = decode(QJsonObject{{"scdNo", "7"}, {"unitNo", wire}});
    WhsChkDiff withNames;
    QVERIFY(withNames.parse(reply));
    QCOMPARE(withNames.getUnitNo(), asNumber);
    // The declared type is checked besides the getter, since code that reads the record by
    // property name gets its value in this type.
    QCOMPARE(withNames.property("unitNo").metaType().id(), int(QMetaType::Double));
    // The other forms of a difference line keep the code as text.
    WhsStockCheckDiff sent;
    WhsStockEntityInfo listed;
    QVERIFY(sent.parse(reply));
    QVERIFY(listed.parse(reply));
    QCOMPARE(sent.getUnitNo(), asText);
    QCOMPARE(listed.getUnitNo(), asText);
}

void TstRecordRules::typedArgumentsInTheirPlaces()
{
    // Neighbouring arguments of one type can be swapped without the compiler objecting, so each
    // gets its own value. The three numbers in a row are the stock quantity 10, the difference -2
    // and the unit number 7.
    WhsChkDiff diff("s", "e", "c", "r", "n", "030003", "tn", "w", 10, -2, 7, "u", "sym", "m");
    QCOMPARE(diff.getWscNo(), QStringLiteral("w"));
    QCOMPARE(diff.getStockQuantity(), 10.0);
    QCOMPARE(diff.getScdQuantity(), -2.0);
    QCOMPARE(diff.getUnitNo(), 7.0);
    QCOMPARE(diff.getUnitName(), QStringLiteral("u"));

    const QDate day(2012, 3, 1);
    // Each text names its own position, so "a11" is the eleventh argument. The dates, at positions
    // 12, 15, 19 and 28, are a day apart: the invoice date must be 2 March and the payment date 4
    // March.
    FinAccountInfoDetail bill("a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", day, "a13",
                              "a14", day.addDays(1), "a16", "a17", "a18", day.addDays(2), 12.5, "a21", "a22",
                              "a23", "a24", "a25", "a26", "a27", day.addDays(3), "a29", "a30", "a31", "a32",
                              "a33", "a34", "a35", "a36");
    QCOMPARE(bill.getAccountCd(), QStringLiteral("a11"));
    QCOMPARE(bill.getInvoiceDate(), day.addDays(1));
    QCOMPARE(bill.getAccountCost(), 12.5);
    QCOMPARE(bill.getPaymentDate(), day.addDays(3));
    QCOMPARE(bill.getMemo(), QStringLiteral("a35"));

    PsnLooksInfo looks("a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", 42.5, "a13");
    QCOMPARE(looks.getUnitName(), QStringLiteral("a4"));
    QCOMPARE(looks.getEmpNo(), QStringLiteral("a7"));
    QCOMPARE(looks.getLooksValue(), 42.5);
    // Built from values alone, the record must not end up with a QObject parent.
    QVERIFY(!looks.parent());

    // The type and the company stand between the two ports.
    VygCompanyPassage line("1", "2", "3", "4", "5", "6", "7", "8", "9");
    QCOMPARE(line.getPassageTypeCd(), QStringLiteral("3"));
    QCOMPARE(line.getArrivePort(), QStringLiteral("5"));
}

namespace {
// Kept outside the class because a Qt message handler is a plain function pointer and can't carry
// any state of its own.
QStringList loggedMessages;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    loggedMessages << message;
}
} // namespace

// The reply also holds an identity number under a name the record doesn't have, so the handling of
// unknown names is watched too. Such a name must not make parse() fail.
void TstRecordRules::personalDataStaysOutOfTheLog()
{
    // Filling, copying and showing a crew record writes nothing of it to the debug output.
    const QJsonObject reply{{"empNo", "E1"},
                            {"empName", "Li Ming"},
                            {"empIdcard", "310101198801012345"},
                            {"empEmail", "li.ming@example.com"},
                            {"empTel", "+86 138 0000 1234"},
                            {"empDigiSign", "SIGN-7F3A"},
                            {"photoPath", "/upload/photo/E1.jpg"},
                            {"noSuchProperty", "310101198801012345"}};
    loggedMessages.clear();
    // Until the previous handler is back, results are only collected and nothing is verified: a
    // failing QVERIFY returns at once and would leave recordMessage installed for the rest of the
    // run.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    PsnEmployee employee;
    const bool parsed = employee.parse(decode(reply));
    const QMap<QString, QString> map = employee.toMap();
    const QVariant value = employee.getPropertyValue(QStringLiteral("empIdcard"));
    // Declared before the model, so it is destroyed after it.
    PsnEmployee prototype;
    prototype.setKeyProperty(QStringLiteral("empNo"));
    YVQDtoModel model(nullptr, &prototype);
    // The second entry is plain text, which takes the model through its handling of an entry that
    // is no record while messages are being collected.
    QVariant list = QVariantList{decode(reply), QVariant(QStringLiteral("not a record"))};
    model.fillDataToList(&list);
    const QString shown = model.index(0, 0).data().toString();
    qInstallMessageHandler(previous);

    QVERIFY(parsed);
    QCOMPARE(map.value(QStringLiteral("empIdcard")), QStringLiteral("310101198801012345"));
    QCOMPARE(value.toString(), QStringLiteral("310101198801012345"));
    // Shows that the model really held and displayed something; a silent log would prove little if
    // no record had been shown.
    QVERIFY(!shown.isEmpty());
    for (const QString &message : std::as_const(loggedMessages)) {
        // Some of these are only fragments, such as "138 0000" from the phone number, so a message
        // quoting part of a value is caught as well.
        for (const char *secret :
             {"310101198801012345", "li.ming@example.com", "138 0000", "SIGN-7F3A", "/upload/"})
            QVERIFY2(!message.contains(QLatin1String(secret)), qPrintable(message));
    }
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here.
QTEST_MAIN(TstRecordRules)
#include "tst_recordrules.moc"
