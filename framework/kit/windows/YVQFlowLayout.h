#ifndef YVQFLOWLAYOUT_H
#define YVQFLOWLAYOUT_H

#include "yvqtcore_global.h"

#include <QLayout>
#include <QList>

// Items side by side, each at its size hint, going on to a new row where the width runs out: a
// row of captions too long for a narrow window shows every caption whole on two rows rather than
// cutting them. Its height follows its width.
class YVQTCORE_EXPORT YVQFlowLayout : public QLayout
{
public:
    explicit YVQFlowLayout(QWidget *parent = nullptr);
    ~YVQFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out within the rectangle (moving them when asked) and returns the height
    // they take.
    int place(const QRect &rect, bool move) const;
    // The spacing between items, none where the style gives none.
    int gap() const;

    QList<QLayoutItem *> m_items;
};

#endif
