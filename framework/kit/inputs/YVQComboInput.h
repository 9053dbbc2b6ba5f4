#ifndef YVQCOMBOINPUT_H
#define YVQCOMBOINPUT_H

#include "YVQInput.h"

#include <QVariantList>

// A choice among records (YVQComboBox): its value is the key of the chosen entry. Its choices are
// the records of a lookup's answer (its filter, less what it withholds); one is chosen once they
// arrive: the preselected, else the default of a new record, else the first where the field says
// so. The box asks for the width of its longest choice, also when they arrive after it is shown,
// up to the width a box takes at most (YVQComboBox::widthCap()).
class YVQTCORE_EXPORT YVQComboInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

    const YVQLookupSpec *lookup() const override;
    bool takeChoices(YVQInputForm &form, const QVariant &answer) override;
    bool keepStored(const QString &stored) override;
    void preselect() override;

    // Fills a combo input with the records of an answer, made like the lookup's record, keyed and
    // named by its properties, with nothing chosen. False when the input is no YVQComboBox or the
    // answer holds no list.
    static bool fill(QWidget *input, const YVQLookupSpec &lookup, const QVariant &answer);

protected:
    QWidget *make(YVQInputForm &form) override;

private:
    // The records of a lookup's answer the input offers (its filter, less what it withholds).
    static QVariant offeredChoices(const YVQLookupSpec &lookup, const QVariant &answer);

    // The lookup's answer, and what the input offers of it (once it is in).
    QVariant m_answer;
    QVariantList m_offered;
    bool m_answered = false;
};

#endif
