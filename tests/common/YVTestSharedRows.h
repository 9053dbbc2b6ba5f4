#ifndef YVTESTSHAREDROWS_H
#define YVTESTSHAREDROWS_H

#include <QSet>
#include <QString>

// Which rows of a test program's functions share one stand-in. The rows of a function named here
// only read (or start stand-ins of their own), so the stand-in its first row started serves the
// rest; every other row gets a fresh one. A row that fails gives the next row a fresh one.
//
//   void Test::init()    { if (m_rows.keep() && m_standin) return; ...start m_standin... }
//   void Test::cleanup() { if (!m_rows.keepAfter()) m_standin.reset(); }
class YVTestSharedRows
{
public:
    explicit YVTestSharedRows(const QSet<QString> &functions);
    // In init(): true when this row may keep the stand-in of the row before it.
    bool keep();
    // In cleanup(): true when the stand-in of this row is kept for the next.
    bool keepAfter() const;

private:
    QSet<QString> m_functions;
    QString m_last;
};

#endif
