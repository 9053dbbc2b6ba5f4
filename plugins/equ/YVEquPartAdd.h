#ifndef YVEQUPARTADD_H
#define YVEQUPARTADD_H

#include "YVQRecordDialog.h"
#include "equ_names.h"

// The dialog of a spare part fitted to an equipment: "Add Part" (key: the equipment, context:
// the ship) or "Edit Part" (key: the fitted part, context: the part's name). The part itself
// comes from the spare-parts plug-in's part picker; without that plug-in none can be chosen.
class YVEquPartAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVEquPartAdd)
public:
    YVEquPartAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &context);
    static YVQRecordFamily partFamily();

signals:
    void partUpdatedSignal(QString equPartId, int typeFlag);

protected:
    void exchangeData(bool toRecord) override;
};

#endif
