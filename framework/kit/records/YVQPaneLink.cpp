/*
 * Makes follow() links and connects panes for links of every kind. connect() leaves the work to
 * the link's wire function where it has one; otherwise each selection of the source passes through
 * paramsFor() to the target's follow().
 */
#include "YVQPaneLink.h"

#include "YVQFollower.h"
#include "YVQSelectionSource.h"

#include <QWidget>

YVQPaneLink YVQPaneLink::follow(const QString &source, const QString &target,
                                const QMap<QString, QString> &values)
{
    YVQPaneLink link;
    link.source = source;
    link.target = target;
    link.values = values;
    return link;
}

bool YVQPaneLink::shown(const QObject *pane)
{
    const QWidget *widget = qobject_cast<const QWidget *>(pane);
    // A null pane or one that is no widget counts as shown.
    return !widget || widget->isVisibleTo(widget->window());
}

QVariantMap YVQPaneLink::paramsFor(const QVariantMap &selection) const
{
    if (values.isEmpty())
        return selection;
    QVariantMap params;
    // With shipNo -> ship, {shipNo: 7, port: 2} becomes {ship: "7"}: unnamed values are dropped,
    // missing ones go over as empty text.
    for (auto it = values.begin(); it != values.end(); ++it)
        params.insert(it.value(), selection.value(it.key()).toString());
    return params;
}

bool YVQPaneLink::connect(QObject *sourcePane, QObject *targetPane) const
{
    if (!sourcePane || !targetPane)
        return false;
    if (wire) {
        if (wire(sourcePane, targetPane))
            return true;
        qWarning("YVQPaneLink: %s does not reach %s.", qPrintable(source), qPrintable(target));
        return false;
    }
    YVQSelectionSource *from = YVQSelectionSource::of(sourcePane);
    YVQFollower *follower = qobject_cast<YVQFollower *>(targetPane);
    if (!from || !follower) {
        qWarning("YVQPaneLink: %s announces nothing %s can follow.", qPrintable(source), qPrintable(target));
        return false;
    }
    // The lambda outlives this call, so it holds a copy of the link.
    const YVQPaneLink link = *this;
    // With targetPane as context, the connection ends when the target is destroyed, so follower is
    // never called dangling.
    QObject::connect(from, &YVQSelectionSource::selected, targetPane,
                     [link, follower, sourcePane](const QVariantMap &selection) {
                         if (link.shownOnly && !shown(sourcePane))
                             return;
                         follower->follow(link.paramsFor(selection));
                     });
    return true;
}
