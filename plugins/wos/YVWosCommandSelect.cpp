#include "YVWosCommandSelect.h"

#include "YVWosArrange.h"
#include "YVWosCancelEdit.h"
#include "YVWosCompleteEdit.h"
#include "YVWosCurInfoAdd.h"
#include "YVWosDefectEdit.h"
#include "YVWosInfoAdd.h"
#include "YVWosStatus.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDateEdit.h"
#include "YVQLabel.h"
#include "YVQMessageBox.h"
#include "YVQRadioButton.h"
#include "YVQToolBar.h"

#include <YVQDtoRtn.h>

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const YVQRequestSpec kFile(QStringLiteral("YVWosCommandSelect_WosFile"));
const QString kModule = QStringLiteral("wos");

bool isOneOf(const QString &code, std::initializer_list<const char *> codes)
{
    for (const char *c : codes) {
        if (code == QLatin1String(c))
            return true;
    }
    return false;
}
} // namespace

YVWosCommandSelect::YVWosCommandSelect(YVQAppWinBase *owner, QWidget *parent, bool managementMode)
    : YVQWidget(parent)
    , m_owner(owner)
    , m_management(managementMode)
{
    setObjectName(QStringLiteral("wosCommandSelect"));
    m_requests = new YVQPaneRequest(this, owner);

    QVBoxLayout *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    QHBoxLayout *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    outer->addLayout(row);

    QGroupBox *group = new QGroupBox(this);
    group->setContentsMargins(20, 3, 20, 3);
    QHBoxLayout *groupRow = new QHBoxLayout(group);
    groupRow->setContentsMargins(6, 3, 6, 3);
    m_shipSelect = new YVQShipSelect(owner, this, QVariant());
    m_shipSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The ship shown at start is taken at once; the connections come last, so this sends nothing.
    changeByShip(m_shipSelect->getShipNo());
    groupRow->addWidget(m_shipSelect);
    YVQLabel *gap = new YVQLabel(this);
    gap->setFixedWidth(20);
    groupRow->addWidget(gap);
    m_week = new YVQRadioButton(group);
    m_week->setObjectName(QStringLiteral("wosWeek"));
    m_week->setText(tr("Week"));
    m_month = new YVQRadioButton(group);
    m_month->setObjectName(QStringLiteral("wosMonth"));
    m_month->setText(tr("Month"));
    m_month->setChecked(true);
    m_onDate = new YVQRadioButton(group);
    m_onDate->setObjectName(QStringLiteral("wosOnDate"));
    m_date = new YVQDateEdit(group);
    m_date->setObjectName(QStringLiteral("wosDate"));
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setDate(QDate::currentDate());
    m_date->setCurrentSection(QDateTimeEdit::YearSection);
    m_date->setCalendarPopup(true);
    m_date->setStatusTip(tr("Please select date of the wos."));
    m_date->setEnabled(false);
    // The box's own size hint leaves no room for the calendar button: keep the whole date readable.
    m_date->setMinimumWidth(m_date->fontMetrics().horizontalAdvance(QStringLiteral("8888-88-88")) + 40);
    m_ago = new YVQLabel(tr("Ago"), group);
    m_ago->setAlignment(Qt::AlignVCenter);
    m_ago->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_ago->setEnabled(false);
    m_all = new YVQRadioButton(group);
    m_all->setObjectName(QStringLiteral("wosAll"));
    m_all->setText(tr("All"));
    // The closed view opens on every closed work order, so it lists them at once.
    if (!m_management)
        m_all->setChecked(true);
    for (QWidget *w : {static_cast<QWidget *>(m_week), static_cast<QWidget *>(m_month),
                       static_cast<QWidget *>(m_onDate), static_cast<QWidget *>(m_date),
                       static_cast<QWidget *>(m_ago), static_cast<QWidget *>(m_all)})
        groupRow->addWidget(w);
    row->addWidget(group);
    row->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));

    // The colour legend of the mode's statuses.
    for (const YVWosStatus::Entry &entry : YVWosStatus::entries(m_management)) {
        YVQLabel *swatch = new YVQLabel(this);
        swatch->setFixedSize(15, 15);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Active, QPalette::Window, entry.colour);
        palette.setColor(QPalette::Inactive, QPalette::Window, entry.colour);
        swatch->setPalette(palette);
        swatch->setAutoFillBackground(true);
        YVQLabel *legend = new YVQLabel(tr(entry.legend), this);
        legend->setAlignment(Qt::AlignCenter);
        legend->setObjectName(QStringLiteral("legend_") + QLatin1String(entry.code));
        const bool wide = QLatin1String(entry.code) == QLatin1String(m_management ? "200004" : "200005");
        // Wide enough for the translated text, never narrower than the legend's own size.
        legend->setMinimumSize(wide ? 60 : 30, 18);
        legend->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(swatch);
        row->addWidget(legend);
    }
    m_optType = m_management ? QStringLiteral("1") : QStringLiteral("0");

    m_toolBar = new YVQToolBar(this);
    outer->addWidget(m_toolBar);
    buildToolBar();

    connect(m_shipSelect, &YVQShipSelect::shipChanged, this, [this](const QString &shipNo) { changeByShip(shipNo); });
    for (YVQRadioButton *radio : {m_week, m_month, m_onDate, m_all})
        connect(radio, &QRadioButton::toggled, this, &YVWosCommandSelect::reactToToggle);
    connect(m_onDate, &QRadioButton::toggled, m_date, &QWidget::setEnabled);
    connect(m_onDate, &QRadioButton::toggled, m_ago, &QWidget::setEnabled);
    connect(m_date, &QDateEdit::dateChanged, this, &YVWosCommandSelect::dateChangedSlot);
    connect(this, &YVWosCommandSelect::sendShipChangedSignal, this, &YVWosCommandSelect::refreshInfoList);
    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVWosCommandSelect::reply);
}

