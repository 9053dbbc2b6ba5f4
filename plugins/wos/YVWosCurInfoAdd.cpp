#include "YVWosCurInfoAdd.h"

#include "YVWosTempJobList.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include "YVQLineEdit.h"
#include "YVQToolButton.h"

#include <QGridLayout>

#include "WosWorkOrder.h"

YVQRecordFamily YVWosCurInfoAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    f.record = [] {
        return new WosWorkOrder;
    };
    f.keyProperty = QStringLiteral("woNo");
    f.dialogAdd = {QStringLiteral("YVWosCurInfoAdd_SaveCurInfo"), QStringLiteral("wosWorkOrderList")};
    f.addTitle = QStringLiteral(QT_TR_NOOP("Temp Wos. Add"));
    f.added = QStringLiteral(QT_TR_NOOP("Temporary wos has been add successfully"));
    f.inputs = {{QStringLiteral("jobName"), QStringLiteral(QT_TR_NOOP("Job Name")), 0, 0, 1, YVQFieldSpec::Custom, true,
                 0, QString(), QStringLiteral(QT_TR_NOOP("Please select job name."))},
                {QStringLiteral("woPlanDate"), QStringLiteral(QT_TR_NOOP("Plan Date")), 1, 0, 1, YVQFieldSpec::Date, false,
                 0, QString(), QStringLiteral(QT_TR_NOOP("Please select Plan date."))}};
    f.checks = {{QStringLiteral("jobName"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QStringLiteral(QT_TR_NOOP("Please select a work."))}};
    f.dialogSize = QSize(300, 120);
    return f;
}

YVWosCurInfoAdd::YVWosCurInfoAdd(YVQAppWinBase *owner, QWidget *parent, const QString &shipNo)
    : YVQRecordDialog(owner, parent, AddMode, QString(), family(), Deferred)
    , m_shipNo(shipNo)
{
    setUp();
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWosCurInfoAdd::wosCurUpdateSignal);
}

YVWosTempJobList *YVWosCurInfoAdd::tempJobList() const
{
    return m_picker;
}

QWidget *YVWosCurInfoAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("jobName"))
        return nullptr;
    YVQLineEdit *edit = new YVQLineEdit(this);
    edit->setReadOnly(true);
    YVQToolButton *button = new YVQToolButton(this);
    button->setObjectName(QStringLiteral("jobPickButton"));
    button->setText(QStringLiteral("..."));
    grid()->addWidget(button, field.row, field.column + 2);
    connect(button, &QToolButton::pressed, this, &YVWosCurInfoAdd::openTempJobList);
    return edit;
}

void YVWosCurInfoAdd::loadInfo()
{
    YVQFieldBinding::setValue(input(QStringLiteral("woPlanDate")), YVQClock::today().toString(Qt::ISODate));
    YVQRecordDialog::loadInfo();
}

void YVWosCurInfoAdd::resetInput()
{
    YVQRecordDialog::resetInput();
    YVQFieldBinding::setValue(input(QStringLiteral("woPlanDate")), YVQClock::today().toString(Qt::ISODate));
}

void YVWosCurInfoAdd::openTempJobList()
{
    // Each press opens another picker; a choice in any of them sets the job.
    auto *picker = new YVWosTempJobList(this, m_shipNo);
    addChildWin(picker);
    picker->setWindowModality(Qt::NonModal);
    connect(picker, &YVWosTempJobList::selectedItemChangedSignal, this, &YVWosCurInfoAdd::getJobName);
    m_picker = picker;
    picker->show();
}

void YVWosCurInfoAdd::getJobName(QString jobNo, QString jobName)
{
    m_jobNo = jobNo;
    YVQFieldBinding::setValue(input(QStringLiteral("jobName")), jobName);
}

QMap<QString, QString> YVWosCurInfoAdd::saveParams() const
{
    return {{QStringLiteral("TDto.woSrcNo"), m_jobNo},
            {QStringLiteral("TDto.woPlanDate"), YVQFieldBinding::value(input(QStringLiteral("woPlanDate")))}};
}
