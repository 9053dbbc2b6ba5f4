#ifndef YVAUTHUSERROLELIST_H
#define YVAUTHUSERROLELIST_H

#include "YVQRecordListPane.h"

// The roles of the user the user list announces; Config opens the user's role editor.
class YVAuthUserRoleList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVAuthUserRoleList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();

public slots:
    void changeByKey(QString loginName);
    void openEditWin() override;
    // The user's role editor, as Config opens it.
    void openRoleEditWin();

protected:
    bool readyToLoad() const override;

private:
    QString m_key;

};

#endif
