#include "YVPsnSelectWin.h"

#include "YVPsnDeptTree.h"
#include "YVPsnInfoDetail.h"
#include "YVPsnInfoList.h"

#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>

YVQPickerSpec YVPsnSelectWin::pickerSpec()
{
    YVQPickerSpec s;
    s.textContext = "YVPsnSelectWin";
    s.title = QT_TRANSLATE_NOOP("YVPsnSelectWin", "Select Person");
    s.size = QSize(700, 550);
    // The card keeps its size; its rows scroll within the small window.
    s.detailScrolls = true;
    s.detailSize = QSize(500, 300);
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
    // Once the panes have their first sizes.
    QMetaObject::invokeMethod(this, &YVPsnSelectWin::widenForCard, Qt::QueuedConnection);
}

void YVPsnSelectWin::widenForCard()
{
    const auto *scroll = findChild<QScrollArea *>(QStringLiteral("yvDetailScroll"));
    if (!scroll || !scroll->widget())
        return;
    const int missing = scroll->widget()->minimumWidth() - scroll->viewport()->width();
    if (missing <= 0)
        return;
    int wanted = width() + missing;
    if (const QScreen *shown = screen())
        wanted = qMin(wanted, shown->availableGeometry().width() - (frameGeometry().width() - width()));
    if (wanted <= width())
        return;
    resize(wanted, height());
    // The tree may take a share of what the picker gained: looked at again once the panes have
    // their new sizes, a few times at most.
    if (++m_widenings < 3)
        QMetaObject::invokeMethod(this, &YVPsnSelectWin::widenForCard, Qt::QueuedConnection);
}
