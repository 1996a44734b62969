/*
 * Composes a series from the documents of one folder. ReadFolder fills m_items with the current
 * default weight and time, and the grid is always rewritten from m_items by FillGrid and FillRow;
 * m_filling keeps those writes from feeding back through cellChanged. Clicks toggle the active
 * flag or cycle the query mode, the weight and time cells can be edited, and a press on a position
 * cell followed by a release moves that item. Start removes the inactive items and accepts the
 * dialog. Package writes the composition to a chosen file and leaves the dialog open. The folder
 * and file dialogs go through replaceable std::function members.
 */
#include "tuebungsserieform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tnumeditz.h"
#include "common/ui/tradiogroup2.h"
#include "common/ui/tstringgrid2.h"
#include "platform/messages.h"
#include "series/seriesfolder.h"
#include "series/seriestexts.h"

#include <algorithm>
#include <array>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

// Caption, minimum width in pixels and alignment of one grid column. The seven entries of kColumns
// follow the order of the Column enum, from ColPos to ColModus.
struct ColumnSpec {
    const char16_t* caption;
    int width;
    int alignment;
};
constexpr std::array<ColumnSpec, 7> kColumns{{
    {u" Pos.", 40, TStringGrid2::ColumnCentred},
    {u"Aktiv", 40, TStringGrid2::ColumnCentred},
    {u"Titel", 305, TStringGrid2::ColumnLeft},
    {u"Dateiname", 305, TStringGrid2::ColumnLeft},
    {u"Gewichtung", 70, TStringGrid2::ColumnCentred},
    {u" Zeit (Min.)", 70, TStringGrid2::ColumnCentred},
    {u"Abfragemodus", 120, TStringGrid2::ColumnCentred},
}};
// The height in pixels of every row and of the header.
constexpr int kRowHeight = 19;

// A bounded number field, 60 pixels wide.
TNumEditZ* numberEdit(const QString& name, int min, int max, int value)
{
    auto* edit = new TNumEditZ;
    edit->setObjectName(name);
    edit->SetMinValue(min);
    edit->SetMaxValue(max);
    edit->SetValue(value);
    edit->setFixedWidth(60);
    return edit;
}

