/*
 * Manages the drawings linked to a piece of equipment through four cooperating classes. The list
 * shows links, keyed by cbpNo, each pointing to a drawing by blueprintNo. Its dialog either
 * uploads a new picture and creates drawing and link together, or links a stored drawing chosen in
 * the picker; both ways end in updatedSignal, which carries the link's key. The preview asks for a
 * drawing's details first and downloads its picture with the path found there. Most behaviour is
 * declared in family functions, which the joins at the end register.
 */
#include "YVEquBlueprintList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQFileUpload.h"

#include "YVQAppMainWin.h"
#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"
#include "YVQSession.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQGraphPreview.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"
#include "YVQTextEdit.h"
#include "YVQToolButton.h"

#include "CmnBlueprint.h"
#include "EquCompBpInfo.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

// The dialog's file field uploads under the first id, and the preview passes the second to
// fetch().
const char *const YVEquBlueprintAdd::UploadRequest = "YVCmnFile_FileUpload";
const char *const YVEquBlueprintPreview::DownloadRequest = "YVEquBlueprintPreview_DownBlueprint";

namespace {
// Shared by two classes: the dialog uses the answer to fill its fields from a picked drawing, the
// preview to show the details and find the picture's path.
const YVQRequestSpec kDrawingPath(QStringLiteral("YVEquBlueprintPreview_GetBlueprintPath"),
                                  QStringLiteral("cmnBlueprintList"));
const YVQRequestSpec kInsertDrawing(QStringLiteral("YVEquBlueprintAdd_InsertBlueprint"),
                                    QStringLiteral("equAddCompBp"));
const YVQRequestSpec kLinkDrawing(QStringLiteral("YVEquBlueprintAdd_SelectBlueprint"),
                                  QStringLiteral("equCompBlueprint"));
// The width of the preview's picture.
constexpr int kPictureWidth = 800;

void showRtn(QWidget *parent, YVQReply *reply)
{
    // A reply may carry no rtn object; the empty one gives the message box something to show in
    // that case.
    YVQDtoRtn empty;
    YVQMessageBox::show(parent, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

} // namespace

// Describes the list of links. Two numbers must be kept apart: cbpNo identifies the row, that is
// the link, while blueprintNo identifies the drawing behind it, which preview and edit need.
YVQRecordFamily YVEquBlueprintList::drawingFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.rightsWindow = QStringLiteral("EQU");
    f.rightsPane = QStringLiteral("BLUEPRINTINFO_LIST");
    f.record = [] {
        return new EquCompBpInfo;
    };
    f.keyProperty = QStringLiteral("cbpNo");
    // blueprintNo is not a column, yet previewEquBlueprint() and dialogContext read it from the
    // row.
    f.bound = {QStringLiteral("blueprintCd"), QStringLiteral("blueprintNo")};
    f.columns = {
        YVQColumnSpec("blueprintCd", QT_TRANSLATE_NOOP("YVEquBlueprintList", "Blueprint Cd")).wide(235),
        YVQColumnSpec("blueprintName", QT_TRANSLATE_NOOP("YVEquBlueprintList", "Name")).wide(120),
        YVQColumnSpec("blueprintNameEn", QT_TRANSLATE_NOOP("YVEquBlueprintList", "English Name")).wide(180)};
    f.toolbar = {QStringLiteral("PREVIEW"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The equipment chosen upstream.
    f.upstreamParams = {QStringLiteral("compNo")};
    f.listGet = {QStringLiteral("YVEquBlueprintList_GetBlueList"), QStringLiteral("equCompBpInfoList")};
    f.listDelete = {QStringLiteral("YVEquBlueprintList_DelBlueprint")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVEquBlueprintList", "Please select a blueprint to edit");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVEquBlueprintList", "Please select a blueprint to delete");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVEquBlueprintList", "Are you sure to delete an blueprint?");
    f.deleted = QT_TRANSLATE_NOOP("YVEquBlueprintList", "Blueprint has been deleted successfully.");
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    // A new drawing is filed under the equipment on show; an edit names the drawing its row links.
    f.dialogContext = {{QStringLiteral("compNo"), YVQValueSpec::listValue(QStringLiteral("compNo"))},
                       {QStringLiteral("blueprintNo"), YVQValueSpec::row(QStringLiteral("blueprintNo"))}};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &c) -> YVQRecordDialog * {
        // Without equipment there is nothing to link a drawing to, so no dialog is made. The
        // constructor's last two arguments change meaning with the mode: for equipment "C7",
        // adding passes "C7" and an empty string; editing link "L3" to drawing "B9" passes "L3"
        // and "B9".
        const QString compNo = c.value(QStringLiteral("compNo"));
        if (compNo.isEmpty())
            return nullptr;
        if (mode == YVQRecordDialog::AddMode)
            return new YVEquBlueprintAdd(owner, owner, mode, compNo, QString());
        return new YVEquBlueprintAdd(owner, owner, mode, key, c.value(QStringLiteral("blueprintNo")));
    };
    return f;
}

YVEquBlueprintList::YVEquBlueprintList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("drawings"), owner, parent, drawingFamily())
{
    setObjectName(QStringLiteral("equBlueprintList"));
    if (YVQAction *preview = getToolbar()->findActionByName(QStringLiteral("PREVIEW"))) {
        preview->setText(tr("Preview"));
        connect(preview, &QAction::triggered, this, &YVEquBlueprintList::previewEquBlueprint);
    }
    getToolbar()->setEnabled(false);
}

void YVEquBlueprintList::changeByKey(QString compNo)
{
    // The parameter has to be set before the refresh, or the list would be read for the previous
    // equipment.
    setListParam(QStringLiteral("compNo"), compNo);
    refreshList();
}

void YVEquBlueprintList::previewEquBlueprint()
{
    const QString blueprintNo = getCurrentRowData().value(QStringLiteral("blueprintNo")).toString();
    if (blueprintNo.isEmpty()) {
        const QString text = tr("Please select a blueprint to preview");
        warn(text, text);
        return;
    }
    // The window deletes itself on close, so no pointer to it is kept; each call opens a new
    // preview.
    auto *preview = new YVEquBlueprintPreview(owningWindow(), this, blueprintNo);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    if (owningWindow())
        owningWindow()->addChildWin(preview);
    preview->show();
}

// Describes the dialog for one drawing. Adding sends a combined request that makes the drawing and
// its link, while reading and editing address the drawing alone. Linking a stored drawing is not
// covered here: saveInfo() handles that itself.
YVQRecordFamily YVEquBlueprintAdd::dialogFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new CmnBlueprint;
    };
    f.keyProperty = QStringLiteral("blueprintNo");
    f.dialogGet = {QStringLiteral("YVEquBlueprintAdd_GetBlueprintInfo"), QStringLiteral("cmnBlueprintList")};
    f.dialogEdit = {QStringLiteral("YVEquBlueprintAdd_EditBlueprint"), QStringLiteral("equAddCompBp")};
    // A new picture makes a drawing and links it to the equipment in one request; the list then
    // shows the link.
    f.dialogAdd = kInsertDrawing;
    // compNo is taken from the context map built in the constructor, which fills it in add mode
    // only.
    f.addParams = {{QStringLiteral("compNo"), YVQValueSpec::context(QStringLiteral("compNo"))},
                   {QStringLiteral("bluetypeCd"), YVQValueSpec::fixed(QStringLiteral("100001"))}};
    // The answer to an add is read for the link's key and not the drawing's number, because the
    // list identifies its rows by cbpNo.
    f.addedKeyAnswer = QStringLiteral("cbpNo");
    f.added = QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "New blueprint has been added successfully.");
    // The dialog's key is the link; the drawing is read and saved by its own number.
    f.getKey = YVQValueSpec::context(QStringLiteral("blueprintNo"));
    f.editParams = {{QStringLiteral("blueprintNo"), YVQValueSpec::context(QStringLiteral("blueprintNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Add Blueprint");
    f.editTitle = QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Edit Blueprint");
    f.edited = QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Blueprint has been edited successfully.");
    // The pattern also accepts an empty text, so it does not make a field mandatory: blueprintName
    // adds required() for that, while blueprintNameEn stays optional.
    const QString text100 = QStringLiteral("^.{0,100}$");
    f.inputs = {
        YVQFieldSpec::line("blueprintName", QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Name"))
            .at(0, 0)
            .required()
            .bytes(100)
            .matching(text100)
            .tip(QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Please input name of the blueprint.")),
        YVQFieldSpec::line("blueprintNameEn", QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "English Name"))
            .at(0, 2)
            .bytes(100)
            .matching(text100)
            .tip(QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Please input english name of the blueprint.")),
        YVQFieldSpec::line("blueprintCd", QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Code"))
            .at(1, 0)
            .span(3)
            .required()
            .bytes(100)
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("E-BP-"), {QStringLiteral("compPart")}))
            .tip(QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Please input code of the blueprint.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Remark"))
            .at(2, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Please input remark of the blueprint.")),
        // The picture of a new drawing, uploaded first (a stored drawing picked instead needs none).
        YVQFieldSpec::file(
            "blueprintPath", QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "local print"),
            YVQFileUpload(YVQRequestSpec(QLatin1String(UploadRequest), QStringLiteral("cmnAttachment"))
                              .inModule(QStringLiteral("cmn")))
                .sending({{QStringLiteral("shipCode"), YVQValueSpec::ownerShip()}})
                .choosing(QStringLiteral("(*.bmp *.jpg *.png)"))
                .fromPictures()
                .shownIn(QStringLiteral("localFile"))
                .browsedBy(QStringLiteral("scan"), QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Scan"))
                .saying(QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "The picture could not be sent."),
                        QT_TRANSLATE_NOOP("YVEquBlueprintAdd",
                                          "The server did not say where it stored the picture."))
                .onlyWhenAdding())
            .at(3, 0)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Scan the local blueprints."))};
    // A new drawing's picture is asked for first.
    f.checks = {YVQCheckSpec::custom(
                    "blueprintPath", QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Please select a Blueprint"),
                    [](QWidget *dialog) {
                        // A dialog without the file field gets null here and passes, so an edit is
                        // not held up by a picture it does not ask for. The path is trimmed first,
                        // so one made of blanks fails like an empty one.
                        const QWidget *file =
                            static_cast<YVQRecordDialog *>(dialog)->input(QStringLiteral("blueprintPath"));
                        return !file || !YVQFieldBinding::value(file).trimmed().isEmpty();
                    }),
                YVQCheckSpec::notEmpty("blueprintCd",
                                       QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Please input  Equ. Code"))
                    .detailed(QT_TRANSLATE_NOOP(
                        "YVEquBlueprintAdd", "A Equ. Code can't be null,length limited in 16 characters.")),
                YVQCheckSpec::notEmpty("blueprintName",
                                       QT_TRANSLATE_NOOP("YVEquBlueprintAdd", "Please input  Equ. name"))
                    .detailed(QT_TRANSLATE_NOOP(
                        "YVEquBlueprintAdd", "A Equ. Name can't be null,length limited in 100 characters."))};
    f.dialogSize = QSize(520, 260);
    return f;
}

// In add mode first is the equipment number; otherwise first is the link's key and second the
// drawing's number. Adding for "C7" gives the context compNo "C7", compPart "C7-" and an empty
// blueprintNo; editing "L3" and "B9" gives blueprintNo "B9" and leaves the other two empty.
// compPart feeds the default document number of the code field.
YVEquBlueprintAdd::YVEquBlueprintAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &first,
                                     const QString &second)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, mode == AddMode ? QString() : first,
                      dialogFamily(),
                      {{QStringLiteral("blueprintNo"), mode == AddMode ? QString() : second},
                       {QStringLiteral("compNo"), mode == AddMode ? first : QString()},
                       {QStringLiteral("compPart"), mode == AddMode ? first + QLatin1Char('-') : QString()}})
    , m_compNo(mode == AddMode ? first : QString())
{
    // Save, Reset, select, Close.
    YVQEditToolBar *bar = editToolBar();
    // Close is taken out and added again so that it comes after SELECT. The action added is a new
    // one, so it needs its own connection to close().
    bar->removeActionByName(QStringLiteral("YVQSYSACTION_CLOSE"));
    bar->addActionByName(QStringLiteral("SELECT"), tr("Please select Blueprint"),
                         QStringLiteral("selectBlueprint.png"));
    YVQAction *close = YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_CLOSE"), bar);
    bar->addActionByName(QStringLiteral("YVQSYSACTION_CLOSE"), close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    YVQAction *select = bar->findActionByName(QStringLiteral("SELECT"));
    // An edit keeps the drawing it was opened for, so picking another is possible only while
    // adding.
    select->setEnabled(mode == AddMode);
    connect(select, &QAction::triggered, this, &YVEquBlueprintAdd::selectBlueprint);

    // The list re-selects the saved link.
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &cbpNo, int savedMode) {
        // Set before the signal goes out, so a listener that closes the dialog at once already
        // finds it saved. The second argument sent on is 1 after an edit and 0 otherwise.
        m_saved = true;
        emit blueprintAddRefresh(cbpNo, savedMode == EditMode ? 1 : 0);
    });
}

// Decides whether there is still something to save. Once m_saved is set, the modified mark is
// cleared and the answer is false, even though picked values were written into the fields; before
// that the base decides.
bool YVEquBlueprintAdd::getSaveOrNot()
{
    // A link stored by the dialog itself (a new or a picked drawing) is saved.
    if (m_saved) {
        setWindowModified(false);
        return false;
    }
    return YVQRecordDialog::getSaveOrNot();
}

// Opens the picker, which deletes itself on close. The choice arrives later through
// blueprintSelected, so this method returns before a drawing is known.
void YVEquBlueprintAdd::selectBlueprint()
{
    auto *picker = new YVEquBlueprintSelectList(owningWindow(), this, QString());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    if (owningWindow())
        owningWindow()->addChildWin(picker);
    connect(picker, &YVEquBlueprintSelectList::blueprintSelected, this,
            &YVEquBlueprintAdd::selectBlueprintID);
    picker->show();
}

// Takes the picker's choice and asks for the drawing's details. An empty number changes nothing.
void YVEquBlueprintAdd::selectBlueprintID(QString blueprintNo)
{
    if (blueprintNo.isEmpty())
        return;
    m_pickedNo = blueprintNo;
    // Only a request that was really sent switches the dialog to linking and makes it busy;
    // otherReply() sets it ready again, so a busy state without a request would never end.
    if (requests()->send(kDrawingPath, QStringLiteral("equ"), {{QStringLiteral("blueprintNo"), blueprintNo}},
                         YVQPaneRequest::Once)) {
        m_picked = true;
        setWinState(StateBusy);
    }
}

// Copies a picked drawing into the input fields. Data that cannot be parsed leaves them untouched.
void YVEquBlueprintAdd::setBlueprintInfo(QVariant data)
{
    CmnBlueprint drawing;
    if (!drawing.parse(data, 0))
        return;
    YVQFieldBinding::setValue(input(QStringLiteral("blueprintName")), drawing.getBlueprintName());
    YVQFieldBinding::setValue(input(QStringLiteral("blueprintNameEn")), drawing.getBlueprintNameEn());
    YVQFieldBinding::setValue(input(QStringLiteral("blueprintCd")), drawing.getBlueprintCd());
    YVQFieldBinding::setValue(input(QStringLiteral("memo")), drawing.getMemo());
    // A stored drawing already has its picture, so the upload field is hidden; resetInput() brings
    // it back.
    setInputShown(QStringLiteral("blueprintPath"), false);
}

// Chooses between two ways of saving. Edits and new pictures go through the base with the requests
// of dialogFamily(); a picked drawing is linked by number alone, so changes typed into the fields
// after picking are not sent.
void YVEquBlueprintAdd::saveInfo()
{
    // A picked drawing is linked as it is; a new one is uploaded and made as the family says.
    if (mode() != AddMode || !m_picked) {
        YVQRecordDialog::saveInfo();
        return;
    }
    // Stops a second save while a request is running, and another one after the link has been
    // stored.
    if (winState() == StateBusy || winState() == StateDone)
        return;
    // m_compNo is filled in add mode only, which is the only mode that gets this far.
    if (requests()->send(
            kLinkDrawing, QStringLiteral("equ"),
            {{QStringLiteral("TDto.blueprintNo"), m_pickedNo}, {QStringLiteral("TDto.compNo"), m_compNo}},
            YVQPaneRequest::Once))
        setWinState(StateBusy);
}

// Finishes the linking of a picked drawing. A refusal shows the server's message and makes the
// dialog ready again, so the user can retry or pick another drawing.
void YVEquBlueprintAdd::linked(YVQReply *reply, const QString &text)
{
    if (reply->rtnStatus() != YVQReplySuccess) {
        showRtn(this, reply);
        setWinState(StateReady);
        return;
    }
    YVQMessageBox::show(this, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    // Has to come before updatedSignal and before the dialog can be closed, so that getSaveOrNot()
    // sees the link as stored.
    m_saved = true;
    EquCompBpInfo link;
    // The list needs the new link's key to select it. If the body cannot be parsed or has no key,
    // the dialog still counts as saved and done, but no update is announced.
    const QString cbpNo = link.parse(reply->bodyData()) ? link.getCbpNo() : QString();
    setWinState(StateDone);
    if (!cbpNo.isEmpty())
        emit updatedSignal(cbpNo, AddMode);
}

// Handles the two requests this class sends beyond those of the family: the link itself and the
// details of a picked drawing. Other ids are ignored.
void YVEquBlueprintAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId == kLinkDrawing.id) {
        linked(reply, tr("Select blueprint has been added successfully."));
    } else if (requestId == kDrawingPath.id) {
        if (reply->rtnStatus() == YVQReplySuccess)
            setBlueprintInfo(reply->bodyData());
        else
            showRtn(this, reply);
        // Reached on success and on failure alike, because selectBlueprintID() left the dialog
        // busy.
        setWinState(StateReady);
    }
}

// In add mode a reset also drops the picked drawing, so the next save uploads a new picture again.
// m_pickedNo may keep its old value, since saveInfo() reads it only while m_picked is set.
void YVEquBlueprintAdd::resetInput()
{
    YVQRecordDialog::resetInput();
    if (mode() != AddMode)
        return;
    setInputShown(QStringLiteral("blueprintPath"), true);
    m_picked = false;
}

namespace {

// The stored drawings to link.
YVQRecordFamily blueprintSelectFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    // The family belongs to no pane class of its own, so the context under which its texts are
    // marked for translation is named here.
    f.textContext = "YVEquBlueprintSelectList";
    f.record = [] {
        return new CmnBlueprint;
    };
    f.keyProperty = QStringLiteral("blueprintNo");
    f.columns = {
        YVQColumnSpec("blueprintNo", QT_TRANSLATE_NOOP("YVEquBlueprintSelectList", "Blueprint Number"))
            .wide(80),
        YVQColumnSpec("blueprintName", QT_TRANSLATE_NOOP("YVEquBlueprintSelectList", "Blueprint Name"))
            .wide(180),
        YVQColumnSpec("blueprintPath", QT_TRANSLATE_NOOP("YVEquBlueprintSelectList", "Blueprint Path"))
            .wide(120)};
    // The picker's OK stands in the list's own toolbar, which goes with okInList in pickerSpec().
    f.toolbar = {QStringLiteral("OK"), QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YvEquBlueprintSelectList_GetBlueList"), QStringLiteral("cmnBlueprintList")};
    return f;
}

} // namespace

YVQPickerSpec YVEquBlueprintSelectList::pickerSpec()
{
    YVQPickerSpec s;
    s.textContext = "YVEquBlueprintSelectList";
    s.title = QT_TRANSLATE_NOOP("YVEquBlueprintSelectList", "Select Blueprint");
    s.size = QSize(540, 300);
    s.list = YVQPickerSpec::familyList(blueprintSelectFamily(), QStringLiteral("blueprintSelectList"));
    // The constructor's handler reads this same key from the picked values; without it the signal
    // would carry an empty number.
    s.handBack = {QStringLiteral("blueprintNo")};
    s.closeOnMissing = true;
    s.okInList = true;
    s.okText = QT_TRANSLATE_NOOP("YVEquBlueprintSelectList", "OK");
    return s;
}

// Turns the picker's general map of values into a signal carrying just the drawing's number. An
// empty number is harmless to the dialog, because selectBlueprintID() ignores it.
YVEquBlueprintSelectList::YVEquBlueprintSelectList(YVQAppWinBase *owner, QWidget *parent, const QString &type)
    : YVQPickerWin(owner, parent, pickerSpec())
    , m_type(type)
{
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &drawing) {
        emit blueprintSelected(drawing.value(QStringLiteral("blueprintNo")).toString());
    });
}

