#pragma once

#include "common/ui/lazywindow.h"

#include <QObject>

namespace lw {

class AuthoringCommands;
class PasswordEntry;
class TForm1;
class TLueckEditForm;

// The cloze commands of the main window: the five new-document entries and the cloze
// editor behind "&Dokument bearbeiten..." for DokTyp 1.
class ClozeCommands : public QObject {
    Q_OBJECT
public:
    ClozeCommands(TForm1& form, PasswordEntry& passwords);

    // The five new-document commands of the cloze family ("&Lückentext",
    // "&Tabellarische Text-Bild-/Bild-Text-Zuordnung", "&C-Test-Generator" and both with
    // wrong words) and the cloze editor as the editor of DokTyp 1.
    void AddCommands(AuthoringCommands& authoring);

    // Begins a new cloze document of the subtype and opens the editor on it.
    void NeuLueckentext(int subtype);
    // Edits the open cloze document; after OK the view shows it anew. True after OK.
    bool Lueckentextbearbeiten1Click();

    // Made when first asked for.
    TLueckEditForm& editor() const { return *m_editor; }

private:
    TForm1& m_form;
    AuthoringCommands* m_authoring = nullptr;
    LazyWindow<TLueckEditForm> m_editor;
};

} // namespace lw
