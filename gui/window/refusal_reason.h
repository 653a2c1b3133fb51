// Why a request was refused, in words: the box's message ("Invalid File Name!") says that the
// input is wrong, this says what is wrong with it ("/tmp/x is a folder").
#pragma once

#include "engine/run/request.h"

#include <QString>

namespace talvex {

// The reason, naming the path as the window shows names; empty when the message says it all.
[[nodiscard]] QString refusalReason(const Refusal& refusal);

} // namespace talvex
