/*
 * Shows one work order read-only, either as a pane of a larger window or as a window of its own.
 * Both constructors end in build, which creates an optional print toolbar and the kit's detail
 * pane and then loads the given work order. The family supplies the fields and the fetch. If the
 * record turns out to be gone, the detail pane's signal is repeated as this class's own, so the
 * surrounding window can react.
 */
#include "YVWosInfoDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQBorrow.h"

#include "YVQAction.h"
#include "YVQRecordDetailPane.h"
#include "YVQToolBar.h"

#include <QVBoxLayout>

#include "WosWorkOrderList.h"

YVQRecordFamily YVWosInfoDetail::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    // The labels are marked for translation in this class but shown by the kit's pane, so the
    // context must be given by name and must equal the class name.
    f.textContext = "YVWosInfoDetail";
    f.record = [] {
        return new WosWorkOrderList;
    };
    f.keyProperty = QStringLiteral("woNo");
    f.detailGet = {QStringLiteral("YVWosInfoDetail_GetWosInfo"), QStringLiteral("wosWoDetailInfoList")};
    f.detailFailure = QStringLiteral(QT_TR_NOOP("Failed to get the wos. info. detail ."));
    // A work order removed since the list was read ("All New", a delete): the server says so once
    // and the list reads itself again.
    f.options = YVQRecordFamily::DetailTellsGone;
    // The order of the entries decides their place on the form, because the positions are computed
    // from the index.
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
    // Two fields share a row, in columns 0 and 2. Index 5, the Pms. Name, lands at row 5 / 2 = 2
    // and column (5 % 2) * 2 = 2. The sixteen entries fill rows 0 to 7.
    for (int i = 0; i < fields.size(); ++i)
        f.detailFields.append(
            YVQFieldSpec::line(QLatin1String(fields.at(i).first), QLatin1String(fields.at(i).second))
                .at(i / 2, (i % 2) * 2));
    // The memo rows are fixed numbers that follow the grid above. A seventeenth entry there would
    // land on row 8, column 0, where this memo sits, so these rows would have to move down.
    f.detailFields.append(YVQFieldSpec::memo("woContent", QT_TR_NOOP("Work Context")).at(8, 0));
    f.detailFields.append(YVQFieldSpec::memo("woDefect", QT_TR_NOOP("Work Defect")).at(8, 2));
    f.detailFields.append(YVQFieldSpec::memo("memo", QT_TR_NOOP("Remark")).at(9, 0).span(3));
    return f;
}

YVWosInfoDetail::YVWosInfoDetail(YVQAppWinBase *owner, QWidget *parent, const QString &woNo,
                                 const QString &mode)
    : YVQAppSubWin(parent)
{
    build(owner, woNo, mode);
}

// As a separate window it has no surrounding window to act as sender, so it passes itself, and it
// uses mode "0", which leaves out the print toolbar.
YVWosInfoDetail::YVWosInfoDetail(QWidget *parent, const QString &woNo)
    : YVQAppSubWin(parent, Qt::Window)
{
    build(this, woNo, QStringLiteral("0"));
}

// Nothing here shows the window; that is left to the caller.
YVWosInfoDetail *YVWosInfoDetail::window(QWidget *owner, const QString &woNo)
{
    return new YVWosInfoDetail(owner, woNo);
}

void YVWosInfoDetail::build(YVQAppWinBase *sender, const QString &woNo, const QString &mode)
{
    setObjectName(QStringLiteral("wosInfoDetailWin"));
    // A pane has no status line of its own; its fields are read-only and tell nothing there.
    hideStatusBar();
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    // Any mode other than "0" gets the toolbar with the print command.
    if (mode != QLatin1String("0")) {
        m_toolBar = new YVQToolBar(this);
        m_toolBar->addActionByName(QStringLiteral("Print Wos Order"), tr("Print Wos Order"),
                                   QStringLiteral("printWorkOrder.png"),
                                   QStringLiteral("WOS_WOSMANAGE_DETAIL_PRINTWOSORDER"));
        // The action is looked up again by name, and connected only if the toolbar really holds
        // it.
        if (YVQAction *print = m_toolBar->findActionByName(QStringLiteral("Print Wos Order")))
            connect(print, &QAction::triggered, this, &YVWosInfoDetail::openPrintWin);
        layout->addWidget(m_toolBar);
    }
    m_detail = new YVQRecordDetailPane(sender, this, family());
    m_detail->setObjectName(QStringLiteral("wosInfoDetail"));
    connect(m_detail, &YVQRecordDetailPane::recordGone, this, &YVWosInfoDetail::recordGone);
    layout->addWidget(m_detail);
    setAppLayout(layout);
    // Comes last, when the detail pane and its connection exist; a recordGone raised by this first
    // load is therefore passed on too.
    changeByKey(woNo);
}

// In mode "0" build never assigns this pointer, so callers must not count on a toolbar.
YVQToolBar *YVWosInfoDetail::toolBar() const
{
    return m_toolBar;
}

YVQRecordDetailPane *YVWosInfoDetail::detail() const
{
    return m_detail;
}

namespace {

// The fields are the kit's detail pane's, translated as this class's.
const YVQFamilyJoin<YVQRecordDetailPane> joinOrderDetail(&YVWosInfoDetail::family,
                                                         QStringLiteral("work order"));

} // namespace