YVWosCommandSelect::~YVWosCommandSelect() = default;

void YVWosCommandSelect::addCommand(const char *name, const char *text, const char *icon, const char *right,
                                    void (YVWosCommandSelect::*slot)(), bool separatorBefore)
{
    if (separatorBefore)
        m_toolBar->addSeparator();
    m_toolBar->addActionByName(QLatin1String(name), tr(text), QLatin1String(icon), QLatin1String(right));
    if (YVQAction *action = m_toolBar->findActionByName(QLatin1String(name)))
        connect(action, &QAction::triggered, this, slot);
}

void YVWosCommandSelect::buildToolBar()
{
    if (m_management) {
        addCommand(QT_TR_NOOP("Arrange"), QT_TR_NOOP("Arrange"), "../res/images/arrange.png",
                   "WOS_COMMANSELECT_ARRANGE", &YVWosCommandSelect::changeArrangeStatus);
        addCommand(QT_TR_NOOP("Defect"), QT_TR_NOOP("Defect"), "../res/images/defect.png", "WOS_COMMANSELECT_DEFECT",
                   &YVWosCommandSelect::changeDefectStatus);
        addCommand(QT_TR_NOOP("Finish"), QT_TR_NOOP("Finish"), "../res/images/complete.png",
                   "WOS_COMMANSELECT_FINISH", &YVWosCommandSelect::changeFinishStatus);
        // Leaving a work order out is a right of its own, not the defect's.
        addCommand(QT_TR_NOOP("Legacy"), QT_TR_NOOP("Legacy"), "../res/images/leaveOut.png",
                   "WOS_COMMANSELECT_LEGACY", &YVWosCommandSelect::changeLeaveStatus);
        addCommand(QT_TR_NOOP("Cancel"), QT_TR_NOOP("Cancel"), "../res/images/cancel.png", "WOS_COMMANSELECT_CANCLE",
                   &YVWosCommandSelect::changeCancelStatus);
        addCommand(QT_TR_NOOP("Add CurWos"), QT_TR_NOOP("Add CurWos"), "../res/images/addTempWos.png",
                   "WOS_COMMANSELECT_ADDCURWOS", &YVWosCommandSelect::openAddWin, true);
        addCommand(QT_TR_NOOP("Edit CurWos"), QT_TR_NOOP("Edit CurWos"), "../res/images/edit.png",
                   "WOS_COMMANSELECT_EDITCURWOS", &YVWosCommandSelect::openEditWin);
    } else {
        addCommand(QT_TR_NOOP("Arrange Again"), QT_TR_NOOP("Arrange Again"), "../res/images/arrange.png",
                   "WOS_COMMANSELECT_ARRANGEAGAIN", &YVWosCommandSelect::changeArrangeAgainStatus);
        addCommand(QT_TR_NOOP("Defect Add"), QT_TR_NOOP("Defect Add"), "../res/images/defect.png",
                   "WOS_COMMANSELECT_DEFECTADD", &YVWosCommandSelect::changeDefectAddStatus);
        addCommand(QT_TR_NOOP("Filed"), QT_TR_NOOP("Filed"), "../res/images/filed.png", "WOS_COMMANSELECT_FILED",
                   &YVWosCommandSelect::changeFileStatus, true);
        addCommand(QT_TR_NOOP("Add RepWorkOrder"), QT_TR_NOOP("Add RepWorkOrder"), "../res/images/repairAdd.png",
                   "WOS_COMMANSELECT_ADDREPWORKORDER", &YVWosCommandSelect::openRepProjectWin, true);
    }
    addCommand(QT_TR_NOOP("Refresh"), QT_TR_NOOP("Refresh"), "../res/images/refresh.png", "WOS_COMMANSELECT_REFRESH",
               &YVWosCommandSelect::refreshInfoList, true);
    m_toolBar->addSeparator();
    m_toolBar->addActionByName(QStringLiteral("Print"), YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_PRINT"), m_toolBar),
                               QStringLiteral("WOS_COMMANSELECT_PRINT"));
    if (YVQAction *print = m_toolBar->findActionByName(QStringLiteral("Print")))
        connect(print, &QAction::triggered, this, &YVWosCommandSelect::openSelfPrintDlg);
}

