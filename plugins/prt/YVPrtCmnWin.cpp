#include "YVPrtCmnWin.h"

#include "YVQListToolBar.h"

#include "YVPrtInfoDetail.h"
#include "YVPrtInfoList.h"
#include "YVPrtTypeTree.h"

#include "YVQAction.h"
#include "YVQMessageBox.h"
#include "YVQToolBar.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

YVPrtCmnWin::YVPrtCmnWin(YVQAppWinBase *, QWidget *parent)
    : YVQAppSubWin(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("prtCmnWin"));
    auto *mainLayout = new QVBoxLayout;
    mainLayout->setContentsMargins(6, 6, 6, 6);
    m_toolBar = new YVQToolBar(this);
    m_toolBar->addActionByName(QStringLiteral("YVQSYSACTION_RESET"), tr("OK"), QStringLiteral("../res/images/ok.png"));
    m_toolBar->addActionByName(QStringLiteral("YVQSYSACTION_REFRESH"), tr("Refresh"),
                               QStringLiteral("../res/images/refresh.png"));
    m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_RESET"))->setEnabled(false);
    mainLayout->addWidget(m_toolBar);

    m_tree = new YVPrtTypeTree(this, this);
    m_list = new YVPrtInfoList(this, this);
    m_list->getToolbar()->hide();
    m_detail = new YVPrtInfoDetail(this, this);
    m_detail->setFixedHeight(250);
    m_tree->getToolBar()->hide();

    auto *vertical = new QSplitter(Qt::Vertical, this);
    vertical->addWidget(m_list);
    vertical->addWidget(m_detail);
    auto *horizontal = new QSplitter(Qt::Horizontal, this);
    horizontal->addWidget(m_tree);
    horizontal->addWidget(vertical);
    horizontal->setStretchFactor(0, 1);
    horizontal->setStretchFactor(1, 2);
    auto *row = new QHBoxLayout;
    row->addWidget(horizontal);
    mainLayout->addLayout(row);
    setAppLayout(mainLayout);
    resize(900, 600);
    setName(tr("Select Prt"));

    connect(m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_RESET")), &QAction::triggered, this,
            &YVPrtCmnWin::selected);
    connect(m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")), &QAction::triggered, this,
            &YVPrtCmnWin::refresh);
    connect(m_list->getTableView(), &QAbstractItemView::doubleClicked, this, &YVPrtCmnWin::selected);
    connect(m_list, &YVPrtInfoList::selectedPrtInfo, this, &YVPrtCmnWin::setPrt);
    connect(m_tree, &YVPrtTypeTree::selectedItemChangedSignalThree, m_list, &YVPrtInfoList::changeByStdID);
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, m_detail, &YVQRecordDetailPane::changeByKey);
}

void YVPrtCmnWin::setPrt(QString prtNo, QString prtName, QString unitNo)
{
    YVQAction *ok = m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_RESET"));
    if (prtNo.isEmpty()) {
        ok->setEnabled(false);
        return;
    }
    m_prtNo = prtNo;
    m_prtName = prtName;
    m_unitNo = unitNo;
    ok->setEnabled(true);
}

void YVPrtCmnWin::selected()
{
    if (m_prtNo.isEmpty()) {
        const QString text = tr("Please select a part.");
        YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    } else {
        emit sendPrtSignal(m_prtNo, m_unitNo);
        emit sendPrtInfoSignal(m_prtNo, m_prtName, m_unitNo);
    }
    close();
}

void YVPrtCmnWin::refresh()
{
    m_tree->refreshTree();
    m_list->refreshList();
}
