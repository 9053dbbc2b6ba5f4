/*
 * Shows a material's fields and, beside them, its drawing. A new key clears the picture, the
 * arriving record fills the fields and starts the fetch, and the fetch's ready signal brings the
 * local file to showDrawing().
 */
#include "YVMtrCorpInfoDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrCorpFamily.h"

#include "YVQDrawingFetch.h"

#include "YVQLabel.h"

#include <YVQDtoObject.h>

#include <QGridLayout>
#include <QPixmap>

YVMtrCorpInfoDetail::YVMtrCorpInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVMtrCorpFamily::detail())
{
    setObjectName(QStringLiteral("mtrCorpInfoDetail"));
    m_drawing = new YVQDrawingFetch(
        this, owner,
        YVQRequestSpec(QStringLiteral("YVMtrCorpInfoDetail_DownBlueprint"))
            .inModule(QStringLiteral("cmn"))
            .mappedTo(QStringLiteral("YVCmnFile_FileDownloadBase")),
        QT_TRANSLATE_NOOP("YVMtrCorpInfoDetail", "Failed to get the material blueprint information."));
    // The drawing stands right of the fields, over their three rows.
    m_picture = new YVQLabel(this);
    m_picture->setObjectName(QStringLiteral("drawing"));
    m_picture->setFixedSize(160, 120);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    grid()->addWidget(m_picture, 0, 4, 3, 1);
    // Needs m_picture, so it follows the label's creation; the pane starts out with "No drawing".
    showDrawing(QString());
    connect(m_drawing, &YVQDrawingFetch::ready, this, &YVMtrCorpInfoDetail::showDrawing);
}

QString YVMtrCorpInfoDetail::drawingFile() const
{
    return m_drawing->localFile();
}

void YVMtrCorpInfoDetail::changeByKey(QString key)
{
    // The drawing of the material shown before does not stay beside another's fields.
    showDrawing(QString());
    YVQRecordDetailPane::changeByKey(key);
}

// The picture is cleared here as well, because a record can be filled in again without a change of
// key, and the fetch answers later through its signal.
void YVMtrCorpInfoDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    showDrawing(QString());
    m_drawing->show(record.property("blueprintPath").toString());
}

// An empty path and a file that cannot be read as an image both give a null pixmap and end in the
// same text.
void YVMtrCorpInfoDetail::showDrawing(const QString &localFile)
{
    const QPixmap drawing = localFile.isEmpty() ? QPixmap() : QPixmap(localFile);
    if (drawing.isNull()) {
        m_picture->setPixmap(QPixmap());
        m_picture->setText(tr("No drawing"));
        return;
    }
    // A label shows either text or a pixmap, and the last one set wins, so the pixmap must follow
    // the text.
    m_picture->setText(QString());
    // The 160 by 120 box less 4 leaves 156 by 116: a drawing of 1000 by 500 becomes 156 by 78.
    m_picture->setPixmap(
        drawing.scaled(m_picture->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

namespace {

const YVQFamilyJoin<YVMtrCorpInfoDetail> joinMaterialDetail(&YVMtrCorpFamily::detail);

} // namespace
