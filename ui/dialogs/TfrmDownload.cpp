/*
 * Builds the fixed-size dialog shown before the installer is opened in the browser. It holds a
 * help picture above two buttons: OK accepts the dialog and Cancel rejects it, and the caller
 * reads the exec() result.
 */
#include "ui/dialogs/TfrmDownload.h"

#include "pictures/ResourcePictures.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tallvik {

// The window flags give the dialog a title bar and a close button. It has no minimise or maximise
// box.
TfrmDownload::TfrmDownload(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint) {
    setObjectName("frmDownload");
    setWindowTitle(tr("Last ned siste..."));
    setFixedSize(200, 335);
    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    picture->setGeometry(0, 0, 200, 293);
    // If the DOWNLOAD_HELP picture cannot be loaded, the label stays empty and the dialog still
    // works.
    if (std::optional<QImage> image = LoadResourcePicture("DOWNLOAD_HELP", pkPng)) {
        picture->setPixmap(QPixmap::fromImage(*image));
    }
    ok_ = new QPushButton("&OK", this);
    ok_->setObjectName("btnOK");
    ok_->setGeometry(102, 302, 75, 25);
    // As the default button, OK is also pressed by Enter. It takes the right-hand slot, and Cancel
    // sits at x 21.
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("Avbryt"), this);
    cancel_->setObjectName("btnAvbryt");
    cancel_->setGeometry(21, 302, 75, 25);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    ok_->setFocus();
}

} // namespace tallvik
