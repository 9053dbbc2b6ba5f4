/*
 * Shows one repair project for adding, copying, editing or completing, on a form described by
 * projectForm(). The constructor widens the caller's context before the base class receives it,
 * then puts a short guide into the layout. exchangeData() lets the base class fill the inputs and
 * then sets the ship name from the context. The joins at the end tie the class to both variants of
 * the form.
 */
#include "YVRepProjectAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepProjectFamily.h"

#include "YVQFieldBinding.h"

#include "YVQLineEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The map is a copy, so the caller's stays as it was. Ship "12" gives "12-", which the form's
// proposed code takes up as "PRO-12-...".
QMap<QString, QString> withShipPart(QMap<QString, QString> context)
{
    context.insert(QStringLiteral("shipPart"), context.value(QStringLiteral("shipNo")) + QLatin1Char('-'));
    return context;
}
} // namespace

YVRepProjectAdd::YVRepProjectAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                 bool complete, const QMap<QString, QString> &context)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVRepProjectFamily::projectForm(complete),
                      withShipPart(context))
    , m_complete(complete)
{
    setObjectName(complete ? QStringLiteral("repProjectComplete") : QStringLiteral("repProjectAdd"));
    relaySaves(&YVRepProjectAdd::projectUpdatedSignal);
    // How projects come about, above the form.
    auto *guide = new QGroupBox(this);
    guide->setObjectName(QStringLiteral("projectGuide"));
    auto *text = new QVBoxLayout(guide);
    text->addWidget(new QLabel(tr("<p>one:Base on rep annualPlan :usually,one AnnualPlan,need one rep project</p>") +
                                   tr("<p>two:after rep project,you can add work</p>"),
                               guide));
    if (auto *main = qobject_cast<QVBoxLayout *>(toolBarRow()->parent()))
        main->insertWidget(1, guide);
}

void YVRepProjectAdd::exchangeData(bool toRecord)
{
    // The base class goes first: run later, its fill could replace the ship name set below.
    YVQRecordDialog::exchangeData(toRecord);
    if (toRecord)
        return;
    // The ship the window has chosen, whichever record is shown.
    YVQFieldBinding::setValue(input(QStringLiteral("shipName")), contextValue(QStringLiteral("shipName")));
}

namespace {

// One class has two forms, so the second join carries the name "complete" to tell them apart.
const YVQFamilyJoin<YVRepProjectAdd> joinProjectForm([] { return YVRepProjectFamily::projectForm(false); });
const YVQFamilyJoin<YVRepProjectAdd> joinProjectCompletion([] { return YVRepProjectFamily::projectForm(true); },
                                                           QStringLiteral("complete"));

} // namespace
