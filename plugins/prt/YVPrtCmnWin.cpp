/*
 * Configures the generic picker window with a type tree, a part list and a part detail, and turns
 * its result into signals for the borrower. A type chosen in the tree filters the list, and the
 * detail follows the list. When the base reports a pick, the constructor's handler unpacks the map
 * and emits it in two forms. setPrt() feeds a pick in from outside under the same three keys.
 */
#include "YVPrtCmnWin.h"

#include "YVPrtInfoDetail.h"
#include "YVPrtInfoList.h"
#include "YVPrtTypeTree.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

// Static because the constructor calls it for the base class argument, before this object's own
// part exists.
YVQPickerSpec YVPrtCmnWin::pickerSpec()
{
    YVQPickerSpec s;
    // Must equal the context in the QT_TRANSLATE_NOOP marks below, since Qt finds a translation by
    // context and source text together.
    s.textContext = "YVPrtCmnWin";
    s.title = QT_TRANSLATE_NOOP("YVPrtCmnWin", "Select Prt");
    s.tree = [](YVQAppWinBase *owner, QWidget *parent) {
        auto *tree = new YVPrtTypeTree(owner, parent);
        // The picker's Refresh reloads the tree.
        tree->getToolBar()->hide();
        return tree;
    };
    s.list = [](YVQAppWinBase *owner, QWidget *parent) {
        auto *list = new YVPrtInfoList(owner, parent);
        list->getToolbar()->hide();
        return list;
    };
    s.detail = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVPrtInfoDetail(owner, parent);
    };
    s.detailHeight = 250;
    s.links = {YVQPaneLink::between(QStringLiteral("tree"), &YVPrtTypeTree::selectedItemChangedSignalThree,
                                    QStringLiteral("list"), &YVPrtInfoList::changeByStdID),
               YVQPaneLink::follow(QStringLiteral("list"), QStringLiteral("detail"))};
    // The handler of picked() and setPrt() use these same keys; a key renamed here alone would
    // reach the borrower as an empty string.
    s.handBack = {QStringLiteral("prtNo"), QStringLiteral("prtName"), QStringLiteral("unitNo")};
    s.missing = QT_TRANSLATE_NOOP("YVPrtCmnWin", "Please select a part.");
    s.closeOnMissing = true;
    s.okName = QStringLiteral("YVQSYSACTION_RESET");
    s.okText = QT_TRANSLATE_NOOP("YVPrtCmnWin", "OK");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"), QT_TRANSLATE_NOOP("YVPrtCmnWin", "Refresh"),
                  QStringLiteral("refresh.png")}};
    return s;
}

YVPrtCmnWin::YVPrtCmnWin(YVQAppWinBase *callingWindow, QWidget *parent)
    : YVQPickerWin(callingWindow, parent, pickerSpec())
{
    setObjectName(QStringLiteral("prtCmnWin"));
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &part) {
        const QString prtNo = part.value(QStringLiteral("prtNo")).toString();
        const QString unitNo = part.value(QStringLiteral("unitNo")).toString();
        // The short signal goes out before the full one, so a borrower connected to both hears of
        // one pick twice.
        emit sendPrtSignal(prtNo, unitNo);
        emit sendPrtInfoSignal(prtNo, part.value(QStringLiteral("prtName")).toString(), unitNo);
    });
}

void YVPrtCmnWin::setPrt(QString prtNo, QString prtName, QString unitNo)
{
    // An emptied list greys OK; what was kept before stays.
    if (prtNo.isEmpty()) {
        // The OK action is tested first because it may be absent.
        if (okAction())
            okAction()->setEnabled(false);
        return;
    }
    keepPick({{QStringLiteral("prtNo"), prtNo},
              {QStringLiteral("prtName"), prtName},
              {QStringLiteral("unitNo"), unitNo}});
}
