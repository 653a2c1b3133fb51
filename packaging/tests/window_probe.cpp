// A Qt "generic" plugin for the package test: loaded into the installed talvex through Qt's
// own plugin mechanism (QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=talvexwindowprobe[:ms]),
// so the program under test is the packaged one, unchanged. It only reads the window: once the
// window is idle with values in its rows it prints them and quits the program; a message box
// (such as the one for a missing registration) or no result within the time limit fails.
//
// Output, one line each: "ROW <row name> <value>" for every value entry, then "STATUS IDLE".
// Exit status: 0 done, 2 time limit, 3 a message box showed.

#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class WindowProbe final : public QObject {
    Q_OBJECT
public:
    explicit WindowProbe(int limitMilliseconds) : m_limit(limitMilliseconds)
    {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, &WindowProbe::look);
        m_timer.start(50);
    }

private:
    // Ends the program at once: a message box runs an event loop of its own, which would
    // carry on after a plain quit.
    static void fail(int status, const QString& text)
    {
        std::printf("%s\n", text.toLocal8Bit().constData());
        std::fflush(nullptr);
        std::_Exit(status);
    }

    void look()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            fail(3, QStringLiteral("MESSAGE ") + box->text());
        }
        QWidget* window = nullptr;
        QLabel* status = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            status = top->findChild<QLabel*>(QStringLiteral("statLabel"));
            if (status != nullptr) {
                window = top;
                break;
            }
        }
        if (window == nullptr || !window->isVisible()) {
            timeLimit(QStringLiteral("no window"));
            return;
        }
        const auto* button = window->findChild<QPushButton*>(QStringLiteral("button1"));
        const QList<QListWidget*> boxes = window->findChildren<QListWidget*>(QStringLiteral("BOX"));
        QStringList rows;
        for (const QListWidget* box : boxes) {
            for (int i = 0; i < box->count(); ++i) {
                rows.append(QStringLiteral("ROW ") + box->parentWidget()->objectName() +
                    QLatin1Char(' ') + box->item(i)->text());
            }
        }
        const bool idle = status->text() == QStringLiteral("IDLE") && button != nullptr &&
            button->text() == QStringLiteral("Hash It!");
        if (!idle || rows.isEmpty()) {
            timeLimit(QStringLiteral("STATUS ") + status->text() + QStringLiteral(", ") +
                QString::number(rows.size()) + QStringLiteral(" values"));
            return;
        }
        m_timer.stop();
        for (const QString& row : rows) {
            std::printf("%s\n", row.toLocal8Bit().constData());
        }
        std::printf("STATUS IDLE\n");
        std::fflush(stdout);
        QApplication::quit();
    }

    void timeLimit(const QString& state)
    {
        if (m_clock.elapsed() > m_limit) {
            fail(2, QStringLiteral("TIMEOUT ") + state);
        }
    }

    int m_limit;
    QElapsedTimer m_clock;
    QTimer m_timer;
};

class WindowProbePlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_probe.json")
public:
    // The object is Qt's: the application keeps the generic plugins' objects and deletes them
    // when it ends.
    QObject* create(const QString& key, const QString& parameter) override
    {
        if (key != QStringLiteral("talvexwindowprobe")) {
            return nullptr;
        }
        bool given = false;
        const int limit = parameter.toInt(&given);
        return new WindowProbe(given && limit > 0 ? limit : 60000);
    }
};

} // namespace

#include "window_probe.moc"
