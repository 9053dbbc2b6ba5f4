#ifndef YVQSEARCH_H
#define YVQSEARCH_H

#include "YVQWidget.h"

#include <QMap>

class QHBoxLayout;
class YVQComboBox;
class YVQDtoObject;
class YVQLineEdit;
class YVQPushButton;

// The search row of a list pane: a field chooser ("All" or one shown field), a text field and a
// "GO" button. It filters nothing itself: Enter or "GO" emits requestSearch(field, text), where
// field is a property name or "_All_".
class YVQTGUI_EXPORT YVQSearch : public YVQWidget
{
    Q_OBJECT
public:
    explicit YVQSearch(QWidget *parent = nullptr);

    // Field name to shown title; the chooser lists them ordered by field name.
    void setTitleData(QMap<QString, QString> &titles);
    // "All" plus the record's shown properties, titled by their aliases. Null changes nothing.
    void setTitleData(YVQDtoObject *record);
    QMap<QString, QString> titleData() const;

signals:
    void requestSearch(QString field, QString text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void searchBtnClicked();

private:
    void initUI();
    void refreshUI();

    QMap<QString, QString> m_titles;
    QHBoxLayout *m_layout = nullptr;
    YVQComboBox *m_fieldChooser = nullptr;
    YVQLineEdit *m_textEdit = nullptr;
    YVQPushButton *m_goButton = nullptr;
};

#endif
