/*
 * Leads the user through one synchronisation of a ship in three pages: choose the ship, choose a
 * step, read the result. Next on the first page asks for the ship's sync log, whose number decides
 * which group of choices dealSyncLog shows. Next on the second page sends the checked choice's
 * request. Its reply either leads straight to the result page or, for a package export, starts a
 * download that saveZip copies into the chosen folder. The button mode ties this together: 0 while
 * a request runs, 1 when the user may act, 2 to close the window.
 */
#include "YVSyncDataSynchronizationWin.h"

#include "YVSyncPackage.h"
#include "YVSyncWindow.h"

#include "YVQClock.h"
#include "YVQReply.h"
#include "YVQSession.h"
#include "YVQShipSelect.h"
#include "YVQWindowRights.h"

#include "YVQDialogSeam.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQPushButton.h"
#include "YVQRadioButton.h"

#include <SyncLog.h>

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kLogRequest = QStringLiteral("YVSyncImmediateWin_GetSyncLoginInfo");
const QString kDownRequest = QStringLiteral("YVSyncImmediateWin_Down");
// The action showButtons checks before it offers Next on the second page.
const QString kStepRight = QStringLiteral("SYNC_IMMEDIATE_FORM_SYNC");

// One choice of a stage: its text and place in the group's grid, the request it sends and, for a
// choice that needs a folder or a package file, the row of its path field and its button's text.
struct ChoiceSpec
{
    const char *text;
    int row;
    // Columns the radio button covers. A path field covers four columns whatever this says, with
    // its button in the fifth.
    int span;
    // Also the object name of the radio button and the stem of the names of its path field and
    // button.
    const char *request;
    int path; // 0 none, 1 a folder to save in, 2 a package file to import
    // Read only when path is not 0. It lies one below the choice's own row, as in row 3 with path
    // row 4, so the next choice must start after it.
    int pathRow;
    const char *pathButton;
};

// One stage: the title of its group box and the choices in it. buildGroup checks the first choice,
// so the list must not be empty.
struct StageSpec
{
    const char *title;
    QList<ChoiceSpec> choices;
};

// The two import names also make execRequest send the package file along, so a new import request
// must be added there as well as in the table.
const char *const kShipImport = "YVSyncImmediateWin_shipImportShoreZip";
const char *const kShoreImport = "YVSyncImmediateWin_shoreImportShipZip";
const char *const kShipUpdate = "YVSyncImmediateWin_shipUpdateShoreData";
const char *const kShoreUpdate = "YVSyncImmediateWin_shoreUpdateShipData";
// Must stay the same text as kDownRequest: the table uses this one, while runOption and reply
// compare with the other.
const char *const kDown = "YVSyncImmediateWin_Down";

