#ifndef YVWOSCOMMANDSELECT_H
#define YVWOSCOMMANDSELECT_H

#include "YVQWidget.h"

#include <QPointer>
#include <QString>

class QDate;
class YVQAppWinBase;
class YVQAppSubWin;
class YVQDateEdit;
class YVQLabel;
class YVQPaneRequest;
class YVQRadioButton;
class YVQReply;
class YVQShipSelect;
class YVQToolBar;

// The strip above a work-order list: it chooses the ship and the period the list shows, explains
// the row colours, and carries the commands on the selected work order. In management mode it
// serves the open work orders (status dialogs, temporary and edited work orders); in trace mode the
// closed ones (arrange again, defect append, filing, a repair project). It sends no list request
// itself: wosCommandSignal asks the list for a search.
class YVWosCommandSelect : public YVQWidget
{
    Q_OBJECT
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

signals:
    // A search: woNo (with mode) is the work order to select again afterwards; range "0" all, "1"
    // week, "2" month, or empty while a date is chosen, then date is that date.
    void wosCommandSignal(QString woNo, int mode, QString range, QString date, QString shipNo,
                          QString optType);
    void sendShipChangedSignal();
    void sendPrintSignal(QString title);
    void wosInfoListUpdateSignal();

public slots:
    void setWosID(QString woNo, QString woStatusCd, QString woDept, QString stdName, QString woIsarchive);
    void changeByShip(QString shipNo);
    void setShipID(QString shipNo);
    void confirmToSearch(QString woNo, int mode);
    void refreshInfoList();
    void reactToToggle(bool checked);
    void dateChangedSlot(QDate date);
    void changeArrangeStatus();
    void changeArrangeAgainStatus();
    void changeCancelStatus();
    void changeLeaveStatus();
    void changeDefectStatus();
    void changeDefectAddStatus();
    void changeFinishStatus();
    void openAddWin();
    void openEditWin();
    void changeFileStatus();
    void openRepProjectWin();
    void openSelfPrintDlg();
    void reply(QString requestId, YVQReply *reply);

private:
    void buildToolBar();
    void addCommand(const char *name, const char *text, const char *icon, const char *right,
                    void (YVWosCommandSelect::*slot)(), bool separatorBefore = false);
    void enable(const char *name, bool enabled);
    void clearSelection();
    bool needWorkOrder(const QString &text);
    void showSubWin(YVQAppSubWin *window);
    void warn(const QString &text, const QString &detail = QString());

    QPointer<YVQAppWinBase> m_owner;
    bool m_management;
    QString m_shipNo;
    QString m_optType;
    QString m_woNo;
    QString m_woStatusCd;
    QString m_woDept;
    QString m_stdName;
    QString m_woIsarchive;
    YVQPaneRequest *m_requests = nullptr;
    YVQShipSelect *m_shipSelect = nullptr;
    YVQRadioButton *m_week = nullptr;
    YVQRadioButton *m_month = nullptr;
    YVQRadioButton *m_onDate = nullptr;
    YVQRadioButton *m_all = nullptr;
    YVQDateEdit *m_date = nullptr;
    YVQLabel *m_ago = nullptr;
    YVQToolBar *m_toolBar = nullptr;
};

#endif
