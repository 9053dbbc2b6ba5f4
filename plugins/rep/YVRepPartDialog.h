#ifndef YVREPPARTDIALOG_H
#define YVREPPARTDIALOG_H

#include "YVQJobPartDialog.h"
#include "YVRepPartVariant.h"

#include <QVariantMap>

// Adds a part to a repair order's scheduled or consumed parts, or changes the quantity of one (the
// part itself stays). The part comes from the parts fitted to the order's equipment ("...", lent by
// the work-order plug-in) or from the spare-part catalogue ("Part", lent by the spare-parts
// plug-in); its unit comes with it.
class YVRepPartDialog : public YVQJobPartDialog
{
    Q_OBJECT
public:
    // Add: key is the repair order, equipment the order's. Edit: key is the part row's number and
    // row its listed values (the part's number and name).
    YVRepPartDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                    const YVRepPartVariant &variant, int mode, const QString &key, const QVariantMap &row,
                    const QString &repairNo, const QString &equipment);
    static YVQRecordFamily family(const YVRepPartVariant &variant);

signals:
    void shdPrtUpdateSignal(QString key, int mode);
};

#endif
