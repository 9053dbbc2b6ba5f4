#include "YVTestSharedRows.h"

#include <QTest>

namespace {

QString currentFunction()
{
    return QString::fromLatin1(QTest::currentTestFunction());
}

} // namespace

YVTestSharedRows::YVTestSharedRows(const QSet<QString> &functions)
    : m_functions(functions)
{
}

bool YVTestSharedRows::keep()
{
    const QString function = currentFunction();
    const bool same = function == m_last;
    // Stored before returning, so a function's first row gives false and its second can match.
    m_last = function;
    return same && m_functions.contains(function);
}

bool YVTestSharedRows::keepAfter() const
{
    return !QTest::currentTestFailed() && m_functions.contains(currentFunction());
}
