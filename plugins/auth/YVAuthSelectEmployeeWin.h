#ifndef YVAUTHSELECTEMPLOYEEWIN_H
#define YVAUTHSELECTEMPLOYEEWIN_H

#include "YVQAppSubWin.h"

#include <QModelIndex>

class YVQDtoModel;
class YVQPaneRequest;
class YVQReply;
class YVQTableView;
class YVQToolBar;

// The employee picker of the user dialog: the employees of one department (and of the
// departments below it), read through the crew module's employee list; OK or a double click hands
// the employee's number and name back and closes the picker.
class YVAuthSelectEmployeeWin : public YVQAppSubWin
{
    Q_OBJECT
public:
    YVAuthSelectEmployeeWin(YVQAppWinBase *owner, QWidget *parent, const QString &deptNo);
    ~YVAuthSelectEmployeeWin() override;

    YVQTableView *tableView() const { return m_table; }

signals:
    void sendEmployeeSignal(QString empNo, QString empName);

public slots:
    void sendEmployeeInfo();
    void printEmp();
    void refresh();
    void reply(QString requestId, YVQReply *reply);
    void nodeDoubleClicked(const QModelIndex &index);

private:
    void updateModel(YVQDtoModel *model);

    QString m_deptNo;
    YVQPaneRequest *m_requests = nullptr;
    YVQToolBar *m_toolBar = nullptr;
    YVQTableView *m_table = nullptr;
    YVQDtoModel *m_model = nullptr;
};

#endif
