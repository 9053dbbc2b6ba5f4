/*
 * Drives lists, trees and dialogs as a user would, through clicks, typed keys and toolbar actions,
 * and reads back what they show from models, labels and window properties. Rows and answers arrive
 * through the event loop, so some helpers poll a condition up to a time limit while the plain
 * readers look once; a test waits first and reads after. Many helpers report failure by their
 * result (false, null, -1, an empty list or a marker text), but fill and press pass over a missing
 * input or action silently. The last ones measure columns and combo boxes in pixels.
 */
#include "YVTestPanes.h"

#include "YVQRecordFamily.h"
#include "YVTestWait.h"

#include "YVQAppWinBase.h"
#include "YVQFamilyRegistry.h"
#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

#include <functional>

namespace {

// Searches depth first, a node before its children and those before its next sibling, through
// column 0 only. With several matches the topmost in tree order wins; an invalid index means none.
QModelIndex findNode(QAbstractItemModel *model, const QModelIndex &parent,
                     const std::function<bool(const QModelIndex &)> &wanted)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (wanted(index))
            return index;
        const QModelIndex found = findNode(model, index, wanted);
        if (found.isValid())
            return found;
    }
    return {};
}

// Clicks the first node that meets the condition, waiting for it to appear because a tree may
// still be loading. False when there is no tree view or the node does not come in time.
bool clickNodeWhere(QWidget *root, const std::function<bool(const QModelIndex &)> &wanted)
{
    QTreeView *view = root ? root->findChild<QTreeView *>() : nullptr;
    if (!view)
        return false;
    QModelIndex node;
    (void)QTest::qWaitFor(
        [&] {
            // Searched afresh on each poll, since the model may be set or filled in between; the
            // last result stays in node for the steps below.
            node = view->model() ? findNode(view->model(), QModelIndex(), wanted) : QModelIndex();
            return node.isValid();
        },
        YVTestWaitMs);
    if (!node.isValid())
        return false;
    // A node under a collapsed parent has no visual rectangle to click, so all its ancestors are
    // opened first. The node itself is left as it is.
    for (QModelIndex p = node.parent(); p.isValid(); p = p.parent())
        view->expand(p);
    view->scrollTo(node);
    const QPoint at = view->visualRect(node).center();
    if (view->viewport()->rect().contains(at)) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    } else {
        // A pane squeezed to nothing on the small offscreen screen: the click the user would make.
        view->setCurrentIndex(node);
        emit view->clicked(node);
    }
    return true;
}

} // namespace

QWidget *YVTestPanes::find(QObject *root, const char *classOrObjectName)
{
    if (!root)
        return nullptr;
    // Only descendants are looked at, not root itself. As inherits() accepts base classes too, the
    // name of a base class returns the first widget of any class derived from it.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->inherits(classOrObjectName) || w->objectName() == QLatin1String(classOrObjectName))
            return w;
    }
    return nullptr;
}

bool YVTestPanes::clickTreeNode(QWidget *root, qint64 id)
{
    return clickNodeWhere(root, [id](const QModelIndex &index) {
        const QVariant key = index.data(YVQDtoModel::KeyRole);
        // A map is ordered by property name, so for a key of several properties this takes the
        // alphabetically first one. Use the overload with a property name when another one
        // identifies the node.
        const QVariant value = key.typeId() == QMetaType::QVariantMap ? key.toMap().first() : key;
        // An empty key converts to 0, so without the second test a node with no key would be taken
        // for id 0.
        return value.toLongLong() == id && !value.toString().isEmpty();
    });
}

// Compares one named property of the node's key as text. A key that lacks the property reads as
// empty text, so an empty value matches such nodes as well.
bool YVTestPanes::clickTreeNode(QWidget *root, const QString &property, const QString &value)
{
    return clickNodeWhere(root, [&](const QModelIndex &index) {
        return index.data(YVQDtoModel::KeyRole).toMap().value(property).toString() == value;
    });
}

// Looks once, without waiting or clicking, so the model must be loaded already; the result is
// invalid when no node matches.
QModelIndex YVTestPanes::treeNode(QAbstractItemModel *model, const QString &property, const QString &value)
{
    return findNode(model, QModelIndex(), [&](const QModelIndex &index) {
        return index.data(YVQDtoModel::KeyRole).toMap().value(property).toString() == value;
    });
}

