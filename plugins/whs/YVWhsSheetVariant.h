#ifndef YVWHSSHEETVARIANT_H
#define YVWHSSHEETVARIANT_H

#include "YVQRequestSpec.h"

// Stock-in and stock-out sheets are twins: their lists, dialogs and lines differ only in what this
// table holds, each field set by its name (YVWhsSheetVariant.cpp). One list, one dialog and one
// line list serve both.
struct YVWhsSheetVariant
{
    enum Kind { In, Out };
    Kind kind = In;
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
    const char *newText = nullptr;
    const char *submitText = nullptr;
    const char *printTitle = nullptr;
    const char *selectToSubmit = nullptr;
    const char *submittedAlready = nullptr;
    const char *submitQuestion = nullptr;
    const char *submitted = nullptr;
    const char *selectToEdit = nullptr;
    const char *notEditable = nullptr;
    const char *selectToDelete = nullptr;
    const char *notDeletable = nullptr;
    const char *deleteQuestion = nullptr;
    const char *deleted = nullptr;
    const char *title = nullptr;
    const char *hint = nullptr;
    const char *personCaption = nullptr;
    const char *personTip = nullptr;
    const char *handlerTip = nullptr;
    const char *warehouseTip = nullptr;
    const char *dateCaption = nullptr;
    const char *dateTip = nullptr;
    const char *wayCaption = nullptr;
    const char *wayTip = nullptr;
    const char *memoTip = nullptr;
    const char *missingWay = nullptr;
    const char *added = nullptr;
    const char *edited = nullptr;
    int memoBytes = 0; // 0: no limit

    bool isIn() const { return kind == In; }
    static const YVWhsSheetVariant &in();
    static const YVWhsSheetVariant &out();
};

#endif
