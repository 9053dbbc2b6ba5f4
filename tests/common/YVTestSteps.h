#ifndef YVTESTSTEPS_H
#define YVTESTSTEPS_H

#include "YVTestStandin.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// One step as a user takes it, through the routes the client sends. A step with `pick` reads a list
// and takes the first row holding the values `pick` names ("" takes the first row; "!" before them:
// no row may hold them); one with `refusal` must be refused with that message (what a user may not
// do there, and is told why); any other step must be answered with success. `save` keeps values of
// the row read, or of the record answered, for the steps after it ("var=column;..."); `params` may
// name them as "${var}". A request "login" logs in as the user its parameters name, "clock" moves
// the stand-in's clock on to "at", "upload" stores a small file through the shared upload.
struct YVTestStep
{
    const char *request; // "<group>/<service>"
    const char *listKey;
    const char *params;
    const char *save;
    const char *pick;
    const char *refusal = nullptr;
};

class YVTestSteps
{
public:
    // `setClock` moves the stand-in's clock (the "clock" step).
    YVTestSteps(YVTestStandin &standin, std::function<void(const QDateTime &)> setClock);

    // The values saved so far (and any the test sets before), by name.
    QMap<QString, QString> &vars() { return m_vars; }
    QString expand(const QString &text) const;
    // Runs the steps in order; false, with the step and what went wrong in `failure`, at the first
    // that does not answer as it says.
    bool run(const QList<YVTestStep> &steps, QString *failure);

private:
    YVTestStandin &m_standin;
    std::function<void(const QDateTime &)> m_setClock;
    QMap<QString, QString> m_vars;
};

#endif
