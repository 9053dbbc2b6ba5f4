#ifndef YVQINPUT_H
#define YVQINPUT_H

#include "YVQFieldSpec.h"
#include "yvqtcore_global.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAbstractButton;
class QGridLayout;
class QWidget;
class YVQInputForm;
class YVQLineEdit;
class YVQReply;

// One input of a record form, of one kind: a class for each kind (a line, a combo, a date, a
// file ...) makes its widget, reads and writes its value, takes its choices and sends what it
// sends of its own, so that the form asks the input and never its kind. The field spec's kind
// makes it (YVQFieldSpec::makeInput()); the form builds it (build()) and keeps it as long as its
// widgets. A detail pane asks the kind only how the value is shown (makeShown(), shownText()).
//
// Unless a kind says otherwise, the value is what YVQFieldBinding reads and writes for the widget.
class YVQTCORE_EXPORT YVQInput
{
public:
    using Texts = std::function<QString(const QString &source)>;

    explicit YVQInput(const YVQFieldSpec &field);
    virtual ~YVQInput();
    YVQInput(const YVQInput &) = delete;
    YVQInput &operator=(const YVQInput &) = delete;

    const YVQFieldSpec &field() const;
    // The input once built (null before, or where the kind made none).
    QWidget *widget() const;
    // What stands in the form's grid for the input: the input, or a cell that holds it with its
    // button, count or unit.
    QWidget *cell() const;
    void setCell(QWidget *cell);

    // Whether the form holds the input at all (a file of new records only: not in an edit).
    virtual bool standsIn(const YVQInputForm &form) const;
    // Makes the widget, a child of the form's widget; null leaves the input out.
    QWidget *build(YVQInputForm &form);
    // Once the input stands in its grid under its name: what stands beside it (a file's preview).
    virtual void placed(YVQInputForm &form, QGridLayout *grid);
    // Once every input of the form is there (a count beside its amount and currency).
    virtual void formBuilt(YVQInputForm &form);
    // The properties of the record a save sends for the input: its own unless it is only shown.
    virtual QStringList savedProperties() const;

    virtual QString value() const;
    virtual void setValue(const QString &value);
    // Shows the record's value; writes the value into the record where a save sends it (saved) or
    // the record has the property.
    virtual void load(const YVQDtoObject &record);
    virtual void store(YVQDtoObject &record, bool saved) const;
    // Takes the declared default (when YVQInputForm::takesDefault() says it applies).
    virtual void applyDefault(YVQInputForm &form);
    // A reset of a new record: what the record holds for the input besides its value goes.
    virtual void resetRecord(YVQDtoObject &record);

    // The lookup whose answer holds the choices (null: none).
    virtual const YVQLookupSpec *lookup() const;
    // The lookup's answer is in: the choices are filled and one is chosen (the preselected, the
    // default or the first). False when they could not be filled.
    virtual bool takeChoices(YVQInputForm &form, const QVariant &answer);
    // A loaded record's value that the choices lack is offered too (YVQLookupSpec::keepingStored).
    // False when the choices could not be filled again.
    virtual bool keepStored(const QString &stored);
    // A reset of a new record chooses the preselected entry again.
    virtual void preselect();
    // A combo that presets its first entry shows it, where nothing is chosen.
    void chooseFirst() const;

    // The picker that hands picks into the form (null: none).
    virtual const YVQFieldPicker *picker() const;
    // Lets the user choose the file on disk (file inputs; others do nothing).
    virtual void chooseFile(YVQInputForm &form);
    // Before the record is saved: sends what must reach the server first (a chosen file). True
    // while the save waits for it, or when it could not be sent (the form then says why).
    virtual bool sendsBeforeSave(YVQInputForm &form);
    // The answer of a request the input sent; false when it is none of its own.
    virtual bool takeReply(YVQInputForm &form, const QString &requestId, YVQReply *reply);

    // On a detail pane: the widget that shows the value (read-only unless leftEditable()), and
    // the text it shows for the record's value.
    virtual QWidget *makeShown(QWidget *parent, const Texts &text) const;
    virtual QString shownText(const QVariant &value) const;

protected:
    virtual QWidget *make(YVQInputForm &form) = 0;
    // A read-only box with a button beside it (made by makeButton in the cell), in a cell of their
    // own: the cell becomes the input's.
    YVQLineEdit *boxWithButton(QWidget *parent,
                               const std::function<QAbstractButton *(QWidget *cell)> &makeButton);

private:
    YVQFieldSpec m_field;
    QWidget *m_widget = nullptr;
    QPointer<QWidget> m_cell;
};

#endif
