#pragma once

#include <QObject>

class QMenu;

namespace lw {

class PasswordEntry;
class TForm1;
class TLueckEditForm;

// The cloze commands of the main window: the five new-document entries and the cloze
// editor behind "&Dokument bearbeiten..." for DokTyp 1.
class ClozeCommands : public QObject {
    Q_OBJECT
public:
    ClozeCommands(TForm1& form, PasswordEntry& passwords);

    // Puts "&Lückentext...", "&Tabellarische Text-Bild-/Bild-Text-Zuordnung...",
    // "&C-Test-Generator..." and both entries with wrong words into the menu.
    void AddNewDocumentEntries(QMenu& neu);

    // Begins a new cloze document of the subtype and opens the editor on it.
    void NeuLueckentext(int subtype);
    // Edits the open cloze document; after OK the view shows it anew. True after OK.
    bool Lueckentextbearbeiten1Click();
    // "&Dokument bearbeiten..." for the types handled here; false for the others.
    bool InhalteBearbeiten();

    TLueckEditForm& editor() const { return *m_editor; }

private:
    TForm1& m_form;
    TLueckEditForm* m_editor;
};

} // namespace lw
