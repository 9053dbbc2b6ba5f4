#ifndef YVQSELECT_H
#define YVQSELECT_H

#include "YVQWidget.h"
#include "yvqtcore_global.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

class QHBoxLayout;
class YVQAppWinBase;
class YVQDtoObject;
class YVQLineEdit;
class YVQReply;
class YVQSelectListWin;
class YVQToolButton;

// A pick field: the chosen record's display name in a read-only box, its key (the item number)
// behind it, and a "..." button that opens a pick list filled by one request.
//
// The prototype decides what the list shows: its shown properties are the columns, its aliases
// the titles, and its bound properties must include the key and the name property (the list
// hands back the bound values of the chosen row). The field keeps its own copy of it.
// setItem(number, "") asks the server (the same request, with key property = number) for the
// name and shows it when the answer comes.
class YVQTCORE_EXPORT YVQSelect : public YVQWidget
{
    Q_OBJECT
public:
    YVQSelect(YVQAppWinBase *owner, YVQWidget *parent, const QString &requestName, const QString &listKey,
              const QString &group, YVQDtoObject *prototype, const QString &keyProperty,
              const QString &nameProperty);
    YVQSelect(YVQAppWinBase *owner, YVQWidget *parent, const QString &requestName, const QString &listKey,
              const QString &group, const QMap<QString, QString> &requestParams, YVQDtoObject *prototype,
              const QString &keyProperty, const QString &nameProperty);
    ~YVQSelect() override;

    void setRequestParams(const QMap<QString, QString> &params);
    void setColWidths(QMap<QString, int> &widths);
    // What the pick list says while it offers nothing (where such records are made).
    void setEmptyText(const QString &text);
    // The pick list's column titles by property (the prototype's aliases).
    void setColumnTitles(const QMap<QString, QString> &titles);
    QMap<QString, int> getColWidths() const;

    // An empty number changes nothing; without a name the name is looked up. Emits nothing.
    void setItem(const QString &itemNo, const QString &itemName);
    QString getItemNo() const;
    QString getItemName() const;
    // Empties number, name and box; emits nothing and keeps the modified flag.
    void clear();
    bool isModify() const;

public slots:
    // A pick: when the number differs, takes number and name and emits itemChanged.
    void changeByKey(const QString &itemNo, const QString &itemName);
    void textChangedSlot(const QString &text);
    void selectModifySlot();

signals:
    void itemChanged(const QString &itemNo, const QString &itemName);
    // A pick from the pick list: the bound values of the picked row (after itemChanged, also when
    // the number is the one shown already).
    void itemPicked(const QVariantMap &values);
    void lineEditModify();

private slots:
    void openSelectWin();
    void reply(const QString &key, YVQReply *reply);

private:
    void execRequest(const QString &name, const QMap<QString, QString> &params);
    bool takeName(const QVariant &record);
    void showName(const QString &name);

    YVQAppWinBase *m_owner = nullptr;
    YVQSelectListWin *m_selectWin = nullptr;
    YVQDtoObject *m_prototype = nullptr;
    QString m_requestName;
    QString m_listKey;
    QString m_keyProperty;
    QString m_nameProperty;
    QString m_group;
    QMap<QString, QString> m_requestParams;
    bool m_modified = false;
    QMap<QString, int> m_colWidths;
    QString m_emptyText;
    QString m_itemNo;
    QString m_itemName;
    // The name's lookup the window refused while another field asked under the same name: asked
    // again once that answer is in.
    QMap<QString, QString> m_askAgain;
    QHBoxLayout *m_layout = nullptr;
    YVQToolButton *m_button = nullptr;
    YVQLineEdit *m_edit = nullptr;
};

#endif
