/*
 * Remembers the values a pane announced last and passes them on by signal, so a follower that
 * connects late can still read them from current().
 */
#include "YVQSelectionSource.h"

YVQSelectionSource::YVQSelectionSource(QObject *pane)
    : QObject(pane)
{
    setObjectName(QStringLiteral("yvqSelectionSource"));
}

YVQSelectionSource::~YVQSelectionSource() = default;

YVQSelectionSource *YVQSelectionSource::of(const QObject *pane)
{
    // Looks at direct children only, so the source of a pane nested inside this one is not taken
    // for its own.
    return pane ? pane->findChild<YVQSelectionSource *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QVariantMap YVQSelectionSource::current() const
{
    return m_current;
}

void YVQSelectionSource::announce(const QVariantMap &values)
{
    // Stored before the signal goes out, so a receiver that calls current() already gets the new
    // values.
    m_current = values;
    emit selected(values);
}
