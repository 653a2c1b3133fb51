// One result row of the main window: the check box that selects a hash type, the one-line
// value box that receives its value (and the comparison value below it) and the copy button.
#pragma once

#include "engine/catalogue.h"
#include "engine/run/run_events.h"
#include "gui/widgets/colours.h"

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QContextMenuEvent;
class QEvent;
class QListWidget;
class QToolButton;

namespace talvex {

class HashRowPanel final : public QWidget {
    Q_OBJECT
public:
    // objectName is the row name of the window's texts (row_texts.h); the row is placed at 24, 48
    // and fitted to the window's initial width until the row layout moves it.
    HashRowPanel(HashKind kind, const QIcon& copyImage, QWidget* parent = nullptr);

    [[nodiscard]] HashKind kind() const { return m_kind; }
    [[nodiscard]] QCheckBox* checkBox() const { return m_check; } // "CK", row text + ":"
    [[nodiscard]] QListWidget* valueBox() const { return m_box; } // "BOX"
    [[nodiscard]] QToolButton* copyButton() const { return m_copy; } // "CPY"

    // Not offered: the check box is disabled and cleared, its check remembered. Offered again:
    // enabled, with the remembered check back, unless the check was changed meanwhile (then
    // that change stands).
    void offerCheck(bool offered);
    // The user's choice for the row (Select All, Select None): it also replaces a remembered
    // check.
    void chooseCheck(bool checked);

    // Sizes the row for the layout width W: box W - 154 by 18, row W - 4 by 40, check box at
    // 0, 13, copy button at W - 58, 13.
    void FitWidth(int W);
    // No entries, the plain control colour.
    void ClearValue();
    // The first call makes entry 0 (the input's value), the second entry 1 (the comparison's).
    void appendValue(const QString& text);
    // Entries only; the background stays as it is.
    void removeValues();
    // The value could not be computed: the box's tooltip says why until the next clear.
    void setNotComputed(const QString& why);
    [[nodiscard]] QString notComputedReason() const;
    void setValueBackground(const QColor& colour);
    [[nodiscard]] QColor valueBackground() const;
    [[nodiscard]] QStringList entries() const;

    // What the row says of its value, besides the colour: a mark beside the value (none for a
    // null icon) with `words` as its tooltip; the words also follow the value in its tooltip
    // and are the value box's description. Cleared with the values.
    void setVerdict(const QIcon& mark, const QString& words);
    [[nodiscard]] QString verdictWords() const { return m_verdictWords; }
    // The mark shown beside the value, or nothing.
    [[nodiscard]] QWidget* verdictMark() const;
    // The values are an earlier input's: their text is greyed until this is cleared.
    void setDimmed(bool dimmed);
    [[nodiscard]] bool isDimmed() const { return m_dimmed; }

signals:
    void valueMenuRequested(talvex::HashRowPanel* row, const QPoint& globalPos);
    void areaMenuRequested(const QPoint& globalPos);

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void copyOriginal();
    void fitCheckText();
    // The least narrowing that lets every row text fit its check box: Unstretched when they fit
    // as they are, else the widest stretch in steps of 5 from 95 % that does, 70 % at most.
    [[nodiscard]] int widestFittingStretch() const;
    void applyStretch(int stretch);

    void applyEntryToolTips();

    HashKind m_kind;
    QString m_verdictWords;
    bool m_dimmed = false;
    std::optional<bool> m_checkBeforeWithdrawn; // while the mode does not offer the type
    bool m_changingCheck = false; // offerCheck's own changes are no user's
    QToolButton* m_copy = nullptr;
    QCheckBox* m_check = nullptr;
    QListWidget* m_box = nullptr;
};

} // namespace talvex
