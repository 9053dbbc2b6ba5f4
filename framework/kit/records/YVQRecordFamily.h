#ifndef YVQRECORDFAMILY_H
#define YVQRECORDFAMILY_H

#include "YVQCheckSpec.h"
#include "YVQCommandSpec.h"
#include "YVQFieldSpec.h"
#include "YVQLock.h"
#include "YVQRefusal.h"
#include "YVQRequestSpec.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;
class YVQAppWinBase;
class YVQRecordDialog;

// The description of one family of record panes: a list over a detail pane, and the add/edit
// dialog the list opens, each form declared whole (inputs, their choices, pickers and defaults,
// checks, what a save sends besides the inputs). The record panes of the framework
// (YVQRecordListPane, YVQRecordDetailPane, YVQRecordDialog) do everything a family has in common
// from it; a family class only names itself, and overrides a hook where it truly departs.
//
// Every part is written with named setters, so a description reads as what it means:
//
//     YVQFieldSpec::combo("cosCd", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Status"))
//         .at(1, 2).required().choices(YVQLookupSpec(statuses).of<EquCompStatus>("cosCd", "cosName"))
//
// Texts are source texts (mark them with QT_TRANSLATE_NOOP and the class that shows them, or the
// family's text context); each pane translates them when it shows them.

// Its pieces have headers of their own: requests and values (YVQRequestSpec.h), columns, inputs
// and form groups (YVQFieldSpec.h), checks (YVQCheckSpec.h), refusals (YVQRefusal.h), list locks
// (YVQLock.h) and dialog commands (YVQCommandSpec.h).

// How a family makes its add/edit dialog: for a mode and key, with the owner window as owner and
// parent, and the context the opening list hands it (YVQRecordFamily::dialogContext, resolved by
// the list). A maker that needs no context leaves the fourth argument out.
class YVQDialogMaker
{
public:
    using Context = QMap<QString, QString>;
    using Make = std::function<YVQRecordDialog *(YVQAppWinBase *, int, const QString &, const Context &)>;

    YVQDialogMaker() = default;
    YVQDialogMaker(std::nullptr_t) {}
    template<class F,
             std::enable_if_t<std::is_invocable_v<F &, YVQAppWinBase *, int, const QString &, const Context &>,
                              int> = 0>
    YVQDialogMaker(F make)
        : m_make(std::move(make))
    {}
    template<class F,
             std::enable_if_t<std::is_invocable_v<F &, YVQAppWinBase *, int, const QString &> &&
                                  !std::is_invocable_v<F &, YVQAppWinBase *, int, const QString &, const Context &>,
                              int> = 1>
    YVQDialogMaker(F make)
        : m_make([make](YVQAppWinBase *owner, int mode, const QString &key, const Context &) -> YVQRecordDialog * {
            return make(owner, mode, key);
        })
    {}

    explicit operator bool() const { return bool(m_make); }
    YVQRecordDialog *operator()(YVQAppWinBase *owner, int mode, const QString &key,
                                const Context &context = Context()) const
    {
        return m_make(owner, mode, key, context);
    }

private:
    Make m_make;
};

struct YVQRecordFamily
{
    // Named departures from the common behaviour.
    enum Option {
        AddReselectsFirstRow = 0x0001, // after an add the list selects its first row, not the new one
        SavedBoxOneLine = 0x0002,      // the saved message is a one-line information box
        DetailFailureOneLine = 0x0004, // the detail's failure warning is a one-line box
        NoResetFocus = 0x0008,         // a reset leaves the focus where it is
        NoFirstLoad = 0x0010,          // the list does not load itself when it is built
        AddWithoutBaseline = 0x0020,   // an add dialog does not start watching its inputs
        Paged = 0x0040,                // the list has the paging bar and sends the paging keys
        EditSendsKey = 0x0080,         // the edit sends the dialog's key even when the inputs hold it
        // A save copies the inputs into the record before its checks, so a reset after a refused
        // attempt shows that attempt, not the last load.
        CopyBeforeChecks = 0x0100,
        // Once the list has loaded, its toolbar stays enabled when the upstream selection empties;
        // its actions then say what to select.
        ToolbarStaysEnabled = 0x0200,
        // While an upstream value is missing the list shows no rows, but does not tell the panes
        // that follow it: they keep the record they show (a list without rows still tells them).
        // The list's own row commands have no row then (rowSelected tells them).
        FollowersKeepWhenEmptied = 0x0400,
        // A detail whose answer the server refused shows the server's return record first, then
        // empties with its failure warning; with DetailRefusalKeeps the record's box is all, and
        // the values on show stay.
        DetailRefusalShowsServer = 0x0800,
        DetailRefusalKeeps = 0x1000,
        // The toolbar stays enabled while an upstream value is missing, also before the first
        // load: Refresh then only empties the list, Print prints it empty.
        ToolbarNeverGreyed = 0x2000,
        // An upstream selection that would leave a value missing (none at all, or an empty one)
        // only empties the list and greys its toolbar: the list keeps the values it followed
        // last, so that a later refresh (Refresh, the paging bar, a dialog's save) loads them
        // again.
        KeepsLastFollowed = 0x4000,
        // A detail whose record the server says is not there (its refusal's code ends in
        // "notFound": deleted since the list was read) shows the server's message alone, empties
        // and announces recordGone(), so that the list it follows reads itself again.
        DetailTellsGone = 0x8000,
        // The list's records are shared by all companies (a reference dictionary): changing them is
        // a system right, which no company's administrator holds. A user the rights leave no action
        // but those that read (Refresh, Print) is told so above the list.
        SharedByAllCompanies = 0x10000,
    };

