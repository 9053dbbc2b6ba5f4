#include "YVWosOrderDialog.h"

#include "YVQClock.h"
#include "YVQPaneRequest.h"
#include "YVQFieldBinding.h"
#include "YVQReply.h"
#include "YVQSelect.h"

#include "YVQMessageBox.h"


#include "CmnShipDuties.h"
#include "OrgInfo.h"
#include "WosWorkOrder.h"

namespace {
const YVQRequestSpec kDepartments(QStringLiteral("YVWosArrange_GetShipDept"), QStringLiteral("orgInfoList"));
}

YVQRecordFamily YVWosOrderDialog::orderFamily(const QString &getId)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.record = [] {
        return new WosWorkOrder;
    };
    f.keyProperty = QStringLiteral("woNo");
    f.dialogGet = {getId, QStringLiteral("wosWoDetailInfoList"), QString(), QStringLiteral("YVWosArrange_GetWosInfo")};
    f.dialogSize = QSize(500, 300);
    return f;
}

YVWosOrderDialog::YVWosOrderDialog(YVQAppWinBase *owner, QWidget *parent, const QString &woNo,
                                   const YVQRecordFamily &family, const QString &question,
                                   const QString &updateType, const QString &shipNo)
    : YVQRecordDialog(owner, parent, EditMode, woNo, family, Deferred)
    , m_question(question)
    , m_updateType(updateType)
    , m_shipNo(shipNo)
{
    setUp();
}

QWidget *YVWosOrderDialog::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("shipDutiesNo"))
        return nullptr;
    CmnShipDuties prototype;
    prototype.setKeyProperty(QStringLiteral("shipDutiesNo"));
    prototype.setShowProperties({QStringLiteral("shipDutiesNo"), QStringLiteral("shipDutiesName")});
    prototype.setBindProperties({QStringLiteral("shipDutiesNo"), QStringLiteral("shipDutiesName")});
    prototype.setPropertyAlias({{QStringLiteral("shipDutiesNo"), tr("Ship Duties Code")},
                                {QStringLiteral("shipDutiesName"), tr("Ship Duties Name")}});
    auto *select = new YVQSelect(owningWindow(), this, QStringLiteral("YVWosArrange_GetShipDuty"),
                                 QStringLiteral("cmnShipDutiesList"), QStringLiteral("wos"), &prototype,
                                 QStringLiteral("shipDutiesNo"), QStringLiteral("shipDutiesName"));
    QMap<QString, int> widths{{QStringLiteral("shipDutiesNo"), 180}, {QStringLiteral("shipDutiesName"), 180}};
    select->setColWidths(widths);
    return select;
}

void YVWosOrderDialog::loadInfo()
{
    if (input(QStringLiteral("woDept"))) {
        // The departments of the work order's own ship (the server finds it from the work order
        // when no ship is known here), not of the installation's.
        QMap<QString, QString> params{{QStringLiteral("woNo"), key()}};
        if (!m_shipNo.isEmpty())
            params.insert(QStringLiteral("shipNo"), m_shipNo);
        sendLookup(kDepartments, params, DepartmentsLoaded);
        return;
    }
    YVQRecordDialog::loadInfo();
}

void YVWosOrderDialog::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kDepartments.id)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    OrgInfo prototype;
    fillLookupCombo(QStringLiteral("woDept"), reply, &prototype, QStringLiteral("stdNo"), QStringLiteral("stdName"));
    setLoadFlag(DepartmentsLoaded);
}

bool YVWosOrderDialog::checkMore()
{
    if (m_question.isEmpty())
        return true;
    return YVQMessageBox::question(this, tr("Confirm"), m_question, QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Yes) == QMessageBox::Yes;
}

QMap<QString, QString> YVWosOrderDialog::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    params.insert(QStringLiteral("updateType"), m_updateType);
    // A department nobody chose (the stored one is not among the ship's) is not sent as empty:
    // the work order keeps its department.
    if (input(QStringLiteral("woDept")) && params.value(QStringLiteral("woDept")).isEmpty())
        params.remove(QStringLiteral("woDept"));
    return params;
}

void YVWosOrderDialog::setToday(const QString &property)
{
    YVQFieldBinding::setValue(input(property), YVQClock::today().toString(QStringLiteral("yyyy-MM-dd")));
}
