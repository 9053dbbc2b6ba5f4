#ifndef YVEQUINFOLIST_H
#define YVEQUINFOLIST_H

#include "YVQRecordListPane.h"
#include "equ_names.h"

// The paged list of a ship's equipment under one node of the code tree (with the equipment of the
// nodes below it when the tree says so). Its current row feeds the equipment's tabs. With the full
// toolbar it adds, copies, edits and deletes equipment; borrowed without it, it only refreshes and
// prints. It follows a ship ("shipNo") and a code node ("stdNo", "queryType", "stdCd").
class YVEquInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVEquInfoList)
public:
    YVEquInfoList(YVQAppWinBase *owner, QWidget *parent, bool fullToolBar = false);
    static YVQRecordFamily equipmentFamily(bool fullToolBar);

    QString shipNo() const { return m_shipNo; }
    QString stdNo() const { return m_stdNo; }
    QString stdCode() const { return m_stdCode; }
    void follow(const QVariantMap &params) override;

public slots:
    // The code node chosen is of the standard tree, which no equipment is filed under (true), or of
    // the ship's own (false): adding and copying need a node of the ship's tree.
    void setStandardNode(bool standard);

private slots:
    void announceRow(const QVariantMap &row);

private:
    QString m_shipNo;
    QString m_stdNo;
    QString m_queryType;
    QString m_stdCode;
    bool m_standardNode = false;
};

#endif
