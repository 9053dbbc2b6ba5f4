#ifndef YVWHSSTOCKSHEETLIST_H
#define YVWHSSTOCKSHEETLIST_H

#include "YVQWorkflowList.h"

struct YVWhsSheetVariant;

// The stock-in or stock-out sheets of the warehouse chosen on the left, page by page: a new sheet
// (Stock In / Stock Out), submit, edit and delete of an open sheet, refresh and print. The two
// lists (YVWhsStockInList, YVWhsStockOutList) each declare their variant.
class YVWhsStockSheetList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVWhsStockSheetList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                        const YVWhsSheetVariant &variant);

    const YVWhsSheetVariant &variant() const;

public slots:
    void openPrintWin() override;
    // The warehouse whose sheets are shown.
    void changeByKey(QString whsNo);
    void deleteSheet();
    void openSelfPrintDlg();

protected:
    // The sheet's submit command, for the current sheet.
    void submitSheet();

private:
    const YVWhsSheetVariant &m_variant;
};

#endif
