#ifndef YVAUTHROLEAUTHLIST_H
#define YVAUTHROLEAUTHLIST_H

#include "YVQRecordListPane.h"

// The authorities of the role the role list announces; Config opens the role's authority editor.
class YVAuthRoleAuthList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVAuthRoleAuthList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();

public slots:
    void changeByKey(QString roleNo, QString roleName);
    void openEditWin() override;

protected:
    bool readyToLoad() const override;

private:
    QString m_key;
    QString m_name;
};

#endif
