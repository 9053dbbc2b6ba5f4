#ifndef YVPRTINFODETAIL_H
#define YVPRTINFODETAIL_H

#include "YVQRecordDetailPane.h"

// The selected part, read-only. A part with a drawing has it fetched into the download folder
// once (YVPrtDrawingCache); the pane does not show the drawing itself.
class YVPrtInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPrtInfoDetail(YVQAppWinBase *owner, QWidget *parent);

    // The local file of the shown part's drawing once it is there (empty otherwise).
    QString drawingFile() const { return m_drawingFile; }

signals:
    // The shown part's drawing is in the download folder (fetched now or before).
    void drawingReady(const QString &localFile);

public slots:
    void reply(QString requestId, YVQReply *reply) override;

protected:
    void fillFields(const YVQDtoObject &record) override;

private:
    // Fetches the drawing of the shown part unless it is there already or on its way.
    void fetchShownDrawing();

    QString m_shownPath;
    QString m_fetching;
    QString m_drawingFile;
};

#endif
