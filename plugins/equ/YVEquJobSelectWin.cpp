#include "YVEquJobSelectWin.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"
#include "YVQToolBar.h"

#include "EquIndustryStd.h"
#include "EquPmsInfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

YVEquPmsTree::YVEquPmsTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent,
          YVQRequestSpec(QStringLiteral("YVEquPmsTree_GetPmsTree"), QStringLiteral("equIndustryStdList")),
          QStringLiteral("equ"), [] {
              auto *node = new EquIndustryStd;
              node->setKeyProperty(QStringLiteral("stdNo"));
              node->setShowProperties({QStringLiteral("stdName")});
              node->setBindProperties({});
              return node;
          })
{
    setObjectName(QStringLiteral("pmsTree"));
    toolBar()->hide();
    m_children = new QCheckBox(tr("Display Child Job"), this);
    m_children->setObjectName(QStringLiteral("displayChildJob"));
    toolBarRow()->insertWidget(0, m_children);
    connect(m_children, &QCheckBox::clicked, this, &YVEquPmsTree::refreshTree);
    connect(this, &YVQRecordTreePane::nodeSelected, this, [this](const QVariant &node) {
        const QString number = node.typeId() == QMetaType::QVariantMap
                                   ? node.toMap().value(QStringLiteral("stdNo")).toString()
                                   : node.toString();
        emit selectedItemChangedSignal(number,
                                       m_children->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

YVQRecordFamily YVEquPmsList::pmsFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquPmsInfo;
    };
    f.keyProperty = QStringLiteral("pmsCd");
    f.columns = {{QStringLiteral("pmsCd"), QT_TRANSLATE_NOOP("YVEquPmsList", "Pms. Code"), 100},
                 {QStringLiteral("pmsNmCn"), QT_TRANSLATE_NOOP("YVEquPmsList", "Pms. Chinese Name"), 120},
                 {QStringLiteral("pmsWork"), QT_TRANSLATE_NOOP("YVEquPmsList", "Pms. Work"), 260},
                 {QStringLiteral("pmsWorkCycle"), QT_TRANSLATE_NOOP("YVEquPmsList", "Pms. Work Cycle"), 80},
                 {QStringLiteral("pmsWorkCycleUnitName"),
                  QT_TRANSLATE_NOOP("YVEquPmsList", "Pms. Work Cycle Unit"), 80}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YVEquPmsList_GetPmsList"), QStringLiteral("equPmsInfoList")};
    f.detailGet = {QStringLiteral("YVEquPmsDetail_GetPmsDetail"), QStringLiteral("equPmsInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVEquPmsDetail", "Failed to get the equipment's detail info.");
    using F = YVQFieldSpec;
    f.detailFields = {
        {QStringLiteral("pmsCd"), QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. code"), 0, 0},
        {QStringLiteral("pmsNmCn"), QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. chinese name"), 0, 2},
        {QStringLiteral("pmsNmEn"), QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. english name"), 1, 0},
        {QStringLiteral("pmsSort"), QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. sort"), 1, 2},
        {QStringLiteral("pmsWorkCycleBerr"), QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work cycle berr."), 2,
         0},
        {QStringLiteral("pmsWorkCycleFerr"), QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work cycle ferr."), 2,
         2},
        {QStringLiteral("pmsWorkCycle"), QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work cycle"), 3, 0},
        {QStringLiteral("pmsWorkCycleUnitName"), QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work cycle unit"),
         3, 2},
        {QStringLiteral("pmsWork"), QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work"), 4, 0, 3, F::Memo},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVEquPmsDetail", "Memo"), 5, 0, 3, F::Memo}};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVEquPmsList::YVEquPmsList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("templates"), owner, parent, pmsFamily())
{
    setObjectName(QStringLiteral("pmsList"));
    getToolbar()->hide();
}

void YVEquPmsList::changeByKey(QString pmsTreeID, QString typeID)
{
    // A tree without nodes names none: the templates on show stay.
    if (pmsTreeID.isEmpty() || typeID.isEmpty())
        return;
    m_node = pmsTreeID;
    m_flag = typeID;
    setListParam(QStringLiteral("stdNo"), pmsTreeID);
    setListParam(QStringLiteral("queryType"), typeID);
    refreshList();
}

bool YVEquPmsList::readyToLoad() const
{
    return !m_node.isEmpty() && !m_flag.isEmpty();
}

YVEquPmsDetail::YVEquPmsDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVEquPmsList::pmsFamily())
{
    setObjectName(QStringLiteral("pmsDetail"));
}

YVEquJobSelectWin::YVEquJobSelectWin(YVQAppWinBase *owner, QWidget *parent, const QVariant &)
    : YVQAppSubWin(parent, Qt::Dialog)
{
    Q_UNUSED(owner);
    setName(tr("Select Job"));
    m_toolBar = new YVQToolBar(this);
    m_toolBar->addActionByName(QStringLiteral("YVQSYSACTION_RESET"), tr("OK"),
                               QStringLiteral("../res/images/ok.png"));
    m_toolBar->addActionByName(QStringLiteral("YVQSYSACTION_REFRESH"), tr("Refresh"),
                               QStringLiteral("../res/images/refresh.png"));
    YVQAction *ok = m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_RESET"));
    ok->setEnabled(false);

    m_tree = new YVEquPmsTree(this, this);
    m_list = new YVEquPmsList(this, this);
    m_detail = new YVEquPmsDetail(this, this);
    m_detail->setFixedHeight(270);
    auto *right = new QSplitter(Qt::Vertical);
    right->addWidget(m_list);
    right->addWidget(m_detail);
    auto *split = new QSplitter(Qt::Horizontal);
    split->addWidget(m_tree);
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    auto *row = new QHBoxLayout;
    row->addWidget(split);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_toolBar);
    layout->addLayout(row);
    setAppLayout(layout);
    resize(900, 600);

    connect(ok, &QAction::triggered, this, &YVEquJobSelectWin::selected);
    connect(m_list->getTableView(), &QAbstractItemView::doubleClicked, this, &YVEquJobSelectWin::selected);
    connect(m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")), &QAction::triggered, this,
            &YVEquJobSelectWin::refresh);
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, this, &YVEquJobSelectWin::setJobId);
    connect(m_tree, &YVEquPmsTree::selectedItemChangedSignal, m_list, &YVEquPmsList::changeByKey);
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, m_detail, &YVEquPmsDetail::changeByKey);
}

void YVEquJobSelectWin::setJobId(QString jobID)
{
    // An emptied list leaves nothing to confirm: the template no longer on show is forgotten.
    m_pmsCd = jobID;
    m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_RESET"))->setEnabled(!jobID.isEmpty());
}

void YVEquJobSelectWin::selected()
{
    if (m_pmsCd.isEmpty()) {
        YVQMessageBox::warning(this, tr("Warning"), tr("Please select a job."), QMessageBox::Ok);
    } else {
        emit sendJobSignal(m_pmsCd);
    }
    close();
}

void YVEquJobSelectWin::refresh()
{
    m_tree->refreshTree();
    m_list->refreshList();
}
