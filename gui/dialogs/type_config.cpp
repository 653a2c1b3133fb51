#include "gui/dialogs/type_config.h"

#include "gui/widgets/colours.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/talvex_resources.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace talvex {

namespace {

constexpr QSize ClientSize{234, 296};
constexpr QRect ListGeometry{8, 8, 248, 220}; // wider than the dialog: its right part is cut off
constexpr int SmallestItemHeight = 15; // fourteen items fill the list's height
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
    setWindowTitle(QStringLiteral("Hash Type Configuration"));
    setWindowIcon(applicationIcon());
    // A small tool frame with a close button only; fixed size, no size grip.
    setWindowFlags(
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    setSizeGripEnabled(false);

    m_list = new CheckedList(this);
    m_list->setObjectName(QStringLiteral("checkedListBox1"));
    m_list->setGeometry(ListGeometry);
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
    // Items as tight as the font allows, so that two columns of fourteen fill the list; each
    // column is as wide as its longest name, which keeps the second column's names inside the
    // dialog. When a larger font makes the columns overflow the list, the horizontal scroll
    // bar reaches the rest; otherwise it stays off, as reserving room for it would cost a row.
    int itemHeight = SmallestItemHeight;
    std::vector<int> itemWidths;
    for (int i = 0; i < m_list->count(); ++i) {
        const QSize natural = m_list->sizeHintForIndex(m_list->model()->index(i, 0));
        itemHeight = std::max(itemHeight, natural.height() + 1);
        itemWidths.push_back(natural.width() + ItemGap);
    }
    const int perColumn = std::max(1, ListGeometry.height() / itemHeight);
    int columnsWidth = 0;
    for (std::size_t first = 0; first < itemWidths.size(); first += perColumn) {
        const auto end = itemWidths.begin() +
            static_cast<std::ptrdiff_t>(std::min(itemWidths.size(), first + perColumn));
        columnsWidth +=
            *std::max_element(itemWidths.begin() + static_cast<std::ptrdiff_t>(first), end);
    }
    for (int i = 0; i < m_list->count(); ++i) {
        m_list->item(i)->setSizeHint(QSize(itemWidths[static_cast<std::size_t>(i)], itemHeight));
    }
    m_list->setHorizontalScrollBarPolicy(
        columnsWidth <= ListGeometry.width() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);

    m_selectAll = new QPushButton(QStringLiteral("Select All"), this);
    m_selectAll->setObjectName(QStringLiteral("button2"));
    m_selectAll->setGeometry(8, 233, 104, 24);
    m_selectNone = new QPushButton(QStringLiteral("Select None"), this);
    m_selectNone->setObjectName(QStringLiteral("button3"));
    m_selectNone->setGeometry(122, 233, 104, 24);
    m_apply = new QPushButton(QStringLiteral("Apply"), this);
    m_apply->setObjectName(QStringLiteral("button1"));
    m_apply->setGeometry(8, 263, 218, 24);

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
