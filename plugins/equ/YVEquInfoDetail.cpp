#include "YVEquInfoDetail.h"

#include "EquDetailInfoFind.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

YVQRecordFamily YVEquInfoDetail::detailFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquDetailInfoFind;
    };
    f.keyProperty = QStringLiteral("compNo");
    f.detailGet = {QStringLiteral("YVEquInfoDetail_GetEquInfo"), QStringLiteral("equDetailInfoFindList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVEquInfoDetail", "Failed to get the equ info. detail .");
    using F = YVQFieldSpec;
    f.detailFields = {
        {QStringLiteral("compCd"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "CWBT Code"), 0, 0},
        {QStringLiteral("compClassName"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Level"), 0, 2},
        {QStringLiteral("cosName"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Status"), 1, 0},
        {QStringLiteral("compModel"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Model"), 1, 2},
        {QStringLiteral("compName"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Chinese Name"), 2, 0},
        {QStringLiteral("compNameEn"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. English Name"), 2, 2},
        {QStringLiteral("compDate"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Manufacturing Date"), 3, 0},
        {QStringLiteral("compOutNo"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Out No."), 3, 2},
        {QStringLiteral("makerName"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Manufacturer"), 4, 0},
        {QStringLiteral("vendorName"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Provider"), 4, 2},
        {QStringLiteral("compCheckNo"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Ship Check No."), 5, 0},
        {QStringLiteral("compNameplate"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Posy"), 5, 2},
        {QStringLiteral("supervisorDeptName"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Dept Name."), 6, 0},
        {QStringLiteral("compSn"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Sequence"), 6, 2},
        {QStringLiteral("cntrCur"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Current Count"), 7, 0},
        {QStringLiteral("cntrSum"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Accumulative"), 7, 2},
        {QStringLiteral("compRiskClass"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Risk Level"), 9, 0, 1,
         F::Memo},
        {QStringLiteral("compPosition"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Use Place"), 9, 2, 1,
         F::Memo},
        {QStringLiteral("compParams"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Param Description"), 10, 0, 1,
         F::Memo},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVEquInfoDetail", "Remark"), 10, 2, 1, F::Memo},
    };
    return f;
}

YVEquInfoDetail::YVEquInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, detailFamily())
{
    setObjectName(QStringLiteral("equInfoDetail"));
    // Each counter value sits beside its unit, shown only while the value is there.
    const auto withUnit = [this](const QString &property, QLabel **unit) {
        QWidget *value = field(property);
        const int index = grid()->indexOf(value);
        if (index < 0)
            return;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid()->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        grid()->removeWidget(value);
        auto *box = new QHBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(value);
        *unit = new QLabel(tr("Hour"), this);
        (*unit)->setObjectName(property + QStringLiteral("Unit"));
        (*unit)->hide();
        box->addWidget(*unit);
        grid()->addLayout(box, row, column, rowSpan, columnSpan);
    };
    withUnit(QStringLiteral("cntrCur"), &m_currentUnit);
    withUnit(QStringLiteral("cntrSum"), &m_sumUnit);
}

void YVEquInfoDetail::refresh()
{
    changeByKey(currentKey());
}

void YVEquInfoDetail::changeByKey(QString key)
{
    YVQRecordDetailPane::changeByKey(key);
    showUnits();
}

void YVEquInfoDetail::showFailure()
{
    showUnits();
    YVQRecordDetailPane::showFailure();
}

void YVEquInfoDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    showUnits();
}

void YVEquInfoDetail::showUnits()
{
    if (m_currentUnit)
        m_currentUnit->setVisible(!fieldText(QStringLiteral("cntrCur")).isEmpty());
    if (m_sumUnit)
        m_sumUnit->setVisible(!fieldText(QStringLiteral("cntrSum")).isEmpty());
}
