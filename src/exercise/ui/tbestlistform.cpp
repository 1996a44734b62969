/*
 * Shows the sorted high-score list in a read-only grid and offers three outputs of the same data:
 * printing, saving as text and copying to the clipboard. newGrid fills the grid and sizes its
 * columns once; table() reads the grid back, with the header as a fixed first row, and each output
 * goes through it. ShowHighScores is the entry point: it checks whether the list may be shown,
 * loads and sorts it, and runs the dialog modally.
 */
#include "tbestlistform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/printgrid.h"
#include "document/fileerrors.h"
#include "platform/atomicfile.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

#include <array>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIODevice>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// One column's header caption, its designed width in pixels and the alignment shared by the grid
// and the text table.
struct Column {
    QString caption;
    int width;
    TextTable::Alignment alignment;
};

// The columns in display order; table() indexes this by grid column, so the grid must have exactly
// these six.
const std::array<Column, 6> kColumns{{
    {u"Pos."_s, 40, TextTable::Centred},
    {u"Name"_s, 200, TextTable::Left},
    {u"Rechner"_s, 100, TextTable::Left},
    {u"Leistung"_s, 80, TextTable::Centred},
    {u"Zeit (Min:Sek)"_s, 80, TextTable::Centred},
    {u"Datum/Uhrzeit"_s, 140, TextTable::Left},
}};

// Used for the header height and for each row's default and minimum height, so header and rows
// match.
constexpr int kRowHeight = 19;
// Room beside a cell's text: the grid's margins and a little air.
constexpr int kCellPadding = 16;

// The grid numbers its alignments as the text table does.
static_assert(int(TextTable::Left) == TStringGrid2::ColumnLeft &&
              int(TextTable::Centred) == TStringGrid2::ColumnCentred &&
              int(TextTable::Right) == TStringGrid2::ColumnRight);

// Builds the filled grid; the caller's layout becomes its parent, so no owner is set here.
TStringGrid2* newGrid(const QList<BestListDataTyp>& entries, Messages& messages)
{
    auto* grid = new TStringGrid2(&messages);
    // One row per entry; an empty list gives a grid with only the header.
    grid->setRowCount(static_cast<int>(entries.size()));
    grid->setColumnCount(int(kColumns.size()));
    grid->setObjectName(u"BestListGrid"_s);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->horizontalHeader()->setFixedHeight(kRowHeight);
    grid->horizontalHeader()->setHighlightSections(false);
    // The designed widths, widened where this font needs more for a caption or a value.
    const QFontMetrics cellFont(grid->font());
    const QFontMetrics headerFont(grid->horizontalHeader()->font());
    // Each width starts at the designed width and grows to fit the widest text. For example,
    // "Name" is designed at 200, and a name that is 250 pixels wide widens the column to 266.
    std::array<int, kColumns.size()> widths{};
    for (int c = 0; c < int(kColumns.size()); ++c) {
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(kColumns[c].caption));
        grid->SetColumnAlignment(c, kColumns[c].alignment);
        widths[c] = std::max(kColumns[c].width,
                             headerFont.horizontalAdvance(kColumns[c].caption) + kCellPadding);
    }
    for (int r = 0; r < int(entries.size()); ++r) {
        // Rank numbers start at 1 for the first entry, so entries must already be sorted.
        const QStringList cells = HighScoreRowTexts(r + 1, entries.at(r));
        for (int c = 0; c < int(kColumns.size()); ++c) {
            grid->setItem(r, c, new QTableWidgetItem(cells.at(c)));
            widths[c] = std::max(widths[c], cellFont.horizontalAdvance(cells.at(c)) + kCellPadding);
        }
    }
    for (int c = 0; c < int(kColumns.size()); ++c)
        grid->setColumnWidth(c, widths[c]);
    // A window made wider gives the room to the last column instead of leaving it empty.
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// Returns the chosen path, or empty when the user cancels or selects nothing; "txt" is appended
// when no suffix is typed.
QString askTextSavePath(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent, u"Bestenliste in Datei speichern"_s, folder,
                       u"Textdateien (*.txt);;Alle Dateien (*)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"txt"_s);
    // Turns the overwrite confirmation on, so an existing file is only replaced after the user
    // agrees.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Every widget made here ends up parented through the layouts, so the dialog owns it.
TBestListForm::TBestListForm(bool network, const QList<BestListDataTyp>& entries,
                             Messages& messages, QString saveFolder, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_saveFolder(std::move(saveFolder))
    , m_note(new QLabel(u"Teil-Wiederholungen werden nicht berücksichtigt."_s))
    , m_grid(newGrid(entries, messages))
    , m_print(CommandButton(u"Drucken..."_s, u"DruckenBtn"_s))
    , m_save(CommandButton(u"Speichern..."_s, u"SpeichernBtn"_s))
    , m_clipboard(CommandButton(u"In Zwischenablage"_s, u"ZwischenablageBtn"_s))
    , m_close(CommandButton(u"Schließen"_s, u"SchliessenBtn"_s))
{
    setObjectName(u"TBestListForm"_s);
    setWindowTitle(network ? u"Bestenliste - Netzwerk-Übung"_s
                           : u"Bestenliste - Individual-Übung"_s);
    setModal(true);

    // Enter closes the dialog instead of starting a print or a save.
    m_close->setDefault(true);
    connect(m_print, &TBitBtn2::clicked, this, &TBestListForm::print);
    connect(m_save, &TBitBtn2::clicked, this, &TBestListForm::askAndSave);
    connect(m_clipboard, &TBitBtn2::clicked, this, &TBestListForm::copyToClipboard);
    // Closing rejects; ShowHighScores ignores the result of exec.
    connect(m_close, &TBitBtn2::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_print);
    buttons->addWidget(m_save);
    buttons->addWidget(m_clipboard);
    buttons->addStretch();
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    // The minimum table width is the sum of the column widths plus both frames and 20 for the
    // scroll bar. With a frame of 1 and the designed widths, 640 + 2 + 20 gives 662, and the
    // dialog starts 24 wider, at 686.
    int tableWidth = 2 * m_grid->frameWidth() + 20; // room for the vertical scroll bar
    for (int c = 0; c < m_grid->columnCount(); ++c)
        tableWidth += m_grid->columnWidth(c);
    m_grid->setMinimumWidth(tableWidth);
    resize(tableWidth + 24, 420);
    // Applied again in showEvent, so the look is also renewed each time the dialog is shown.
    ApplyDialogLook(this);
}

// Reads the grid as it is now, so column widths include any widening done in newGrid and the
// stretched last column.
TextTable TBestListForm::table() const
{
    TextTable t;
    // The header row is the first row and counts as fixed for GridAsText and PrintGrid.
    t.fixedRows = 1;
    QStringList header;
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        header.append(m_grid->horizontalHeaderItem(c)->text());
        t.colWidths.append(m_grid->columnWidth(c));
        t.alignments.append(kColumns[c].alignment);
    }
    t.rows.append(header);
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m_grid->columnCount(); ++c)
            cells.append(m_grid->item(r, c)->text());
        t.rows.append(cells);
    }
    return t;
}

