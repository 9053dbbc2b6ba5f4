#include "YVRepProjectAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVRepProjectFamily.h"

#include "YVQFieldBinding.h"

#include "YVQLineEdit.h"

#include <QComboBox>

namespace {
QMap<QString, QString> withShipPart(QMap<QString, QString> context)
{
    context.insert(QStringLiteral("shipPart"), context.value(QStringLiteral("shipNo")) + QLatin1Char('-'));
    return context;
}
} // namespace

YVRepProjectAdd::YVRepProjectAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                 bool complete, const QMap<QString, QString> &context)
    : YVQRecordDialog(owner, parent, mode, key, YVRepProjectFamily::projectForm(complete), Deferred,
                      withShipPart(context))
    , m_complete(complete)
{
    setObjectName(complete ? QStringLiteral("repProjectComplete") : QStringLiteral("repProjectAdd"));
    setUp();
}

void YVRepProjectAdd::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    if (toRecord)
        return;
    // The ship the window has chosen, whichever record is shown.
    YVQFieldBinding::setValue(input(QStringLiteral("shipName")), contextValue(QStringLiteral("shipName")));
}

namespace {

const YVQFamilyJoin<YVRepProjectAdd> joinProjectForm([] { return YVRepProjectFamily::projectForm(false); });
const YVQFamilyJoin<YVRepProjectAdd> joinProjectCompletion([] { return YVRepProjectFamily::projectForm(true); },
                                                           QStringLiteral("complete"));

} // namespace
