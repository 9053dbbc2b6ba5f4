/*
 * Drives a dialog by its replies: the constructor sends two load requests, their answers meet in
 * setLoadFlag, and only then are the ticks set and the toolbar released. m_winState orders the
 * work: 0 before the first send, 1 while replies are awaited, 2 while the user may edit, 3 once
 * closing is decided. Saving compares the ticks with m_linkedKeys, sends each difference as a
 * request of its own and counts the replies down in m_pending. The last reply either closes the
 * dialog or loads the links again, which leads back to state 2.
 */
#include "YVQLinkEditor.h"

#include "YVQPaneRequest.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"
#include "YVQTreeView.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>
#include <YVQDtoRtn.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItem>
#include <QVBoxLayout>

#include <memory>

namespace {
// Bits of m_loadFlags, one for each load, so the two answers may come in either order.
constexpr int LinksLoaded = 1;
constexpr int CandidatesLoaded = 2;
} // namespace

YVQLinkEditor::YVQLinkEditor(YVQAppWinBase *owner, QWidget *parent, const QString &ownerKey,
                             const QString &ownerText, const YVQLinkEditorSpec &spec)
    : YVQAppSubWin(parent, Qt::Dialog)
    , m_spec(spec)
    , m_ownerKey(ownerKey)
    , m_owner(owner)
{
    m_requests = new YVQPaneRequest(this, this);
    QVBoxLayout *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    m_toolBar = new YVQEditToolBar(this);
    layout->addWidget(m_toolBar);
    QHBoxLayout *ownerRow = new QHBoxLayout;
    ownerRow->addWidget(new YVQLabel(text(spec.ownerLabel), this));
    YVQLineEdit *ownerField = new YVQLineEdit(this);
    ownerField->setObjectName(QStringLiteral("owner"));
    ownerField->setReadOnly(true);
    ownerField->setText(ownerText);
    ownerRow->addWidget(ownerField, 1);
    layout->addLayout(ownerRow);
    if (spec.hint)
        layout->addWidget(new YVQLabel(tr("Please select the child types below:"), this));
    if (spec.view == YVQLinkEditorSpec::CheckTree) {
        YVQTreeView *tree = new YVQTreeView(this);
        tree->setHeaderHidden(true);
        m_view = tree;
    } else {
        m_view = new YVQTableView(this);
    }
    m_view->setObjectName(QStringLiteral("candidates"));
    layout->addWidget(m_view, 1);
    setAppLayout(layout);
    resize(spec.size.width(), spec.size.height());
    // A plain call: while this constructor runs, no override of a derived class could take part.
    YVQAppWinBase::setName(text(spec.title));

    connect(m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_SAVE")), &QAction::triggered, this,
            &YVQLinkEditor::saveInfo);
    connect(m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_RESET")), &QAction::triggered, this,
            &YVQLinkEditor::resetInput);
    connect(this, &YVQAppWinBase::requestEnd, this, &YVQLinkEditor::reply);
    connect(m_view, &QAbstractItemView::clicked, this, &YVQLinkEditor::changeCheckBoxState);

    loadLinks();
    QMap<QString, QString> params = spec.candidatesParams;
    if (!spec.candidatesOwnerParam.isEmpty())
        params.insert(spec.candidatesOwnerParam, m_ownerKey);
    sendRequest(spec.candidatesRequest, spec.candidatesRequest, spec.candidatesListKey, params);
}

YVQLinkEditor::~YVQLinkEditor()
{
    // The candidate model is the editor's own: the view only shows it.
    m_view->setModel(nullptr);
    delete m_model;
}

QString YVQLinkEditor::text(const QString &source) const
{
    return source.isEmpty()
               ? QString()
               : QCoreApplication::translate(m_spec.context.constData(), source.toUtf8().constData());
}

// Forgets the known links and asks for them again. Only the links bit is cleared: after a full
// load the flags go from 3 to 2, and the links answer alone makes them 3 again, so a reload after
// a save does not need the candidates a second time.
void YVQLinkEditor::loadLinks()
{
    m_linkedKeys.clear();
    m_linkNumbers.clear();
    m_loadFlags &= ~LinksLoaded;
    QMap<QString, QString> params = m_spec.linksParams;
    params.insert(m_spec.ownerParam, m_ownerKey);
    sendRequest(m_spec.linksRequest, m_spec.linksRequest, m_spec.linksListKey, params);
}

