/*
 * Defines a contract card entirely through a family: the record type, the request that fetches it
 * and the placing of its fields. The constructor passes that family to the base pane, which does
 * the work, and the registry is given the same function.
 */
#include "YVPsnContractDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "PsnContractInfo.h"

YVQRecordFamily YVPsnContractDetail::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.record = [] {
        return new PsnContractInfo;
    };
    f.keyProperty = QStringLiteral("contractNo");
    // The second name is the one the contract lists also give for their replies, although a card
    // shows a single record.
    f.detailGet = {QStringLiteral("YVPsnContractDetail_GetDetail"), QStringLiteral("psnContractInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVPsnContractDetail", "Failed to get the contract info detail info.");
    // Callers pass marked literals, so the translation tools find each caption where it is
    // written; the helper only converts and places it.
    const auto line = [](const char *property, const char *caption, int row, int column) {
        return YVQFieldSpec::line(QLatin1String(property), QLatin1String(caption)).at(row, column);
    };
    // Short fields start in column 0 or 2, two to a row; the long texts take a row each and span
    // 3.
    f.detailFields = {
        line("empName", QT_TRANSLATE_NOOP("YVPsnContractDetail", "Crew Name"), 0, 0),
        line("contractCd", QT_TRANSLATE_NOOP("YVPsnContractDetail", "Contract Code"), 0, 2),
        line("contractDate", QT_TRANSLATE_NOOP("YVPsnContractDetail", "Sign Date"), 1, 0),
        line("contractStDate", QT_TRANSLATE_NOOP("YVPsnContractDetail", "Start Date"), 1, 2),
        line("contractEdDate", QT_TRANSLATE_NOOP("YVPsnContractDetail", "End Date"), 2, 0),
        YVQFieldSpec::memo(QStringLiteral("contractContent"),
                           QT_TRANSLATE_NOOP("YVPsnContractDetail", "Electronic Document"))
            .at(3, 0)
            .span(3),
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnContractDetail", "Remark")).at(4, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

YVPsnContractDetail::YVPsnContractDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, family())
{
    setObjectName(QStringLiteral("psnContractDetail"));
    setWindowTitle(tr("Contract Detail Info"));
}

namespace {

const YVQFamilyJoin<YVPsnContractDetail> joinContractDetail(&YVPsnContractDetail::family);

} // namespace
