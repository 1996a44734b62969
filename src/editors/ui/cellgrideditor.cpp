/*
 * Lays out a fixed array of kZeilen by kSpalten text cells in a scroll area, of which SetCounts
 * shows the top-left rows and columns. A cell's selector, picture button, memo and picture frame
 * are made together the first time an accessor or the layout needs them, and const readers report
 * defaults for cells not yet made. relayout sizes the rows to the viewport and, for kinds that
 * isPictureKind accepts, lays the picture frame over the memo. Callbacks tell the owner of kind
 * choices and picture-button clicks, and the event filter follows which memo last had focus.
 */
#include "editors/ui/cellgrideditor.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/tbitbtn2.h"
#include "platform/ui/cp1252fields.h"

#include <algorithm>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// The least memo height; when rows would be shorter than this, the area grows taller than the view
// instead.
constexpr int kMinZeilenHoehe = 76;
constexpr int kKopfHoehe = 24; // selector and button above each memo
constexpr int kRandOhneLeiste = 1;
// Left offset of the grid: 1 when all rows fit the view height, 20 when they do not.
constexpr int kRandMitLeiste = 20;
constexpr int kComboMin = 40;
constexpr int kComboMax = 86;
constexpr int kKnopfKurz = 26;

// Row 2, column 3 gives "2x3", as in "TabLueckMemo2x3".
QString Suffix(int row, int column)
{
    return u"%1x%2"_s.arg(row).arg(column);
}

} // namespace

CellGridEditor::CellGridEditor(const QStringList& kinds, int startKind, QWidget* parent)
    : QScrollArea(parent)
    , isPictureKind([](int kind) { return kind >= 1 && kind <= 3; })
    , m_kinds(kinds)
    , m_startKind(startKind)
    , m_area(new QWidget)
{
    setObjectName(u"TabLueckBox"_s);
    setWidget(m_area);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for at least one row of least height with its header, plus 2.
    setMinimumHeight(kMinZeilenHoehe + kKopfHoehe + 2);
}

// A non-null memo marks a made cell. The indices are not checked here, so callers pass rows below
// kZeilen and columns below kSpalten.
CellGridEditor::Cell& CellGridEditor::cell(int row, int column)
{
    Cell& c = m_cells[row][column];
    if (c.memo)
        return c;
    const QString suffix = Suffix(row, column);
    c.combo = new QComboBox(m_area);
    c.combo->setObjectName(u"TabLueckCombo"_s + suffix);
    c.combo->addItems(m_kinds);
    c.combo->setCurrentIndex(m_startKind);
    c.button = CommandButton(u"Bild..."_s, u"TabLueckBtn"_s + suffix, m_area);
    c.memo = new Cp1252Memo(m_area);
    c.memo->setObjectName(u"TabLueckMemo"_s + suffix);
    // Tab goes on to the next control, as everywhere in the program's windows.
    c.memo->setTabChangesFocus(true);
    // Cells made after setMemoFont take its font.
    if (m_hasFont)
        c.memo->setFont(m_font);
    c.memo->installEventFilter(this);
    c.bildPan = new QFrame(m_area);
    c.bildPan->setObjectName(u"TabLueckBildPan"_s + suffix);
    c.bildPan->setFrameShape(QFrame::Box);
    c.bildPan->setAutoFillBackground(true);
    c.bild = new QLabel(c.bildPan);
    c.bild->setObjectName(u"TabLueckBild"_s + suffix);
    c.bild->setAlignment(Qt::AlignCenter);
    // Tag holds the cell's linear index, row * kSpalten + column.
    c.bild->setProperty("Tag", row * kSpalten + column);
    // activated fires on user choices only, so setKind and setCell do not reach kindChosen.
    connect(c.combo, &QComboBox::activated, this,
            [this, row, column] { kindChosen(row, column); });
    connect(c.button, &QAbstractButton::clicked, this, [this, row, column] {
        if (pictureButtonClicked)
            pictureButtonClicked(row, column);
    });
    return c;
}

