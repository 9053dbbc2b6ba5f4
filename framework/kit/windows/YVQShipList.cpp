/*
 * Fetches the ships through the owner window and shows them in a table to pick from. refresh()
 * sends a request under a fixed key, the owner's requestEnd brings the answer to reply(), and a
 * new model is filled off the GUI thread before updateModel() installs it. Until then m_filling
 * points to that model, and afterwards m_model does, so a newer answer can drop a half-made model
 * without touching the shown one. The pick leaves through selectedItemChangedSignal, after which
 * the owner is closed.
 */
#include "YVQShipList.h"

#include "OrgShip.h"
#include "YVQAppWinBase.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include <YVQDtoModel.h>

#include <QScopeGuard>

#include "YVQTableView.h"
#include <QHeaderView>

namespace {
const char *const kListKey = "YVQShipList_GetShipList";
}

YVQShipList::YVQShipList(YVQAppWinBase *owner, YVQWidget *parent)
    : YVQDataListView(parent, false)
    , m_owner(owner)
{
    // The toolbar and the requestEnd connection must exist before refresh() sends the first
    // request, or its answer would find no receiver.
    initUI();
    refresh();
}

YVQShipList::~YVQShipList() = default;

void YVQShipList::initUI()
{
    clearAllActions();
    // The OK button goes under the reset action's name; the connection to closeWin() below finds
    // it by that name.
    getToolbar()->addActionByName(QStringLiteral("YVQSYSACTION_RESET"), tr("OK"), QStringLiteral("ok.png"));
    for (const char *name : {"YVQSYSACTION_REFRESH", "YVQSYSACTION_PRINT"})
        getToolbar()->addActionByName(QLatin1String(name),
                                      YVQAction::createSysAction(QLatin1String(name), getToolbar()));
    connect(getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")), &QAction::triggered, this,
            &YVQShipList::refresh);
    connect(getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_PRINT")), &QAction::triggered, this,
            &YVQShipList::openSelfPrintDlg);
    connect(getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_RESET")), &QAction::triggered, this,
            &YVQShipList::closeWin);
    connect(getTableView(), &QAbstractItemView::doubleClicked, this, &YVQShipList::closeWin);
    // Without an owner nothing is connected and execRequest() sends nothing, so the list stays
    // empty until someone calls updateModel().
    if (m_owner)
        connect(m_owner, &YVQAppWinBase::requestEnd, this, &YVQShipList::reply);
}

void YVQShipList::refresh()
{
    execRequest(QLatin1String(kListKey), QMap<QString, QString>());
}

void YVQShipList::execRequest(const QString &key, const QMap<QString, QString> &params)
{
    if (!m_owner || key != QLatin1String(kListKey))
        return;
    m_owner->request(key, QStringLiteral("equ"), QStringLiteral("YVEquShipList_GetShipList"),
                     QStringLiteral("orgShipList"), params);
    qDebug("YVQShipList: YVQShipList_GetShipList request has been sent");
}

void YVQShipList::reply(const QString &key, YVQReply *reply)
{
    // requestEnd belongs to the owner window and carries the key of the request it ends, so
    // answers under other keys are passed over here.
    if (!reply || key != QLatin1String(kListKey))
        return;
    qDebug("YVQShipList: YVQShipList_GetShipList request got reply.");
    // The rows of an earlier answer still being made are not this answer's.
    delete m_filling.data();
    // A failed answer keeps the ships shown so far, and the user is told why.
    if (!acceptReply(int(reply->rtnStatus()), reply->rtn())) {
        qWarning("YVQShipList: YVQShipList_GetShipList rtnStatus is not successful.");
        return;
    }
    OrgShip prototype;
    prototype.setKeyProperty(QStringLiteral("shipNo"));
    prototype.setShowProperties({QStringLiteral("shipNo"), QStringLiteral("shipNameCn")});
    prototype.setPropertyAlias({{QStringLiteral("shipNo"), tr("Ship Number")},
                                {QStringLiteral("shipNameCn"), tr("Ship Chinese Name")}});
    prototype.setBindProperties({QStringLiteral("shipNo"), QStringLiteral("shipNameCn")});
    // The rows are made on a worker while the window goes on answering.
    auto *model = new YVQDtoModel(nullptr, &prototype);
    // The list owns the model from here on; updateModel() also checks this parent before it
    // remembers the model in m_model.
    model->setParent(this);
    m_filling = model;
    prepareFill(model);
    // The answer is in once its rows are shown.
    if (m_owner)
        m_owner->holdAnswer(QLatin1String(kListKey), model);
    model->fillDataToListThen(reply->bodyData(), [this, model](bool filled) {
        // Cleared first, since the model is about to be shown or to delete itself: the next
        // reply() deletes whatever m_filling still points to.
        m_filling = nullptr;
        // Runs on both ways out of this callback, so the held answer is released after a failed
        // fill too, and after a good one only once updateModel() has shown the rows.
        const auto shown = qScopeGuard([this, model] {
            if (m_owner)
                m_owner->releaseAnswer(model);
        });
        if (!filled) {
            // Called by the model itself: it goes once this is over.
            model->deleteLater();
            qWarning("YVQShipList: Could not do fillDataToList of new data model.");
            return;
        }
        updateModel(model);
    });
}

void YVQShipList::updateModel(YVQDtoModel *model)
{
    if (!model) {
        qWarning("YVQShipList:pNewDataModel is null");
        return;
    }
    // Read before m_model is set below: column widths are given with the first model only, and
    // later refreshes do not set them again.
    const bool first = !m_model;
    if (model->parent() == this)
        m_model = model;
    installModel(model);
    getTableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    getTableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (first) {
        // Never narrower than the column title (bold, with the sort arrow), in any language.
        const QHeaderView *header = getTableView()->horizontalHeader();
        // A title needing 130 pixels gets 130, one needing 80 still gets 100.
        getTableView()->setColumnWidth(0, qMax(100, header->sectionSizeHint(0)));
        getTableView()->setColumnWidth(1, qMax(300, header->sectionSizeHint(1)));
        qDebug("YVQShipList: Model has been updated, old model is NULL.");
    } else {
        qDebug("YVQShipList: Model has been updated, old model is not NULL.");
    }
    // An empty list leaves the field's ship as it is: it says nothing about the ship chosen.
    if (getTableView()->model() && getTableView()->model()->rowCount() > 0)
        getTableView()->setCurrentIndex(getTableView()->model()->index(0, 0));
}

QMap<QString, QVariant> YVQShipList::getSelectedShipID() const
{
    // No current row or no model gives an empty map, which closeWin() takes as nothing chosen.
    const QModelIndex index = getTableView()->currentIndex();
    if (!index.isValid() || !getTableView()->model())
        return QMap<QString, QVariant>();
    return index.data(YVQDtoModel::KeyRole).toMap();
}

void YVQShipList::closeWin()
{
    const QMap<QString, QVariant> ship = getSelectedShipID();
    if (ship.isEmpty()) {
        YVQMessageBox::warning(this, tr("Warning"), tr("Please select a ship"), QMessageBox::Ok);
        return;
    }
    // The ship is handed on before the owner closes, while this list and its window still stand.
    // Both values come from the row's key map, and one missing there arrives as an empty text.
    emit selectedItemChangedSignal(ship.value(QStringLiteral("shipNo")).toString(),
                                   ship.value(QStringLiteral("shipNameCn")).toString());
    if (m_owner)
        m_owner->close();
}

void YVQShipList::openSelfPrintDlg()
{
    openPrintDlg(tr("YVQShipList"));
}
