#ifndef YVQFORMGROUPS_H
#define YVQFORMGROUPS_H

#include "YVQFieldSpec.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QGridLayout;
class QGroupBox;
class QTabWidget;
class QWidget;
class YVQPushButton;

// The titled boxes and the pages of a form or detail (YVQFormGroup): built into a layout of the
// form, each with its grid, the pages as tabs of one tab widget above the boxes; the boxes declared
// folded are hidden behind a checkable ">>" button ("foldToggle")
// below them, which shows them as "<<" and hides them again. A form that is a window of its own
// takes the size its content asks for whenever the folded boxes appear or go.
class YVQFormGroups : public QObject
{
    Q_OBJECT
public:
    // The boxes go into the layout at the index (-1: at its end); their titles are translated as
    // the form translates its captions.
    YVQFormGroups(const QList<YVQFormGroup> &groups, const std::function<QString(const QString &)> &translate,
                  QWidget *form, QBoxLayout *into, int at = -1);

    // The grid of a box; null for an id no box has.
    QGridLayout *grid(const QString &id) const;
    QGroupBox *box(const QString &id) const;
    // The tab widget of the pages; null without pages.
    QTabWidget *pages() const;
    YVQPushButton *toggle() const;
    // Shows (on) or hides the folded boxes of the form, as its ">>" button does; a form without
    // folded boxes stays as it is.
    static void unfoldIn(QWidget *form, bool on);

private:
    void unfold(bool on);

    QWidget *m_form = nullptr;
    QList<YVQFormGroup> m_groups;
    QMap<QString, QGroupBox *> m_boxes;
    QMap<QString, QGridLayout *> m_grids;
    QTabWidget *m_pages = nullptr;
    YVQPushButton *m_toggle = nullptr;
    // The form's size before the folded boxes were first shown.
    QSize m_foldedSize;
    QBoxLayout *m_columns = nullptr;
    QList<int> m_foldedColumns;
};

#endif
