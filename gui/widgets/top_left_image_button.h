// An open button: its 16 by 16 picture stands at the top-left of the button, inside the
// button's border, rather than in its middle.
#pragma once

#include <QToolButton>

namespace talvex {

class TopLeftImageButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int ImageInset = 3; // the button's border and one pixel
};

} // namespace talvex
