#include "YVPsnSelectWin.h"

#include "YVPsnDeptTree.h"
#include "YVPsnInfoDetail.h"
#include "YVPsnInfoList.h"

#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

YVQPickerSpec YVPsnSelectWin::pickerSpec()
{
    YVQPickerSpec s;
    s.textContext = "YVPsnSelectWin";
    s.title = QT_TRANSLATE_NOOP("YVPsnSelectWin", "Select Person");
    s.size = QSize(700, 550);
    // The card keeps its size; its rows scroll within the small window.
    s.detailScrolls = true;
    s.detailSize = QSize(500, 300);
    // The tree keeps its width when the picker grows: the room goes to the list and the card.
    s.treeStretch = 0;
    s.tree = [](YVQAppWinBase *owner, QWidget *parent) {
        auto *tree = new YVPsnDeptTree(owner, parent, true);
        tree->setCheckBoxText(
            QCoreApplication::translate("YVPsnSelectWin", "Include Child Department Person"));
        return tree;
    };
    s.list = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVPsnInfoList(owner, parent, true);
    };
    s.detail = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVPsnInfoDetail(owner, parent);
    };
    s.links = {YVQPaneLink::between(QStringLiteral("tree"), &YVPsnDeptTree::showChildDeptSignal,
                                    QStringLiteral("list"), &YVPsnInfoList::changeByKey),
               YVQPaneLink::follow(QStringLiteral("list"), QStringLiteral("detail"),
                                   {{QStringLiteral("empNo"), QStringLiteral("empNo")}})};
    s.handBack = {QStringLiteral("empNo"), QStringLiteral("empName")};
    s.required = {QStringLiteral("empNo")};
    // The person chosen stays chosen until another employee's row is current: a unit without
    // employees keeps him, and OK hands him back. Confirmed with nobody chosen, the picker closes.
    s.keepsLastPick = true;
    s.closeOnMissing = true;
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"), QT_TRANSLATE_NOOP("YVPsnSelectWin", "Refresh"),
                  QStringLiteral("refresh.png")}};
    return s;
}

YVPsnSelectWin::YVPsnSelectWin(YVQAppWinBase *owner, QWidget *parent, QVariant showAllPeople)
    : YVQPickerWin(owner, parent, pickerSpec())
{
    setObjectName(QStringLiteral("psnSelectWin"));
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &person) {
        emit sendPsnInfoSignal(person.value(QStringLiteral("empNo")).toString(),
                               person.value(QStringLiteral("empName")).toString());
    });
    connect(this, &YVPsnSelectWin::showPeopleTypeSignal, qobject_cast<YVPsnInfoList *>(list()),
            &YVPsnInfoList::showAllPeopleSlot);
    emit showPeopleTypeSignal(showAllPeople.toBool());
}

void YVPsnSelectWin::showEvent(QShowEvent *event)
{
    YVQPickerWin::showEvent(event);
    if (m_widened)
        return;
    m_widened = true;
    // Once shown, on its screen.
    QMetaObject::invokeMethod(this, &YVPsnSelectWin::widenForCard, Qt::QueuedConnection);
}

void YVPsnSelectWin::widenForCard()
{
    const auto *scroll = findChild<QScrollArea *>(QStringLiteral("yvDetailScroll"));
    if (!scroll || !scroll->widget())
        return;
    // The card's own width (its fields' sizes, whatever the window's), its frame and a scroll bar
    // beside it; the tree keeps its width, so what the picker gains goes to the card.
    const int whole = scroll->widget()->minimumWidth() + 2 * scroll->frameWidth() +
                      scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    const int missing = whole - scroll->width();
    if (missing <= 0)
        return;
    int wanted = width() + missing;
    // A screen too narrow for it: the picker takes the room there is and the card scrolls sideways.
    if (const QScreen *shown = screen())
        wanted = qMin(wanted, shown->availableGeometry().width() - (frameGeometry().width() - width()));
    if (wanted > width())
        resize(wanted, height());
}
