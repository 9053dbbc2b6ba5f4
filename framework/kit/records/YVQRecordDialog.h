#ifndef YVQRECORDDIALOG_H
#define YVQRECORDDIALOG_H

#include "YVQAppSubWin.h"
#include "YVQRequestSpec.h"
#include "yvqtcore_global.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

struct YVQRecordFamily;
struct YVQFieldPicker;
struct YVQFieldSpec;
class QGridLayout;
class QHBoxLayout;
class YVQDtoObject;
class YVQEditToolBar;
class YVQInput;
class YVQPaneRequest;
class YVQReply;

// The add/edit dialog of a record family: in AddMode it adds a record, in EditMode it edits the
// record with the dialog's key. It is a window of its own, sends through itself and is not modal:
// the list that opened it stays usable and may open more.
//
// The form is the family's declaration: inputs with their choices (lookups), pickers and
// defaults, checks, and the parameters a save sends besides the inputs. The dialog is given a
// context (names to texts: the ship, the tree node, whatever its opener knows) that defaults and
// parameters read.
//
// Window states: 0 new, 1 a request is under way (edit toolbar off), 2 ready, 3 done (closes),
// 4 saved with its lines open (a family with lines: the inputs locked, Close and the lines left).
// Lookups: the dialog sends the lookups its inputs declare (each request once, whatever the number
// of inputs that share it) and the records its family reads besides (YVQRecordFamily::reads), and
// waits for them, in any order, before it becomes ready; the edit load goes out once they are in. A failed
// lookup shows the return record and closes the dialog. A request that cannot be sent never leaves the dialog
// locked: a save returns to state 2 with the input kept, a load that cannot be made closes the dialog after
// saying so. A failed save keeps the dialog open with its input.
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
    enum WinState { StateNew = 0, StateBusy = 1, StateReady = 2, StateDone = 3, StateSaved = 4 };
    // Load flag of the record of an edit.
    static constexpr int GetLoaded = 1;

    // A dialog of the kit's own class: its texts are in the family's context (or the kit's).
    YVQRecordDialog(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                    const YVQRecordFamily &family, const QMap<QString, QString> &context = {});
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
    // The context the dialog was given.
    QMap<QString, QString> context() const;
    QString contextValue(const QString &name) const;
    // The value a declaration names, now.
    QString resolve(const YVQValueSpec &value) const;
    // The value of a declaration that needs no dialog (a fixed text, today, the owner window's
    // ship, a session value); empty for the others.
    static QString resolveOutside(const YVQValueSpec &value, YVQAppWinBase *owner);
    // The pick window a picker of the property opened last (null once it has gone).
    QWidget *pickWindow(const QString &property) const;
    // The lines pane of a family with lines (null without).
    QWidget *linesPane() const;

    bool getSaveOrNot() override;

signals:
    // After a successful save: the saved record's key and the dialog's Mode.
    void updatedSignal(QString key, int mode);
    // A declared read (YVQFormRead) has filled its inputs and context values.
    void formRead(QString requestId);

public slots:
    void saveInfo() override;
    virtual void resetInput();
    virtual void reply(QString requestId, YVQReply *reply);
    // Opens the pick window of a window or lent picker declared on the property.
    void openPicker(const QString &property);
    // Hands a pick back into the form as the property's picker declares.
    void takePick(const QString &property, const QVariantMap &values);
    // Lets the user choose the file of the property's file input (and shows it in its preview).
    void chooseFile(const QString &property);
    // Shows or hides an input with its caption (a file not needed once a stored one is picked).
    void setInputShown(const QString &property, bool shown);

