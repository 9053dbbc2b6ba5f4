#ifndef YVSYSLISTBASE_H
#define YVSYSLISTBASE_H

#include "YVQDataListView.h"

#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class YVQAppWinBase;
class YVQDtoObject;
class YVQReply;
class YVSysDialogBase;

// Base of every list pane of the settings window: a table of one kind of dictionary record under a
// toolbar with add, edit, delete and refresh. The pane sends through its owning window (the
// settings main window) and keeps only the replies it asked for.
//
// A family describes itself in its constructor (requests, texts, rights pane), implements
// createPrototype() and createDialog(), and calls setUpList() last. Everything else (loading,
// re-selection after a save, delete with its question, the current-row key) is done here;
// families that depart override the virtual slots or the hooks.
class YVSysListBase : public YVQDataListView
{
    Q_OBJECT
public:
    // The name of the separator in toolbarLayout().
    static const char *const Separator;

    YVSysListBase(const QString &name, YVQAppWinBase *owner, YVQWidget *parent);
    ~YVSysListBase() override;

    YVQAppWinBase *owningWindow() const;
    QString name() const;
    QString currentRequestId() const;
    QString getRequestId() const;
    QString deleteRequestId() const;
    QString keyProperty() const;

    // The bound values of the current row (empty without a current row or model).
    QMap<QString, QVariant> getCurrentRowData();
    // The current row's key, empty when there is none.
    QString currentKey();
    // The dialog this list opened last (null once it has gone).
    YVSysDialogBase *lastDialog() const;

    // Right name of a toolbar action: the settings window's code, the pane and the action joined
    // by underscores ("SYS_SETTINGS_CURRENCY_LIST_ADD"); empty while the family names no pane.
    // The settings window shows only the actions whose right names the user is granted.
    QString rightName(const QString &actionName) const;

signals:
    void selectedItemChangedSignal(QString key);

public slots:
    void refresh(QString requestId, QMap<QString, QString> params);
    void refresh(QString requestId);
    void refresh() override;
    virtual void refreshList();
    virtual void itemClicked(QModelIndex current, QModelIndex previous);
    virtual void openAddWin();
    virtual void openEditWin();
    virtual void deleteBaseList();
    virtual void openPrintWin();
    virtual void reply(QString requestId, YVQReply *reply);

protected:
    // The list's messages.
    struct Texts
    {
        QString selectToEdit;       // warning: edit without a current row
        QString selectToEditDetail; // its detail; empty: the same as selectToEdit
        QString selectToDelete;     // warning: delete without a current row
        QString deleteQuestion;     // asked before a delete is sent
        QString deleted;            // shown after a successful delete
    };

    // Family description; call before setUpList(). The list Get answers its rows under listKey;
    // the Delete sends the current row's key under the prototype's key property.
    void setRequests(const QString &getId, const QString &deleteId, const QString &listKey);
    void setTexts(const Texts &texts);
    // The pane part of the toolbar actions' right names ("CURRENCY_LIST").
    void setRightsPane(const QString &pane);
    // Builds the toolbar, wires the window's replies and the actions, and loads the list.
    void setUpList();

    // A new prototype record with key, shown columns, column titles and bound properties (the key
    // among them); the caller owns it.
    virtual YVQDtoObject *createPrototype() const = 0;
    // The add (YVSysDialogBase::AddMode) or edit (EditMode) dialog of the family, built with the owning
    // window as owner and parent; the list shows it and wires its update signal.
    virtual YVSysDialogBase *createDialog(int mode, const QString &key) = 0;
    // Toolbar action names in order, Separator between groups.
    virtual QStringList toolbarLayout() const;
    // Fixed widths of the first columns; default 150 pixels for each of the first three.
    virtual QList<int> columnWidths() const;
    // Parameters of the list Get; default none.
    virtual QMap<QString, QString> listParams() const;

    virtual void sendRequest(QString requestId, QMap<QString, QString> params);
    virtual void initActions();
    void updateModel(YVQDtoModel *model) override;

    // The list Get and Delete replies.
    virtual void getListReply(YVQReply *reply);
    virtual void deleteReply(YVQReply *reply);
    // Shows a dialog the list opened and wires its update signal to the re-selection.
    void showDialog(YVSysDialogBase *dialog);
    // Shows a warning with text and detail, as the list's select and validation messages do.
    void warn(const QString &text, const QString &detail);

private slots:
    void recordSaved(QString key, int mode);

private:
    class Private;
    Private *d;
};

#endif
