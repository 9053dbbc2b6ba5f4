/*
 * Keeps one list of joined family descriptions for the whole program. A Join appends its record
 * when it is made and, when destroyed, takes out that same record, found by the number kept in
 * m_id. Between the two, entries() copies the list into named entries and calls none of the family
 * or workflow functions.
 */
#include "YVQFamilyRegistry.h"

#include "YVQRecordFamily.h"
#include "YVQWorkflow.h"

#include <QMetaObject>

namespace {

struct Joined
{
    int id;
    QString variant;
    std::function<YVQRecordFamily()> family;
    QList<const QMetaObject *> panes;
    std::function<YVQWorkflow()> workflow;
};

// Never destroyed: libraries leave it while the program ends, in whatever order they go.
QList<Joined> &joined()
{
    static auto *all = new QList<Joined>;
    return *all;
}

} // namespace

QList<YVQFamilyRegistry::Entry> YVQFamilyRegistry::entries()
{
    QList<Entry> out;
    for (const Joined &j : std::as_const(joined())) {
        // A first pane of class YVPrtApplyList with the variant "closed" gives
        // "YVPrtApplyList/closed".
        QString name =
            j.panes.isEmpty() ? QStringLiteral("?") : QString::fromLatin1(j.panes.first()->className());
        if (!j.variant.isEmpty())
            name += QLatin1Char('/') + j.variant;
        out.append({name, j.family, j.panes, j.workflow});
    }
    return out;
}

YVQFamilyRegistry::Join::Join(std::function<YVQRecordFamily()> family,
                              const QList<const QMetaObject *> &panes, const QString &variant)
    : Join(std::move(family), panes, variant, {})
{}

YVQFamilyRegistry::Join::Join(std::function<YVQRecordFamily()> family,
                              const QList<const QMetaObject *> &panes, const QString &variant,
                              std::function<YVQWorkflow()> workflow)
{
    // Numbers count up from 1 instead of being positions in the list, which shift when an earlier
    // record leaves.
    static int next = 0;
    m_id = ++next;
    joined().append({m_id, variant, std::move(family), panes, std::move(workflow)});
}

YVQFamilyRegistry::Join::~Join()
{
    QList<Joined> &all = joined();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).id == m_id) {
            all.removeAt(i);
            return;
        }
    }
}
