#ifndef YVPSNSHIPONOFFPORTS_H
#define YVPSNSHIPONOFFPORTS_H

#include "YVQFieldSpec.h"

#include <QString>

class QWidget;

// The port input of the sign-on and sign-off dialogs: the crew module's port list, and the
// planned port a dialog starts with.
namespace YVPsnShipOnOffPorts {
// The pick field over "YVPsnShipAdd_GetPort" with the port code and name.
YVQFieldPicker picker();
// Puts the port (number and name) into the pick field; an empty number leaves it as it is.
void show(QWidget *input, const QString &portNo, const QString &portName);
} // namespace YVPsnShipOnOffPorts

#endif
