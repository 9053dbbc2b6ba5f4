/*
 * Describes and builds the read-only pane for one crew assignment: the record is fetched by its
 * number and laid out in a grid of labelled fields. The constructor and the join object use the
 * same family function, so a change there reaches both.
 */
#include "YVPsnSignOnOffDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "PsnEmployeeOnShipInfo.h"

YVQRecordFamily YVPsnSignOnOffDetail::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.record = [] {
        return new PsnEmployeeOnShipInfo;
    };
    // The sign-on and sign-off window links its two crew lists to this pane by the same "eosNo";
    // the names must stay alike.
    f.keyProperty = QStringLiteral("eosNo");
    f.detailGet = {QStringLiteral("YVPsnSignOnOffDetail_GetPsnInfoDetail"),
                   QStringLiteral("psnEmployeeOnShipInfoList")};
    f.detailFailure =
        QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Failed to get the shipOnOff info detail info.");
    using F = YVQFieldSpec;
    // Two fields share a row, at columns 0 and 2: row 1 holds the duty and the planned sign-on
    // date. The two memos take rows 6 and 7 to themselves with a span of 3. Ports, duty and reason
    // are bound to their name properties, so the pane shows no codes for them.
    f.detailFields = {
        F::line("empName", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Crew Name")).at(0, 0),
        F::line("voyageNo", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Voyage")).at(0, 2),
        F::line("shipDutiesName", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Ship Duties")).at(1, 0),
        F::line("planUpDate", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Plan Up Date")).at(1, 2),
        F::line("planUpPortName", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Plan Up Port")).at(2, 0),
        F::line("planDownDate", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Plan Down Date")).at(2, 2),
        F::line("planDownPortName", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Plan Down Port")).at(3, 0),
        F::line("realUpDate", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Real Up Date")).at(3, 2),
        F::line("realUpPortName", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Real Up Port")).at(4, 0),
        F::line("realDownDate", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Real Down Date")).at(4, 2),
        F::line("realDownPortName", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Real Down Port")).at(5, 0),
        F::line("downCauseName", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Ship Off Reason")).at(5, 2),
        F::memo("workAppraise", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Work Evaluate")).at(6, 0).span(3),
        F::memo("memo", QT_TRANSLATE_NOOP("YVPsnSignOnOffDetail", "Remark")).at(7, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

YVPsnSignOnOffDetail::YVPsnSignOnOffDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, family())
{
    setObjectName(QStringLiteral("psnSignOnOffDetail"));
    // Translated when the pane is made, unlike the field texts above, which are only marked for
    // translation.
    setWindowTitle(tr("Crew SignOnOff Detail Info"));
}

namespace {

const YVQFamilyJoin<YVPsnSignOnOffDetail> joinSignOnOffDetail(&YVPsnSignOnOffDetail::family);

} // namespace
