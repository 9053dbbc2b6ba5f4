#include "YVQWorkflow.h"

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
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariantMap values = model->index(row, 0).data(YVQDtoModel::KeyRole).toMap();
        const QColor c = colour(values.value(statusProperty).toString());
        if (!c.isValid())
            continue;
        for (int column = 0; column < model->columnCount(); ++column)
            model->setData(model->index(row, column), QBrush(c), Qt::BackgroundRole);
    }
}

const YVQRefusal *YVQWorkflow::refusal(const YVQTransition &t, const QVariantMap &row,
                                       const std::function<QString(const QString &)> &listValue) const
{
    return yvqRefusalFor(t.refusals, row, listValue, statusProperty);
}

QString YVQWorkflow::caption(const QString &code) const
{
    const YVQStatusSpec *s = status(code);
    return s && !s->caption.isEmpty() ? s->caption : code;
}
