/*
 * Runs the exchange in which the server makes a package and the user saves it, with the texts and
 * request names taken from a Kind. ectractSync sends the first request; its reply goes through
 * setRelativePath, which starts the download, and the download's reply goes to downPath, which
 * saves the file. The window stays in state 1 across both requests and the save dialog, and each
 * way out of the chain sets state 2 or 3. requestEnd brings both replies to one slot, which tells
 * them apart by name.
 */
#include "YVSyncPackageWin.h"

#include "YVSyncPackage.h"
#include "YVSyncWindow.h"

#include "YVQClock.h"
#include "YVQReply.h"
#include "YVQSession.h"
#include "YVQShipSelect.h"
#include "YVQWindowRights.h"

#include "YVQDialogSeam.h"
#include "YVQLabel.h"
#include "YVQPushButton.h"

#include <CmnAttachment.h>

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

YVSyncPackageWin::YVSyncPackageWin(const Kind &kind, QWidget *parent)
    : YVQAppWinBase(parent)
    , m_kind(kind)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(6, 6, 6, 6);
    m_ship = new YVQShipSelect(this, this, QVariant());
    m_ship->setObjectName(QStringLiteral("shipSelect"));
    m_layout->addWidget(m_ship, 0, 1, 1, 3);

    m_groupBox = new QGroupBox(this);
    m_groupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_groupLayout = new QVBoxLayout(m_groupBox);
    m_hint = new YVQLabel(m_groupBox);
    m_hint->setWordWrap(true);
    // A closing line break would be drawn as an empty line the layout does not count.
    m_hint->setText(kind.hint.trimmed());
    m_groupLayout->addWidget(m_hint, 0, Qt::AlignVCenter);
    m_layout->addWidget(m_groupBox, 1, 0, 1, 5);

    m_status = new YVQLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_layout->addWidget(m_status, 2, 2, 1, 3, Qt::AlignVCenter);

    m_button = new YVQPushButton(this);
    m_button->setObjectName(QStringLiteral("start"));
    m_button->setText(kind.button);
    m_layout->addWidget(m_button, 3, 2);

    m_close = YVSyncWindow::closeButton(this);
    m_layout->addWidget(m_close, 3, 3);

    connect(m_button, &QPushButton::pressed, this, &YVSyncPackageWin::ectractSync);
    connect(this, &YVQAppWinBase::requestEnd, this, &YVSyncPackageWin::reply);
    // Connected before ask(), so an early answer is not missed. The slot reads m_kind because the
    // kind parameter refers to an object that need not outlive the constructor call.
    m_rights = new YVQWindowRights(this);
    // The button shows only once the rights have answered: the window then makes room for it.
    connect(m_rights, &YVQWindowRights::answered, this,
            [this] { YVSyncWindow::fitToContent(this, m_kind.least); });
    m_rights->gate(m_button, kind.action);
    m_rights->ask(kind.code);
    YVSyncWindow::fitToContent(this, kind.least);
}

int YVSyncPackageWin::workState() const
{
    return m_workState;
}

// Nothing is stored or sent until the ship is known and the question, if the kind has one, is
// answered with yes.
void YVSyncPackageWin::ectractSync()
{
    if (m_workState == 1)
        return;
    const QString shipNo = m_ship->getShipNo();
    if (shipNo.isEmpty()) {
        YVSyncWindow::warn(this, tr("Please select ship."));
        return;
    }
    if (!m_kind.question.isEmpty() &&
        !YVSyncWindow::confirm(this, m_kind.question.arg(m_ship->getShipName())))
        return;
    m_shipNo = shipNo;
    QMap<QString, QString> params{{QStringLiteral("shipId"), m_shipNo}};
    if (m_kind.sendsCompany) {
        // Read from the session at each start rather than in the constructor, so the request names
        // the company the session holds at that moment.
        m_companyNo = YVQSession::sessionValue(QStringLiteral("COMPANY_NO"));
        params.insert(QStringLiteral("companyId"), m_companyNo);
    }
    execRequest(m_kind.request, params);
}

// Sends either step of the exchange and returns true only if it went out; a name that is neither
// step is refused without a message. For the download the state is already 1, so setWorkState(1)
// changes nothing and the window stays busy between the two requests.
bool YVSyncPackageWin::execRequest(const QString &name, const QMap<QString, QString> &params)
{
    bool sent = false;
    if (name == m_kind.request) {
        sent = request(name, QStringLiteral("sync"), name, QStringLiteral("cmnAttachmentList"), params);
    } else if (name == m_kind.downRequest) {
        // The server's path becomes part of an address, so it is checked and encoded first. An
        // empty suffix means the path was refused, and no download is tried.
        const QString suffix = YVSyncPackage::downloadSuffix(params.value(QStringLiteral("relativePath")));
        if (suffix.isEmpty()) {
            qWarning("%s::setRelativePath relativePath is not a package path", metaObject()->className());
            fail(tr("The server named no package that can be downloaded."));
            return false;
        }
        sent = download(name, QStringLiteral("cmn"), QStringLiteral("YVCmnFile_FileDownloadBase"), suffix);
    } else {
        return false;
    }
    if (!sent) {
        fail(tr("The request could not be sent."));
        return false;
    }
    qDebug("%s::%s request has been sent.", metaObject()->className(), qUtf8Printable(name));
    setWorkState(1);
    return true;
}

