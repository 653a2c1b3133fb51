// The real windows in each language: every menu's accelerators stay unique, the shortcuts stay
// those of the English window, and in German, whose words run longest, no text of the main
// window, the list window or the dialogs is cut off.
#include "gui_fixture.h"
#include "translated.h"

#include "gui/desktop/translations.h"
#include "gui/dialogs/about_form.h"
#include "gui/dialogs/type_config.h"
#include "gui/list/list_form.h"
#include "gui/list/list_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace talvex {
namespace {

const QStringList Languages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
    QStringLiteral("fr"), QStringLiteral("ru")};

// The letter after a single &, lower-cased; none for a text without one.
QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// One menu's items (and its submenus' titles): no letter twice.
void expectUniqueMnemonics(const QString& language, const QString& owner,
    const QList<QAction*>& actions, const QStringList& more = {})
{
    std::map<QChar, QString> taken;
    QStringList texts = more;
    for (const QAction* action : actions) {
        if (!action->isSeparator() && action->isVisible()) {
            texts.append(action->text());
        }
    }
    for (const QString& text : texts) {
        const QChar letter = mnemonicOf(text);
        if (letter.isNull()) {
            continue;
        }
        const auto [at, fresh] = taken.emplace(letter, text);
        EXPECT_TRUE(fresh) << language.toStdString() << " " << owner.toStdString() << ": \""
                           << text.toStdString() << "\" and \"" << at->second.toStdString()
                           << "\" share " << QString(letter).toStdString();
    }
}

// The bar's titles and the window's own labels (Alt+letter reaches both), then each menu.
void expectUniqueMnemonicsIn(const QString& language, QMainWindow& window)
{
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            labels.append(label->text());
        }
    }
    expectUniqueMnemonics(language, window.objectName() + QStringLiteral(" bar"),
        window.menuBar()->actions(), labels);
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        expectUniqueMnemonics(language, menu->objectName(), menu->actions());
    }
}

// Every shortcut of the window's items, by item; a translation never changes one. No key is
// any other item's as well.
std::map<QString, QString> shortcutsOf(const QMainWindow& window)
{
    std::map<QString, QString> shortcuts;
    std::map<QString, QString> owners;
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (!action->objectName().isEmpty()) {
            QStringList keys;
            for (const QKeySequence& key : action->shortcuts()) {
                keys.append(key.toString(QKeySequence::PortableText));
                const auto [owner, fresh] = owners.emplace(keys.back(), action->objectName());
                EXPECT_TRUE(fresh)
                    << keys.back().toStdString() << " is " << owner->second.toStdString()
                    << "'s and " << action->objectName().toStdString() << "'s";
            }
            shortcuts[action->objectName()] = keys.join(QLatin1Char(' '));
        }
    }
    return shortcuts;
}

std::string nameOf(const QWidget* widget)
{
    return (widget->objectName() + QStringLiteral(" \"") +
        (qobject_cast<const QAbstractButton*>(widget) != nullptr
                ? static_cast<const QAbstractButton*>(widget)->text()
                : qobject_cast<const QLabel*>(widget) != nullptr
                ? static_cast<const QLabel*>(widget)->text()
                : QString()) +
        QStringLiteral("\""))
        .toStdString();
}

QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// No shown label, button or list text of `top` runs past its widget's box.
void expectNothingCutOff(const QWidget& top)
{
    for (const QLabel* label : top.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&top) || label->wordWrap() || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) {
            continue;
        }
        const int needed = label->fontMetrics().horizontalAdvance(withoutMnemonic(label->text()));
        EXPECT_LE(needed, label->contentsRect().width()) << nameOf(label);
    }
    for (const QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&top) || button->text().isEmpty()) {
            continue;
        }
        // The text and what the style puts beside it: a push button's margins, a check box's
        // or radio button's indicator and the gap after it. (Their size hints add the style's
        // smallest widths and a focus frame's room, which the form's boxes need not hold.)
        const QStyle* style = button->style();
        const auto metric = [style, button](QStyle::PixelMetric which) {
            return style->pixelMetric(which, nullptr, button);
        };
        int beside = 2 * metric(QStyle::PM_ButtonMargin);
        if (qobject_cast<const QRadioButton*>(button) != nullptr) {
            beside = metric(QStyle::PM_ExclusiveIndicatorWidth) +
                metric(QStyle::PM_RadioButtonLabelSpacing);
        } else if (qobject_cast<const QCheckBox*>(button) != nullptr) {
            beside = metric(QStyle::PM_IndicatorWidth) + metric(QStyle::PM_CheckBoxLabelSpacing);
        }
        if (!button->icon().isNull()) {
            beside += button->iconSize().width();
        }
        const int needed =
            button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text())) + beside;
        EXPECT_LE(needed, button->contentsRect().width()) << nameOf(button);
    }
    for (const QComboBox* list : top.findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(&top)) {
            continue;
        }
        // Each item in the field beside the arrow.
        QStyleOptionComboBox option;
        option.initFrom(list);
        const int field =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width();
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), field)
                << nameOf(list) << " " << list->itemText(i).toStdString();
        }
    }
}

