#ifndef YVPSNINFODETAIL_H
#define YVPSNINFODETAIL_H

#include "YVQRecordDetailPane.h"
#include "psn_names.h"

class YVPsnPhotoLabel;

// The employee card: one employee's record, read-only, with the photo and the seldom-used details
// folded behind ">>". The photo is fetched once per server path into the download folder
// ("YVPsnInfoDetail_FileDownload") and taken from there afterwards; without a photo, or while it
// cannot be had, the card shows the placeholder picture of the download folder.
class YVPsnInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
    YV_NAMES(YVPsnInfoDetail)
public:
    YVPsnInfoDetail(YVQAppWinBase *owner, QWidget *parent);

    // The local file the photo is shown from; empty while the placeholder is shown.
    Q_INVOKABLE QString photoFile() const;

signals:
    void photoShown(QString localFile);

protected:
    void fillFields(const YVQDtoObject &record) override;
    void showFailure() override;

private:
    YVPsnPhotoLabel *m_photo = nullptr;
};

#endif
