/*
 * Builds the search row and turns its state into a requestSearch signal. Both setTitleData
 * overloads replace the title map and call refreshUI, which rebuilds the chooser with the title as
 * text and the field name as item data. The button and the Enter key both end in searchBtnClicked,
 * which reads that data back.
 */
#include "YVQSearch.h"

#include "YVQComboBox.h"
#include "YVQLineEdit.h"
#include "YVQPushButton.h"

#include <YVQDtoObject.h>

#include <QHBoxLayout>
#include <QKeyEvent>

YVQSearch::YVQSearch(QWidget *parent)
    : YVQWidget(parent)
{
    initUI();
}

void YVQSearch::initUI()
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    m_fieldChooser = new YVQComboBox(this);
    m_fieldChooser->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_fieldChooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_textEdit = new YVQLineEdit(this);
    m_textEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_goButton = new YVQPushButton(this);
    m_goButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_goButton->setText(tr("GO"));
    m_layout->addWidget(m_fieldChooser);
    m_layout->addWidget(m_textEdit);
    m_layout->addWidget(m_goButton);
    connect(m_goButton, &QPushButton::clicked, this, &YVQSearch::searchBtnClicked);
}

void YVQSearch::setTitleData(QMap<QString, QString> &titles)
{
    // The map is copied, so later changes to the caller's map do not reach the chooser.
    m_titles = titles;
    refreshUI();
}

void YVQSearch::setTitleData(YVQDtoObject *record)
{
    if (!record)
        return;
    const QStringList shown = record->getShowProperties();
    const QMap<QString, QString> aliases = record->getPropertyAlias();
    m_titles.clear();
    // The map sorts by key: "_All_" comes before names starting with a lower-case letter, but
    // after those starting with a capital or a digit.
    m_titles.insert(QStringLiteral("_All_"), tr("All"));
    for (const QString &name : shown) {
        // A property without an alias is shown under its own name.
        const QString alias = aliases.value(name);
        m_titles.insert(name, alias.isEmpty() ? name : alias);
    }
    refreshUI();
}

QMap<QString, QString> YVQSearch::titleData() const
{
    return m_titles;
}

void YVQSearch::refreshUI()
{
    m_fieldChooser->clear();
    for (auto it = m_titles.cbegin(); it != m_titles.cend(); ++it)
        m_fieldChooser->addItem(it.value(), it.key());
    // New titles also drop the text typed so far, and the selection goes back to the first entry.
    m_textEdit->clear();
    if (m_fieldChooser->count() > 0)
        m_fieldChooser->setCurrentIndex(0);
}

void YVQSearch::searchBtnClicked()
{
    // An empty chooser has no current item, and the signal then carries an empty field name.
    const QString field =
        m_fieldChooser->currentIndex() < 0 ? QString() : m_fieldChooser->currentData().toString();
    emit requestSearch(field, m_textEdit->text());
}

void YVQSearch::keyPressEvent(QKeyEvent *event)
{
    // QLineEdit does not accept Enter, so the key press travels up to this parent widget.
    if (event->matches(QKeySequence::InsertParagraphSeparator))
        searchBtnClicked();
}
