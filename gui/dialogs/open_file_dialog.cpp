/*
 * Runs a modal picker for one existing file and turns the outcome into a path, with every way of
 * not choosing folded into an empty text.
 */
#include "gui/dialogs/open_file_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace talvex {

QString OpenFileDialog::choose()
{
    if (m_dialog == nullptr) {
        m_dialog = new QFileDialog(m_parent);
        m_dialog->setObjectName(QStringLiteral("openFileDialog"));
        m_dialog->setNameFilter(QCoreApplication::translate("OpenFileDialog", "All Files (*)"));
        m_dialog->setFileMode(QFileDialog::ExistingFile);
        m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    }
    if (m_dialog->exec() != QDialog::Accepted) {
        return {};
    }
    const QStringList chosen = m_dialog->selectedFiles();
    // Tested first because first() must not be called on an empty list.
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace talvex
