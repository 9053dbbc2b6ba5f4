#include "YVQComboBox.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

YVQComboBox::YVQComboBox(QWidget *parent)
    : QComboBox(parent)
{}

QSize YVQComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    size.setWidth(qMin(size.width(), widthCap()));
    return size;
}

QSize YVQComboBox::minimumSizeHint() const
{
    // Its choices' width would hold its whole form (and the form's dialog) at least as wide.
    QSize size = QComboBox::minimumSizeHint();
    size.setWidth(qMin(size.width(), widthCap()));
    return size;
}

int YVQComboBox::widthCap() const
{
    const int quarter = screen()->availableGeometry().width() / 4;
    if (m_characters <= 0)
        return quarter;
    // As many average characters, or the widest choice of no more characters ("Spare-part
    // warehouse" is wider than twenty average ones); as the style sizes a box around a text.
    int width = fontMetrics().averageCharWidth() * m_characters;
    for (int i = 0; i < count(); ++i) {
        const QString choice = itemText(i);
        if (choice.size() <= m_characters)
            width = qMax(width, fontMetrics().horizontalAdvance(choice));
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(width, fontMetrics().height());
    return qMin(quarter, style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width());
}

void YVQComboBox::setWidthInCharacters(int characters)
{
    m_characters = characters;
    updateGeometry();
}

int YVQComboBox::widthInCharacters() const
{
    return m_characters;
}

int YVQComboBox::textRoom(const QStyleOptionComboBox &option) const
{
    // As the style writes the label: within the edit field less a pixel each side, after the icon.
    int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    return room;
}

bool YVQComboBox::elidesChoice() const
{
    if (isEditable() || currentIndex() < 0)
        return false;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return fontMetrics().horizontalAdvance(option.currentText) > textRoom(option);
}

void YVQComboBox::showPopup()
{
    QComboBox::showPopup();
    // The list takes the width of its longest choice: however long, it stays on the screen.
    QWidget *list = view()->window();
    const QRect room = list->screen()->availableGeometry();
    QRect place = list->geometry();
    place.setWidth(qMin(place.width(), room.width()));
    place.moveLeft(qBound(room.left(), place.left(), room.right() + 1 - place.width()));
    if (place != list->geometry())
        list->setGeometry(place);
}

bool YVQComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && elidesChoice()) {
        // The whole choice, above what the box's own tip says.
        const QString tip = toolTip().isEmpty() ? currentText() : currentText() + QLatin1Char('\n') + toolTip();
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
        return true;
    }
    return QComboBox::event(event);
}

void YVQComboBox::paintEvent(QPaintEvent *event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    // As the combo box paints itself, with the chosen text elided where it is too long.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, textRoom(option));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool YVQComboBox::isModify() const
{
    return m_modify == 1;
}

void YVQComboBox::currentIndexChangedSlot(int)
{
    m_modify = 1;
}

void YVQComboBox::setDtoModel(YVQDtoModel *model, int column)
{
    if (!model)
        return;
    if (column >= model->columnCount())
        column = model->columnCount() - 1;
    setModel(model);
    setModelColumn(column);
    m_model = model;
}

void YVQComboBox::setDtoModel(YVQDtoModel *model, const QString &propertyName)
{
    if (!model || !model->getDtoObject())
        return;
    const int index = model->getDtoObject()->getPropertyIndex(propertyName);
    if (index < 0)
        return;
    setModel(model);
    setModelColumn(index);
    m_model = model;
}

QString YVQComboBox::getSelectedItemValue() const
{
    if (!m_model || currentIndex() < 0)
        return QString();
    const QModelIndex index = m_model->index(currentIndex(), 0);
    if (!index.isValid())
        return QString();
    return index.data(YVQDtoModel::KeyRole).toString();
}

int YVQComboBox::selectItem(const QString &key)
{
    if (m_model) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex index = m_model->index(row, 0);
            if (index.isValid() && index.data(YVQDtoModel::KeyRole).toString() == key) {
                setCurrentIndex(row);
                return row;
            }
        }
    }
    setCurrentIndex(-1);
    return -1;
}
