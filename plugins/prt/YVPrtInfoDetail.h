#ifndef YVPRTINFODETAIL_H
#define YVPRTINFODETAIL_H

#include "YVQRecordDetailPane.h"

class YVQDrawingFetch;

// The selected part, read-only. A part with a drawing has it fetched into the download folder
// once (YVQDrawingFetch); the pane does not show the drawing itself.
class YVPrtInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPrtInfoDetail(YVQAppWinBase *owner, QWidget *parent);

    // The local file of the shown part's drawing once it is there (empty otherwise).
    QString drawingFile() const;

signals:
    // The shown part's drawing is in the download folder (fetched now or before).
    void drawingReady(const QString &localFile);

protected:
    void fillFields(const YVQDtoObject &record) override;

private:
    YVQDrawingFetch *m_drawing = nullptr;
};

#endif
