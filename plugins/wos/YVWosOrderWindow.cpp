/*
 * Builds the layout shared by the windows that list work orders: the list above, and four panes
 * below that follow its selection. The caller gets the description by value and may extend it
 * before building, as YVWosManagementWin does with its calendar. Such additions refer to the panes
 * by name ("list", "detail", "scheduled", "consumed", "equDetail"), so these names are a contract
 * with the callers.
 */
#include "YVWosOrderWindow.h"

#include "YVWosInfoDetail.h"
#include "YVWosInfoList.h"
#include "YVWosPrtConsumption.h"
#include "YVWosScheduledPrtList.h"

#include "YVQRecordDetailPane.h"

// Has to equal the context literal in the QT_TRANSLATE_NOOP calls, here and in callers that add
// titled panes; otherwise the titles are not found in the translation and appear untranslated.
const char *const YVWosOrderWindow::Context = "YVWosOrderWindow";

namespace {

// The equipment of the chosen work order. A work order chosen after its equipment was deleted went
// with it: the work order's detail says so, once, and the equipment's stays empty without a word.
YVQWindowPane equipmentDetail()
{
    YVQWindowPane pane = YVQWindowPane::lent(
        QStringLiteral("equDetail"), QT_TRANSLATE_NOOP("YVWosOrderWindow", "Wos. Equ. Detail"),
        YVQAppMainWinRightBottom, QStringLiteral("Yorvan.TivApp.Equ"),
        QStringLiteral("YVEQU_NewEquInfoDetail"), QStringLiteral("YVEQU_DelEquInfoDetail"));
    // Set on the lent pane itself, after the other plug-in has made it. If the widget is not a
    // YVQRecordDetailPane, the cast gives null and the pane keeps its usual behaviour.
    pane.prepare = [](QWidget *lent) {
        if (auto *detail = qobject_cast<YVQRecordDetailPane *>(lent))
            detail->setQuietWhenGone(true);
    };
    return pane;
}

} // namespace

YVQListWindow YVWosOrderWindow::orders(const QString &rightsCode, bool openView, const QString &detailMode)
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQListWindow w(rightsCode);
    // Selecting an order emits two signals: one carries the equipment code to equDetail, the other
    // the order's key to the detail. In the opposite direction, recordGone makes the list reload,
    // so an order that no longer exists does not stay on show. The trailing space in "Wos. Part
    // Scheduled " belongs to the translation key, so removing it would lose the translation.
    w.translatedIn(Context)
        .list(P::of<YVWosInfoList>(QStringLiteral("list"),
                                   QT_TRANSLATE_NOOP("YVWosOrderWindow", "Wos. Info List"), openView))
        .link(L::signalTo(QStringLiteral("list"), &YVWosInfoList::selectedItemChangedEquSignal,
                          QStringLiteral("equDetail"), {QStringLiteral("compNo")}))
        .below(P::of<YVWosInfoDetail>(QStringLiteral("detail"),
                                      QT_TRANSLATE_NOOP("YVWosOrderWindow", "Wos. Info Detail"), QString(),
                                      detailMode))
        .link(L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                         QStringLiteral("detail"), &YVWosInfoDetail::changeByKey))
        .link(L::between(QStringLiteral("detail"), &YVWosInfoDetail::recordGone, QStringLiteral("list"),
                         &YVWosInfoList::refreshList))
        .below(P::of<YVWosScheduledPrtList>(
            QStringLiteral("scheduled"), QT_TRANSLATE_NOOP("YVWosOrderWindow", "Wos. Part Scheduled "), true))
        .below(P::of<YVWosPrtConsumption>(
            QStringLiteral("consumed"), QT_TRANSLATE_NOOP("YVWosOrderWindow", "Wos. Part Consumption"), true))
        .below(equipmentDetail());
    // Both part lists follow the chosen work order and its equipment's code.
    for (const QString &parts : {QStringLiteral("scheduled"), QStringLiteral("consumed")}) {
        // changeByCmnType only stores the equipment code for the add dialog, while changeByKey
        // fetches the parts. With order W1 on equipment C1 selected, each list shows the parts of
        // W1 and keeps C1 for later.
        w.link(L::between(QStringLiteral("list"), &YVWosInfoList::selectedItemChangedEquSignal, parts,
                          &YVWosPartList::changeByCmnType))
            .link(L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal, parts,
                             &YVWosPartList::changeByKey));
    }
    return w;
}
