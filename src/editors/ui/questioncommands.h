#pragma once

#include "common/ui/lazywindow.h"

#include <QObject>

namespace lw {

class AuthoringCommands;
class TForm1;
class TFragenEditForm;
class TMultipleChoiceEditForm;

// The question commands of the main window: "&Einzelfragen" and
// "&Multiple-Choice-Fragen" among the new-document commands, and their editors behind
// "&Dokument bearbeiten..." for DokTyp 2 and 3.
class QuestionCommands : public QObject {
    Q_OBJECT
public:
    QuestionCommands(TForm1& form, AuthoringCommands& authoring);

    // Adds the new-document commands and the editors of the question types.
    void AddCommands();

    // "&Einzelfragen...": begins a new single-question document and opens the editor.
    void NeuEinzelfragen1Click();
    // "&Einzelfragen bearbeiten...": edits the open single-question document; after OK
    // the view shows it anew. True after OK.
    bool Fragenbearbeiten1Click();

    // "&Multiple-Choice-Fragen...": begins a new multiple-choice document and opens its
    // editor.
    void MultipleChoiceFragen1Click();
    // "&Multiple-Choice-Fragen bearbeiten...": edits the open multiple-choice document.
    // True after OK.
    bool MultipleChoiceFragenbearbeiten1Click();

    // Made when first asked for.
    TFragenEditForm& questionEditor() const { return *m_fragen; }
    TMultipleChoiceEditForm& choiceEditor() const { return *m_choices; }

private:
    // The editor's font buttons and its text fields' font.
    template <typename Editor> void connectFonts(Editor& editor);
    // After an editor's OK: caption, mode display and page follow.
    void documentEdited();

    TForm1& m_form;
    AuthoringCommands& m_authoring;
    LazyWindow<TFragenEditForm> m_fragen;
    LazyWindow<TMultipleChoiceEditForm> m_choices;
};

} // namespace lw
