#include "gui/rows/hash_row_panel.h"

#include "gui/rows/row_texts.h"
#include "gui/widgets/accessible_texts.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/visual_order_accessible.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace talvex {

namespace {

constexpr int ValueTop = 16; // the value box's top inside the row
constexpr int CheckWidthBase = 76; // the check box is this plus 14 wide; the box starts there
constexpr int CheckWidth = CheckWidthBase + 14;
constexpr int CheckHeight = 30;
constexpr int BoxHeight = 18;
constexpr int RowHeight = 40;
constexpr int CopySide = 22;
constexpr QSize CopyPicture{16, 15};
constexpr int InitialLayoutWidth = 662; // the window's client width when it is made
constexpr int NarrowestStretch = 70; // below this the labels get hard to read
constexpr int MarkSide = 14; // the verdict's mark beside the value
constexpr int StretchStep = 5;

// Entries are never selected, so the box must not draw the focus frame of a current entry
// either: it would look like a selection.
class NoFocusFrameDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    }
};

// The value box is a Tab stop: with the focus it draws a frame in the highlight colour inside
// its border, as a line edit shows its focus, since its entries never show one.
class ValueBox final : public QListWidget {
public:
    explicit ValueBox(QWidget* parent)
        : QListWidget(parent), m_entries(new NoFocusFrameDelegate(this)), m_mark(new QLabel(this))
    {
        m_mark->setObjectName(QStringLiteral("VerdictMark"));
        m_mark->hide();
    }

    // The mark stands at the value's right end, in a margin of its own, so that no value is
    // drawn under it; a null icon takes it away.
    void setMark(const QIcon& icon, const QString& toolTip)
    {
        if (icon.isNull()) {
            m_mark->hide();
            setViewportMargins(0, 0, 0, 0);
            return;
        }
        m_mark->setPixmap(icon.pixmap(QSize(MarkSide, MarkSide), devicePixelRatioF()));
        m_mark->setToolTip(toolTip);
        setViewportMargins(0, 0, MarkSide + 2, 0);
        m_mark->show();
        placeMark();
    }
    [[nodiscard]] QLabel* mark() const { return m_mark; }

    // The entries' delegate is given here rather than with setItemDelegate(), which would cut
    // the default delegate's connections and make new ones for editing that never happens, a
    // tenth of what making the box costs, once a row before the window's first frame.
    [[nodiscard]] QAbstractItemDelegate* itemDelegateForIndex(
        const QModelIndex& /*index*/) const override
    {
        return m_entries;
    }

protected:
    // The entries are no children of the box's accessible interface (it reads as one text
    // field), so the focus is the box's own and not that of an entry, as the list view would
    // announce it.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the list view's step is what is skipped
        QAbstractItemView::currentChanged(current, previous);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QListWidget::resizeEvent(event);
        placeMark();
    }
    void updateGeometries() override
    {
        QListWidget::updateGeometries();
        placeMark();
    }
    void paintEvent(QPaintEvent* event) override
    {
        QListWidget::paintEvent(event);
        if (!hasFocus()) {
            return;
        }
        // Drawn whatever the style: some styles show a focus frame only after a Tab, and a
        // click into the box gives it the focus as well.
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QListWidget::focusOutEvent(event);
        viewport()->update();
    }

private:
    // Right of the viewport, left of the scroll bar when the box has one.
    void placeMark()
    {
        const QRect inside = viewport()->geometry();
        m_mark->setGeometry(inside.right() + 2, inside.top() + (inside.height() - MarkSide) / 2,
            MarkSide, MarkSide);
    }

    NoFocusFrameDelegate* m_entries;
    QLabel* m_mark;
};

// The stretch the rows' check-box texts were last measured to need, and for which font and
// style. A change of font or style measures again.
QString measuredFor;
int measuredStretch = QFont::Unstretched;

} // namespace

