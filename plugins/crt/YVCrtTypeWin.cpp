/*
 * Declares the certificate type window as data: a tree pane on the left, a list pane on the right
 * and a link that feeds the tree's selection to the list. The constructor hands this description
 * to the base, which builds the window.
 */
#include "YVCrtTypeWin.h"

#include "YVCrtTypeList.h"
#include "YVCrtTypeTree.h"

YVQWindowSpec YVCrtTypeWin::description()
{
    using P = YVQWindowPane;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("CRT_TYPEMANAGE");
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Certificate Type"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtTypeTree(win, parent); }),
               P::own(QStringLiteral("types"), QT_TR_NOOP("Certificate  Type List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtTypeList(win, parent); })};
    // The three keys line up with the parameters of changeByType(), so their order matters; "tree"
    // and "types" must match the pane names above.
    w.links = {YVQPaneLink::selectionTo(
        QStringLiteral("tree"), {QStringLiteral("stdNo"), QStringLiteral("stdName"), QStringLiteral("leaf")},
        QStringLiteral("types"), qOverload<QString, QString, QString>(&YVCrtTypeList::changeByType))};
    w.leftStretch = 1;
    w.rightStretch = 3;
    return w;
}

YVCrtTypeWin::YVCrtTypeWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}