bool YVWosCommandSelect::isManagementMode() const
{
    return m_management;
}

QString YVWosCommandSelect::shipNo() const
{
    return m_shipNo;
}

QString YVWosCommandSelect::selectedWoNo() const
{
    return m_woNo;
}

YVQShipSelect *YVWosCommandSelect::shipSelect() const
{
    return m_shipSelect;
}

YVQToolBar *YVWosCommandSelect::toolBar() const
{
    return m_toolBar;
}

void YVWosCommandSelect::enable(const char *name, bool enabled)
{
    if (YVQAction *action = m_toolBar->findActionByName(QLatin1String(name)))
        action->setEnabled(enabled);
}

void YVWosCommandSelect::clearSelection()
{
    m_woNo.clear();
    m_woStatusCd.clear();
    m_woDept.clear();
    m_stdName.clear();
    m_woIsarchive.clear();
    // Nothing chosen: no command may act on a work order that is no longer listed.
    for (const char *name : {"Arrange", "Defect", "Finish", "Legacy", "Cancel", "Edit CurWos", "Arrange Again",
                             "Defect Add", "Filed"})
        enable(name, false);
}

void YVWosCommandSelect::setWosID(QString woNo, QString woStatusCd, QString woDept, QString stdName,
                                  QString woIsarchive)
{
    if (woNo.isEmpty()) {
        clearSelection();
        return;
    }
    m_woNo = woNo;
    m_woStatusCd = woStatusCd;
    m_woDept = woDept;
    m_stdName = stdName;
    m_woIsarchive = woIsarchive;
    if (m_management) {
        const bool open = isOneOf(woStatusCd, {"100001", "100002", "100003"});
        const bool arranged = isOneOf(woStatusCd, {"100004", "200004"});
        if (!open && !arranged)
            return;
        for (const char *name : {"Arrange", "Edit CurWos", "Legacy", "Cancel"})
            enable(name, open);
        enable("Defect", arranged);
        enable("Finish", arranged);
        if (YVQAction *finish = m_toolBar->findActionByName(QStringLiteral("Finish")))
            finish->setText(woStatusCd == QLatin1String("200004") ? tr("Improve") : tr("Finish"));
        return;
    }
    enable("Arrange Again", true);
    enable("Defect Add", !isOneOf(woStatusCd, {"100005", "100006"}));
    // Only a work order not filed yet can be filed.
    enable("Filed", woIsarchive == QLatin1String("0"));
}

