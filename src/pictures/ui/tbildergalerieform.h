#pragma once

#include "document/document.h"
#include "pictures/picturelist.h"

#include <array>
#include <functional>
#include <optional>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace lw {

class ColourButton;
class Messages;
class Shell;
class TBitBtn2;

// "Bildergalerie": a tool window on top of the others that shows the pictures of the
// gallery folder tree twelve to a page. A left click copies a picture (transparent parts
// on the chosen background colour) to the clipboard or opens a folder; a right click
// copies the full path. While a modal dialog runs, the window becomes that dialog's child,
// so it stays above it and still takes clicks, with its folder, results and page kept.
class TBilderGalerieForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kZeilen = 3;
    static constexpr int kSpalten = 4;

    // baseFolder gives the gallery folder setting each time the window starts afresh.
    TBilderGalerieForm(Messages& messages, Shell& shell, std::function<QString()> baseFolder,
                       QWidget* parent = nullptr);
    ~TBilderGalerieForm() override;

    // Shows the window above whatever modal dialog runs now (from.window() when given).
    void Open(QWidget* from = nullptr);

    const PictureList& list() const { return m_list; }
    bool resetFlag() const { return m_reset; }
    Colour background() const { return m_background; }
    void setBackground(Colour colour);
    // The entry index a cell shows, -1 when empty.
    int cellIndex(int row, int column) const;

    void SuchenBtnClick();
    void AlleAnzeigenBtnClick();
    void VerwaltenBtnClick();
    void ZurueckBtnClick();
    void VorBtnClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cell {
        QLabel* bild = nullptr;
        QLabel* titel = nullptr;
        int index = -1;
        std::optional<QImage> picture; // the cell-size picture of a picture entry
    };
    void buildCells(QWidget* area);
    void startAfresh();
    void listNow(const QString& search);
    void showPage();
    void paintCell(Cell& cell);
    void setTitleColour(Cell& cell, const QColor& colour);
    Cell* cellOf(QObject* widget);
    void pressed(Cell& cell, Qt::MouseButton button);
    void clicked(Cell& cell);
    // Following the modal dialogs: the window hangs below the newest one.
    void followModal(QWidget* dialog, bool shown);
    void rehang();

    Messages& m_messages;
    Shell& m_shell;
    std::function<QString()> m_baseFolder;
    PictureList m_list;
    bool m_reset = true;
    Colour m_background = 0xFFFFFF;
    std::array<Cell, kZeilen * kSpalten> m_cells;
    QLineEdit* m_suche;
    QCheckBox* m_ganzerName;
    ColourButton* m_farbe;
    TBitBtn2* m_zurueck;
    TBitBtn2* m_vor;
    QLabel* m_info;
    QPointer<QWidget> m_home;
    // Shown by the user and not closed since: a change of host shows it again.
    bool m_open = false;
    QList<QPointer<QWidget>> m_hosts;
    Cell* m_pressedCell = nullptr;
};

// The one gallery of the program, for the "Bildergalerie..." buttons of the editors.
// Nothing happens while none is set (in tests of a lone editor).
void SetPictureGallery(TBilderGalerieForm* gallery);
// Shows the gallery above from's window.
void OpenPictureGallery(QWidget* from);
bool PictureGalleryAvailable();

} // namespace lw
