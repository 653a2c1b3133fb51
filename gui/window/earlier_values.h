// The values shown belong to the input they were computed from. Once the boxes and modes name
// something else (another file dropped or typed, a switch of mode, of comparison kind or of key,
// a new comparison), the rows and sizes are greyed and the summary line says whose they are;
// changed back, they are shown as before.
#pragma once

namespace talvex {

struct MainForm;
struct RunSubject;
class RunSummary;

// Whether `now` still names the input `then` was computed from (with its mode and key), and
// the comparison it was compared with.
[[nodiscard]] bool namesTheSameInput(const RunSubject& now, const RunSubject& then);
[[nodiscard]] bool namesTheSameComparison(const RunSubject& now, const RunSubject& then);

// Follows every change of the form's boxes and modes for `summary`.
void watchForEarlierValues(const MainForm& ui, RunSummary& summary);

} // namespace talvex
