#ifndef YVMTRAPPLYSHEETEDIT_H
#define YVMTRAPPLYSHEETEDIT_H

#include "YVQRecordDialog.h"

#include <QPointer>

class YVMtrApplyDetailList;

// The header of a sheet the server has just made (a copy, or a sheet drawn up from a ship's
// stock), shown as stored: its applicant stays the stored one, and its department may be chosen
// only when it has none (or a number the organisation holds no department of). Closed by its Close
// action it announces the sheet as a save does. Opened from the ship stock it shows the sheet's
// lines below, locked as the sheet's status has them; that list sends through this window, so two
// editors never take each other's answers. A sheet has at most one editor: opening it again brings
// that one forward.
class YVMtrApplySheetEdit : public YVQRecordDialog
{
    Q_OBJECT
public:
    enum Use { AfterCopy = 0, WithLines = 1 };

    // The sheet's editor, made and shown, or the one open already; null without an owner.
    static YVMtrApplySheetEdit *open(YVQAppWinBase *owner, const QString &apsNo, Use use = AfterCopy);

    YVMtrApplySheetEdit(YVQAppWinBase *owner, QWidget *parent, const QString &apsNo, Use use);
    ~YVMtrApplySheetEdit() override;

    YVMtrApplyDetailList *lineList() const { return m_lines; }

public slots:
    // The loaded sheet again, wanted today.
    void resetInput() override;

protected:
    void exchangeData(bool toRecord) override;

private:
    YVMtrApplyDetailList *m_lines = nullptr;
};

#endif
