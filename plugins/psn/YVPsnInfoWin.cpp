#include "YVPsnInfoWin.h"

#include "YVPsnDeptTree.h"
#include "YVPsnInfoDetail.h"
#include "YVPsnInfoList.h"

YVQWindowSpec YVPsnInfoWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("PSN_BASICINFO");
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Org Tree"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          auto *tree = new YVPsnDeptTree(win, parent);
                          tree->setCheckBoxText(tr("Include Child Department Person"));
                          return tree;
                      }),
               P::own(QStringLiteral("list"), QT_TR_NOOP("Psn. Info List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnInfoList(win, parent); }),
               P::own(QStringLiteral("card"), QT_TR_NOOP("Psn. Info Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnInfoDetail(win, parent); })};
    w.links = {L::between(QStringLiteral("tree"), &YVPsnDeptTree::showChildDeptSignal, QStringLiteral("list"),
                          &YVPsnInfoList::changeByKey),
               L::follow(QStringLiteral("list"), QStringLiteral("card"),
                         {{QStringLiteral("empNo"), QStringLiteral("empNo")}})};
    w.leftStretch = 2;
    w.rightStretch = 5;
    w.topStretch = 2;
    w.bottomStretch = 3;
    return w;
}

YVPsnInfoWin::YVPsnInfoWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}
