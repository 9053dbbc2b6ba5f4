#include "YVEquCmnWin.h"

#include "YVEquCwbtTree.h"
#include "YVEquInfoDetail.h"
#include "YVEquInfoList.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"
#include "YVQToolBar.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

YVEquCmnWin::YVEquCmnWin(YVQAppWinBase *owner, QWidget *parent, const QVariant &param)
    : YVQAppSubWin(parent, Qt::Dialog)
    , m_param(param)
{
    Q_UNUSED(owner);
    setName(tr("Select Equipment"));
    m_toolBar = new YVQToolBar(this);
    m_toolBar->addActionByName(QStringLiteral("OK"), tr("OK"), QStringLiteral("../res/images/ok.png"));
    m_toolBar->addActionByName(QStringLiteral("YVQSYSACTION_REFRESH"), tr("Refresh"),
                               QStringLiteral("../res/images/refresh.png"));
    m_toolBar->findActionByName(QStringLiteral("OK"))->setEnabled(false);

    // The panes work through the picker: their requests and answers are the picker's own.
    m_tree = new YVEquCwbtTree(this, this);
    m_tree->setRequestInfo(QStringLiteral("equ"), QStringLiteral("YVEquCwbtTree_GetNoStandardTreeList"),
                           QStringLiteral("equIndustryStdList"), tr("Include Child Equ."));
    m_tree->hideToolBar();
    m_list = new YVEquInfoList(this, this, true);
    m_list->getToolbar()->hide();
    m_detail = new YVEquInfoDetail(this, this);
    m_detail->setFixedHeight(300);

    auto *right = new QSplitter(Qt::Vertical);
    right->addWidget(m_list);
    right->addWidget(m_detail);
    auto *split = new QSplitter(Qt::Horizontal);
    split->addWidget(m_tree);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(split);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_toolBar);
    layout->addLayout(row);
    setAppLayout(layout);
    resize(900, 600);

    connect(m_toolBar->findActionByName(QStringLiteral("OK")), &QAction::triggered, this,
            &YVEquCmnWin::selected);
    connect(m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")), &QAction::triggered, this,
            &YVEquCmnWin::refresh);
    connect(m_list->getTableView(), &QAbstractItemView::doubleClicked, this, &YVEquCmnWin::selected);
    connect(m_list, &YVEquInfoList::selectedEquInfo, this, &YVEquCmnWin::setEqu);
    connect(this, &YVEquCmnWin::sendShipSignal, m_tree, &YVEquCwbtTree::changeByShipID);
    connect(this, &YVEquCmnWin::sendShipSignal, m_list, &YVEquInfoList::changeByShip);
    if (!m_param.toString().isEmpty())
        emit sendShipSignal(m_param.toString());
    connect(m_tree, &YVEquCwbtTree::selectedItemChangedSignalThree, m_list, &YVEquInfoList::changeByStdID);
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, m_detail, &YVEquInfoDetail::changeByKey);
}

void YVEquCmnWin::setEqu(QString compNo, QString compName)
{
    // The pick follows what the list shows: a list that empties takes the pick with it, so OK
    // never hands back an equipment no longer on screen.
    m_compNo = compNo;
    m_compName = compNo.isEmpty() ? QString() : compName;
    m_toolBar->findActionByName(QStringLiteral("OK"))->setEnabled(!compNo.isEmpty());
}

void YVEquCmnWin::selected()
{
    if (m_compNo.isEmpty()) {
        const QString text = tr("Please select a equipmet.");
        YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
    } else {
        emit sendEquInfoSignal(m_compNo, m_compName);
    }
    close();
}

void YVEquCmnWin::refresh()
{
    m_tree->refreshTree();
    m_list->refreshList();
}

void YVEquCmnWin::printPage() {}
