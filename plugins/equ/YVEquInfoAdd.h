#ifndef YVEQUINFOADD_H
#define YVEQUINFOADD_H

#include "YVQRecordDialog.h"

// The equipment dialog: registers a ship's equipment under a code node (AddMode), registers a
// copy of an equipment under the node the list shows (CopyMode) or edits one (EditMode). Level,
// status and supervising department are looked up before the record is loaded; the equipment code
// is generated from the node's code; maker and provider are vendor pickers. Its context: the node
// ("nodeNo", "nodeCode"), the ship ("shipNo") and the generated code ("code").
class YVEquInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // nodeNo: the node's standard number (add, copy) or the edited row's equipment code (edit).
    YVEquInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &nodeNo,
                 const QString &shipNo, const QString &nodeCode);
    static YVQRecordFamily equipmentFamily();
    // The first 11 characters of the node code, filled up with "X" to 14.
    static QString generatedCode(const QString &nodeCode);

signals:
    void equUpdatedSignal(QString key, int kind);

protected:
    QMap<QString, QString> saveParams() const override;
};

#endif
