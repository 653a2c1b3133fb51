#include "gui/dialogs/about_form.h"

#include "gui/desktop/desktop_launcher.h"
#include "gui/dialogs/product_links.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/talvex_resources.h"

#include <QCoreApplication>
#include <QLabel>

namespace talvex {

namespace {

// How far each further About box is set off from the one opened before it.
constexpr int CascadeStep = 24;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
    const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

} // namespace

AboutForm::AboutForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QCoreApplication::translate("AboutForm", "About Talvex Suite 6.0.0"));
    setWindowIcon(applicationIcon());
    setFixedSize(314, 144);
    setSizeGripEnabled(false);

    QLabel* name = makeLabel(this, QStringLiteral("label1"), QStringLiteral("Talvex Suite"),
        QRect(16, 8, 288, 24), sansSerif(14));
    name->setAlignment(Qt::AlignCenter);
    QLabel* version = makeLabel(this, QStringLiteral("label3"),
        QCoreApplication::translate("AboutForm", "Version 6.0.0"), QRect(16, 39, 288, 16),
        sansSerif(8.25, true));
    version->setAlignment(Qt::AlignCenter);

    // Made in focus order: from the home page link to the support link.
    QLabel* home = makeLink(QStringLiteral("linkLabel1"),
        QCoreApplication::translate("AboutForm", "Product Home Page"), productHomePage(), 176, 128);
    QLabel* support = makeLink(QStringLiteral("linkLabel2"),
        QCoreApplication::translate("AboutForm", "Talvex Support"), productSupportPage(), 16, 144);
    setTabOrder(home, support);
    home->setFocus();
}

AboutForm* AboutForm::showNew(QWidget* parent)
{
    // Each box opens a little below and to the right of the last one still open, so that a
    // second box does not hide exactly behind the first.
    AboutForm* previous = nullptr;
    if (parent != nullptr) {
        for (AboutForm* open : parent->findChildren<AboutForm*>(Qt::FindDirectChildrenOnly)) {
            if (open->isVisible()) {
                previous = open;
            }
        }
    }
    auto* form = new AboutForm(parent);
    if (previous != nullptr) {
        form->move(previous->pos() + QPoint(CascadeStep, CascadeStep));
    }
    form->show();
    // Shown as a window of its own that takes the keyboard, as any newly opened box does;
    // some window managers give a tool window no focus unless it asks.
    form->raise();
    form->activateWindow();
    return form;
}

QLabel* AboutForm::makeLink(
    const QString& name, const QString& text, const QUrl& target, int x, int width)
{
    const QString anchor =
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped());
    QLabel* link = makeLabel(this, name, anchor, QRect(x, 120, width, 16), sansSerif(10));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setFocusPolicy(Qt::StrongFocus);
    // The page goes to the desktop's browser through the one desktop opener, not QLabel's own.
    link->setOpenExternalLinks(false);
    connect(link, &QLabel::linkActivated, this, [this, target] {
        if (openWithDesktop(target)) {
            return;
        }
        // Without a browser the click would otherwise do nothing at all.
        MessageBox::exec(this, QMessageBox::NoIcon,
            QCoreApplication::translate("AboutForm", "Error!"),
            QCoreApplication::translate("AboutForm", "Error, no web browser could open %1!")
                .arg(target.toDisplayString()));
    });
    return link;
}

} // namespace talvex
