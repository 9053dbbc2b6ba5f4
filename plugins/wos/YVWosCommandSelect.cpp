#include "YVWosCommandSelect.h"
#include "YVQClock.h"

#include "YVWosCurInfoAdd.h"
#include "YVWosInfoList.h"
#include "YVWosWorkflow.h"

#include "YVQAppWinBase.h"
#include "YVQBorrow.h"
#include "YVQFamilyRegistry.h"
#include "YVQPaneRequest.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"
#include "YVQStatusLegend.h"
#include "YVQWorkflowCommands.h"

#include "YVQDateEdit.h"
#include "YVQLabel.h"
#include "YVQMessageBox.h"
#include "YVQRadioButton.h"
#include "YVQSession.h"
#include "YVQToolBar.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// The organisation's units and departments, each with its parent: the ship a department is part
// of is the unit of the ship type above it (its number names the ship).
const YVQRequestSpec kOrganisation =
    YVQRequestSpec(QStringLiteral("YVQDeptTree_GetDeptList"), QStringLiteral("orgInfoList"))
        .inModule(QStringLiteral("psn"));
const QString kShipUnit = QStringLiteral("100004");
} // namespace

YVWosCommandSelect::YVWosCommandSelect(YVQAppWinBase *owner, QWidget *parent, bool managementMode)
    : YVQWidget(parent)
    , m_owner(owner)
    , m_management(managementMode)
{
    setObjectName(QStringLiteral("wosCommandSelect"));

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
    m_date->setDate(YVQClock::today());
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
    for (QWidget *w :
         {static_cast<QWidget *>(m_week), static_cast<QWidget *>(m_month), static_cast<QWidget *>(m_onDate),
          static_cast<QWidget *>(m_date), static_cast<QWidget *>(m_ago), static_cast<QWidget *>(m_all)})
        groupRow->addWidget(w);
    row->addWidget(group);
    row->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));

    // The colour legend of the mode's statuses, then the commands.
    YVQWorkflow workflow = YVWosWorkflow::workflow(m_management);
    row->addWidget(new YVQStatusLegend(workflow, this));
    m_optType = m_management ? QStringLiteral("1") : QStringLiteral("0");

    m_toolBar = new YVQToolBar(this);
    outer->addWidget(m_toolBar);
    if (m_management) {
        workflow.runs(QStringLiteral("ADDCURWOS"), [this](const QVariantMap &) { openAddWin(); });
        workflow.runs(QStringLiteral("EDITCURWOS"), [this](const QVariantMap &) {
            if (m_shipNo.isEmpty())
                warn(tr("Please select a ship at first."));
            else
                m_commands->start(QStringLiteral("EDITCURWOS"));
        });
    } else {
        workflow.runs(QStringLiteral("ADDREPWORKORDER"),
                      [this](const QVariantMap &) { openRepProjectWin(); });
    }
    workflow.runs(QStringLiteral("REFRESH"), [this](const QVariantMap &) {
        // Nothing is listed without a ship: the user is told, not left with an empty list.
        if (m_shipNo.isEmpty())
            warn(tr("Please select a ship at first."));
        refreshInfoList();
    });
    workflow.runs(QStringLiteral("PRINT"), [this](const QVariantMap &) { openSelfPrintDlg(); });
    m_commands = new YVQWorkflowCommands(staticMetaObject, workflow, owner, m_toolBar, this);
    // A changed work order is read again alone, by the list (which selects it again) and by the
    // work station: neither list is read whole for a change to one of its rows.
    connect(m_commands, &YVQWorkflowCommands::transitionDone, this, [](const QString &woNo) {
        if (YVQSession *session = YVQSession::instance())
            session->notifyRecordChanged(QStringLiteral("Yorvan.TivApp.Wos"), woNo);
    });

    connect(m_shipSelect, &YVQShipSelect::shipChanged, this,
            [this](const QString &shipNo) { changeByShip(shipNo); });
    for (YVQRadioButton *radio : {m_week, m_month, m_onDate, m_all})
        connect(radio, &QRadioButton::toggled, this, &YVWosCommandSelect::reactToToggle);
    connect(m_onDate, &QRadioButton::toggled, m_date, &QWidget::setEnabled);
    connect(m_onDate, &QRadioButton::toggled, m_ago, &QWidget::setEnabled);
    connect(m_date, &QDateEdit::dateChanged, this, &YVWosCommandSelect::dateChangedSlot);
    connect(this, &YVWosCommandSelect::sendShipChangedSignal, this, &YVWosCommandSelect::refreshInfoList);
    m_requests = new YVQPaneRequest(this, owner);
    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, [this](const QString &id, YVQReply *reply) {
            if (id == kOrganisation.id && m_requests->accept(id, reply))
                usersShipAnswered(reply);
        });
}

YVWosCommandSelect::~YVWosCommandSelect() = default;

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
    return m_row.value(QStringLiteral("woNo")).toString();
}

YVQShipSelect *YVWosCommandSelect::shipSelect() const
{
    return m_shipSelect;
}

YVQToolBar *YVWosCommandSelect::toolBar() const
{
    return m_toolBar;
}

YVQWorkflowCommands *YVWosCommandSelect::commands() const
{
    return m_commands;
}

