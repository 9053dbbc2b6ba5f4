#ifndef YVREPPARTLIST_H
#define YVREPPARTLIST_H

#include "YVQRecordListPane.h"
#include "YVRepPartVariant.h"

// The parts scheduled for the chosen repair order, or the parts it consumed (one list, two
// variants): paged, with add, edit and delete in the dialog YVRepPartDialog, whose fitted parts
// are those of the order's equipment.
class YVRepPartList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVRepPartList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                  const YVRepPartVariant &variant);
    static YVQRecordFamily family(const YVRepPartVariant &variant);

    const YVRepPartVariant &variant() const { return m_variant; }
    // Lists the parts of "repairNo"; the order's equipment "repairEqu" is kept for the dialog.
    void follow(const QVariantMap &params) override;

public slots:
    // The repair order whose parts are listed (empty: none, the list empties).
    void changeByKey(QString repairNo);
    // The order's equipment, whose fitted parts a new part is picked from.
    void changeByEquKey(QString repairEqu);

private:
    const YVRepPartVariant &m_variant;
};

#endif
