#include "YVWosEquJobCompose.h"

#include "YVWosBorrow.h"

#include "YVQAppMainWin.h"

#include "YVQAction.h"
#include "YVQDataListView.h"
#include "YVQListToolBar.h"

#include <QHBoxLayout>
#include <QSplitter>

YVWosEquJobCompose::YVWosEquJobCompose(YVQAppMainWin *owner, QWidget *parent)
    : YVQWidget(parent)
    , m_equList(std::make_unique<YVWosBorrow>(QStringLiteral("Yorvan.TivApp.Equ"), QStringLiteral("YVEQU_NewEquList"),
                                              QStringLiteral("YVEQU_DelEquList")))
    , m_jobList(std::make_unique<YVWosBorrow>(QStringLiteral("Yorvan.TivApp.Equ"), QStringLiteral("YVEQU_NewJobList"),
                                              QStringLiteral("YVEQU_DelJobList")))
{
    setObjectName(QStringLiteral("wosEquJobCompose"));
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QSplitter *splitter = new QSplitter(Qt::Horizontal);
    QWidget *equList = m_equList->borrow(owner, owner);
    if (auto *list = qobject_cast<YVQDataListView *>(equList)) {
        for (const char *name : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL", "YVQSYSACTION_RESET"})
            list->getToolbar()->removeActionByName(QLatin1String(name));
        if (YVQAction *refresh = list->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")))
            refresh->setObjectName(QStringLiteral("EQU_BASICINFO_LIST_REFRESH"));
        if (YVQAction *print = list->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_PRINT")))
            print->setObjectName(QStringLiteral("EQU_BASICINFO_LIST_PRINT"));
    }
    QWidget *jobList = m_jobList->borrow(owner, owner);
    if (equList)
        splitter->addWidget(equList);
    if (jobList)
        splitter->addWidget(jobList);
    layout->addWidget(splitter);
    if (equList) {
        connect(this, SIGNAL(sendParamInfo(QString, QString, QString)), equList,
                SLOT(changeByStdID(QString, QString, QString)));
        connect(this, SIGNAL(sendShipID(QString)), equList, SLOT(changeByShip(QString)));
        if (jobList)
            connect(equList, SIGNAL(selectedEquInfo(QString, QString)), jobList, SLOT(changeByKey(QString, QString)));
        connect(equList, SIGNAL(selectedItemChangedSignal(QString)), this, SLOT(getEquID(QString)));
    }
    if (jobList)
        connect(jobList, SIGNAL(selectedItemChangedSignal(QString)), this, SLOT(getJobID(QString)));
}

YVWosEquJobCompose::~YVWosEquJobCompose()
{
    m_equList->handBack();
    m_jobList->handBack();
}

void YVWosEquJobCompose::changeByStdID(QString stdNo, QString queryType, QString stdCode)
{
    emit sendParamInfo(stdNo, queryType, stdCode);
}

void YVWosEquJobCompose::getShipID(QString shipNo)
{
    emit sendShipID(shipNo);
}

void YVWosEquJobCompose::getJobID(QString jobNo)
{
    emit sendJobID(jobNo);
}

void YVWosEquJobCompose::getEquID(QString compNo)
{
    emit sendEquID(compNo);
}
