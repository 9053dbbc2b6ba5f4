/*
 * Shows one employee's record with the photo beside it. The base pane handles the fields, and the
 * overrides here keep the photo in step: a filled record shows its own photo, while an empty key
 * or a failure clears it.
 */
#include "YVPsnInfoDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQFormGroups.h"
#include "YVQRecordFamily.h"

#include "YVPsnEmployeeFamilies.h"
#include "YVPsnPhotoLabel.h"

#include <YVQDtoObject.h>

#include <QAbstractButton>
#include <QGridLayout>

YVPsnInfoDetail::YVPsnInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVPsnEmployeeFamilies::card())
{
    setObjectName(QStringLiteral("psnInfoDetail"));
    m_photo = new YVPsnPhotoLabel(owner, this, QSize(150, 150));
    m_photo->setWarnsOnFailure(true);
    connect(m_photo, &YVPsnPhotoLabel::photoShown, this, &YVPsnInfoDetail::photoShown);
    // The photo stands left of the first six rows of the basic box.
    QWidget *first = field(QStringLiteral("empCd"));
    // Without the "empCd" field, or if its parent has no grid layout, the photo goes into the
    // pane's own grid instead.
    auto *box = first ? qobject_cast<QGridLayout *>(first->parentWidget()->layout()) : nullptr;
    if (box)
        box->addWidget(m_photo, 0, 0, 6, 2);
    else
        grid()->addWidget(m_photo, 0, 0);
    // The card grows to show its folded boxes; folded again it takes a height of its own, whatever
    // height its host gave it.
    if (auto *toggle = findChild<QAbstractButton *>(QStringLiteral("foldToggle")))
        connect(toggle, &QAbstractButton::toggled, this, [this](bool unfolded) {
            if (unfolded) {
                // setFixedHeight(300) sets both the minimum and the maximum, so unfolding has to
                // release both limits.
                setMinimumHeight(0);
                setMaximumHeight(QWIDGETSIZE_MAX);
            } else {
                setFixedHeight(300);
            }
        });
}

QString YVPsnInfoDetail::photoFile() const
{
    return m_photo->photoFile();
}

void YVPsnInfoDetail::changeByKey(QString key)
{
    // Clears the photo of the employee shown before, without waiting for a record to be filled in.
    if (key.isEmpty())
        m_photo->showStored(QString());
    YVQRecordDetailPane::changeByKey(key);
}

void YVPsnInfoDetail::showFailure()
{
    m_photo->showStored(QString());
    YVQRecordDetailPane::showFailure();
}

void YVPsnInfoDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    // A record without "photoPath" gives an empty string here, which clears the photo as well.
    m_photo->showStored(record.property("photoPath").toString());
}

namespace {

const YVQFamilyJoin<YVPsnInfoDetail> joinEmployeeCard(&YVPsnEmployeeFamilies::card);

} // namespace
