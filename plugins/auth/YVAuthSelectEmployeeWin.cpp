#include "YVAuthSelectEmployeeWin.h"

#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include "PsnEmployeeDetailInfo.h"

#include "YVQAction.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"
#include "YVQToolBar.h"

#include <YVQDtoModel.h>

#include <QVBoxLayout>

#include <memory>

namespace {
const YVQRequestSpec kEmployees(QStringLiteral("YVPsnInfoList_GetPsnInfoList"), QStringLiteral("psnEmployeeInfoList"));
} // namespace

YVAuthSelectEmployeeWin::YVAuthSelectEmployeeWin(YVQAppWinBase *owner, QWidget *parent, const QString &deptNo)
    : YVQAppSubWin(parent, Qt::Dialog)
    , m_deptNo(deptNo)
{
    // Sent through the user window, as the panes of that window send theirs.
    m_requests = new YVQPaneRequest(this, owner);
    QVBoxLayout *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    m_toolBar = new YVQToolBar(this);
    m_toolBar->addActionByName(QStringLiteral("OK"), tr("OK"), QStringLiteral("../res/images/ok.png"));
    m_toolBar->addActionByName(QStringLiteral("Refresh"), tr("Refresh"), QStringLiteral("../res/images/refresh.png"));
    m_toolBar->addActionByName(QStringLiteral("Print"), tr("Print"), QStringLiteral("../res/images/print.png"));
    m_table = new YVQTableView(this);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_table);
    setAppLayout(layout);
    resize(600, 400);
    setName(tr("Select Employee"));
    connect(m_toolBar->findActionByName(QStringLiteral("OK")), &QAction::triggered, this,
            &YVAuthSelectEmployeeWin::sendEmployeeInfo);
    connect(m_toolBar->findActionByName(QStringLiteral("Print")), &QAction::triggered, this,
            &YVAuthSelectEmployeeWin::printEmp);
    connect(m_toolBar->findActionByName(QStringLiteral("Refresh")), &QAction::triggered, this,
            &YVAuthSelectEmployeeWin::refresh);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &YVAuthSelectEmployeeWin::nodeDoubleClicked);
    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVAuthSelectEmployeeWin::reply);
    refresh();
}

YVAuthSelectEmployeeWin::~YVAuthSelectEmployeeWin()
{
    if (m_table)
        m_table->setModel(nullptr);
    delete m_model;
}

void YVAuthSelectEmployeeWin::refresh()
{
    if (m_deptNo.isEmpty()) {
        YVQMessageBox::show(this, tr("Warning"), tr("The org can not be null."), tr("The org can not be null."),
                            QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    m_requests->send(kEmployees, QStringLiteral("psn"),
                     {{QStringLiteral("deptNo"), m_deptNo}, {QStringLiteral("queryType"), QStringLiteral("1")}});
}

void YVAuthSelectEmployeeWin::reply(QString requestId, YVQReply *reply)
{
    if (!m_requests->accept(requestId, reply))
        return;
    if (!m_requests->succeeded(requestId, reply))
        return;
    PsnEmployeeDetailInfo prototype;
    prototype.setShowProperties({QStringLiteral("empCd"), QStringLiteral("empName"), QStringLiteral("empSex"),
                                 QStringLiteral("deptName"), QStringLiteral("dutiesName"),
                                 QStringLiteral("empStatName")});
    prototype.setPropertyAlias({{QStringLiteral("empCd"), tr("Employee Code")},
                                {QStringLiteral("empName"), tr("Employee Name")},
                                {QStringLiteral("empSex"), tr("Sex")},
                                {QStringLiteral("deptName"), tr("Department")},
                                {QStringLiteral("dutiesName"), tr("Duties")},
                                {QStringLiteral("empStatName"), tr("Status")}});
    prototype.setBindProperties({QStringLiteral("empNo"), QStringLiteral("empName")});
    std::unique_ptr<YVQDtoModel> model(new YVQDtoModel(this, &prototype));
    QVariant body = reply->bodyData();
    if (!model->fillDataToList(&body)) {
        m_requests->warning(QStringLiteral("Could not do fillDataToList of new data model."));
        return;
    }
    updateModel(model.release());
}

void YVAuthSelectEmployeeWin::updateModel(YVQDtoModel *model)
{
    YVQDtoModel *old = m_model;
    m_table->setModel(model);
    m_model = model;
    delete old;
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {120, 90, 150, 100, 90, 120};
    for (int column = 0; column < 6; ++column)
        m_table->setColumnWidth(column, widths[column]);
    if (model->rowCount() > 0)
        m_table->setCurrentIndex(model->index(0, 0));
}

void YVAuthSelectEmployeeWin::sendEmployeeInfo()
{
    const QModelIndex index = m_table->currentIndex();
    const QVariantMap row =
        index.isValid() && m_table->model() ? index.data(YVQDtoModel::KeyRole).toMap() : QVariantMap();
    const QString empNo = row.value(QStringLiteral("empNo")).toString();
    if (empNo.isEmpty()) {
        YVQMessageBox::show(this, tr("Warning"), tr("The employee number can not be null."),
                            tr("The employee number can not be null."), QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    emit sendEmployeeSignal(empNo, row.value(QStringLiteral("empName")).toString());
    close();
}

void YVAuthSelectEmployeeWin::nodeDoubleClicked(const QModelIndex &)
{
    sendEmployeeInfo();
}

void YVAuthSelectEmployeeWin::printEmp() {}
