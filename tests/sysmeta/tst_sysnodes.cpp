// The nodes of the settings window and the classes each shows: for each node of the table the
// combine, list, detail and dialog are the real objects of the loaded plug-in, of their classes and
// bases (their signals and slots by name are the names table's, tests/sysmeta/tst_sysmeta). The
// list's selection signal is declared once, in the list base, so a connection made through the
// base reaches the detail; a slot invoked by name runs the pane's own behaviour, and the dialog's
// update signal is the dialog class's own. A new node joins with one row of metaCases().
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"

#include "YVQDataListView.h"
#include "YVQDialogSeam.h"

#include "YVTestPath.h"
#include <QMetaMethod>
#include <QPointer>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {

struct MetaCase
{
    int node;
    const char *combine;
    const char *list;
    const char *detail;
    const char *dialog;
    const char *dialogSignal; // the dialog's update signal, (QString,int)
    const char *nameProperty; // the list's second column, shown by the detail too
};

QList<MetaCase> metaCases()
{
    return {
        {4, "YVSysDictBpTypeCombine", "YVSysDictCmnBpTypeList", "YVSysDictCmnBpTypeDetail",
         "YVSysDictCmnBpTypeAdd", "blueprintTypeUpdatedSignal", "bluetypeName"},
        {6, "YVSysDictPrtTypeCombine", "YVSysDictPrtTypeList", "YVSysDictPrtTypeDetail",
         "YVSysDictPrtTypeAdd", "prtTypeUpdatedSignal", "prtTypeName"},
        {7, "YVSysDictPrtApsStatusCombine", "YVSysPrtApsStatusList", "YVSysDictPrtApsStatusDetail",
         "YVSysDictPrtApsStatusAdd", "prtApsStatusUpdatedSignal", "apsStatName"},
        {8, "YVSysDictPrtSdsStatusCombine", "YVSysDictPrtSdsStatusList", "YVSysDictPrtSdsStatusDetail",
         "YVSysDictPrtSdsStatusAdd", "prtSdsStatusUpdateSignal", "sdsStatusName"},
        {9, "YVSysDictPrtStatusCombine", "YVSysDictPrtStatusList", "YVSysDictPrtStatusDetail",
         "YVSysDictPrtStatusAdd", "prtStatusUpdatedSignal", "prtStatName"},
        {12, "YVSysDictEquJobTypeCombine", "YVSysDictEquJobTypeList", "YVSysDictEquJobTypeDetail",
         "YVSysDictEquJobTypeAdd", "equJobTypeUpdatedSignal", "jobTypeName"},
        {14, "YVSysDictEquClassCombine", "YVSysDictEquClassList", "YVSysDictEquClassDetail",
         "YVSysDictEquClassAdd", "equClassUpdateSignal", "compClassName"},
        {15, "YVSysDictEquStatusCombine", "YVSysDictEquStatusList", "YVSysDictEquStatusDetail",
         "YVSysDictEquStatusAdd", "equStatuseUpdatedSignal", "cosName"},
        {32, "YVSysSpecEquJobClassCombine", "YVSysSpecEquJobClassList", "YVSysSpecEquJobClassDetail",
         "YVSysSpecEquJobClassAdd", "equJobClassUpdatedSignal", "jobClassName"},
        {34, "YVSysSpecEquPmsCombine", "YVSysEquPmsList", "YVSysSpecEquPmsDetail", "YVSysSpecEquPmsAdd",
         "pmsUpdatedSignal", "pmsNmCn"},
        {35, "YVSysSpecEquCWBTCombine", "YVSysEquCwbtList", "YVSysSpecEquCWBTDetail", "YVSysSpecEquCWBTAdd",
         "cwbtUpdatedSignal", "cwbtNmCn"},
        {31, "YVSysSpecEntityCombine", "YVSysSpecWhsEntityList", "YVSysSpecWhsEntityDetail",
         "YVSysSpecWhsEntityAdd", "listUpdatedSignal", "entityName"},
        {1, "YVSysDictCombine", "YVSysDictList", "YVSysDictDetail", "YVSysDictAdd", "dictUpdatedSignal",
         "dictName"},
        {3, "YVSysDictUnitTypeCombine", "YVSysUnitTypeList", "YVSysDictCmnUnitTypeDetail",
         "YVSysDictUnitTypeAdd", "unitTypeUpdatedSignal", "unitTypeName"},
        {5, "YVSysDictSupplierTypeCombine", "YVSysDictCmnSupplierTypeList", "YVSysDictCmnSupplierTypeDetail",
         "YVSysDictCmnSupplierTypeAdd", "vendorTypeUpdatedSignal", "vendorTpName"},
        {11, "YVSysDictCETCombine", "YVSysCETCList", "YVSysDictCETDetail", "YVSysDictCETAdd",
         "cetUpdatedSignal", "cetName"},
        {18, "YVSysDictCrtStatusCombine", "YVSysDictCrtStatusList", "YVSysDictCrtStatusDetail",
         "YVSysDictCrtStatusAdd", "crtStatusUpdatedSignal", "crtStatusName"},
        {20, "YVSysDictRpTypeCombine", "YVSysRpTypeList", "YVSysDictRpTypeDetail", "YVSysDictRpTypeAdd",
         "RpTypeUpdatedSignal", "rpTypeName"},
        {29, "YVSysDutyCombine", "YVSysDutyList", "YVSysCmnShipDutyDetail", "YVSysCmnShipDutyAdd",
         "shipDutityUpdatedSignal", "shipDutiesName"},
        {37, "YVSysSpecCrtOrgCombine", "YVSysSpecCrtOrgList", "YVSysSpecCrtOrgDetail", "YVSysSpecCrtOrgAdd",
         "crtOrgUpdateSignal", "crtOrgName"},
        {39, "YVSysPsnCertType", "YVSysPsnCertTypeList", "YVSysPsnCertTypeDetail", "YVSysPsnCertTypeAdd",
         "psnCertTypeUpdatedSignal", "certTypeName"},
        {50, "YVSysVendorCombine", "YVSysVendorList", "YVSysCmnVendorDetail", "YVSysCmnVendorAdd",
         "vendorUpdatedSignal", "vendorName"},
        {51, "YVSysPortCombine", "YVSysCmnPortList", "YVSysCmnPortDetail", "YVSysCmnPortAdd",
         "portUpdatedSignal", "portName"},
        {52, "YVSysCityCombine", "YVSysCityList", "YVSysCmnCityDetail", "YVSysCmnCityAdd",
         "cityUpdatedSignal", "cityName"},
        {53, "YVSysCurrencyCombine", "YVSysCmnCurrencyList", "YVSysCmnCurrencyDetail", "YVSysCmnCurrencyAdd",
         "CmnCurrencyUpdateSignal", "cryName"},
        {54, "YVSysCmnUnitCombine", "YVSysCmnUnitList", "YVSysCmnUnitDetail", "YVSysCmnUnitAdd",
         "unitUpdatedSignal", "unitSymbol"},
        {55, "YVSysCountryCombine", "YVSysCountryList", "YVSysCmnCountryDetail", "YVSysCmnCountryAdd",
         "countryUpdatedSignal", "countryName"},
        {56, "YVSysLanguageCombine", "YVSysCmnLanguageList", "YVSysCmnLanguageDetail", "YVSysCmnLanguageAdd",
         "languageUpdatedSignal", "lngName"},
    };
}

