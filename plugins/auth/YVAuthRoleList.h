#ifndef YVAUTHROLELIST_H
#define YVAUTHROLELIST_H

#include "YVQRecordListPane.h"
#include "auth_names.h"

// The company's roles, page by page: add, edit, delete, refresh, print. The left pane of every
// window that works on one role; the role that becomes current is announced with its name.
class YVAuthRoleList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVAuthRoleList)
public:
    YVAuthRoleList(YVQAppWinBase *owner, QWidget *parent);
    // The kit's own two-index form stays callable beside the one-index slot below.
    using YVQRecordListPane::itemClicked;

    static YVQRecordFamily roleFamily();

signals:
    // Role number and name; two empty texts when the list is empty.
    void selectItemSignals(QString roleNo, QString roleName);

private slots:
    void announce(const QVariantMap &row);
};

#endif
