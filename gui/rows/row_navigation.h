// The row area as one stop of the Tab chain. Tab comes into the rows at the control last used
// there (the first row's check box at first) and leaves them at the next; inside, the arrow
// keys move: up and down to the same control of the row above or below, left and right within
// a row, Ctrl+Home and Ctrl+End to the first and the last row. Twenty-eight rows of three
// controls would otherwise be 84 Tab presses from the boxes to "Hash It!".
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QScrollArea;
class QWidget;

namespace talvex {

class RowNavigation final : public QObject {
public:
    // `area` holds the rows and the link strip as its direct children; `scroll` shows it.
    RowNavigation(QWidget* area, QScrollArea* scroll);

    // After the rows were stacked anew: the controls of the shown rows are watched, and one of
    // them, the one last used if it is still shown and enabled, takes part in the Tab chain.
    void refresh();
    // Every control of the rows back in the Tab chain with its own focus policy, as the chain
    // is ordered anew; refresh() takes them out again.
    void release();
    // The control Tab comes into the rows at; none when no row is shown.
    [[nodiscard]] QWidget* current() const { return m_current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Line = std::vector<QWidget*>;
    // The shown rows top to bottom, each as its controls left to right.
    [[nodiscard]] std::vector<Line> lines() const;
    void makeCurrent(QWidget* control);
    // From `from`, `rows` lines up or down (to the first or last line when `toEnd`) and
    // `columns` controls left or right; false when there is nowhere to go.
    bool move(QWidget* from, int rows, int columns, bool toEnd = false);

    QWidget* m_area;
    QScrollArea* m_scroll;
    QPointer<QWidget> m_current;
};

} // namespace talvex
