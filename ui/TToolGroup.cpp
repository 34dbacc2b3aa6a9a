/*
 * Builds a fixed-size captioned group: a horizontal row of buttons stacked over a centred caption.
 * Each button follows its action, showing or hiding with it, and the group resizes itself whenever
 * an action changes.
 */
#include "ui/TToolGroup.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallvik {

TToolGroup::TToolGroup(const QString& caption, QWidget* parent)
    : QWidget(parent), buttons_(new QHBoxLayout), caption_(new QLabel(caption, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 2);
    layout->setSpacing(1);
    buttons_->setSpacing(2);
    buttons_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons_);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setObjectName("caption");
    layout->addWidget(caption_);
    // Fixed in both directions, so the group keeps to its size hint and shrinks when buttons hide,
    // instead of stretching in the strip.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QToolButton* TToolGroup::AddButton(QAction* action, const QString& objectName) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setDefaultAction(action);
    button->setFixedSize(40, 40);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    buttons_->addWidget(button);
    // A hidden action hides its button, so the tool bar is as wide as what it shows.
    auto follow = [this, button, action] {
        button->setVisible(action->isVisible());
        // A picture alone: its name and what it does, for assistive tools.
        button->setAccessibleName(action->text());
        button->setAccessibleDescription(action->toolTip());
        adjustSize();
    };
    // The button is the connection's context, so the connection ends when the button is destroyed.
    // Calling follow at once matches the button to the action's current state before any change
    // arrives.
    connect(action, &QAction::changed, button, follow);
    follow();
    return button;
}

QString TToolGroup::Caption() const {
    return caption_->text();
}

int TToolGroup::VisibleButtons() const {
    int count = 0;
    for (int i = 0; i < buttons_->count(); ++i) {
        QWidget* w = buttons_->itemAt(i)->widget();
        // isHidden rather than isVisible counts only buttons hidden explicitly, so the count stays
        // right while the group itself is hidden or not yet shown.
        count += w != nullptr && !w->isHidden();
    }
    return count;
}

} // namespace tallvik
