#pragma once

#include <optional>
#include <QString>

namespace lw {

struct HeaderDataTyp;
class Messages;

// The texts of the picture password dialog; the link password dialog shares caption and
// field.
extern const QString kPasswortTitel;          // "Bitte Passwort eingeben"
extern const QString kPasswortFeld;           // "&Passwort:"
extern const QString kBilderPasswortInfo;     // the default: why a password is asked
extern const QString kBilderPasswortAlt;      // before changing a set password
extern const QString kBilderPasswortNeu;      // when a new password is set
extern const QString kPasswortFalsch;         // "Das Passwort ist falsch."
extern const QString kPasswortGesetztMeldung; // after a new password was set
extern const QString kPasswortGesetzt;        // "Passwort gesetzt"
extern const QString kPasswortNichtGesetzt;   // "Passwort nicht gesetzt"

// The password dialog as the core sees it: it shows a text, collects an entry and
// gives it back, or nothing when the user cancelled. Comparing is the core's.
class PasswordEntry {
public:
    virtual ~PasswordEntry();
    virtual std::optional<QString> askPassword(const QString& text) = 0;
};

// Whether the Document's pictures may leave it (to the clipboard): at once when it has
// no picture password or the password was given since it was read; otherwise the
// password is asked with text until it is given exactly (PasswortGeprueft becomes true)
// or the user cancels. Each wrong entry says "Das Passwort ist falsch." and asks again.
bool CheckPictureExport(HeaderDataTyp& header, PasswordEntry& entry, Messages& messages,
                        const QString& text = kBilderPasswortInfo);

// "&Passwortschutz ändern...": the old password first when there is one (the change
// ends when it is not given), then the new one. The new password comes back pending
// (an empty one removes the protection); the Document takes it only on the dialog's OK.
// Nothing when the change ended without a new password.
std::optional<QString> ChangePicturePassword(HeaderDataTyp& header, PasswordEntry& entry,
                                             Messages& messages);

// Takes a pending password over on OK: a different one counts as a change and has to be
// given again before the next export. True when it changed.
bool TakePicturePassword(HeaderDataTyp& header, const QString& pending);

} // namespace lw
