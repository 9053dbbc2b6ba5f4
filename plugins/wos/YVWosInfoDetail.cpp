#include "YVWosInfoDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQBorrow.h"

#include "YVQAction.h"
#include "YVQToolBar.h"

#include <QVBoxLayout>

#include "WosWorkOrderList.h"

YVQRecordFamily YVWosInfoDetail::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.record = [] {
        return new WosWorkOrderList;
    };
    f.keyProperty = QStringLiteral("woNo");
    f.detailGet = {QStringLiteral("YVWosInfoDetail_GetWosInfo"), QStringLiteral("wosWoDetailInfoList")};
    f.detailFailure = QStringLiteral(QT_TR_NOOP("Failed to get the wos. info. detail ."));
    const QList<std::pair<const char *, const char *>> fields = {
        {"woCd", QT_TR_NOOP("Wos. code")},
        {"compName", QT_TR_NOOP("Equ. Name")},
        {"woName", QT_TR_NOOP("Work Name")},
        {"woStatusName", QT_TR_NOOP("Work Status")},
        {"pmsCd", QT_TR_NOOP("Pms. Code")},
        {"pmsNmCn", QT_TR_NOOP("Pms. Name")},
        {"jobClassName", QT_TR_NOOP("Work Level")},
        {"jobTypeName", QT_TR_NOOP("Work Type")},
        {"shipDutiesName", QT_TR_NOOP("Ship Duties")},
        {"woSrcName", QT_TR_NOOP("Wos. source")},
        {"stdName", QT_TR_NOOP("Work Department")},
        {"woExecPerson", QT_TR_NOOP("Operator")},
        {"woPlanDate", QT_TR_NOOP("Plan Date")},
        {"woArrangeDate", QT_TR_NOOP("Arranged Date")},
        {"woExecDate", QT_TR_NOOP("Operate Date")},
        {"woCompleteDate", QT_TR_NOOP("Finish Date")}};
    for (int i = 0; i < fields.size(); ++i)
        f.detailFields.append(
            YVQFieldSpec::line(QLatin1String(fields.at(i).first), QLatin1String(fields.at(i).second))
                .at(i / 2, (i % 2) * 2));
    f.detailFields.append(YVQFieldSpec::memo("woContent", QT_TR_NOOP("Work Context")).at(8, 0));
    f.detailFields.append(YVQFieldSpec::memo("woDefect", QT_TR_NOOP("Work Defect")).at(8, 2));
    f.detailFields.append(YVQFieldSpec::memo("memo", QT_TR_NOOP("Remark")).at(9, 0).span(3));
    f.detailMargin = 6;
    return f;
}

YVWosInfoDetail::YVWosInfoDetail(YVQAppWinBase *owner, QWidget *parent, const QString &woNo, const QString &mode)
    : YVQRecordDetailPane(owner, parent, family())
{
    setObjectName(QStringLiteral("wosInfoDetail"));
    if (mode != QLatin1String("0")) {
        m_toolBar = new YVQToolBar(this);
        m_toolBar->addActionByName(QStringLiteral("Print Wos Order"), tr("Print Wos Order"),
                                   QStringLiteral("printWorkOrder.png"),
                                   QStringLiteral("WOS_WOSMANAGE_DETAIL_PRINTWOSORDER"));
        if (YVQAction *print = m_toolBar->findActionByName(QStringLiteral("Print Wos Order")))
            connect(print, &QAction::triggered, this, &YVWosInfoDetail::openPrintWin);
        if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
            box->insertWidget(0, m_toolBar);
    }
    changeByKey(woNo);
}

YVQToolBar *YVWosInfoDetail::toolBar() const
{
    return m_toolBar;
}

void YVWosInfoDetail::openPrintWin()
{
    YVQBorrow::openOrTell(this, tr("Print Wos Order"), QStringLiteral("Yorvan.TivApp.Rpt"), QStringLiteral("RPT_System"));
}

namespace {

const YVQFamilyJoin<YVWosInfoDetail> joinOrderDetail(&YVWosInfoDetail::family);

} // namespace