void YVWosCommandSelect::setWosID(QString woNo, QString woStatusCd, QString woDept, QString stdName,
                                  QString woIsarchive)
{
    // Nothing chosen: no command may act on a work order that is no longer listed.
    m_row.clear();
    if (!woNo.isEmpty())
        m_row = {{QStringLiteral("woNo"), woNo},
                 {QStringLiteral("woStatusCd"), woStatusCd},
                 {QStringLiteral("woDept"), woDept},
                 {QStringLiteral("stdName"), stdName},
                 {QStringLiteral("woIsarchive"), woIsarchive},
                 {QStringLiteral("shipNo"), m_shipNo}};
    m_commands->setRow(m_row);
}

void YVWosCommandSelect::changeByShip(QString shipNo)
{
    if (!shipNo.isEmpty() && shipNo != m_shipNo) {
        m_shipNo = shipNo;
        // The work order chosen belongs to the ship left behind.
        if (m_commands)
            setWosID(QString(), QString(), QString(), QString(), QString());
    }
    emit sendShipChangedSignal();
}

void YVWosCommandSelect::setShipID(QString shipNo)
{
    m_shipNo = shipNo;
}

void YVWosCommandSelect::confirmToSearch(QString woNo, int mode)
{
    // After a change of a work order the work station's pending work follows it too.
    if (!woNo.isEmpty())
        if (YVQSession *session = YVQSession::instance())
            session->notifyRecordsChanged(QStringLiteral("Yorvan.TivApp.Wos"));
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

void YVWosCommandSelect::firstSearch()
{
    // The search follows once the user's ship is known (or known to be none).
    if (m_shipNo.isEmpty() && askUsersShip())
        return;
    // The closed view's first search names no period, so it lists every closed work order at once;
    // the month chosen on the strip counts from the next search on.
    if (m_management)
        confirmToSearch(QString(), 1);
    else if (!m_shipNo.isEmpty())
        emit wosCommandSignal(QString(), 1, QString(), QString(), m_shipNo, m_optType);
}

bool YVWosCommandSelect::askUsersShip()
{
    const YVQSession *session = YVQSession::instance();
    if (m_usersShipAsked || !session || session->getIsShip() ||
        YVQSession::sessionValue(QStringLiteral("DEPART_NO")).isEmpty())
        return false;
    m_usersShipAsked = true;
    return m_requests->send(kOrganisation, kOrganisation.module, {});
}

void YVWosCommandSelect::usersShipAnswered(YVQReply *reply)
{
    QHash<QString, QVariantMap> units;
    if (m_requests->succeeded(kOrganisation.id, reply)) {
        for (const QVariant &row : reply->bodyData().toList()) {
            const QVariantMap unit = row.toMap();
            units.insert(unit.value(QStringLiteral("stdNo")).toString(), unit);
        }
    }
    // Up from the user's department, at most once through each unit.
    QString at = YVQSession::sessionValue(QStringLiteral("DEPART_NO"));
    for (qsizetype step = 0; m_shipNo.isEmpty() && units.contains(at) && step < units.size(); ++step) {
        const QVariantMap unit = units.value(at);
        const QString ship = unit.value(QStringLiteral("orgEntityNo")).toString();
        if (unit.value(QStringLiteral("orgTypeCd")).toString() == kShipUnit && !ship.isEmpty()) {
            // Shown and taken as if picked, the first search to follow.
            const QSignalBlocker quiet(m_shipSelect);
            m_shipSelect->changeByKey(ship, unit.value(QStringLiteral("stdName")).toString());
            m_shipNo = ship;
        }
        at = unit.value(QStringLiteral("stdParent")).toString();
    }
    firstSearch();
}

void YVWosCommandSelect::reactToToggle(bool checked)
{
    if (checked)
        refreshInfoList();
}

void YVWosCommandSelect::warn(const QString &text, const QString &detail)
{
    YVQMessageBox::show(this, tr("Warning"), text, detail.isEmpty() ? text : detail, QMessageBox::Warning,
                        QMessageBox::Ok, QMessageBox::Ok);
}

void YVWosCommandSelect::openAddWin()
{
    if (m_shipNo.isEmpty()) {
        warn(tr("Please select a ship at first."));
        return;
    }
    auto *dialog = new YVWosCurInfoAdd(m_owner, m_owner, m_shipNo);
    // The new work order is selected once the list has it.
    connect(dialog, &YVQRecordDialog::updatedSignal, this,
            [this](const QString &woNo) { confirmToSearch(woNo, 1); });
    if (m_owner)
        m_owner->addChildWin(dialog);
    // Not modal: several dialogs may be open while the list stays usable.
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
}

void YVWosCommandSelect::openRepProjectWin()
{
    YVQBorrow::openOrTell(this, tr("Add RepWorkOrder"), QStringLiteral("Yorvan.TivApp.Rep"),
                          QStringLiteral("REP_ProjectInfo"));
}

void YVWosCommandSelect::openSelfPrintDlg()
{
    if (m_shipNo.isEmpty()) {
        warn(tr("Please select a ship"),
             tr("In order to print wos information of ship,please select a ship."));
        return;
    }
    emit sendPrintSignal(tr("YVWosInfo"));
}

namespace {
// The strip's commands over the work orders of either list.
const YVQWorkflowJoin<YVWosCommandSelect> joinOpenCommands([] { return YVWosInfoList::family(true); },
                                                           [] { return YVWosWorkflow::workflow(true); },
                                                           QStringLiteral("management"));
const YVQWorkflowJoin<YVWosCommandSelect> joinClosedCommands([] { return YVWosInfoList::family(false); },
                                                             [] { return YVWosWorkflow::workflow(false); },
                                                             QStringLiteral("trace"));
} // namespace
