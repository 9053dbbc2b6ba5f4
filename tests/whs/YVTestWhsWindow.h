#ifndef YVTESTWHSWINDOW_H
#define YVTESTWHSWINDOW_H

#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppWinBase.h"
#include "YVQRecordListPane.h"

#include <QString>
#include <QTest>

// Chooses the warehouse in the window's warehouse list (once the demo's five are in) and waits for
// the list that follows it (by its object name) to have read that warehouse's rows.
inline bool showWarehouse(YVQAppWinBase *win, const QString &whsNo, const char *follower)
{
    auto *warehouses = YVTestPanes::find<YVQRecordListPane>(win, "whsList");
    if (!QTest::qWaitFor([&] { return YVTestPanes::rows(warehouses) >= 5; }, YVTestWaitMs) ||
        !YVTestPanes::selectRow(warehouses, whsNo))
        return false;
    auto *rows = YVTestPanes::find<YVQRecordListPane>(win, follower);
    return QTest::qWaitFor(
        [&] {
            return rows->listParam(QStringLiteral("whsNo")) == whsNo &&
                   !win->isPending(rows->currentRequestId());
        },
        YVTestWaitMs);
}

#endif
