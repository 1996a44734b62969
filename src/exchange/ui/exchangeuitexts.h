/*
 * Holds the German texts of the exchange's dialogs: hints for the access form, an introduction, a
 * confirmation, refusals, a question, the operator notice and the legend for own entries. Each is
 * an inline function that returns a QStringLiteral. The exception is dokumentLoeschenFrage, which
 * joins the given title into its question. Where a text needs a line break, it is written as \r\n.
 */
#pragma once

#include <QString>

namespace lw {

// The words of the exchange's dialogs.
namespace TBUiTexte {

// The access code belongs to TBZugang's zugangscode, which is sent with every request.
inline QString zugangscodeHinweis()
{
    return QStringLiteral(
        "Den Zugangscode zur Tauschbörse haben Sie zusammen mit der Software erhalten.");
}
// Fits TBZugang, where the personal password is the optional field.
inline QString kennwortHinweis()
{
    return QStringLiteral(
        "Wenn Sie den Zugangscode mit anderen Personen teilen (z. B. im Kollegium), "
        "empfehlen wir ein persönliches Kennwort Ihrer Wahl. Es schützt Ihre hochgeladenen "
        "Dokumente und Ihre Kategorien vor Änderungen durch andere.");
}
inline QString wasIstDieTauschboerse()
{
    return QStringLiteral(
        "In der Tauschbörse stellen Lehrerinnen und Lehrer einander selbst erstellte "
        "Lernwerk-Dokumente zur Verfügung. Sie können Dokumente nach Fach und Kategorie "
        "suchen, herunterladen und öffnen sowie eigene Dokumente hochladen und verwalten.");
}
// Points the user to the menu "Tausch&börse" that ExchangeCommands inserts into the main window.
inline QString zugangEingerichtet()
{
    return QStringLiteral("Der Zugang zur Tauschbörse wurde eingerichtet.\r\nVerwenden Sie "
                          "das Menü \"Tauschbörse\", um die Tauschbörse zu öffnen oder um ein "
                          "eigenes Dokument hochzuladen.");
}
// Refusals for a command that needs a chosen document or category.
inline QString keinDokument() { return QStringLiteral("Kein Dokument ausgewählt."); }
inline QString keineKategorie() { return QStringLiteral("Kein Fach/Kategorie ausgewählt."); }
// Refusals for acting on someone else's document.
inline QString keinRechtLoeschen()
{
    return QStringLiteral("Sie haben keine Berechtigung, dieses Dokument zu löschen.");
}
inline QString keinRechtAendern()
{
    return QStringLiteral(
        "Sie haben keine Berechtigung, die Angaben zu diesem Dokument zu ändern.");
}
// The title is inserted as given. Example: "Bruchrechnen" yields "...mit dem Titel
// \"Bruchrechnen\" wirklich löschen?".
inline QString dokumentLoeschenFrage(const QString& titel)
{
    return QStringLiteral("Möchten Sie das ausgewählte Dokument mit dem Titel \"") + titel
           + QStringLiteral("\" wirklich löschen?");
}
// Explains a refusal from eigeneKategorie, which shows no message of its own.
inline QString kategorieNichtBearbeitbar()
{
    return QStringLiteral("Sie können diese Kategorie nicht bearbeiten. \r\nDas Umbenennen, "
                          "Verschieben oder Löschen einer Kategorie ist nur dann möglich, wenn "
                          "Sie diese selbst erstellt haben und darin keine fremden Dokumente "
                          "enthalten sind.");
}
inline QString hinweisBetreiber()
{
    return QStringLiteral("Die Dokumente sind vom jeweiligen Autor bzw. der hochladenden Person "
                          "selbst zu verantworten. Der Betreiber der Tauschbörse ist nicht für "
                          "die Inhalte verantwortlich.");
}
// Explains the "(*)" that TBTexte::eigenMarke holds.
inline QString legende() { return QStringLiteral("(*) Eigene Dokumente und Kategorien"); }
// Shown by the upload command when no document is open or it has no file name yet.
inline QString erstSpeichern()
{
    return QStringLiteral("Das aktuelle Dokument muss zunächst gespeichert werden, um es zur "
                          "Tauschbörse hochzuladen.");
}

} // namespace TBUiTexte
} // namespace lw
