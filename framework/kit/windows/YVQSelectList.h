#ifndef YVQSELECTLIST_H
#define YVQSELECTLIST_H

#include "YVQDataListView.h"

#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QVariant>

class YVQAppWinBase;
class YVQDtoObject;
class YVQReply;

// The list of a pick window: one request fills it (no paging), its rows made on a worker; OK or a
// double-click hands the current row's key and name (and its bound values) on and closes the pick
// window.
// Nothing derives from it: the constructor's first refresh() is the list's own.
class YVQSelectList final : public YVQDataListView
{
    Q_OBJECT
public:
    YVQSelectList(YVQAppWinBase *owner, YVQWidget *parent, const QString &requestName, const QString &listKey,
                  const QString &group, const QMap<QString, QString> &requestParams, YVQDtoObject *prototype,
                  const QString &keyProperty, const QString &nameProperty,
                  const QMap<QString, int> &colWidths);
    ~YVQSelectList() override;

    void updateModel(YVQDtoModel *model) override;
    // What the list says, in its notice line, while an answer offers no row (where such records are
    // made).
    void setEmptyText(const QString &text);

public slots:
    void refresh() override;
    void reply(const QString &key, YVQReply *reply);
    void closeWin();
    void nodeDoubleClicked(const QModelIndex &index);

signals:
    void selectedItemChangedSignal(const QString &itemNo, const QString &itemName);
    // The bound values of the row taken, after selectedItemChangedSignal.
    void picked(const QVariantMap &values);

private:
    void execRequest(const QString &name, const QMap<QString, QString> &params);
    QMap<QString, QVariant> currentValues() const;
    void takeRow(const QString &emptyMessage);

    YVQAppWinBase *m_owner = nullptr;
    YVQDtoObject *m_prototype = nullptr;
    QString m_requestName;
    QString m_listKey;
    QString m_keyProperty;
    QString m_nameProperty;
    QString m_group;
    QMap<QString, QString> m_requestParams;
    QMap<QString, int> m_colWidths;
    YVQDtoModel *m_model = nullptr;
    // The model of the last answer while its rows are being made.
    QPointer<YVQDtoModel> m_filling;
    QString m_emptyText;
};

#endif