void YVWosCommandSelect::changeByShip(QString shipNo)
{
    if (!shipNo.isEmpty() && shipNo != m_shipNo) {
        m_shipNo = shipNo;
        // The work order chosen belongs to the ship left behind.
        if (m_toolBar)
            clearSelection();
    }
    emit sendShipChangedSignal();
}

void YVWosCommandSelect::setShipID(QString shipNo)
{
    m_shipNo = shipNo;
}

void YVWosCommandSelect::confirmToSearch(QString woNo, int mode)
{
    if (m_shipNo.isEmpty())
        return;
    QString range;
    QString date;
    if (m_all->isChecked())
        range = QStringLiteral("0");
    else if (m_week->isChecked())
        range = QStringLiteral("1");
    else if (m_month->isChecked())
        range = QStringLiteral("2");
    else if (m_onDate->isChecked())
        date = m_date->date().toString(QStringLiteral("yyyy-MM-dd"));
    emit wosCommandSignal(woNo, mode, range, date, m_shipNo, m_optType);
}

void YVWosCommandSelect::refreshInfoList()
{
    confirmToSearch(QString(), 0);
}

void YVWosCommandSelect::reactToToggle(bool checked)
{
    if (checked)
        refreshInfoList();
}

void YVWosCommandSelect::dateChangedSlot(QDate)
{
    refreshInfoList();
}

void YVWosCommandSelect::warn(const QString &text, const QString &detail)
{
    YVQMessageBox::show(this, tr("Warning"), text, detail.isEmpty() ? text : detail, QMessageBox::Warning,
                        QMessageBox::Ok, QMessageBox::Ok);
}

bool YVWosCommandSelect::needWorkOrder(const QString &text)
{
    if (!m_woNo.isEmpty())
        return true;
    warn(text);
    return false;
}

void YVWosCommandSelect::showSubWin(YVQAppSubWin *window)
{
    if (!window)
        return;
    if (m_owner)
        m_owner->addChildWin(window);
    // Not modal: several dialogs may be open while the list stays usable.
    window->setWindowModality(Qt::NonModal);
    window->show();
}

void YVWosCommandSelect::changeArrangeStatus()
{
    if (!needWorkOrder(tr("Please select a wos. to change status.")))
        return;
    auto *dialog = new YVWosArrange(m_owner, m_owner, m_woNo, true, m_shipNo);
    connect(dialog, &YVWosArrange::arrangeStatusUpdateSignal, this, &YVWosCommandSelect::confirmToSearch);
    showSubWin(dialog);
}

void YVWosCommandSelect::changeArrangeAgainStatus()
{
    if (!needWorkOrder(tr("Please select a wos. to change status.")))
        return;
    auto *dialog = new YVWosArrange(m_owner, m_owner, m_woNo, false, m_shipNo);
    connect(dialog, &YVWosArrange::arrangeStatusUpdateSignal, this, &YVWosCommandSelect::confirmToSearch);
    showSubWin(dialog);
}

void YVWosCommandSelect::changeCancelStatus()
{
    if (!needWorkOrder(tr("Please select a wos. to change status.")))
        return;
    auto *dialog = new YVWosCancelEdit(m_owner, m_owner, 0, m_woNo);
    connect(dialog, &YVWosCancelEdit::wosCancelEditSignal, this, &YVWosCommandSelect::confirmToSearch);
    showSubWin(dialog);
}

void YVWosCommandSelect::changeLeaveStatus()
{
    if (!needWorkOrder(tr("Please select a wos. to change status.")))
        return;
    auto *dialog = new YVWosCancelEdit(m_owner, m_owner, 1, m_woNo);
    connect(dialog, &YVWosCancelEdit::wosCancelEditSignal, this, &YVWosCommandSelect::confirmToSearch);
    showSubWin(dialog);
}

