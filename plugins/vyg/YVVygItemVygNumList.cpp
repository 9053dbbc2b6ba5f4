/*
 * Lists the voyages of one ship as the starting point of the item window. The ship number comes
 * from upstream, so the list stays unloaded until a ship is known. The family describes the
 * columns and the request, the constructor passes it to the list pane under the name "voyages",
 * and a selected row goes out as a signal with its voyage number.
 */
#include "YVVygItemVygNumList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQListToolBar.h"

#include "VygVoyageInfo.h"

YVQRecordFamily YVVygItemVygNumList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    // The code is the one the item window and its alarm list use, so the three must be changed
    // together; the pane name below it sets this list's rights apart.
    f.rightsWindow = QStringLiteral("VYG_ITME");
    f.rightsPane = QStringLiteral("VYGLIST");
    f.record = [] {
        return new VygVoyageInfo;
    };
    f.keyProperty = QStringLiteral("voyageNo");
    f.columns = {
        YVQColumnSpec("voyageName", QT_TRANSLATE_NOOP("YVVygItemVygNumList", "Voyage Name")).wide(80),
        YVQColumnSpec("planStartPortName", QT_TRANSLATE_NOOP("YVVygItemVygNumList", "Start Port Name"))
            .wide(120),
        YVQColumnSpec("planArrivePortName", QT_TRANSLATE_NOOP("YVVygItemVygNumList", "Arrive Port Name"))
            .wide(100),
        YVQColumnSpec("planLeaveTime", QT_TRANSLATE_NOOP("YVVygItemVygNumList", "plan Leave Time")).wide(120),
        YVQColumnSpec("planArriveTime", QT_TRANSLATE_NOOP("YVVygItemVygNumList", "plan Arrive Time"))
            .wide(150),
        YVQColumnSpec("voyageStatusName", QT_TRANSLATE_NOOP("YVVygItemVygNumList", "voyage Status Name"))
            .wide(150)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The item window's ship link delivers its value under this same name.
    f.upstreamParams = {QStringLiteral("shipNo")};
    // The ship's voyages as the crew module lists them.
    f.listGet = YVQRequestSpec(QStringLiteral("YVVygItemVygNumList_GetItemVygList"),
                               QStringLiteral("vygVoyageInfoList"))
                    .inModule(QStringLiteral("psn"))
                    .mappedTo(QStringLiteral("YVPsnVoyageList_GetVoyageList"));
    // Enabled by the first ship's voyages, the toolbar stays so when the ship is gone.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVVygItemVygNumList::YVVygItemVygNumList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("voyages"), owner, parent, family())
{
    setObjectName(QStringLiteral("vygItemVoyageList"));
    // The toolbar starts out disabled because there is no ship to refresh or print for yet. This
    // has to come after the base constructor, which is given the family. The alarm list differs
    // here: its toolbar is never greyed.
    getToolbar()->setEnabled(false);
    // The second text of the signal is empty for every row; receivers get the voyage number alone.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("voyageNo")).toString(), QString());
    });
}

namespace {

const YVQFamilyJoin<YVVygItemVygNumList> joinItemVoyages(&YVVygItemVygNumList::family);

} // namespace
