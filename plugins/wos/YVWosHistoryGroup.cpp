#include "YVWosHistoryGroup.h"

#include "YVWosBorrow.h"
#include "YVWosHistoryInfoList.h"

#include "YVQAppMainWin.h"

#include "YVQDataListView.h"
#include "YVQListToolBar.h"

#include <QHBoxLayout>
#include <QSplitter>

YVWosHistoryGroup::YVWosHistoryGroup(YVQAppMainWin *owner, QWidget *parent)
    : YVQWidget(parent)
    , m_equList(std::make_unique<YVWosBorrow>(QStringLiteral("Yorvan.TivApp.Equ"), QStringLiteral("YVEQU_NewEquList"),
                                              QStringLiteral("YVEQU_DelEquList")))
{
    setObjectName(QStringLiteral("wosHistoryGroup"));
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QSplitter *splitter = new QSplitter(Qt::Horizontal);
    // The equipment list only browses here: no add, edit or delete.
    QWidget *equList = m_equList->borrow(owner, owner, {{QStringLiteral("isShowRefreshBef"), false}});
    if (auto *list = qobject_cast<YVQDataListView *>(equList)) {
        for (const char *name : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL", "YVQSYSACTION_RESET"})
            list->getToolbar()->removeActionByName(QLatin1String(name));
    }
    m_history = new YVWosHistoryInfoList(owner, this);
    if (equList)
        splitter->addWidget(equList);
    splitter->addWidget(m_history);
    layout->addWidget(splitter);
    if (equList) {
        connect(this, SIGNAL(sendParamInfo(QString, QString, QString)), equList,
                SLOT(changeByStdID(QString, QString, QString)));
        connect(this, SIGNAL(sendShipID(QString)), equList, SLOT(changeByShip(QString)));
        connect(equList, SIGNAL(selectedItemChangedSignal(QString)), m_history, SLOT(changeByEqu(QString)));
        connect(equList, SIGNAL(selectedItemChangedSignal(QString)), this, SLOT(getEquID(QString)));
    }
    connect(m_history, &YVQRecordListPane::selectedItemChangedSignal, this, &YVWosHistoryGroup::getWosID);
}

YVWosHistoryGroup::~YVWosHistoryGroup()
{
    m_equList->handBack();
}

YVWosHistoryInfoList *YVWosHistoryGroup::historyList() const
{
    return m_history;
}

QWidget *YVWosHistoryGroup::equipmentList() const
{
    return m_equList->pane();
}

void YVWosHistoryGroup::changeByStdID(QString stdNo, QString queryType, QString stdCode)
{
    emit sendParamInfo(stdNo, queryType, stdCode);
}

void YVWosHistoryGroup::getShipID(QString shipNo)
{
    emit sendShipID(shipNo);
}

void YVWosHistoryGroup::getWosID(QString woNo)
{
    emit sendWosID(woNo);
}

void YVWosHistoryGroup::getEquID(QString compNo)
{
    emit sendEquID(compNo);
}