// Waits for the first top-level row. A tree that rightly stays empty therefore uses up the whole
// wait and gives false.
bool YVTestPanes::treeLoaded(QWidget *root)
{
    QTreeView *view = root ? root->findChild<QTreeView *>() : nullptr;
    return view &&
           QTest::qWaitFor([view] { return view->model() && view->model()->rowCount() > 0; }, YVTestWaitMs);
}

// Compares the whole text with the dialogs the seam lists at this moment; it does not wait for one
// still to come.
bool YVTestPanes::dialogShown(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text)
            return true;
    }
    return false;
}

// Only the end of the detail is compared, so its beginning may vary from run to run; an empty
// detailEnd accepts any detail.
bool YVTestPanes::dialogShown(const QString &text, const QString &detailEnd)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text && s.detail.endsWith(detailEnd))
            return true;
    }
    return false;
}

bool YVTestPanes::sortByClick(YVQDataListView *list, int column, Qt::SortOrder order, int timeoutMs)
{
    QHeaderView *header = list->getTableView()->horizontalHeader();
    // The spy must listen before the click is sent, or a sort that lands at once would be missed
    // and the wait would run out.
    QSignalSpy moved(list->getTableView()->model(), &QAbstractItemModel::layoutChanged);
    // Set directly, so the order is the one asked for whatever the column was sorted by before,
    // and set before the signal, so a slot that reads the indicator finds the new order.
    header->setSortIndicator(column, order);
    emit header->sectionClicked(column);
    return yvTestWaitFor([&] { return moved.count() > 0; }, timeoutMs);
}

// Gives the shown texts in text order, for comparing a column's content regardless of row order.
// Text order is not number order: "10" comes before "9".
QStringList YVTestPanes::sortedColumn(YVQDataListView *list, int column)
{
    QStringList texts;
    for (int row = 0; row < rows(list); ++row)
        texts.append(cell(list, row, column));
    texts.sort();
    return texts;
}

// Returns -1 without a list, table or model, which tells a missing list from an empty one; loops
// that run up to this count then do nothing.
int YVTestPanes::rows(YVQDataListView *list)
{
    QTableView *table = list ? list->getTableView() : nullptr;
    return table && table->model() ? table->model()->rowCount() : -1;
}

QString YVTestPanes::cell(YVQDataListView *list, int row, int column)
{
    // What the row shows: the text its column's delegate makes of the cell.
    QTableView *view = list->getTableView();
    const QModelIndex index = view->model()->index(row, column);
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(view->itemDelegateForIndex(index));
    return delegate ? delegate->displayText(index.data(), view->locale()) : index.data().toString();
}

// Matches the text shown in the first column, as the delegate formats it, not the raw value. With
// duplicates the first row is returned, and -1 when there is none.
int YVTestPanes::rowOf(YVQDataListView *list, const QString &firstColumn)
{
    for (int row = 0; row < rows(list); ++row) {
        if (cell(list, row, 0) == firstColumn)
            return row;
    }
    return -1;
}

// Whether the list's own read request is still out. Lists that are not record list panes count as
// never asking.
bool YVTestPanes::asking(YVQDataListView *list)
{
    auto *records = qobject_cast<YVQRecordListPane *>(list);
    return records && records->requests()->isWaiting(records->listGet().id);
}

// The row count alone is not enough: a list of 3 rows that is read again and should hold 3 meets
// it at once with the old rows, so the request must have ended too.
bool YVTestPanes::waitForRows(YVQDataListView *list, int count)
{
    return QTest::qWaitFor([&] { return rows(list) == count && !asking(list); }, YVTestWaitMs);
}

// Makes the row current without waiting for it, so the rows must be loaded before.
bool YVTestPanes::selectRow(YVQDataListView *list, const QString &firstColumn)
{
    const int row = rowOf(list, firstColumn);
    if (row < 0)
        return false;
    QTableView *table = list->getTableView();
    table->setCurrentIndex(table->model()->index(row, 0));
    return true;
}

