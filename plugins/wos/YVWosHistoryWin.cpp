#include "YVWosHistoryWin.h"

#include "YVWosBorrow.h"
#include "YVWosHistoryGroup.h"
#include "YVWosInfoDetail.h"
#include "YVWosPartList.h"

#include "YVQWidget.h"

YVWosHistoryWin::YVWosHistoryWin(QWidget *parent)
    : YVQAppMainWin(true, parent)
    , m_tree(std::make_unique<YVWosBorrow>(QStringLiteral("Yorvan.TivApp.Equ"), QStringLiteral("YVEQU_NewCwbtTree"),
                                           QStringLiteral("YVEQU_DelCwbtTree")))
    , m_equDetail(std::make_unique<YVWosBorrow>(QStringLiteral("Yorvan.TivApp.Equ"),
                                                QStringLiteral("YVEQU_NewEquInfoDetail"),
                                                QStringLiteral("YVEQU_DelEquInfoDetail")))
{
    YVQWidget *tree = m_tree->borrow(this, this,
                                     {{QStringLiteral("group"), QStringLiteral("equ")},
                                      {QStringLiteral("requestKey"), QStringLiteral("YVEquCwbtTree_GetNoStandardTreeList")},
                                      {QStringLiteral("returnMessage"), QStringLiteral("equIndustryStdList")},
                                      {QStringLiteral("checkBoxShow"), tr("Include Child Equ.")}});
    YVQWidget *equDetail = m_equDetail->borrow(this, this);
    m_detail = new YVWosInfoDetail(this, this, QString(), QStringLiteral("0"));
    m_consumed = new YVWosPartList(this, this, YVWosPartVariant::consumed(), false);
    m_group = new YVWosHistoryGroup(this, this);
    m_scheduled = new YVWosPartList(this, this, YVWosPartVariant::scheduled(), false);

    if (tree)
        addAppWidget(tr("Cwbt Tree"), YVQAppMainWinLeft, tree);
    addAppWidget(tr("Wos. History List"), YVQAppMainWinRightTop, m_group);
    addAppWidget(tr("Wos. Info Detail"), YVQAppMainWinRightBottom, m_detail);
    addAppWidget(tr("Wos. Part Scheduled"), YVQAppMainWinRightBottom, m_scheduled);
    addAppWidget(tr("Part Consumption"), YVQAppMainWinRightBottom, m_consumed);
    if (equDetail)
        addAppWidget(tr("Equ. Info Detail"), YVQAppMainWinRightBottom, equDetail);

    if (tree) {
        connect(tree, SIGNAL(selectedItemChangedSignalThree(QString, QString, QString)), m_group,
                SLOT(changeByStdID(QString, QString, QString)));
        connect(this, SIGNAL(shipChangedSignal(QString, QString)), tree, SLOT(changeByShipID(QString)));
    }
    connect(this, &YVQAppMainWin::shipChangedSignal, m_group, &YVWosHistoryGroup::getShipID);
    connect(m_group, &YVWosHistoryGroup::sendWosID, m_detail, &YVWosInfoDetail::changeByKey);
    connect(m_group, &YVWosHistoryGroup::sendWosID, m_consumed, &YVWosPartList::changeByType);
    if (equDetail)
        connect(m_group, SIGNAL(sendEquID(QString)), equDetail, SLOT(changeByKey(QString)));
    connect(m_group, &YVWosHistoryGroup::sendWosID, m_scheduled, &YVWosPartList::changeByKey);

    m_group->getShipID(getShipNo());
    emit shipChangedSignal(getShipNo(), getShipName());
    setMainWinName(QStringLiteral("WOS_WOSHISTORY"));
}

YVWosHistoryWin::~YVWosHistoryWin()
{
    // The group (and the equipment list it borrowed) goes first, then the lent tree and detail.
    delete m_group;
    m_tree->handBack();
    m_equDetail->handBack();
}