// The ship's stages 0 to 3, then the office's.
const StageSpec kStages[8] = {
    {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "to export ship data"),
     {{QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "By Internet"), 0, 1,
       "YVSyncImmediateWin_shipExportAndCommit", 0, 0, nullptr},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Save Package..."), 1, 1,
       "YVSyncImmediateWin_shipExportAndSaveZip", 1, 2,
       QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "SetectPath")}}},
    {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin",
                       "Ship data has been exported successfully, you want to"),
     {{QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Re-submission of data through the network"), 0, 3,
       "YVSyncImmediateWin_shipCommit", 0, 0, nullptr},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Download the data packets of ship"), 1, 2, kDown, 1,
       2, QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "SelectPath")},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Import data packet of company"), 3, 2, kShipImport,
       2, 4, QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Scan")},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Get corporate data through the network"), 5, 2,
       kShipUpdate, 0, 0, nullptr}}},
    {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin",
                       "Company has imported the data of the ship, you want to"),
     {{QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Get corporate data through the network"), 0, 2,
       kShipUpdate, 0, 0, nullptr},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Import data packet of company"), 1, 2, kShipImport,
       2, 2, QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Scan")}}},
    {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin",
                       "Company has exported the data of the ship, you want to"),
     {{QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Get corporate data through the network"), 0, 2,
       kShipUpdate, 0, 0, nullptr},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Import data packet of company"), 1, 2, kShipImport,
       2, 2, QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Scan")}}},
    {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Ship has imported the date of company, you want to"),
     {{QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "By Internet"), 0, 2, kShoreUpdate, 0, 0, nullptr},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Import the data of ship"), 1, 2, kShoreImport, 2, 2,
       QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Scan")}}},
    {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Ship has exported the date, you want to"),
     {{QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "By Internet"), 0, 2, kShoreUpdate, 0, 0, nullptr},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Import the data of ship"), 1, 2, kShoreImport, 2, 2,
       QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Scan")}}},
    {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Ship data has been imported,you want to"),
     {{QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "By Internet"), 0, 2,
       "YVSyncImmediateWin_shoreExportAndCommit", 0, 0, nullptr},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Export the data of ship to ship"), 1, 2,
       "YVSyncImmediateWin_shoreExportAndSaveZip", 1, 2,
       QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Select Path")}}},
    {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Export the data of ship successful,you want to"),
     {{QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "By Internet"), 0, 2, kShoreUpdate, 0, 0, nullptr},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Import the data of ship"), 1, 2, kShoreImport, 2, 2,
       QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Scan")},
      {QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Down the data of ship"), 3, 2, kDown, 1, 4,
       QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Select Path")}}},
};

// The sync state of each stage, on board and ashore.
const int kShipStates[4] = {1, 4, 5, 6};
// Both arrays are indexed by the stage within their side, 0 to 3, not by the position in kStages.
const int kShoreStates[4] = {7, 8, 9, 10};

// What a successful reply shows on the result page (the package steps go on to their download).
const char *resultOf(const QString &request)
{
    // Built once, at the first call. The texts are stored untranslated, and reply translates them
    // when it shows them.
    static const QMap<QString, const char *> results{
        {QStringLiteral("YVSyncImmediateWin_shipExportAndCommit"),
         QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Successful submission of the ship data")},
        {QStringLiteral("YVSyncImmediateWin_shipCommit"),
         QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Successful submission of the ship data")},
        {QString::fromLatin1(kShipImport),
         QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Import Successfully.")},
        {QString::fromLatin1(kShipUpdate),
         QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Get the date of company successful")},
        {QString::fromLatin1(kShoreImport),
         QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Import Successfully.")},
        {QString::fromLatin1(kShoreUpdate),
         QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Synchronization by net successful.")},
        {QStringLiteral("YVSyncImmediateWin_shoreExportAndCommit"),
         QT_TRANSLATE_NOOP("YVSyncDataSynchronizationWin", "Synchronization by net successful.")}};
    // Null means the request has no closing text: it is a download, a package export or a name
    // reply does not handle.
    return results.value(request, nullptr);
}

// Tells the requests whose reply names a package still to be fetched, so that reply starts the
// download instead of showing the result page.
bool isPackageExport(const QString &request)
{
    return request == QLatin1String("YVSyncImmediateWin_shipExportAndSaveZip") ||
           request == QLatin1String("YVSyncImmediateWin_shoreExportAndSaveZip");
}

} // namespace

YVSyncDataSynchronizationWin::YVSyncDataSynchronizationWin(QWidget *parent)
    : YVQAppWinBase(parent)
{
    setObjectName(QStringLiteral("YVSyncDataSynchronizationWin"));
    // Without a session m_isShip keeps its initial value. The flag later picks the ship's or the
    // office's half of the stages.
    if (const YVQSession *session = YVQSession::instance())
        m_isShip = session->getIsShip();
    // Creates the buttons and pages that the connections and changePage below use, so it has to
    // run first.
    buildPages();
    setWindowTitle(tr("Sync. Immediate"));

    connect(this, &YVQAppWinBase::requestEnd, this, &YVSyncDataSynchronizationWin::reply);
    connect(m_next, &QPushButton::clicked, this, &YVSyncDataSynchronizationWin::showPage);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_finish, &QPushButton::clicked, this, &QWidget::close);
    // Reading the log needs the window; taking a step needs its action.
    m_rights = new YVQWindowRights(this);
    // Connected before the question is asked, so that an answer updates Next however early it
    // comes.
    connect(m_rights, &YVQWindowRights::answered, this, &YVSyncDataSynchronizationWin::showButtons);
    m_rights->ask(QStringLiteral("SYNC_IMMEDIATE"));
    // The first page offers Next and Cancel; Finish appears only with the result.
    changePage(0, false, false, true);
    YVSyncWindow::fitToContent(this, QSize(400, 250));
}

// Builds the three pages and the button row once. Later steps only switch the page and show or
// hide what is built here.
void YVSyncDataSynchronizationWin::buildPages()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // The pages change only as the steps go.
    if (QTabBar *bar = m_pages->findChild<QTabBar *>())
        bar->hide();
    m_mainLayout->addWidget(m_pages);

    QWidget *first = new QWidget(m_pages);
    QGridLayout *firstGrid = new QGridLayout(first);
    m_welcome = new YVQLabel(first);
    m_welcome->setWordWrap(true);
    m_welcome->setText(tr(
        "Welcome to data synchronization, the next ship will be the current data synchronization at the "
        "beginning, make sure that the ship needs to be done on the business operations have been completed; "
        "if you want to synchronize data directly through the network, make sure the network has been "
        "connected."));
    firstGrid->addWidget(m_welcome, 0, 0);
    m_ship = new YVQShipSelect(this, this, QVariant());
    m_ship->setObjectName(QStringLiteral("shipSelect"));
    firstGrid->addWidget(m_ship, 1, 0);
    m_pages->addTab(first, tr("First"));

    QWidget *second = new QWidget(m_pages);
    QVBoxLayout *secondBox = new QVBoxLayout(second);
    // Builds the groups in the order of kStages, so an index into m_groups is also one into the
    // table: 0 to 3 on board, 4 to 7 ashore.
    for (int i = 0; i < 8; ++i) {
        buildGroup(i);
        secondBox->addWidget(m_groups.last().box);
    }
    // Takes up the spare height, so the one visible group stays at the top.
    secondBox->addStretch(1);
    m_pages->addTab(second, tr("Second"));

    QWidget *third = new QWidget(m_pages);
    QHBoxLayout *thirdBox = new QHBoxLayout(third);
    m_result = new YVQLabel(third);
    m_result->setObjectName(QStringLiteral("result"));
    m_result->setWordWrap(true);
    thirdBox->addWidget(m_result);
    m_pages->addTab(third, tr("Third"));

    // The row sits below the tab widget rather than in a page, so the same buttons serve all three
    // pages.
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(6, 0, 6, 6);
    m_buttonRow->addStretch(1);
    m_next = new YVQPushButton(this);
    m_next->setObjectName(QStringLiteral("next"));
    m_next->setText(tr("Next >"));
    m_cancel = new YVQPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setText(tr("Cancel"));
    m_finish = new YVQPushButton(this);
    m_finish->setObjectName(QStringLiteral("finish"));
    m_finish->setText(tr("Finish"));
    m_buttonRow->addWidget(m_next);
    m_buttonRow->addWidget(m_cancel);
    m_buttonRow->addWidget(m_finish);
    m_mainLayout->addLayout(m_buttonRow);
}

// Builds the group box of one stage from its table entry and appends it to m_groups, hidden. It
// must be called with rising indexes from 0, because scanPath finds the group again by the index
// captured here.
void YVSyncDataSynchronizationWin::buildGroup(int index)
{
    const StageSpec &spec = kStages[index];
    Group group;
    group.box = new QGroupBox(tr(spec.title), this);
    group.box->setObjectName(QStringLiteral("group%1").arg(index + 1));
    QGridLayout *grid = new QGridLayout(group.box);
    QButtonGroup *exclusive = new QButtonGroup(group.box);
    for (const ChoiceSpec &choice : spec.choices) {
        Option option;
        option.button = new YVQRadioButton(group.box);
        option.button->setText(tr(choice.text));
        option.button->setObjectName(QString::fromLatin1(choice.request));
        option.request = QString::fromLatin1(choice.request);
        option.path = PathKind(choice.path);
        exclusive->addButton(option.button);
        grid->addWidget(option.button, choice.row, 0, 1, choice.span);
        // Only a choice with a path gets a field and a button; runOption tests the field before it
        // reads it.
        if (option.path != NoPath) {
            option.field = new YVQLineEdit(group.box);
            option.field->setObjectName(option.request + QStringLiteral("_path"));
            // The text can come only from the dialog behind the button, not from typing.
            option.field->setReadOnly(true);
            YVQPushButton *browse = new YVQPushButton(group.box);
            option.browse = browse;
            browse->setObjectName(option.request + QStringLiteral("_browse"));
            browse->setText(tr(choice.pathButton));
            // A path button is usable only while its choice is chosen.
            browse->setEnabled(false);
            connect(option.button, &QAbstractButton::toggled, browse, &QWidget::setEnabled);
            grid->addWidget(option.field, choice.pathRow, 0, 1, 4);
            grid->addWidget(browse, choice.pathRow, 4);
            // The option is appended after this, so the current size of the list is the index it
            // will have.
            connect(browse, &QPushButton::clicked, this,
                    [this, index, at = int(group.options.size())] { scanPath(index, at); });
        }
        group.options.append(option);
    }
    // An exclusive group cannot be cleared by a click, so runOption finds a checked choice from
    // here on.
    group.options.first().button->setChecked(true);
    // Stays hidden until dealSyncLog shows the one group that fits the log.
    group.box->hide();
    m_groups.append(group);
}

int YVSyncDataSynchronizationWin::syncState() const
{
    return m_syncState;
}

int YVSyncDataSynchronizationWin::buttonMode() const
{
    return m_buttonMode;
}

// Switches the page and sets which buttons it has. Cancel and Finish follow at once, but for Next
// only the wish is stored, because showButtons also weighs the user's right.
void YVSyncDataSynchronizationWin::changePage(int page, bool hideNext, bool hideCancel, bool hideFinish)
{
    m_pages->setCurrentIndex(page);
    m_nextWanted = !hideNext;
    m_cancel->setVisible(!hideCancel);
    m_finish->setVisible(!hideFinish);
    showButtons();
}

void YVSyncDataSynchronizationWin::showButtons()
{
    // The right counts on page 1 only, so the ship can be chosen and its log read without it. This
    // runs again when the rights are answered, as that may happen after the page was shown.
    m_next->setVisible(m_nextWanted && (m_pages->currentIndex() != 1 || m_rights->isGranted(kStepRight)));
}

void YVSyncDataSynchronizationWin::setResultText(const QString &message)
{
    m_result->setText(tr("Congratulation") + message);
}

// Mode 0 locks Next and Cancel while a request runs, 1 frees them and 2 closes the window. Setting
// the current mode again does nothing.
void YVSyncDataSynchronizationWin::setButtonState(int mode)
{
    if (mode == m_buttonMode)
        return;
    m_buttonMode = mode;
    if (mode == 0 || mode == 1) {
        m_next->setEnabled(mode == 1);
        m_cancel->setEnabled(mode == 1);
    } else if (mode == 2) {
        close();
    }
}

// Ends a step that failed without closing the window: the buttons are freed first, so the user can
// try again after the message.
void YVSyncDataSynchronizationWin::idleWith(const QString &message)
{
    setButtonState(1);
    YVSyncWindow::warn(this, message);
}

QString YVSyncDataSynchronizationWin::scanFolder()
{
    const QString folder = QDir::toNativeSeparators(
        YVQDialogSeam::getExistingDirectory(this, tr("Choose Folder"), QDir::homePath()));
    // A cancelled dialog gives an empty path, which also empties the field; runOption then asks
    // for a path again.
    m_saveFolder = folder;
    return folder;
}

QString YVSyncDataSynchronizationWin::scanFile()
{
    // Kept with native separators for display; execRequest turns them back before the upload.
    m_packageFile = QDir::toNativeSeparators(YVQDialogSeam::getOpenFileName(
        this, tr("Browse File"), QDir::homePath(), YVSyncPackage::fileFilter()));
    return m_packageFile;
}

// Handles Next: the first page asks for the sync log, the second runs the checked choice. The page
// itself changes only when the reply arrives.
void YVSyncDataSynchronizationWin::showPage()
{
    // Ignores a press while a request is still running or the window is closing.
    if (m_buttonMode != 1)
        return;
    const int page = m_pages->currentIndex();
    if (page == 0) {
        const QString shipNo = m_ship->getShipNo();
        if (shipNo.isEmpty()) {
            YVSyncWindow::warn(this, tr("Please select ship."));
            return;
        }
        m_shipNo = shipNo;
        execRequest(kLogRequest, {{QStringLiteral("shipId"), shipNo}});
    } else if (page == 1) {
        runOption();
    }
}

// Sends the request of the checked choice in the shown group, after checking that a ship and any
// needed path are there.
void YVSyncDataSynchronizationWin::runOption()
{
    // There is nothing to run until dealSyncLog has picked a stage.
    if (m_syncState == 0 || m_shownGroup < 0)
        return;
    // Read again, as the selection may differ from the one the log was asked for.
    const QString shipNo = m_ship->getShipNo();
    if (shipNo.isEmpty()) {
        YVSyncWindow::warn(this, tr("Please select ship."));
        return;
    }
    m_shipNo = shipNo;
    for (const Option &option : std::as_const(m_groups.at(m_shownGroup).options)) {
        if (!option.button->isChecked())
            continue;
        if (option.field && option.field->text().isEmpty()) {
            YVSyncWindow::warn(this, tr("Please select savePath"));
            return;
        }
        // Fixes the path now: the folder is needed only when saveZip runs, which for an export is
        // two replies later, and the file when execRequest uploads it.
        if (option.path == FolderPath)
            m_saveFolder = option.field->text();
        else if (option.path == FilePath)
            m_packageFile = option.field->text();
        // A download goes by the package path the log gave; the other requests go by the ship
        // number.
        if (option.request == kDownRequest) {
            if (m_zipPath.isEmpty()) {
                YVSyncWindow::warn(this, tr("No package of this ship is on the server."));
                return;
            }
            execRequest(kDownRequest, {{QStringLiteral("relativePath"), m_zipPath}});
        } else {
            execRequest(option.request, {{QStringLiteral("shipId"), m_shipNo}});
        }
        return;
    }
}

// Sends a request as a download, an upload or a plain call, depending on its name, and locks the
// buttons once it is on its way. On failure it tells the user, frees the buttons and returns
// false, so callers need no message of their own.
bool YVSyncDataSynchronizationWin::execRequest(const QString &name, const QMap<QString, QString> &params)
{
    bool sent = false;
    if (name == kDownRequest) {
        const QString suffix = YVSyncPackage::downloadSuffix(params.value(QStringLiteral("relativePath")));
        // An empty suffix means the path was not accepted as a package path, so nothing is sent.
        if (suffix.isEmpty()) {
            qWarning("YVSyncDataSynchronizationWin::filePath is not a package path");
            idleWith(tr("The server named no package that can be downloaded."));
            return false;
        }
        // The download uses the common file service, but goes under the given name, by which reply
        // recognises it.
        sent = download(name, QStringLiteral("cmn"), QStringLiteral("YVCmnFile_FileDownloadBase"), suffix);
    } else if (name == QLatin1String(kShipImport) || name == QLatin1String(kShoreImport)) {
        sent = upload(name, QStringLiteral("sync"), name, QStringLiteral("syncLogList"),
                      QDir::fromNativeSeparators(m_packageFile), params);
    } else {
        sent = request(name, QStringLiteral("sync"), name, QStringLiteral("syncLogList"), params);
    }
    if (!sent) {
        idleWith(tr("The request could not be sent."));
        return false;
    }
    qDebug("YVSyncDataSynchronizationWin::%s request has been sent.", qUtf8Printable(name));
    // During an export's download the buttons are locked already, and this changes nothing.
    setButtonState(0);
    return true;
}

// Sorts the window's replies by request name: the log goes to dealSyncLog, an export to
// downloadZip, a download to saveZip, and the rest to the result page.
void YVSyncDataSynchronizationWin::reply(const QString &name, YVQReply *reply)
{
    if (!reply)
        return;
    if (name == kLogRequest) {
        qDebug("YVSyncDataSynchronizationWin: YVSyncImmediateWin_GetSyncLoginInfo request got reply.");
        if (reply->rtnStatus() != YVQReplySuccess) {
            YVSyncWindow::warn(this, tr("Get sync login information fail."));
            // Without a log no stage can be picked, so the window closes.
            setButtonState(2);
            return;
        }
        dealSyncLog(reply->bodyData());
        return;
    }
    const char *result = resultOf(name);
    // Leaves alone any reply that belongs to none of this window's steps.
    if (!result && name != kDownRequest && !isPackageExport(name))
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVSyncWindow::warn(this, reply);
        setButtonState(2);
        return;
    }
    if (name == kDownRequest) {
        // For a download the body is the local path of the fetched file.
        saveZip(reply->bodyData().toString());
    } else if (isPackageExport(name)) {
        // The buttons stay locked here, since the export is complete only after its package has
        // been downloaded and saved.
        downloadZip(reply->bodyData());
        qDebug("YVSyncDataSynchronizationWin::%s has been replyed.", qUtf8Printable(name));
    } else {
        qDebug("YVSyncDataSynchronizationWin::%s has been replyed.", qUtf8Printable(name));
        // The result cannot be null here: names without a text were either returned on or handled
        // above.
        setResultText(tr(result));
        setButtonState(1);
        changePage(2, true, true, false);
    }
}

// Reads the first log entry and shows the group for its stage. The stage is the log number's
// remainder by 4: number 7 gives 3, which is group 3 and state 6 on board, or group 4 + 3 = 7 and
// state 10 ashore.
void YVSyncDataSynchronizationWin::dealSyncLog(const QVariant &body)
{
    SyncLog log;
    if (!log.parse(body, 0)) {
        idleWith(tr("Get sync login information fail."));
        return;
    }
    changePage(1, false, false, true);
    setButtonState(1);
    bool number = false;
    // Text that is no number counts as stage 0, the first of its side, while -3 gives remainder -3
    // and ends in the warning below.
    const int logNo = log.getLogNo().toInt(&number, 10);
    // The remainder keeps the sign: a negative number gives no stage.
    const int stage = number ? logNo % 4 : 0;
    // Kept for the download choices, which runOption refuses while this is empty.
    m_zipPath = log.getZipPath();
    if (stage < 0) {
        if (m_isShip)
            YVSyncWindow::warn(this, tr("Get logNo fail."));
        else
            YVSyncWindow::warn(this, tr("Get syncInfo logNo fail."), tr("Get syncInfo fail."));
        // Leaves before a group is shown or the sync state is set.
        return;
    }
    m_shownGroup = (m_isShip ? 0 : 4) + stage;
    m_groups.at(m_shownGroup).box->show();
    m_syncState = m_isShip ? kShipStates[stage] : kShoreStates[stage];
    // The shown group changes the height the window needs.
    YVSyncWindow::fitToContent(this, QSize(400, 250));
}

// Second half of a package export: takes the package path from the reply and requests the file. If
// the path is missing, the buttons are freed so the export can be repeated.
void YVSyncDataSynchronizationWin::downloadZip(const QVariant &body)
{
    SyncLog log;
    if (!log.parse(body, 0) || log.getZipPath().isEmpty()) {
        qWarning("YVSyncDataSynchronizationWin::filePath is null");
        idleWith(tr("The server named no package that can be downloaded."));
        return;
    }
    execRequest(kDownRequest, {{QStringLiteral("relativePath"), log.getZipPath()}});
}

// Copies the downloaded package from its local path into the chosen folder and shows the result
// page. The downloaded file is only an intermediate copy and is discarded whether the copy
// succeeds, fails or is declined.
void YVSyncDataSynchronizationWin::saveZip(const QString &localPath)
{
    if (!YVSyncPackage::isDownloaded(localPath)) {
        qWarning("YVSyncDataSynchronizationWin::saveZip the downloaded file is missing");
        // A missing download leaves the window open for another try, whereas a failed copy below
        // closes it.
        setButtonState(1);
        YVSyncWindow::warn(this, tr("Fail to save as."), QString());
        return;
    }
    // The name is made from the ship's name and today's date, so saving again for the same ship on
    // the same day can meet an existing file.
    const QString target =
        QDir(m_saveFolder).filePath(YVSyncPackage::fileName(m_ship->getShipName(), YVQClock::today()));
    bool replace = false;
    if (QFileInfo::exists(target)) {
        replace = YVSyncWindow::confirm(this, tr("The file %1 exists already.\nDo you want to replace it?")
                                                  .arg(QDir::toNativeSeparators(target)));
        if (!replace) {
            YVSyncPackage::discard(localPath, "YVSyncDataSynchronizationWin");
            idleWith(tr("The package was not saved."));
            return;
        }
    }
    // replace is true only if the target existed and the user agreed to overwrite it.
    const YVSyncPackage::CopyResult copied = YVSyncPackage::copy(localPath, target, replace);
    YVSyncPackage::discard(localPath, "YVSyncDataSynchronizationWin");
    if (copied != YVSyncPackage::Copied) {
        YVSyncWindow::warn(this, tr("Fail to save as."), QString());
        setButtonState(2);
        return;
    }
    setResultText(tr("Successed to extract"));
    setButtonState(1);
    changePage(2, true, true, false);
}

// Puts the path picked in the dialog into the field of the choice. It is called only for choices
// that have a path, as only their buttons are connected to it.
void YVSyncDataSynchronizationWin::scanPath(int group, int option)
{
    const Option &chosen = m_groups.at(group).options.at(option);
    chosen.field->setText(chosen.path == FolderPath ? scanFolder() : scanFile());
}

// The option must be one with a path, since buildGroup creates a browse button only for those.
void YVSyncDataSynchronizationWin::enablePath(int group, int option, bool on)
{
    m_groups.at(group).options.at(option).browse->setEnabled(on);
}
