#include "YVQPickers.h"

#include "YVQPickerWin.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"

#include "CmnShipDuties.h"
#include "CmnVendor.h"

#include <QCoreApplication>

YVQFieldPicker YVQPickers::shipDuty(const YVQRequestSpec &request)
{
    return YVQFieldPicker::byRequest(request)
        .of<CmnShipDuties>(QStringLiteral("shipDutiesNo"), QStringLiteral("shipDutiesName"))
        .column(QStringLiteral("shipDutiesNo"), QT_TRANSLATE_NOOP("YVQPickers", "Ship Duties Code"), 180)
        .column(QStringLiteral("shipDutiesName"), QT_TRANSLATE_NOOP("YVQPickers", "Ship Duties Name"), 180)
        .titlesIn("YVQPickers");
}

YVQFieldPicker YVQPickers::vendor(const YVQRequestSpec &request, VendorRole role)
{
    const bool maker = role == Maker;
    return YVQFieldPicker::byRequest(request)
        .of<CmnVendor>(QStringLiteral("vendorNo"), QStringLiteral("vendorName"))
        .column(QStringLiteral("vendorNo"),
                maker ? QT_TRANSLATE_NOOP("YVQPickers", "Maker Code")
                      : QT_TRANSLATE_NOOP("YVQPickers", "Vendor Code"),
                180)
        .column(QStringLiteral("vendorName"),
                maker ? QT_TRANSLATE_NOOP("YVQPickers", "Maker Name")
                      : QT_TRANSLATE_NOOP("YVQPickers", "Vendor Name"),
                180)
        .titlesIn("YVQPickers");
}

YVQFieldPicker YVQPickers::window(const YVQPickerSpec &spec)
{
    // The dialog opens the window: the window's panes send through the window itself, or through
    // the dialog where the description says so.
    return YVQFieldPicker::window(
        [spec](YVQRecordDialog *dialog) { return new YVQPickerWin(dialog, dialog, spec); });
}
