#pragma once

#include <QString>

namespace lw {

class MainState;

// The name under which the keyring keeps the batch protection password.
extern const QString kStapelBilderPasswortName; // "Dok-StapelBilderPasswort"

// "Spezial" (F12): gives the open Document the batch protection password as its
// picture password, saves it as "&Speichern" does and goes on to the next document of
// the topic list, so pressing it again and again protects a folder document by
// document. Asks nothing and shows nothing. Without a batch password in the keyring it
// does nothing at all (an empty one would quietly remove the protection); when saving is
// cancelled or fails it stays on the document. True when the document was written.
bool ProtectWithBatchPassword(MainState& state);

} // namespace lw
