#ifndef YVEQUCOUNTERTIMESUMLIST_H
#define YVEQUCOUNTERTIMESUMLIST_H

#include "YVQAppSubWin.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "equ_names.h"

#include <QDate>
#include <QDateTime>

// The time sums of one counter, newest end date first.
class YVEquTimeSumPane : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVEquTimeSumPane(YVQAppWinBase *owner, QWidget *parent, const QString &ctgNo, const QString &equipmentId);
    static YVQRecordFamily timeSumFamily();

signals:
    // After every load the server answered.
    void loaded();

protected:
    void getListReply(YVQReply *reply) override;
};

// The window "Time Sum": the counter's time sums; Add books another, Delete removes one.
class YVEquCounterTimeSumList : public YVQAppSubWin
{
    Q_OBJECT
    YV_NAMES(YVEquCounterTimeSumList)
public:
    YVEquCounterTimeSumList(YVQAppWinBase *owner, QWidget *parent, QVariant ctgNo, QString equipmentId);
    YVEquTimeSumPane *list() const { return m_list; }

private:
    QString m_ctgNo;
    YVEquTimeSumPane *m_list = nullptr;
};

// The dialog "Add Time Sum": hours booked on the counter between two date-times. The server keeps
// the counter's total; the total shown here is the previous total plus the hours typed.
class YVEquCounterTimeSumAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVEquCounterTimeSumAdd)
public:
    static const char *const WireFormat;

    YVEquCounterTimeSumAdd(YVQAppWinBase *owner, QWidget *parent, const QString &ctgNo,
                           const QString &equipmentId, const QDate &lastEndDate);
    static YVQRecordFamily addFamily();
    // Hours between two date-times, to the hundredth, as plain decimal text.
    static QString hoursBetween(const QDateTime &a, const QDateTime &b);
    // A sum as plain decimal text (never an exponent).
    static QString plainNumber(double value);
    // The counter's newest time sum (as the list shows it, "yyyy-MM-dd HH:mm:ss"), which a new one
    // may not overlap.
    void setLastSum(const QString &start, const QString &end);

protected:
    bool checkMore() override;
    void exchangeData(bool toRecord) override;
    QMap<QString, QString> saveParams() const override;

private:
    QString m_ctgNo;
    QDate m_lastEndDate;
    QDateTime m_lastStart;
    QDateTime m_lastEnd;
    QString m_countTime;
};

#endif
