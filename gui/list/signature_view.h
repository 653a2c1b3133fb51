// The line above the list that says whether the checksum file is signed and by whom: good
// (the signer and the key's fingerprint), BAD (and that nothing of the list was checked), no
// public key (the key id to look for), or not signed. Said in words, with a picture and a
// colour, and to the screen reader as the bar's name and description.
#pragma once

#include "engine/lists/list_signature.h"

#include <QString>

namespace talvex {

struct ListWindowForm;

// The words of the line.
[[nodiscard]] QString signatureText(const ListSignature& signature);

// Shows the line.
void showSignature(const ListWindowForm& form, const ListSignature& signature);
// Hides it: no checksum file is shown.
void hideSignature(const ListWindowForm& form);

} // namespace talvex
