#ifndef YVQUNITCHOICES_H
#define YVQUNITCHOICES_H

#include "yvqtcore_global.h"

#include <QString>
#include <QVariant>

class QComboBox;

// The choices of a combo box of units kept to one kind (YVQLookupSpec::ofOneKind()): once a unit is
// chosen, whether handed in (the unit of a part picked, a loaded record's) or chosen by the user,
// its list shows only the units measured against the same root as it: the root the answer gives with
// each unit ("unitRoot", the server's, which holds every unit), else the one YVQUnitExchange finds
// over the units of the answer; with none chosen it shows them all. A unit whose root neither tells
// stays offered: the server judges it.
namespace YVQUnitChoices {
// The answer's units (records with "unitStd" and "unitExchange", keyed by `keyProperty`) as the
// box's choices stand now; again after each refill.
YVQTCORE_EXPORT void keepToOneKind(QComboBox *box, const QVariant &answer, const QString &keyProperty);
// Whether the box's entry of that row is offered.
YVQTCORE_EXPORT bool offered(const QComboBox *box, int row);
} // namespace YVQUnitChoices

#endif
