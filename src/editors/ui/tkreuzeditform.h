#pragma once

#include "editors/crosswordedit.h"

#include <array>
#include <functional>
#include <QDialog>

class QTabWidget;
class QTableWidget;

namespace lw {

class ColourButton;
class Messages;
class TBitBtn2;
class TRadioGroup2;
class TRaenderForm;

// "Kreuzworträtsel bearbeiten": the 30 x 30 letter grid, the across and down clues in
// two floating tool windows or two further tabs, the six colours. Each edit reloads it
// from the Document; only OK changes the Document.
class TKreuzEditForm : public QDialog {
    Q_OBJECT
public:
    TKreuzEditForm(Messages& messages, QWidget* parent = nullptr);

    bool Edit(Document& doc);
    void Load(const Document& doc);
    CrosswordEdit CurrentEdit() const;

    // " Fenster " (0) or " Reiter " (1) for the clue grids.
    void SetClueDisplay(int index);
    void Shift(GridShift shift);
    void ClearGrid();
    void ClearClues();
    void Raender();
    std::function<void(Document&)> documentFontRequested;

    QTableWidget* gitterGrid() const { return m_gitter; }
    QTableWidget* clueGrid(bool across) const { return across ? m_across : m_down; }
    QWidget* clueWindow(bool across) const { return across ? m_acrossWindow : m_downWindow; }
    QTabWidget* tabs() const { return m_tabs; }
    TRadioGroup2* darstellung() const { return m_darstellung; }
    ColourButton* colour(const QString& name) const;
    TBitBtn2* button(const QString& name) const;
    TRaenderForm& raenderForm() const { return *m_raender; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildSide();
    QTableWidget* buildClueGrid(const QString& name, const QString& prefix);
    void showGrid(const GitterTabelle& gitter);
    void colourCell(int row, int column);
    void colourAll();
    void placeClueGrids();
    void tabChanged();
    // A question; the floating clue windows stand back meanwhile.
    bool ask(const QString& text);

    Messages& m_messages;
    QTabWidget* m_tabs;
    QTableWidget* m_gitter;
    QTableWidget* m_across;
    QTableWidget* m_down;
    QDialog* m_acrossWindow;
    QDialog* m_downWindow;
    TRadioGroup2* m_darstellung;
    TRaenderForm* m_raender;
    std::array<ColourButton*, 6> m_colours{};
    Document* m_doc = nullptr;
    RandTyp m_margins;
};

} // namespace lw
