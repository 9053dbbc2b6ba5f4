#ifndef YVVYGFINISHEDIT_H
#define YVVYGFINISHEDIT_H

#include "YVQRecordDialog.h"
#include "vyg_names.h"

#include <QDateTime>

// The finish form of a started voyage (the voyage workflow's "Finish"): the real arrival port
// (the planned one proposed) and time, the sailing hours since the real departure, and the range.
// Its save is the move to finished ("100030").
class YVVygFinishEdit : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVVygFinishEdit)
public:
    // The row of the voyage list: "voyageNo", "planArrivePort", "planArrivePortName", "realLeaveTime".
    YVVygFinishEdit(YVQAppWinBase *owner, QWidget *parent, const QVariantMap &voyage);
    static YVQRecordFamily family();
    // The voyage's real departure; invalid when it has none.
    QDateTime realLeave() const;

protected:
    QString addedKey() const override;

private:
    void changeDateTime();
    void proposeArrival();
};

#endif