YVQAction *YVTestPanes::action(YVQDataListView *list, const char *name)
{
    // Passes a null list through as a null action, so openDialog can check both in one place.
    return list ? list->getToolbar()->findActionByName(QLatin1String(name)) : nullptr;
}

// Makes the row of the key current. Only rows already in the view are searched, so a key on
// another page is not found.
bool YVTestPanes::selectKey(YVQRecordListPane *list, const QString &key)
{
    QTableView *view = list ? list->getTableView() : nullptr;
    if (!view || !view->model())
        return false;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        // A row is bound to its record's values, or to its key alone.
        const QVariant bound = index.data(YVQDtoModel::KeyRole);
        const QString rowKey = bound.typeId() == QMetaType::QVariantMap
                                   ? bound.toMap().value(list->family().keyProperty).toString()
                                   : bound.toString();
        if (rowKey == key) {
            view->setCurrentIndex(index);
            // Asks the pane itself, so true means that the pane took the key over and not just
            // that the view moved.
            return list->currentKey() == key;
        }
    }
    return false;
}

// Each poll tries the selection itself, so on success the row is current already and needs no
// further selectKey.
bool YVTestPanes::waitForKey(YVQRecordListPane *list, const QString &key)
{
    return QTest::qWaitFor([&] { return selectKey(list, key); }, YVTestWaitMs);
}

// Keys of the rows in the view now, in their shown order: one page of a paged list, and none for a
// null list.
QStringList YVTestPanes::shownKeys(YVQRecordListPane *list)
{
    QStringList keys;
    QAbstractItemModel *model = list ? list->getTableView()->model() : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QVariant bound = model->index(row, 0).data(YVQDtoModel::KeyRole);
        keys << (bound.typeId() == QMetaType::QVariantMap
                     ? bound.toMap().value(list->family().keyProperty).toString()
                     : bound.toString());
    }
    return keys;
}

namespace {

// A missing label gives empty text, which never equals a page text such as "2/3", so the waits
// below fail rather than pass.
QString pageLabelOf(YVQDataListView *list)
{
    auto *label = list->findChild<QLabel *>(QStringLiteral("pageLabel"));
    return label ? label->text() : QString();
}

} // namespace

// Collects the keys page by page, starting from the page in front and not from the first. A list
// of 3 pages standing on page 1 gives 3 entries.
QList<QStringList> YVTestPanes::pageThrough(YVQRecordListPane *list)
{
    QList<QStringList> pages;
    if (!list)
        return pages;
    QAction *next = nullptr;
    for (QAction *action : list->findChildren<QAction *>()) {
        if (action->isCheckable() && action->toolTip() == QLatin1String("Next"))
            next = action;
    }
    pages << shownKeys(list);
    while (next && next->isEnabled()) {
        // Worked out before the click, while the pane still stands on the old page: from page 1 of
        // 3 the label to wait for is "2/3".
        const QString wanted =
            QStringLiteral("%1/%2").arg(list->currentPage().toInt() + 1).arg(list->pageCount());
        QSignalSpy landed(list, &YVQRecordListPane::rowsChanged);
        next->trigger();
        // Needs both a new rowsChanged and the right label, so neither a late signal for the old
        // page nor a label that changes ahead of its rows ends the wait.
        if (!yvTestWaitFor([&] { return !landed.isEmpty() && pageLabelOf(list) == wanted; })) {
            // An empty entry marks the page that did not arrive, so a comparison with the expected
            // pages shows where it stopped.
            pages << QStringList();
            break;
        }
        pages << shownKeys(list);
    }
    return pages;
}

QStringList YVTestPanes::allDisplayed(YVQRecordListPane *list)
{
    auto *box = list ? list->findChild<QCheckBox *>(QStringLiteral("allDisplayBox")) : nullptr;
    if (!box)
        return {};
    // The box should be off before the call: checking a checked box emits no toggle, so no new
    // rows would be asked for and the wait could run out.
    QSignalSpy landed(list, &YVQRecordListPane::rowsChanged);
    box->setChecked(true);
    if (!yvTestWaitFor([&] { return !landed.isEmpty() && pageLabelOf(list) == QLatin1String("1/1"); }))
        return {};
    return shownKeys(list);
}