const CellGridEditor::Cell* CellGridEditor::existing(int row, int column) const
{
    // Never creates a cell; an index out of range or a cell not yet made gives null.
    if (row < 0 || row >= kZeilen || column < 0 || column >= kSpalten)
        return nullptr;
    const Cell& c = m_cells[row][column];
    return c.memo ? &c : nullptr;
}

// This accessor and the two below create the cell on first use.
QPlainTextEdit* CellGridEditor::memo(int row, int column)
{
    return cell(row, column).memo;
}

QComboBox* CellGridEditor::selector(int row, int column)
{
    return cell(row, column).combo;
}

TBitBtn2* CellGridEditor::pictureButton(int row, int column)
{
    return cell(row, column).button;
}

QString CellGridEditor::text(int row, int column) const
{
    const Cell* c = existing(row, column);
    return c ? c->memo->toPlainText() : QString();
}

int CellGridEditor::kind(int row, int column) const
{
    const Cell* c = existing(row, column);
    // A cell not yet made reports the start kind, which its selector will show once made.
    return c ? c->combo->currentIndex() : m_startKind;
}

QImage CellGridEditor::picture(int row, int column) const
{
    const Cell* c = existing(row, column);
    return c ? c->picture : QImage();
}

void CellGridEditor::setCell(int row, int column, const QString& text, int kind,
                             const QImage& picture)
{
    Cell& c = cell(row, column);
    c.memo->setPlainText(text);
    // The kind is clamped to the selector's items: with four kinds, 9 becomes 3 and -1 becomes 0.
    c.combo->setCurrentIndex(std::clamp(kind, 0, int(m_kinds.size()) - 1));
    c.picture = picture;
    // relayout decides from the new kind whether the picture frame and button show.
    relayout();
}

void CellGridEditor::setText(int row, int column, const QString& text)
{
    cell(row, column).memo->setPlainText(text);
}

void CellGridEditor::setKind(int row, int column, int kind)
{
    cell(row, column).combo->setCurrentIndex(std::clamp(kind, 0, int(m_kinds.size()) - 1));
    relayout();
}

void CellGridEditor::setPicture(int row, int column, const QImage& picture)
{
    Cell& c = cell(row, column);
    c.picture = picture;
    // The picture is drawn at once; whether its frame is visible is left to relayout and the kind.
    showPicture(c);
}

void CellGridEditor::clearAll(int kind)
{
    for (int r = 0; r < kZeilen; ++r) {
        for (int col = 0; col < kSpalten; ++col) {
            Cell& c = m_cells[r][col];
            // Cells never made are skipped, so when first shown they get the start kind, not this
            // one.
            if (!c.memo)
                continue;
            c.memo->clear();
            c.combo->setCurrentIndex(kind);
            c.picture = QImage();
        }
    }
    relayout();
}

QPlainTextEdit* CellGridEditor::currentMemo() const
{
    // Returns the memo of the cell the event filter last recorded, or null when that cell is out
    // of range or not made.
    const Cell* c = existing(m_current.y(), m_current.x());
    return c ? c->memo : nullptr;
}

void CellGridEditor::setMemoFont(const QFont& font)
{
    m_font = font;
    m_hasFont = true;
    for (auto& row : m_cells)
        for (Cell& c : row)
            if (c.memo)
                c.memo->setFont(font);
    relayout();
}

void CellGridEditor::SetCounts(int rows, int columns)
{
    // At least one row and one column, so relayout never divides by zero.
    m_rows = std::clamp(rows, 1, kZeilen);
    m_columns = std::clamp(columns, 1, kSpalten);
    relayout();
}

void CellGridEditor::kindChosen(int row, int column)
{
    Cell& c = cell(row, column);
    // The owner hears first; then relayout shows or hides the picture parts, so pictureNeeded
    // finds the button already placed for the new kind.
    if (kindChanged)
        kindChanged(row, column);
    relayout();
    // Only a picture kind with no picture yet asks for one.
    if (isPictureKind(c.combo->currentIndex()) && c.picture.isNull() && pictureNeeded)
        pictureNeeded(row, column);
}