class TranslatedWindowTest : public test::WindowTest {
protected:
    void expectWindowsFit(const QString& language, const QString& hashIt);
};

TEST_F(TranslatedWindowTest, AcceleratorsStayUniqueAndShortcutsStayInEveryLanguage)
{
    std::map<QString, QString> englishShortcuts;
    std::map<QString, QString> englishListShortcuts;
    for (const QString& language : Languages) {
        const Translated speaking(language);
        // English has no translation: its texts are the sources'.
        EXPECT_EQ(speaking.loaded(), language != QLatin1String("en")) << language.toStdString();
        TalvexGUI& window = open();
        expectUniqueMnemonicsIn(language, window);
        const std::map<QString, QString> shortcuts = shortcutsOf(window);
        if (language == QLatin1String("en")) {
            englishShortcuts = shortcuts;
            EXPECT_EQ(window.menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
        } else {
            EXPECT_EQ(shortcuts, englishShortcuts) << language.toStdString();
            EXPECT_NE(window.menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
        }
        closeWindow();

        ListStart start;
        start.configPath = m_dir.filePath(QStringLiteral("config.xml"));
        auto list = std::make_unique<ListWindow>(start);
        list->setAttribute(Qt::WA_DeleteOnClose, false);
        expectUniqueMnemonicsIn(language, *list);
        if (language == QLatin1String("en")) {
            englishListShortcuts = shortcutsOf(*list);
        } else {
            EXPECT_EQ(shortcutsOf(*list), englishListShortcuts) << language.toStdString();
        }
    }
}

// The main window after a run, in both modes and with every row shown (the ED2K link buttons
// among them), the type configuration, the About box and the list window.
void TranslatedWindowTest::expectWindowsFit(const QString& language, const QString& hashIt)
{
    const Translated speaking(language);
    ASSERT_TRUE(speaking.loaded());
    TalvexGUI& window = open();
    rowVisibility() = allRowsShown();
    window.LayoutRows();
    select({HashKind::MD5, HashKind::Ed2kLink});
    textBox1()->setText(file(QStringLiteral("input.txt"), "abc"));
    button1()->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&window] { return !window.isRunning() && !window.workerAlive(); }, 20000));
    EXPECT_EQ(button1()->text(), hashIt);
    expectNothingCutOff(window);
    find<QRadioButton>("radioButton2")->click();
    expectNothingCutOff(window);

    {
        TypeConfig config(rowVisibility(), &window);
        config.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&config));
        expectNothingCutOff(config);
    }

    QPointer<AboutForm> about = AboutForm::showNew(&window);
    ASSERT_TRUE(about);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    expectNothingCutOff(*about);
    about->close();

    ListStart start;
    start.configPath = m_dir.filePath(QStringLiteral("config.xml"));
    auto list = std::make_unique<ListWindow>(start);
    list->setAttribute(Qt::WA_DeleteOnClose, false);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    expectNothingCutOff(*list);
    list.reset();
    closeWindow();
}

TEST_F(TranslatedWindowTest, GermanTextsAreNotCutOff)
{
    expectWindowsFit(QStringLiteral("de"), QStringLiteral("Berechnen!"));
}

TEST_F(TranslatedWindowTest, FrenchSpanishAndRussianTextsAreNotCutOff)
{
    expectWindowsFit(QStringLiteral("fr"), QStringLiteral("Calculer\u00a0!"));
    expectWindowsFit(QStringLiteral("es"), QStringLiteral("¡Calcular!"));
    expectWindowsFit(QStringLiteral("ru"), QStringLiteral("Вычислить!"));
}

} // namespace
} // namespace talvex
