/*
 * Describes the read-only pane for one voyage: planned and real ports and times, sailing time,
 * range and remark. One request by voyageNo brings the record, and each field shows the property
 * it is named after. The constructor hands family() to YVQRecordDetailPane, and the same function
 * is joined to the registry.
 */
#include "YVVygNumInfoDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "VygVoyageInfo.h"

YVQRecordFamily YVVygNumInfoDetail::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.record = [] {
        return new VygVoyageInfo;
    };
    // The record is found by voyageNo, which is not shown; the "Plan Code" on the pane is
    // voyageCd, a separate property.
    f.keyProperty = QStringLiteral("voyageNo");
    f.detailGet = {QStringLiteral("YVVygNumInfoDetail_GetVygNumInfoDetail"), QStringLiteral("vygVoyageInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Failed to get the vyg num info detail.");
    // Captions and properties do not always match: "Plan Name" shows comPassgaeName, the property
    // that holds the line's name in the line panes, while voyageName stands under "Plan Chinese
    // Name ". Look a field up by its property. The trailing blank in that caption belongs to the
    // text that translations are looked up by, so trimming it would lose the translation. Fields
    // sit in columns 0 and 2, two to a row, until the real arrival port and the remark, which have
    // rows 6 and 7 to themselves.
    f.detailFields = {
        YVQFieldSpec::line("voyageCd", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Plan Code"))
            .at(0, 0)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Please input Plan Code of the ship.")),
        YVQFieldSpec::line("comPassgaeName", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Plan Name"))
            .at(0, 2)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Please input Plan Name of the ship.")),
        YVQFieldSpec::line("voyageName", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Plan Chinese Name "))
            .at(1, 0)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Plan Chinese Name.")),
        YVQFieldSpec::line("voyageNameEn", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Plan English Name "))
            .at(1, 2)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Plan English Name.")),
        YVQFieldSpec::line("planStartPortName", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Plan Start Port"))
            .at(2, 0)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Start Port of the ship.")),
        YVQFieldSpec::line("planArrivePortName", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Plan End Port"))
            .at(2, 2)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "End Port of the ship.")),
        YVQFieldSpec::line("planLeaveTime", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Plan Start Time"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "The Plan Start Time.")),
        YVQFieldSpec::line("planArriveTime", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Plan Arrive Time"))
            .at(3, 2)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "The Plan End Time.")),
        YVQFieldSpec::line("realLeaveTime", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Real Start Time"))
            .at(4, 0)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "The Real Start Time.")),
        YVQFieldSpec::line("realArriveTime", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Real Arrive Time"))
            .at(4, 2)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "The Real End Time.")),
        YVQFieldSpec::line("sailingTime", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Sailing Time"))
            .at(5, 0)
            .tip(QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Sailing Time.")),
        YVQFieldSpec::line("range", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Range")).at(5, 2),
        YVQFieldSpec::line("realArrivePortName", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "RealArrivePort")).at(6, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVVygNumInfoDetail", "Memo")).at(7, 0).span(3)};
    // No options are set here, so this pane does not ask for the server's own message on a refused
    // answer as the line detail does.
    f.detailMargin = 6;
    return f;
}

YVVygNumInfoDetail::YVVygNumInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, family())
{
    setObjectName(QStringLiteral("vygNumInfoDetail"));
}

namespace {

// Built at static initialisation and not used by name; it passes the function, so the constructor
// and the registry draw on the same description.
const YVQFamilyJoin<YVVygNumInfoDetail> joinNumInfoDetail(&YVVygNumInfoDetail::family);

} // namespace
