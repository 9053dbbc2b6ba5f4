#ifndef YVWHSCHECKENTITYADD_H
#define YVWHSCHECKENTITYADD_H

#include "YVQRecordDialog.h"
#include "whs_names.h"

class YVQPickerWinBase;

// Adds one line to a stock check by hand: an entity type, the entity picked from the spare-parts
// or the materials plug-in's picker, its count and the picked entity's unit. The line goes out
// with no book stock of its own and the count as its difference; the server knows the book stock.
class YVWhsCheckEntityAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVWhsCheckEntityAdd)
public:
    YVWhsCheckEntityAdd(YVQAppWinBase *owner, QWidget *parent, const QString &wscNo);

    // The picker for the chosen entity type ("..."); null after saying what is missing, or when
    // the type has no picker.
    YVQPickerWinBase *makeEntityPicker();

protected:
    QMap<QString, QString> saveParams() const override;
};

#endif