QString YVTestPanes::value(QWidget *pane, const QString &property)
{
    QWidget *input = pane ? pane->findChild<QWidget *>(property) : nullptr;
    // The marker text keeps a missing pane or input apart from an input that is there but empty.
    return input ? YVQFieldBinding::value(input) : QStringLiteral("<none>");
}

// Fills an input in the way its kind is used: line edits by keys, pick fields through their own
// slot, everything else through the field binding.
void YVTestPanes::fill(QWidget *dialog, const QString &property, const QString &text)
{
    QWidget *input = dialog->findChild<QWidget *>(property);
    if (!input)
        return;
    if (YVQLineEdit *edit = qobject_cast<YVQLineEdit *>(input)) {
        // Emptied first, because the typed characters would otherwise be added to the old text.
        edit->selectAll();
        edit->del();
        // Typed as keys, also characters that have no key of their own.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        return;
    }
    // A pick field is picked, as the user would from its list (which also marks it changed).
    if (input->metaObject()->indexOfSlot("changeByKey(QString,QString)") >= 0) {
        QMetaObject::invokeMethod(input, "changeByKey", Q_ARG(QString, text), Q_ARG(QString, QString()));
        return;
    }
    YVQFieldBinding::setValue(input, text);
}

void YVTestPanes::fill(QWidget *dialog, const QVariantMap &values)
{
    // The map runs in alphabetical order of the property names, not in the order written. Where
    // one field's change affects another, fill them in separate calls.
    for (auto it = values.begin(); it != values.end(); ++it)
        fill(dialog, it.key(), it.value().toString());
}

void YVTestPanes::press(QWidget *dialog, const char *action)
{
    // Uses the first edit tool bar in the dialog. Without the bar or the action nothing happens,
    // so a test has to check the effect.
    if (YVQEditToolBar *bar = dialog->findChild<YVQEditToolBar *>()) {
        if (YVQAction *a = bar->findActionByName(QLatin1String(action)))
            a->trigger();
    }
}

// Only triggers the action; waiting for the answer or for a new window state is left to the
// caller.
void YVTestPanes::save(QWidget *dialog)
{
    press(dialog, "YVQSYSACTION_SAVE");
}

YVQAppWinBase *YVTestPanes::openDialog(YVQAppWinBase *owner, YVQDataListView *list, const char *actionName,
                                       const char *dialogClass)
{
    YVQAction *a = action(list, actionName);
    if (!owner || !a)
        return nullptr;
    const int before = owner->childWins().size();
    a->trigger();
    // The window must be made while the action is triggered, and exactly one of them; one that
    // opens later counts as not opened.
    if (owner->childWins().size() != before + 1)
        return nullptr;
    YVQAppWinBase *dialog = owner->childWins().last();
    // A window of another class gives null but stays open among the owner's children.
    return dialog->inherits(dialogClass) ? dialog : nullptr;
}

// Takes the child opened since the caller counted the owner's windows: with before = 1 there must
// now be exactly 2. It is returned only once it has reached readyState.
YVQAppWinBase *YVTestPanes::newChild(YVQAppWinBase *owner, int before, const char *dialogClass,
                                     int readyState)
{
    if (!owner || owner->childWins().size() != before + 1)
        return nullptr;
    YVQAppWinBase *child = owner->childWins().last();
    if (!child->inherits(dialogClass) ||
        !QTest::qWaitFor([&] { return state(child) == readyState; }, YVTestWaitMs))
        return nullptr;
    return child;
}

// A null dialog gives -1, which ready() does not accept, so ready() then waits to its limit and
// returns false.
int YVTestPanes::state(QWidget *dialog)
{
    return dialog ? dialog->property("winState").toInt() : -1;
}

bool YVTestPanes::ready(QWidget *dialog)
{
    return QTest::qWaitFor([dialog] { return state(dialog) == 2 || state(dialog) == 0; }, YVTestWaitMs);
}

