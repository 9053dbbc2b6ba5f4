#include "YVWosJobManagementWin.h"

#include "YVWosBorrow.h"
#include "YVWosEquJobCompose.h"
#include "YVWosPartList.h"

#include "YVQWidget.h"

YVWosJobManagementWin::YVWosJobManagementWin(QWidget *parent)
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
                                      {QStringLiteral("checkBoxShow"), tr("Display Child Equ.")}});
    m_compose = new YVWosEquJobCompose(this, this);
    // The parts hang on the chosen maintenance job, sent under its own parameter.
    m_scheduled = new YVWosPartList(this, this, YVWosPartVariant::scheduled(), true, QStringLiteral("WOS_WOSMANAGE"),
                                    true);
    YVQWidget *equDetail = m_equDetail->borrow(this, this);

    if (tree)
        addAppWidget(tr("Cwbt Tree"), YVQAppMainWinLeft, tree);
    addAppWidget(tr("List"), YVQAppMainWinRightTop, m_compose);
    addAppWidget(tr("Scheduled Part List"), YVQAppMainWinRightBottom, m_scheduled);
    if (equDetail)
        addAppWidget(tr("Wos. Equ. Detail"), YVQAppMainWinRightBottom, equDetail);

    if (tree)
        connect(tree, SIGNAL(selectedItemChangedSignalThree(QString, QString, QString)), m_compose,
                SLOT(changeByStdID(QString, QString, QString)));
    connect(this, &YVQAppMainWin::shipChangedSignal, m_compose, &YVWosEquJobCompose::getShipID);
    connect(m_compose, &YVWosEquJobCompose::sendJobID, m_scheduled, &YVWosPartList::changeByKey);
    if (tree)
        connect(this, SIGNAL(shipChangedSignal(QString, QString)), tree, SLOT(changeByShipID(QString)));
    if (equDetail)
        connect(m_compose, SIGNAL(sendEquID(QString)), equDetail, SLOT(changeByKey(QString)));

    m_compose->getShipID(getShipNo());
    emit shipChangedSignal(getShipNo(), getShipName());
    setMainWinName(QStringLiteral("EQU_WORKINFO"));
}

YVWosJobManagementWin::~YVWosJobManagementWin()
{
    delete m_compose;
    m_tree->handBack();
    m_equDetail->handBack();
}
