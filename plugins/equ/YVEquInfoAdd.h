#ifndef YVEQUINFOADD_H
#define YVEQUINFOADD_H

#include "YVQRecordDialog.h"

// The equipment dialog: registers a ship's equipment under a code node (AddMode), registers a
// copy of an equipment under the node the list shows (CopyMode) or edits one (EditMode). Level,
// status and supervising department are looked up before the record is loaded; the equipment code
// is generated from the node's code; maker and provider are vendor pickers.
class YVEquInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static constexpr int LevelsLoaded = 2;
    static constexpr int StatusesLoaded = 4;
    static constexpr int DeptsLoaded = 8;

    // nodeNo: the node's standard number (add, copy) or the edited row's equipment code (edit).
    YVEquInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &nodeNo,
                 const QString &shipNo, const QString &nodeCode);
    static YVQRecordFamily equipmentFamily();
    // The first 11 characters of the node code, filled up with "X" to 14.
    static QString generatedCode(const QString &nodeCode);

signals:
    void equUpdatedSignal(QString key, int kind);

public slots:
    void resetInput() override;

protected:
    QWidget *createInput(const YVQFieldSpec &field) override;
    void loadInfo() override;
    void otherReply(const QString &requestId, YVQReply *reply) override;
    void exchangeData(bool toRecord) override;
    QMap<QString, QString> saveParams() const override;

private:
    void setDefaults();

    QString m_nodeNo;
    QString m_shipNo;
    QString m_nodeCode;
    QString m_code;
};

#endif
