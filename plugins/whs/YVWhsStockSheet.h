#ifndef YVWHSSTOCKSHEET_H
#define YVWHSSTOCKSHEET_H

#include "YVQRecordDialog.h"

struct YVWhsSheetVariant;

// A stock sheet of a warehouse (stock in or stock out, by its variant): the header is saved first
// (the server gives a new sheet its number), then it locks and the sheet's lines open below it.
// An open sheet's header may be saved again from its list (mode EditMode); a submitted one never.
// Closed by its Close action it announces the sheet again (updatedSignal), so its list reloads it
// with the lines added since the header was saved.
class YVWhsStockSheet : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVWhsStockSheet(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, int mode,
                    const QString &key, const YVWhsSheetVariant &variant, const QString &whsNo);

    const YVWhsSheetVariant &variant() const;

public slots:
    // Close: announces the sheet, then closes.
    void confirm();

protected:
    QMap<QString, QString> saveParams() const override;

private:
    const YVWhsSheetVariant &m_variant;
    QString m_savedKey;
};

#endif
