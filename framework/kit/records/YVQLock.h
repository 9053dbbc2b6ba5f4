#ifndef YVQLOCK_H
#define YVQLOCK_H

#include "YVQRefusal.h"
#include "YVQRequestSpec.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The lock of a list's toolbar action ("YVQSYSACTION_EDIT", "YVQSYSACTION_DEL", "COPY",
// "YVQSYSACTION_ADD" or an own action): its refusals, checked before anything opens or is sent,
// and the warning without a row (empty: the family's text for the action; an action that works
// without a row, such as Add, names none). Where a Part greys the action instead of refusing it
// (greying()), the action is disabled while a refusal holds and enabled again when none does. The status the refusals read is the row's (the
// family's status property, a workflow list's its workflow's) or, with statusOfList(), a value
// of the list (the lines of a record, locked by the record's status). `guards` name the requests
// the server holds to the same lock, so that the contract test can compare both sides.
struct YVQLock : YVQRefusing<YVQLock>
{
    QString action;
    // The context its texts are translated in (empty: the list's).
    QByteArray textContext;
    QString selectFirst;
    QString selectFirstDetail;
    QString status;
    bool statusFromList = false;
    bool greys = false;
    QList<YVQRequestSpec> guards;

    static YVQLock on(const QString &actionName)
    {
        YVQLock lock;
        lock.action = actionName;
        return lock;
    }
    YVQLock &withoutRow(const QString &text, const QString &detail = QString())
    {
        selectFirst = text;
        selectFirstDetail = detail;
        return *this;
    }
    // The status is the list's value of that name (followed from upstream), not the row's.
    YVQLock &statusOfList(const QString &name)
    {
        status = name;
        statusFromList = true;
        return *this;
    }
    YVQLock &guarding(const YVQRequestSpec &request)
    {
        guards.append(request);
        return *this;
    }
    YVQLock &greying()
    {
        greys = true;
        return *this;
    }
};

#endif
