// The dictionary classes of the settings window as other code connects to them: by name. For each
// node of the table the combine, list, detail and dialog are the real objects of the loaded
// plug-in, and every signal and slot callers name must resolve on them (an inherited declaration
// counts). The list's selection signal is declared once, in the list base, so a connection made
// through the base reaches the detail. A new node joins with one row of metaCases().
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"

#include "YVQDataListView.h"
#include "YVQDialogSeam.h"

#include <QMetaMethod>
#include <QPointer>
#include <QTableView>
#include <QtTest>
#include "YVTestPath.h"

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
    const char *printSlot;    // the dialog's print slot; null when it has none
    const char *nameProperty; // the list's second column, shown by the detail too
};

QList<MetaCase> metaCases()
{
    return {
        {4, "YVSysDictBpTypeCombine", "YVSysDictCmnBpTypeList", "YVSysDictCmnBpTypeDetail",
         "YVSysDictCmnBpTypeAdd", "blueprintTypeUpdatedSignal", "printBlueprintType", "bluetypeName"},
        {6, "YVSysDictPrtTypeCombine", "YVSysDictPrtTypeList", "YVSysDictPrtTypeDetail",
         "YVSysDictPrtTypeAdd", "prtTypeUpdatedSignal", nullptr, "prtTypeName"},
        {7, "YVSysDictPrtApsStatusCombine", "YVSysPrtApsStatusList", "YVSysDictPrtApsStatusDetail",
         "YVSysDictPrtApsStatusAdd", "prtApsStatusUpdatedSignal", "printApsStatus", "apsStatName"},
        {8, "YVSysDictPrtSdsStatusCombine", "YVSysDictPrtSdsStatusList", "YVSysDictPrtSdsStatusDetail",
         "YVSysDictPrtSdsStatusAdd", "prtSdsStatusUpdateSignal", nullptr, "sdsStatusName"},
        {9, "YVSysDictPrtStatusCombine", "YVSysDictPrtStatusList", "YVSysDictPrtStatusDetail",
         "YVSysDictPrtStatusAdd", "prtStatusUpdatedSignal", "printPrtStatus", "prtStatName"},
        {12, "YVSysDictEquJobTypeCombine", "YVSysDictEquJobTypeList", "YVSysDictEquJobTypeDetail",
         "YVSysDictEquJobTypeAdd", "equJobTypeUpdatedSignal", "printEquJobType", "jobTypeName"},
        {14, "YVSysDictEquClassCombine", "YVSysDictEquClassList", "YVSysDictEquClassDetail",
         "YVSysDictEquClassAdd", "equClassUpdateSignal", nullptr, "compClassName"},
        {15, "YVSysDictEquStatusCombine", "YVSysDictEquStatusList", "YVSysDictEquStatusDetail",
         "YVSysDictEquStatusAdd", "equStatuseUpdatedSignal", "printEquStatus", "cosName"},
        {32, "YVSysSpecEquJobClassCombine", "YVSysSpecEquJobClassList", "YVSysSpecEquJobClassDetail",
         "YVSysSpecEquJobClassAdd", "equJobClassUpdatedSignal", nullptr, "jobClassName"},
        {34, "YVSysSpecEquPmsCombine", "YVSysEquPmsList", "YVSysSpecEquPmsDetail", "YVSysSpecEquPmsAdd",
         "pmsUpdatedSignal", "printPms", "pmsNmCn"},
        {35, "YVSysSpecEquCWBTCombine", "YVSysEquCwbtList", "YVSysSpecEquCWBTDetail", "YVSysSpecEquCWBTAdd",
         "cwbtUpdatedSignal", "printPms", "cwbtNmCn"},
        {31, "YVSysSpecEntityCombine", "YVSysSpecWhsEntityList", "YVSysSpecWhsEntityDetail",
         "YVSysSpecWhsEntityAdd", "listUpdatedSignal", "printWin", "entityName"},
        {1, "YVSysDictCombine", "YVSysDictList", "YVSysDictDetail",
         "YVSysDictAdd", "dictUpdatedSignal", "printDict", "dictName"},
        {3, "YVSysDictUnitTypeCombine", "YVSysUnitTypeList", "YVSysDictCmnUnitTypeDetail",
         "YVSysDictUnitTypeAdd", "unitTypeUpdatedSignal", "printUnitType", "unitTypeName"},
        {5, "YVSysDictSupplierTypeCombine", "YVSysDictCmnSupplierTypeList", "YVSysDictCmnSupplierTypeDetail",
         "YVSysDictCmnSupplierTypeAdd", "vendorTypeUpdatedSignal", nullptr, "vendorTpName"},
        {11, "YVSysDictCETCombine", "YVSysCETCList", "YVSysDictCETDetail",
         "YVSysDictCETAdd", "cetUpdatedSignal", "printCet", "cetName"},
        {18, "YVSysDictCrtStatusCombine", "YVSysDictCrtStatusList", "YVSysDictCrtStatusDetail",
         "YVSysDictCrtStatusAdd", "crtStatusUpdatedSignal", "printCrtStatus", "crtStatusName"},
        {20, "YVSysDictRpTypeCombine", "YVSysRpTypeList", "YVSysDictRpTypeDetail",
         "YVSysDictRpTypeAdd", "RpTypeUpdatedSignal", "printRpType", "rpTypeName"},
        {29, "YVSysDutyCombine", "YVSysDutyList", "YVSysCmnShipDutyDetail",
         "YVSysCmnShipDutyAdd", "shipDutityUpdatedSignal", "printShipDuty", "shipDutiesName"},
        {37, "YVSysSpecCrtOrgCombine", "YVSysSpecCrtOrgList", "YVSysSpecCrtOrgDetail",
         "YVSysSpecCrtOrgAdd", "crtOrgUpdateSignal", nullptr, "crtOrgName"},
        {39, "YVSysPsnCertType", "YVSysPsnCertTypeList", "YVSysPsnCertTypeDetail",
         "YVSysPsnCertTypeAdd", "psnCertTypeUpdatedSignal", nullptr, "certTypeName"},
        {50, "YVSysVendorCombine", "YVSysVendorList", "YVSysCmnVendorDetail",
         "YVSysCmnVendorAdd", "vendorUpdatedSignal", "printVendor", "vendorName"},
        {51, "YVSysPortCombine", "YVSysCmnPortList", "YVSysCmnPortDetail",
         "YVSysCmnPortAdd", "portUpdatedSignal", "printPort", "portName"},
        {52, "YVSysCityCombine", "YVSysCityList", "YVSysCmnCityDetail",
         "YVSysCmnCityAdd", "cityUpdatedSignal", "printCity", "cityName"},
        {53, "YVSysCurrencyCombine", "YVSysCmnCurrencyList", "YVSysCmnCurrencyDetail",
         "YVSysCmnCurrencyAdd", "CmnCurrencyUpdateSignal", "printCmnCurrency", "cryName"},
        {54, "YVSysCmnUnitCombine", "YVSysCmnUnitList", "YVSysCmnUnitDetail",
         "YVSysCmnUnitAdd", "unitUpdatedSignal", nullptr, "unitSymbol"},
        {55, "YVSysCountryCombine", "YVSysCountryList", "YVSysCmnCountryDetail",
         "YVSysCmnCountryAdd", "countryUpdatedSignal", "printCountry", "countryName"},
        {56, "YVSysLanguageCombine", "YVSysCmnLanguageList", "YVSysCmnLanguageDetail",
         "YVSysCmnLanguageAdd", "languageUpdatedSignal", "printLanguage", "lngName"},
    };
}

