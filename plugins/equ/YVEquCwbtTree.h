#ifndef YVEQUCWBTTREE_H
#define YVEQUCWBTTREE_H

#include "YVQRecordTreePane.h"

class QCheckBox;

// The tree of standard component codes (CWBT) a ship's equipment is filed under: the ship's own
// tree, loaded by the request its owner configures (setRequestInfo), or, while "Standard CWBT" is
// ticked, the standard tree shared by all ships. It announces the chosen node with the
// include-children flag ("1" ticked, "0" not), and through its selection source as {stdNo,
// queryType, stdCd}, and before each node which tree it is of (an equipment is filed under a node
// of its ship's tree only); it follows a ship ("shipNo").
class YVEquCwbtTree : public YVQRecordTreePane
{
    Q_OBJECT
public:
    static const char *const StandardRequest;

    YVEquCwbtTree(YVQAppWinBase *owner, QWidget *parent);

    // Module, request name and list key of the ship's tree, and the include-children caption. An
    // empty request name never loads a ship's tree.
    void setRequestInfo(const QString &group, const QString &requestKey, const QString &listKey,
                        const QString &caption);
    void hideToolBar();
    QString shipNo() const { return m_shipNo; }
    QString stdNo() const { return m_stdNo; }
    void follow(const QVariantMap &params) override;

signals:
    // The node's standard number, the include-children flag and the node's standard code.
    void selectedItemChangedSignalThree(QString stdNo, QString typeID, QString stdCd);
    // The node about to be announced is of the standard tree (true) or of the ship's own (false).
    void standardNodeChosen(bool standard);

public slots:
    void changeByShipID(QString shipNo);
    void refreshTree() override;
    void changeChildStatus();

protected:
    QVariantMap selectionOf(const QVariant &node) const override;
    void reply(QString requestId, YVQReply *reply) override;

private slots:
    void nodeChosen(const QVariant &data);

private:
    QString flag() const;

    QCheckBox *m_standard = nullptr;
    QCheckBox *m_children = nullptr;
    QString m_group;
    QString m_requestKey;
    QString m_listKey;
    QString m_shipNo;
    QString m_stdNo;
    QString m_stdCode;
    bool m_shownStandard = false; // the tree on show is the standard one
};

#endif