// The id tells the replies apart in reply(), while the service is the name the request is mapped
// to: two additions of one save share a service, but their ids end in 0 and 1. False means that
// nothing was sent and the state is unchanged; a successful send sets state 1, which locks the
// toolbar.
bool YVQLinkEditor::sendRequest(const QString &id, const QString &service, const QString &listKey,
                                const QMap<QString, QString> &params)
{
    if (!m_owner) {
        m_requests->warning(QStringLiteral("Parent window is NULL, could not exec data request."));
        return false;
    }
    if (!m_requests->send(YVQRequestSpec(id, listKey).inModule(m_spec.module).mappedTo(service),
                          m_spec.module, params, YVQPaneRequest::Once))
        return false;
    setWinState(1);
    return true;
}

// Setting the present state again does nothing, so the sends of one save lock the toolbar once.
// The close of state 3 is queued and runs after the caller has returned, which lets saveReply
// still emit updatedSignal.
void YVQLinkEditor::setWinState(int state)
{
    if (state == m_winState)
        return;
    m_winState = state;
    if (state == 0 || state == 1)
        m_toolBar->setEnabled(false);
    else if (state == 2)
        m_toolBar->setEnabled(true);
    else if (state == 3)
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

// Notes a finished load and opens the editor for use when nothing is outstanding. A load that gave
// no model sets its bit too, or the editor would stay in state 1. Since the state must still be 1,
// an answer that comes after the decision to close cannot reopen it.
void YVQLinkEditor::setLoadFlag(int bit)
{
    m_loadFlags |= bit;
    if (m_winState == 1 &&
        (m_loadFlags & (LinksLoaded | CandidatesLoaded)) == (LinksLoaded | CandidatesLoaded) &&
        m_pending == 0) {
        setWinState(2);
        resetInput();
        // Without candidates there is nothing to tick, to save or to bring back.
        for (const char *name : {"YVQSYSACTION_SAVE", "YVQSYSACTION_RESET"}) {
            if (YVQAction *action = m_toolBar->findActionByName(QLatin1String(name)))
                action->setEnabled(m_model != nullptr);
        }
    }
}

// Once the state is 3 the closing is settled, so a failure of the other load adds no second
// message.
void YVQLinkEditor::loadFailed(YVQReply *reply)
{
    if (m_winState == 3)
        return;
    YVQDtoRtn empty;
    YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
    setWinState(3);
}

// Sorts an answer by its request id. Load ids must match whole, while ids of changes end in an
// index and are matched by their start. The add name is tried first, so a delete name must not
// begin with it, or its replies would count as additions.
void YVQLinkEditor::reply(QString requestId, YVQReply *reply)
{
    if (!m_requests->accept(requestId, reply))
        return;
    if (requestId == m_spec.linksRequest) {
        // A failed answer is no list of links: showing it as one would offer a wrong state to save.
        if (reply->rtnStatus() != YVQReplySuccess) {
            loadFailed(reply);
            return;
        }
        fillAssignedList(reply->bodyData());
        setLoadFlag(LinksLoaded);
    } else if (requestId == m_spec.candidatesRequest) {
        if (reply->rtnStatus() != YVQReplySuccess) {
            if (m_spec.noCandidates.isEmpty()) {
                loadFailed(reply);
            } else if (m_winState != 3) {
                const QString none = text(m_spec.noCandidates);
                YVQMessageBox::show(this, tr("Warning"), none, none, QMessageBox::Warning, QMessageBox::Ok,
                                    QMessageBox::Ok);
                setWinState(3);
            }
            return;
        }
        // The loaded bit is not set here, because a table's rows come later; showCandidates sets
        // it.
        fillCandidateModel(reply->bodyData());
    } else if (requestId.startsWith(m_spec.addRequest)) {
        saveReply(true, reply);
    } else if (requestId.startsWith(m_spec.deleteRequest)) {
        saveReply(false, reply);
    }
}

// Fills two parallel lists: the number at position i belongs to the key at position i, and
// saveInfo relies on this to delete by number. A record lacking either value is skipped whole,
// which keeps the positions matched. A single record without a list around it is read as a list of
// one.
void YVQLinkEditor::fillAssignedList(const QVariant &data)
{
    const QVariantList rows = data.typeId() == QMetaType::QVariantList ? data.toList() : QVariantList{data};
    for (const QVariant &row : rows) {
        const QVariantMap link = row.toMap();
        const QString key = link.value(m_spec.linkItemKey).toString();
        const QString number = link.value(m_spec.linkNumber).toString();
        if (key.isEmpty() || number.isEmpty())
            continue;
        m_linkedKeys.append(key);
        m_linkNumbers.append(number);
    }
}

// A tree is filled and shown before this returns, while a table reaches showCandidates through the
// callback. Until then the table's model is a child of the editor, so it is destroyed with it if
// the dialog goes first.
void YVQLinkEditor::fillCandidateModel(const QVariant &data)
{
    std::unique_ptr<YVQDtoObject> prototype(m_spec.prototype ? m_spec.prototype() : nullptr);
    if (!prototype) {
        m_requests->warning(QStringLiteral("Could not create data model."));
        setLoadFlag(CandidatesLoaded);
        return;
    }
    auto *model = new YVQDtoModel(this, prototype.get());
    if (m_spec.view == YVQLinkEditorSpec::CheckTree) {
        QVariant body = data;
        showCandidates(model, model->fillDataToTree(&body));
        return;
    }
    // A check table's rows are made on a worker while the editor goes on answering.
    model->setParent(this);
    model->fillDataToListThen(data, [this, model](bool filled) { showCandidates(model, filled); });
}

void YVQLinkEditor::showCandidates(YVQDtoModel *model, bool filled)
{
    if (!filled) {
        // A table's model calls this itself: it goes once this is over.
        model->deleteLater();
        m_requests->warning(QStringLiteral("Could not do fillDataToList of new data model."));
        setLoadFlag(CandidatesLoaded);
        return;
    }
    // From here m_model is the owner: the destructor deletes the model, or this method does when
    // another replaces it, after the view has let go of the old one.
    model->setParent(nullptr);
    YVQDtoModel *old = m_model;
    m_model = model;
    m_view->setModel(m_model);
    delete old;
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (QTreeView *tree = qobject_cast<QTreeView *>(m_view)) {
        if (m_model->rowCount() > 0) {
            tree->expand(m_model->index(0, 0));
            tree->setCurrentIndex(m_model->index(0, 0));
        }
    } else if (QTableView *table = qobject_cast<QTableView *>(m_view)) {
        if (m_spec.columnWidths.isEmpty())
            table->resizeColumnsToContents();
        for (int column = 0; column < m_spec.columnWidths.size(); ++column)
            table->setColumnWidth(column, m_spec.columnWidths.at(column));
    }
    setLoadFlag(CandidatesLoaded);
}

void YVQLinkEditor::resetInput()
{
    if (m_model)
        m_model->selectItemsByKeyList(m_linkedKeys);
}

void YVQLinkEditor::changeCheckBoxState(const QModelIndex &index)
{
    if (!m_model || !index.isValid() || m_spec.propagation == YVQLinkEditorSpec::NoPropagation)
        return;
    QStandardItem *item = m_model->itemFromIndex(index);
    if (!item)
        return;
    m_model->changeCheckStateByParent(item);
    if (m_spec.propagation == YVQLinkEditorSpec::ToDescendantsAndAncestors)
        m_model->changeCheckStateByChild(item);
}

// Walks the items depth first, taking column 0 of each row. A heading without a key adds an empty
// string, which matches no link because fillAssignedList keeps no empty keys.
QStringList YVQLinkEditor::candidateKeys() const
{
    QStringList keys;
    if (!m_model)
        return keys;
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < m_model->rowCount(parent); ++row) {
            const QModelIndex index = m_model->index(row, 0, parent);
            const QVariant key = index.data(YVQDtoModel::KeyRole);
            // A key held as a map is reduced to the same field that fillAssignedList reads from a
            // link, so both sides compare as plain strings.
            keys.append(key.typeId() == QMetaType::QVariantMap
                            ? key.toMap().value(m_spec.linkItemKey).toString()
                            : key.toString());
            walk(index);
        }
    };
    walk(QModelIndex());
    return keys;
}

