#ifndef YVPSNREWARDPUNISHMENTLIST_H
#define YVPSNREWARDPUNISHMENTLIST_H

#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "psn_names.h"

// The rewards and punishments of the employee chosen in "Psn. Information", with add, edit,
// delete, print and the relief of a punishment.
class YVPsnRewardPunishmentList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnRewardPunishmentList)
public:
    static YVQRecordFamily listFamily();

    YVPsnRewardPunishmentList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // Opens the relief dialog of the current record, unless it is relieved already.
    void reliefWin();
};

// Adds a reward or punishment to the employee, or edits one; its date is not later than today.
class YVPsnRewardPunishmentAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static YVQRecordFamily dialogFamily();

    YVPsnRewardPunishmentAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                             const QString &empNo);
signals:
    void rewardPunishmentUpdateSignal(QString key, int mode);
};

// Relieves a punishment: the relief date (today, not before the record's own date), the reason
// and the record's memo.
class YVPsnRewardPunishmentRelief : public YVQRecordDialog
{
    Q_OBJECT
public:
    static YVQRecordFamily dialogFamily();

    YVPsnRewardPunishmentRelief(YVQAppWinBase *owner, QWidget *parent, const QString &key,
                                const QString &empNo);

signals:
    void rewardRelief(QString key, int mode);

public slots:
    void resetInput() override;

protected:
    void exchangeData(bool toRecord) override;
};

#endif