const char *const kListSlots[] = {"refreshList()",
                                  "reply(QString,YVQReply*)",
                                  "itemClicked(QModelIndex,QModelIndex)",
                                  "openAddWin()",
                                  "openEditWin()",
                                  "deleteBaseList()",
                                  "openPrintWin()",
                                  "getModifyKey(QString,int)"};
const char *const kDetailSlots[] = {"changeByKey(QString)", "reply(QString,YVQReply*)"};
const char *const kDialogSlots[] = {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"};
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

QString missing(const QMetaObject *meta, const QStringList &signalNames, const QStringList &slotNames)
{
    QStringList absent;
    for (const QString &name : signalNames) {
        if (meta->indexOfSignal(QMetaObject::normalizedSignature(qPrintable(name))) < 0)
            absent << name;
    }
    for (const QString &name : slotNames) {
        if (meta->indexOfSlot(QMetaObject::normalizedSignature(qPrintable(name))) < 0)
            absent << name;
    }
    return absent.join(QLatin1String(", "));
}

template<size_t N> QStringList names(const char *const (&list)[N])
{
    QStringList result;
    for (const char *name : list)
        result << QLatin1String(name);
    return result;
}

} // namespace

class TstSysMeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { YVQDialogSeam::reset(); }
    void cleanup();

    void signalsAndSlotsByName_data();
    void signalsAndSlotsByName();
    void baseConnectionDrivesDetail_data() { signalsAndSlotsByName_data(); }
    void baseConnectionDrivesDetail();
    void unknownNameDoesNotConnect();

