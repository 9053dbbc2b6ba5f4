#ifndef YVTESTPANES_H
#define YVTESTPANES_H

#include "YVTestWait.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <initializer_list>
#include <utility>

class QAbstractItemModel;
class QModelIndex;
class QObject;
class QTableView;
class QTreeView;
class QWidget;
class YVQAction;
class YVQAppWinBase;
class YVQDataListView;
class YVQRecordDialog;
class YVQRecordListPane;

// What a window test does with the record panes of a window, as a user would: find a pane by its
// class or object name, click a tree node, read a list's rows and cells and a detail's fields,
// choose a row, press a toolbar action, fill a dialog's inputs by property name and save it. Every
// wait ends as soon as its condition holds, bounded by YVTestWaitMs.
namespace YVTestPanes {

// The first widget under root that inherits the class (or is named so); null when none.
QWidget *find(QObject *root, const char *classOrObjectName);
template<class T> T *find(QObject *root, const char *classOrObjectName)
{
    return qobject_cast<T *>(find(root, classOrObjectName));
}

// Clicks the node whose role-33 key is the id in the first tree view under root, once the tree
// has loaded it; false when the node never appears.
bool clickTreeNode(QWidget *root, qint64 id);
// The same for the node whose bound values carry the property with this value (e.g. "stdNo").
bool clickTreeNode(QWidget *root, const QString &property, const QString &value);

// The first node (depth first) of the model whose bound values carry the property with this value;
// invalid when there is none.
QModelIndex treeNode(QAbstractItemModel *model, const QString &property, const QString &value);

// Waits until the first tree view under root has loaded rows; false when it never does.
bool treeLoaded(QWidget *root);

// Whether a message box or dialog with this text has been shown (through the dialog seam); with a
// detail, one whose detailed text ends so.
bool dialogShown(const QString &text);
bool dialogShown(const QString &text, const QString &detailEnd);

// A column's texts, sorted.
QStringList sortedColumn(YVQDataListView *list, int column);
// Sorts the list as a click on the column's title does, its arrow set to the order, and waits until
// the rows have moved; false when they never do (also when they stood in that order already).
bool sortByClick(YVQDataListView *list, int column, Qt::SortOrder order, int timeoutMs = YVTestWaitMs);

// Waits until the dialog is ready or new (a dialog without a load); false when it never is.
bool ready(QWidget *dialog);

// Rows of a list (-1 without a model), a cell's text, the row whose first column is the text.
int rows(YVQDataListView *list);
QString cell(YVQDataListView *list, int row, int column);
int rowOf(YVQDataListView *list, const QString &firstColumn);
// Whether the list waits for the answer to its list question.
bool asking(YVQDataListView *list);
// Waits until the list shows that many rows, answering the question it asked last: while a new
// question is out (another ship, another range), the rows of the one before still show and may be
// as many.
bool waitForRows(YVQDataListView *list, int count);
// Makes the row with that first column current; false when the list has no such row.
bool selectRow(YVQDataListView *list, const QString &firstColumn);
YVQAction *action(YVQDataListView *list, const char *name);
// Makes the row of the record with that key current, as a click on it would; false when the list
// shows no such row (waitForKey: not within the wait).
bool selectKey(YVQRecordListPane *list, const QString &key);
bool waitForKey(YVQRecordListPane *list, const QString &key);
// The keys of the rows a list shows, in the order shown.
QStringList shownKeys(YVQRecordListPane *list);
// A paged list read as the user pages it: the keys of the page on show, then of each page its
// paging bar's "Next" brings (as the pane asks for it, with its own paging parameters), until the
// last page; each page's keys in the order shown. A page that never lands ends it, with an empty
// page after the last one read.
QList<QStringList> pageThrough(YVQRecordListPane *list);
// The keys of its rows once "All Display" is ticked (and the whole list has landed), in the order
// shown; the box is left ticked.
QStringList allDisplayed(YVQRecordListPane *list);

// The value of the input or field named after the property under the pane (line edit, memo,
// combo box, picker, check box, date edit); "<none>" when there is none.
QString value(QWidget *pane, const QString &property);
// Types the text into the line edit of the property (as keys, so validators and limits apply), or
// sets the value of any other input kind.
void fill(QWidget *dialog, const QString &property, const QString &text);
void fill(QWidget *dialog, const QVariantMap &values);
// Presses an action of the dialog's edit toolbar ("YVQSYSACTION_SAVE", "YVQSYSACTION_RESET").
void press(QWidget *dialog, const char *action);
void save(QWidget *dialog);

// Triggers the list action and answers the new child window of the owner window (null when none
// opened or it does not inherit dialogClass).
YVQAppWinBase *openDialog(YVQAppWinBase *owner, YVQDataListView *list, const char *action,
                          const char *dialogClass);
// The child window the owner opened since it had `before` of them, once it is in that window state;
// null when none opened, it does not inherit dialogClass or it never gets there.
YVQAppWinBase *newChild(YVQAppWinBase *owner, int before, const char *dialogClass, int readyState);
// The dialog's window state (0 new, 1 busy, 2 ready, 3 done).
int state(QWidget *dialog);
// Shows the dialog with its folded boxes unfolded, puts the focus into the widget named by the
// first name and presses Tab as a user would: the names (of inputs, or of buttons) in the order
// the focus reaches them, each once; a part of a named widget counts as the widget. Ends once
// every name was reached.
QStringList tabWalk(QWidget *dialog, const QStringList &names);
// The add dialog of a family of the loaded plug-ins as its declaration makes it, with the owner
// window as owner and parent: the dialog its maker makes where the family has one (the registry's
// name of the family, "YVPsnInfoList"), else the kit's dialog of the family (a dialog's own,
// "YVVygPlanInfoAdd"). Null when the registry holds no such family.
YVQRecordDialog *declaredDialog(const QString &family, YVQAppWinBase *owner,
                                const QMap<QString, QString> &context = {});
// Deletes the window's child windows (dialogs, pickers); nothing without a window.
void closeChildren(YVQAppWinBase *win);
// Chooses the ship in the window's ship select, as the user would; nothing without a ship or a select.
void chooseShip(QWidget *win, const QString &ship);

// The parameters of a request, from pairs of texts ({{"apsNo", "100001"}}).
QVariantMap values(std::initializer_list<std::pair<const char *, const char *>> pairs);

// The server's answer to a request a window sent as a client without the button would.
struct Answer
{
    bool sent = false;   // the window sent the request
    int status = -1;     // the reply's status (YVQReplySuccess, ...); -1 when none came in time
    bool hasRtn = false; // the reply carried a return object
    QString errorCode;   // the return object's error code
    QString message;     // and its message
};
// Sends the request under the key through the window and waits for its reply.
Answer ask(YVQAppWinBase *win, const QString &key, const QString &module, const QString &service,
           const QMap<QString, QString> &params);
// The error code of that answer (key "test_" and the service): empty when it succeeded, "failed"
// for a failure without one, "not sent" or "no answer" when there was none.
QString answerCode(YVQAppWinBase *win, const QString &module, const QString &service,
                   const QMap<QString, QString> &params);

// Makes a pane a test peer lent (see peer/YVTestPeer.h) announce these values as its selection, or
// a picker it lent hand them back, as the lender's own would; false when it is no such object.
bool announce(QObject *lent, const QVariantMap &values);

// The column widths the family joined under that name ("YVWosPartList/consumed") declares, in
// column order; empty when no family joined so.
QList<int> declaredWidths(const QString &familyName);
// The columns of the list shown narrower than their floor (the widths in column order) or than
// their title needs, each told as "title: shown px, floor px, title px"; empty when every column
// is shown whole. A list without the columns says so.
QStringList narrowColumns(YVQDataListView *list, const QList<int> &floors);
// The choices of the combo boxes on show under root (not typed into) that their box would show
// cut, were they chosen, each told as "box: "choice" px of px"; empty when every box has room for
// each of its choices, or is as wide as a box asks to be at most (and elides a longer choice).
QStringList cutChoices(QWidget *root);

} // namespace YVTestPanes

#endif
