// The progress bar counts finished types. Its maximum is 0 before a run, which Qt would draw as
// a moving "busy" bar; this one draws an empty bar instead, as a count of 0 of 0 should be.
#pragma once

#include <QProgressBar>

namespace talvex {

class TypeCountBar final : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace talvex