protected:
    // A dialog class with hooks that the form's building or first load must reach (createInput,
    // loadInfo, loadParams) builds with Deferred and calls setUp() at the end of its constructor;
    // every other dialog builds at once. What the first load needs is declared instead where the
    // family can say it: reads besides the record (reads), choices that keep a stored value
    // (YVQLookupSpec::keepingStored), the key the load sends (getKey), a record given whole
    // (startValues).
    //
    // texts: the class whose translation context speaks the form's texts where the family names
    // none, a class without a text of its own falling back to its bases' (the made class's
    // staticMetaObject: the form is built before that class is whole, so it cannot be asked).
    enum Construction { Immediate, Deferred };
    YVQRecordDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, int mode,
                    const QString &key, const YVQRecordFamily &family,
                    const QMap<QString, QString> &context = {});
    YVQRecordDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, int mode,
                    const QString &key, const YVQRecordFamily &family, Construction construction,
                    const QMap<QString, QString> &context = {});
    void setUp();
    // A pick window other than the property's declared one (a toolbar action's, say), whose pick
    // goes into the form as that picker declares.
    void openPicker(const QString &property, const YVQFieldPicker &spec);
    void takePick(const QString &property, const YVQFieldPicker &spec, const QVariantMap &values);
    // Announces each save again as the dialog class's own signal, under the name its list answers:
    // the saved key, and 1 for an edit, 0 for an add or a copy.
    template <class Dialog>
    void relaySaves(void (Dialog::*signal)(QString, int))
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, [this, signal](const QString &key, int mode) {
            emit(static_cast<Dialog *>(this)->*signal)(key, mode == EditMode ? 1 : 0);
        });
    }

    // The widget of a Custom input; default none (the input is left out).
    virtual QWidget *createInput(const YVQFieldSpec &field);
    // AddMode: the defaults, then the declared lookups, or, without lookups, starts watching the
    // inputs (unless AddWithoutBaseline); other modes: the declared lookups, then loadRecord() once
    // they are in. A class that sends lookups of its own (sendLookup) calls this first.
    virtual void loadInfo();
    // The load of the record with the dialog's key (none when the family names no load).
    void loadRecord();
    // What the load sends; default the key property with the dialog's key (a dialog whose key
    // names something else than the record it loads, a link for instance, names the record).
    virtual QMap<QString, QString> loadParams() const;
    // Runs the family's checks in order, then checkMore(); false after a warning.
    virtual bool validate();
    virtual bool checkMore();
    // The parameters a save sends: the inputs (prefixed for an add) and the family's save
    // parameters.
    virtual QMap<QString, QString> saveParams() const;
    // The key the update signal carries after an add; default the stored record's key.
    virtual QString addedKey() const;
    // Answers other than the load, the save and the declared lookups; default nothing.
    virtual void otherReply(const QString &requestId, YVQReply *reply);
    // Between the inputs and the record.
    virtual void exchangeData(bool toRecord);

    // A lookup of the class's own: sent through the dialog, its answer goes to otherReply(); its
    // bit joins the mask the dialog waits for.
    bool sendLookup(const YVQRequestSpec &request, const QMap<QString, QString> &params, int bit);
    // Fills the combo input `property` with the records of a lookup answer, made like `prototype`,
    // keyed by `keyProperty` and showing `nameProperty`, with nothing chosen. False (and a
    // warning in the log) when the input is no combo or the answer holds no list.
    bool fillLookupCombo(const QString &property, YVQReply *reply, YVQDtoObject *prototype,
                         const QString &keyProperty, const QString &nameProperty);
    // The records a declared lookup answered (null until its answer is in), for a class that shows
    // more of them than the choices.
    QVariant lookupAnswer(const QString &requestId) const;
    // The record the lookup of the input `property` answered under the key (empty: none).
    QVariantMap choiceRow(const QString &property, const QString &key) const;
    void setRequiredLoadMask(int mask);
    void setLoadFlag(int bits);
    void setWinState(int state);
    // Applies the declared defaults of a new record (and, in CopyMode, those kept for copies).
    void applyDefaults();
    // Shows the reply's return record and closes the dialog (a failed load or lookup).
    void loadFailed(YVQReply *reply);
    void showReturnRecord(YVQReply *reply);
    void warn(const QString &text, const QString &detail);
    QString text(const QString &source) const;
    QGridLayout *grid() const;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QHBoxLayout *toolBarRow() const;

private:
    bool sendOwn(const YVQRequestSpec &request, const QMap<QString, QString> &params, bool save);
    void buildForm();
    void setDeclaredTabOrder();
    void sendDeclaredLookups();
    bool lookupReply(const QString &requestId, YVQReply *reply);
    bool readReply(const QString &requestId, YVQReply *reply);
    // Offers a loaded record's value that its combo input does not (YVQLookupSpec::keepingStored).
    void keepStoredChoices();
    // Notes in the log that the choices of the property's input could not be filled.
    void choicesNotFilled(const QString &property);
    void sayWhereChoicesAreMade(const YVQInput &in);
    QMap<QString, QString> resolveParams(const YVQParamSpecs &params) const;
    void openLines();
    // The family's title for the dialog's mode (a source text).
    QString title() const;
    void getReply(YVQReply *reply);
    void saveReply(bool add, YVQReply *reply);
    // Takes the values the close question measures against (see the shown state in Private).
    void takeStartingValues();
    // Fixes the dialog's size: the family's, grown to the whole form within the screen.
    void fitToForm();
    // Grows the dialog, within the screen, by what its form lacks to show without scrolling.
    void growByFormLack();

    class Private;
    Private *d;
};

#endif
