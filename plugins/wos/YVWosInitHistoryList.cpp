/*
 * Builds the panes that show past work-order generations: a paged list of runs, the detail of one
 * run, and the work orders belonging to a run. Each pane describes itself with a record family
 * (record type, key, columns or fields, request name) and leaves the reading to its base class.
 * The two run panes start from the same base family, so they agree on the record type and on the
 * key wihNo. The order list is keyed by woNo instead and takes the run's number through its
 * changeByKey slot, so it loads nothing until a run is handed to it.
 */
#include "YVWosInitHistoryList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosInfoDetail.h"

#include "YVQFieldBinding.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include <YVQDtoObject.h>

#include "WosWoInitHistoryList.h"
#include "WosWoListByHistory.h"

namespace {
// The part that the list of runs and the detail of a run have in common. Each call returns a fresh
// value, so either side adds its own columns or fields without touching the other's; a change to
// the key here changes both.
YVQRecordFamily runFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.record = [] {
        return new WosWoInitHistoryList;
    };
    f.keyProperty = QStringLiteral("wihNo");
    return f;
}
} // namespace

YVQRecordFamily YVWosInitHistoryList::family()
{
    YVQRecordFamily f = runFamily();
    // QT_TR_NOOP only marks the captions for translation and leaves the English text in the
    // specification. The first name in each column must be a property of the run's record.
    f.columns = {YVQColumnSpec("empName", QT_TR_NOOP("Operator")).wide(100),
                 YVQColumnSpec("oprTime", QT_TR_NOOP("Operator Time")).wide(140),
                 YVQColumnSpec("wihTimerNum", QT_TR_NOOP("Time Wo Number")).wide(110),
                 YVQColumnSpec("wihDateNum", QT_TR_NOOP("Date Wo Number")).wide(110),
                 YVQColumnSpec("wihStartDate", QT_TR_NOOP("Start Date")).wide(100),
                 YVQColumnSpec("wihEndDate", QT_TR_NOOP("End Date")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVWosInitHistoryList_GetWosInitHisList"), QStringLiteral("wosWoInitHistoryListList")};
    f.options = YVQRecordFamily::Paged;
    return f;
}

// family() is static because it is called here in the initialiser list, before the base class and
// this object exist.
YVWosInitHistoryList::YVWosInitHistoryList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("INITHISTORY"), owner, parent, family())
{
    setObjectName(QStringLiteral("wosInitHistoryList"));
    // The commands of this list carry the work-order strip's rights.
    if (YVQAction *refresh = getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")))
        refresh->setObjectName(QStringLiteral("WOS_COMMANSELECT_REFRESH"));
    if (YVQAction *print = getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_PRINT")))
        print->setObjectName(QStringLiteral("WOS_COMMANSELECT_PRINT"));
}

namespace {

// A run's detail: the run's record with every setting it was made with.
YVQRecordFamily runDetailFamily()
{
    YVQRecordFamily f = runFamily();
    f.detailGet = {QStringLiteral("YVWosInitHistoryDetail_GetInfo"),
                   QStringLiteral("wosWoInitHistoryListList")};
    // This is a free function without a class context, so its texts name the context
    // YVWosInitHistoryDetail themselves. The same context has to be kept for a new label, or its
    // translation is filed elsewhere.
    f.detailFailure = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Failed to get the wos init history detail ."));
    // The order of the pairs is the order on screen, filled row by row with two fields to a row.
    const char *const labels[][2] = {
        {"oprNo", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Operator No.")},
        {"empName", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Operator Name")},
        {"oprTime", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Operate Time")},
        {"wihTimerNum", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Time Number")},
        {"wihDateNum", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Date Number")},
        {"wihIsRegular", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "IsRegular")},
        {"wihIsResetAll", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Is Reset All")},
        {"wihIsClearHistory", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Is Clear History")},
        {"wihStartDate", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Start Date")},
        {"wihEndDate", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "End Date")},
        {"jobTypeRule1", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Is Time Generate")},
        {"jobTypeRule2", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Is Date Generate")}};
    // The row is i / 2 and the column 0 or 2. For example wihIsRegular, at i = 5, lands in row 2,
    // column 2, and the last pair, i = 11, in row 5, column 2. The bound 12 is the number of pairs
    // in the table, so a pair added there needs a larger bound here.
    for (int i = 0; i < 12; ++i)
        f.detailFields.append(YVQFieldSpec::line(QLatin1String(labels[i][0]), QLatin1String(labels[i][1]))
                                  .at(i / 2, (i % 2) * 2));
    // Row 6 is the first one free after the twelve fields, whose last row is 11 / 2 = 5. A further
    // row of fields would have to push the remark down.
    f.detailFields.append(
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVWosInitHistoryDetail", "Remark")).at(6, 0).span(3));
    f.detailMargin = 6;
    return f;
}

} // namespace

YVWosInitHistoryDetail::YVWosInitHistoryDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, runDetailFamily())
{
    setObjectName(QStringLiteral("wosInitHistoryDetail"));
}

// Wraps a single map into a list of one before the base class sees it. Data of another type is
// passed on as it came, so an answer that is a list already is not wrapped twice.
void YVWosInitHistoryDetail::fillDetail(const QVariant &data)
{
    // The run comes as one object, not as a list of one.
    YVQRecordDetailPane::fillDetail(data.typeId() == QMetaType::QVariantMap ? QVariant(QVariantList{data}) : data);
}

// Lets the base class fill the fields from the record first, then overwrites the counts and the
// flags with readable text. The order matters: called last, the base would put the raw values
// back.
void YVWosInitHistoryDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    const auto value = [&record](const char *p) { return record.getPropertyValue(QLatin1String(p)); };
    // The counts go through a double to drop a needless fraction, so "12.0" shows as 12. An absent
    // or non-numeric value converts to 0 and shows as 0.
    for (const char *count : {"wihTimerNum", "wihDateNum"})
        YVQFieldBinding::setValue(field(QLatin1String(count)), QString::number(value(count).toDouble(), 'g', 6));
    // A choice shows as yes only when it was exactly "1".
    for (const char *flag : {"wihIsRegular", "wihIsResetAll", "wihIsClearHistory", "jobTypeRule1", "jobTypeRule2"})
        YVQFieldBinding::setValue(field(QLatin1String(flag)),
                                  value(flag).toString() == QLatin1String("1") ? tr("Yes") : tr("No"));
}

void YVWosInitHistoryDetail::openPrintWin() {}

// Describes the work orders of one run. The columns include the completion date and the status,
// since a run's orders may have moved on since they were made.
YVQRecordFamily YVWosHistoryList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.record = [] {
        return new WosWoListByHistory;
    };
    f.keyProperty = QStringLiteral("woNo");
    f.bound = {QStringLiteral("wihNo")};
    f.columns = {YVQColumnSpec("woCd", QT_TR_NOOP("Wos. Code")).wide(130),
                 YVQColumnSpec("woName", QT_TR_NOOP("Wos. Name")).wide(160),
                 YVQColumnSpec("compName", QT_TR_NOOP("comp. Name")).wide(100),
                 YVQColumnSpec("pmsCd", QT_TR_NOOP("Pms. Code")).wide(80),
                 YVQColumnSpec("shipDutiesName", QT_TR_NOOP("Ship Duties Name")).wide(110),
                 YVQColumnSpec("stdName", QT_TR_NOOP("Wos. Department")).wide(120),
                 YVQColumnSpec("woPlanDate", QT_TR_NOOP("Wos. Plan Date")).wide(100),
                 YVQColumnSpec("woArrangeDate", QT_TR_NOOP("Wos. Arrange Date")).wide(110),
                 YVQColumnSpec("woCompleteDate", QT_TR_NOOP("Wos. Complete Date")).wide(120),
                 YVQColumnSpec("woStatusName", QT_TR_NOOP("Wos. Status")).wide(90)};
    // "Detail" is both the caption marked for translation and the name by which the constructor
    // finds the action. Changed here alone, the button would no longer be found and would open
    // nothing.
    f.toolbar = {QStringLiteral(QT_TR_NOOP("Detail")), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    // The generation chosen upstream.
    f.upstreamParams = {QStringLiteral("wihNo")};
    f.listGet = {QStringLiteral("YVWosHistoryList_GetWosHisList"), QStringLiteral("wosWoListByHistoryList")};
    // There is no first load because no run is known when the pane is built; changeByKey supplies
    // one later.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVWosHistoryList::YVWosHistoryList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("WOSLIST"), owner, parent, family())
{
    setObjectName(QStringLiteral("wosHistoryList"));
    YVQListToolBar *bar = getToolbar();
    // Right names of this pane's own commands (the refresh and print ones follow another pane).
    if (YVQAction *detail = bar->findActionByName(QStringLiteral("Detail"))) {
        // The action was looked up by its name "Detail"; the object name set here is the right it
        // is checked under.
        detail->setObjectName(QStringLiteral("WOS_WOSINITHISTORY_WOSLIST_DETAIL"));
        connect(detail, &QAction::triggered, this, &YVWosHistoryList::openDetailWin);
    }
    if (YVQAction *refresh = bar->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")))
        refresh->setObjectName(QStringLiteral("WOS_WOSINITHISTORY_EFFECTWOSLIST_REFRESH"));
    if (YVQAction *print = bar->findActionByName(QStringLiteral("YVQSYSACTION_PRINT")))
        print->setObjectName(QStringLiteral("WOS_WOSINITHISTORY_EFFECTWOSLIST_PRINT"));
    // The bar starts disabled, as at this point no run is chosen and there is no order to act on.
    bar->setEnabled(false);
}

// Receives the number of the run chosen in another pane and passes it to follow(), under the same
// name that family() lists in upstreamParams. The two spellings have to stay equal.
void YVWosHistoryList::changeByKey(QString wihNo)
{
    m_wihNo = wihNo;
    follow({{QStringLiteral("wihNo"), wihNo}});
}

// Opens the current work order in a window of its own. Without a current row the user is told to
// select one; without an owning window the call ends silently, as there is nothing to attach the
// new window to.
void YVWosHistoryList::openDetailWin()
{
    const QString woNo = currentKey();
    if (woNo.isEmpty()) {
        warn(tr("Please select a wos. to get wos. detail."), tr("Please select a wos. to get wos. detail."));
        return;
    }
    YVQAppWinBase *owner = owningWindow();
    if (!owner)
        return;
    YVWosInfoDetail *window = YVWosInfoDetail::window(owner, woNo);
    owner->addChildWin(window);
    // Qt applies a change of modality only while a window is hidden, so this comes before show().
    // Being non-modal, the detail leaves the list usable, and several orders can be open side by
    // side.
    window->setWindowModality(Qt::NonModal);
    window->setName(tr("Wos. Detail"));
    window->resize(740, 500);
    window->show();
}

namespace {

// These constants are constructed when the program or plugin is loaded, before any pane exists.
// They receive the family functions, not finished families; the run detail has no static family()
// of its own, so its file-local function is given.
const YVQFamilyJoin<YVWosInitHistoryList> joinRuns(&YVWosInitHistoryList::family);
const YVQFamilyJoin<YVWosInitHistoryDetail> joinRunDetail(&runDetailFamily);
const YVQFamilyJoin<YVWosHistoryList> joinRunOrders(&YVWosHistoryList::family);

} // namespace
