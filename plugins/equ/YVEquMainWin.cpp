#include "YVEquMainWin.h"

#include "YVEquBlueprintList.h"
#include "YVEquCounterList.h"
#include "YVEquCwbtTree.h"
#include "YVEquInfoDetail.h"
#include "YVEquInfoList.h"
#include "YVEquJobList.h"
#include "YVEquPartList.h"

YVEquMainWin::YVEquMainWin(QWidget *parent)
    : YVQAppMainWin(true, parent)
{
    m_list = new YVEquInfoList(this, this, true);
    m_tree = new YVEquCwbtTree(this, this);
    m_tree->setObjectName(QStringLiteral("equCwbtTree"));
    m_tree->setRequestInfo(QStringLiteral("equ"), QStringLiteral("YVEquCwbtTree_GetNoStandardTreeList"),
                           QStringLiteral("equIndustryStdList"), tr("Include Child Equ."));
    m_detail = new YVEquInfoDetail(this, this);
    m_jobs = new YVEquJobList(this, this);
    auto *parts = new YVEquPartList(this, this);
    auto *counter = new YVEquCounterList(this, this);
    auto *drawings = new YVEquBlueprintList(this, this);

    addAppWidget(tr("Equ. Cwbt Tree"), YVQAppMainWinLeft, m_tree);
    addAppWidget(tr("Equ. Info List"), YVQAppMainWinRightTop, m_list);
    addAppWidget(tr("Equ. Info Detail"), YVQAppMainWinRightBottom, m_detail);
    addAppWidget(tr("Equ. Part"), YVQAppMainWinRightBottom, parts);
    addAppWidget(tr("Equ. Job List"), YVQAppMainWinRightBottom, m_jobs);
    addAppWidget(tr("Equ. Counter"), YVQAppMainWinRightBottom, counter);
    addAppWidget(tr("Equ. BluePrint"), YVQAppMainWinRightBottom, drawings);

    connect(m_tree, &YVEquCwbtTree::selectedItemChangedSignalThree, m_list, &YVEquInfoList::changeByStdID);
    connect(this, &YVQAppMainWin::shipChangedSignal, m_list,
            [this](const QString &shipNo) { m_list->changeByShip(shipNo); });
    connect(this, &YVQAppMainWin::shipChangedSignal, m_tree,
            [this](const QString &shipNo) { m_tree->changeByShipID(shipNo); });
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, m_detail, &YVEquInfoDetail::changeByKey);
    connect(m_list, &YVEquInfoList::sendShipEquSingal, parts, &YVEquPartList::changeByKey);
    connect(m_list, &YVEquInfoList::selectedEquInfo, m_jobs, &YVEquJobList::changeByKey);
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, counter, &YVEquCounterList::changeByKey);
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, drawings,
            &YVEquBlueprintList::changeByKey);

    m_list->changeByShip(getShipNo());
    m_tree->changeByShipID(getShipNo());
    setMainWinName(QStringLiteral("EQU_MANAGE"));
}