// Turns the ticks into changes against the links last loaded. Say A, B and C are linked with
// numbers 11, 12 and 13, the editor shows A, B and D, and A and D are ticked: D is added and link
// 12 is deleted. C is not on show, so 13 stays, unless dropUnoffered is set, which deletes it too.
void YVQLinkEditor::saveInfo()
{
    if (m_winState != 2 || !m_model)
        return;
    const QStringList selected = m_model->getSelectedKeyList();
    const QStringList shown = candidateKeys();
    QStringList adds;
    for (const QString &key : selected) {
        // An item without a key (a heading of the tree) is nothing one can hold.
        if (!key.isEmpty() && !m_linkedKeys.contains(key) && !adds.contains(key))
            adds.append(key);
    }
    // Only a link whose item is on show can have lost its tick; the others are not this editor's,
    // unless the description wants links to items no longer offered gone.
    QStringList deletes;
    for (int i = 0; i < m_linkedKeys.size(); ++i) {
        if ((m_spec.dropUnoffered || shown.contains(m_linkedKeys.at(i))) &&
            !selected.contains(m_linkedKeys.at(i)))
            deletes.append(m_linkNumbers.at(i));
    }
    if (adds.isEmpty() && deletes.isEmpty()) {
        const QString nothing = text(m_spec.nothingChanged);
        YVQMessageBox::show(this, tr("Warning"), nothing, nothing, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    m_failures.clear();
    m_pending = 0;
    // Counts the changes wanted, sent or not, because a failed send also lands in m_failures and
    // the two numbers are reported together.
    m_sent = int(deletes.size() + adds.size());
    for (int i = 0; i < deletes.size(); ++i) {
        QMap<QString, QString> params{{m_spec.deleteParam, deletes.at(i)}};
        if (!m_spec.deleteOwnerParam.isEmpty())
            params.insert(m_spec.deleteOwnerParam, m_ownerKey);
        // Only a request that went out is counted: saveReply takes one off per reply, so counting
        // a failed send would leave the editor waiting.
        if (sendRequest(m_spec.deleteRequest + QString::number(i), m_spec.deleteRequest, QString(), params))
            ++m_pending;
        else
            m_failures.append(tr("A removal could not be sent."));
    }
    for (int i = 0; i < adds.size(); ++i) {
        if (sendRequest(m_spec.addRequest + QString::number(i), m_spec.addRequest, QString(),
                        {{m_spec.addOwnerParam, m_ownerKey}, {m_spec.addItemParam, adds.at(i)}}))
            ++m_pending;
        else
            m_failures.append(tr("An addition could not be sent."));
    }
    if (m_pending == 0) {
        // Nothing went out at all: the editor stays as it was.
        const QString failed = tr("Nothing could be saved.");
        YVQMessageBox::show(this, tr("Warning"), failed, m_failures.join(QLatin1Char('\n')),
                            QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
        setWinState(2);
    }
}

// Answers false outside state 2. After a successful save m_linkedKeys still holds the old links,
// so the ticks differ from them; it is state 3, set before the close runs, that keeps the closing
// from asking about changes already saved.
bool YVQLinkEditor::getSaveOrNot()
{
    if (m_winState != 2 || !m_model)
        return false;
    const QStringList selected = m_model->getSelectedKeyList();
    const QStringList shown = candidateKeys();
    for (const QString &key : selected) {
        if (!m_linkedKeys.contains(key))
            return true;
    }
    // A link whose item is not on show is no change of the user's, so it does not count here, even
    // where dropUnoffered would let a save delete it.
    for (const QString &key : std::as_const(m_linkedKeys)) {
        if (shown.contains(key) && !selected.contains(key))
            return true;
    }
    return false;
}

// Acts only on the last outstanding reply. The state stays 1 until then, so no second save can
// start and mix its replies with these. The kind of the reply that came last chooses the success
// text.
void YVQLinkEditor::saveReply(bool add, YVQReply *reply)
{
    m_lastWasAdd = add;
    if (reply->rtnStatus() != YVQReplySuccess) {
        const QString message = reply->rtn() ? reply->rtn()->message() : QString();
        m_failures.append(message.isEmpty() ? tr("The server refused a change.") : message);
    }
    if (--m_pending > 0)
        return;
    if (m_failures.isEmpty()) {
        const QString done = text(add ? m_spec.added : m_spec.deleted);
        YVQMessageBox::show(this, tr("Information"), done, done, QMessageBox::Information, QMessageBox::Ok,
                            QMessageBox::Ok);
        setWinState(3);
        emit updatedSignal();
        return;
    }
    // What succeeded stays changed on the server: show every failure, then the server's state.
    const QString failed = tr("Some changes could not be saved.");
    // Unsent changes are failures too: of 5 changes, one not sent and one refused give "2 of 5".
    const QString counted = tr("%1 of %2 changes could not be saved.").arg(m_failures.size()).arg(m_sent);
    YVQMessageBox::show(this, tr("Warning"), failed,
                        counted + QLatin1Char('\n') + m_failures.join(QLatin1Char('\n')),
                        QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    // Announced despite the failures, since other changes of the same save may have gone through.
    emit updatedSignal();
    loadLinks();
}
