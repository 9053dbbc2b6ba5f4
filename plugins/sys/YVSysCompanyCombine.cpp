/*
 * Shows and saves one company record in an embedded form, and tells whether leaving would lose
 * input. companyFamily() describes the requests, inputs and check; the form hands that description
 * to its dialog base with the session's company number as key. Two snapshots of the inputs do the
 * tracking: m_stored is taken once a record is shown, m_sent when the inputs go to the record. A
 * successful edit reply turns m_sent into m_stored, which resetInput() restores and
 * hasUnsavedInput() compares with.
 */
#include "YVSysCompanyCombine.h"

#include "OrgCompanyInfo.h"
#include "YVQAction.h"
#include "YVQEditToolBar.h"
#include "YVQFieldBinding.h"
#include "YVQMessageBox.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"
#include "YVQSession.h"
#include "YVSysMainWin.h"

#include <QMessageBox>
#include <QVBoxLayout>

// Sets its own layout and does not call assemble(). Doing both would give one widget two layouts,
// which Qt refuses.
YVSysCompanyCombine::YVSysCompanyCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("company"), owner, parent)
{
    m_form = new YVSysCompany(owner, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
}

YVSysCompany *YVSysCompanyCombine::form() const
{
    return m_form;
}

bool YVSysCompanyCombine::mayLeave()
{
    if (!m_form || !m_form->hasUnsavedInput())
        return true;
    // No is the preset button, and an answer other than Yes keeps the pane.
    const int answer = YVQMessageBox::question(
        this, tr("Confirm"), tr("The company information has been changed and not saved. Leave it anyway?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

YVQRecordFamily YVSysCompanyCombine::companyFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("COMPANY_FORM");
    f.record = [] {
        return new OrgCompanyInfo;
    };
    f.keyProperty = QStringLiteral("companyNo");
    f.dialogGet = {QStringLiteral("YVSysCompany_GetCompanyInfo"), QStringLiteral("orgCompanyInfoList")};
    f.dialogEdit = {QStringLiteral("YVSysCompany_EditCompanyInfo"), QString()};
    f.edited = QT_TRANSLATE_NOOP("YVSysCompany", "A company has been edited successfully.");
    f.inputs = {
        YVQFieldSpec::line("companyName", QT_TRANSLATE_NOOP("YVSysCompany", "Company Name"))
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysCompany", "Please input the company name.")),
        YVQFieldSpec::line("companyNameEn", QT_TRANSLATE_NOOP("YVSysCompany", "Company Name_En"))
            .at(0, 2)
            .tip(QT_TRANSLATE_NOOP("YVSysCompany", "Please input the company name_En.")),
        YVQFieldSpec::line("companyNameShort", QT_TRANSLATE_NOOP("YVSysCompany", "Company Short Name"))
            .at(1, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysCompany", "Please input the company short name.")),
        YVQFieldSpec::line("companyLegalPerson", QT_TRANSLATE_NOOP("YVSysCompany", "Legal Person"))
            .at(1, 2)
            .tip(QT_TRANSLATE_NOOP("YVSysCompany", "Please input the legal person.")),
        YVQFieldSpec::memo("companyLocation", QT_TRANSLATE_NOOP("YVSysCompany", "Location"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysCompany", "Please input company location."))
            .atMostHigh(60),
        YVQFieldSpec::memo("companyTel", QT_TRANSLATE_NOOP("YVSysCompany", "Telephone"))
            .at(3, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysCompany", "Please input the telephone number of company."))
            .atMostHigh(60),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCompany", "Memo"))
            .at(4, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysCompany", "Please input the memo."))
            .atMostHigh(60)};
    f.checks = {YVQCheckSpec::notEmpty("companyName",
                                       QT_TRANSLATE_NOOP("YVSysCompany", "Please input the company name."))};
    f.resetFocus = QStringLiteral("companyName");
    f.options = YVQRecordFamily::EditSendsKey;
    return f;
}

namespace {
// Read once, as an argument of the form's base constructor, so a session value that changes later
// does not change the key of a form already built.
QString sessionCompany()
{
    return YVQSession::sessionValue(QStringLiteral("COMPANY_NO"));
}
} // namespace

YVSysCompany::YVSysCompany(YVQAppWinBase *owner, QWidget *parent)
    : YVSysDialogBase(staticMetaObject, owner, parent, Embedded, sessionCompany(),
                      YVSysCompanyCombine::companyFamily())
{
    // The form sits in a pane of the settings window and takes its rights: Save needs the save
    // right, Reset only shows what was stored.
    const QString window = YVSysMainWin::windowCode();
    // The lookup needs the generic name, so it has to come before the rename. The new name joins
    // the window code, the text also used as rightsPane in companyFamily(), and the action; keep
    // the two texts the same.
    if (YVQAction *save = editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_SAVE")))
        save->setObjectName(window + QStringLiteral("_COMPANY_FORM_SAVE"));
    if (YVQAction *reset = editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_RESET")))
        reset->setObjectName(window + QStringLiteral("_COMPANY_FORM_RESET"));
}

QMap<QString, QString> YVSysCompany::inputValues() const
{
    QMap<QString, QString> values;
    for (const QString &property : properties())
        values.insert(property, YVQFieldBinding::value(input(property)));
    return values;
}

void YVSysCompany::exchangeData(bool toRecord)
{
    // The base has to run first: on a load it fills the inputs, and the snapshot below must see
    // the new values.
    YVSysDialogBase::exchangeData(toRecord);
    if (toRecord) {
        m_sent = inputValues();
    } else {
        m_stored = inputValues();
        m_loaded = true;
        // The record is in: the user starts at its first field.
        if (QWidget *name = input(QStringLiteral("companyName")))
            name->setFocus();
    }
}

bool YVSysCompany::hasUnsavedInput() const
{
    // Before the first load m_stored is empty while the inputs already report values, even if
    // blank. Without m_loaded an untouched form would count as changed.
    return m_loaded && inputValues() != m_stored;
}

void YVSysCompany::reply(QString requestId, YVQReply *reply)
{
    // Decided before the base handles the reply, so the reply is not read again afterwards. The id
    // comparison keeps a load reply from replacing m_stored with m_sent, which is empty until a
    // save.
    const bool saved = reply && requestId == family().dialogEdit.id && reply->rtnStatus() == YVQReplySuccess;
    YVSysDialogBase::reply(requestId, reply);
    // The sent values count, not the current ones: if "B" was sent and the user has typed "C"
    // since, m_stored becomes "B" and the form still has unsaved input.
    if (saved)
        m_stored = m_sent;
}

void YVSysCompany::resetInput()
{
    // The values stored on the server, not those of a save that failed.
    for (auto it = m_stored.cbegin(); it != m_stored.cend(); ++it)
        YVQFieldBinding::setValue(input(it.key()), it.value());
    if (QWidget *name = input(QStringLiteral("companyName")))
        name->setFocus();
}

namespace {

const YVSysFamilyJoin<YVSysCompany> joinCompany(&YVSysCompanyCombine::companyFamily);

} // namespace
