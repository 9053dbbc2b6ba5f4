#ifndef YVPSNALARMLIST_H
#define YVPSNALARMLIST_H

#include "YVQRecordListPane.h"

// An expiry alarm of the crew: what the server reports as due for the unit chosen in the
// organisation tree ("stdNo", with "queryType" "1" the units below it too), page by page, with
// refresh and print. A tree node that is no unit leaves the list as it is.
class YVPsnAlarmList : public YVQRecordListPane
{
    Q_OBJECT
public:
    // The family of an alarm list of the window code: its rights pane "LIST", refresh and print.
    static YVQRecordFamily alarmFamily(const QString &windowCode, const QByteArray &textContext);

    YVPsnAlarmList(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner, QWidget *parent,
                   const YVQRecordFamily &family);

    void follow(const QVariantMap &params) override;

public slots:
    // The alarms of the unit the tree chose, with its units below it or without.
    void changeByKey(QString stdNo, QString includeFlag, QString stdName, QString orgTypeCd);
};

#endif
