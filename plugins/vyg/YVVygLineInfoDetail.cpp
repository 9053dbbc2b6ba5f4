/*
 * Describes the read-only pane for one shipping line: a single request by the line's key and the
 * fields its answer fills. The constructor gives family() to YVQRecordDetailPane, and the same
 * function is joined to the registry. It reads the same record type as the line dialog, so both
 * depend on that type's property names.
 */
#include "YVVygLineInfoDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "VygCompanyPassageInfo.h"

YVQRecordFamily YVVygLineInfoDetail::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.record = [] {
        return new VygCompanyPassageInfo;
    };
    f.keyProperty = QStringLiteral("comPassgaeNo");
    f.detailGet = {QStringLiteral("YVVygLineInfoDetail_getInfo"), QStringLiteral("vygCompanyPassageInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVVygLineInfoDetail", "Failed to get the Crop. shipLine's detail info.");
    // Shows passageTypeName, startPortName and arrivePortName where the dialog edits
    // passageTypeCd, startPort and arrivePort: a reader sees names, not codes. Columns 0 and 2 put
    // two fields on a row, and the remark takes the last row alone.
    f.detailFields = {
        YVQFieldSpec::line("comPassgaeName", QT_TRANSLATE_NOOP("YVVygLineInfoDetail", "Chinese Name")).at(0, 0),
        YVQFieldSpec::line("comPassgaeNameEn", QT_TRANSLATE_NOOP("YVVygLineInfoDetail", "English Name")).at(0, 2),
        YVQFieldSpec::line("comPassgaeCd", QT_TRANSLATE_NOOP("YVVygLineInfoDetail", "ShipLine Code")).at(1, 0),
        YVQFieldSpec::line("passageTypeName", QT_TRANSLATE_NOOP("YVVygLineInfoDetail", "ShipLine Type")).at(1, 2),
        YVQFieldSpec::line("startPortName", QT_TRANSLATE_NOOP("YVVygLineInfoDetail", "Start Port")).at(2, 0),
        YVQFieldSpec::line("arrivePortName", QT_TRANSLATE_NOOP("YVVygLineInfoDetail", "End Port")).at(2, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVVygLineInfoDetail", "Remark")).at(3, 0).span(3)};
    f.detailMargin = 6;
    // A refused answer shows the server's word before the pane empties.
    f.options = YVQRecordFamily::DetailRefusalShowsServer;
    return f;
}

YVVygLineInfoDetail::YVVygLineInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, family())
{
    setObjectName(QStringLiteral("vygLineDetail"));
}

namespace {

const YVQFamilyJoin<YVVygLineInfoDetail> joinLineDetail(&YVVygLineInfoDetail::family);

} // namespace
