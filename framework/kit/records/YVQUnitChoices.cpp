/*
 * Narrows a combo box's list to the entries that share a unit root with the current one. The
 * answer and its key property are stored as dynamic properties on the box; each change of the
 * current index runs narrow, which reads them back and hides or shows rows. offered reads the
 * outcome from the view, so it reflects the last narrowing.
 */
#include "YVQUnitChoices.h"

#include "YVQUnitExchange.h"

#include <YVQDtoModel.h>

#include <QComboBox>
#include <QHash>
#include <QListView>

namespace {

const char *const kUnits = "yvUnitsOfOneKind";
const char *const kKey = "yvUnitsKey";
const char *const kKept = "yvUnitsKept";

QString keyOf(const QComboBox *box, int row)
{
    return box->model() ? box->model()->index(row, 0).data(YVQDtoModel::KeyRole).toString() : QString();
}

void narrow(QComboBox *box)
{
    auto *view = qobject_cast<QListView *>(box->view());
    if (!view)
        return;
    QHash<QString, QVariantMap> units;
    const QString key = box->property(kKey).toString();
    for (const QVariant &unit : box->property(kUnits).toList())
        units.insert(unit.toMap().value(key).toString(), unit.toMap());
    // An unknown number gives an empty row, which ends the walk in YVQUnitExchange::of with no
    // root.
    const YVQUnitLength::Rows rows = [&units](const QString &unitNo) {
        return units.value(unitNo);
    };
    // The root the answer gives with a unit (the server's, which holds every unit), else the one its
    // units lead to.
    const auto rootOf = [&](const QString &unitNo) {
        const QString given = units.value(unitNo).value(QStringLiteral("unitRoot")).toString();
        return given.isEmpty() ? YVQUnitExchange::of(unitNo, rows).root() : given;
    };
    const QString chosen = box->currentIndex() >= 0 ? rootOf(keyOf(box, box->currentIndex())) : QString();
    for (int row = 0; row < box->count(); ++row) {
        const QString root = rootOf(keyOf(box, row));
        // Called with false as well, which brings back rows hidden under an earlier choice.
        view->setRowHidden(row, !chosen.isEmpty() && !root.isEmpty() && root != chosen);
    }
}

} // namespace

void YVQUnitChoices::keepToOneKind(QComboBox *box, const QVariant &answer, const QString &keyProperty)
{
    if (!box)
        return;
    box->setProperty(kUnits, answer);
    box->setProperty(kKey, keyProperty);
    // A refill replaces the properties but must not connect again; the lambda holds just the box,
    // and narrow reads the properties afresh.
    if (!box->property(kKept).toBool()) {
        box->setProperty(kKept, true);
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] { narrow(box); });
    }
    narrow(box);
}

bool YVQUnitChoices::offered(const QComboBox *box, int row)
{
    const auto *view = box ? qobject_cast<const QListView *>(box->view()) : nullptr;
    return view && row >= 0 && row < box->count() && !view->isRowHidden(row);
}
