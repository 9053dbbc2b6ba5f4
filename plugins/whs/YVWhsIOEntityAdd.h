#ifndef YVWHSIOENTITYADD_H
#define YVWHSIOENTITYADD_H

#include "YVQRecordDialog.h"
#include "whs_names.h"

class YVQPickerWinBase;
struct YVWhsSheetVariant;

// Adds one line to a stock sheet: an entity type, the entity picked (a stock-in line from the
// spare-parts or materials plug-in's picker, a stock-out line from what the sheet's warehouse
// holds), its count and the picked entity's unit.
class YVWhsIOEntityAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVWhsIOEntityAdd)
public:
    YVWhsIOEntityAdd(YVQAppWinBase *owner, QWidget *parent, const YVWhsSheetVariant &variant,
                     const QString &sheetNo, const QString &whsNo);

    // The picker for the chosen entity type ("..."); null after saying what is missing, or when
    // the type has no picker.
    YVQPickerWinBase *makeEntityPicker();

protected:
    QMap<QString, QString> saveParams() const override;

private:
    const YVWhsSheetVariant &m_variant;
};

#endif