// Presses Tab through the dialog and returns the names in the order the focus first reached them.
// Names without a widget are left out, so compare the result with the full list.
QStringList YVTestPanes::tabWalk(QWidget *dialog, const QStringList &names)
{
    QHash<QWidget *, QString> named;
    for (const QString &name : names) {
        if (QWidget *widget = dialog->findChild<QWidget *>(name))
            named.insert(widget, name);
    }
    if (named.isEmpty())
        return {};
    // Fields in a folded part are hidden and cannot take the focus, so the part is opened before
    // the walk.
    if (auto *fold = dialog->findChild<QAbstractButton *>(QStringLiteral("foldToggle"))) {
        if (fold->isCheckable() && !fold->isChecked())
            fold->click();
    }
    QWidget *window = dialog->window();
    window->show();
    // Focus and key events need an active window; if it does not become active in time, the result
    // is empty.
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return {};
    dialog->findChild<QWidget *>(names.first())->setFocus(Qt::TabFocusReason);
    const auto nameOf = [&named](QWidget *focus) {
        // The focus may lie on an inner part of a field, such as the line edit of a combo box, so
        // the climb goes up to the nearest named widget.
        for (QWidget *w = focus; w; w = w->parentWidget()) {
            if (named.contains(w))
                return named.value(w);
        }
        return QString();
    };
    // Each name is taken once, at its first focus. The walk gives up after 8 presses per named
    // widget, 24 for three, so a field that Tab never reaches cannot keep it going forever.
    QStringList reached;
    // A date edit takes a Tab for each of its sections before the focus leaves it.
    for (int press = 0; press < 8 * named.size() && reached.size() < named.size(); ++press) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            break;
        const QString name = nameOf(focus);
        if (!name.isEmpty() && !reached.contains(name))
            reached.append(name);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return reached;
}

// Makes a family's dialog in add mode straight from its registry entry, without a list or tool
// bar. Null when no family of that name is registered.
YVQRecordDialog *YVTestPanes::declaredDialog(const QString &family, YVQAppWinBase *owner,
                                             const QMap<QString, QString> &context)
{
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        if (entry.name != family)
            continue;
        const YVQRecordFamily described = entry.family();
        // A family may bring its own dialog maker, which goes before the general record dialog.
        if (described.dialog)
            return described.dialog(owner, YVQRecordDialog::AddMode, QString(), context);
        return new YVQRecordDialog(owner, owner, YVQRecordDialog::AddMode, QString(), described, context);
    }
    return nullptr;
}

void YVTestPanes::closeChildren(YVQAppWinBase *win)
{
    if (!win)
        return;
    // Deleted rather than closed, so no closeEvent of a child's class can refuse.
    for (YVQAppWinBase *child : win->childWins())
        delete child;
}

// Sets the window's first ship selector, with the ship as both arguments. An empty ship or a
// window without a selector changes nothing.
void YVTestPanes::chooseShip(QWidget *win, const QString &ship)
{
    if (ship.isEmpty() || !win)
        return;
    if (auto *select = win->findChild<YVQShipSelect *>())
        select->changeByKey(ship, ship);
}

QVariantMap YVTestPanes::values(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    QVariantMap m;
    // Texts are read as Latin-1, so keep the literals to plain ASCII; a repeated name keeps its
    // last value.
    for (const auto &v : pairs)
        m.insert(QLatin1String(v.first), QLatin1String(v.second));
    return m;
}

YVTestPanes::Answer YVTestPanes::ask(YVQAppWinBase *win, const QString &key, const QString &module,
                                     const QString &service, const QMap<QString, QString> &params)
{
    Answer answer;
    // Its end on return cuts the connection, so an answer that comes after the wait cannot write
    // to the answer and key captured by reference.
    QObject guard;
    QObject::connect(win, &YVQAppWinBase::requestEnd, &guard, [&](const QString &id, YVQReply *reply) {
        // The window reports the end of its other requests through the same signal, so only the
        // one with this key counts.
        if (id != key || !reply)
            return;
        answer.status = reply->rtnStatus();
        answer.hasRtn = reply->rtn() != nullptr;
        answer.errorCode = answer.hasRtn ? reply->rtn()->errorCode() : QString();
        answer.message = answer.hasRtn ? reply->rtn()->message() : QString();
    });
    // Sent after the connection is made, so an answer that comes during the call is caught as
    // well.
    answer.sent = win->request(key, module, service, QString(), params);
    if (answer.sent)
        (void)QTest::qWaitFor([&] { return answer.status >= 0; }, YVTestWaitMs);
    return answer;
}

