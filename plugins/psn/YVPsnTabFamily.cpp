/*
 * Builds the part of a family that the employee's record tabs share; the caller takes the returned
 * value and fills in its own record, key, server calls and texts. The employee number runs through
 * as "empNo": the list takes it from upstream and puts it into the dialog's context, from which
 * the dialog's parameters read it.
 */
#include "YVPsnTabFamily.h"

#include "YVQFieldBinding.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"

namespace YVPsnTabFamily {

YVQRecordFamily list(const QString &pane, const QByteArray &textContext)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.textContext = textContext;
    f.rightsWindow = QStringLiteral("PSN_INFO");
    f.rightsPane = pane;
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("empNo")};
    // Its dialog gets the employee the tab shows.
    f.dialogContext = {{QStringLiteral("empNo"), YVQValueSpec::listValue(QStringLiteral("empNo"))}};
    // Until an employee is handed over there is no "empNo" to load by.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVQRecordFamily dialog(const QByteArray &textContext)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.textContext = textContext;
    f.addParams = {{QStringLiteral("empNo"), YVQValueSpec::context(QStringLiteral("empNo"))}};
    // A record is read as the employee's: the server finds none of another employee.
    f.getParams = f.addParams;
    f.options = YVQRecordFamily::EditSendsKey | YVQRecordFamily::CopyBeforeChecks;
    return f;
}

YVQFieldSpec line(const char *property, const char *caption, const char *tip, int bytes)
{
    // The limit applies twice, to bytes and to characters: with 100, 34 characters of three bytes
    // each match the pattern but make 102 bytes.
    return YVQFieldSpec::line(QLatin1String(property), QLatin1String(caption))
        .bytes(bytes)
        .matching(QStringLiteral("^.{0,%1}$").arg(bytes))
        .tip(QLatin1String(tip));
}

QDate dateOf(QWidget *dialog, const char *property)
{
    // A widget of another class, or text not in the form yyyy-MM-dd, gives an invalid date, so
    // callers test isValid() before they compare.
    const auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    return form ? QDate::fromString(YVQFieldBinding::value(form->input(QLatin1String(property))),
                                    QStringLiteral("yyyy-MM-dd"))
                : QDate();
}

QMap<QString, QString> employeeContext(const QString &empNo)
{
    return {{QStringLiteral("empNo"), empNo}};
}

} // namespace YVPsnTabFamily
