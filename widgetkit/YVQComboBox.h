#ifndef YVQCOMBOBOX_H
#define YVQCOMBOBOX_H

#include "yvqtgui_global.h"

#include <QComboBox>

class QStyleOptionComboBox;
class YVQDtoModel;

// A combo box that shows one column of a record model and selects and reports its entries by the
// record key (item data role Qt::UserRole + 1). Its sticky modified flag is set by
// currentIndexChangedSlot() for a caller that connects it (as the other input widgets').
// However long its choices, it asks for no more than widthCap(), so that the dialog it stands in
// stays on a laptop's screen: a choice too long for it is shown elided, whole in its tooltip and in
// its drop-down list, which takes the width of its longest choice within the screen.
class YVQTGUI_EXPORT YVQComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit YVQComboBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The widest the box asks to be: a quarter of its screen's width, or less where the box is
    // held to a number of characters.
    int widthCap() const;
    // Asks for no more than the width of so many characters (its arrow besides), so that a long
    // choice leaves the dialog at its size and elides in the box, while a choice of no more
    // characters shows whole, however wide its letters; 0: the quarter screen.
    void setWidthInCharacters(int characters);
    int widthInCharacters() const;
    // Whether the chosen entry is too long for the box, and so shown elided.
    bool elidesChoice() const;
    void showPopup() override;

    bool isModify() const;

    // Binds a record model (not owned) and shows the given column; a column past the end shows the
    // last one. A null model changes nothing.
    void setDtoModel(YVQDtoModel *model, int column);
    // Binds a record model and shows the column at the named property's index.
    void setDtoModel(YVQDtoModel *model, const QString &propertyName);
    // The record key of the current entry, or empty text.
    QString getSelectedItemValue() const;
    // Makes the first entry with this record key current and returns its row; -1 when none has it.
    int selectItem(const QString &key);

public slots:
    void currentIndexChangedSlot(int index);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the box writes the chosen entry's text.
    int textRoom(const QStyleOptionComboBox &option) const;

    YVQDtoModel *m_model = nullptr;
    int m_modify = 0;
    int m_characters = 0;
};

#endif