void YVWosCommandSelect::changeDefectStatus()
{
    if (!needWorkOrder(tr("Please select a wos. to change status.")))
        return;
    auto *dialog = new YVWosDefectEdit(m_owner, m_owner, m_woNo, true);
    connect(dialog, &YVWosDefectEdit::wosDefectEditSignal, this, &YVWosCommandSelect::confirmToSearch);
    showSubWin(dialog);
}

void YVWosCommandSelect::changeDefectAddStatus()
{
    if (!needWorkOrder(tr("Please select a wos. to change status.")))
        return;
    auto *dialog = new YVWosDefectEdit(m_owner, m_owner, m_woNo, false);
    connect(dialog, &YVWosDefectEdit::wosDefectEditSignal, this, &YVWosCommandSelect::confirmToSearch);
    showSubWin(dialog);
}

void YVWosCommandSelect::changeFinishStatus()
{
    if (!needWorkOrder(tr("Please select a wos. to change status.")))
        return;
    auto *dialog = new YVWosCompleteEdit(m_owner, m_owner, m_woNo, m_woStatusCd);
    connect(dialog, &YVWosCompleteEdit::wosCompleteEditSignal, this, &YVWosCommandSelect::confirmToSearch);
    showSubWin(dialog);
}

void YVWosCommandSelect::openAddWin()
{
    if (m_shipNo.isEmpty()) {
        warn(tr("Please select a ship at first."));
        return;
    }
    auto *dialog = new YVWosCurInfoAdd(m_owner, m_owner, m_shipNo);
    // The new work order is selected once the list has it.
    connect(dialog, &YVQRecordDialog::updatedSignal, this, [this](const QString &woNo) { confirmToSearch(woNo, 1); });
    showSubWin(dialog);
}

void YVWosCommandSelect::openEditWin()
{
    if (!needWorkOrder(tr("Please select edited wos")))
        return;
    if (m_shipNo.isEmpty()) {
        warn(tr("Please select a ship at first."));
        return;
    }
    auto *dialog = new YVWosInfoAdd(m_owner, m_owner, m_woNo, m_woDept, m_stdName, true, m_shipNo);
    connect(dialog, &YVWosInfoAdd::wosEditUpdateSignal, this, &YVWosCommandSelect::confirmToSearch);
    showSubWin(dialog);
}

void YVWosCommandSelect::changeFileStatus()
{
    if (!needWorkOrder(tr("Please select a wos. to file.")))
        return;
    if (m_woIsarchive == QLatin1String("1")) {
        warn(tr("This work order can't be filed since it has been filed."));
        return;
    }
    if (m_woIsarchive != QLatin1String("0"))
        return;
    const int answer = YVQMessageBox::question(this, tr("Confirm"), tr("Are you sure to file the work order?"),
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    // The list is searched again when the server has answered, so it shows the filed state.
    m_requests->send(kFile, kModule, {{QStringLiteral("woNo"), m_woNo}}, YVQPaneRequest::Once);
}

void YVWosCommandSelect::reply(QString requestId, YVQReply *reply)
{
    if (!reply || !m_requests->accept(requestId, reply))
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    const QString text = tr("A work order has been filed successfully.");
    YVQMessageBox::show(this, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    confirmToSearch(m_woNo, 1);
}

void YVWosCommandSelect::openRepProjectWin()
{
    YVQWorkbench *workbench = YVQWorkbench::instance();
    YVQApp *repair = workbench ? workbench->findAppByKey(QStringLiteral("Yorvan.TivApp.Rep")) : nullptr;
    if (!repair)
        return;
    repair->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                         QVariantMap{{QStringLiteral("function"), QStringLiteral("REP_ProjectInfo")}});
}

void YVWosCommandSelect::openSelfPrintDlg()
{
    if (m_shipNo.isEmpty()) {
        warn(tr("Please select a ship"), tr("In order to print wos information of ship,please select a ship."));
        return;
    }
    emit sendPrintSignal(tr("YVWosInfo"));
}
