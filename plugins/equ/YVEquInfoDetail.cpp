/*
 * Shows one equipment record read-only in a grid and puts an hour unit beside its two counter
 * values. detailFamily() describes the request and the fields, and the constructor then rebuilds
 * the two counter cells to make room for the unit labels. From then on showUnits() derives each
 * label's visibility from the text of its field, so it has to run whenever that text may have
 * changed: on a new key, on filled fields and on a failure.
 */
#include "YVEquInfoDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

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
    // Level, status, maker, provider and department are shown through their name properties, where
    // the editing dialog works with codes such as compClassCd. The constructor and showUnits()
    // look up cntrCur and cntrSum by these names.
    f.detailFields = {
        YVQFieldSpec::line("compCd", QT_TRANSLATE_NOOP("YVEquInfoDetail", "CWBT Code")).at(0, 0),
        YVQFieldSpec::line("compClassName", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Level")).at(0, 2),
        YVQFieldSpec::line("cosName", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Status")).at(1, 0),
        YVQFieldSpec::line("compModel", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Model")).at(1, 2),
        YVQFieldSpec::line("compName", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Chinese Name")).at(2, 0),
        YVQFieldSpec::line("compNameEn", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. English Name")).at(2, 2),
        YVQFieldSpec::line("compDate", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Manufacturing Date")).at(3, 0),
        YVQFieldSpec::line("compOutNo", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Out No.")).at(3, 2),
        YVQFieldSpec::line("makerName", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Manufacturer")).at(4, 0),
        YVQFieldSpec::line("vendorName", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Provider")).at(4, 2),
        YVQFieldSpec::line("compCheckNo", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Ship Check No.")).at(5, 0),
        YVQFieldSpec::line("compNameplate", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Posy")).at(5, 2),
        YVQFieldSpec::line("supervisorDeptName", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Dept Name."))
            .at(6, 0),
        YVQFieldSpec::line("compSn", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Sequence")).at(6, 2),
        YVQFieldSpec::line("cntrCur", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Current Count")).at(7, 0),
        YVQFieldSpec::line("cntrSum", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Accumulative")).at(7, 2),
        YVQFieldSpec::memo("compRiskClass", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Risk Level")).at(9, 0),
        YVQFieldSpec::memo("compPosition", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Equ. Use Place")).at(9, 2),
        YVQFieldSpec::memo("compParams", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Param Description")).at(10, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVEquInfoDetail", "Remark")).at(10, 2),
    };
    return f;
}

YVEquInfoDetail::YVEquInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, detailFamily())
{
    setObjectName(QStringLiteral("equInfoDetail"));
    // Each counter value sits beside its unit, shown only while the value is there.
    const auto withUnit = [this](const QString &property, QLabel **unit) {
        QWidget *value = field(property);
        const int index = grid()->indexOf(value);
        // A value that is not in the grid gets no label, and the unit pointer is left untouched.
        if (index < 0)
            return;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // The cell has to be read before the widget is removed, because the index is no longer
        // valid for it afterwards.
        grid()->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // removeWidget() only takes the value out of the layout and does not delete it, so the
        // same widget can move into the box that takes over its cell.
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

void YVEquInfoDetail::changeByKey(QString key)
{
    // The base class goes first so that the units follow whatever text it leaves in the fields.
    YVQRecordDetailPane::changeByKey(key);
    showUnits();
}

void YVEquInfoDetail::showFailure()
{
    // The units are matched to the fields before the base class deals with the failure, so they
    // are already right while it does so.
    showUnits();
    YVQRecordDetailPane::showFailure();
}

void YVEquInfoDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    // Must follow the base call, which puts in the text that is tested here.
    showUnits();
}

void YVEquInfoDetail::showUnits()
{
    // The test is for empty text, not for zero: a count of "0" still shows its unit, while a blank
    // field hides it. The pointer is checked because the constructor makes a label only for a
    // value it finds in the grid.
    if (m_currentUnit)
        m_currentUnit->setVisible(!fieldText(QStringLiteral("cntrCur")).isEmpty());
    if (m_sumUnit)
        m_sumUnit->setVisible(!fieldText(QStringLiteral("cntrSum")).isEmpty());
}

namespace {

// Hands over the function itself, so this line does not call detailFamily().
const YVQFamilyJoin<YVEquInfoDetail> joinEquipmentDetail(&YVEquInfoDetail::detailFamily);

} // namespace
