#ifndef YVWOSSTATUS_H
#define YVWOSSTATUS_H

#include <QColor>
#include <QList>
#include <QString>

// The work-order status codes (woStatusCd, set by the server) as the client shows them: each code
// belongs to the open view (management) or the closed view (trace), with its legend text and the
// colour of its rows. One colour stands for different codes in the two views.
namespace YVWosStatus {

struct Entry
{
    const char *code;
    const char *legend; // source text, translated in the context "YVWosCommandSelect"
    bool open;
    QColor colour;
};

// The entries of one view in legend order.
QList<Entry> entries(bool openView);
// The row colour of a code in the view; invalid for a code outside the view.
QColor colour(const QString &code, bool openView);

} // namespace YVWosStatus

#endif
