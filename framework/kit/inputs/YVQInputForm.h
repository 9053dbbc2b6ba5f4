#ifndef YVQINPUTFORM_H
#define YVQINPUTFORM_H

#include "YVQRequestSpec.h"
#include "YVQWidget.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

class YVQAppWinBase;
class YVQDtoObject;
class YVQRecordDialog;
class YVQReply;
struct YVQFieldSpec;

// What an input asks of the form it stands in (the record dialog answers): where its widgets go,
// the texts and values its declaration names, the other inputs, the record, and the requests an
// input sends of its own before the record is saved (a file's upload).
class YVQInputForm
{
public:
    virtual ~YVQInputForm() = default;

    // The widget the inputs are children of.
    virtual YVQWidget *formWidget() const = 0;
    // The dialog a declaration's makers are handed (a picker window, a file's preview).
    virtual YVQRecordDialog *dialog() const = 0;
    // The window that owns the form: department fields and pick fields send through it.
    virtual YVQAppWinBase *ownerWindow() const = 0;
    // The form adds a new record (not an edit, a copy or a form in a pane).
    virtual bool adding() const = 0;
    // Whether the field's default is the value now (a new record; a copy, for a default kept for
    // copies).
    virtual bool takesDefault(const YVQFieldSpec &field) const = 0;
    // A source text of the declaration in the form's language.
    virtual QString text(const QString &source) const = 0;
    virtual QString resolve(const YVQValueSpec &value) const = 0;
    // The values of parameters, those without a value left out.
    virtual QMap<QString, QString> resolveParams(const YVQParamSpecs &params) const = 0;
    virtual QString moduleOf(const YVQRequestSpec &request) const = 0;
    // The input of another property (null: none).
    virtual QWidget *input(const QString &property) const = 0;
    // The record the form loads and saves (null: none).
    virtual YVQDtoObject *record() const = 0;
    // The widget the form's own class makes for the field (a custom input; null: none).
    virtual QWidget *customInput(const YVQFieldSpec &field) = 0;
    // Opens the pick window of the property's picker; hands a pick back into the form.
    virtual void openPicker(const QString &property) = 0;
    virtual void takePick(const QString &property, const QVariantMap &values) = 0;

    // Sends a file as the request's upload; false when it could not be sent. Its answer comes to
    // YVQInput::takeReply().
    virtual bool upload(const YVQRequestSpec &request, const QString &file,
                        const QMap<QString, QString> &params) = 0;
    // The form waits for an input's request (its commands off), or is ready again.
    virtual void setWaiting(bool waiting) = 0;
    // Saves the record again (an upload is in).
    virtual void save() = 0;
    virtual void warn(const QString &text, const QString &detail) = 0;
    virtual void showReturnRecord(YVQReply *reply) = 0;
};

#endif
