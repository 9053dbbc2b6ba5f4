#ifndef YVQPICKFIELDINPUT_H
#define YVQPICKFIELDINPUT_H

#include "YVQInput.h"

// The framework's pick field (YVQSelect) of a picker by request: its value is the picked record's
// key, it shows the name, and its pick list, filled by the request through the owner window,
// shows the picker's columns. A pick hands the picker's values back into the form.
class YVQTCORE_EXPORT YVQPickFieldInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

    QStringList savedProperties() const override;
    const YVQFieldPicker *picker() const override;

protected:
    QWidget *make(YVQInputForm &form) override;

private:
    QString title(YVQInputForm &form, const QString &source) const;
};

#endif
