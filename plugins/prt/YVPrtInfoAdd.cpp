#include "YVPrtInfoAdd.h"

#include "YVPrtPartFamily.h"

#include "YVQReply.h"
#include "YVQSelect.h"


#include "CmnUnit.h"
#include "CmnVendor.h"

#include <YVQDtoObject.h>

namespace {
const YVQRequestSpec kPrtUnits(QStringLiteral("YVPrtApplyAdd_GetUnit"), QStringLiteral("cmnUnitList"));
// Units of the quantity type.
const QString kPrtQuantityUnitType = QStringLiteral("100005");
} // namespace

YVPrtInfoAdd::YVPrtInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &typeNode)
    : YVQRecordDialog(owner, parent, mode, key, YVPrtPartFamily::dialog(), Deferred)
    , m_typeNode(typeNode)
{
    setObjectName(QStringLiteral("prtInfoAdd"));
    setUp();
}

QWidget *YVPrtInfoAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("prtMaker"))
        return nullptr;
    CmnVendor prototype;
    prototype.setKeyProperty(QStringLiteral("vendorNo"));
    prototype.setShowProperties({QStringLiteral("vendorNo"), QStringLiteral("vendorName")});
    prototype.setBindProperties({QStringLiteral("vendorNo"), QStringLiteral("vendorName")});
    prototype.setPropertyAlias({{QStringLiteral("vendorNo"), tr("Maker Code")},
                                {QStringLiteral("vendorName"), tr("Maker Name")}});
    auto *picker = new YVQSelect(owningWindow(), this, QStringLiteral("YVPrtInfoAdd_GetMaker"),
                                 QStringLiteral("cmnVendorList"), QStringLiteral("prt"), &prototype,
                                 QStringLiteral("vendorNo"), QStringLiteral("vendorName"));
    QMap<QString, int> widths{{QStringLiteral("vendorNo"), 180}, {QStringLiteral("vendorName"), 180}};
    picker->setColWidths(widths);
    return picker;
}

void YVPrtInfoAdd::loadInfo()
{
    // The part (edit, copy) is loaded once the units are in, so its unit can be chosen.
    sendLookup(kPrtUnits, {{QStringLiteral("unitTypeCd"), kPrtQuantityUnitType}}, UnitsLoaded);
}

void YVPrtInfoAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kPrtUnits.id)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    CmnUnit prototype;
    fillLookupCombo(QStringLiteral("unitNo"), reply, &prototype, QStringLiteral("unitNo"), QStringLiteral("unitName"));
    setLoadFlag(UnitsLoaded);
}

QMap<QString, QString> YVPrtInfoAdd::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    if (mode() == EditMode) {
        // The type node of the part being edited, as loaded (never the part's own number).
        const QString type = record() ? record()->property("stdNo").toString() : QString();
        params.insert(QStringLiteral("prtTypeCd"), type);
        return params;
    }
    params.insert(QStringLiteral("TDto.stdNo"), m_typeNode);
    params.insert(QStringLiteral("TDto.prtTypeCd"), m_typeNode);
    return params;
}