HashRowPanel::HashRowPanel(HashKind kind, const QIcon& copyImage, QWidget* parent)
    : QWidget(parent), m_kind(kind)
{
    exposeChildrenInVisualOrder(this, ReadingOrder::LeftToRight);
    const RowTexts& texts = rowTextsOf(kind);
    setObjectName(toQString(texts.rowName));

    // Children in the row's own order: copy button, check box, value box. The row layout
    // chains their focus in reading order (check box, value box, copy button).
    m_copy = new QToolButton(this);
    m_copy->setObjectName(QStringLiteral("CPY"));
    m_copy->setIcon(copyImage);
    m_copy->setIconSize(CopyPicture);
    m_copy->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The table's tooltip is "Copy " + row text + " to clipboard."; its words are translated.
    m_copy->setToolTip(QCoreApplication::translate("HashRowPanel", "Copy %1 to clipboard.")
                           .arg(toQString(texts.rowText)));
    m_copy->resize(CopySide, CopySide);
    connect(m_copy, &QToolButton::clicked, this, &HashRowPanel::copyOriginal);

    m_check = new QCheckBox(toQString(texts.rowText) + QLatin1Char(':'), this);
    m_check->setObjectName(QStringLiteral("CK"));
    m_check->resize(CheckWidth, CheckHeight);
    connect(m_check, &QCheckBox::toggled, this, [this] {
        if (!m_changingCheck) {
            m_checkBeforeWithdrawn.reset();
        }
    });

    m_box = new ValueBox(this);
    m_box->setObjectName(QStringLiteral("BOX"));
    exposeAsReadOnlyField(m_box);
    m_box->move(CheckWidth, ValueTop);
    m_box->setSelectionMode(QAbstractItemView::NoSelection);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One entry at a time: the comparison value is reached by scrolling within the box, whose
    // small scroll bar appears once there is a second entry.
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_box->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_box->setUniformItemSizes(true);
    // The longest values (SHA-512, Whirlpool) are wider than the box: cutting them in the
    // middle keeps both ends in sight, which is what people compare by eye, and the tooltip
    // shows the whole value.
    m_box->setTextElideMode(Qt::ElideMiddle);
    m_box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_box, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        emit valueMenuRequested(this, m_box->viewport()->mapToGlobal(pos));
    });
    setValueBackground(lightControlColour(palette()));

    const QString rowText = toQString(texts.rowText);
    m_copy->setAccessibleName(
        QCoreApplication::translate("HashRowPanel", "Copy %1 value").arg(rowText));
    m_box->setAccessibleName(QCoreApplication::translate("HashRowPanel", "%1 value").arg(rowText));

    fitCheckText();
    FitWidth(InitialLayoutWidth);
    move(24, 48);
}

void HashRowPanel::offerCheck(bool offered)
{
    m_changingCheck = true;
    if (!offered) {
        if (m_check->isEnabled()) {
            m_checkBeforeWithdrawn = m_check->isChecked();
        }
        m_check->setEnabled(false);
        m_check->setChecked(false);
    } else if (!m_check->isEnabled()) {
        m_check->setEnabled(true);
        if (m_checkBeforeWithdrawn) {
            m_check->setChecked(*m_checkBeforeWithdrawn);
        }
        m_checkBeforeWithdrawn.reset();
    }
    m_changingCheck = false;
}

void HashRowPanel::chooseCheck(bool checked)
{
    m_checkBeforeWithdrawn.reset();
    m_check->setChecked(checked);
}

void HashRowPanel::FitWidth(int W)
{
    m_box->resize(W - 154, BoxHeight);
    resize(W - 4, RowHeight);
    m_check->move(0, ValueTop - 3);
    m_copy->move(W - 58, ValueTop - 3);
}

void HashRowPanel::ClearValue()
{
    removeValues();
    setValueBackground(controlColour(palette()));
}

