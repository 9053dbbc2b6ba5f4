#ifndef YVEQUJOBLIST_H
#define YVEQUJOBLIST_H

#include "YVQRecordListPane.h"
#include "equ_names.h"

// The paged list of the maintenance jobs defined on one equipment, with add, copy, edit, delete,
// refresh and print. The work-order plug-in borrows it as well.
class YVEquJobList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVEquJobList)
public:
    YVEquJobList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily jobFamily();

    QString equID() const { return m_equID; }
    QString equName() const { return m_equName; }
    // The equipment ("compNo", "compName") whose jobs it lists.
    void follow(const QVariantMap &params) override;

private:
    QString m_equID;
    QString m_equName;
};

#endif
