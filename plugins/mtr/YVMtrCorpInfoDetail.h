#ifndef YVMTRCORPINFODETAIL_H
#define YVMTRCORPINFODETAIL_H

#include "YVQRecordDetailPane.h"

class YVQDrawingFetch;

// The selected company material, read-only. A material with a drawing has it fetched into the
// download folder once (YVQDrawingFetch); the pane does not show the drawing itself.
class YVMtrCorpInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVMtrCorpInfoDetail(YVQAppWinBase *owner, QWidget *parent);

    // The local file of the shown material's drawing once it is there (empty otherwise).
    QString drawingFile() const;

protected:
    void fillFields(const YVQDtoObject &record) override;

private:
    YVQDrawingFetch *m_drawing = nullptr;
};

#endif