bool TBestListForm::saveTo(const QString& path)
{
    // The text is encoded as CP1252 before writing.
    const QByteArray bytes = toCp1252(GridAsText(table()));
    // The write only counts as successful when every byte is written; otherwise
    // writeFileAtomically reports failure.
    const bool written = writeFileAtomically(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
    // The error is shown here, so callers only need the returned flag.
    if (!written)
        m_messages.error(FileUnwritableMessage(path));
    return written;
}

void TBestListForm::copyToClipboard() const
{
    QGuiApplication::clipboard()->setText(GridAsText(table()));
}

void TBestListForm::showEvent(QShowEvent* event)
{
    // The look is applied before the base class shows the dialog.
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

void TBestListForm::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Nothing is printed when the print dialog is cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintGrid(printer, table());
}

void TBestListForm::askAndSave()
{
    const QString path = askTextSavePath(this, m_saveFolder);
    // An empty path means the user cancelled, so there is nothing to save.
    if (!path.isEmpty())
        saveTo(path);
}

bool ShowHighScores(QWidget* parent, bool network, const QString& path, bool documentHasFile,
                    bool networkParticipationRunning, Messages& messages, Clock& clock,
                    const QString& saveFolder)
{
    // The individual list is only available for a document that has a file; the network list does
    // not need one.
    if (!network && !documentHasFile) {
        messages.information(u"Da das aktuelle Dokument nicht gespeichert wurde, bzw. kein "
                             u"Dokument geöffnet wurde, ist keine Bestenliste verfügbar."_s);
        return false;
    }
    // While a network participation runs, only the network list can be opened.
    if (!network && networkParticipationRunning) {
        messages.information(
            u"Während der Netzwerk-Übung ist die Bestenliste der Individual-Übung nicht einsehbar."_s);
        return false;
    }
    // A list that cannot be loaded is shown as empty, with only the header row.
    QList<BestListDataTyp> entries =
        LoadHighScores(path, network, messages, clock).value_or(QList<BestListDataTyp>{});
    SortHighScores(entries);
    TBestListForm form(network, entries, messages, saveFolder, parent);
    // The result of exec is ignored; true only means the list was shown.
    form.exec();
    return true;
}

} // namespace lw
