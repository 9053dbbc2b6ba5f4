#ifndef YVCRTTYPETREE_H
#define YVCRTTYPETREE_H

#include "YVQRecordTreePane.h"
#include "crt_names.h"

// The editable certificate type tree of "Certificate Type": add (always directly under the root),
// edit and delete in the type dialog, and Refresh. Its selection is the chosen type's number and
// name, and whether it is a leaf below the root ({stdNo, stdName, leaf "1"/"0"}); a tree read again
// has none chosen.
class YVCrtTypeTree : public YVQRecordTreePane
{
    Q_OBJECT
    YV_NAMES(YVCrtTypeTree)
public:
    YVCrtTypeTree(YVQAppWinBase *owner, QWidget *parent);

protected:
    void announceLoaded(const QVariant &first) override;
    QVariantMap selectionOf(const QVariant &node) const override;

private:
    QString currentTypeNo() const;
    QString rootTypeNo() const;
    void showDialog(int mode, const QString &typeNo);
};

#endif
