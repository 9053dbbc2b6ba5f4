#ifndef YVWOSINFOLIST_H
#define YVWOSINFOLIST_H

#include "YVQRecordListPane.h"

#include "wos_names.h"
#include <QList>
#include <QVariantMap>

class YVWosCommandSelect;

// The work orders of one ship under the command strip that chooses ship and period: open ones
// (openMode true, management) or closed ones (trace). Rows take the colour of their status; the
// current row is announced with its status, department and archive flag, and its equipment.
class YVWosInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWosInfoList)
public:
    YVWosInfoList(YVQAppWinBase *owner, QWidget *parent, bool openMode, const QString &shipNo = QString());
    static YVQRecordFamily family(bool openMode);

    YVWosCommandSelect *commandSelect() const;
    bool isOpenMode() const;

public slots:
    void refreshList() override;

protected:
    bool readyToLoad() const override;
    QMap<QString, QString> listParams() const override;
    void updateModel(YVQDtoModel *model) override;

private:
    void announce(const QVariantMap &row);

    bool m_open;
    QString m_range;
    QString m_date;
    QString m_shipNo;
    QString m_optType;
    YVWosCommandSelect *m_command = nullptr;
};

#endif
