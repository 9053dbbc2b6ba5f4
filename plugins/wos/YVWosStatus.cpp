/*
 * Maps work-order status codes to a legend and a row colour, separately for the open and the
 * closed view. colour() searches the list that entries() builds anew on each call, so legend and
 * row colours come from one table.
 */
#include "YVWosStatus.h"

#include <QtGlobal>

namespace YVWosStatus {

QList<Entry> entries(bool openView)
{
    if (openView) {
        return {{"100001", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Plan"), true, QColor(204, 255, 204)},
                {"100002", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Command"), true, QColor(255, 255, 171)},
                {"100004", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Arg."), true, QColor(204, 236, 255)},
                {"100003", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Delay"), true, QColor(255, 204, 204)},
                {"200004", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Legacy Defect"), true, QColor(255, 204, 153)}};
    }
    return {{"200001", QT_TRANSLATE_NOOP("YVWosCommandSelect", "On Time"), false, QColor(204, 255, 204)},
            {"200003", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Delay"), false, QColor(255, 255, 171)},
            {"200002", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Advance"), false, QColor(204, 236, 255)},
            {"100006", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Cancel"), false, QColor(255, 204, 204)},
            {"100005", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Leave out"), false, QColor(255, 204, 153)},
            {"200005", QT_TRANSLATE_NOOP("YVWosCommandSelect", "Defect Finish"), false, QColor(209, 209, 209)}};
}

QColor colour(const QString &code, bool openView)
{
    // A code is sought in its own view's entries: "200003" with openView false gives (255, 255,
    // 171), which the open view uses for "100002".
    for (const Entry &entry : entries(openView)) {
        if (code == QLatin1String(entry.code))
            return entry.colour;
    }
    // A default QColor is invalid; "100001" asked for in the closed view ends here.
    return QColor();
}

} // namespace YVWosStatus
