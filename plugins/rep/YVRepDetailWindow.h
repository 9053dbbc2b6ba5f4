#ifndef YVREPDETAILWINDOW_H
#define YVREPDETAILWINDOW_H

#include "YVQAppSubWin.h"

struct YVQRecordFamily;

class YVQRecordDetailPane;

// A window of its own showing one record read-only (a project, a work): the family's detail
// fields, read through the window itself, so that two such windows never take each other's
// answer. Values the opener gives (field -> text) stand in their fields whatever the record holds.
class YVRepDetailWindow : public YVQAppSubWin
{
    Q_OBJECT
public:
    YVRepDetailWindow(QWidget *parent, const YVQRecordFamily &family, const QString &key, const QString &title,
                      const QSize &size, const QMap<QString, QString> &given = {});

    YVQRecordDetailPane *detail() const { return m_detail; }

private:
    YVQRecordDetailPane *m_detail = nullptr;

public slots:
    // An answer for the record on show, as its detail takes it.
    void reply(QString requestId, YVQReply *reply);
};

#endif
