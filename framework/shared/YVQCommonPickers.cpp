/*
 * Builds the ready-made pickers for ship duties and vendors. Both read their list through the
 * request the calling form passes in, and both pair a number property with the name property shown
 * for it.
 */
#include "YVQCommonPickers.h"

#include "CmnShipDuties.h"
#include "CmnVendor.h"

#include <QCoreApplication>

YVQFieldPicker YVQCommonPickers::shipDuty(const YVQRequestSpec &request)
{
    // QT_TRANSLATE_NOOP only marks the titles for extraction, so titlesIn must name the same
    // context or the later lookup finds no translation.
    return YVQFieldPicker::byRequest(request)
        .of<CmnShipDuties>(QStringLiteral("shipDutiesNo"), QStringLiteral("shipDutiesName"))
        .column(QStringLiteral("shipDutiesNo"), QT_TRANSLATE_NOOP("YVQCommonPickers", "Ship Duties Code"),
                180)
        .column(QStringLiteral("shipDutiesName"), QT_TRANSLATE_NOOP("YVQCommonPickers", "Ship Duties Name"),
                180)
        .titlesIn("YVQCommonPickers");
}

YVQFieldPicker YVQCommonPickers::vendor(const YVQRequestSpec &request, VendorRole role)
{
    // The role changes captions only: Maker titles the vendorNo column "Maker Code", yet record,
    // properties and request stay those of a vendor.
    const bool maker = role == Maker;
    return YVQFieldPicker::byRequest(request)
        .of<CmnVendor>(QStringLiteral("vendorNo"), QStringLiteral("vendorName"))
        .column(QStringLiteral("vendorNo"),
                maker ? QT_TRANSLATE_NOOP("YVQCommonPickers", "Maker Code")
                      : QT_TRANSLATE_NOOP("YVQCommonPickers", "Vendor Code"),
                180)
        .column(QStringLiteral("vendorName"),
                maker ? QT_TRANSLATE_NOOP("YVQCommonPickers", "Maker Name")
                      : QT_TRANSLATE_NOOP("YVQCommonPickers", "Vendor Name"),
                180)
        .titlesIn("YVQCommonPickers")
        .madeIn(QT_TRANSLATE_NOOP("YVQCommonPickers", "Vendors are made in System Settings: Vendors."));
}
