#ifndef YVAUTHINFORESOURCELIST_H
#define YVAUTHINFORESOURCELIST_H

#include "YVQRecordListPane.h"

// The resources the authority the authority list announces groups; Config opens its editor.
class YVAuthInfoResourceList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVAuthInfoResourceList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();

public slots:
    void changeByKey(QString authNo, QString authName);
    void openEditWin() override;

protected:
    bool readyToLoad() const override;

private:
    QString m_authNo;
    QString m_authName;
};

#endif
