#ifndef YVAUTHDEPTDATAACCESSLIST_H
#define YVAUTHDEPTDATAACCESSLIST_H

#include "YVQRecordListPane.h"

// The departments whose data the user the user list announces may see; Config opens the
// user's department editor.
class YVAuthDeptDataAccessList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVAuthDeptDataAccessList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();

public slots:
    void changeByKey(QString loginName);
    void openEditWin() override;

protected:
    bool readyToLoad() const override;

private:
    QString m_key;

};

#endif
