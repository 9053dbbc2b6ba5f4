/*
 * Describes the port pick field and fills it with a port that is already known.
 */
#include "YVPsnShipOnOffPorts.h"

#include "YVQRecordFamily.h"
#include "YVQSelect.h"

#include "CmnPort.h"

YVQFieldPicker YVPsnShipOnOffPorts::picker()
{
    // The first property given to of() is the port's number and the second its name, the same pair
    // that show() passes to setItem.
    YVQFieldPicker port =
        YVQFieldPicker::byRequest({QStringLiteral("YVPsnShipAdd_GetPort"), QStringLiteral("cmnPortList")})
            .of<CmnPort>(QStringLiteral("portNo"), QStringLiteral("portName"))
            .column(QStringLiteral("portNo"), QT_TRANSLATE_NOOP("YVPsnShipOnOffPorts", "Port Code"), 175)
            .column(QStringLiteral("portName"), QT_TRANSLATE_NOOP("YVPsnShipOnOffPorts", "Port Name"), 175)
            .titlesIn(QByteArray("YVPsnShipOnOffPorts"));
    return port;
}

void YVPsnShipOnOffPorts::show(QWidget *input, const QString &portNo, const QString &portName)
{
    // An input of another kind, or a null one, fails the cast and is passed over.
    if (auto *select = qobject_cast<YVQSelect *>(input); select && !portNo.isEmpty())
        select->setItem(portNo, portName);
}