void HashRowPanel::appendValue(const QString& text)
{
    auto* entry = new QListWidgetItem(text, m_box);
    entry->setFlags(Qt::ItemIsEnabled);
    applyEntryToolTips();
    // The entry fills the box's inside exactly, so one scroll step shows the next one whole.
    entry->setSizeHint(QSize(0, BoxHeight - 2 * m_box->frameWidth()));
}

void HashRowPanel::removeValues()
{
    m_box->clear();
    setNotComputed(QString());
    setVerdict(QIcon(), QString());
    setDimmed(false);
}

void HashRowPanel::setVerdict(const QIcon& mark, const QString& words)
{
    m_verdictWords = words;
    static_cast<ValueBox*>(m_box)->setMark(mark, words);
    m_box->setAccessibleDescription(words);
    applyEntryToolTips();
}

QWidget* HashRowPanel::verdictMark() const
{
    QLabel* mark = static_cast<ValueBox*>(m_box)->mark();
    return mark->isHidden() ? nullptr : mark;
}

void HashRowPanel::applyEntryToolTips()
{
    for (int i = 0; i < m_box->count(); ++i) {
        QListWidgetItem* entry = m_box->item(i);
        // An empty entry leaves the box's own tooltip (why it is empty) in sight.
        if (entry->text().isEmpty()) {
            entry->setToolTip(QString());
        } else {
            entry->setToolTip(m_verdictWords.isEmpty()
                    ? entry->text()
                    : entry->text() + QLatin1Char('\n') + m_verdictWords);
        }
    }
}

void HashRowPanel::setDimmed(bool dimmed)
{
    if (dimmed != m_dimmed) {
        m_dimmed = dimmed;
        setValueBackground(valueBackground());
    }
}

void HashRowPanel::setNotComputed(const QString& why)
{
    m_box->setToolTip(why);
    m_box->viewport()->setToolTip(why);
}

QString HashRowPanel::notComputedReason() const
{
    return m_box->toolTip();
}

void HashRowPanel::setValueBackground(const QColor& colour)
{
    QPalette boxPalette = m_box->palette();
    // The match and mismatch colours are light whatever the theme: the text is set with them.
    setBackgroundWithText(boxPalette, QPalette::Base, QPalette::Text, colour);
    if (m_dimmed) {
        // Greyed as disabled text is, on the same background.
        const QColor greyed = boxPalette.color(QPalette::Disabled, QPalette::Text);
        boxPalette.setColor(QPalette::Active, QPalette::Text, greyed);
        boxPalette.setColor(QPalette::Inactive, QPalette::Text, greyed);
    }
    m_box->setPalette(boxPalette);
}

QColor HashRowPanel::valueBackground() const
{
    return m_box->palette().color(QPalette::Base);
}

QStringList HashRowPanel::entries() const
{
    QStringList texts;
    texts.reserve(m_box->count());
    for (int i = 0; i < m_box->count(); ++i) {
        texts.append(m_box->item(i)->text());
    }
    return texts;
}

void HashRowPanel::fitCheckText()
{
    // The check box is 90 pixels wide and the value box starts right after it, a size made
    // for a narrow font. With a wider system font the longest row texts ("CRC-16-CCITT:")
    // would run into the value box; instead every row narrows its text by the same stretch,
    // the least that lets every row's text fit, so the labels still look alike and keep their
    // size.
    m_check->setFont(QFont()); // inherit the row's font again, then measure with it
    // The stretch depends on the font and the style alone, so the rows of a new window measure
    // once between them.
    const QString key = m_check->font().key() + QLatin1Char('|') +
        QLatin1String(m_check->style()->metaObject()->className()) + QLatin1Char('|') +
        m_check->style()->name();
    if (key != measuredFor) {
        measuredStretch = widestFittingStretch();
        measuredFor = key;
    }
    applyStretch(measuredStretch);
}

