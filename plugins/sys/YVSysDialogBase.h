#ifndef YVSYSDIALOGBASE_H
#define YVSYSDIALOGBASE_H

#include "YVQAppSubWin.h"

#include <QList>
#include <QMap>
#include <QString>

class QGridLayout;
class YVQDtoObject;
class YVQEditToolBar;
class YVQLineEdit;
class YVQReply;
class YVQTextEdit;

// Base of the add and edit dialogs of the settings window: one dialog class per dictionary, in
// AddMode it adds a record, in EditMode it edits the record with the given key. The dialog is a
// window of its own and sends through itself.
//
// A family describes itself in its constructor (requests, titles, texts, the inputs with their
// limits, the code and name checks), implements createRecord(), and calls setUpDialog() last.
// Loading, validation, saving, the window states and the save question on closing are done here.
//
// Window states: 0 new, 1 a request is under way (edit toolbar off), 2 ready, 3 done (closes).
// A request that cannot be sent never leaves the dialog locked: a save returns to state 2 with the
// input kept, a load that cannot be made closes the dialog.
class YVSysDialogBase : public YVQAppSubWin
{
    Q_OBJECT
    Q_PROPERTY(int winState READ winState)
    Q_PROPERTY(int mode READ mode)
public:
    // What the dialog does: add a new record, or edit the record with the dialog's key.
    enum Mode { AddMode = 0, EditMode = 1 };
    enum WinState { StateNew = 0, StateBusy = 1, StateReady = 2, StateDone = 3 };
    // Load flag of the record of an edit.
    static constexpr int GetLoaded = 1;

    YVSysDialogBase(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key);
    ~YVSysDialogBase() override;

    int mode() const;
    QString key() const;
    int winState() const;
    int loadFlags() const;
    QString savedFlag() const;
    YVQAppWinBase *owningWindow() const;
    YVQEditToolBar *editToolBar() const;
    // The record being edited (values of the last load or of the last save attempt).
    YVQDtoObject *record() const;
    // The input of a property (a YVQLineEdit or a YVQTextEdit), null when there is none.
    QWidget *input(const QString &property) const;

    bool getSaveOrNot() override;

signals:
    // After a successful save: the saved record's key and the dialog's Mode.
    void updatedSignal(QString key, int mode);

public slots:
    void saveInfo() override;
    virtual void resetInput();
    virtual void reply(QString requestId, YVQReply *reply);

protected:
    struct Requests
    {
        QString keyProperty; // sent with the edit load and the edit
        QString getId;       // edit load; list key below
        QString addId;       // answers the stored record under recordKey
        QString editId;      // answers no data
        QString listKey;     // e.g. "cmnCurrencyList"
        QString recordKey;   // e.g. "cmnCurrency"
        QString addPrefix = QStringLiteral("TDto.");
    };
    struct Texts
    {
        QString addTitle;
        QString editTitle;
        QString added;
        QString edited;
    };
    struct Check
    {
        QString property;
        int length = 0; // the code: exact length after trimming; 0 for the name: not empty
        QString hint;
        QString reason;
    };

    // Family description; call before setUpDialog().
    void setRequests(const Requests &requests);
    void setTexts(const Texts &texts);
    // The code check (exact trimmed length) and the name check (not empty after trimming).
    void setCodeCheck(const QString &property, int length, const QString &hint, const QString &reason);
    void setNameCheck(const QString &property, const QString &hint, const QString &reason);
    // Inputs, in the form's grid: a line edit limited to byteLimit UTF-8 bytes and to pattern,
    // or a memo spanning columns. The code property's input is read-only in EditMode.
    YVQLineEdit *addLineInput(const QString &property, const QString &caption, bool required, int row,
                              int column, int byteLimit, const QString &pattern, const QString &statusTip);
    YVQTextEdit *addMemoInput(const QString &property, const QString &caption, int row, int column,
                              int columnSpan, const QString &statusTip);
    // Title, code input, toolbar, replies, size; then loads (edit) or starts watching (add).
    void setUpDialog(int width, int height);

    // A new empty record of the family's class, no parent; the dialog owns it.
    virtual YVQDtoObject *createRecord() const = 0;
    // AddMode: starts watching the inputs; EditMode: sendGet(). Families with lookups send them here,
    // widen the load mask and answer them in otherReply(); a Get that waits for a lookup is sent
    // from there.
    virtual void loadInfo();
    // The edit load of the record with the dialog's key.
    void sendGet();
    // Runs the checks in order; false after a warning with the focus on the input at fault.
    virtual bool validate();
    // The properties a save sends; default every input's property.
    virtual QStringList savedProperties() const;
    // The key the update signal carries after an add; default the stored record's key, so the
    // list makes the new record current.
    virtual QString addedKey() const;
    // Shown after a successful save.
    virtual void showSaved(const QString &text);
    // Where the focus goes after a reset; default the code input.
    virtual QWidget *resetFocus() const;
    // Replies other than the Get, Add and Edit (lookups); default nothing. A failed lookup is
    // answered with loadFailed().
    virtual void otherReply(const QString &requestId, YVQReply *reply);
    // Shows the reply's return record and closes the dialog.
    void loadFailed(YVQReply *reply);
    void showReturnRecord(YVQReply *reply);

    void setRequiredLoadMask(int mask);
    void setLoadFlag(int bits);
    void setWinState(int state);
    // Sends through the dialog itself; false (and the dialog editable again, or closed for a load)
    // when it could not be sent.
    bool sendRequest(const QString &requestId, const QString &listKey, const QMap<QString, QString> &params);
    // Between the inputs and the record; families with other inputs (pickers, combo boxes) add
    // theirs after the base's.
    virtual void exchangeData(bool toRecord);
    void warn(const QString &text, const QString &detail);
    QGridLayout *grid() const;

private:
    void getReply(YVQReply *reply);
    void saveReply(bool add, YVQReply *reply);

    class Private;
    Private *d;
};

#endif
