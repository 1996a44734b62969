/*
 * Guards the export of a document's pictures with the password stored in its header, and lets that
 * password be changed. CheckPictureExport asks through a PasswordEntry until the exact password or
 * a cancel, and records success in PasswortGeprueft so later checks pass at once.
 * ChangePicturePassword runs that check first when a password is set and returns the new one
 * without storing it. TakePicturePassword stores it later, marks the header changed and clears
 * PasswortGeprueft.
 */
#include "document/picturepassword.h"

#include "document/document.h"
#include "platform/messages.h"

using namespace Qt::StringLiterals;

namespace lw {

const QString kBilderPasswortInfo =
    u"Die im Dokument enthaltenen Bilder sind passwort-geschützt. Um diese Bilder zu "
    u"exportieren, wird das Passwort benötigt."_s;
const QString kBilderPasswortAlt =
    u"Bitte authentifizieren Sie sich zunächst durch Eingabe des ALTEN Passworts."_s;
const QString kBilderPasswortNeu =
    u"Bitte geben Sie das (neue) Passwort ein, mit dem im Dokument eingebundene Bilder "
    u"geschützt werden sollen."_s;
const QString kPasswortFalsch = u"Das Passwort ist falsch."_s;
const QString kPasswortTitel = u"Bitte Passwort eingeben"_s;
const QString kPasswortFeld = u"&Passwort:"_s;
const QString kPasswortGesetztMeldung =
    u"Das Passwort wurde erfolgreich gesetzt. Bitte speichern Sie das Dokument neu ab, um "
    u"die Änderung wirksam werden zu lassen."_s;
const QString kPasswortGesetzt = u"Passwort gesetzt"_s;
const QString kPasswortNichtGesetzt = u"Passwort nicht gesetzt"_s;

PasswordEntry::~PasswordEntry() = default;

bool CheckPictureExport(HeaderDataTyp& header, PasswordEntry& entry, Messages& messages,
                        const QString& text)
{
    if (header.BilderPasswort.isEmpty() || header.PasswortGeprueft)
        return true;
    // The loop ends only on a matching entry or a cancel; wrong tries are not limited.
    for (;;) {
        const std::optional<QString> given = entry.askPassword(text);
        if (!given)
            return false;
        // Exactly as stored: case and every character count.
        if (*given == header.BilderPasswort) {
            header.PasswortGeprueft = true;
            return true;
        }
        messages.error(kPasswortFalsch);
        header.PasswortGeprueft = false;
    }
}

std::optional<QString> ChangePicturePassword(HeaderDataTyp& header, PasswordEntry& entry,
                                             Messages& messages)
{
    if (!header.BilderPasswort.isEmpty() &&
        !CheckPictureExport(header, entry, messages, kBilderPasswortAlt))
        return std::nullopt;
    std::optional<QString> pending = entry.askPassword(kBilderPasswortNeu);
    // A cancel at the new password returns nothing and shows no message.
    if (pending)
        messages.information(kPasswortGesetztMeldung);
    return pending;
}

bool TakePicturePassword(HeaderDataTyp& header, const QString& pending)
{
    // An unchanged password, such as an empty pending one on an unprotected document, leaves the
    // header untouched, including PasswortGeprueft.
    if (pending == header.BilderPasswort)
        return false;
    header.BilderPasswort = pending;
    header.Geaendert = true;
    header.PasswortGeprueft = false;
    return true;
}

} // namespace lw
