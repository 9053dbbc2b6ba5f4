#ifndef YVEQUPARTADD_H
#define YVEQUPARTADD_H

#include "YVQRecordDialog.h"

#include <QPointer>

class QLineEdit;
class YVQToolButton;

// The dialog of a spare part fitted to an equipment: "Add Part" (key: the equipment, context:
// the ship) or "Edit Part" (key: the fitted part, context: the part's name). The part itself
// comes from the spare-parts plug-in's part picker; without that plug-in none can be chosen.
class YVEquPartAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static constexpr int UnitsLoaded = 2;
    static const char *const PickerCommand;
    static const char *const PartsAppKey;

    YVEquPartAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &context);
    static YVQRecordFamily partFamily();
    QString partNo() const { return m_partNo; }

signals:
    void partUpdatedSignal(QString equPartId, int typeFlag);

public slots:
    void openSelectWin();
    void getPrtInfo(QString prtID, QString prtName, QString unitNo);
    void resetInput() override;

protected:
    QWidget *createInput(const YVQFieldSpec &field) override;
    void loadInfo() override;
    void otherReply(const QString &requestId, YVQReply *reply) override;
    void exchangeData(bool toRecord) override;
    QMap<QString, QString> saveParams() const override;

private:
    QString m_context;
    QString m_partNo;
    QLineEdit *m_partName = nullptr;
    YVQToolButton *m_pick = nullptr;
};

#endif
