#pragma once

#include <array>
#include <functional>
#include <QImage>
#include <QPoint>
#include <QScrollArea>
#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;

namespace lw {

class Cp1252Memo;
class TBitBtn2;

// The cell grid of the table editors (tabular cloze, cluster, cross-assignment): up to
// 16 x 12 cells, each with a kind selector, a picture button, a memo and, for picture
// kinds, the picture over the memo. Cells beyond the counts are hidden, not destroyed,
// so their contents survive a change of the counts. Controls are made on first need
// and named "TabLueckCombo", "TabLueckBtn", "TabLueckBildPan", "TabLueckBild" and
// "TabLueckMemo" followed by row "x" column.
class CellGridEditor : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kZeilen = 16;
    static constexpr int kSpalten = 12;

    // kinds: the selector's items; new cells start at startKind.
    CellGridEditor(const QStringList& kinds, int startKind, QWidget* parent = nullptr);

    // Which kinds hold a picture (by default 1, 2 and 3).
    std::function<bool(int kind)> isPictureKind;
    // A cell's picture button was clicked.
    std::function<void(int row, int column)> pictureButtonClicked;
    // A picture kind was chosen for a cell that has no picture.
    std::function<void(int row, int column)> pictureNeeded;
    // The user chose a kind for a cell; called before the grid is laid out again, so
    // that other cells may follow it.
    std::function<void(int row, int column)> kindChanged;

    void SetCounts(int rows, int columns);
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    QString text(int row, int column) const;
    int kind(int row, int column) const;
    QImage picture(int row, int column) const;
    void setCell(int row, int column, const QString& text, int kind, const QImage& picture);
    void setText(int row, int column, const QString& text);
    void setKind(int row, int column, int kind);
    void setPicture(int row, int column, const QImage& picture);
    // Every cell empty, of the given kind, without a picture.
    void clearAll(int kind);

    // The memo that last had the focus, or none before a cell was entered.
    QPlainTextEdit* currentMemo() const;
    QPoint currentCell() const { return m_current; }
    // The memos take this font; the grid is laid out again.
    void setMemoFont(const QFont& font);
    // The cell's controls, made when needed.
    QPlainTextEdit* memo(int row, int column);
    QComboBox* selector(int row, int column);
    TBitBtn2* pictureButton(int row, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cell {
        QComboBox* combo = nullptr;
        TBitBtn2* button = nullptr;
        QFrame* bildPan = nullptr;
        QLabel* bild = nullptr;
        Cp1252Memo* memo = nullptr;
        QImage picture;
    };
    Cell& cell(int row, int column);
    const Cell* existing(int row, int column) const;
    void kindChosen(int row, int column);
    void showPicture(Cell& c);
    void relayout();

    QStringList m_kinds;
    int m_startKind;
    QWidget* m_area;
    std::array<std::array<Cell, kSpalten>, kZeilen> m_cells;
    int m_rows = 5;
    int m_columns = 2;
    QPoint m_current{-1, -1};
    QFont m_font;
    bool m_hasFont = false;
};

} // namespace lw
