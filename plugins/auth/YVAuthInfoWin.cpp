/*
 * Lays out the authority window as two panes and links them, so that selecting an authority on the
 * left reloads its resources on the right.
 */
#include "YVAuthInfoWin.h"

#include "YVAuthInfoList.h"
#include "YVAuthInfoResourceList.h"

YVQWindowSpec YVAuthInfoWin::description()
{
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("SYS_AUTHORITY");
    w.panes = {YVQWindowPane::own(
                   QStringLiteral("authorities"), QT_TR_NOOP("Auth. List"), YVQAppMainWinLeft,
                   [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthInfoList(win, parent); }),
               YVQWindowPane::own(QStringLiteral("resources"), QT_TR_NOOP("Auth. Res. List"),
                                  YVQAppMainWinRightBottom, [](YVQAppMainWin *win, QWidget *parent) {
                                      return new YVAuthInfoResourceList(win, parent);
                                  })};
    // The pane names must repeat those given above; as plain texts they are not checked by the
    // compiler, whereas the signal and the slot are.
    w.links = {YVQPaneLink::between(QStringLiteral("authorities"), &YVAuthInfoList::selectItemSignals,
                                    QStringLiteral("resources"), &YVAuthInfoResourceList::changeByKey)};
    // Taken as stretch factors, 4 and 11 make 15 parts: of 1500 pixels, 400 go left and 1100
    // right.
    w.leftStretch = 4;
    w.rightStretch = 11;
    return w;
}

YVAuthInfoWin::YVAuthInfoWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}
