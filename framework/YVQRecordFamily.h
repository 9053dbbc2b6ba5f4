#ifndef YVQRECORDFAMILY_H
#define YVQRECORDFAMILY_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class YVQAppWinBase;
class YVQDtoObject;
class YVQRecordDialog;

// The description of one family of record panes: a list over a detail pane, and the add/edit
// dialog the list opens. The record panes of the framework (YVQRecordListPane, YVQRecordDetailPane,
// YVQRecordDialog) do everything a family has in common from it; a family class only names itself,
// and overrides a hook where it truly departs.
//
// Texts are source texts (mark them with QT_TRANSLATE_NOOP and the class that shows them); each
// pane translates them in its own class's context when it shows them.

// One request: its name (also the mapping key unless service is set), the module whose request
// mapping holds it (empty: the family's module) and the JSON key of the data its answer carries.
struct YVQRequestSpec
{
    YVQRequestSpec(const QString &id = QString(), const QString &listKey = QString(),
                   const QString &module = QString(), const QString &service = QString())
        : id(id)
        , listKey(listKey)
        , module(module)
        , service(service)
    {}
    QString id;
    QString listKey;
    QString module;
    QString service;

    bool isEmpty() const { return id.isEmpty(); }
};

// A table column: the property and its title (empty: the record's own column title).
struct YVQColumnSpec
{
    YVQColumnSpec(const QString &property = QString(), const QString &title = QString(), int width = 150)
        : property(property)
        , title(title)
        , width(width)
    {}
    QString property;
    QString title;
    int width = 150;
};

// One input of a dialog or one value of a detail pane, in a grid with its caption on the left.
struct YVQFieldSpec
{
    enum Kind {
        Line,  // YVQLineEdit
        Memo,  // YVQTextEdit, plain text
        Combo, // YVQComboBox: the key of the chosen entry
        Check, // YVQCheckBox: "1" or "0"
        Date,  // YVQDateEdit: "yyyy-MM-dd"
        Custom // made by the pane's createInput() hook (a picker, for example)
    };
    YVQFieldSpec(const QString &property = QString(), const QString &caption = QString(), int row = 0,
                 int column = 0, int columnSpan = 1, Kind kind = Line, bool required = false,
                 int byteLimit = 0, const QString &pattern = QString(), const QString &statusTip = QString(),
                 bool keyField = false)
        : property(property)
        , caption(caption)
        , row(row)
        , column(column)
        , columnSpan(columnSpan)
        , kind(kind)
        , required(required)
        , byteLimit(byteLimit)
        , pattern(pattern)
        , statusTip(statusTip)
        , keyField(keyField)
    {}
    QString property;
    QString caption;
    int row = 0;
    int column = 0;
    int columnSpan = 1;
    Kind kind = Line;
    bool required = false; // red star after the caption
    int byteLimit = 0;     // UTF-8 bytes; 0: none
    QString pattern;       // regular expression the input must match as typed; empty: none
    QString statusTip;
    bool keyField = false; // read-only when a record is edited
    bool editable = false; // detail panes: left editable (nothing typed there is sent)
};

// One check of a dialog's save, run in the order of the list; the first that fails shows its
// text (and detail, empty: the text) in a warning and stops the save.
struct YVQCheckSpec
{
    enum Rule {
        ExactLength, // exactly length characters
        NotEmpty,
        MaxLength, // at most length characters
        Matches,   // the whole value matches pattern
        Custom     // test(dialog) decides
    };
    YVQCheckSpec(const QString &property = QString(), Rule rule = NotEmpty, int length = 0,
                 const QString &pattern = QString(), const QString &text = QString(),
                 const QString &detail = QString())
        : property(property)
        , rule(rule)
        , length(length)
        , pattern(pattern)
        , text(text)
        , detail(detail)
    {}
    QString property;
    Rule rule = NotEmpty;
    int length = 0;
    QString pattern;
    QString text;
    QString detail;
    bool trimmed = true;   // judged without surrounding blanks
    bool moveFocus = true; // the input at fault gets the focus
    std::function<bool(QWidget *dialog)> test;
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
    // The family's add/edit dialog for a mode and key, with the owner window as owner and parent.
    std::function<YVQRecordDialog *(YVQAppWinBase *owner, int mode, const QString &key)> dialog;
    // The parameter under which the list's Delete sends the current key (empty: keyProperty).
    QString deleteKeyParam;
    QList<YVQColumnSpec> columns;
    // Extra bound properties of a list row besides the key.
    QStringList bound;
    // Toolbar action names in order; "|" is a separator. Empty: add, edit | delete | refresh.
    // Names not of the system ("COPY", the pane's own) show the name translated in the list's
    // context; "COPY" opens the dialog in CopyMode.
    QStringList toolbar;

    YVQRequestSpec listGet;
    YVQRequestSpec listDelete;
    YVQRequestSpec detailGet;
    YVQRequestSpec dialogGet;
    YVQRequestSpec dialogAdd; // listKey: the key of the stored record the answer carries
    YVQRequestSpec dialogEdit;
    QString addPrefix = QStringLiteral("TDto.");

    // List texts.
    QString selectToEdit;
    QString selectToEditDetail; // empty: selectToEdit
    QString selectToDelete;
    QString deleteQuestion;
    QString deleted;
    // Detail texts and fields.
    QString detailFailure;
    QList<YVQFieldSpec> detailFields;
    int detailMargin = 0;
    // Dialog texts, inputs and checks.
    QString addTitle;
    QString copyTitle; // the title in CopyMode; empty: addTitle
    QString editTitle;
    QString added;
    QString edited;
    QList<YVQFieldSpec> inputs;
    QList<YVQCheckSpec> checks;
    // The input that gets the focus after a reset (empty: the first one that takes typing).
    QString resetFocus;
    QSize dialogSize = QSize(400, 200);

    int options = 0;
    bool has(Option option) const { return options & option; }

    // The request's module, the family's when it names none.
    QString moduleOf(const YVQRequestSpec &request) const
    {
        return request.module.isEmpty() ? module : request.module;
    }
};

#endif
