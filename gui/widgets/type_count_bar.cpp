/*
 * Draws one progress bar from two sources: the count QProgressBar holds, and a read fill that
 * takes over while it is not negative. setReadFill stores the fill, repaints and notifies
 * assistive technology; paintEvent picks the source for the picture, and the accessible interface
 * picks by the same sign for the value it reports. That interface comes from a factory, which the
 * first bar constructed installs for the whole program.
 */
#include "gui/widgets/type_count_bar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

namespace talvex {

namespace {

// The bar as a screen reader meets it: its value is what it shows, the percentage read while
// a file is read and the count of finished types otherwise, and its text says the same in
// words.
class TypeCountBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TypeCountBarAccessible(TypeCountBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) {
            // The value interface is a second base at its own address in the object, so the cast
            // must come before the pointer turns into void*.
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text which) const override
    {
        if (which != QAccessible::Value) {
            return QAccessibleWidget::text(which);
        }
        // A fill without visible text falls through to the count; with a maximum of 0 there is
        // nothing to count and the text is empty.
        if (bar()->readFill() >= 0 && bar()->isTextVisible()) {
            return bar()->text();
        }
        return bar()->maximum() > 0
            ? QCoreApplication::translate("TypeCountBar", "%1 of %2 types done")
                  .arg(bar()->value())
                  .arg(bar()->maximum())
            : QString();
    }

    QVariant currentValue() const override
    {
        // A fill of 375 is reported as 37.5, against the maximum of 100 below.
        return bar()->readFill() >= 0 ? QVariant(bar()->readFill() / 10.0)
                                      : QVariant(bar()->value());
    }
    void setCurrentValue(const QVariant& /*value*/) override { }
    QVariant maximumValue() const override
    {
        return bar()->readFill() >= 0 ? QVariant(100.0) : QVariant(bar()->maximum());
    }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    TypeCountBar* bar() const { return static_cast<TypeCountBar*>(widget()); }
};

QAccessibleInterface* barFactory(const QString& className, QObject* object)
{
    // The name is the one Q_OBJECT records, namespace included, so renaming or moving the class
    // means changing this string.
    if (className == QLatin1String("talvex::TypeCountBar")) {
        if (auto* bar = qobject_cast<TypeCountBar*>(object)) {
            return new TypeCountBarAccessible(bar);
        }
    }
    return nullptr;
}

} // namespace

TypeCountBar::TypeCountBar(QWidget* parent) : QProgressBar(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(barFactory);
        return true;
    }();
    (void)installed;
}

void TypeCountBar::setReadFill(int permille)
{
    if (permille == m_readFill) {
        return;
    }
    m_readFill = permille;
    update();
    QAccessibleValueChangeEvent changed(
        this, permille >= 0 ? QVariant(permille / 10.0) : QVariant(value()));
    QAccessible::updateAccessibility(&changed);
}

void TypeCountBar::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    // Only the style option is changed, so value() and maximum() keep the count: a fill of 250
    // draws a quarter of the bar whatever the count is.
    if (m_readFill >= 0) {
        option.minimum = 0;
        option.maximum = 1000;
        option.progress = m_readFill;
    } else if (option.minimum == option.maximum) {
        option.maximum = 1;
        option.progress = 0;
    }
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

} // namespace talvex
