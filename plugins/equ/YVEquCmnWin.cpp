/*
 * Builds a picker window in which a code tree narrows an equipment list and the list's current row
 * fills a detail pane. The window is described as data: pickerSpec() gives the pane factories, the
 * links between the panes and the keys to hand back, and the base class runs it. The constructor
 * only turns the base class's picked signal into sendEquInfoSignal, while pickedNo() reads the
 * same pick on demand.
 */
#include "YVEquCmnWin.h"

#include "YVEquCwbtTree.h"
#include "YVEquInfoDetail.h"
#include "YVEquInfoList.h"

#include "YVQListToolBar.h"

#include <QCoreApplication>

YVQPickerSpec YVEquCmnWin::pickerSpec(const QString &shipNo)
{
    YVQPickerSpec s;
    s.textContext = "YVEquCmnWin";
    s.title = QT_TRANSLATE_NOOP("YVEquCmnWin", "Select Equipment");
    s.tree = [](YVQAppWinBase *owner, QWidget *parent) {
        auto *tree = new YVEquCwbtTree(owner, parent);
        tree->setRequestInfo(QStringLiteral("equ"), QStringLiteral("YVEquCwbtTree_GetNoStandardTreeList"),
                             QStringLiteral("equIndustryStdList"),
                             QCoreApplication::translate("YVEquCmnWin", "Include Child Equ."));
        tree->hideToolBar();
        return tree;
    };
    s.list = [](YVQAppWinBase *owner, QWidget *parent) {
        auto *list = new YVEquInfoList(owner, parent, true);
        list->getToolbar()->hide();
        return list;
    };
    s.detail = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVEquInfoDetail(owner, parent);
    };
    s.detailHeight = 300;
    s.treeStretch = 0;
    s.listStretch = 1;
    const QMap<QString, QString> ship{{QStringLiteral("shipNo"), QStringLiteral("shipNo")}};
    // The ship number travels from the picker's context to both the tree and the list under the
    // same name. A node chosen in the tree reaches the list through changeByStdID, and the list's
    // row in turn drives the detail.
    s.links = {YVQPaneLink::follow(QStringLiteral("picker"), QStringLiteral("tree"), ship),
               YVQPaneLink::follow(QStringLiteral("picker"), QStringLiteral("list"), ship),
               YVQPaneLink::between(QStringLiteral("tree"), &YVEquCwbtTree::selectedItemChangedSignalThree,
                                    QStringLiteral("list"), &YVEquInfoList::changeByStdID),
               YVQPaneLink::follow(QStringLiteral("list"), QStringLiteral("detail"))};
    // Without a ship the tree and the list start empty.
    if (!shipNo.isEmpty())
        s.context = {{QStringLiteral("shipNo"), shipNo}};
    // The constructor and pickedNo() look these keys up by name, so renaming one here would leave
    // them with empty strings.
    s.handBack = {QStringLiteral("compNo"), QStringLiteral("compName")};
    s.missing = QT_TRANSLATE_NOOP("YVEquCmnWin", "Please select a equipmet.");
    s.closeOnMissing = true;
    s.okText = QT_TRANSLATE_NOOP("YVEquCmnWin", "OK");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"), QT_TRANSLATE_NOOP("YVEquCmnWin", "Refresh"),
                  QStringLiteral("refresh.png")}};
    return s;
}

YVEquCmnWin::YVEquCmnWin(YVQAppWinBase *owner, QWidget *parent, const QVariant &param)
    : YVQPickerWin(owner, parent, pickerSpec(param.toString()))
{
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &equipment) {
        emit sendEquInfoSignal(equipment.value(QStringLiteral("compNo")).toString(),
                               equipment.value(QStringLiteral("compName")).toString());
    });
}

QString YVEquCmnWin::pickedNo() const
{
    // Empty as long as the pick holds no compNo.
    return pick().value(QStringLiteral("compNo")).toString();
}

void YVEquCmnWin::printPage() {}
