#include "YVPsnInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnEmployeeFamilies.h"
#include "YVPsnPhotoLabel.h"

#include "YVQDeptSelect.h"
#include "YVQFieldBinding.h"
#include "YVQReply.h"

#include "YVQDialogSeam.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQPushButton.h"

#include <YVQDtoObject.h>

#include "CmnAttachment.h"

#include <QDir>
#include <QGridLayout>

const char *const YVPsnInfoAdd::UploadRequest = "YVCmnFile_FileUpload";

YVPsnInfoAdd::YVPsnInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &deptNo, const QString &deptName)
    : YVQRecordDialog(owner, parent, mode, key, YVPsnEmployeeFamilies::dialog(),
                      {{QStringLiteral("deptNo"), deptNo}, {QStringLiteral("deptName"), deptName}})
{
    connect(this, &YVQRecordDialog::updatedSignal, this,
            [this](const QString &key, int mode) { emit psnAddUpdateSignal(key, mode == EditMode ? 1 : 0); });
    // The photo beside the first rows of the basic box, the chosen file and "Scan" below it.
    QWidget *first = input(QStringLiteral("empName"));
    auto *box = first ? qobject_cast<QGridLayout *>(first->parentWidget()->layout()) : nullptr;
    if (!box)
        box = grid();
    // The photo is fetched through the dialog itself, which hears its own answers.
    m_photo = new YVPsnPhotoLabel(this, this, QSize(120, 120));
    box->addWidget(m_photo, 0, 4, 5, 1);
    auto *hint = new YVQLabel(tr("Best is 120*120:"), this);
    box->addWidget(hint, 0, 5, 5, 1, Qt::AlignCenter);
    box->addWidget(YVQFieldBinding::caption(tr("SelectPicture"), false, this), 5, 3);
    auto *row = new QHBoxLayout;
    m_photoFile = new YVQLineEdit(this);
    m_photoFile->setObjectName(QStringLiteral("photoFile"));
    m_photoFile->setReadOnly(true);
    m_photoFile->setStatusTip(tr("Please input Picture of psn."));
    row->addWidget(m_photoFile, 1);
    auto *scan = new YVQPushButton(this);
    scan->setObjectName(QStringLiteral("scan"));
    scan->setText(tr("Scan"));
    row->addWidget(scan);
    box->addLayout(row, 5, 4, 1, 2);
    // The photo's file and "Scan" come after the remark, before the folded details.
    if (QWidget *memo = input(QStringLiteral("memo")))
        setTabOrder(memo, m_photoFile);
    setTabOrder(m_photoFile, scan);
    connect(scan, &QPushButton::clicked, this, &YVPsnInfoAdd::openScanWin);
    connect(this, &YVQAppWinBase::requestEnd, this, &YVPsnInfoAdd::uploadReply);
}

QString YVPsnInfoAdd::attachPath() const
{
    return m_attachPath;
}

void YVPsnInfoAdd::exchangeData(bool toRecord)
{
    // The department shows the employee's own unit by name, without a lookup; the photo is the
    // stored one until another is chosen.
    auto *dept = qobject_cast<YVQDeptSelect *>(input(QStringLiteral("deptNo")));
    if (!toRecord && dept && record())
        dept->setDept(record()->property("deptNo").toString(), record()->property("stdName").toString());
    // (The photo is not yet there while the form is being built.)
    if (!toRecord && record() && m_photo && m_photoFile) {
        m_photoFile->clear();
        m_photo->showStored(record()->property("photoPath").toString());
    }
    YVQRecordDialog::exchangeData(toRecord);
}

void YVPsnInfoAdd::openScanWin()
{
    const QString path = YVQDialogSeam::getOpenFileName(
        this, tr("Browse File"), QDir::homePath(),
        tr("All image files(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)"));
    if (path.isEmpty())
        return;
    m_photoFile->setText(path);
    m_photo->showFile(path);
}

void YVPsnInfoAdd::saveInfo()
{
    if (winState() == StateBusy || winState() == StateDone)
        return;
    // The form is checked before anything is uploaded.
    if (!validate())
        return;
    const QString file = m_photoFile->text().trimmed();
    if (file.isEmpty() || (file == m_uploadedFile && !m_attachPath.isEmpty())) {
        YVQRecordDialog::saveInfo();
        return;
    }
    if (!upload(QLatin1String(UploadRequest), QStringLiteral("cmn"), QLatin1String(UploadRequest),
                QStringLiteral("cmnAttachment"), file, QMap<QString, QString>())) {
        warn(tr("The photo could not be sent."), tr("Nothing has been saved. Please try again."));
        return;
    }
    m_uploading = true;
    setWinState(StateBusy);
}

void YVPsnInfoAdd::uploadReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != QLatin1String(UploadRequest) || !m_uploading || !reply)
        return;
    m_uploading = false;
    setWinState(StateReady);
    if (reply->rtnStatus() != YVQReplySuccess) {
        showReturnRecord(reply);
        return;
    }
    CmnAttachment attachment;
    const QString path = attachment.parse(reply->bodyData()) ? attachment.getAttachPath() : QString();
    if (path.isEmpty()) {
        // Without the stored path the photo would be lost: nothing is saved.
        warn(tr("The server did not say where it stored the photo."),
             tr("Nothing has been saved. Please try again."));
        return;
    }
    m_attachPath = path;
    m_uploadedFile = m_photoFile->text().trimmed();
    YVQRecordDialog::saveInfo();
}

QMap<QString, QString> YVPsnInfoAdd::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    // A new employee always names a photo path (empty without one); an edit only a new photo, so
    // the stored one stays.
    if (mode() == AddMode)
        params.insert(QStringLiteral("TDto.photoPath"), m_attachPath);
    else if (!m_attachPath.isEmpty())
        params.insert(QStringLiteral("photoPath"), m_attachPath);
    return params;
}

void YVPsnInfoAdd::upLoadImage()
{
    saveInfo();
}

namespace {

const YVQFamilyJoin<YVPsnInfoAdd> joinEmployeeDialog(&YVPsnEmployeeFamilies::dialog);

} // namespace
