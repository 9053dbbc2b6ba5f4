/*
 * Sets up the shared picker window for company materials and turns its single result into two
 * typed signals. pickerSpec() describes the panes, their links, the properties handed back and the
 * texts as plain data; being static, it also serves callers that need the description without this
 * window. Control runs from the tree's signal to the list and from the list's row to the detail,
 * and the base class then reports the choice through picked.
 */
#include "YVMtrCorpManualSubWin.h"

#include "YVMtrCorpInfoDetail.h"
#include "YVMtrCorpInfoList.h"
#include "YVMtrCorpTree.h"

YVQPickerSpec YVMtrCorpManualSubWin::pickerSpec()
{
    YVQPickerSpec s;
    s.textContext = "YVMtrCorpManualSubWin";
    s.title = QT_TRANSLATE_NOOP("YVMtrCorpManualSubWin", "Select Corp Material");
    s.size = QSize(700, 500);
    s.tree = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVMtrCorpTree(owner, parent, false);
    };
    s.list = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVMtrCorpInfoList(owner, parent, false);
    };
    s.detail = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVMtrCorpInfoDetail(owner, parent);
    };
    s.detailHeight = 170;
    // The first link connects a signal of three texts, so the ship and root number reach the list
    // along with the node number.
    s.links = {YVQPaneLink::between(QStringLiteral("tree"), &YVMtrCorpTree::selectedItemChangedSignal,
                                    QStringLiteral("list"), &YVMtrCorpInfoList::changeByTree),
               YVQPaneLink::follow(QStringLiteral("list"), QStringLiteral("detail"))};
    s.handBack = {QStringLiteral("materialInfoNo"), QStringLiteral("materialInfoName"),
                  QStringLiteral("unitNo")};
    // A node without materials keeps the material last shown, and OK hands it back.
    s.keepsLastPick = true;
    s.missing = QT_TRANSLATE_NOOP("YVMtrCorpManualSubWin", "Please select a material.");
    s.closeOnMissing = true;
    s.okName = QStringLiteral("YVQSYSACTION_RESET");
    s.okText = QT_TRANSLATE_NOOP("YVMtrCorpManualSubWin", "OK");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"),
                  QT_TRANSLATE_NOOP("YVMtrCorpManualSubWin", "Refresh"), QStringLiteral("refresh.png")}};
    return s;
}

YVMtrCorpManualSubWin::YVMtrCorpManualSubWin(YVQAppWinBase *callingWindow, QWidget *parent)
    : YVQPickerWin(callingWindow, parent, pickerSpec())
{
    setObjectName(QStringLiteral("mtrCorpManualSubWin"));
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &material) {
        // These names must match handBack in pickerSpec(); QVariantMap::value() turns an absent
        // one into an empty text instead of failing.
        const QString number = material.value(QStringLiteral("materialInfoNo")).toString();
        emit sendMtrSignal(number);
        emit sendMtrInfoSignal(number, material.value(QStringLiteral("materialInfoName")).toString(),
                               material.value(QStringLiteral("unitNo")).toString());
    });
}
