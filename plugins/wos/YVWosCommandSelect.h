#ifndef YVWOSCOMMANDSELECT_H
#define YVWOSCOMMANDSELECT_H

#include "YVQWidget.h"

#include "wos_names.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class YVQAppWinBase;
class YVQDateEdit;
class YVQPaneRequest;
class YVQReply;
class YVQLabel;
class YVQRadioButton;
class YVQShipSelect;
class YVQToolBar;
class YVQWorkflowCommands;

// The strip above a work-order list: it chooses the ship and the period the list shows, explains
// the row colours, and carries the commands on the selected work order (the work orders' workflow,
// YVWosWorkflow). In management mode it serves the open work orders (status dialogs, temporary and
// edited work orders); in trace mode the closed ones (arrange again, defect append, filing, a
// repair project). It sends no list request itself: wosCommandSignal asks the list for a search,
// also after a command has changed a work order, which the list then selects again; a search
// without a ship empties the list, which says that a ship is to be chosen.
//
// It opens on the workbench's ship; ashore, before any is chosen, on the ship of the user's own
// department (the ship unit above it in the organisation), where it has one.
class YVWosCommandSelect : public YVQWidget
{
    Q_OBJECT
    YV_NAMES(YVWosCommandSelect)
    Q_PROPERTY(QString selectedWoNo READ selectedWoNo)
    Q_PROPERTY(QString shipNo READ shipNo)
public:
    YVWosCommandSelect(YVQAppWinBase *owner, QWidget *parent, bool managementMode);
    ~YVWosCommandSelect() override;

    bool isManagementMode() const;
    QString shipNo() const;
    QString selectedWoNo() const;
    YVQShipSelect *shipSelect() const;
    YVQToolBar *toolBar() const;
    YVQWorkflowCommands *commands() const;

public slots:
    // The search the list makes when it is built.
    void firstSearch();

private:
    void warn(const QString &text, const QString &detail = QString());
    // Asks for the organisation to find the ship of the user's department, once; false when there
    // is nothing (more) to ask (asked before, on board, no department of the user).
    bool askUsersShip();
    void usersShipAnswered(YVQReply *reply);

    QPointer<YVQAppWinBase> m_owner;
    bool m_management;
    QString m_shipNo;
    QString m_optType;
    // The work order the list chose (its number, status, department, archive flag) and the ship.
    QVariantMap m_row;
    YVQShipSelect *m_shipSelect = nullptr;
    YVQRadioButton *m_week = nullptr;
    YVQRadioButton *m_month = nullptr;
    YVQRadioButton *m_onDate = nullptr;
    YVQRadioButton *m_all = nullptr;
    YVQDateEdit *m_date = nullptr;
    YVQLabel *m_ago = nullptr;
    YVQToolBar *m_toolBar = nullptr;
    YVQWorkflowCommands *m_commands = nullptr;
    YVQPaneRequest *m_requests = nullptr;
    bool m_usersShipAsked = false;
};

#endif