// An ampersand in the text becomes a mnemonic that moves focus to the buddy.
QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TUebungsserieForm::TUebungsserieForm(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_folder(new QLineEdit)
    , m_weight(numberEdit(u"StdGewichtungEdit"_s, kMinGewichtung, kMaxGewichtung, 1))
    , m_minutes(numberEdit(u"StdZeitEdit"_s, kMinMinuten, kMaxMinuten, 0))
    , m_mode(new TRadioGroup2)
    , m_title(new QLineEdit(seriestexts::kStandardTitel))
    , m_information(new QLineEdit)
    , m_grid(new TStringGrid2(&messages))
    , m_start(CommandButton(u"Übungs-Serie direkt starten"_s, u"DirektStartenBtn"_s))
    , m_package(CommandButton(u"Übungs-Serien-Paket erstellen..."_s, u"PaketErstellenBtn"_s))
{
    setObjectName(u"TUebungsserieForm"_s);
    setWindowTitle(u"Übungs-Serie erstellen"_s);
    setModal(true);
    m_folder->setObjectName(u"OrdnerEdit"_s);
    m_title->setObjectName(u"TitelEdit"_s);
    m_information->setObjectName(u"InfoEdit"_s);

    TBitBtn2* browse = CommandButton(u"Durchsuchen..."_s, u"DurchsuchenBtn"_s);
    TBitBtn2* reread =
        CommandButton(u"Ordner neu einlesen und Standardwerte setzen"_s, u"EinlesenBtn"_s);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(buddyLabel(u"&Ordner:"_s, m_folder));
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);

    auto* defaults = new QHBoxLayout;
    defaults->addWidget(reread);
    defaults->addSpacing(16);
    defaults->addWidget(buddyLabel(u"Std.-Gewichtung:"_s, m_weight));
    defaults->addWidget(m_weight);
    defaults->addSpacing(16);
    defaults->addWidget(buddyLabel(u"Standard-Zeit:"_s, m_minutes));
    defaults->addWidget(m_minutes);
    defaults->addStretch(1);

    m_mode->setObjectName(u"UebungsmodusGroup"_s);
    m_mode->setTitle(u" Übungsmodus "_s);
    QStringList captions;
    // The radio captions follow the order of kSerienModi. composition() passes the selected index
    // through ClampSeriesMode.
    for (const SeriesModeRow& row : kSerienModi)
        captions.append(QString::fromUtf16(row.caption));
    m_mode->SetItems(captions);
    m_mode->SetItemIndex(0);

    auto* texts = new QGridLayout;
    texts->addWidget(buddyLabel(u"Titel (für Protokoll):"_s, m_title), 0, 0);
    texts->addWidget(m_title, 1, 0);
    texts->addWidget(
        buddyLabel(u"Weitere Information (für Protokoll, Tabulator als '<tab>' eingeben):"_s,
                   m_information),
        2, 0);
    texts->addWidget(m_information, 3, 0);
    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(m_mode);
    settingsRow->addLayout(texts, 1);

    m_grid->setObjectName(u"SerienGrid"_s);
    m_grid->setColumnCount(int(kColumns.size()));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grid->horizontalHeader()->setFixedHeight(kRowHeight);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing starts an edit, but FillRow marks only the weight and time cells as editable, so the
    // other cells stay read-only.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    for (int c = 0; c < int(kColumns.size()); ++c) {
        m_grid->setHorizontalHeaderItem(c,
                                        new QTableWidgetItem(QString::fromUtf16(kColumns[c].caption)));
        m_grid->SetColumnAlignment(c, kColumns[c].alignment);
    }
    // The widths suit a small dialog font; a wider font makes a column as wide as its
    // header needs, so that no caption is cut off.
    for (int c = 0; c < int(kColumns.size()); ++c)
        m_grid->setColumnWidth(c, std::max(kColumns[c].width,
                                           m_grid->horizontalHeader()->sectionSizeHint(c)));
    // Mouse events of an item view arrive at its viewport, so the position drag is watched there.
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellClicked, this, &TUebungsserieForm::ClickCell);
    // A double click repeats the click on the cell it lands on.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TUebungsserieForm::ClickCell);
    connect(m_grid, &QTableWidget::cellChanged, this, &TUebungsserieForm::CellEdited);

    TBitBtn2* close = CommandButton(u"Schließen"_s, u"SchliessenBtn"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_package);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addLayout(defaults);
    layout->addLayout(settingsRow);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(1000, 600);

    // The folder dialog starts at the field's text and answers with an empty string when
    // cancelled.
    askFolder = [this] {
        return QFileDialog::getExistingDirectory(this, u"Ordner für Übungsserie auswählen"_s,
                                                 m_folder->text());
    };
    askPackagePath = [this] {
        QFileDialog dialog(this, seriestexts::kPaketErstellen, m_folder->text(),
                           seriestexts::kPaketFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(u"lwusp"_s);
        // Setting DontConfirmOverwrite to false makes the dialog ask before an existing package is
        // overwritten.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    connect(browse, &TBitBtn2::clicked, this, &TUebungsserieForm::BrowseClick);
    connect(reread, &TBitBtn2::clicked, this, &TUebungsserieForm::ReadFolder);
    connect(m_start, &TBitBtn2::clicked, this, &TUebungsserieForm::StartClick);
    connect(m_package, &TBitBtn2::clicked, this, &TUebungsserieForm::PackageClick);
    connect(close, &TBitBtn2::clicked, this, &QDialog::reject);
    ApplyDialogLook(this);
}

void TUebungsserieForm::showEvent(QShowEvent* event)
{
    ApplyDialogLook(this);
    // The current document's folder is used only while the field names no usable folder. The
    // folder is then read again on every showing, which rebuilds all items with the current
    // defaults; if the field still names no folder, ReadFolder shows its error.
    if (SeriesFolderPath(m_folder->text()).isEmpty() && currentFolder)
        m_folder->setText(currentFolder());
    ReadFolder();
    QDialog::showEvent(event);
}

void TUebungsserieForm::BrowseClick()
{
    // An empty answer leaves the folder and the items as they are.
    const QString folder = askFolder ? askFolder() : QString();
    if (folder.isEmpty())
        return;
    m_folder->setText(folder);
    ReadFolder();
}

bool TUebungsserieForm::ReadFolder()
{
    // SeriesFolderPath yields empty for a field that names no folder. In that case the text and
    // the items stay unchanged.
    const QString folder = SeriesFolderPath(m_folder->text());
    if (folder.isEmpty()) {
        m_messages.error(seriestexts::kOrdnerUngueltig);
        return false;
    }
    m_folder->setText(QDir::toNativeSeparators(folder));
    // Every read replaces all items, so earlier toggles, edits and moves are dropped. The default
    // weight and time are taken from the edits at this moment.
    m_items = ReadSeriesFolder(folder, m_weight->GetValue(), m_minutes->GetValue());
    FillGrid();
    return true;
}

void TUebungsserieForm::FillGrid()
{
    // With the flag set, the cellChanged signals caused by the writes below never reach
    // CellEdited.
    m_filling = true;
    m_grid->setRowCount(int(m_items.size()));
    for (int r = 0; r < int(m_items.size()); ++r)
        FillRow(r);
    m_filling = false;
}

void TUebungsserieForm::FillRow(int row)
{
    // The previous flag is saved and restored. Inside FillGrid it therefore stays set until
    // FillGrid ends, and when called from CellEdited it is set only for this row.
    const bool filling = m_filling;
    m_filling = true;
    const UebungsserieDokTyp& item = m_items.at(row);
    // The texts follow the column order. The position is counted from 1, and the file column shows
    // only the file name, not the folder.
    const QString cells[] = {QString::number(row + 1),
                             item.Aktiv ? u"ja"_s : u"nein"_s,
                             item.Titel,
                             QFileInfo(item.Pfad).fileName(),
                             QString::number(item.Gewichtung),
                             QString::number(item.Minuten),
                             QueryModeName(item.AbfrageModus)};
    for (int c = 0; c < int(kColumns.size()); ++c) {
        // An edited cell is written while its item is still being changed: the items
        // stay and only their texts change.
        QTableWidgetItem* cell = m_grid->item(row, c);
        if (!cell) {
            cell = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Only the weight and time cells get the editable flag.
            if (c == ColGewichtung || c == ColZeit)
                flags |= Qt::ItemIsEditable;
            cell->setFlags(flags);
            m_grid->setItem(row, c, cell);
        }
        cell->setText(cells[c]);
    }
    m_filling = filling;
}

void TUebungsserieForm::CellEdited(int row, int column)
{
    // The row bounds guard against a signal for a row that m_items no longer has.
    if (m_filling || row < 0 || row >= m_items.size())
        return;
    UebungsserieDokTyp& item = m_items[row];
    const QString text = m_grid->item(row, column)->text();
    // Only a number within the column's range is taken; anything else puts the value
    // back, so the table never shows what the series would not use.
    if (column == ColGewichtung) {
        if (const auto value = CellNumber(text, kMinGewichtung, kMaxGewichtung))
            item.Gewichtung = *value;
    } else if (column == ColZeit) {
        if (const auto value = CellNumber(text, kMinMinuten, kMaxMinuten))
            item.Minuten = *value;
    }
    // Rewriting the row puts the stored number back into the cell, whether or not CellNumber
    // accepted the text. For example, if the weight cell is changed from 2 to "x", the item keeps
    // 2 and the cell shows 2 again.
    FillRow(row);
}

void TUebungsserieForm::ClickCell(int row, int column)
{
    if (row < 0 || row >= m_items.size())
        return;
    UebungsserieDokTyp& item = m_items[row];
    // Aktiv toggles. The query mode moves on to whatever NextQueryMode gives for the document
    // type. A click on any other column changes nothing and leaves the row untouched.
    if (column == ColAktiv)
        item.Aktiv = !item.Aktiv;
    else if (column == ColModus)
        item.AbfrageModus = NextQueryMode(item.DokTyp, item.AbfrageModus);
    else
        return;
    FillRow(row);
}

void TUebungsserieForm::MoveItem(int from, int to)
{
    // Indices outside the list, and a move onto the same row, are ignored.
    if (from < 0 || from >= m_items.size() || to < 0 || to >= m_items.size() || from == to)
        return;
    // QList::move shifts the items in between, and FillGrid renumbers the rows. For example,
    // moving 0 to 2 in A, B, C gives B, C, A, numbered 1 to 3.
    m_items.move(from, to);
    FillGrid();
    // The selection follows the moved item to its new row.
    m_grid->setCurrentCell(to, ColPos);
}

bool TUebungsserieForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // A drag begins only with a press in the position column. A press below the rows gives
            // rowAt -1, so no drag begins.
            m_dragRow = m_grid->columnAt(at.x()) == ColPos ? m_grid->rowAt(at.y()) : -1;
        } else if (event->type() == QEvent::MouseButtonRelease && m_dragRow >= 0) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const int from = m_dragRow;
            m_dragRow = -1;
            // A release anywhere in the viewport drops the item, in any column. Above the viewport
            // y is negative, to stays -1, and MoveItem ignores the move.
            int to = m_grid->rowAt(at.y());
            // Dropped below the last row: the item goes to the end.
            if (to < 0 && at.y() >= 0)
                to = int(m_items.size()) - 1;
            MoveItem(from, to);
        }
    }
    // The event is never consumed, so the grid still handles its clicks and selection.
    return QDialog::eventFilter(watched, event);
}

