// The progress bar counts finished types. While a file is read it fills by the bytes read
// instead, since the types of one read all finish at its end: a long read would otherwise show
// an empty bar until then. Its maximum is 0 before a run, which Qt would draw as a moving
// "busy" bar; this one draws an empty bar instead, as a count of 0 of 0 should be.
#pragma once

#include <QProgressBar>

namespace talvex {

class TypeCountBar final : public QProgressBar {
    Q_OBJECT
public:
    explicit TypeCountBar(QWidget* parent = nullptr);

    // How much of the reading is done, in thousandths; -1 when no read is going on, and the
    // bar shows the count of finished types again. value() and maximum() stay that count.
    void setReadFill(int permille);
    [[nodiscard]] int readFill() const { return m_readFill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_readFill = -1;
};

} // namespace talvex
