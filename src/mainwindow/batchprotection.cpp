/*
 * Puts the batch password from the secret store into the open document's header as its picture
 * password, then saves it and moves the topic navigator on to the next document.
 */
#include "batchprotection.h"

#include "mainwindow/mainstate.h"
#include "mainwindow/topicnavigation.h"
#include "platform/secretstore.h"

namespace lw {

const QString kStapelBilderPasswortName = QStringLiteral("Dok-StapelBilderPasswort");

bool ProtectWithBatchPassword(MainState& state)
{
    SecretStore& store = state.secretStore();
    const QString password =
        store.available() ? store.read(kStapelBilderPasswortName).value_or(QString()) : QString();
    // Covers both a missing key and an unavailable store, since either one leaves the password
    // empty.
    if (password.isEmpty())
        return false;
    HeaderDataTyp& header = state.document().Header;
    header.BilderPasswort = password;
    // Marks the header as changed, since the new password is a change that has to be written.
    header.Geaendert = true;
    if (!state.Save())
        return false;
    state.navigator().NextDocument();
    return true;
}

} // namespace lw