    // Module of every request that names none of its own, and the rights of the list's actions:
    // window code, pane (for example "SYS_SETTINGS" and "CURRENCY_LIST").
    QString module = QStringLiteral("sys");
    // The translation context of the family's texts; empty: the class of the pane that shows them.
    QByteArray textContext;
    QString rightsWindow;
    QString rightsPane;

    // A new empty record of the family's class (no parent; the caller owns it), with its class's
    // view settings; columns below replace them.
    std::function<YVQDtoObject *()> record;
    QString keyProperty;
    // The family's add/edit dialog for a mode and key, with the owner window as owner and parent
    // and the context the list hands over.
    YVQDialogMaker dialog;
    // What the list hands its dialog, by name (list values, properties of the chosen row, the
    // owner's ship, session values); an empty value is left out.
    YVQParamSpecs dialogContext;
    // The parameter under which the list's Delete sends the current key (empty: keyProperty).
    QString deleteKeyParam;
    QList<YVQColumnSpec> columns;
    // Extra bound properties of a list row besides the key.
    QStringList bound;
    // The bound property whose value the list's selectedItemChangedSignal carries (empty: the
    // key): a row keyed by a setting announces the part it sets, say.
    QString announced;
    // Toolbar action names in order; "|" is a separator. Empty: add, edit | delete | refresh.
    // Names not of the system ("COPY", the pane's own) show the name translated in the list's
    // context; "COPY" opens the dialog in CopyMode.
    QStringList toolbar;
    // Icon files (of the installation's icon set, "undo.png") of the toolbar's own actions by name,
    // for names the kit knows no icon for.
    QMap<QString, QString> actionIcons;
    // The heading of the list's print preview (a source text, translated like the family's texts);
    // empty: the title of the list's tab in its window, else the window's title.
    QString printTitle;
    // Parameters of the list's Get that come from the panes it follows (follow()): while one of
    // them has no value, the list is empty and its toolbar disabled.
    QStringList upstreamParams;
    // Values the list takes through follow() but never sends: what its locks and dialogs read
    // (the status of the record whose lines it shows, a name a dialog shows).
    QStringList contextParams;
    // The property of a row holding the record's status, which the locks read (a workflow list:
    // its workflow's).
    QString statusProperty;
    // The locks of the toolbar's actions (see YVQLock): a refused action warns and does nothing.
    QList<YVQLock> locks;

    YVQRequestSpec listGet;
    // Other requests whose answer is the list's rows (every ship's instead of the chosen one's,
    // say): the list sends one through refresh(id, params) like its Get, and a Get of one kind
    // forgets the answer of another still out.
    QList<YVQRequestSpec> otherListGets;
    YVQRequestSpec listDelete;
    YVQRequestSpec detailGet;
    YVQRequestSpec dialogGet;
    YVQRequestSpec dialogAdd; // listKey: the key of the stored record the answer carries
    YVQRequestSpec dialogEdit;
    QString addPrefix = QStringLiteral("TDto.");
    // What a save sends besides the inputs: an add's and a copy's (with the add prefix before each
    // name), an edit's (names as they stand).
    YVQParamSpecs addParams;
    YVQParamSpecs editParams;
    // What the dialog's load sends besides the key (the record's owner, say), from values.
    YVQParamSpecs getParams;
    // What the load sends under the key property (null: the dialog's key), for a dialog whose key
    // names something else than the record it loads (a link, say).
    YVQValueSpec getKey;
    // Values the dialog's record is given when it is made, before any load (a record the opener
    // shows, not read again: a family without a load then shows them).
    YVQParamSpecs startValues;
    // Records the dialog reads besides its own before it is ready (YVQFormRead).
    QList<YVQFormRead> reads;
    // The list's parameters (from upstream) its Delete sends besides the key.
    QStringList deleteParams;

