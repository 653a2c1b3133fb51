#include "gui/dialogs/type_config.h"

#include "gui/widgets/colours.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/talvex_resources.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace talvex {

namespace {

// The list's corner, and the gaps around and between the buttons below it.
constexpr QPoint ListCorner{8, 8};
constexpr int Margin = 8;
constexpr int ButtonHeight = 24;
constexpr int GapAboveButtons = 5;
constexpr int GapBetweenRows = 6;
constexpr int GapBetweenButtons = 10;
constexpr int GapBelowButtons = 9;
// The least the dialog measures, as it did when it held 28 types in two columns.
constexpr QSize SmallestClientSize{234, 296};
constexpr int Columns = 3;
constexpr int SmallestItemHeight = 15;
constexpr int ItemGap = 6; // between a name and the next column

// A list of check boxes in columns, where one click anywhere on an item (or Space on the
// current one) toggles its check. The items are not user-checkable in the view's own sense,
// which would toggle a second time when the indicator itself is clicked.
class CheckedList final : public QListWidget {
public:
    explicit CheckedList(QWidget* parent) : QListWidget(parent)
    {
        connect(this, &QListWidget::itemClicked, this, &CheckedList::toggle);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space && currentItem()) {
            toggle(currentItem());
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }

private:
    static void toggle(QListWidgetItem* item)
    {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

} // namespace

TypeConfig::TypeConfig(RowVisibility& visibility, QWidget* parent)
    : QDialog(parent), m_visibility(visibility)
{
    setObjectName(QStringLiteral("TypeConfig"));
    setWindowTitle(QCoreApplication::translate("TypeConfig", "Hash Type Configuration"));
    setWindowIcon(applicationIcon());
    // A small tool frame with a close button only; fixed size, no size grip.
    setWindowFlags(
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    m_list = new CheckedList(this);
    m_list->setObjectName(QStringLiteral("checkedListBox1"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setViewMode(QListView::ListMode);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette listPalette = m_list->palette();
    setBackgroundWithText(listPalette, QPalette::Base, QPalette::Text, controlColour(listPalette));
    m_list->setPalette(listPalette);

    for (const HashInfo& info : HashCatalogue::all()) {
        auto* item = new QListWidgetItem(toQString(info.displayName), m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
    }
    // Items as tight as the font allows, in three columns that the list and the dialog are
    // sized to hold: every type is in view without scrolling, whatever the font. Each column is
    // as wide as its longest name.
    int itemHeight = SmallestItemHeight;
    std::vector<int> itemWidths;
    for (int i = 0; i < m_list->count(); ++i) {
        const QSize natural = m_list->sizeHintForIndex(m_list->model()->index(i, 0));
        itemHeight = std::max(itemHeight, natural.height() + 1);
        itemWidths.push_back(natural.width() + ItemGap);
    }
    const std::size_t perColumn = (itemWidths.size() + Columns - 1) / Columns;
    int columnsWidth = 0;
    for (std::size_t first = 0; first < itemWidths.size(); first += perColumn) {
        const auto begin = itemWidths.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = itemWidths.begin() +
            static_cast<std::ptrdiff_t>(std::min(itemWidths.size(), first + perColumn));
        columnsWidth += *std::max_element(begin, end);
    }
    for (int i = 0; i < m_list->count(); ++i) {
        m_list->item(i)->setSizeHint(QSize(itemWidths[static_cast<std::size_t>(i)], itemHeight));
    }
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view starts a new column where an item would end on the list's lower edge itself,
    // so the list is a pixel taller than its items.
    const QSize listSize(columnsWidth, static_cast<int>(perColumn) * itemHeight + 1);
    const QSize client(
        std::max(SmallestClientSize.width(), ListCorner.x() + listSize.width() + Margin),
        std::max(SmallestClientSize.height(),
            ListCorner.y() + listSize.height() + GapAboveButtons + 2 * ButtonHeight +
                GapBetweenRows + GapBelowButtons));
    setFixedSize(client);
    m_list->setGeometry(QRect(ListCorner, listSize));

    // Under the list, across the dialog: the two selection buttons side by side, Apply below
    // them (at 8, 233 and 122, 233, each 104 wide, and Apply 218 wide at 8, 263 in the
    // smallest dialog).
    const int buttonsWidth = client.width() - 2 * Margin;
    const int halfWidth = (buttonsWidth - GapBetweenButtons) / 2;
    const int firstRow = client.height() - GapBelowButtons - 2 * ButtonHeight - GapBetweenRows;
    const int secondRow = firstRow + ButtonHeight + GapBetweenRows;
    m_selectAll = new QPushButton(QCoreApplication::translate("TypeConfig", "Select All"), this);
    m_selectAll->setObjectName(QStringLiteral("button2"));
    m_selectAll->setGeometry(Margin, firstRow, halfWidth, ButtonHeight);
    m_selectNone = new QPushButton(QCoreApplication::translate("TypeConfig", "Select None"), this);
    m_selectNone->setObjectName(QStringLiteral("button3"));
    m_selectNone->setGeometry(
        client.width() - Margin - halfWidth, firstRow, halfWidth, ButtonHeight);
    m_apply = new QPushButton(QCoreApplication::translate("TypeConfig", "Apply"), this);
    m_apply->setObjectName(QStringLiteral("button1"));
    m_apply->setGeometry(Margin, secondRow, buttonsWidth, ButtonHeight);

    setTabOrder(m_list, m_apply);
    setTabOrder(m_apply, m_selectAll);
    setTabOrder(m_selectAll, m_selectNone);
    m_list->setFocus(Qt::OtherFocusReason);

    connect(m_selectAll, &QPushButton::clicked, this, [this] { setAllChecks(true); });
    connect(m_selectNone, &QPushButton::clicked, this, [this] { setAllChecks(false); });
    connect(m_apply, &QPushButton::clicked, this, &TypeConfig::apply);

    loadChecks();
}

void TypeConfig::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        loadChecks();
    }
    QDialog::showEvent(event);
}

void TypeConfig::loadChecks()
{
    for (int i = 0; i < m_list->count(); ++i) {
        m_list->item(i)->setCheckState(
            m_visibility[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
}

void TypeConfig::setAllChecks(bool checked)
{
    for (int i = 0; i < m_list->count(); ++i) {
        m_list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TypeConfig::apply()
{
    for (int i = 0; i < m_list->count(); ++i) {
        m_visibility[static_cast<std::size_t>(i)] = m_list->item(i)->checkState() == Qt::Checked;
    }
    accept();
}

} // namespace talvex
