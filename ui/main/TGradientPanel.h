#pragma once

#include <QWidget>

namespace tallvik {

// A panel painted with the window's vertical gradient, #DAEAFD at the top to #88AEE4 at the
// bottom.
class TGradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit TGradientPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tallvik