    // List texts.
    QString selectToEdit;
    QString selectToEditDetail; // empty: selectToEdit
    QString selectToCopy;       // Copy without a row (empty: selectToEdit)
    QString selectToCopyDetail; // empty: selectToCopy
    QString selectToDelete;
    QString selectToDeleteDetail; // empty: selectToDelete
    QString deleteQuestion;
    QString deleted;
    // Detail texts and fields.
    QString detailFailure;
    QString detailFailureDetail; // the failure box's detail (empty: detailFailure)
    // The detail field that gets the focus once the failure box is closed (empty: none moves).
    QString detailFailureFocus;
    QList<YVQFieldSpec> detailFields;
    // Values the detail's load sends besides the key, under their names, from what it follows.
    QStringList detailParams;
    int detailMargin = 0;
    // Titled boxes the inputs and detail fields may stand in (YVQFieldSpec::in).
    QList<YVQFormGroup> groups;
    // Dialog texts, inputs and checks.
    QString addTitle;
    QString copyTitle; // the title in CopyMode; empty: addTitle
    QString editTitle;
    QString added;
    QString edited;
    QString editedDetail; // the detail of the box after an edit (empty: edited)
    // The warning of a refused save, the server's reason its detail (empty: the server's return
    // record as it is).
    QString saveFailed;
    // The property of an add's answer that names what the list shows next (empty: the stored
    // record's key), where the add stores more than the record (a drawing and its link).
    QString addedKeyAnswer;
    QList<YVQFieldSpec> inputs;
    QList<YVQCheckSpec> checks;
    // The input that gets the focus after a reset (empty: the first one that takes typing), and
    // the one of an edit or copy where it differs (empty: resetFocus).
    QString resetFocus;
    QString resetFocusEdit;
    QSize dialogSize = QSize(400, 200);
    // The dialog's toolbar commands where they differ from the kit's (YVQCommandSpec).
    QList<YVQCommandSpec> commands;
    // The order the Tab key walks the dialog's inputs, by property, where it differs from the
    // order of declaration (the grid's order, row by row); an input's own buttons and parts follow
    // it. Inputs left out keep their place after the listed ones.
    QStringList tabOrder;
    // A text above the dialog's inputs (wrapped to its width), saying what the form does besides them.
    QString formHint;
    // A record that holds lines (a sheet and its lines): the dialog saves the record first and
    // stays open; then its inputs lock and the lines pane made here (below the inputs) follows the
    // saved key under linesParam. Until then the pane is disabled and linesHint says why. An add
    // whose answer names no key is a failure: the dialog stays editable with its input.
    std::function<QWidget *(YVQRecordDialog *dialog)> lines;
    QString linesParam;
    QString linesHint;

    int options = 0;
    bool has(Option option) const { return options & option; }

    // The context a pane of the class translates the family's texts in.
    QByteArray textContextIn(const char *paneClass) const
    {
        return textContext.isEmpty() ? QByteArray(paneClass) : textContext;
    }
    // The list's toolbar: the family's own layout, or add, edit | delete | refresh.
    QStringList toolbarLayout() const
    {
        if (!toolbar.isEmpty())
            return toolbar;
        return {QStringLiteral("YVQSYSACTION_ADD"),
                QStringLiteral("YVQSYSACTION_EDIT"),
                QStringLiteral("|"),
                QStringLiteral("YVQSYSACTION_DEL"),
                QStringLiteral("|"),
                QStringLiteral("YVQSYSACTION_REFRESH")};
    }
    // Right name of a toolbar action: window code, pane and action joined by underscores
    // ("SYS_SETTINGS_CURRENCY_LIST_ADD"); empty while the family names no pane.
    QString rightName(const QString &actionName) const
    {
        if (rightsPane.isEmpty() || rightsWindow.isEmpty())
            return QString();
        const QString prefix = QStringLiteral("YVQSYSACTION_");
        const QString action = actionName.startsWith(prefix) ? actionName.mid(prefix.size()) : actionName;
        return rightsWindow + QLatin1Char('_') + rightsPane + QLatin1Char('_') + action;
    }

    // The request's module, the family's when it names none.
    QString moduleOf(const YVQRequestSpec &request) const
    {
        return request.module.isEmpty() ? module : request.module;
    }
    // The lock of a toolbar action (null: none).
    const YVQLock *lock(const QString &actionName) const
    {
        for (const YVQLock &l : locks) {
            if (l.action == actionName)
                return &l;
        }
        return nullptr;
    }
};

#endif
