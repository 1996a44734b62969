#pragma once

#include "editors/tablecommit.h"

#include <functional>
#include <QDialog>

class QBoxLayout;
class QComboBox;
class QLabel;

namespace lw {

class BildKonfigPanel;
class CellGridEditor;
class ColourButton;
class Messages;
class PasswordEntry;
class TBitBtn2;
class TRaenderForm;

// What the cluster and cross-assignment editors share: the cell grid with the kinds
// "Stat. Text", "Abfrage-Text", "Stat. Bild", "Abfrage-Bild", the picture panel, the two
// counts, the colours, "Alles löschen", "Ränder...", "Schriftart..." and the question
// before anything is discarded. Each edit reloads it from the Document; only OK
// changes the Document.
class TableEditorForm : public QDialog {
    Q_OBJECT
public:
    // Loads the Document, shows the dialog and on OK stores the edit. True after OK.
    bool Edit(Document& doc);
    void Load(const Document& doc);
    TableEdit CurrentEdit() const;

    void ClearAll();
    void Raender();
    void SetEditorFont(const QFont& font);
    std::function<void(Document&)> documentFontRequested;

    CellGridEditor& grid() const { return *m_grid; }
    BildKonfigPanel& panel() const { return *m_panel; }
    TRaenderForm& raenderForm() const { return *m_raender; }
    QComboBox* zeilen() const { return m_zeilen; }
    QComboBox* spalten() const { return m_spalten; }
    ColourButton* textCol() const { return m_textCol; }
    ColourButton* linienfarbe() const { return m_linienfarbe; }
    TBitBtn2* button(const QString& name) const;

    void done(int result) override;

protected:
    TableEditorForm(const QString& name, Messages& messages, PasswordEntry& passwords,
                    QWidget* parent);

    // Builds the window: the prompts above, the counts with their captions and what
    // the type adds beside them (extras), the grid with what goes above it (overGrid).
    void build(const QStringList& prompts, const QString& rowsCaption, int mostRows,
               const QString& columnsCaption, int fewestColumns, int mostColumns,
               QBoxLayout* extras, QWidget* overGrid);
    virtual void loadExtras(const TableEdit& edit) = 0;
    virtual void storeExtras(TableEdit& edit) const = 0;
    virtual void commit(Document& doc, const TableEdit& edit) = 0;
    // The counts changed: the grid and what depends on the columns follow.
    virtual void countsChanged();

    Messages& m_messages;
    CellGridEditor* m_grid;
    BildKonfigPanel* m_panel;
    QComboBox* m_zeilen = nullptr;
    QComboBox* m_spalten = nullptr;
    ColourButton* m_textCol;
    ColourButton* m_linienfarbe;

private:
    TRaenderForm* m_raender;
    Document* m_doc = nullptr;
    RandTyp m_margins;
    ClozeCells<ClozeCellConfig> m_config;
};

// A count chosen in a combo; 0 when it is no number.
int ComboCount(const QComboBox* combo);

} // namespace lw
