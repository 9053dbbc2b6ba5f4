#ifndef YVQWORKSTATION_H
#define YVQWORKSTATION_H

#include "YVQAppWinBase.h"

#include <QMap>
#include <QString>

class YVQDtoModel;
class YVQReply;

// The panel the main window docks beside its work area: the "Navigation" tab holds the
// navigation tree, the "AgencyIssues" tab the user's pending work in eighteen lists (work orders,
// alarms, own applications, approvals waiting) in four groups.
//
// A list is shown when the user's server menu holds the action of the window that handles its
// items (compared by whole action names); only shown lists are asked for. A list whose refresh
// fails keeps what it showed and says so in its title and, with the reason, in a line above its
// rows; a server busy for the moment that said when to come back (Retry-After) gets the list asked
// for again then, unasked. At a change of user every list is emptied
// first (clearLists), so the next user never sees the last one's rows, not even behind a failed
// refresh. When a refresh brings a list more rows than it had, trayMessageSignal asks for a notice.
// A double-click on a list opens its module window. The lists themselves are declared in
// YVQWorkStationLists.
class YVQWorkStation : public YVQAppWinBase
{
    Q_OBJECT
public:
    explicit YVQWorkStation(QWidget *parent = nullptr);
    ~YVQWorkStation() override;

    // Rebuilds the shown groups and lists from the user's menu text, then refreshes.
    void showGroups(const QString &menuText);
    void setNavigationWidget(QWidget *widget);
    QWidget *navigationWidget() const;

    // The request names of the lists shown now, in list order.
    QStringList shownRequests() const;
    // Asks again for the shown lists whose items the application of the key handles; with a record's
    // key, a list that reads one record by its key (YVQWorkStationLists) reads that one alone and
    // puts it in place, adds it or lets it go. A list asked again while its answer is out withdraws
    // that answer; a record changed while its list is on its way is read alone once the list has
    // landed (the list may have been read before the change), so no change is lost.
    void refreshOf(const QString &appKey, const QString &key = QString());
    // Forgets what every list shows and every answer still to come: the user is changing.
    void clearLists();

signals:
    void trayMessageSignal(const QString &title, const QString &message);

public slots:
    void refresh();
    void reply(const QString &name, YVQReply *reply);

    void findMyWos();
    void findMyCrtOutOfDateAlarm();
    void findMyCrtAlarm();
    void findMyWhsAlarm();
    void findMyShipPrtAlarm();
    void findMyShipMtrAlarm();
    void findMyPrtApply();
    void findMyMtrApply();
    void findMyRepPlanApply();
    void findMyPsnApply();
    void findMyShipBudgetApply();
    void findMyBillApply();
    void findMyPrtApprove();
    void findMyMtrApprove();
    void findMyRepPlanApprove();
    void findMyPsnApprove();
    void findMyShipBudgetApprove();
    void findMyBillApprove();

private:
    void sendListRequest(const QString &name, const QMap<QString, QString> &params);
    // Each list's model updater forwards to updateModel.
    void updateMyWosModel(YVQDtoModel *model);
    void updateMyCrtOutOfDateAlarmModel(YVQDtoModel *model);
    void updateMyCrtAlarmModel(YVQDtoModel *model);
    void updateMyWhsAlarmModel(YVQDtoModel *model);
    void updateMyShipPrtAlarmModel(YVQDtoModel *model);
    void updateMyShipMtrAlarmModel(YVQDtoModel *model);
    void updateMyPrtApplyModel(YVQDtoModel *model);
    void updateMyMtrApplyModel(YVQDtoModel *model);
    void updateMyRepPlanApplyModel(YVQDtoModel *model);
    void updateMyPsnApplyModel(YVQDtoModel *model);
    void updateMyShipBudgetApplyModel(YVQDtoModel *model);
    void updateMyBillApplyModel(YVQDtoModel *model);
    void updateMyPrtApproveModel(YVQDtoModel *model);
    void updateMyMtrApproveModel(YVQDtoModel *model);
    void updateMyRepPlanApproveModel(YVQDtoModel *model);
    void updateMyPsnApproveModel(YVQDtoModel *model);
    void updateMyShipBudgetApproveModel(YVQDtoModel *model);
    void updateMyBillApproveModel(YVQDtoModel *model);

    void updateModel(int list, YVQDtoModel *model);
    void updateItemText(int list);
    void openList(int list);
    int listOfRequest(const QString &name) const;
    // Reads the list's next record waiting to be read alone, unless one is out.
    void readNextRow(int list);
    // The answer to a list's read of one record.
    void rowReply(int list, YVQReply *reply);

    class Private;
    Private *d;
};

#endif
