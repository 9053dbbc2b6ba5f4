/*
 * Describes a company picker and turns its result into a plain signal. pickerSpec() combines a
 * small record family, for the list, with the window's texts and commands; on a pick, the
 * constructor's lambda takes the company number out of the values and emits it.
 */
#include "YVMtrCorpList.h"

#include "OrgCompanyInfo.h"
#include "YVQRecordFamily.h"

YVQPickerSpec YVMtrCorpList::pickerSpec()
{
    // This family fills in just what a list to choose from needs: no dialog, inputs or delete
    // request.
    YVQRecordFamily f;
    f.module = QStringLiteral("mtr");
    f.textContext = "YVMtrCorpList";
    f.record = [] {
        return new OrgCompanyInfo;
    };
    // The company's number is what the company field asks for.
    f.keyProperty = QStringLiteral("companyNo");
    f.columns = {YVQColumnSpec("companyNo", QT_TRANSLATE_NOOP("YVMtrCorpList", "Company Number")).wide(120),
                 YVQColumnSpec("companyName", QT_TRANSLATE_NOOP("YVMtrCorpList", "Company Name")).wide(220)};
    f.listGet = {QStringLiteral("YVMtrCorpList_GetCorpList"), QStringLiteral("orgCompanyInfoList")};

    YVQPickerSpec s;
    s.textContext = "YVMtrCorpList";
    s.title = QT_TRANSLATE_NOOP("YVMtrCorpList", "Company Choose");
    s.size = QSize(400, 300);
    s.list = YVQPickerSpec::familyList(f, QStringLiteral("mtrCorpCompanies"));
    // The picked lambda in the constructor reads this same name; if the two differ, it emits an
    // empty number.
    s.handBack = {QStringLiteral("companyNo")};
    s.missing = QT_TRANSLATE_NOOP("YVMtrCorpList", "Please select a company.");
    // This is the command's name, while the user reads okText, "OK".
    s.okName = QStringLiteral("YVQSYSACTION_RESET");
    s.okText = QT_TRANSLATE_NOOP("YVMtrCorpList", "OK");
    s.okIcon = QStringLiteral("search.png");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"), QT_TRANSLATE_NOOP("YVMtrCorpList", "Refresh"),
                  QStringLiteral("refresh.png")},
                 {QStringLiteral("YVQSYSACTION_PRINT"), QT_TRANSLATE_NOOP("YVMtrCorpList", "Print"),
                  QStringLiteral("print.png")}};
    return s;
}

YVMtrCorpList::YVMtrCorpList(YVQAppWinBase *callingWindow, QWidget *parent)
    : YVQPickerWin(callingWindow, parent, pickerSpec())
{
    setObjectName(QStringLiteral("mtrCorpList"));
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &company) {
        emit selectedItemChangedSignal(company.value(QStringLiteral("companyNo")).toString());
    });
}

// Takes the same path as OK, so it does not close without a selected company.
void YVMtrCorpList::closeWin()
{
    confirm();
}
