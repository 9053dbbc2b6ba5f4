#ifndef YVPRTAPPLYSHEETEDIT_H
#define YVPRTAPPLYSHEETEDIT_H

#include "YVQRecordDialog.h"

#include <QPointer>

class YVPrtApplyDetailList;

// The header of a sheet the server has just made (a copy, or a sheet drawn up from a ship's
// stock), shown as stored: its applicant stays the stored one, and its department may be chosen
// only when it has none (or a number the organisation holds no department of). Closed by its Close
// action it announces the sheet as a save does. Opened from the ship stock it shows the sheet's
// lines below, locked as the sheet's status has them; that list sends through this window, so two
// editors never take each other's answers. A sheet has at most one editor: opening it again brings
// that one forward.
class YVPrtApplySheetEdit : public YVQRecordDialog
{
    Q_OBJECT
public:
    enum Use { AfterCopy = 0, WithLines = 1 };

    // The sheet's editor, made and shown, or the one open already; null without an owner.
    static YVPrtApplySheetEdit *open(YVQAppWinBase *owner, const QString &apsNo, Use use = AfterCopy);

    YVPrtApplySheetEdit(YVQAppWinBase *owner, QWidget *parent, const QString &apsNo, Use use);
    ~YVPrtApplySheetEdit() override;

    YVPrtApplyDetailList *lineList() const { return m_lines; }

signals:
    void prtApplyUpdateSignal(QString apsNo, int typeFlag);
    // The sheet as loaded and its status, for its line list.
    void changeByKey(QString apsNo, QString apsStatCd);

public slots:
    // Announces the sheet as edited.
    void prtApplyUpdateSlot();
    void listDataFinishSlot();

protected:
    void exchangeData(bool toRecord) override;

private:
    YVPrtApplyDetailList *m_lines = nullptr;
};

#endif
