#include "YVWosInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosCommandSelect.h"
#include "YVWosWorkflow.h"

#include "YVQListToolBar.h"
#include "YVQTableView.h"
#include "YVQWorkflowCommands.h"

#include <YVQDtoModel.h>

#include <QBoxLayout>
#include <QCoreApplication>

#include "WosWorkOrderList.h"

YVQRecordFamily YVWosInfoList::family(bool openMode)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.record = [] {
        return new WosWorkOrderList;
    };
    f.keyProperty = QStringLiteral("woNo");
    f.bound = {QStringLiteral("compNo"),    QStringLiteral("woStatusCd"),  QStringLiteral("woDept"),
               QStringLiteral("stdName"),   QStringLiteral("woIsarchive"), QStringLiteral("woPlanDate"),
               QStringLiteral("woName"),    QStringLiteral("compName"),    QStringLiteral("woCd"),
               QStringLiteral("woContent"), QStringLiteral("jobClassName")};
    f.columns = {YVQColumnSpec("woCd", QT_TR_NOOP("Wos. Code")).wide(130),
                 YVQColumnSpec("woName", QT_TR_NOOP("Wos. Name")).wide(160),
                 YVQColumnSpec("compName", QT_TR_NOOP("comp. Name")).wide(100),
                 YVQColumnSpec("pmsCd", QT_TR_NOOP("Pms. Code")).wide(80),
                 YVQColumnSpec("shipDutiesName", QT_TR_NOOP("Ship Duties Name")).wide(110),
                 YVQColumnSpec("stdName", QT_TR_NOOP("Wos. Department")).wide(120),
                 YVQColumnSpec("woPlanDate", QT_TR_NOOP("Wos. Plan Date")).wide(100),
                 YVQColumnSpec("woArrangeDate", QT_TR_NOOP("Wos. Arrange Date")).wide(110)};
    if (!openMode)
        f.columns.append(YVQColumnSpec("woCompleteDate", QT_TR_NOOP("Wos. Complete Date")).wide(120));
    f.columns.append(YVQColumnSpec("woStatusName", QT_TR_NOOP("Wos. Status")).wide(90));
    f.listGet = {QStringLiteral("YVWosInfoList_GetInfoList"), QStringLiteral("wosWorkOrderListList")};
    // The command strip starts the first search once it knows a ship.
    f.options = YVQRecordFamily::NoFirstLoad;
    return f;
}

YVWosInfoList::YVWosInfoList(YVQAppWinBase *owner, QWidget *parent, bool openMode, const QString &shipNo)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("wosInfoList"), owner, parent, family(openMode))
    , m_open(openMode)
    , m_shipNo(shipNo)
{
    setObjectName(QStringLiteral("wosInfoList"));
    // The strip's toolbar serves instead of the list's own.
    getToolbar()->hide();
    m_command = new YVWosCommandSelect(owner, this, openMode);
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->insertWidget(0, m_command);
    connect(this, &YVWosInfoList::selectedItemChangedSignal, m_command, &YVWosCommandSelect::setWosID);
    connect(m_command, &YVWosCommandSelect::wosCommandSignal, this, &YVWosInfoList::changeByKey);
    connect(m_command, &YVWosCommandSelect::sendPrintSignal, this, &YVWosInfoList::openSelfPrintDlg);
    connect(m_command, &YVWosCommandSelect::wosInfoListUpdateSignal, this, &YVWosInfoList::refreshList);
    connect(m_command->commands(), &YVQWorkflowCommands::transitionDone, this, &YVWosInfoList::refreshRow);
    connect(this, &YVQRecordListPane::rowSelected, this, &YVWosInfoList::announce);
    // The calendar shows what the list holds: a whole answer, a search's rows, and each record read
    // again alone (changed, added, or gone from the list as a cancelled order is).
    connect(this, &YVQRecordListPane::rowsChanged, this, [this] { changeColor(getTableView()->model()); });
    // Long names, equipment and departments wrap within their columns and each row on show grows
    // to its text, again whenever a column is made narrower or wider.
    if (auto *table = qobject_cast<YVQTableView *>(getTableView()))
        table->setRowsFitText(true);
    m_command->firstSearch();
}

YVWosCommandSelect *YVWosInfoList::commandSelect() const
{
    return m_command;
}

bool YVWosInfoList::isOpenMode() const
{
    return m_open;
}

void YVWosInfoList::changeByKey(QString woNo, int mode, QString range, QString date, QString shipNo,
                                QString optType)
{
    m_range = range;
    m_date = date;
    m_shipNo = shipNo;
    m_optType = optType;
    reloadSelecting(woNo, mode);
}

void YVWosInfoList::refreshList()
{
    YVQRecordListPane::refreshList();
    // Nothing is listed without a ship, and the list says so rather than stand empty.
    if (m_shipNo.isEmpty())
        notRead(QCoreApplication::translate("YVWosCommandSelect", "Please select a ship at first."));
}

bool YVWosInfoList::readyToLoad() const
{
    // No period and no date: every work order of the view (the closed view's first search).
    return !m_shipNo.isEmpty() && !m_optType.isEmpty();
}

QMap<QString, QString> YVWosInfoList::listParams() const
{
    return {{QStringLiteral("queryType"), m_range.isEmpty() ? m_date : m_range},
            {QStringLiteral("shipNo"), m_shipNo},
            {QStringLiteral("optType"), m_optType},
            {QStringLiteral("woPlanDateAod"), QStringLiteral("ASC")}};
}

void YVWosInfoList::changeColor(QAbstractItemModel *model)
{
    // The colours are the records' own, worked out as rows are painted; the model shown may be a
    // search's view of them.
    YVWosWorkflow::workflow(m_open).paintRows(getDataModel());
    // The calendar's entries are the rows' bound values themselves (the work order's key, code,
    // name, equipment, plan date, content and job class among them), shared, not copied: a long
    // list's entries cost no more than a look at each row.
    QList<QVariantMap> entries;
    const int rows = m_open && model ? model->rowCount() : 0;
    entries.reserve(rows);
    for (int row = 0; row < rows; ++row)
        entries.append(model->index(row, 0).data(YVQDtoModel::KeyRole).toMap());
    emit selectedItemToCalendarSignal(entries, true);
}

void YVWosInfoList::updateModel(YVQDtoModel *model)
{
    YVQRecordListPane::updateModel(model);
    emit selectedItemChangedShipSignal(m_shipNo);
}

void YVWosInfoList::announce(const QVariantMap &row)
{
    const auto value = [&row](const char *key) {
        return row.value(QLatin1String(key)).toString();
    };
    const QString woNo = value("woNo");
    if (row.isEmpty() || !woNo.isEmpty())
        emit selectedItemChangedSignal(woNo, value("woStatusCd"), value("woDept"), value("stdName"),
                                       value("woIsarchive"));
    if (row.isEmpty() || !value("compNo").isEmpty())
        emit selectedItemChangedEquSignal(value("compNo"));
}

namespace {

// The open work orders, and the closed ones of the trace window.
const YVQFamilyJoin<YVWosInfoList> joinOpenOrders([] { return YVWosInfoList::family(true); });
const YVQFamilyJoin<YVWosInfoList> joinClosedOrders([] { return YVWosInfoList::family(false); },
                                                    QStringLiteral("closed"));

} // namespace
