/*
 * Builds a wizard with one page per list step and a record form as the last page, then saves the
 * form and the rows ticked in the last list. Each list is requested through the owner window. A
 * further step can pass the keys ticked in the step before as a parameter, so it is read when its
 * page is entered. Finish first sends the record; its answer gives the key under which one request
 * per ticked row is sent. Answers come back through one slot, which sorts them by request id, so
 * ids must be distinguishable. While a save is under way the busy flag blocks closing, and the
 * last answer clears it, reports the result and closes the wizard.
 */
#include "YVQRecordWizard.h"

#include "YVQAppWinBase.h"
#include "YVQPaneRequest.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"

#include "YVQEditToolBar.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>
#include <YVQDtoRtn.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QStandardItem>
#include <QVBoxLayout>
#include <QWizardPage>

#include <memory>

// The record's form on the last page: a declared add form whose save the wizard makes.
class YVQRecordWizard::Form : public YVQRecordDialog
{
public:
    Form(YVQAppWinBase *owner, QWidget *parent, const YVQWizardSpec &spec,
         const QMap<QString, QString> &context)
        : YVQRecordDialog(staticMetaObject, owner, parent, AddMode, QString(), spec.form, Deferred, context)
        , m_customInput(spec.customInput)
    {
        // A dialog is a top-level window by default; this flag makes it an ordinary child that the
        // page's layout can hold.
        setWindowFlags(Qt::Widget);
        // Runs in this body because only now is m_customInput set and does createInput() resolve
        // to this class's override; neither holds while the base constructor runs.
        setUp();
        // The wizard's buttons save; the form has none of its own.
        editToolBar()->hide();
        hideStatusBar();
    }

    // The inputs checked and copied into the record, and what the add sends; false after a
    // warning.
    bool collect(QMap<QString, QString> *params)
    {
        if (!validate())
            return false;
        // The inputs are copied into the record only after they pass validation, and before
        // saveParams() is asked for what to send. On a failed check *params stays untouched.
        exchangeData(true);
        *params = saveParams();
        return true;
    }

protected:
    QWidget *createInput(const YVQFieldSpec &field) override
    {
        // Null where the spec gives no factory, or where the factory itself declines the field.
        return m_customInput ? m_customInput(this, field) : nullptr;
    }

private:
    std::function<QWidget *(YVQRecordDialog *, const YVQFieldSpec &)> m_customInput;
};

YVQRecordWizard::YVQRecordWizard(YVQAppWinBase *owner, QWidget *parent, const YVQWizardSpec &spec,
                                 const QMap<QString, QString> &context)
    : QWizard(parent)
    , m_spec(spec)
    , m_context(context)
    , m_owner(owner)
    , m_requests(new YVQPaneRequest(this, owner))
{
    setWindowModality(Qt::WindowModal);
    // The wizard deletes itself once closed, so it must be created with new, and callers must not
    // keep using a plain pointer to it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text(spec.title));
    setButtonText(QWizard::BackButton, tr("< Back"));
    setButtonText(QWizard::NextButton, tr("Next >"));
    setButtonText(QWizard::FinishButton, tr("Finish"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));
    setOption(QWizard::NoBackButtonOnStartPage);

    // Page ids count up from 0 in the order pages are added, so a step's index is also its page
    // id. With two steps the lists are pages 0 and 1 and the form is page 2. The table, model,
    // filling and key column lists get one entry per step here and are indexed the same way; -1
    // means that no key column is known yet.
    for (int i = 0; i < spec.steps.size(); ++i) {
        auto *page = new QWizardPage;
        page->setTitle(text(spec.steps.at(i).title));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *table = new YVQTableView(page);
        table->setObjectName(QStringLiteral("wizardStep%1").arg(i));
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        layout->addWidget(table);
        m_tables.append(table);
        m_models.append(nullptr);
        m_filling.append(nullptr);
        m_keyColumns.append(-1);
        addPage(page);
    }
    auto *formPage = new QWizardPage;
    formPage->setTitle(text(spec.formTitle));
    auto *formLayout = new QVBoxLayout(formPage);
    formLayout->setContentsMargins(0, 0, 0, 0);
    m_form = new Form(owner, formPage, spec, context);
    m_form->setObjectName(QStringLiteral("wizardForm"));
    formLayout->addWidget(m_form);
    m_formPage = addPage(formPage);

    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVQRecordWizard::reply);
    // Connected after the pages are added; the first page is loaded below, not through this
    // signal.
    connect(this, &QWizard::currentIdChanged, this, &YVQRecordWizard::pageEntered);
    if (QAbstractButton *finishButton = button(QWizard::FinishButton))
        connect(finishButton, &QAbstractButton::clicked, this, &YVQRecordWizard::finish);
    // Wide enough for the lists' columns and the form.
    resize(QSize(760, 460).expandedTo(m_form->sizeHint() + QSize(40, 160)));
    // Comes after the form is made, because loadStep() resolves the step's parameters through it.
    if (!spec.steps.isEmpty())
        loadStep(0);
}

