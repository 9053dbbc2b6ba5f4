#ifndef YVQWORKFLOWHISTORY_H
#define YVQWORKFLOWHISTORY_H

#include "YVQRecordListPane.h"
#include "yvqtcore_global.h"

// The approval history of one record: a paged list of its steps (time, comment, operator; the
// record of the module's history, BpmBizApplyHistDetail), read for the key handed to
// changeByKey() under the parameter that names the record. An empty key empties it.
class YVQTCORE_EXPORT YVQWorkflowHistory : public YVQRecordListPane
{
    Q_OBJECT
public:
    // The family of a history: its request, the maker of its record, the rights of its refresh
    // and print (window code and pane); columns, key and toolbar are the history's own.
    static YVQRecordFamily family(const QString &module, const YVQRequestSpec &get,
                                  std::function<YVQDtoObject *()> record, const QString &rightsWindow,
                                  const QString &rightsPane);

    YVQWorkflowHistory(const QMetaObject &texts, const QString &keyParam, YVQAppWinBase *owner,
                       QWidget *parent, const YVQRecordFamily &family);

public slots:
    void changeByKey(QString key);

private:
    QString m_keyParam;
};

#endif
