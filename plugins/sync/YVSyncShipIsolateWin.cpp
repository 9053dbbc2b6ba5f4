/*
 * Describes the ship-isolate window to YVSyncPackageWin, which runs the exchange. Unlike a plain
 * kind, it sets a question, asked before anything is sent, and has the session's company sent
 * along with the ship.
 */
#include "YVSyncShipIsolateWin.h"

YVSyncShipIsolateWin::YVSyncShipIsolateWin(QWidget *parent)
    : YVSyncPackageWin(
          [] {
              Kind kind;
              kind.code = QStringLiteral("SYNC_ISOLATE");
              kind.action = QStringLiteral("SYNC_ISOLATE_FORM_ISOLATE");
              kind.request = QStringLiteral("YVSyncShipIsolateWin_ShipIsolate");
              kind.downRequest = QStringLiteral("YVCmnFile_FileDownloadBase");
              // The inner line breaks split the hint into three lines; the base trims the last one
              // off.
              kind.hint = tr("Click pushbutton\n") + tr("immediately progressing ship isloate\n") +
                          tr(".In this progress,please do not do anything.\n");
              kind.button = tr("Ship Isolate");
              kind.busy = tr("ship isloate,please waitting!");
              kind.done = tr("Successed to ship isolate");
              kind.question =
                  tr("Separate the ship %1 now?\nThe server prepares the separation package of its data.");
              kind.sendsCompany = true;
              kind.least = QSize(400, 150);
              return kind;
          }(),
          parent)
{
    setObjectName(QStringLiteral("YVSyncShipIsolateWin"));
}