YVQRecordWizard::~YVQRecordWizard()
{
    // A long list goes a slice at a time once no table shows it.
    for (int step = 0; step < m_models.size(); ++step) {
        // The tables still exist here: child widgets are deleted by the base destructors, which
        // run after this body.
        if (YVQDtoModel *model = m_models.at(step)) {
            m_tables.at(step)->setModel(nullptr);
            model->deleteInSlices();
        }
    }
}

const YVQWizardSpec &YVQRecordWizard::spec() const
{
    return m_spec;
}

YVQRecordDialog *YVQRecordWizard::form() const
{
    return m_form;
}

YVQTableView *YVQRecordWizard::table(int step) const
{
    // Null for an index that is no step.
    return m_tables.value(step);
}

// The tick of a row stands on its key's cell, which holds the key as its raw value.
void YVQRecordWizard::tick(int step, const QStringList &keys)
{
    // Sets the ticks to exactly the given keys: rows not named are unticked, an empty list clears
    // them all, and keys that are not in the list are ignored. Does nothing until the step's rows
    // have been shown.
    YVQDtoModel *model = m_models.value(step);
    const int column = m_keyColumns.value(step, -1);
    if (!model || column < 0)
        return;
    for (int r = 0; r < model->rowCount(); ++r) {
        if (QStandardItem *item = model->item(r, column))
            item->setCheckState(keys.contains(item->data(YVQDtoModel::ValueRole).toString()) ? Qt::Checked
                                                                                             : Qt::Unchecked);
    }
}

// The keys of the ticked rows in row order; empty for a step that is not loaded or does not exist.
QStringList YVQRecordWizard::ticked(int step) const
{
    QStringList keys;
    for (const QVariantMap &row : tickedRows(step))
        keys.append(row.value(m_spec.steps.at(step).list.keyProperty).toString());
    return keys;
}

QList<QVariantMap> YVQRecordWizard::tickedRows(int step) const
{
    QList<QVariantMap> rows;
    YVQDtoModel *model = m_models.value(step);
    const int column = m_keyColumns.value(step, -1);
    if (!model || column < 0)
        return rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStandardItem *item = model->item(r, column);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        // The row's bound values, with the key put under the key property as text, replacing what
        // the map may hold there. ticked() relies on that entry, and sendLines() reads its
        // parameters and captions from this map.
        QVariantMap row = item->data(YVQDtoModel::KeyRole).toMap();
        row.insert(m_spec.steps.at(step).list.keyProperty, item->data(YVQDtoModel::ValueRole).toString());
        rows.append(row);
    }
    return rows;
}

bool YVQRecordWizard::isBusy() const
{
    // True from the moment the record's add is sent until it is refused or the last line has been
    // dealt with.
    return m_busy;
}

QString YVQRecordWizard::text(const QString &source) const
{
    if (source.isEmpty())
        return source;
    // The spec's texts are plain source strings, so they are looked up at run time in the context
    // the spec names, not in this class's own.
    return QCoreApplication::translate(m_spec.textContext.constData(), source.toUtf8().constData());
}

