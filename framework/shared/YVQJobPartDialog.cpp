/*
 * Extends the record dialog with two ways to pick a job's part: the catalogue, through the
 * toolbar's Part action, and the fitted parts, through the picker the family declares for
 * "prtName". Both fill the "prtName" input and bring a number and a unit along. The mode decides
 * the rest: adding allows the catalogue pick and sends the job's key, while editing keeps the
 * stored part.
 */
#include "YVQJobPartDialog.h"

#include "YVQJobPart.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"
#include "YVQFieldBinding.h"

#include <QCoreApplication>

// The part is held by reference, not copied, and openSelectWin() reads it long after construction,
// so the caller's YVQJobPart must outlive the dialog.
YVQJobPartDialog::YVQJobPartDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                   const YVQJobPart &part, const YVQRecordFamily &family, int mode,
                                   const QString &key, const QMap<QString, QString> &context,
                                   const QString &addKey)
    : YVQRecordDialog(texts, owner, parent, mode, key, family, context)
    , m_part(part)
    , m_addKey(addKey)
{
    YVQEditToolBar *bar = editToolBar();
    // Close is taken out and added again so that Part stands before it. The new Close is a fresh
    // action, which is why it is connected again below.
    bar->removeActionByName(QStringLiteral("YVQSYSACTION_CLOSE"));
    bar->addActionByName(QStringLiteral("Part"),
                         QCoreApplication::translate(part.dialogContext.constData(), part.partAction),
                         QStringLiteral("prtExisting.png"));
    bar->addActionByName(QStringLiteral("YVQSYSACTION_CLOSE"),
                         YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_CLOSE"), bar));
    if (YVQAction *pick = bar->findActionByName(QStringLiteral("Part"))) {
        // The slot is public and can be called without this action, so openSelectWin() tests the
        // mode as well.
        pick->setEnabled(mode == AddMode);
        connect(pick, &QAction::triggered, this, &YVQJobPartDialog::openSelectWin);
    }
    if (YVQAction *close = bar->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")))
        connect(close, &QAction::triggered, this, &QWidget::close);
}

void YVQJobPartDialog::openPartWin()
{
    openPicker(QStringLiteral("prtName"));
}

void YVQJobPartDialog::getShdPrtInfo(QString partNo, QString partName, QString unit)
{
    // A fitted part comes under ecpPartNo and ecpUnit, whereas the catalogue hands over prtNo and
    // unitNo.
    takePick(QStringLiteral("prtName"), {{QStringLiteral("ecpPartNo"), partNo},
                                         {QStringLiteral("prtName"), partName},
                                         {QStringLiteral("ecpUnit"), unit}});
}

void YVQJobPartDialog::openSelectWin()
{
    // A stored part stays the part it is.
    if (mode() != AddMode)
        return;
    // This picker is given for the one call, in place of the family's fitted-parts picker. The
    // catalogue's unitNo goes to whichever input the module declared as its unit.
    openPicker(QStringLiteral("prtName"),
               YVQFieldPicker::lent(QStringLiteral("Yorvan.TivApp.Prt"), QStringLiteral("YVPRT_NewPrtCmnWin"))
                   .showing(QStringLiteral("prtName"))
                   .handing(QStringLiteral("prtNo"), QStringLiteral("prtNo"))
                   .handing(QStringLiteral("unitNo"), m_part.unit));
}

void YVQJobPartDialog::exchangeData(bool toRecord)
{
    // The base fills the inputs from the record first; setting the name before that would let the
    // record's value replace it.
    YVQRecordDialog::exchangeData(toRecord);
    // The part's name as its list row showed it: the stored part knows only its number.
    if (!toRecord)
        YVQFieldBinding::setValue(input(QStringLiteral("prtName")), contextValue(QStringLiteral("prtName")));
}

QMap<QString, QString> YVQJobPartDialog::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    // In add mode key() is the job's key: with addKey "jobNo" and key "17" the save also carries
    // jobNo=17. An edit sends only what the base gathers.
    if (mode() == AddMode)
        params.insert(m_addKey, key());
    return params;
}
