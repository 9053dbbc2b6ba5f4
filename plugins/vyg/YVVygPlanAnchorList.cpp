/*
 * Describes and builds the list of a voyage's anchorages, planned or actual. Both kinds share one
 * family; the constructor separates them by a record type that it sets as a list parameter. When a
 * dialog is opened, the voyage, that record type and the real leaving time are taken from the list
 * and turned into the arguments of the anchorage dialog. The pane itself keeps only the flag it
 * was built with.
 */
#include "YVVygPlanAnchorList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVVygPlanAnchorAdd.h"

#include "YVQListToolBar.h"

#include "VoyageAnchorageInfo.h"

YVQRecordFamily YVVygPlanAnchorList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.textContext = "YVVygPlanAnchorList";
    // The same right names in both windows.
    f.rightsWindow = QStringLiteral("VYG_PLAN");
    f.rightsPane = QStringLiteral("ANCHORLIST");
    f.record = [] {
        return new VoyageAnchorageInfo;
    };
    f.keyProperty = QStringLiteral("anchorageNo");
    // voyageNo has no column below, so it is named here in addition to the columns.
    f.bound = {QStringLiteral("voyageNo")};
    f.columns = {
        YVQColumnSpec("portName", QT_TRANSLATE_NOOP("YVVygPlanAnchorList", "portName")).wide(120),
        YVQColumnSpec("arrivePortTime", QT_TRANSLATE_NOOP("YVVygPlanAnchorList", "arrivePortTime")).wide(180),
        YVQColumnSpec("leavePortTime", QT_TRANSLATE_NOOP("YVVygPlanAnchorList", "leavePortTime")).wide(180),
        YVQColumnSpec("anchorageTime", QT_TRANSLATE_NOOP("YVVygPlanAnchorList", "anchorageTime")).wide(100),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVVygPlanAnchorList", "unitName")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The voyage number comes from the list upstream, while the record type is set once by the
    // constructor.
    f.upstreamParams = {QStringLiteral("voyageNo")};
    f.listGet = {QStringLiteral("YVVygPlanAnchorList_GetAnchorageList"),
                 QStringLiteral("voyageAnchorageInfoList")};
    f.listDelete = {QStringLiteral("YVVygPlanAnchorList_DelAnchorageInfo")};
    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVVygPlanAnchorList", "Please select a piece of anchorage info to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVVygPlanAnchorList", "Please select a piece of anchorage info to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVVygPlanAnchorList", "Are you sure to delete this pice of anchorage info ?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVVygPlanAnchorList", "A piece of anchorage info has been deleted successfully.");
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    // A stay of the voyage on show; an actual one ("1") is checked against the real departure.
    f.dialogContext = {
        {QStringLiteral("voyageNo"), YVQValueSpec::listValue(QStringLiteral("voyageNo"))},
        {QStringLiteral("recordType"), YVQValueSpec::listValue(QStringLiteral("recordType"))},
        {QStringLiteral("realLeaveTime"), YVQValueSpec::listValue(QStringLiteral("realLeaveTime"))}};
    // The map holds the values named in dialogContext, under the same names; a name changed in one
    // place only would read as empty here.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &c) -> YVQRecordDialog * {
        const QString voyage = c.value(QStringLiteral("voyageNo"));
        // An anchorage cannot exist without its voyage, so no dialog is made while none is chosen,
        // and the caller gets null.
        if (voyage.isEmpty())
            return nullptr;
        // The record type makes a round trip: a list of actual stays sets "1", which becomes
        // planned = false here and "1" again in the dialog's context, from where it is saved with
        // a new stay. Anything other than "1" counts as planned. The real leaving time becomes the
        // dialog's realStart; when it is empty, the check against the start day does not apply.
        return new YVVygPlanAnchorAdd(owner, owner, mode, key, voyage,
                                      c.value(QStringLiteral("recordType")) != QLatin1String("1"),
                                      c.value(QStringLiteral("realLeaveTime")));
    };
    return f;
}

YVVygPlanAnchorList::YVVygPlanAnchorList(YVQAppWinBase *owner, QWidget *parent, bool planned)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("anchorages"), owner, parent, family())
    , m_planned(planned)
{
    // The two lists differ in name because they are the same class.
    setObjectName(planned ? QStringLiteral("vygPlanAnchorList") : QStringLiteral("vygRealAnchorList"));
    // Planned and actual stays are one table told apart by the record type.
    setListParam(QStringLiteral("recordType"), planned ? QStringLiteral("0") : QStringLiteral("1"));
    // The commands start disabled, as there is no voyage to work on yet.
    getToolbar()->setEnabled(false);
}

bool YVVygPlanAnchorList::planned() const
{
    return m_planned;
}

namespace {

// One join is enough, since family() takes no flag and serves both kinds.
const YVQFamilyJoin<YVVygPlanAnchorList> joinAnchorList(&YVVygPlanAnchorList::family);

} // namespace
