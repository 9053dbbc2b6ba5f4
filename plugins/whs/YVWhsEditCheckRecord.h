#ifndef YVWHSEDITCHECKRECORD_H
#define YVWHSEDITCHECKRECORD_H

#include "YVQRecordDialog.h"

class YVQDecimal;
class YVQLabel;

// Edits the difference of one line of a stock check: beside the book stock, the user types either
// the quantity counted now or the difference, and the other follows (counted = book stock +
// difference). Only the difference is stored.
class YVWhsEditCheckRecord : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVWhsEditCheckRecord(YVQAppWinBase *owner, QWidget *parent, const QString &scdNo);

signals:
    void entityUpdatedSignal(QString key, int mode);

public slots:
    // A reset puts the difference back to 0: the counted quantity is the book stock.
    void resetInput() override;
    // The counted quantity changed: the difference follows.
    void countDiff(const QString &counted);
    // The difference changed: the counted quantity follows.
    void countNow(const QString &difference);

protected:
    void exchangeData(bool toRecord) override;
    QMap<QString, QString> saveParams() const override;

private:
    // The book stock of the loaded line; false while no line is loaded.
    bool bookStock(YVQDecimal *stock) const;
    void setText(const char *property, const QString &text);

    QList<YVQLabel *> m_units;
};

#endif
