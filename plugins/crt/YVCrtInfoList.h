#ifndef YVCRTINFOLIST_H
#define YVCRTINFOLIST_H

#include "YVQWorkflowList.h"
#include "crt_names.h"

// The certificates of the chosen type (and the types below it) that are not out of date, page by
// page: add (under the chosen type), edit, delete and invalidate. Its selection is the
// certificate's number, type name and status ({crtNo, stdName, crtStatusNo}). Invalidation is the
// certificate workflow's one move, valid to invalid.
class YVCrtInfoList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVCrtInfoList)
public:
    YVCrtInfoList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
    // The certificate's statuses and its invalidation, refused for a certificate not valid.
    static YVQWorkflow workflow();

signals:
    // The current certificate and its status; two empty texts when there is none.
    void selectedItemChangedSignal(QString crtNo, QString crtStatusNo);
    // The certificate was made invalid: its number and 3.
    void crtInvalidSignal(QString crtNo, int mode);
};

#endif