void YVEquBlueprintSelectList::changeByType(QString type)
{
    // The type narrows nothing the server is asked: the drawings are read again.
    m_type = type;
    refresh();
}

QString YVEquBlueprintSelectList::type() const
{
    return m_type;
}

// Builds the read-only detail fields, sizes the window around the picture and then asks for the
// drawing. The picture is not requested here: its path is known only once reply() has the details.
YVEquBlueprintPreview::YVEquBlueprintPreview(YVQAppWinBase *owner, QWidget *parent,
                                             const QString &blueprintNo)
    : YVQFilePreview(parent)
{
    Q_UNUSED(owner);
    setName(tr("Blueprint Preview"));
    m_requests = new YVQPaneRequest(this, this);
    m_name = new YVQLineEdit(this);
    m_name->setObjectName(QStringLiteral("blueprintName"));
    m_code = new YVQLineEdit(this);
    m_code->setObjectName(QStringLiteral("blueprintCd"));
    m_memo = new YVQTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memo"));
    m_name->setReadOnly(true);
    m_code->setReadOnly(true);
    m_memo->setReadOnly(true);
    m_memo->setFixedHeight(60);
    QGridLayout *grid = details();
    grid->addWidget(YVQFieldBinding::caption(tr("Name"), false, this), 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(YVQFieldBinding::caption(tr("Code"), false, this), 1, 2);
    grid->addWidget(m_code, 1, 3);
    grid->addWidget(YVQFieldBinding::caption(tr("Remark"), false, this), 2, 0);
    // The remark spans columns 1 to 3, the full width beside its caption.
    grid->addWidget(m_memo, 2, 1, 1, 3);
    // The picture's place is 800 wide: the window opens wide enough to hold it, and on a screen
    // too narrow for that the place takes what the window has.
    const QMargins margins = appLayout()->contentsMargins();
    // With margins of 9 on both sides, sides is 18 and the window asks for 818. If it gets that,
    // the picture's place is 800 wide; if it were held to 700, the place would shrink to 682.
    const int sides = margins.left() + margins.right();
    resize(kPictureWidth + sides, 600);
    graph()->setFixedWidth(qMin(kPictureWidth, width() - sides));
    graph()->setSizePolicy(graph()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    // A download the server refused says why and closes the window.
    connect(this, &YVQFilePreview::failed, this, [this](YVQReply *reply) {
        // Only a refusal closes the window. A failure whose reply has a success status leaves it
        // open with the details still readable.
        if (reply->rtnStatus() != YVQReplySuccess)
            fail(reply);
    });
    // Sent last, when the fields that reply() fills already exist.
    m_requests->send(kDrawingPath, QStringLiteral("equ"), {{QStringLiteral("blueprintNo"), blueprintNo}});
}

// Percent-encodes each part between slashes on its own, so the slashes stay separators: "a
// b/c#1.png" becomes "a%20b/c%231.png". The input must be a plain path, since one already encoded
// would be encoded twice, "%20" turning into "%2520".
QString YVEquBlueprintPreview::encodedPath(const QString &storedPath)
{
    QStringList parts = storedPath.split(QLatin1Char('/'));
    for (QString &part : parts)
        part = QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(QLatin1Char('/'));
}

// Shows the server's message before closing. previewEquBlueprint() sets WA_DeleteOnClose, so
// close() also leads to the window's deletion, and callers should do nothing more with it
// afterwards.
void YVEquBlueprintPreview::fail(YVQReply *reply)
{
    showRtn(this, reply);
    close();
}

// Takes the answer with the drawing's details and starts the second step, the download. Other ids,
// the download's among them, go to the base class.
void YVEquBlueprintPreview::reply(QString requestId, YVQReply *reply)
{
    if (requestId != kDrawingPath.id) {
        YVQFilePreview::reply(requestId, reply);
        return;
    }
    // The pointer is tested first because accept() and the lines after it use the reply.
    if (!reply || !m_requests->accept(requestId, reply))
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        fail(reply);
        return;
    }
    CmnBlueprint drawing;
    // Without a readable drawing there is no path either, so the window stays open with empty
    // fields and no download starts.
    if (!drawing.parse(reply->bodyData(), 0))
        return;
    m_name->setText(drawing.getBlueprintName());
    m_code->setText(drawing.getBlueprintCd());
    m_memo->setPlainText(drawing.getMemo());
    const QString path = drawing.getBlueprintPath();
    // A drawing without a picture is not treated as a failure: the details stay on show and only
    // the log mentions it.
    if (path.isEmpty()) {
        qWarning("YVEquBlueprintPreview::setRelativePath relativePath is null");
        return;
    }
    // The stored path goes into the address encoded, so no part of it can change the address.
    fetch(QLatin1String(DownloadRequest), encodedPath(path));
}

namespace {

// These objects are built when the library is loaded. They stand below the request constants the
// family functions copy, and objects in one source file are built from top to bottom, so the
// constants are ready first.
const YVQFamilyJoin<YVEquBlueprintList> joinDrawings(&YVEquBlueprintList::drawingFamily);
const YVQFamilyJoin<YVEquBlueprintAdd> joinDrawingDialog(&YVEquBlueprintAdd::dialogFamily);
// This family has no pane class of its own, so it is joined to the general list pane and given a
// name explicitly.
const YVQFamilyJoin<YVQRecordListPane> joinBlueprintSelect(&blueprintSelectFamily,
                                                           QStringLiteral("blueprints"));

} // namespace
