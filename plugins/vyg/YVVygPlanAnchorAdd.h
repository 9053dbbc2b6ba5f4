#ifndef YVVYGPLANANCHORADD_H
#define YVVYGPLANANCHORADD_H

#include "YVQRecordDialog.h"
#include "vyg_names.h"

#include <QDateTime>

// The dialog of one anchorage of a voyage: the port, the arrival and leaving date-times with the
// hours of the stay between them, and a memo. The arrival is before the leaving, and not on a day
// before the voyage's real start (when it has started). A new one is planned or actual as its list.
class YVVygPlanAnchorAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVVygPlanAnchorAdd)
public:
    YVVygPlanAnchorAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                       const QString &voyageNo, bool planned, const QString &realStart);
    static YVQRecordFamily family(bool planned);

signals:
    void anchorDetailListUpdatedSignal(QString key, int mode);

protected:
private:
    void changeDateTime();
};

#endif