void CellGridEditor::showPicture(Cell& c)
{
    if (c.picture.isNull()) {
        c.bild->clear();
        return;
    }
    // Scaling uses the frame's current size, so its geometry must be set first, as relayout does.
    const QSize room = c.bildPan->size();
    // Larger pictures are scaled down to fit; smaller ones keep their size.
    const QImage shown = c.picture.width() > room.width() || c.picture.height() > room.height()
                             ? c.picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : c.picture;
    // For example, a 400×300 picture in a 200×76 frame shows as 101×76.
    c.bild->setPixmap(QPixmap::fromImage(shown));
    c.bild->setGeometry(QRect(QPoint(0, 0), room));
}

void CellGridEditor::relayout()
{
    const QSize view = viewport()->size();
    // With a 600×400 view and 3 rows: gridHeight 400, rowHeight max(76, 399/3 - 24) = 109, pitch
    // 133, and 3 × 133 = 399 fits, so left is 1. With 8 rows the row height stays 76, the pitch is
    // 100, 800 does not fit, left is 20 and the area is 801 high.
    const int gridHeight = std::max(view.height(), kMinZeilenHoehe + kKopfHoehe);
    const int rowHeight = std::max(kMinZeilenHoehe, (gridHeight - 1) / m_rows - kKopfHoehe);
    const int pitch = rowHeight + kKopfHoehe;
    const bool allFit = m_rows * pitch <= gridHeight - 1;
    const int left = allFit ? kRandOhneLeiste : kRandMitLeiste;
    // With 4 columns in that view: width max(176, 598) = 598, columnWidth 149, combo width
    // clamp(119, 40, 86) = 86, and button width 59 with the caption "Bild...".
    const int width = std::max(m_columns * (kComboMin + 4), view.width() - left - 1);
    const int columnWidth = width / m_columns;
    m_area->resize(view.width(), m_rows * pitch + 1);

    for (int r = 0; r < kZeilen; ++r) {
        for (int col = 0; col < kSpalten; ++col) {
            const bool shown = r < m_rows && col < m_columns;
            if (!shown) {
                // Hidden positions that were never made stay unmade; made ones hide all four
                // widgets.
                if (Cell* c = m_cells[r][col].memo ? &m_cells[r][col] : nullptr) {
                    for (QWidget* w : {static_cast<QWidget*>(c->combo),
                                       static_cast<QWidget*>(c->button),
                                       static_cast<QWidget*>(c->memo),
                                       static_cast<QWidget*>(c->bildPan)})
                        w->hide();
                }
                continue;
            }
            Cell& c = cell(r, col);
            const int x = left + col * columnWidth;
            const int y = r * pitch;
            const int comboWidth = std::clamp(columnWidth - 30, kComboMin, kComboMax);
            c.combo->setGeometry(x, y + 1, comboWidth, kKopfHoehe - 2);
            const int buttonWidth = std::max(12, std::min(60, columnWidth - comboWidth - 4));
            // Below 26 pixels the button shows the short caption.
            c.button->setText(buttonWidth < kKnopfKurz ? u"B."_s : u"Bild..."_s);
            c.button->setGeometry(x + comboWidth + 2, y + 1, buttonWidth, kKopfHoehe - 2);
            // Memo and picture frame share one rectangle; for picture kinds the frame is raised
            // over the memo, which keeps its text.
            const QRect body(x, y + kKopfHoehe, columnWidth - 2, rowHeight);
            c.memo->setGeometry(body);
            c.bildPan->setGeometry(body);
            const bool picture = isPictureKind(c.combo->currentIndex());
            c.combo->show();
            c.button->setVisible(picture);
            c.memo->show();
            c.bildPan->setVisible(picture);
            if (picture) {
                c.bildPan->raise();
                showPicture(c);
            }
        }
    }
}

void CellGridEditor::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}

bool CellGridEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Scans every cell for the memo gaining focus and records it as (column, row); the event
        // always passes on.
        for (int r = 0; r < kZeilen; ++r)
            for (int col = 0; col < kSpalten; ++col)
                if (m_cells[r][col].memo == watched)
                    m_current = QPoint(col, r);
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace lw
