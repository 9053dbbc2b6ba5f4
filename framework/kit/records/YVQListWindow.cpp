/*
 * Gathers a window description step by step: each call adds panes, links or settings to one m_spec
 * and returns the same object for chaining. Panes enter through add(), which fixes their place,
 * while m_list carries the list's id from list() to the calls that link panes to it.
 */
#include "YVQListWindow.h"

#include "YVQRecordDetailPane.h"
#include "YVQRecordListPane.h"

YVQListWindow::YVQListWindow(const QString &rightsCode)
{
    m_spec.rightsCode = rightsCode;
}

YVQListWindow &YVQListWindow::add(YVQWindowPane pane, YVQAppMainWinPos position)
{
    // Set on a copy of the pane, replacing whatever position the caller gave it.
    pane.position = position;
    m_spec.panes.append(pane);
    return *this;
}

YVQListWindow &YVQListWindow::list(const YVQWindowPane &pane)
{
    // detail() and following() read this id when they are called, so list() must come before them
    // in the chain; chosenIn() brings a finished link and may come earlier.
    m_list = pane.id;
    return add(pane, YVQAppMainWinRightTop);
}

YVQListWindow &YVQListWindow::besideList(const YVQWindowPane &pane)
{
    return add(pane, YVQAppMainWinRightTop);
}

YVQListWindow &YVQListWindow::chosenIn(const YVQWindowPane &pane, const YVQPaneLink &toList)
{
    m_spec.links.append(toList);
    return add(pane, YVQAppMainWinLeft);
}

YVQListWindow &YVQListWindow::detail(const YVQWindowPane &pane)
{
    m_spec.links.append(YVQPaneLink::between(m_list, &YVQRecordListPane::selectedItemChangedSignal, pane.id,
                                             &YVQRecordDetailPane::changeByKey));
    return add(pane, YVQAppMainWinRightBottom);
}

YVQListWindow &YVQListWindow::following(const QList<YVQWindowPane> &panes,
                                        const QMap<QString, QString> &values)
{
    for (const YVQWindowPane &pane : panes) {
        // Each pane gets a link of its own to the list, all with the same values.
        m_spec.links.append(YVQPaneLink::follow(m_list, pane.id, values));
        add(pane, YVQAppMainWinRightBottom);
    }
    return *this;
}

YVQListWindow &YVQListWindow::below(const YVQWindowPane &pane)
{
    return add(pane, YVQAppMainWinRightBottom);
}

YVQListWindow &YVQListWindow::link(const YVQPaneLink &link)
{
    m_spec.links.append(link);
    return *this;
}

YVQListWindow &YVQListWindow::shares(int left, int right, int top, int bottom)
{
    m_spec.leftStretch = left;
    m_spec.rightStretch = right;
    m_spec.topStretch = top;
    m_spec.bottomStretch = bottom;
    return *this;
}

YVQListWindow &YVQListWindow::announcingShip()
{
    m_spec.announceShip = true;
    return *this;
}

YVQListWindow &YVQListWindow::translatedIn(const QByteArray &context)
{
    m_spec.textContext = context;
    return *this;
}
