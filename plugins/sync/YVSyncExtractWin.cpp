/*
 * Describes the data-extract window to YVSyncPackageWin, which runs the whole exchange; with no
 * question and no company set, the request goes out unasked and names just the ship.
 */
#include "YVSyncExtractWin.h"

YVSyncExtractWin::YVSyncExtractWin(QWidget *parent)
    : YVSyncPackageWin(
          [] {
              // The lambda hands the base a complete Kind; tr() is static, so it works before this
              // object exists.
              Kind kind;
              kind.code = QStringLiteral("SYNC_EXTRACT");
              kind.action = QStringLiteral("SYNC_EXTRACT_FORM_EXTRACT");
              kind.request = QStringLiteral("YVSyncExtractWin_Extract");
              kind.downRequest = QStringLiteral("YVSyncExtractWin_Down");
              kind.hint =
                  tr("Click pushbutton,immediately extract.In this progress,please do not do anything.");
              kind.button = tr("Extract");
              kind.busy = tr("extract,please waitting!");
              kind.done = tr("Successed to extract");
              kind.least = QSize(300, 200);
              return kind;
          }(),
          parent)
{
    setObjectName(QStringLiteral("YVSyncExtractWin"));
}
