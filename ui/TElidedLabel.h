#pragma once

#include <QLabel>

namespace tallvik {

// A one-line text label that ends a text too long for it with "…" instead of cutting it off,
// and then shows the whole text in its hover. Pictures and wrapped texts are drawn as a label
// draws them.
class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    // True when the text does not fit and is shown shortened.
    bool Elided() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ownTip_ = false; // the hover holds the whole text, set by the label itself
};

} // namespace tallvik
