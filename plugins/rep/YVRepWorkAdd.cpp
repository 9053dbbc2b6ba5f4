/*
 * Builds one record dialog for two forms of a repair work, the complete flag choosing both the
 * form and the object name. The context gains a code prefix before the base class receives it. The
 * two objects at the end join both forms to the class.
 */
#include "YVRepWorkAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepProjectFamily.h"


#include "YVQLineEdit.h"

#include <QComboBox>

namespace {
QMap<QString, QString> withCodePart(QMap<QString, QString> context)
{
    // Ship "S1" and project "P7" give "S1-P7-". A missing entry counts as an empty text, so
    // without both the result is "--".
    context.insert(QStringLiteral("codePart"), context.value(QStringLiteral("shipNo")) + QLatin1Char('-') +
                                                   context.value(QStringLiteral("projectNo")) + QLatin1Char('-'));
    return context;
}
} // namespace

YVRepWorkAdd::YVRepWorkAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, bool complete,
                           const QMap<QString, QString> &context)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVRepProjectFamily::workForm(complete),
                      withCodePart(context))
{
    setObjectName(complete ? QStringLiteral("repWorkComplete") : QStringLiteral("repWorkAdd"));
    relaySaves(&YVRepWorkAdd::workUpdatedSignal);
}

namespace {

const YVQFamilyJoin<YVRepWorkAdd> joinWorkForm([] { return YVRepProjectFamily::workForm(false); });
// The extra name keeps this form apart from the one above, as both join the same class.
const YVQFamilyJoin<YVRepWorkAdd> joinWorkCompletion([] { return YVRepProjectFamily::workForm(true); },
                                                     QStringLiteral("complete"));

} // namespace
