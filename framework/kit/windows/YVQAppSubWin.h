#ifndef YVQAPPSUBWIN_H
#define YVQAPPSUBWIN_H

#include "YVQAppSubWinBase.h"

#include <QHash>

class QLayout;
class QVBoxLayout;
class YVQLabel;
class YVQStatusBar;

// The standard dialog frame: one content (a layout or a widget) over a status bar that shows the
// dialog's status tips, and the edit tracking dialogs build getSaveOrNot() on:
//   fill the inputs (set-up, defaults, the replies that fill them), call setInitValue() to take
//   their values, then contentIsModify() answers whether some input now holds another value. An
//   input changed and changed back is unchanged. The inputs of a list pane embedded in the window
//   (its search field, its paging) are the pane's and never count, nor does a control that only
//   changes what the form shows (marked with the property ShowsOnly, as the folded boxes' ">>").
class YVQTCORE_EXPORT YVQAppSubWin : public YVQAppSubWinBase
{
    Q_OBJECT
public:
    static const char *const ShowsOnly;

    explicit YVQAppSubWin(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~YVQAppSubWin() override;

    void setAppLayout(QLayout *layout);
    void setAppWidget(QWidget *widget);
    QWidget *appWidget() const;
    QLayout *appLayout() const;

    void setStatusText(const QString &text);
    void hideStatusBar();

    void setInitValue();
    bool contentIsModify();

protected:
    bool event(QEvent *event) override;

private:
    void initUI();
    void setContent(QObject *content);

    QVBoxLayout *m_mainLayout = nullptr;
    YVQStatusBar *m_statusBar = nullptr;
    YVQLabel *m_statusLabel = nullptr;
    QObject *m_content = nullptr;
    QList<QWidget *> inputs() const;

    QHash<const QWidget *, QString> m_initial;
};

#endif
