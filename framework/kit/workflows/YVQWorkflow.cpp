/*
 * Looks up a workflow's statuses and transitions by code or name, and colours a model's rows by
 * status. The lookups scan the lists in order and the first match wins, so a duplicate further
 * down is not found. The pointers they return lead into the workflow's own lists and hold only
 * while those lists stay unchanged.
 */
#include "YVQWorkflow.h"

#include <QHash>

#include "YVQRecordFamily.h"

#include <YVQDtoModel.h>

#include <QAbstractItemModel>
#include <QBrush>

const YVQStatusSpec *YVQWorkflow::status(const QString &code) const
{
    for (const YVQStatusSpec &s : statuses) {
        if (s.code == code)
            return &s;
    }
    return nullptr;
}

QColor YVQWorkflow::colour(const QString &code) const
{
    const YVQStatusSpec *s = status(code);
    return s ? s->colour : QColor();
}

YVQTransition *YVQWorkflow::transition(const QString &name)
{
    // Looping over the non-const list detaches it from copies of the workflow that share its data,
    // so a change made through the pointer stays in this workflow.
    for (YVQTransition &t : transitions) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

const YVQTransition *YVQWorkflow::transition(const QString &name) const
{
    return const_cast<YVQWorkflow *>(this)->transition(name);
}

YVQTransition *YVQWorkflow::command(const QString &name, const char *asker)
{
    YVQTransition *t = transition(name);
    if (!t)
        qCritical("%s: the workflow has no command \"%s\".", asker, qUtf8Printable(name));
    return t;
}

const YVQTransition *YVQWorkflow::command(const QString &name, const char *asker) const
{
    return const_cast<YVQWorkflow *>(this)->command(name, asker);
}

bool YVQWorkflow::runs(const QString &name, std::function<void(const QVariantMap &row)> run)
{
    YVQTransition *t = command(name, "YVQWorkflow::runs");
    if (!t)
        return false;
    t->run = std::move(run);
    return true;
}

void YVQWorkflow::paintRows(QAbstractItemModel *model) const
{
    auto *records = qobject_cast<YVQDtoModel *>(model);
    if (!records) {
        if (model)
            qWarning("YVQWorkflow: only a record model's rows take their status's colour.");
        return;
    }
    QHash<QString, QBrush> brushes;
    for (const YVQStatusSpec &s : statuses) {
        // A status without a valid colour gets no brush, so its rows are treated like those of an
        // unlisted status.
        if (s.colour.isValid())
            brushes.insert(s.code, QBrush(s.colour));
    }
    // The function holds copies of the brushes and the property name, so it does not need the
    // workflow to live on; statuses changed later show only after another call.
    records->setRowRole(Qt::BackgroundRole, [brushes, property = statusProperty](const QVariant &key) {
        const QVariantMap values = key.toMap();
        const auto found = brushes.constFind(values.value(property).toString());
        return found == brushes.cend() ? QVariant() : QVariant(*found);
    });
}

const YVQRefusal *YVQWorkflow::refusal(const YVQTransition &t, const QVariantMap &row,
                                       const std::function<QString(const QString &)> &listValue) const
{
    return yvqRefusalFor(t.refusals, row, listValue, statusProperty);
}

QString YVQWorkflow::caption(const QString &code) const
{
    const YVQStatusSpec *s = status(code);
    // A listed status with an empty caption falls back to its code too.
    return s && !s->caption.isEmpty() ? s->caption : code;
}
