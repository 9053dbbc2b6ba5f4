#ifndef YVQRECORDDIALOG_H
#define YVQRECORDDIALOG_H

#include "YVQAppSubWin.h"
#include "YVQRecordFamily.h"
#include "yvqtcore_global.h"

#include <QMap>
#include <QString>

class QGridLayout;
class QHBoxLayout;
class YVQDtoObject;
class YVQEditToolBar;
class YVQPaneRequest;
class YVQReply;

// The add/edit dialog of a record family: in AddMode it adds a record, in EditMode it edits the
// record with the dialog's key. It is a window of its own, sends through itself and is not modal:
// the list that opened it stays usable and may open more.
//
// Window states: 0 new, 1 a request is under way (edit toolbar off), 2 ready, 3 done (closes).
// Lookups: a family's dialog may wait for further answers (each with a bit of the load mask) before
// it becomes ready; the edit load goes out once those are in. A request that cannot be sent never
// leaves the dialog locked: a save returns to state 2 with the input kept, a load that cannot be
// made closes the dialog after saying so. A failed save keeps the dialog open with its input.
//
// The embedded form (Embedded): a form that lives in a pane, has no mode, never closes itself and
// only loads and saves one record.
class YVQTCORE_EXPORT YVQRecordDialog : public YVQAppSubWin
{
    Q_OBJECT
    Q_PROPERTY(int winState READ winState)
    Q_PROPERTY(int mode READ mode)
public:
    // CopyMode loads the record with the dialog's key into the inputs and saves it as a new one.
    enum Mode { AddMode = 0, EditMode = 1, Embedded = 2, CopyMode = 3 };
    enum WinState { StateNew = 0, StateBusy = 1, StateReady = 2, StateDone = 3 };
    // Load flag of the record of an edit.
    static constexpr int GetLoaded = 1;

    YVQRecordDialog(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                    const YVQRecordFamily &family);
    ~YVQRecordDialog() override;

    const YVQRecordFamily &family() const;
    int mode() const;
    QString key() const;
    int winState() const;
    int loadFlags() const;
    QString savedFlag() const;
    YVQAppWinBase *owningWindow() const;
    YVQEditToolBar *editToolBar() const;
    YVQPaneRequest *requests() const;
    // The record being edited (values of the last load or of the last save attempt).
    YVQDtoObject *record() const;
    // The input of a property, null when there is none.
    QWidget *input(const QString &property) const;
    QStringList properties() const;

    bool getSaveOrNot() override;

signals:
    // After a successful save: the saved record's key and the dialog's Mode.
    void updatedSignal(QString key, int mode);

public slots:
    void saveInfo() override;
    virtual void resetInput();
    virtual void reply(QString requestId, YVQReply *reply);

protected:
    // Builds the form from the family (called by the constructor through setUp(); hooks of a
    // family class that need its own members call setUp() themselves, see below).
    // A family class that overrides hooks builds with Deferred and calls setUp() at the end of its
    // constructor.
    enum Construction { Immediate, Deferred };
    YVQRecordDialog(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                    const YVQRecordFamily &family, Construction construction);
    void setUp();

    // The widget of a Custom input; default none (the input is left out).
    virtual QWidget *createInput(const YVQFieldSpec &field);
    // AddMode: starts watching the inputs (unless AddWithoutBaseline); EditMode and Embedded:
    // loadRecord(). A family with lookups sends them here (sendLookup) and the load follows once
    // their bits are in.
    virtual void loadInfo();
    // The load of the record with the dialog's key.
    void loadRecord();
    // What the load sends; default the key property with the dialog's key (a dialog whose key
    // names something else than the record it loads, a link for instance, names the record).
    virtual QMap<QString, QString> loadParams() const;
    // Runs the family's checks in order, then checkMore(); false after a warning.
    virtual bool validate();
    virtual bool checkMore();
    // The parameters a save sends (prefixed for an add).
    virtual QMap<QString, QString> saveParams() const;
    // The key the update signal carries after an add; default the stored record's key.
    virtual QString addedKey() const;
    // Answers other than the load, add and edit (lookups); default nothing.
    virtual void otherReply(const QString &requestId, YVQReply *reply);
    // Between the inputs and the record.
    virtual void exchangeData(bool toRecord);

    // A lookup: sent through the dialog, its answer goes to otherReply(); its bit joins the mask
    // the dialog waits for.
    bool sendLookup(const YVQRequestSpec &request, const QMap<QString, QString> &params, int bit);
    // Fills the combo input `property` with the records of a lookup answer, made like `prototype`,
    // keyed by `keyProperty` and showing `nameProperty`, with nothing chosen. False (and a
    // warning in the log) when the input is no combo or the answer holds no list.
    bool fillLookupCombo(const QString &property, YVQReply *reply, YVQDtoObject *prototype,
                         const QString &keyProperty, const QString &nameProperty);
    void setRequiredLoadMask(int mask);
    void setLoadFlag(int bits);
    void setWinState(int state);
    // Shows the reply's return record and closes the dialog (a failed load or lookup).
    void loadFailed(YVQReply *reply);
    void showReturnRecord(YVQReply *reply);
    void warn(const QString &text, const QString &detail);
    QString text(const QString &source) const;
    QGridLayout *grid() const;
    bool event(QEvent *event) override;
    QHBoxLayout *toolBarRow() const;

private:
    bool sendOwn(const YVQRequestSpec &request, const QMap<QString, QString> &params, bool save);
    void buildForm();
    // The family's title for the dialog's mode (a source text).
    QString title() const;
    void getReply(YVQReply *reply);
    void saveReply(bool add, YVQReply *reply);

    class Private;
    Private *d;
};

#endif
