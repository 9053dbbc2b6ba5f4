#ifndef YVWOSPARTLIST_H
#define YVWOSPARTLIST_H

#include "YVQRecordListPane.h"
#include "YVWosPartVariant.h"

// The parts scheduled for a work order, or the parts it consumed (one list, two variants): paged,
// with add, edit and delete in the dialog YVWosPartDialog; read-only (no toolbar) where editable
// is false. In the job window the parts hang on a maintenance job instead (forJob).
class YVWosPartList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVWosPartList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                  const YVWosPartVariant &variant, bool editable,
                  const QString &rightsWindow = QStringLiteral("WOS_WOSMANAGE"), bool forJob = false);
    static YVQRecordFamily family(const YVWosPartVariant &variant, const QString &rightsWindow,
                                  bool forJob = false);

    const YVWosPartVariant &variant() const;
    QString ownerKey() const;

public slots:
    // The work order (or job) whose parts are listed.
    void changeByKey(QString key);
    void changeByType(QString key);
    // The equipment component of the work order, whose fitted parts the dialog offers.
    void changeByCmnType(QString compNo);

private:
    const YVWosPartVariant &m_variant;
    bool m_editable;
    QString m_key;
};

#endif
