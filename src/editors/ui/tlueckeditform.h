#pragma once

#include "editors/clozecommit.h"

#include <functional>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace lw {

class BildKonfigPanel;
class CellGridEditor;
class ColourButton;
class Cp1252Memo;
class Messages;
class PasswordEntry;
class TAutoCTestForm;
class TAutoLueckeForm;
class TBitBtn2;
class TLueckFalschwoerterForm;
class TRadioGroup2;
class TRaenderForm;

// "Lückentext bearbeiten": the editor of every cloze document (running text, grid,
// C-test and both with wrong words). Made once with the program; each edit reloads it
// from the Document, and only OK changes the Document.
class TLueckEditForm : public QDialog {
    Q_OBJECT
public:
    TLueckEditForm(Messages& messages, PasswordEntry& passwords, QWidget* parent = nullptr);

    // Loads the Document, shows the dialog and on OK stores the edit and lays the
    // Document out anew. True after OK.
    bool Edit(Document& doc);

    // Fills every control from the Document.
    void Load(const Document& doc);
    // What OK would store.
    ClozeEdit CurrentEdit() const;
    // Caption, text or grid, the grid's options and the generator buttons of a subtype.
    void ApplySubtype(int subtype);
    int subtype() const;

    // The editor font for the memos; the grid is laid out again.
    void SetEditorFont(const QFont& font);
    // "Editor-Schriftart..." and "Schriftart...": the author assistant's font dialogs.
    // Their buttons show only once these are given.
    std::function<void(TLueckEditForm&)> editorFontRequested;
    std::function<void(Document&)> documentFontRequested;

    // The commands of the buttons.
    void SetGap();
    void RemoveSelectedGaps();
    void RemoveAllGaps();
    void ClearAll();
    void PasteText();
    void CopyText();
    void InsertFile();
    void InsertFilePath(const QString& path);
    void AutoLuecke();
    void AutoCTest();
    void Falschwoerter();
    void Raender();

    // The text the buttons act on: Memo1, or the current cell's memo in a grid (none
    // before a cell was entered).
    QPlainTextEdit* currentText() const;

    Cp1252Memo* memo1() const { return m_memo1; }
    CellGridEditor& grid() const { return *m_grid; }
    BildKonfigPanel& panel() const { return *m_panel; }
    TRadioGroup2* art() const { return m_art; }
    QComboBox* zeilen() const { return m_zeilen; }
    QComboBox* spalten() const { return m_spalten; }
    QComboBox* minLuecke() const { return m_minLuecke; }
    TLueckFalschwoerterForm& falschwoerterForm() const { return *m_falsch; }
    TAutoLueckeForm& autoLueckeForm() const { return *m_autoLuecke; }
    TAutoCTestForm& autoCTestForm() const { return *m_autoCTest; }
    TRaenderForm& raenderForm() const { return *m_raender; }
    TBitBtn2* button(const QString& name) const;

    void done(int result) override;

private:
    void buildControls();
    QWidget* buildGridOptions();
    void countsChanged();
    // Runs a generator on the selection or on the whole of a memo.
    void generate(QPlainTextEdit* memo, bool selectionOnly,
                  const std::function<QString(const QString&)>& generator);
    // Runs a generator on the current text, or on every cell of the grid in turn.
    void applyGenerator(bool selectionOnly,
                        const std::function<QString(const QString&)>& generator);

    Messages& m_messages;
    Document* m_doc = nullptr;
    TRadioGroup2* m_art;
    Cp1252Memo* m_memo1;
    CellGridEditor* m_grid;
    BildKonfigPanel* m_panel;
    QWidget* m_gridOptions;
    QComboBox* m_zeilen;
    QComboBox* m_spalten;
    QCheckBox* m_linie;
    ColourButton* m_linienfarbe;
    QComboBox* m_minLuecke;
    ColourButton* m_textCol;
    ColourButton* m_lueckentextCol;
    TLueckFalschwoerterForm* m_falsch;
    TRaenderForm* m_raender;
    TAutoLueckeForm* m_autoLuecke;
    TAutoCTestForm* m_autoCTest;
    QString m_wrongWords;
    RandTyp m_margins;
    ClozeCells<ClozeCellConfig> m_config;
};

// The memo's lines as the Document stores them (CR LF) and back.
QString ToDocumentLines(const QString& memoText);
QString ToMemoLines(const QString& documentText);

} // namespace lw