int HashRowPanel::widestFittingStretch() const
{
    // What a check box asks for with a text: the text's size as the check box computes it
    // (not through its cached size hint, which may still describe the previous font) plus the
    // style's indicator and spacing.
    const auto neededWidth = [this](const QFontMetrics& metrics, const QString& text,
                                 int* textWidth = nullptr) {
        QStyleOptionButton option;
        option.initFrom(m_check);
        option.fontMetrics = metrics;
        option.text = text;
        const QSize textSize = metrics.size(Qt::TextShowMnemonic, text);
        if (textWidth != nullptr) {
            *textWidth = textSize.width();
        }
        return m_check->style()
            ->sizeFromContents(QStyle::CT_CheckBox, &option, textSize, m_check)
            .width();
    };
    struct Label {
        QString text;
        int width; // needed with the inherited font
        int textWidth;
    };
    // Measured first with the font the rows already use, which loads no face of its own; the
    // widest come first, so that a stretch too wide is usually told by its first text.
    const QFontMetrics inherited(m_check->font());
    std::vector<Label> labels;
    labels.reserve(HashKindCount);
    for (const RowTexts& texts : allRowTexts()) {
        Label label{toQString(texts.rowText) + QLatin1Char(':'), 0, 0};
        label.width = neededWidth(inherited, label.text, &label.textWidth);
        labels.push_back(std::move(label));
    }
    std::sort(labels.begin(), labels.end(),
        [](const Label& a, const Label& b) { return a.width > b.width; });
    if (labels.front().width <= CheckWidth) {
        return QFont::Unstretched;
    }

    // Every stretch tried costs a font load of its own (a fontconfig match and new glyphs),
    // so the search starts where the text widths, scaled by the stretch, say it ends, and then
    // tries its neighbours until it finds the widest stretch that fits and the next wider that
    // does not. A face's condensed cut may be wider than its scaled regular one, so the guess
    // is only a start.
    const auto fits = [&](int stretch) {
        QFont probe = m_check->font();
        probe.setStretch(stretch);
        const QFontMetrics metrics(probe);
        return std::all_of(labels.begin(), labels.end(),
            [&](const Label& label) { return neededWidth(metrics, label.text) <= CheckWidth; });
    };
    const auto scaledFits = [&](int stretch) {
        return std::all_of(labels.begin(), labels.end(), [stretch](const Label& label) {
            const int scaledText = (label.textWidth * stretch + 99) / 100;
            return label.width - label.textWidth + scaledText <= CheckWidth;
        });
    };
    int stretch = QFont::Unstretched - StretchStep;
    while (stretch > NarrowestStretch && !scaledFits(stretch)) {
        stretch -= StretchStep;
    }
    if (stretch > NarrowestStretch && !fits(stretch)) {
        // Narrower until it fits; the narrowest step is taken without a test, as nothing
        // narrower is offered.
        do {
            stretch -= StretchStep;
        } while (stretch > NarrowestStretch && !fits(stretch));
        return stretch;
    }
    // Wider while it still fits; the unstretched font is known not to.
    while (stretch + StretchStep < QFont::Unstretched && fits(stretch + StretchStep)) {
        stretch += StretchStep;
    }
    return stretch;
}

void HashRowPanel::applyStretch(int stretch)
{
    if (stretch != QFont::Unstretched) {
        QFont narrower;
        narrower.setStretch(stretch);
        m_check->setFont(narrower);
    }
}

void HashRowPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measuredFor.clear(); // a style sheet may change the metrics under the same style
        fitCheckText();
    }
    QWidget::changeEvent(event);
}

void HashRowPanel::contextMenuEvent(QContextMenuEvent* event)
{
    emit areaMenuRequested(event->globalPos());
    event->accept();
}

void HashRowPanel::copyOriginal()
{
    if (m_box->count() == 0) {
        return;
    }
    QGuiApplication::clipboard()->setText(m_box->item(0)->text(), QClipboard::Clipboard);
}

} // namespace talvex