void YVQRecordWizard::warn(const QString &text, const QString &detail)
{
    YVQMessageBox::show(this, tr("Warning"), text, detail, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

void YVQRecordWizard::loadStep(int step)
{
    const YVQWizardStep &s = m_spec.steps.at(step);
    QMap<QString, QString> params;
    // Values are resolved when the request is made, so they follow the form's present state.
    for (auto it = s.params.cbegin(); it != s.params.cend(); ++it)
        params.insert(it.key(), m_form->resolve(it.value()));
    // The keys go out as one comma-separated value: rows A1 and B2 ticked in the step before give
    // "A1,B2". For step 0 there is no step before, and the value is empty.
    if (!s.tickedParam.isEmpty())
        params.insert(s.tickedParam, ticked(step - 1).join(QLatin1Char(',')));
    m_requests->send(s.list.listGet, s.list.moduleOf(s.list.listGet), params);
}

// QWizard asks this before it leaves a page by Next or Finish. A list page needs at least one
// ticked row; the form page passes here because finish() checks its inputs through collect().
bool YVQRecordWizard::validateCurrentPage()
{
    const int step = currentId();
    if (step < 0 || step >= m_spec.steps.size())
        return true;
    if (!ticked(step).isEmpty())
        return true;
    const QString none = text(m_spec.steps.at(step).noneTicked);
    warn(none, none);
    return false;
}

// Step 0 is left out because the constructor loads it, so going back to it keeps its ticks. A
// later step is read again each time it is entered, by Next or by Back, and the new model replaces
// the ticks made there earlier. The form page loads nothing.
void YVQRecordWizard::pageEntered(int id)
{
    // Each further step lists what the ticks of the step before name, as they are now.
    if (id > 0 && id < m_spec.steps.size())
        loadStep(id);
}

void YVQRecordWizard::reply(QString requestId, YVQReply *reply)
{
    // The owner's signal reports answers to other requests of the window too; those this wizard
    // did not ask for stop here.
    if (!m_requests->accept(requestId, reply))
        return;
    // The first step with this id takes the answer, so each step needs a list request id of its
    // own.
    for (int i = 0; i < m_spec.steps.size(); ++i) {
        if (requestId == m_spec.steps.at(i).list.listGet.id) {
            stepReply(i, reply);
            return;
        }
    }
    if (requestId == m_spec.form.dialogAdd.id) {
        recordReply(reply);
        return;
    }
    // Undoes the naming in sendLines(): with the prefix "addLine", the id "addLine3" is the answer
    // for m_lines[3]. An id whose rest is not a number is ignored.
    const QString linePrefix = m_spec.lineAdd.id;
    if (requestId.startsWith(linePrefix)) {
        bool ok = false;
        const int index = requestId.mid(linePrefix.size()).toInt(&ok);
        if (ok)
            lineReply(index, reply);
    }
}

void YVQRecordWizard::stepReply(int step, YVQReply *reply)
{
    const YVQWizardStep &s = m_spec.steps.at(step);
    // Without its list a step cannot be completed, so the wizard closes after the warning.
    if (reply->rtnStatus() != YVQReplySuccess) {
        const QString failed = text(s.loadFailed);
        warn(failed, failed);
        close();
        return;
    }
    // A step that lists another family's records may show them in that family's own texts.
    const QByteArray listContext = s.list.textContext;
    std::unique_ptr<YVQDtoObject> prototype(
        YVQRecordListPane::prototypeOf(s.list, [this, listContext](const QString &source) {
            return listContext.isEmpty() || source.isEmpty()
                       ? text(source)
                       : QCoreApplication::translate(listContext.constData(), source.toUtf8().constData());
        }));
    if (!prototype)
        return;
    // The tick stands in the key's column, which every step shows.
    QStringList shown = prototype->getShowProperties();
    // Makes sure there is a column for the tick. With key "id", the columns {name, city} become
    // {id, name, city} and the key column is 0; {name, id} stays as it is, with key column 1.
    if (!shown.contains(s.list.keyProperty)) {
        shown.prepend(s.list.keyProperty);
        prototype->setShowProperties(shown);
    }
    prototype->setCheckableProperty(s.list.keyProperty);
    // The rows are made on a worker while the wizard goes on answering; an answer still being made
    // when this one came is dropped with its model.
    auto *model = new YVQDtoModel(this, prototype.get());
    // The wizard owns the model, so one still being filled goes when the wizard does.
    model->setParent(this);
    // Null, and so without effect, when no earlier answer is being made.
    delete m_filling.value(step).data();
    m_filling[step] = model;
    const int keyColumn = int(shown.indexOf(s.list.keyProperty));
    // The answer is in once its rows are shown.
    if (m_owner)
        m_owner->holdAnswer(s.list.listGet.id, model);
    model->fillDataToListThen(reply->bodyData(), [this, step, model, keyColumn](bool filled) {
        m_filling[step] = nullptr;
        // Runs when the callback is left on either path, after showStep() or after a failed fill,
        // so the hold taken above is always given back.
        const auto shown = qScopeGuard([this, model] {
            if (m_owner)
                m_owner->releaseAnswer(model);
        });
        // The table keeps the list it showed before, if it had one, along with its ticks.
        if (!filled) {
            // Called by the model itself: it goes once this is over.
            model->deleteLater();
            m_requests->warning(QStringLiteral("Could not do fillDataToList of new data model."));
            return;
        }
        showStep(step, model, keyColumn);
    });
}

void YVQRecordWizard::showStep(int step, YVQDtoModel *model, int keyColumn)
{
    YVQTableView *view = m_tables.at(step);
    YVQDtoModel *old = m_models.at(step);
    // Fetched before setModel(), which gives the view a new selection model and leaves the old one
    // for the caller to delete. It is null on the first load, which delete accepts.
    QItemSelectionModel *oldSelection = view->selectionModel();
    view->setModel(model);
    delete oldSelection;
    m_models[step] = model;
    // Changes together with the model: tick() and tickedRows() use this column on that model.
    m_keyColumns[step] = keyColumn;
    // The old model goes only now that the view shows the new one. The spec's column widths are
    // applied with the step's first model only; later loads do not set them again.
    if (old)
        old->deleteInSlices();
    else {
        const YVQRecordFamily &list = m_spec.steps.at(step).list;
        const QStringList shown = model->getDtoObject()->getShowProperties();
        for (const YVQColumnSpec &column : list.columns) {
            const int c = int(shown.indexOf(column.property));
            // A column of the spec that the model does not show has index -1 and is skipped.
            if (c >= 0)
                view->setColumnWidth(c, column.width);
        }
    }
}

void YVQRecordWizard::finish()
{
    // A second click during a save must not send the record again.
    if (m_busy || currentId() != m_formPage)
        return;
    QMap<QString, QString> params;
    if (!m_form->collect(&params))
        return;
    // The lines are the rows ticked when the record is saved.
    m_lines = tickedRows(int(m_spec.steps.size()) - 1);
    // The wizard becomes busy only if the request went out, since it is an answer that ends the
    // busy state. Otherwise it stays on the form for another try. m_lines is kept from here on,
    // because lineReply() finds a line by its index in it.
    if (m_requests->send(m_spec.form.dialogAdd, m_spec.form.moduleOf(m_spec.form.dialogAdd), params,
                         YVQPaneRequest::Once))
        setBusy(true);
    else
        warn(tr("The request could not be sent."), tr("Nothing has been saved. Please try again."));
}

void YVQRecordWizard::recordReply(YVQReply *reply)
{
    // Refused: nothing more is sent, and the form is enabled again with its inputs so that the
    // user can correct them and finish once more.
    if (reply->rtnStatus() != YVQReplySuccess) {
        setBusy(false);
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    QString key;
    if (YVQDtoObject *record = m_form->record()) {
        // The body is parsed with index 0 first and as a whole if that fails; if neither works the
        // key stays empty.
        if (record->parse(reply->bodyData(), 0) || record->parse(reply->bodyData()))
            key = record->getPropertyValue(m_spec.form.keyProperty).toString();
    }
    m_key = key;
    m_lineFailures.clear();
    // Without lines an empty key does no harm here, so this case is settled before the key is
    // checked.
    if (m_lines.isEmpty()) {
        completed();
        return;
    }
    if (key.isEmpty()) {
        // Stored, but its lines have nothing to hang on: say so rather than report success.
        for (const QVariantMap &line : std::as_const(m_lines))
            m_lineFailures.append(line.value(m_spec.lineCaption).toString());
        completed();
        return;
    }
    sendLines(key);
}

void YVQRecordWizard::sendLines(const QString &key)
{
    // Counts the line requests whose answers are still out; lineReply() counts it down.
    m_linesOut = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QVariantMap &line = m_lines.at(i);
        QMap<QString, QString> params{{m_spec.lineRecordParam, key}};
        for (const auto &param : std::as_const(m_spec.lineParams)) {
            QString value;
            // The first property holding a value wins. For "", "0.00" and "12.5" the first is
            // blank and the second counts as 0, so "12.5" is sent; text such as "A-7" is no number
            // and is taken at once. If none holds a value, the last one's content is sent as it
            // stands.
            for (const QString &property : param.second) {
                value = line.value(property).toString();
                // A number read from a blank field is 0: neither holds a value.
                bool number = false;
                const double amount = value.toDouble(&number);
                if (!value.trimmed().isEmpty() && !(number && amount == 0))
                    break;
            }
            params.insert(param.first, value);
        }
        // Each line under a name of its own: a window refuses a second request under a name
        // whose answer is still out.
        YVQRequestSpec request = m_spec.lineAdd;
        request.id = m_spec.lineAdd.id + QString::number(i);
        // The number belongs to the request's name alone: where the spec names no service, the
        // unnumbered id is used as the service for every line.
        request.service = m_spec.lineAdd.service.isEmpty() ? m_spec.lineAdd.id : m_spec.lineAdd.service;
        // A line that could not be sent joins the failures and is not counted, as no answer will
        // come for it; the other lines still go out.
        if (m_requests->send(request, m_spec.form.moduleOf(m_spec.lineAdd), params, YVQPaneRequest::Once))
            ++m_linesOut;
        else
            m_lineFailures.append(line.value(m_spec.lineCaption).toString() + QStringLiteral(": ") +
                                  tr("The request could not be sent."));
    }
    // With nothing sent, no lineReply() will follow to end the save, so it is ended here.
    if (m_linesOut == 0)
        completed();
}

void YVQRecordWizard::lineReply(int index, YVQReply *reply)
{
    if (reply->rtnStatus() != YVQReplySuccess) {
        const QString caption = m_lines.value(index).value(m_spec.lineCaption).toString();
        const QString message = reply->rtn() ? reply->rtn()->message() : QString();
        // A refused line does not stop the others; its caption, with the server's message if there
        // is one, is kept for the closing report.
        m_lineFailures.append(message.isEmpty() ? caption : caption + QStringLiteral(": ") + message);
    }
    // With three lines sent, the count goes 3, 2, 1, 0 and the third answer ends the save, in
    // whatever order the answers arrive.
    if (--m_linesOut == 0)
        completed();
}

void YVQRecordWizard::completed()
{
    // Must come before close() below, because closeEvent() ignores the event while the wizard is
    // busy.
    setBusy(false);
    if (m_lineFailures.isEmpty()) {
        const QString done = text(m_spec.done);
        YVQMessageBox::show(this, tr("Information"), done, done, QMessageBox::Information, QMessageBox::Ok,
                            QMessageBox::Ok);
    } else {
        // Which lines are missing is the point of the message: it stands in the text itself.
        const QString missing =
            text(m_spec.linesFailed) + QLatin1Char('\n') + m_lineFailures.join(QLatin1Char('\n'));
        warn(missing, missing);
    }
    // Sent even when lines failed, since the record itself is stored by then; the key is empty if
    // the answer held none.
    emit recordAdded(m_key);
    close();
}

void YVQRecordWizard::setBusy(bool busy)
{
    m_busy = busy;
    // Back is disabled too, so the user cannot leave the form page during a save.
    for (QWizard::WizardButton b : {QWizard::BackButton, QWizard::FinishButton, QWizard::CancelButton}) {
        if (QAbstractButton *w = button(b))
            w->setEnabled(!busy);
    }
    m_form->setEnabled(!busy);
}

void YVQRecordWizard::accept()
{
    // Finish saves through finish(); the wizard closes once the server has answered.
}

void YVQRecordWizard::reject()
{
    // A finish under way keeps the wizard until every answer is in.
    if (m_busy)
        return;
    // Stops the answers first, because the wizard can outlive its closing until the event loop
    // deletes it.
    stopListening();
    QWizard::reject();
}

void YVQRecordWizard::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    stopListening();
    // For a visible dialog the base class calls reject() from here, so stopListening() can run
    // twice in one closing; the second run finds nothing left to disconnect.
    QWizard::closeEvent(event);
}

// After this no answer reaches reply(), so it belongs only on the way out: nothing connects the
// wizard to its owner again.
void YVQRecordWizard::stopListening()
{
    m_requests->forgetAll();
    if (m_owner)
        disconnect(m_owner, &YVQAppWinBase::requestEnd, this, &YVQRecordWizard::reply);
}
