#ifndef YVAUTHINFOLIST_H
#define YVAUTHINFOLIST_H

#include "YVQRecordListPane.h"
#include "auth_names.h"

// The company's authorities, page by page: add, edit, delete, refresh, print; the authority that
// becomes current is announced with its name.
class YVAuthInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVAuthInfoList)
public:
    YVAuthInfoList(YVQAppWinBase *owner, QWidget *parent);
    // The kit's own two-index form stays callable beside the one-index slot below.
    using YVQRecordListPane::itemClicked;

    static YVQRecordFamily authorityFamily();

signals:
    // Authority number and name; two empty texts when the list is empty.
    void selectItemSignals(QString authNo, QString authName);

private slots:
    void announce(const QVariantMap &row);
};

#endif
