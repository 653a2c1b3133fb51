// What the list window's tests share: a window built against a settings file in a temporary
// folder, files and folders made there, values from the independent tools (sha256sum, md5sum,
// cksum...), waiting for a job to end, and the table read as the user sees it: through the
// view's model, in the order shown.
#pragma once

#include "gui/list/list_filter.h"
#include "gui/list/list_form.h"
#include "gui/list/list_mailbox.h"
#include "gui/list/list_model.h"
#include "gui/list/list_window.h"
#include "gui/widgets/message_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace talvex::test {

// The first field of what `tool FILE` prints: sha256sum's, md5sum's value.
inline QString toolValue(const QString& tool, const QString& path)
{
    QProcess process;
    process.start(tool, {path});
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return out.section(QLatin1Char(' '), 0, 0).trimmed();
}

// What `program ARGUMENTS...` prints, run in `folder`: how the tools write their lists.
inline QByteArray toolOutput(
    const QString& folder, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

inline std::string bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

class ListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        MessageBox::clearAnswered();
        MessageBox::setAnswerForEveryBox(QMessageBox::Ok);
    }

    void TearDown() override
    {
        if (m_window) {
            m_window->Stop();
            delete m_window.data();
        }
        // No test leaves a worker behind.
        EXPECT_TRUE(QTest::qWaitFor([] { return listWorkersAlive() == 0; }, 20000));
        MessageBox::setAnswerForEveryBox(std::nullopt);
        MessageBox::clearAnswered();
    }

    QString configPath() const { return m_dir.filePath(QStringLiteral("config.xml")); }

    // A list window that starts with `types`.
    ListWindow& open(const std::vector<HashKind>& types = {HashKind::SHA256})
    {
        ListStart start;
        start.configPath = configPath();
        for (const HashKind kind : types) {
            start.mainSelection[static_cast<std::size_t>(kind)] = true;
        }
        m_window = new ListWindow(start);
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.data()));
        return *m_window;
    }

    ListWindow& window() const { return *m_window; }
    ListModel& model() const { return *m_window->model(); }
    QTableView* table() const { return m_window->form().table; }

    // Waits until the window's job has ended.
    bool waitIdle(int milliseconds = 60000) const
    {
        return QTest::qWaitFor([this] { return !m_window->isRunning(); }, milliseconds);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString file(const QString& name, const QByteArray& content) const
    {
        QString where = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(where).path());
        QFile out(where);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << where.toStdString();
        out.write(content);
        return where;
    }

    // Each shown row as "name | state", in the order the table shows them.
    QStringList shownRows() const
    {
        QStringList rows;
        const QAbstractItemModel* shown = table()->model();
        for (int r = 0; r < shown->rowCount(); ++r) {
            rows.append(shown->index(r, ListModel::NameColumn).data().toString() +
                QStringLiteral(" | ") + shown->index(r, ListModel::StateColumn).data().toString());
        }
        return rows;
    }

    // The shown text of each cell of the row named `name`, by column, or an empty list.
    QStringList rowNamed(const QString& name) const
    {
        const QAbstractItemModel* shown = table()->model();
        for (int r = 0; r < shown->rowCount(); ++r) {
            if (shown->index(r, ListModel::NameColumn).data().toString() == name) {
                QStringList cells;
                for (int c = 0; c < shown->columnCount(); ++c) {
                    cells.append(shown->index(r, c).data().toString());
                }
                return cells;
            }
        }
        return {};
    }

    QString summary() const { return m_window->form().summaryLabel->text(); }

    QTemporaryDir m_dir;
    QPointer<ListWindow> m_window;
};

} // namespace talvex::test
