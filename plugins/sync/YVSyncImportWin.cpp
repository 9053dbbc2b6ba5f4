/*
 * Lets the user pick a ship and a local package file and uploads the file for the server to
 * import. Pressing Import runs importSync, which checks the input and asks, then execRequest,
 * which starts the upload and makes the window busy. The end of the request comes back through
 * requestEnd to reply, which either returns the window to idle or closes it. m_workState ties
 * these steps together: it blocks a second import while one runs and decides which controls are
 * enabled.
 */
#include "YVSyncImportWin.h"
#include "YVSyncPackage.h"

#include "YVSyncWindow.h"

#include "YVQReply.h"
#include "YVQShipSelect.h"
#include "YVQWindowRights.h"

#include "YVQDialogSeam.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQPushButton.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString kImportRequest = QStringLiteral("YVSyncImportWin_Import");
const QSize kLeast(300, 200);
} // namespace

YVSyncImportWin::YVSyncImportWin(QWidget *parent)
    : YVQAppWinBase(parent)
{
    setObjectName(QStringLiteral("YVSyncImportWin"));
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(6, 6, 6, 6);
    m_ship = new YVQShipSelect(this, this, QVariant());
    m_ship->setObjectName(QStringLiteral("shipSelect"));
    m_layout->addWidget(m_ship, 0, 0, 1, 5);

    m_fileRow = new QHBoxLayout;
    m_fileLabel = new YVQLabel(tr("Data File"), this);
    m_fileLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_file = new YVQLineEdit(this);
    m_file->setObjectName(QStringLiteral("file"));
    m_file->setReadOnly(true);
    m_file->setFixedWidth(217);
    m_scan = new YVQPushButton(this);
    m_scan->setObjectName(QStringLiteral("scan"));
    m_scan->setText(tr("Scan"));
    // A small fixed button beside the field, grown only where its text would not fit in it.
    const QFontMetrics metrics(m_scan->font());
    // A text 40 wide in a font 12 high asks for 48 by 16, so the button becomes 48 by 18: each
    // dimension takes the larger value on its own.
    m_scan->setFixedSize(
        QSize(38, 18).expandedTo(QSize(metrics.horizontalAdvance(m_scan->text()) + 8, metrics.height() + 4)));
    m_fileRow->addWidget(m_fileLabel);
    m_fileRow->addWidget(m_file);
    m_fileRow->addWidget(m_scan);
    m_layout->addLayout(m_fileRow, 1, 0, 1, 5);

    m_groupBox = new QGroupBox(this);
    m_groupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_groupLayout = new QVBoxLayout(m_groupBox);
    m_hint = new YVQLabel(m_groupBox);
    m_hint->setWordWrap(true);
    m_hint->setText(tr("Click pushbutton,immediately import.In this progress,please do not do anything."));
    m_groupLayout->addWidget(m_hint, 0, Qt::AlignVCenter);
    m_layout->addWidget(m_groupBox, 2, 0, 1, 5);

    m_status = new YVQLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_layout->addWidget(m_status, 3, 2, 1, 2, Qt::AlignVCenter);
    m_import = new YVQPushButton(this);
    m_import->setObjectName(QStringLiteral("import"));
    m_import->setText(tr("Import"));
    m_layout->addWidget(m_import, 4, 2);
    m_close = YVSyncWindow::closeButton(this);
    m_layout->addWidget(m_close, 4, 3);

    connect(m_import, &QPushButton::pressed, this, &YVSyncImportWin::importSync);
    connect(m_scan, &QPushButton::pressed, this, &YVSyncImportWin::scanImportFile);
    connect(this, &YVQAppWinBase::requestEnd, this, &YVSyncImportWin::reply);
    // The slot is connected and the button gated before ask(), so an answer finds both in place
    // however soon it comes. The fit at the end of the constructor gives the window its size until
    // then.
    m_rights = new YVQWindowRights(this);
    // The button shows only once the rights have answered: the window then makes room for it.
    connect(m_rights, &YVQWindowRights::answered, this, [this] { YVSyncWindow::fitToContent(this, kLeast); });
    m_rights->gate(m_import, QStringLiteral("SYNC_IMPORT_FORM_IMPORT"));
    m_rights->ask(QStringLiteral("SYNC_IMPORT"));
    YVSyncWindow::fitToContent(this, kLeast);
}

