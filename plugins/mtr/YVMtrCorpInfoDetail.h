#ifndef YVMTRCORPINFODETAIL_H
#define YVMTRCORPINFODETAIL_H

#include "YVQRecordDetailPane.h"

class YVQDrawingFetch;
class YVQLabel;

// The selected company material, read-only, with its drawing beside the fields. A material with a
// drawing has it fetched into the download folder once (YVQDrawingFetch) and shown scaled to the
// drawing's box; a material without one shows "No drawing".
class YVMtrCorpInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVMtrCorpInfoDetail(YVQAppWinBase *owner, QWidget *parent);

    // The local file of the shown material's drawing once it is there (empty otherwise).
    QString drawingFile() const;

public slots:
    void changeByKey(QString key) override;

protected:
    void fillFields(const YVQDtoObject &record) override;

private:
    void showDrawing(const QString &localFile);

    YVQDrawingFetch *m_drawing = nullptr;
    YVQLabel *m_picture = nullptr;
};

#endif
