/*
 * Lets a form field hold a file: the user picks one from disk, a save first uploads it, and the
 * record then takes the path the server answers with. sendsBeforeSave() starts the upload and
 * holds the save back; takeReply() writes the path into the record and starts the save again.
 * m_sending marks an upload under way, and m_sent remembers the file already uploaded, so that the
 * second round does not send it again. A preview, where declared, shows the stored or the newly
 * chosen file.
 */
#include "YVQFileInput.h"

#include "YVQInputForm.h"
#include "YVQReply.h"

#include "YVQDialogSeam.h"
#include "YVQLineEdit.h"
#include "YVQPushButton.h"
#include "YVQToolButton.h"

#include "YVQFieldBinding.h"

#include <YVQDtoObject.h>

#include <QDir>
#include <QGridLayout>
#include <QStandardPaths>

YVQFileInput::YVQFileInput(const YVQFieldSpec &field, const YVQFileUpload &upload)
    : YVQInput(field)
    , m_upload(upload)
{}

bool YVQFileInput::standsIn(const YVQInputForm &form) const
{
    return !m_upload.addingOnly || form.adding();
}

QWidget *YVQFileInput::make(YVQInputForm &form)
{
    // The chosen file in a read-only box with its button ("..." unless declared) beside it.
    const QString property = field().property;
    return boxWithButton(form.formWidget(), [&](QWidget *cell) {
        QAbstractButton *button = nullptr;
        if (m_upload.button == YVQFileUpload::PushButton)
            button = new YVQPushButton(cell);
        else
            button = new YVQToolButton(cell);
        button->setText(form.text(m_upload.buttonText));
        button->setObjectName(m_upload.buttonName.isEmpty() ? property + QStringLiteral("Browse")
                                                            : m_upload.buttonName);
        YVQInputForm *to = &form;
        // The lambda keeps this input and the form by address, so both must live as long as the
        // connection, which ends with the form widget at the latest.
        QObject::connect(button, &QAbstractButton::clicked, form.formWidget(),
                         [this, to] { chooseFile(*to); });
        return button;
    });
}

void YVQFileInput::placed(YVQInputForm &form, QGridLayout *grid)
{
    if (!m_upload.inputName.isEmpty())
        widget()->setObjectName(m_upload.inputName);
    if (QWidget *preview = m_upload.makePreview ? m_upload.makePreview(form.dialog()) : nullptr) {
        grid->addWidget(preview, m_upload.previewRow, m_upload.previewColumn, m_upload.previewRows,
                        m_upload.previewColumns);
        m_preview = preview;
        showStored(form.record());
    }
}

void YVQFileInput::showStored(const YVQDtoObject *record)
{
    if (!m_preview || !m_upload.showPreview)
        return;
    const QString stored = record ? record->getPropertyValue(field().property).toString() : QString();
    m_upload.showPreview(m_preview, stored, true);
}

void YVQFileInput::load(const YVQDtoObject &record)
{
    // The input shows a file chosen on disk; the record holds where the server keeps it. A load
    // shows no chosen file.
    setValue(QString());
    showStored(&record);
}

void YVQFileInput::store(YVQDtoObject &, bool) const
{
    // The record takes the stored path once the upload is in (takeReply), never the file on disk.
}

void YVQFileInput::resetRecord(YVQDtoObject &record)
{
    // A stored file goes with its input.
    record.setProperty(field().property.toLatin1().constData(), QString());
    // Forgotten so that the same file chosen again is uploaded again; otherwise sendsBeforeSave()
    // would pass it over and the record would keep the path emptied above.
    m_sent.clear();
    showStored(&record);
}

void YVQFileInput::chooseFile(YVQInputForm &form)
{
    if (!widget())
        return;
    const QString folder = m_upload.picturesFolder
                               ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                               : QDir::homePath();
    const QString path = YVQDialogSeam::getOpenFileName(form.formWidget(), tr("Browse File"), folder,
                                                        form.text(m_upload.filter));
    // A cancelled dialog gives an empty path and leaves the earlier choice in place.
    if (path.isEmpty())
        return;
    setValue(path);
    if (m_preview && m_upload.showPreview)
        m_upload.showPreview(m_preview, path, false);
}

bool YVQFileInput::sendsBeforeSave(YVQInputForm &form)
{
    const QString file = value().trimmed();
    if (file.isEmpty() || m_sent == file)
        return false;
    QMap<QString, QString> params;
    for (auto it = m_upload.params.cbegin(); it != m_upload.params.cend(); ++it)
        params.insert(it.key(), form.resolve(it.value()));
    if (!form.upload(m_upload.request, file, params)) {
        form.warn(m_upload.notSentText.isEmpty() ? tr("The file could not be sent.")
                                                 : form.text(m_upload.notSentText),
                  tr("Nothing has been saved. Please try again."));
        // True although nothing is on its way: the save must stop here too.
        return true;
    }
    // takeReply() ignores replies until this is set, and ends the waiting state when the upload's
    // own reply arrives.
    m_sending = true;
    form.setWaiting(true);
    return true;
}

bool YVQFileInput::takeReply(YVQInputForm &form, const QString &requestId, YVQReply *reply)
{
    if (!m_sending || requestId != m_upload.request.id)
        return false;
    m_sending = false;
    form.setWaiting(false);
    // A missing reply counts as a failure too, but has no message to show. The result is true
    // either way, since the reply was this input's own.
    if (!reply || reply->rtnStatus() != YVQReplySuccess) {
        if (reply)
            form.showReturnRecord(reply);
        return true;
    }
    const QVariant body = reply->bodyData();
    // The answer may be one object or a list, of which the first entry counts. An empty list gives
    // an invalid value, hence an empty map and an empty path, and ends in the warning below.
    const QVariantMap answered =
        (body.typeId() == QMetaType::QVariantList ? body.toList().value(0) : body).toMap();
    const QString path = answered.value(m_upload.pathProperty).toString();
    YVQDtoObject *record = form.record();
    if (path.isEmpty() || !record) {
        // Without the stored path the file would be lost: nothing is saved.
        form.warn(m_upload.noPathText.isEmpty() ? tr("The server did not say where it stored the file.")
                                                : form.text(m_upload.noPathText),
                  tr("Nothing has been saved. Please try again."));
        return true;
    }
    record->setProperty(field().property.toLatin1().constData(), path);
    // Must be set before save(): a sendsBeforeSave() run from there then finds the value equal to
    // m_sent and lets the save go on.
    m_sent = value().trimmed();
    form.save();
    return true;
}
