// The engine's own words that reach the window: the reasons it gives (a list row's "a FIFO", a
// row's "out of memory", a key file's "it holds no hexadecimal digit, ...") and the messages
// the main window writes into its boxes ("Invalid File Name!"). The engine says them in English,
// as talvexsum prints them; the window shows them in its language. A reason that comes from the
// system (strerror's words, already in the locale's language) or that the table does not know
// is shown as it is.
#pragma once

#include "engine/run/run_events.h"

#include <QString>

#include <string_view>

namespace talvex {

[[nodiscard]] QString engineReason(const QString& english);

// One of the fixed box messages of engine/run/request.h, translated.
[[nodiscard]] QString boxMessage(std::string_view message);

// A failed run in the window's words: describeFailure's, which talvexsum prints, translated.
[[nodiscard]] QString failureText(const event::Failed& failure);

} // namespace talvex