const char kSelected[] = "selectedItemChangedSignal(QString)";

// The meta-object of the named class among the object's own and its bases'; null when none.
const QMetaObject *metaOf(const QObject *object, const char *className)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return meta;
    }
    return nullptr;
}

} // namespace

class TstSysNodes : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstSysNodes()
        : YVTestWindowSuite(yvTestPath(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys"),
                            QStringLiteral("SYS_Settings"), QStringLiteral("System Settings"))
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { resetDialogs(); }
    void cleanup();

    void nodeShowsItsClasses_data();
    void nodeShowsItsClasses();
    void baseConnectionDrivesDetail_data() { nodeShowsItsClasses_data(); }
    void baseConnectionDrivesDetail();
    void unknownNameDoesNotConnect();

private:
    bool openNode(const MetaCase &c);
};

void TstSysNodes::initTestCase()
{
    QVERIFY(startWindow());
}

void TstSysNodes::cleanupTestCase()
{
    stopWindow();
}

void TstSysNodes::cleanup()
{
    closeDialogs();
}

void TstSysNodes::nodeShowsItsClasses_data()
{
    QTest::addColumn<int>("index");
    const QList<MetaCase> cases = metaCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).combine) << i;
}

bool TstSysNodes::openNode(const MetaCase &c)
{
    if (!find(m_win, c.combine) && !clickTreeNode(find(m_win, "YVSysTree"), c.node))
        return false;
    if (!QTest::qWaitFor([&] { return find(m_win, c.combine) != nullptr; }, YVTestWaitMs))
        return false;
    YVQDataListView *list = find<YVQDataListView>(m_win, c.list);
    return list && QTest::qWaitFor([&] { return rows(list) > 0; }, YVTestWaitMs);
}

