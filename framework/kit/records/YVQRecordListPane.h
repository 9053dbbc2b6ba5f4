#ifndef YVQRECORDLISTPANE_H
#define YVQRECORDLISTPANE_H

#include "YVQDataListView.h"
#include "YVQFollower.h"
#include "YVQLock.h"
#include "yvqtcore_global.h"

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <functional>

#include "YVQRequestSpec.h"

struct YVQRecordFamily;
class YVQAppWinBase;
class YVQDtoObject;
class YVQPaneRequest;
class YVQRecordDialog;
class YVQReply;

// A list pane of records: a table of one record class under a toolbar with add, edit, delete and
// refresh, described by a YVQRecordFamily. It sends through its owner window and keeps only the
// answers it asked for (YVQPaneRequest).
//
// Loading: built, the pane loads itself once the event loop runs (unless NoFirstLoad); refresh()
// reads the list again, or, while readyToLoad() says a key it needs is missing, empties it (by
// default: while a required parameter the family declares has no value). A failed answer (any
// status but success, or a body that is no list) empties the list, its paging bar with it, and
// says why in its notice line, each time; the next read clears the line. After a dialog has
// saved, the list is read again and the saved record's row made current; a saved key the new list
// does not hold is forgotten and the first row made current. An empty list announces an empty
// selection (selectedItemChangedSignal("") and rowSelected({})), so dependent panes clear.
//
// Questions: every read is a question (YVQPaneRequest) and its answer is shown only while it is
// the last asked: asking anew (another node, period or page, a refresh) withdraws the answer still
// out, drops rows still being made for it and every single record still to be read. While the
// answer to another question than the one on show is out, the rows are marked as waiting
// (YVQWaitingMark). An answer's page record, its rows and the current row are shown together.
//
// Linked: it announces its current row's bound values through its YVQSelectionSource, and as a
// YVQFollower it takes linked values as list parameters: a parameter handed over empty empties the
// list and keeps it from loading until the parameter has a value again (a context value the family
// names is kept without being sent, and an empty one keeps nothing from loading). With
// KeepsLastFollowed the list empties but keeps the values it followed last, for a refresh.
//
// Add, edit, copy and delete check the action's lock first (permits()); a refused action warns and
// does nothing. The dialog is made by the family's maker with the context the family declares.
class YVQTCORE_EXPORT YVQRecordListPane : public YVQDataListView, public YVQFollower
{
    Q_OBJECT
    Q_INTERFACES(YVQFollower)
public:
    // The name of the separator in a toolbar layout.
    static const char *const Separator;

    // A list of the kit's own class: its texts are in the family's context (or the kit's).
    YVQRecordListPane(const QString &name, YVQAppWinBase *owner, QWidget *parent,
                      const YVQRecordFamily &family);
    // texts: the class whose translation context speaks the family's texts where it names none
    // (the made class's staticMetaObject: the toolbar is made before that class is whole).
    YVQRecordListPane(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner, QWidget *parent,
                      const YVQRecordFamily &family);
    ~YVQRecordListPane() override;

    const YVQRecordFamily &family() const;
    // The request the rows come from: the family's list Get, or the one of its otherListGets that
    // useListGet() chose. A choice takes effect at the next refresh.
    const YVQRequestSpec &listGet() const;
    void useListGet(const QString &requestId);
    YVQAppWinBase *owningWindow() const;
    QString name() const;
    QString currentRequestId() const;
    YVQPaneRequest *requests() const;
    // Whether the list waits for its answer, or for the answer's rows to be made.
    bool isLoading() const;

    // The bound values of the current row (empty without a current row or model).
    QMap<QString, QVariant> getCurrentRowData();
    // The current row's key, empty when there is none.
    QString currentKey();
    // The dialog this list opened last (null once it has gone).
    YVQRecordDialog *lastDialog() const;

