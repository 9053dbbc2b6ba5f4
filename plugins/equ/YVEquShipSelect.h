#ifndef YVEQUSHIPSELECT_H
#define YVEQUSHIPSELECT_H

#include "YVQAppSubWin.h"
#include "YVQWidget.h"
#include "equ_names.h"

#include <QModelIndex>
#include <QPointer>

class YVQLineEdit;
class YVQPaneRequest;
class YVQRecordListPane;
class YVQReply;
class YVQToolBar;

// The window "Ship Choose": the company's ships; "OK" hands the chosen ship's number back.
class YVEquShipList : public YVQAppSubWin
{
    Q_OBJECT
    YV_NAMES(YVEquShipList)
public:
    YVEquShipList(YVQAppWinBase *owner, QWidget *parent);
    YVQRecordListPane *list() const { return m_list; }

private:
    YVQRecordListPane *m_list = nullptr;
};

// A ship field other plug-ins embed: the chosen ship's name and a "Choose Ship" button opening
// the ship list; the ship chosen there is looked up by number and announced.
class YVEquShipSelect : public YVQWidget
{
    Q_OBJECT
public:
    YVEquShipSelect(YVQAppWinBase *owner, QWidget *parent);
    QString shipNo() const { return m_shipNo; }
    QString shipName() const;

signals:
    void shipSelectIDSignal(QString shipNo);

public slots:
    void changeByKey(QString shipNo);
    void reply(QString requestId, YVQReply *reply);
    void openShipWin();

private:
    QPointer<YVQAppWinBase> m_owner;
    YVQPaneRequest *m_requests = nullptr;
    QString m_shipNo;
    YVQLineEdit *m_edit = nullptr;
    YVQToolBar *m_toolBar = nullptr;
};

#endif