void TstSysNodes::nodeShowsItsClasses()
{
    QFETCH(int, index);
    const MetaCase c = metaCases().at(index);
    QVERIFY(openNode(c));

    QWidget *combine = find(m_win, c.combine);
    QVERIFY(metaOf(combine, "YVSysCombineSettingsBase"));
    QCOMPARE(combine->metaObject()->className(), c.combine);

    QWidget *list = find(m_win, c.list);
    QVERIFY(list);
    QCOMPARE(list->metaObject()->className(), c.list);
    const QMetaObject *listBase = metaOf(list, "YVSysListBase");
    QVERIFY(listBase);
    // Declared once: the list class resolves the selection signal to the very declaration its base
    // has, so a connection through either reaches what the list emits.
    const int selected = list->metaObject()->indexOfSignal(kSelected);
    QCOMPARE(selected, listBase->indexOfSignal(kSelected));
    QVERIFY(selected < listBase->methodOffset());
    // A slot invoked by name runs the pane's own behaviour: a refresh goes out.
    YVQDataListView *view = qobject_cast<YVQDataListView *>(list);
    const int shown = rows(view);
    QVERIFY(QMetaObject::invokeMethod(list, "refreshList"));
    QVERIFY(waitForRows(view, shown));

    QWidget *detail = find(m_win, c.detail);
    QVERIFY(detail);
    QCOMPARE(detail->metaObject()->className(), c.detail);
    QVERIFY(metaOf(detail, "YVSysDetailBase"));

    QPointer<YVQAppWinBase> dialog = openDialog(m_win, view, "YVQSYSACTION_ADD", c.dialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->metaObject()->className(), c.dialog);
    QVERIFY(metaOf(dialog, "YVQAppSubWin"));
    // The update signal is the dialog class's own.
    QVERIFY(dialog->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(
                QByteArray(c.dialogSignal).append("(QString,int)").constData())) >=
            dialog->metaObject()->methodOffset());
    delete dialog.data();
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstSysNodes::baseConnectionDrivesDetail()
{
    QFETCH(int, index);
    const MetaCase c = metaCases().at(index);
    QVERIFY(openNode(c));
    YVQDataListView *list = find<YVQDataListView>(m_win, c.list);
    QWidget *detail = find(m_win, c.detail);
    QVERIFY(list && detail);

    // The combine's own connection is taken away; the one made through the list base's declaration
    // of the signal, the way code holding a YVSysListBase pointer connects by name, replaces it.
    const QMetaObject *listBase = metaOf(list, "YVSysListBase");
    QVERIFY(listBase);
    const QMetaMethod signal = listBase->method(listBase->indexOfSignal(kSelected));
    QVERIFY(signal.isValid());
    QObject::disconnect(list, signal, detail, QMetaMethod());
    const QMetaMethod changeByKey =
        detail->metaObject()->method(detail->metaObject()->indexOfSlot("changeByKey(QString)"));
    QVERIFY(QObject::connect(list, signal, detail, changeByKey));
    QSignalSpy spy(list, signal);
    QVERIFY(spy.isValid());

    // The last row: the list made its first row current when it loaded.
    const int row = rows(list) - 1;
    QVERIFY(row > 0);
    const QString name = cell(list, row, 1);
    QVERIFY(selectRow(list, cell(list, row, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), YVTestWaitMs);
    QVERIFY(!spy.last().at(0).toString().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, QString::fromLatin1(c.nameProperty)), name, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstSysNodes::unknownNameDoesNotConnect()
{
    const MetaCase c = metaCases().first();
    QVERIFY(openNode(c));
    QWidget *list = find(m_win, c.list);
    QWidget *detail = find(m_win, c.detail);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such signal"));
    QVERIFY(!QObject::connect(list, "2selectedItemChanged(QString)", detail, "1changeByKey(QString)"));
    QVERIFY(QObject::connect(list, SIGNAL(selectedItemChangedSignal(QString)), detail,
                             SLOT(changeByKey(QString))));
}

QTEST_MAIN(TstSysNodes)
#include "tst_sysnodes.moc"
