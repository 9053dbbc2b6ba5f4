#ifndef YVQTRANSITIONDIALOG_H
#define YVQTRANSITIONDIALOG_H

#include "YVQRecordDialog.h"
#include "YVQWorkflow.h"
#include "yvqtcore_global.h"

// The dialog of a transition: its save is the transition's request for one record (the record's
// key, its work item where the transition names one, the transition's fixed parameters and the
// dialog's inputs, all under plain names), sent once the checks have passed and the transition's
// question, if any, is answered Yes. A failed request keeps the dialog open as it was; success
// shows the transition's text, closes the dialog and reports the key (updatedSignal).
//
// Either the comment dialog of a Comment transition (one required text, starting with the
// transition's comment, or the comment the record holds where the transition reads it, which Reset
// brings back), or a module's form (a Form transition): the
// form's family gives the inputs, the checks and the load of the record (a form without a load
// starts from its record's empty values).
class YVQTCORE_EXPORT YVQTransitionDialog : public YVQRecordDialog
{
    Q_OBJECT
public:
    // The comment dialog; initialComment: the comment's starting text, translated (empty: the
    // transition's, translated in this class's context).
    YVQTransitionDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                        const YVQTransition &transition, const QString &key, const QString &workItem,
                        const QString &initialComment = QString());
    // context: what the form's declarations read (YVQValueSpec::context).
    YVQTransitionDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                        const YVQTransition &transition, const QString &key, const QString &workItem,
                        const YVQRecordFamily &form, const QMap<QString, QString> &context = {});

    const YVQTransition &transition() const;
    QString workItem() const;

public slots:
    void resetInput() override;

protected:
    // The stored comment is read first, where the transition names its request.
    void loadInfo() override;
    void otherReply(const QString &requestId, YVQReply *reply) override;
    bool validate() override;
    QMap<QString, QString> saveParams() const override;

private:
    static YVQRecordFamily formFamily(const YVQTransition &transition, YVQRecordFamily form);
    static YVQRecordFamily commentFamily(const YVQTransition &transition, const QString &initial);

    YVQTransition m_transition;
    QString m_workItem;
    QString m_initialComment;
};

#endif
