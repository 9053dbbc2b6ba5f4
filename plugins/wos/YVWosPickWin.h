#ifndef YVWOSPICKWIN_H
#define YVWOSPICKWIN_H

#include "YVQAppSubWin.h"
#include "YVQRecordListPane.h"

#include <QStringList>
#include <QVariantMap>

// The list of a pick window: it loads once every parameter it was given has a value.
class YVWosPickList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVWosPickList(YVQAppWinBase *owner, QWidget *parent, const YVQRecordFamily &family);

protected:
    bool readyToLoad() const override;
};

// A small window listing records to choose one from: "Confirm" (or a double click) hands the
// current row's bound values to chosen() and closes; a row lacking one of the required values
// is refused with a warning. It sends its list request through itself.
class YVWosPickWin : public YVQAppSubWin
{
    Q_OBJECT
public:
    // params: the list's parameters (one left empty: nothing is asked, the list stays empty).
    YVWosPickWin(QWidget *parent, const YVQRecordFamily &family, const QMap<QString, QString> &params,
                 const QStringList &required, const QString &missingText);

    YVWosPickList *list() const;

public slots:
    void saveInfo() override;

protected:
    virtual void chosen(const QVariantMap &row) = 0;

private:
    YVWosPickList *m_list;
    QStringList m_required;
    QString m_missingText;
};

#endif
