#ifndef YVPSNDEPTLIST_H
#define YVPSNDEPTLIST_H

#include "YVQRecordListPane.h"
#include "psn_names.h"

// Which detail pane of the organisation window shows a unit of the list, by the unit's kind.
enum YVPSNDEPT_DETAIL_KEY {
    YVPSNDEPT_CORPDEPT_DETAIL = 0, // a company department ("100002")
    YVPSNDEPT_FLEET_DETAIL = 1,    // a fleet ("100003")
    YVPSNDEPT_SHIP_DETAIL = 2,     // a ship ("100004")
    YVPSNDEPT_SHIPDEPT_DETAIL = 3, // a ship department ("100005")
    YVPSNDEPT_NO_DETAIL = 4        // a company ("100001") or no unit at all
};

// The organisation units under the node chosen in the organisation tree (with "queryType" "1" every
// level below it), page by page. The node's organisation type decides which kinds of unit may be
// added under it; edit opens the dialog of the row's kind with the unit's own record number;
// companies are neither edited nor deleted here. Every save and every delete the server confirmed
// asks the tree to reload (refreshDeptTree()).
class YVPsnDeptList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnDeptList)
public:
    YVPsnDeptList(YVQAppWinBase *owner, QWidget *parent);

    // The organisation unit types ("orgTypeCd") the tree holds.
    static const QString Company;
    static const QString CorpDept;
    static const QString Fleet;
    static const QString Ship;
    static const QString ShipDept;

    // The pane kind of an organisation type code.
    static YVPSNDEPT_DETAIL_KEY detailKeyOf(const QString &orgTypeCd);

public slots:
    void deleteBaseList() override;

protected:
    void deleteReply(YVQReply *reply) override;

private:
    void openUnitDialog(const QString &orgTypeCd, int mode, const QString &key, const QString &parentNo);

    QString m_stdNo;
};

#endif
