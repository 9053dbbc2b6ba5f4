/*
 * Adds the drawing up of an application sheet to a record list. The action leads to
 * editApplySheetRequest(), which sends only the ship's number; the answer comes later to
 * otherReply(), and a sheet made there goes on to editApplySheet(), which informs the user and
 * opens the module's editor. Separately, a selected row is passed on as its item number.
 */
#include "YVQShipStockList.h"

#include "YVQApplySheets.h"
#include "YVQRecordFamily.h"

#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include <QCoreApplication>

namespace {
QString stockText(const char *t)
{
    return QCoreApplication::translate("YVQShipStock", t);
}
} // namespace

YVQShipStockList::YVQShipStockList(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner,
                                   QWidget *parent, const YVQRecordFamily &family, const Spec &spec)
    : YVQRecordListPane(texts, name, owner, parent, family)
    , m_spec(spec)
{
    // A toolbar without this action is accepted: the list then works without the sheet function.
    if (YVQAction *apply = getToolbar()->findActionByName(QStringLiteral("EDITAPPLYLIST"))) {
        apply->setText(stockText(spec.action));
        connect(apply, &QAction::triggered, this, &YVQShipStockList::editApplySheetRequest);
    }
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectItemSignal(row.value(m_spec.itemProperty).toString());
    });
}

void YVQShipStockList::changeByWhsID(QString whsNo, QString)
{
    if (!whsNo.isEmpty())
        follow({{QStringLiteral("stdNo"), QString()}});
}

void YVQShipStockList::editApplySheetRequest()
{
    const QString shipNo = listParam(QStringLiteral("shipNo"));
    if (shipNo.isEmpty()) {
        warn(stockText(m_spec.selectShip), stockText(m_spec.selectShip));
        return;
    }
    // The server makes the sheet from the ship's settings: neither type nor quantities go along.
    requests()->send(m_spec.makeSheet, family().module, {{QStringLiteral("shipNo"), shipNo}},
                     YVQPaneRequest::Once);
}

void YVQShipStockList::otherReply(const QString &requestId, YVQReply *reply)
{
    // Replies are told apart by request id; one that belongs to another request is left alone.
    if (requestId != m_spec.makeSheet.id)
        return;
    QString apsNo;
    if (YVQApplySheets::madeSheet(this, reply, m_spec.sheetRecord, &apsNo))
        editApplySheet(apsNo);
}

void YVQShipStockList::editApplySheet(QString apsNo)
{
    // This slot is public and can be called without a reply, so it checks the number itself.
    if (apsNo.isEmpty()) {
        warn(stockText(m_spec.noSheet), stockText(m_spec.noSheet));
        return;
    }
    YVQMessageBox::show(this, stockText(QT_TRANSLATE_NOOP("YVQShipStock", "Information")), stockText(m_spec.made),
                        stockText(m_spec.made), QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
    // The editor is optional: calling an empty std::function would throw, so without one the user
    // only gets the message.
    if (m_spec.openEditor)
        m_spec.openEditor(owningWindow(), apsNo);
}
