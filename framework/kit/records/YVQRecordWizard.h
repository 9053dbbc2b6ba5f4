#ifndef YVQRECORDWIZARD_H
#define YVQRECORDWIZARD_H

#include "YVQRecordFamily.h"
#include "yvqtcore_global.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWizard>

#include <functional>

class QCloseEvent;
class YVQAppWinBase;
class YVQDtoModel;
class YVQPaneRequest;
class YVQRecordDialog;
class YVQReply;
class YVQTableView;

// One step of a record wizard that lists records to tick: the family's record, key (the value
// ticked), columns, bound properties and list request. Its column titles are translated in the
// family's textContext where it names one, else in the wizard's. The first step's list is read when the
// wizard opens; each further step's when it is entered, with the keys ticked in the step before.
struct YVQWizardStep
{
    QString title; // a source text
    YVQRecordFamily list;
    // The list request's parameters besides the ticked keys (values from the wizard's context).
    YVQParamSpecs params;
    // The parameter that carries the keys ticked in the step before, joined by ","; the first
    // step has none.
    QString tickedParam;
    // The warning when the user goes on with nothing ticked here.
    QString noneTicked;
    // The warning when the list cannot be read; the wizard then closes.
    QString loadFailed;
};

// A wizard that makes one record from records the user ticks: steps of lists to tick, then the
// record's form (a declared form, as a dialog's), then a finish that adds the record and one line
// for every row ticked in the last list step.
struct YVQWizardSpec
{
    // The translation context of every text of the description.
    QByteArray textContext;
    QString title;
    QList<YVQWizardStep> steps;
    QString formTitle;
    // The record's form: inputs, checks, the add request (dialogAdd, whose answer carries the
    // stored record under its list key), the record's key property and what the add sends besides
    // the inputs (addParams).
    YVQRecordFamily form;
    // Inputs of the form of the kind Custom.
    std::function<QWidget *(YVQRecordDialog *form, const YVQFieldSpec &field)> customInput;

    // One line per ticked row: its request, the parameter naming the new record's key, and each
    // further parameter from the row's bound values: the first of the properties that holds a
    // value (blank and a number 0 hold none; the last property's value is taken regardless).
    YVQRequestSpec lineAdd;
    QString lineRecordParam;
    QList<QPair<QString, QStringList>> lineParams;
    // The row property that names a line when its add fails.
    QString lineCaption;

    // The information once the record and all its lines are stored.
    QString done;
    // The warning when the record is stored but lines are not (each failed line follows it in
    // the detail, with the server's message).
    QString linesFailed;
};

// The wizard of a YVQWizardSpec. Window-modal over its parent; it sends through the owner window.
// The finish never reports success before every line has been answered: the wizard stays open
// (its buttons off, closing refused) until the last line reply is in, then tells whether all
// lines were stored or which were not, announces the new record and closes.
class YVQTCORE_EXPORT YVQRecordWizard : public QWizard
{
    Q_OBJECT
public:
    // context: names to texts the description's values read (the tree node, say).
    YVQRecordWizard(YVQAppWinBase *owner, QWidget *parent, const YVQWizardSpec &spec,
                    const QMap<QString, QString> &context = {});
    ~YVQRecordWizard() override;

    const YVQWizardSpec &spec() const;
    // The declared form of the last page.
    YVQRecordDialog *form() const;
    // The table of a list step.
    YVQTableView *table(int step) const;
    // Ticks the rows of these keys in a list step (and unticks the others).
    void tick(int step, const QStringList &keys);
    QStringList ticked(int step) const;
    // Whether the finish waits for the server.
    bool isBusy() const;

signals:
    // The record has been added (and each line answered): its key.
    void recordAdded(QString key);

public slots:
    void finish();
    void accept() override;
    void reject() override;

protected:
    bool validateCurrentPage() override;
    void closeEvent(QCloseEvent *event) override;
    // The step of the id has been entered: a list step lists what the ticks of the step before
    // name. A wizard that shows a page by its own slot calls it too.
    void pageEntered(int id);

private slots:
    void reply(QString requestId, YVQReply *reply);

private:
    class Form;
    QString text(const QString &source) const;
    void loadStep(int step);
    // The ticked rows of a list step: each row's bound values and its key.
    QList<QVariantMap> tickedRows(int step) const;
    void stepReply(int step, YVQReply *reply);
    // Shows a step's list once its rows are made.
    void showStep(int step, YVQDtoModel *model, int keyColumn);
    void recordReply(YVQReply *reply);
    void lineReply(int index, YVQReply *reply);
    void sendLines(const QString &key);
    void completed();
    void setBusy(bool busy);
    void stopListening();
    void warn(const QString &text, const QString &detail);

    YVQWizardSpec m_spec;
    QMap<QString, QString> m_context;
    QPointer<YVQAppWinBase> m_owner;
    YVQPaneRequest *m_requests = nullptr;
    QList<YVQTableView *> m_tables;
    QList<YVQDtoModel *> m_models;
    // Each step's model of the last answer while its rows are being made.
    QList<QPointer<YVQDtoModel>> m_filling;
    QList<int> m_keyColumns;
    Form *m_form = nullptr;
    int m_formPage = -1;
    bool m_busy = false;
    QString m_key;
    QList<QVariantMap> m_lines;
    int m_linesOut = 0;
    QStringList m_lineFailures;
};

#endif
