#ifndef YVQAPPLYSHEETDIALOG_H
#define YVQAPPLYSHEETDIALOG_H

#include "YVQRecordDialog.h"
#include "yvqshared_global.h"

// The dialog that adds and edits an application sheet's header from the lists
// (YVQApplySheets::sheetForm). Editing a sheet that is no longer new (the approver mends a
// submitted one) keeps its code, applicant, date and department as they are.
class YVQSHARED_EXPORT YVQApplySheetDialog : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVQApplySheetDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, int mode,
                        const QString &key, const YVQRecordFamily &form,
                        const QMap<QString, QString> &context);
};

#endif
