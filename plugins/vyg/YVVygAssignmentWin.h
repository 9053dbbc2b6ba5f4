#ifndef YVVYGASSIGNMENTWIN_H
#define YVVYGASSIGNMENTWIN_H

#include "YVQRecordDialog.h"
#include "vyg_names.h"

// The crew assignment of a voyage: the person (the crew plug-in's "Select Person", only when
// adding: an edit keeps the stored person), the ship duty, the planned boarding and disembarking
// dates and ports (the voyage's proposed). A new one is made from the voyage list's row (voyage,
// planned times and ports), an edit from the assignment's number.
class YVVygAssignmentWin : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVVygAssignmentWin)
public:
    // key: the assignment's number (edit) or empty (add, from the voyage row).
    YVVygAssignmentWin(YVQAppWinBase *owner, QWidget *parent, const QString &key, const QVariantMap &voyage);
    static YVQRecordFamily family();

signals:
    void assignmentUpdateSignal(QString key, int mode);

protected:
    // A new assignment re-selects its voyage in the voyage list that opened the form.
    QString addedKey() const override;
};

#endif