// Sums up a request in one text: empty for success, otherwise the error code of the answer or a
// phrase for the step that failed. The order of the tests matters, as the status means nothing for
// a request that was not sent.
QString YVTestPanes::answerCode(YVQAppWinBase *win, const QString &module, const QString &service,
                                const QMap<QString, QString> &params)
{
    const Answer answer = ask(win, QStringLiteral("test_") + service, module, service, params);
    if (!answer.sent)
        return QStringLiteral("not sent");
    if (answer.status < 0)
        return QStringLiteral("no answer");
    if (answer.status == YVQReplySuccess)
        return QString();
    return answer.hasRtn ? answer.errorCode : QStringLiteral("failed");
}

// Calls announce by name, so the test needs no header of the lent object. True only when the
// object is there, has such a method and the method itself returned true.
bool YVTestPanes::announce(QObject *lent, const QVariantMap &values)
{
    bool announced = false;
    return lent &&
           QMetaObject::invokeMethod(lent, "announce", Q_RETURN_ARG(bool, announced),
                                     Q_ARG(QVariantMap, values)) &&
           announced;
}

// Widths in column order, fit to be the floors of narrowColumns. An unknown family gives an empty
// list, with which narrowColumns compares no column, so check that it is not empty.
QList<int> YVTestPanes::declaredWidths(const QString &familyName)
{
    QList<int> widths;
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        if (entry.name != familyName)
            continue;
        for (const YVQColumnSpec &column : entry.family().columns)
            widths.append(column.width);
    }
    return widths;
}

QStringList YVTestPanes::narrowColumns(YVQDataListView *list, const QList<int> &floors)
{
    QTableView *table = list ? list->getTableView() : nullptr;
    // A missing list or too few columns is reported as an entry, because an empty result means
    // that every column is wide enough.
    if (!table || !table->model() || table->model()->columnCount() < floors.size())
        return {QStringLiteral("no list with %1 columns").arg(floors.size())};
    QStringList narrow;
    const QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < floors.size(); ++column) {
        const int shown = header->sectionSize(column);
        const int title = header->sectionSizeHint(column);
        // A column must hold both its floor and its title: shown at 90 px with a floor of 80 and a
        // title of 95, it is reported.
        if (shown < floors.at(column) || shown < title)
            narrow.append(QStringLiteral("%1: %2 px, floor %3 px, title %4 px")
                              .arg(table->model()->headerData(column, Qt::Horizontal).toString())
                              .arg(shown)
                              .arg(floors.at(column))
                              .arg(title));
    }
    return narrow;
}

QStringList YVTestPanes::cutChoices(QWidget *root)
{
    QStringList cut;
    for (QComboBox *box : root->findChildren<QComboBox *>()) {
        // Visibility is judged relative to root, so the boxes are measured even while root itself
        // is not shown.
        if (box->isEditable() || !box->isVisibleTo(root))
            continue;
        // A box as wide as it asks to be at most elides a choice too long for it, by design; one
        // held to a number of characters shows a choice of no more whole all the same.
        auto *capped = qobject_cast<YVQComboBox *>(box);
        const bool atCap = capped && box->width() >= capped->widthCap();
        // Where the box draws the chosen text, within a pixel of each side.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = false;
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        // The style knows how much the frame and arrow take. A text field of 102 px leaves room
        // for 100, so a choice of 101 px is reported.
        const int room = box->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                             .width() -
                         2;
        // Every choice is measured, not only the current one. For a box at its cap and held to 10
        // characters, a choice of 12 is passed over and one of 8 must still fit.
        for (int i = 0; i < box->count(); ++i) {
            if (atCap &&
                (capped->widthInCharacters() <= 0 || box->itemText(i).size() > capped->widthInCharacters()))
                continue;
            const int needs = box->fontMetrics().horizontalAdvance(box->itemText(i));
            if (needs > room)
                cut.append(QStringLiteral("%1: \"%2\" %3 px of %4 px")
                               .arg(box->objectName(), box->itemText(i))
                               .arg(needs)
                               .arg(room));
        }
    }
    return cut;
}