void YVSyncPackageWin::reply(const QString &name, YVQReply *reply)
{
    if (!reply || (name != m_kind.request && name != m_kind.downRequest))
        return;
    // Covers both steps: a failed download ends in the idle state just as a refused first request
    // does, with the server's own message.
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVSyncWindow::warn(this, reply);
        setWorkState(2);
        return;
    }
    // The name alone separates the two replies, so a Kind must give request and downRequest
    // different values; otherwise the downloaded file's path would be read as an attachment
    // record.
    if (name == m_kind.request) {
        setRelativePath(reply->bodyData());
        qDebug("%s::%s has been replyed.", metaObject()->className(), qUtf8Printable(name));
    } else {
        downPath(reply->bodyData().toString());
    }
}

// Takes the package path from the first reply and starts the download with it; a record that
// cannot be read and one with an empty path end the same way.
void YVSyncPackageWin::setRelativePath(const QVariant &body)
{
    // One attachment record; a list holding it is read as its first element.
    CmnAttachment attachment;
    const bool read =
        body.typeId() == QMetaType::QVariantList ? attachment.parse(body, 0) : attachment.parse(body);
    if (!read || attachment.getAttachPath().isEmpty()) {
        qWarning("%s::setRelativePath relativePath is null", metaObject()->className());
        fail(tr("The server named no package that can be downloaded."));
        return;
    }
    execRequest(m_kind.downRequest, {{QStringLiteral("relativePath"), attachment.getAttachPath()}});
}

// Takes the local path of the downloaded file and saves a copy where the user chooses. Once the
// path has passed the first check, every way out also removes the download, so no package is left
// behind in the download folder unless removing it fails.
void YVSyncPackageWin::downPath(const QString &localPath)
{
    if (!YVSyncPackage::isDownloaded(localPath)) {
        qWarning("%s::downPath dir is null", metaObject()->className());
        fail(tr("Fail to save as."));
        return;
    }
    // The ship selection has been disabled since the request went out, so the user cannot have
    // switched it and the name still fits the package.
    const QString proposed =
        QDir::home().filePath(YVSyncPackage::fileName(m_ship->getShipName(), YVQClock::today()));
    // Whether an existing file is replaced is asked below, through the seam.
    const QString chosen = YVQDialogSeam::getSaveFileName(this, tr("Save File"), proposed,
                                                          YVSyncPackage::fileFilter(),
                                                          QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) {
        // The user chose not to save: nothing failed, so nothing is reported.
        YVSyncPackage::discard(localPath, metaObject()->className());
        setWorkState(2);
        return;
    }
    // Stays false when the target did not exist at the check. Should a file appear there before
    // the copy starts, copy answers TargetExists and the new file is kept.
    bool replace = false;
    if (QFileInfo::exists(chosen)) {
        replace = YVSyncWindow::confirm(this, tr("The file %1 exists already.\nDo you want to replace it?")
                                                  .arg(QDir::toNativeSeparators(chosen)));
        if (!replace) {
            fail(tr("The package was not saved."), localPath);
            return;
        }
    }
    const YVSyncPackage::CopyResult copied = YVSyncPackage::copy(localPath, chosen, replace);
    // Done whatever the copy's result, which is why the fail call below gets no path.
    YVSyncPackage::discard(localPath, metaObject()->className());
    if (copied != YVSyncPackage::Copied) {
        fail(tr("Fail to save as."));
        return;
    }
    YVSyncWindow::inform(this, m_kind.done);
    setWorkState(3);
}

// The state goes back to idle before the message is shown. If the first request could not be sent,
// the state is still 2 and only the message has an effect.
void YVSyncPackageWin::fail(const QString &message, const QString &downloaded)
{
    if (!downloaded.isEmpty())
        YVSyncPackage::discard(downloaded, metaObject()->className());
    setWorkState(2);
    YVSyncWindow::warn(this, message);
}

void YVSyncPackageWin::setWorkState(int state)
{
    if (state == m_workState)
        return;
    // Must be set before the switch: close() calls closeEvent at once, and that refuses to close
    // while it still finds state 1 here.
    m_workState = state;
    switch (state) {
    case 1:
        m_button->setEnabled(false);
        m_close->setEnabled(false);
        m_ship->setEnabled(false);
        m_status->setText(m_kind.busy);
        break;
    case 2:
        // Idle again after a failure or a cancelled save: the user may try again, for this ship
        // or another.
        m_button->setEnabled(true);
        m_close->setEnabled(true);
        m_ship->setEnabled(true);
        m_status->clear();
        break;
    case 3:
        close();
        break;
    default:
        break;
    }
}

// Covers every way of closing, the frame's button and Escape included; disabling the Close button
// alone would not hold the window open.
void YVSyncPackageWin::closeEvent(QCloseEvent *event)
{
    // While the server works the window stays, so its answer is not lost.
    if (m_workState == 1) {
        event->ignore();
        return;
    }
    YVQAppWinBase::closeEvent(event);
}
