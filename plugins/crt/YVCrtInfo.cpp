/*
 * Shows one certificate's details in a read-only card. The table in family() gives the request and
 * the fields, and the base class lays them out. The answer comes back through reply(), which takes
 * the detail request itself and passes others to the base; a good answer goes on to fillDetail(),
 * and fillFields() adds the wording for a missing due date.
 */
#include "YVCrtInfo.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include "YVQMessageBox.h"

#include <YVQDtoRtn.h>

#include "CrtCompleteInfo.h"

YVQRecordFamily YVCrtInfo::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.record = [] {
        return new CrtCompleteInfo;
    };
    f.keyProperty = QStringLiteral("crtNo");
    f.detailGet = {QStringLiteral("YVCrtInfo_GetCrt"), QStringLiteral("crtCompleteInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVCrtInfo", "Failed to get the certificate's detail info.");
    f.detailFields = {
        YVQFieldSpec::line("crtNo", QT_TRANSLATE_NOOP("YVCrtInfo", "Crt. No.")).at(0, 0),
        YVQFieldSpec::line("crtCd", QT_TRANSLATE_NOOP("YVCrtInfo", "Crt. Code")).at(0, 2),
        YVQFieldSpec::line("crtName", QT_TRANSLATE_NOOP("YVCrtInfo", "Chinese Name")).at(1, 0),
        YVQFieldSpec::line("crtNameEn", QT_TRANSLATE_NOOP("YVCrtInfo", "English Name")).at(1, 2),
        YVQFieldSpec::line("crtCharge", QT_TRANSLATE_NOOP("YVCrtInfo", "Charger")).at(2, 0),
        YVQFieldSpec::line("crtOwnerName", QT_TRANSLATE_NOOP("YVCrtInfo", "Owner")).at(2, 2),
        YVQFieldSpec::line("stdName", QT_TRANSLATE_NOOP("YVCrtInfo", "Crt. Type")).at(3, 0),
        YVQFieldSpec::line("crtStatusName", QT_TRANSLATE_NOOP("YVCrtInfo", "Crt. Status")).at(3, 2),
        YVQFieldSpec::line("crtWarrantOrgName", QT_TRANSLATE_NOOP("YVCrtInfo", "Warrant Org.")).at(4, 0),
        YVQFieldSpec::line("crtProvideOrgName", QT_TRANSLATE_NOOP("YVCrtInfo", "Issue Org.")).at(4, 2),
        YVQFieldSpec::line("crtLastInspDate", QT_TRANSLATE_NOOP("YVCrtInfo", "Issue Date")).at(5, 0),
        YVQFieldSpec::line("crtInvalidateDate", QT_TRANSLATE_NOOP("YVCrtInfo", "Due Date")).at(5, 2),
        YVQFieldSpec::line("crtKeepPlace", QT_TRANSLATE_NOOP("YVCrtInfo", "Keep Place")).at(6, 0),
        YVQFieldSpec::memo("crtMemo", QT_TRANSLATE_NOOP("YVCrtInfo", "Remark")).at(7, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

// Handles the detail answer here so that a failure can show the server's message before the card
// is cleared.
void YVCrtInfo::reply(QString requestId, YVQReply *reply)
{
    if (requestId != family().detailGet.id) {
        YVQRecordDetailPane::reply(requestId, reply);
        return;
    }
    // An answer that is not accepted is dropped before its status is read, so it neither shows a
    // message nor changes the card.
    if (!requests()->accept(requestId, reply))
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        // Stands in when the answer carries no return object, so the message box gets a valid
        // pointer; it lives until the block ends.
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        // Comes after the message, so the server's word is shown before the card changes.
        clearDetail(true);
        return;
    }
    fillDetail(reply->bodyData());
}

YVCrtInfo::YVCrtInfo(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, family())
{
    setObjectName(QStringLiteral("crtInfo"));
}

// The base fills the fields first; the other way round it would write the empty date over the text
// set here. The test reads the record and not the field, so it does not depend on how the field
// shows a date.
void YVCrtInfo::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    // No due date: the certificate is in force for good.
    if (record.getPropertyValue(QStringLiteral("crtInvalidateDate")).toString().isEmpty())
        YVQFieldBinding::setValue(field(QStringLiteral("crtInvalidateDate")), tr("effictive forever"));
}

namespace {

const YVQFamilyJoin<YVCrtInfo> joinInfo(&YVCrtInfo::family);

} // namespace
