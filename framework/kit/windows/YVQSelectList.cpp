/*
 * Fills a list from one request and hands the chosen row on. The constructor ends with refresh(),
 * which sends the request through the owner window; the owner's requestEnd brings the answer to
 * reply(), which starts filling a new model and returns. Once the rows are made, a callback passes
 * the model to updateModel(), which installs it and makes the first row current. OK and
 * double-click both end in takeRow(), which emits the signals and closes the owner. m_filling
 * marks the model still being filled, so that a later answer can drop it.
 */
#include "YVQSelectList.h"

#include "YVQAppWinBase.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"
#include "YVQNoticeLine.h"

#include <YVQDtoModel.h>

#include <QScopeGuard>
#include <YVQDtoObject.h>

#include "YVQTableView.h"

YVQSelectList::YVQSelectList(YVQAppWinBase *owner, YVQWidget *parent, const QString &requestName,
                             const QString &listKey, const QString &group,
                             const QMap<QString, QString> &requestParams, YVQDtoObject *prototype,
                             const QString &keyProperty, const QString &nameProperty,
                             const QMap<QString, int> &colWidths)
    : YVQDataListView(parent, false)
    , m_owner(owner)
    , m_requestName(requestName)
    , m_listKey(listKey)
    , m_keyProperty(keyProperty)
    , m_nameProperty(nameProperty)
    , m_group(group)
    , m_requestParams(requestParams)
    , m_colWidths(colWidths)
{
    if (prototype) {
        m_prototype = prototype->getInstance();
        YVQDtoObject::copyData(m_prototype, prototype);
    }
    clearAllActions();
    // The OK button is carried by the action named YVQSYSACTION_RESET: it is connected to
    // closeWin() below and resets nothing.
    getToolbar()->addActionByName(QStringLiteral("YVQSYSACTION_RESET"), tr("OK"), QStringLiteral("ok.png"));
    getToolbar()->addActionByName(
        QStringLiteral("YVQSYSACTION_REFRESH"),
        YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_REFRESH"), getToolbar()));
    setWindowTitle(tr("Select List"));
    connect(getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")), &QAction::triggered, this,
            &YVQSelectList::refresh);
    connect(getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_RESET")), &QAction::triggered, this,
            &YVQSelectList::closeWin);
    if (m_owner)
        connect(m_owner, &YVQAppWinBase::requestEnd, this, &YVQSelectList::reply);
    // Comes last, so that the prototype copy and the connection to reply() are in place before any
    // answer can arrive.
    refresh();
}

YVQSelectList::~YVQSelectList()
{
    delete m_prototype;
}

void YVQSelectList::refresh()
{
    execRequest(m_requestName, m_requestParams);
}

void YVQSelectList::execRequest(const QString &name, const QMap<QString, QString> &params)
{
    if (!m_owner) {
        qWarning("YVQSelectList: Parent window is NULL, could not exec data request.");
        return;
    }
    if (name != m_requestName)
        return;
    m_owner->request(name, m_group, name, m_listKey, params);
    qDebug("YVQSelectList: %s request has been sent.", qUtf8Printable(m_requestName));
}

void YVQSelectList::reply(const QString &key, YVQReply *reply)
{
    if (!reply) {
        qWarning("YVQSelectList: NULL reply has been accepted.");
        return;
    }
    if (key != m_requestName)
        return;
    qDebug("YVQSelectList: %s request got reply.", qUtf8Printable(m_requestName));
    // The rows of an earlier answer still being made are not this answer's.
    delete m_filling.data();
    // A failed answer is no empty list: the rows shown so far stay, and the user is told why.
    if (!acceptReply(int(reply->rtnStatus()), reply->rtn())) {
        qWarning("YVQSelectList_GetTreeList: %s rtnStatus is not successful.", qUtf8Printable(m_requestName));
        return;
    }
    if (!m_prototype) {
        qWarning("YVQSelectList: Could not create data model.");
        return;
    }
    // The rows are made on a worker while the window goes on answering.
    auto *model = new YVQDtoModel(nullptr, m_prototype);
    // The parent makes the list free the model along with itself. updateModel() also tests it:
    // only a model with this parent is remembered in m_model.
    model->setParent(this);
    // The guarded pointer turns null by itself when the model is destroyed, so the delete at the
    // next answer cannot hit a model that is already gone.
    m_filling = model;
    prepareFill(model);
    // The answer is in once its rows are shown.
    if (m_owner)
        m_owner->holdAnswer(m_requestName, model);
    model->fillDataToListThen(reply->bodyData(), [this, model](bool filled) {
        // Cleared first: the filling is over, and an answer that comes later must not delete a
        // model the view is now showing.
        m_filling = nullptr;
        // Runs on both ways out of this callback, so the hold placed on the owner under this model
        // ends after a failed fill as well as after the rows are shown.
        const auto shown = qScopeGuard([this, model] {
            if (m_owner)
                m_owner->releaseAnswer(model);
        });
        if (!filled) {
            // Called by the model itself: it goes once this is over.
            model->deleteLater();
            qWarning("YVQSelectList: Could not do fillDataToList of new data model.");
            return;
        }
        updateModel(model);
        // The text is read only now, so one set while the request was under way still counts.
        if (model->rowCount() == 0)
            noticeLine()->say(m_emptyText);
    });
}

void YVQSelectList::setEmptyText(const QString &text)
{
    m_emptyText = text;
}

void YVQSelectList::updateModel(YVQDtoModel *model)
{
    if (!model) {
        qWarning("YVQSelectList: New data model is NULL, could not update.");
        return;
    }
    // Must be read before m_model is assigned below, or no model of the list's own would ever
    // count as the first.
    const bool first = !m_model;
    if (model->parent() == this)
        m_model = model;
    installModel(model);
    // Keeps the double-click free for picking; with edit triggers it could open an editor in the
    // cell instead.
    getTableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (first) {
        // Widths are given by property name, but columns go by position among the shown
        // properties. With id and name shown and a width of 120 for name, column 1 gets 120. A
        // property that is not shown matches no column and is passed over.
        const QStringList shown = m_prototype ? m_prototype->getShowProperties() : QStringList();
        for (auto it = m_colWidths.cbegin(); it != m_colWidths.cend(); ++it) {
            for (int j = 0; j < shown.size(); ++j) {
                if (shown.at(j) == it.key())
                    getTableView()->setColumnWidth(j, it.value());
            }
        }
        connect(getTableView(), &QAbstractItemView::doubleClicked, this, &YVQSelectList::nodeDoubleClicked,
                Qt::UniqueConnection);
        qDebug("YVPrtStdTree: Model has been updated, old model is NULL.");
    } else {
        qDebug("YVPrtStdTree: Model has been updated, old model is not NULL.");
    }
    // With a current row from the start, OK takes the first row without a click. An empty list has
    // no current row, and takeRow() then shows its warning.
    if (getTableView()->model() && getTableView()->model()->rowCount() > 0)
        getTableView()->setCurrentIndex(getTableView()->model()->index(0, 0));
}

// An empty map stands for no row to take: no current cell, no model, or a row without bound
// values. takeRow() treats the three alike.
QMap<QString, QVariant> YVQSelectList::currentValues() const
{
    const QModelIndex index = getTableView()->currentIndex();
    if (!index.isValid() || !getTableView()->model())
        return QMap<QString, QVariant>();
    return index.data(YVQDtoModel::KeyRole).toMap();
}

void YVQSelectList::takeRow(const QString &emptyMessage)
{
    const QMap<QString, QVariant> values = currentValues();
    if (values.isEmpty()) {
        YVQMessageBox::warning(this, tr("Warning"), emptyMessage, QMessageBox::Ok);
        return;
    }
    // Number and name are looked up among the row's bound values; a property that is not bound
    // would be handed on as an empty text.
    emit selectedItemChangedSignal(values.value(m_keyProperty).toString(),
                                   values.value(m_nameProperty).toString());
    emit picked(values);
    // Closing comes after both signals, so directly connected receivers run while the pick window
    // still stands.
    if (m_owner)
        m_owner->close();
}

void YVQSelectList::closeWin()
{
    takeRow(tr("Please select a Item !"));
}

// The index is not needed: the mouse press of the double-click has already made that cell current,
// and takeRow() works from the current cell.
void YVQSelectList::nodeDoubleClicked(const QModelIndex &)
{
    takeRow(tr("Please select a Item"));
}
