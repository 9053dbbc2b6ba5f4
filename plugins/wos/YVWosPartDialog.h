#ifndef YVWOSPARTDIALOG_H
#define YVWOSPARTDIALOG_H

#include "YVQJobPartDialog.h"
#include "YVWosPartVariant.h"

#include <QVariantMap>

// Adds a part to a work order's scheduled or consumed parts, or changes the quantity and unit of
// one (the part itself stays). The part comes from the common-use parts of the work order's
// equipment ("...") or from the spare-part catalogue lent by the spare-parts plug-in ("Part").
class YVWosPartDialog : public YVQJobPartDialog
{
    Q_OBJECT
public:
    // Add: key is the work order (or job, forJob). Edit: key is the part row's number and row its
    // listed values (part number, name and, for a consumed part, its work order).
    YVWosPartDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                    const YVWosPartVariant &variant, int mode, const QString &key, const QVariantMap &row,
                    const QString &compNo, bool forJob = false);
    static YVQRecordFamily family(const YVWosPartVariant &variant);

signals:
    void shdPrtUpdateSignal(QString key, int mode);
};

#endif
