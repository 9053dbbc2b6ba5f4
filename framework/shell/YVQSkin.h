#ifndef YVQSKIN_H
#define YVQSKIN_H

#include "yvqtcore_global.h"

#include <QString>

// The look of the whole application: a style sheet of the installation, res/skin/<name>/style.qss.
namespace YVQSkin {

// The style sheet text of a skin; empty when the skin has no readable style sheet.
YVQTCORE_EXPORT QString styleSheet(const QString &name);
// Sets the skin's style sheet on the application; an empty name or a missing file leaves the
// application with Qt's own look.
YVQTCORE_EXPORT void apply(const QString &name);

} // namespace YVQSkin

#endif
