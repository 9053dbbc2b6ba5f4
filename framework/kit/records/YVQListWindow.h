#ifndef YVQLISTWINDOW_H
#define YVQLISTWINDOW_H

#include "YVQPaneWindow.h"
#include "yvqtcore_global.h"

// A main window around one list, declared by its parts: the list above on the right (with other
// tabs beside it), the pane on the left it follows (a tree of units, say), and the panes below
// that follow its chosen row. An alarm window is one: the units on the left, what is due in the
// chosen unit above, the chosen record's detail below. The maker places each pane; links and
// panes keep the order they are declared in.
//
//     YVQWindowSpec w = YVQListWindow(QStringLiteral("PSN_CRTALARM"))
//                           .chosenIn(tree, YVQPaneLink::signalTo(...))
//                           .list(YVQWindowPane::of<YVPsnCrtAlarmList>(QStringLiteral("list"), ...))
//                           .detail(YVQWindowPane::of<YVPsnCrtDetail>(QStringLiteral("detail"), ...))
//                           .shares(2, 5, 3, 2);
class YVQTCORE_EXPORT YVQListWindow
{
public:
    explicit YVQListWindow(const QString &rightsCode);

    // The list, and another tab beside it.
    YVQListWindow &list(const YVQWindowPane &pane);
    YVQListWindow &besideList(const YVQWindowPane &pane);
    // The pane on the left, and the link by which the list follows it.
    YVQListWindow &chosenIn(const YVQWindowPane &pane, const YVQPaneLink &toList);
    // A pane below that shows the record the list has chosen, by its key (a detail pane's
    // changeByKey).
    YVQListWindow &detail(const YVQWindowPane &pane);
    // Panes below that follow the list's chosen row: each of its values under the parameter name
    // the map gives.
    YVQListWindow &following(const QList<YVQWindowPane> &panes, const QMap<QString, QString> &values);
    // A pane below, joined by links of the window's own.
    YVQListWindow &below(const YVQWindowPane &pane);
    YVQListWindow &link(const YVQPaneLink &link);
    // The shares of the columns and of the right column's rows (see YVQWindowSpec).
    YVQListWindow &shares(int left, int right, int top, int bottom);
    YVQListWindow &announcingShip();
    // The translation context of the panes' titles (see YVQWindowSpec).
    YVQListWindow &translatedIn(const QByteArray &context);

    operator YVQWindowSpec() const { return m_spec; }

private:
    YVQListWindow &add(YVQWindowPane pane, YVQAppMainWinPos position);

    YVQWindowSpec m_spec;
    QString m_list;
};

#endif