    // Right name of a toolbar action (YVQRecordFamily::rightName).
    QString rightName(const QString &actionName) const;
    // A new prototype of the family's list as the pane makes it: the family's record with its
    // columns, their titles (through title()), key and bound properties; null without a record.
    static YVQDtoObject *prototypeOf(const YVQRecordFamily &family,
                                     const std::function<QString(const QString &)> &title);
    // A parameter every list Get carries from now on (an empty value removes it).
    void setListParam(const QString &name, const QString &value);
    // The value of a list Get parameter (empty when it has none).
    QString listParam(const QString &name) const;
    // A value the list holds without sending it (YVQRecordFamily::contextParams; an empty value
    // removes it).
    void setContextValue(const QString &name, const QString &value);
    // A value of the list: its parameter of that name, else its context value (what locks and
    // dialog contexts read).
    QString listValue(const QString &name) const;
    // Whether the toolbar action may act now: without a row an action that needs one warns (its
    // lock's text, else the family's), and the action's lock (YVQRecordFamily::locks) warns with
    // the refusal the row and the list's values meet. False after the warning: the caller then
    // opens and sends nothing. Own actions a pane wires itself call it first.
    bool permits(const QString &actionName);
    // Opens the edit dialog of the record of the key, whichever row is current, as Edit does for
    // the current row: an empty key warns as Edit without a row, and the edit's lock and the
    // dialog's context read the list's row of that key (a key the list does not show: the key
    // alone).
    void openEditWinOf(const QString &key);
    // What the family's dialog gets from the list for the mode (YVQRecordFamily::dialogContext).
    QMap<QString, QString> dialogContext(int mode);
    // Puts a widget left of the toolbar (a ship selector, for example).
    void putBeforeToolBar(QWidget *widget);
    // Puts a widget on a row of its own above the toolbar (a filter bar, for example).
    void putAboveToolBar(QWidget *widget);
    // Takes the values as list parameters and loads, or empties the list while one is empty.
    void follow(const QVariantMap &params) override;

signals:
    // The current row's key, or the value of the family's announced property.
    void selectedItemChangedSignal(QString key);
    // The current row's bound values; empty when the list has no current row any more (also
    // where the followers keep what they show: what the list's own commands follow).
    void rowSelected(const QVariantMap &values);
    // The rows on show changed: a whole answer or a search's rows shown, one record read again
    // alone (changed, added or gone), or the rows emptied. What shows the list's rows otherwise
    // (a calendar of them) follows this.
    void rowsChanged();

public slots:
    void refresh(QString requestId, QMap<QString, QString> params);
    void refresh(QString requestId);
    void refresh() override;
    virtual void refreshList();
    virtual void itemClicked(QModelIndex current, QModelIndex previous);
    virtual void openAddWin();
    virtual void openEditWin();
    // A new record from the current one (the toolbar's "COPY" action).
    virtual void openCopyWin();
    virtual void deleteBaseList();
    virtual void openPrintWin();
    // Before openSelfPrintDlg: the lists built on this class know their slots in that order.
    virtual void reply(QString requestId, YVQReply *reply);
    // The print preview of the list under its print title: what every list's print action opens,
    // under the name callers reach it by.
    void openSelfPrintDlg();
    // Reads the list again and makes the row of the key current (as after a dialog's save); an
    // empty key is a plain reload. A key the new list does not hold leaves the first row current.
    void reloadSelecting(QString key, int mode);
    // Reads one record of the list again, after a change to it alone: the list Get with the
    // parameters of the list on show and the key under the family's key property, which the server
    // answers with the record when the list still holds it. Its row is put in place and made
    // current, or goes; the other rows stay as they are. A record changed while the list itself is
    // on its way is read so once the list has landed; one read for a list no longer on show is
    // dropped. Several are read in turn. A paged list, or one showing a search's rows, is read
    // whole.
    void refreshRow(QString key);

protected:
    // A new prototype: the family's record with its columns, titles, key and bound properties.
    virtual YVQDtoObject *createPrototype() const;
    // The family's dialog for AddMode or EditMode (the family's dialog factory by default); null:
    // the action does nothing.
    virtual YVQRecordDialog *createDialog(int mode, const QString &key);
    // The parameters of the list Get; default those set with setListParam().
    virtual QMap<QString, QString> listParams() const;
    // False while a key the list Get needs is missing: refresh() then empties the list. Default:
    // false while a required declared parameter is empty.
    virtual bool readyToLoad() const;
    virtual void sendRequest(QString requestId, QMap<QString, QString> params);
    // The toolbar's actions, put there by the constructor (hence no virtual).
    void initActions();
    void updateModel(YVQDtoModel *model) override;
    virtual void getListReply(YVQReply *reply);
    virtual void deleteReply(YVQReply *reply);
    // Answers of requests the family added; default nothing.
    virtual void otherReply(const QString &requestId, YVQReply *reply);
    // Shows a dialog the list opened, registers it with the owner window and wires its update.
    void showDialog(YVQRecordDialog *dialog);
    void warn(const QString &text, const QString &detail);
    // A family text translated in the context of this pane's class.
    QString text(const QString &source) const;
    // The heading of the list's print preview: the family's print title, else the title of the
    // list's tab in its window, else the window's title (translated, as the user sees them).
    QString printTitle() const;
    // Removes every row and announces the empty selection.
    void clearRows();
    // The rows a search kept: the first is current, or the empty selection is announced.
    void showSearched() override;

private:
    void announceSelection();
    // Whether following these values would leave one missing (none at all, or one empty).
    bool leavesMissing(const QVariantMap &params) const;
    // The family's list Get of the name (its own or another), null for other requests.
    const YVQRequestSpec *listGetOf(const QString &requestId) const;
    // The refusal of the lock the row and the list's values meet (null: none).
    const YVQRefusal *refusalOf(const YVQLock &lock, const QVariantMap &row);
    // permits() for the row.
    bool permitsRow(const QString &actionName, const QVariantMap &row);
    // The bound values of the row of the index; of the row of the key (the key alone when the list
    // shows no such row).
    QVariantMap rowData(const QModelIndex &index) const;
    QVariantMap rowOfKey(const QString &key) const;
    QString keyOf(const QVariantMap &row) const;
    // Greys or enables the actions of greying locks (YVQLock::greying()).
    void updateLockedActions();
    // A list shared by all companies whose user holds no action that changes it says why.
    void saySharedWhenUnchangeable();
    // Shows the answer's model once its rows are made (a long list's on a worker), or says that
    // the list could not be read; forgets an answer still being made.
    void showFilled(YVQDtoModel *model, bool filled);
    void dropPendingFill();
    // The list could not be read: no row and no page record stay, and the notice line says why.
    void notAnswered(const QString &why);
    // Reads the next record waiting to be read alone, unless one is out.
    void readNextRow();
    // The request that reads one record of the list (refreshRow()) and the answer to it.
    YVQRequestSpec rowGet() const;
    void rowReply(YVQReply *reply);

    class Private;
    Private *d;
};

#endif
