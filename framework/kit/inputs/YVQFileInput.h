#ifndef YVQFILEINPUT_H
#define YVQFILEINPUT_H

#include "YVQFileUpload.h"
#include "YVQInput.h"

#include <QCoreApplication>
#include <QPointer>

// A file chosen on disk, shown in a read-only box with its button beside it, and uploaded before
// the record is saved (see YVQFileUpload): the record then holds where the server stored it. A
// load shows no chosen file; a picture beside the input may show the stored one and the chosen one.
class YVQTCORE_EXPORT YVQFileInput : public YVQInput
{
    Q_DECLARE_TR_FUNCTIONS(YVQFileInput)
public:
    YVQFileInput(const YVQFieldSpec &field, const YVQFileUpload &upload);

    bool standsIn(const YVQInputForm &form) const override;
    void placed(YVQInputForm &form, QGridLayout *grid) override;
    void load(const YVQDtoObject &record) override;
    void store(YVQDtoObject &record, bool saved) const override;
    void resetRecord(YVQDtoObject &record) override;
    void chooseFile(YVQInputForm &form) override;
    bool sendsBeforeSave(YVQInputForm &form) override;
    bool takeReply(YVQInputForm &form, const QString &requestId, YVQReply *reply) override;

protected:
    QWidget *make(YVQInputForm &form) override;

private:
    // The preview shows the record's stored file.
    void showStored(const YVQDtoObject *record);

    YVQFileUpload m_upload;
    QPointer<QWidget> m_preview;
    // The upload is under way; the file sent last (a save sends a file once).
    bool m_sending = false;
    QString m_sent;
};

#endif