int YVSyncImportWin::workState() const
{
    return m_workState;
}

void YVSyncImportWin::scanImportFile()
{
    const QString file = YVQDialogSeam::getOpenFileName(this, tr("Browse File"), QDir::homePath(),
                                                        YVSyncPackage::fileFilter());
    // A cancelled dialog keeps the file chosen before.
    if (!file.isEmpty())
        m_file->setText(QDir::toNativeSeparators(file));
}

// Checks the file, then the ship, then asks; leaving at any of these points sends nothing and
// keeps the work state as it was.
void YVSyncImportWin::importSync()
{
    // The slot is public, so it can be called without the button, whose disabling alone would not
    // stop a second upload.
    if (m_workState == 1)
        return;
    const QString file = m_file->text().trimmed();
    if (file.isEmpty()) {
        // The empty detail selects the three-argument warn; the shorter one would repeat the
        // message as its own detail.
        YVSyncWindow::warn(this, tr("Please select a import file"), QString());
        return;
    }
    const QString shipNo = m_ship->getShipNo();
    if (shipNo.isEmpty()) {
        YVSyncWindow::warn(this, tr("Please select ship."));
        return;
    }
    // Both values go into one arg() call, which fills the places in a single pass. With two
    // chained calls, a file named "a%2.zip" would have its own "%2" replaced by the ship name.
    if (!YVSyncWindow::confirm(this, tr("Import the file %1 into the data of the ship %2?")
                                         .arg(QFileInfo(file).fileName(), m_ship->getShipName())))
        return;
    m_shipNo = shipNo;
    execRequest(kImportRequest, {{QStringLiteral("shipId"), m_shipNo}});
}

// Returns true only once the upload has started. The state becomes 1 after that, so a file that
// could not be sent leaves the window idle with its controls enabled.
bool YVSyncImportWin::execRequest(const QString &name, const QMap<QString, QString> &params)
{
    if (name != kImportRequest)
        return false;
    // scanImportFile stored the path with native separators for display; on Windows
    // "C:\data\a.zip" turns back into "C:/data/a.zip" here.
    if (!upload(name, QStringLiteral("sync"), name, QString(), QDir::fromNativeSeparators(m_file->text()),
                params)) {
        YVSyncWindow::warn(this, tr("The file could not be sent."));
        return false;
    }
    qDebug("YVSyncImportWin::YVSyncImportWin_Import request has been sent.");
    setWorkState(1);
    return true;
}

// Ignores a null reply and requests of other names, because requestEnd is a signal of the base
// class and not tied to the import.
void YVSyncImportWin::reply(const QString &name, YVQReply *reply)
{
    if (!reply || name != kImportRequest)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVSyncWindow::warn(this, reply);
        // Comes after the message, so Import and Scan stay disabled until the warning has been
        // shown.
        setWorkState(2);
        return;
    }
    YVSyncWindow::inform(this, tr("Import Successfully."));
    setWorkState(3);
}

// Entering the current state again does nothing, so state 3 closes the window once. The initial
// state 2 matches the freshly built controls, which therefore need no setup call.
void YVSyncImportWin::setWorkState(int state)
{
    if (state == m_workState)
        return;
    m_workState = state;
    switch (state) {
    case 1:
        // The ship selection stays enabled: the running request already carries the number it was
        // sent with.
        m_import->setEnabled(false);
        m_scan->setEnabled(false);
        m_status->setText(tr("import,please waiting!"));
        break;
    case 2:
        m_import->setEnabled(true);
        m_scan->setEnabled(true);
        m_status->clear();
        break;
    case 3:
        close();
        break;
    default:
        break;
    }
}
