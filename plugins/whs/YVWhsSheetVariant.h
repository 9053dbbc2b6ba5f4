#ifndef YVWHSSHEETVARIANT_H
#define YVWHSSHEETVARIANT_H

#include "YVQRecordFamily.h"

// Stock-in and stock-out sheets are twins: their lists, dialogs and lines differ only in what this
// table holds. One list, one dialog and one line list serve both.
struct YVWhsSheetVariant
{
    enum Kind { In, Out };
    Kind kind;
    QString rightsWindow;  // "WHS_WHSIN" / "WHS_WHSOUT"
    QString rightsPane;    // "STOCKINLIST" / "STOCKOUTLIST"
    QString newAction;     // "STOCKIN" / "STOCKOUT": the new sheet's action
    QString newIcon;       // "whsIn.png" / "whsOut.png"
    QString keyProperty;   // "ssiNo" / "ssoNo"
    QString status;        // "ssiStatusNo" / "ssoStatusNo"
    QString person;        // "ssiSender" / "ssoTaker"
    QString time;          // "ssiTime" / "ssoTime"
    QString typeNo;        // "ssiTypeNo" / "ssoTypeNo": the way as listed
    QString typeParam;     // "ssiType" / "ssoType": the way as saved
    QString statusParam;   // "ssiStatus" / "ssoStatus"
    QString optType;       // "in" / "out"
    QString inoutType;     // "1" / "2": the ways asked for
    QString addPrefix;     // "whsStockSheetIn." / "whsStockSheetOut."
    YVQRequestSpec listGet;
    YVQRequestSpec submit;
    YVQRequestSpec remove;
    YVQRequestSpec warehouseName;
    YVQRequestSpec dialogGet;
    YVQRequestSpec dialogAdd;
    YVQRequestSpec dialogEdit;
    const char *newText;
    const char *submitText;
    const char *printTitle;
    const char *selectToSubmit;
    const char *submittedAlready;
    const char *submitQuestion;
    const char *submitted;
    const char *selectToEdit;
    const char *notEditable;
    const char *selectToDelete;
    const char *notDeletable;
    const char *deleteQuestion;
    const char *deleted;
    const char *title;
    const char *hint;
    const char *personCaption;
    const char *personTip;
    const char *handlerTip;
    const char *warehouseTip;
    const char *dateCaption;
    const char *dateTip;
    const char *wayCaption;
    const char *wayTip;
    const char *memoTip;
    const char *missingWay;
    const char *added;
    const char *edited;
    int memoBytes; // 0: no limit

    bool isIn() const { return kind == In; }
    static const YVWhsSheetVariant &in();
    static const YVWhsSheetVariant &out();
};

#endif
