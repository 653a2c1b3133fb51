#include "gui/widgets/accessible_texts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QVariant>

#include <algorithm>

namespace talvex {

namespace {

constexpr const char* KindProperty = "talvexAccessibleKind";
constexpr const char* NameProperty = "talvexAccessibleName";

enum class Kind : std::uint8_t { ReadOnlyField = 1, NamedValue, NamedList };

// The text interface screen readers read a control's content from, for a control that shows a
// text without taking any: the whole text, nothing selected, the caret at its start.
class ShownTextInterface : public QAccessibleTextInterface {
public:
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override { }
    void removeSelection(int /*selectionIndex*/) override { }
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override { }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

protected:
    [[nodiscard]] virtual QString shown() const = 0;
};

// A value box or a label showing a value: its text is its content and its value.
class ShownTextAccessible final : public QAccessibleWidget, public ShownTextInterface {
public:
    ShownTextAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = shown().contains(QLatin1Char('\n'));
        return state;
    }

    QString text(QAccessible::Text which) const override
    {
        switch (which) {
        case QAccessible::Name: {
            const QString name = widget()->property(NameProperty).toString();
            return name.isEmpty() ? widget()->accessibleName() : name;
        }
        case QAccessible::Value: return shown();
        default: return QAccessibleWidget::text(which);
        }
    }
    using ShownTextInterface::text;

    // The entries are in the text; they are no children of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

protected:
    QString shown() const override
    {
        if (const auto* label = qobject_cast<const QLabel*>(object())) {
            return label->text();
        }
        QStringList entries;
        if (const auto* box = qobject_cast<const QListWidget*>(object())) {
            for (int i = 0; i < box->count(); ++i) {
                entries.append(box->item(i)->text());
            }
        }
        return entries.join(QLatin1Char('\n'));
    }
};

// A drop-down list as Qt presents it (its popup list the one child, opening it the action),
// but named by what it chooses; its current item is its value and its text, which is where
// screen readers on Linux look for what a drop-down list shows once it has a name of its own.
class NamedListAccessible final : public QAccessibleWidget, public ShownTextInterface {
public:
    explicit NamedListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value) {
            return list()->currentText();
        }
        return QAccessibleWidget::text(which);
    }
    using ShownTextInterface::text;

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::showMenuAction(),
            QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString& actionName) override
    {
        if (actionName != QAccessibleActionInterface::showMenuAction() &&
            actionName != QAccessibleActionInterface::pressAction()) {
            return;
        }
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

protected:
    QString shown() const override { return list()->currentText(); }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* factory(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    switch (static_cast<Kind>(widget->property(KindProperty).toInt())) {
    case Kind::ReadOnlyField: return new ShownTextAccessible(widget, QAccessible::EditableText);
    case Kind::NamedValue: return new ShownTextAccessible(widget, QAccessible::StaticText);
    case Kind::NamedList:
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            return new NamedListAccessible(list);
        }
        break;
    }
    return nullptr;
}

// Asked for before anything makes the widget's accessible interface, which Qt then keeps.
void mark(QWidget* widget, Kind kind)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    widget->setProperty(KindProperty, static_cast<int>(kind));
}

} // namespace

void exposeAsReadOnlyField(QListWidget* box)
{
    mark(box, Kind::ReadOnlyField);
}

void exposeAsNamedValue(QLabel* label, const QString& name)
{
    label->setProperty(NameProperty, name);
    mark(label, Kind::NamedValue);
}

void exposeNamedByCaption(QComboBox* list)
{
    mark(list, Kind::NamedList);
}

} // namespace talvex
