#ifndef YVAUTHRESOURCELIST_H
#define YVAUTHRESOURCELIST_H

#include "YVQRecordListPane.h"

// The actions granted to the role the role list announces; Config opens the role's editor of them.
class YVAuthResourceList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVAuthResourceList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();

public slots:
    void changeByKey(QString roleNo, QString roleName);
    void openEditWin() override;

protected:
    bool readyToLoad() const override;

private:
    QString m_roleNo;
    QString m_roleName;
};

#endif
