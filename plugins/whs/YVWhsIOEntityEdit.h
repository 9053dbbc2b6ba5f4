#ifndef YVWHSIOENTITYEDIT_H
#define YVWHSIOENTITYEDIT_H

#include "YVQRecordDialog.h"

struct YVWhsSheetVariant;

// Changes the count of one line of a stock sheet; its entity and unit stay as they were added.
class YVWhsIOEntityEdit : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVWhsIOEntityEdit(YVQAppWinBase *owner, QWidget *parent, const YVWhsSheetVariant &variant, const QString &wsioNo);

signals:
    // The line was saved: its number and 1.
    void entityUpdatedSignal(QString wsioNo, int mode);

protected:
    void exchangeData(bool toRecord) override;
    QMap<QString, QString> saveParams() const override;

private:
    const YVWhsSheetVariant &m_variant;
};

#endif
