#ifndef YVVYGTRACEITEMADD_H
#define YVVYGTRACEITEMADD_H

#include "YVQRecordDialog.h"

// The form of one execution record of a voyage item (voyage and item in the context): its Chinese
// and English names (one at least), the time it was carried out, what was done and a remark. An
// edit names the voyage and item the record was loaded under.
class YVVygTraceItemAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVVygTraceItemAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &voyageNo,
                      const QString &itemPlanNo);
    static YVQRecordFamily family();

signals:
    void traceItemUpdateSignal(QString key, int mode);

protected:
    QMap<QString, QString> saveParams() const override;
};

#endif
