/*
 * Collects the record cases that registration calls hand over and looks them up by class name; it
 * stores pointers, so a registered array must outlive its users.
 */
#include "RecordCase.h"

#include <QString>

namespace {

QList<const RecordCase *> &registry()
{
    // A function-local static exists by first use, even during static initialisation.
    static QList<const RecordCase *> cases;
    return cases;
}

} // namespace

bool registerRecordCases(const RecordCase *cases, int count)
{
    for (int i = 0; i < count; ++i)
        registry().append(&cases[i]);
    return true;
}

const QList<const RecordCase *> &recordCases()
{
    return registry();
}

const RecordCase *recordCase(const QString &className)
{
    for (const RecordCase *c : registry()) {
        if (QLatin1String(c->className) == className)
            return c;
    }
    return nullptr;
}