bool TUebungsserieForm::CheckActive()
{
    // An empty list also counts as having no active item.
    if (std::none_of(m_items.cbegin(), m_items.cend(), [](const auto& i) { return i.Aktiv; })) {
        m_messages.information(seriestexts::kKeineDokumente);
        return false;
    }
    return true;
}

SeriesPackage TUebungsserieForm::composition() const
{
    SeriesPackage p;
    p.Ordner = m_folder->text();
    p.StdGewichtung = m_weight->GetValue();
    p.StdMinuten = m_minutes->GetValue();
    p.Modus = ClampSeriesMode(m_mode->ItemIndex());
    p.Titel = m_title->text();
    p.Information = m_information->text();
    // Inactive items are included unless StartClick has already removed them.
    p.Items = m_items;
    return p;
}

void TUebungsserieForm::StartClick()
{
    if (!CheckActive())
        return;
    // The inactive items leave m_items itself, so the table and any later composition() hold only
    // the active ones.
    m_items.removeIf([](const UebungsserieDokTyp& i) { return !i.Aktiv; });
    FillGrid();
    accept();
}

bool TUebungsserieForm::PackageClick()
{
    if (!CheckActive())
        return false;
    // A cancelled save dialog returns false without a message. The package gets every item, active
    // or not, and the dialog stays open.
    const QString path = askPackagePath ? askPackagePath() : QString();
    if (path.isEmpty())
        return false;
    return WriteSeriesPackage(path, composition(), m_messages);
}

} // namespace lw
