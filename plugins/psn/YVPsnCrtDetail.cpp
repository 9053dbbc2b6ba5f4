/*
 * Builds a read-only form for one crew certificate and registers it with the application's record
 * families. family() returns the whole form as data: record type, key, server request and the grid
 * of captioned fields. The constructor gives that data to the generic detail pane, and the object
 * at the end registers the same function, so both work from one definition.
 */
#include "YVPsnCrtDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "PsnCertInfo.h"

YVQRecordFamily YVPsnCrtDetail::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.record = [] {
        return new PsnCertInfo;
    };
    f.keyProperty = QStringLiteral("psnCertNo");
    f.detailGet = {QStringLiteral("YVPsnCrtDetail_GetPsnCrtDetail"), QStringLiteral("psnCertInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVPsnCrtDetail", "Failed to get the crew certificate info detail info.");
    // Captions arrive here as untranslated source texts, because QT_TRANSLATE_NOOP only marks them
    // for the translation files.
    const auto line = [](const char *property, const char *caption, int row, int column) {
        return YVQFieldSpec::line(QLatin1String(property), QLatin1String(caption)).at(row, column);
    };
    // Fields start in column 0 or 2, two to a row down to row 3. The image path and the remark
    // each have a row of their own.
    f.detailFields = {
        line("certTypeName", QT_TRANSLATE_NOOP("YVPsnCrtDetail", "Certificate Type"), 0, 0),
        line("psnCertCd", QT_TRANSLATE_NOOP("YVPsnCrtDetail", "Certificate Code"), 0, 2),
        line("empName", QT_TRANSLATE_NOOP("YVPsnCrtDetail", "Crew Name"), 1, 0),
        line("certIssueDate", QT_TRANSLATE_NOOP("YVPsnCrtDetail", "Issue Date"), 1, 2),
        line("certIssuePlace", QT_TRANSLATE_NOOP("YVPsnCrtDetail", "Issue Place"), 2, 0),
        line("validityStDate", QT_TRANSLATE_NOOP("YVPsnCrtDetail", "Validity Start Date"), 2, 2),
        line("validityEdDate", QT_TRANSLATE_NOOP("YVPsnCrtDetail", "Validity End Date"), 3, 0),
        line("certInnerCd", QT_TRANSLATE_NOOP("YVPsnCrtDetail", "File Code"), 3, 2),
        line("certImagePath", QT_TRANSLATE_NOOP("YVPsnCrtDetail", "Image Path"), 4, 0),
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnCrtDetail", "Remark")).at(5, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

YVPsnCrtDetail::YVPsnCrtDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, family())
{
    setObjectName(QStringLiteral("psnCrtDetail"));
    setWindowTitle(tr("Crew Certificate Detail Info"));
}

namespace {

const YVQFamilyJoin<YVPsnCrtDetail> joinCrtDetail(&YVPsnCrtDetail::family);

} // namespace
