// Saving the text report: the file itself, the save dialog and its failure box, and the report
// state read from the window's rows.
#pragma once

#include "engine/catalogue.h"
#include "engine/text/report.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace talvex {

class HashRowPanel;

// The bytes of a saved report: UTF-8 without a byte-order mark, CR LF between lines, nothing
// after the last line.
[[nodiscard]] QByteArray reportFileBytes(const ReportState& state);

// Writes the report to `path`, replacing an existing file only once the whole report is on
// disk: a failed write leaves any earlier file as it was. False with `error` set to the
// system's reason otherwise.
[[nodiscard]] bool writeReportFile(const QString& path, const ReportState& state, QString* error);

// The report state of the window: the texts of textBox1 and CompareBox, the input mode, the
// comparison flag of the last request and each row's check box and value entries. `rows` is
// indexed by HashKind; a missing row counts as unchecked and empty.
[[nodiscard]] ReportState reportStateOf(const std::array<HashRowPanel*, HashKindCount>& rows,
    const QString& inputText, const QString& compareText, InputMode inputMode,
    bool compareRequested);

// "Save Data": asks for the file with the window's save dialog (made once, as a child of
// `parent` named "saveFileDialog1", so it remembers its folder), then writes the report of
// `currentState`, read once the dialog has closed so that it is the window's state at that
// moment. A failure is shown in a message box naming the file and the reason. Returns the
// path written, or an empty text when the user cancelled or the write failed.
QString saveReportWithDialog(QWidget* parent, const std::function<ReportState()>& currentState);

} // namespace talvex
