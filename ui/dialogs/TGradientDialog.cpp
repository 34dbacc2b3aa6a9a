/*
 * Base dialog that paints the window's gradient over its whole area and lets subclasses add a
 * right-aligned OK/decline button row under their content.
 */
#include "ui/dialogs/TGradientDialog.h"

#include "ui/TGradientPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallvik {

TGradientDialog::TGradientDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setPalette(TGradientPanel::LightPalette());
}

// The stretch pushes both buttons right, 6 pixels below the last item. Because OK is the default
// button, Enter accepts.
void TGradientDialog::AddButtons(QVBoxLayout* layout, const QString& decline,
                                 const QString& objectName) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    auto* other = new QPushButton(decline, this);
    other->setObjectName(objectName);
    buttons->addWidget(ok);
    buttons->addWidget(other);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(other, &QPushButton::clicked, this, &QDialog::reject);
}

// The gradient fills rect(), so the child widgets are drawn over it.
void TGradientDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    TGradientPanel::Paint(p, rect());
}

} // namespace tallvik