private:
    bool openNode(const MetaCase &c);

    YVTestEnv m_env{yvTestPath(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys")};
    QPointer<YVQAppMainWin> m_win;
};

void TstSysMeta::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_env.open(QStringLiteral("SYS_Settings"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.app()->findWindowByName(QStringLiteral("System Settings")));
    QVERIFY(m_win);
}

void TstSysMeta::cleanupTestCase()
{
    delete m_win.data();
    m_env.stop();
}

void TstSysMeta::cleanup()
{
    if (m_win) {
        for (YVQAppWinBase *child : m_win->childWins())
            delete child;
    }
}

void TstSysMeta::signalsAndSlotsByName_data()
{
    QTest::addColumn<int>("index");
    const QList<MetaCase> cases = metaCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).combine) << i;
}

bool TstSysMeta::openNode(const MetaCase &c)
{
    if (!find(m_win, c.combine) && !clickTreeNode(find(m_win, "YVSysTree"), c.node))
        return false;
    if (!QTest::qWaitFor([&] { return find(m_win, c.combine) != nullptr; }, YVTestWaitMs))
        return false;
    YVQDataListView *list = find<YVQDataListView>(m_win, c.list);
    return list && QTest::qWaitFor([&] { return rows(list) > 0; }, YVTestWaitMs);
}

void TstSysMeta::signalsAndSlotsByName()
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
    QCOMPARE(missing(list->metaObject(), {QLatin1String(kSelected)}, names(kListSlots)), QString());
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
    QCOMPARE(missing(detail->metaObject(), {}, names(kDetailSlots)), QString());

    QPointer<YVQAppWinBase> dialog = openDialog(m_win, view, "YVQSYSACTION_ADD", c.dialog);
    QVERIFY(dialog);
    QCOMPARE(dialog->metaObject()->className(), c.dialog);
    QVERIFY(metaOf(dialog, "YVQAppSubWin"));
    QStringList slotNames = names(kDialogSlots);
    if (c.printSlot)
        slotNames << QLatin1String(c.printSlot) + QLatin1String("()");
    QCOMPARE(missing(dialog->metaObject(), {QLatin1String(c.dialogSignal) + QLatin1String("(QString,int)")},
                     slotNames),
             QString());
    // The update signal is the dialog class's own.
    QVERIFY(dialog->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(
                QByteArray(c.dialogSignal).append("(QString,int)").constData())) >=
            dialog->metaObject()->methodOffset());
    delete dialog.data();
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstSysMeta::baseConnectionDrivesDetail()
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

void TstSysMeta::unknownNameDoesNotConnect()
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

QTEST_MAIN(TstSysMeta)
#include "tst_sysmeta.moc"
