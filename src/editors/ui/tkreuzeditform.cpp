/*
 * Edits a crossword in a dialog: a square table holds the letters and the #W/#S start marks, two
 * two-column tables hold the across and down clues, and six colour buttons plus a margins form
 * hold the rest. Load copies a CrosswordEdit built from the Document into these widgets, and
 * CurrentEdit reads them back into a fresh CrosswordEdit; Edit passes both steps to RunEditor
 * together with m_doc. The clue tables sit either in two tool windows or in two extra tabs, and
 * placeClueGrids moves them between the two whenever the display choice changes or the dialog is
 * shown. Grid cells are tinted after every text change, and the form's event filter handles Left,
 * Right and Delete for the grid and for its cell editors.
 */
#include "editors/ui/tkreuzeditform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tradiogroup2.h"
#include "editors/ui/colourbutton.h"
#include "editors/ui/editordialog.h"
#include "editors/ui/traenderform.h"
#include "page/objectpainter.h"
#include "platform/messages.h"

#include <algorithm>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Shift asks this only when ShiftLosesEntries reports that entries would fall off the edge;
// answering No leaves the grid as it was.
const QString kVerschiebenFrage =
    QStringLiteral("Beim Verschieben würden Eintragungen im Kreuzwortgitter verloren gehen. "
                   "Dennoch verschieben?");
const QString kGitterLoeschenFrage =
    QStringLiteral("Wirklich alle Eintragungen im Kreuzwortgitter löschen?");
const QString kBeschreibungenLoeschenFrage =
    QStringLiteral("Wirklich alle Beschreibungstexte (waagerecht und senkrecht) löschen?");
// Used as the title of the across tool window and, padded with blanks, as the caption of the
// across tab in placeClueGrids.
const QString kWaagerecht = QStringLiteral("Beschreibungstexte waagerecht (#W...)");
const QString kSenkrecht = QStringLiteral("Beschreibungstexte senkrecht (#S...)");

// colourCell gives the first colour to cells whose text does not start with '#' and the second to
// cells whose text does.
constexpr Colour kBuchstabeFarbe = 0xFFF4EC; // light blue
constexpr Colour kMarkeFarbe = 0xC0C0FF;     // light red
// Pixel sizes applied to every column and every row of the letter grid in the constructor.
constexpr int kSpaltenBreite = 40;
constexpr int kZeilenHoehe = 19;

// The editors of the grid's cells hand their keys to the form first, so that Left and
// Right move on even while a cell is being edited.
class GridKeysDelegate : public QStyledItemDelegate {
public:
    // m_keys receives each editor's events before the editor does; the form passes itself, so its
    // eventFilter also sees keys typed inside a cell.
    GridKeysDelegate(QObject* keys, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_keys(keys)
    {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // The base delegate may return no editor, and only a real editor gets the filter.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor)
            editor->installEventFilter(m_keys);
        return editor;
    }

private:
    QObject* m_keys;
};

// Returns the item at the cell, first creating an empty one and handing it to the table when there
// is none, so callers can always call setText.
QTableWidgetItem* itemAt(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    return item;
}

} // namespace

TKreuzEditForm::TKreuzEditForm(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_tabs(new QTabWidget)
    , m_gitter(new QTableWidget(kGitterGroesse, kGitterGroesse))
    , m_darstellung(new TRadioGroup2)
    , m_raender(new TRaenderForm(messages, this))
{
    setObjectName(u"TKreuzEditForm"_s);
    setWindowTitle(u"Kreuzworträtsel bearbeiten"_s);
    m_gitter->setObjectName(u"GitterGrid"_s);
    for (int i = 0; i < kGitterGroesse; ++i) {
        m_gitter->setColumnWidth(i, kSpaltenBreite);
        m_gitter->setRowHeight(i, kZeilenHoehe);
    }
    // The delegate is parented to the grid, and the form filters the grid's own keys as well as
    // every editor's keys.
    m_gitter->setItemDelegate(new GridKeysDelegate(this, m_gitter));
    m_gitter->installEventFilter(this);
    // Every text change, typed or programmatic, recolours its cell; colourCell blocks the grid's
    // signals, so its own setBackground does not come back here.
    connect(m_gitter, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { colourCell(item->row(), item->column()); });
    m_tabs->addTab(m_gitter, u"  Kreuzwortgitter  "_s);
    // The shift buttons are enabled only while the letter grid is the current tab.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { tabChanged(); });

    // The clue grids must exist before their windows, because each window's layout takes its grid.
    m_across = buildClueGrid(u"BeschreibungWGrid"_s, u"#W"_s);
    m_down = buildClueGrid(u"BeschreibungSGrid"_s, u"#S"_s);
    const auto window = [this](QTableWidget* grid, const QString& caption, const QString& name) {
        // Above every window, as tool windows beside the grid; they step back while a
        // question is asked (see ask()).
        auto* w = new QDialog(this, Qt::Tool | Qt::WindowStaysOnTopHint);
        w->setObjectName(name);
        w->setWindowTitle(caption);
        // placeClueGrids reads this height to put the down window below the across window.
        w->resize(300, 500);
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid);
        return w;
    };
    m_acrossWindow = window(m_across, kWaagerecht, u"BeschreibungWFenster"_s);
    m_downWindow = window(m_down, kSenkrecht, u"BeschreibungSFenster"_s);

    auto* prompts = new QVBoxLayout;
    for (const QString& text :
         {u"Definieren Sie das Kreuzwortgitter, indem Sie die Lösungsbuchstaben waagerecht und "
          "senkrecht eintragen. Unbenutzte Felder werden automatisch ignoriert."_s,
          u"Startmarkierung für waagerechte Wörter: #W1, #W2, #W3,... ins Feld davor eintragen "
          "(z.B. #W8 | B | A | U | M), für senkrechte Wörter entsprechend #S1, #S2, #S3, ...."_s}) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        prompts->addWidget(label);
    }
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_tabs, 1);
    // buildSide creates the six colour buttons that Load and CurrentEdit index, and it connects
    // m_darstellung, so it must run before either.
    middle->addWidget(buildSide());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(prompts);
    layout->addLayout(middle, 1);
    auto* ok = new TBitBtn2(u"OK"_s);
    ok->setObjectName(u"OKBtn"_s);
    auto* cancel = new TBitBtn2(u"Abbrechen"_s);
    cancel->setObjectName(u"AbbrBtn"_s);
    layout->addWidget(OkCancelButtons(this, ok, cancel));
    // Window mode is the default; the grids are placed by showEvent, which reads this index.
    m_darstellung->SetItemIndex(0);
    resize(1000, 700);
    ApplyDialogLook(this);
}

QTableWidget* TKreuzEditForm::buildClueGrid(const QString& name, const QString& prefix)
{
    // One row per grid number: column 0 holds a fixed label such as #W1 or #S1, and column 1 holds
    // the clue text.
    auto* grid = new QTableWidget(kGitterGroesse, 2);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels({u"Nummer"_s, u"Beschreibung"_s});
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    for (int n = 0; n < kGitterGroesse; ++n) {
        auto* number = new QTableWidgetItem(prefix + QString::number(n + 1));
        // Enabled is the only flag, so the number label can be neither edited nor selected.
        number->setFlags(Qt::ItemIsEnabled);
        grid->setItem(n, 0, number);
        grid->setItem(n, 1, new QTableWidgetItem);
    }
    // Starts on the text column, so typing goes straight into the first clue.
    grid->setCurrentCell(0, 1);
    return grid;
}

QWidget* TKreuzEditForm::buildSide()
{
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    m_darstellung->setObjectName(u"DarstelllungBox"_s);
    m_darstellung->setTitle(u" Beschreibungseingabe "_s);
    m_darstellung->SetItems({u" Fenster "_s, u" Reiter "_s});
    connect(m_darstellung, &TRadioGroup2::itemClicked, this,
            [this](int index) { SetClueDisplay(index); });
    layout->addWidget(m_darstellung);

    auto* shift = new QGroupBox(u" Verschieben "_s);
    auto* shiftLayout = new QGridLayout(shift);
    // Each shift button with its direction and its place in a 3 x 3 layout, which arranges the
    // four buttons as a cross.
    const struct {
        const char* name;
        QString caption;
        GridShift how;
        int row, column;
    } shifts[] = {{"ObenBtn", u"Oben"_s, GridShift::Up, 0, 1},
                  {"LinksBtn", u"Links"_s, GridShift::Left, 1, 0},
                  {"RechtsBtn", u"Rechts"_s, GridShift::Right, 1, 2},
                  {"UntenBtn", u"Unten"_s, GridShift::Down, 2, 1}};
    for (const auto& s : shifts) {
        TBitBtn2* b = CommandButton(s.caption, QString::fromLatin1(s.name), shift);
        // The direction is copied out, so each lambda captures its own value.
        const GridShift how = s.how;
        connect(b, &QAbstractButton::clicked, this, [this, how] { Shift(how); });
        shiftLayout->addWidget(b, s.row, s.column);
    }
    layout->addWidget(shift);

    // The lambda captures layout and side by reference; this is only valid because it is called
    // before buildSide returns.
    const auto command = [&](const QString& caption, const QString& name, auto action) {
        TBitBtn2* b = CommandButton(caption, name, side);
        connect(b, &QAbstractButton::clicked, this, action);
        layout->addWidget(b);
    };
    command(u"Kreuzwortgitter löschen"_s, u"GitterLoeschenBtn"_s, [this] { ClearGrid(); });
    command(u"Beschreibungstexte löschen"_s, u"BeschreibungsLoeschenBtn"_s,
            [this] { ClearClues(); });

    auto* colours = new QGroupBox(u" Farben "_s);
    auto* colourLayout = new QGridLayout(colours);
    // The order must match m_colours and the field order in Load and CurrentEdit; the object names
    // are what colour() looks up.
    const std::pair<QString, QString> names[] = {
        {u"KGFeldHtgdCol"_s, u"Kästchenhtgd.:"_s},      {u"KGFeldRandCol"_s, u"Kästchenrand:"_s},
        {u"KGWortAnkerCol"_s, u"Startmarkierung:"_s},   {u"KGFeldschriftCol"_s, u"Kästchenschrift:"_s},
        {u"KGBeschreibungCol"_s, u"Beschreibung:"_s},   {u"KGBeschreibungTitelCol"_s, u"Titel Waag./Senk."_s}};
    for (int i = 0; i < 6; ++i) {
        auto* b = new ColourButton(names[i].first, colours);
        m_colours[std::size_t(i)] = b;
        colourLayout->addWidget(b->label(names[i].second), i, 0);
        colourLayout->addWidget(b, i, 1);
    }
    layout->addWidget(colours);
    command(u"Ränder..."_s, u"RaenderBtn"_s, [this] { Raender(); });
    command(u"Schriftart..."_s, u"SchriftartBtn"_s, [this] {
        // The font button does nothing unless a callback is set and a document is being edited.
        if (documentFontRequested && m_doc)
            documentFontRequested(*m_doc);
    });
    layout->addStretch(1);
    return side;
}

// Looks a colour button up by its object name, for example "KGWortAnkerCol"; returns null when no
// child has that name.
ColourButton* TKreuzEditForm::colour(const QString& name) const
{
    return findChild<ColourButton*>(name);
}

TBitBtn2* TKreuzEditForm::button(const QString& name) const
{
    return findChild<TBitBtn2*>(name);
}

// A cell without an item is left alone. An empty text clears the background, "#W8" gets the mark
// colour and "B" gets the letter colour.
void TKreuzEditForm::colourCell(int row, int column)
{
    QTableWidgetItem* item = m_gitter->item(row, column);
    if (!item)
        return;
    const QString text = item->text();
    // Without the blocker, setBackground would emit itemChanged and call this again.
    const QSignalBlocker quiet(m_gitter);
    if (text.isEmpty())
        item->setBackground(QBrush());
    else
        item->setBackground(ToQColor(text.startsWith(u'#') ? kMarkeFarbe : kBuchstabeFarbe));
}

void TKreuzEditForm::colourAll()
{
    for (int row = 0; row < kGitterGroesse; ++row)
        for (int column = 0; column < kGitterGroesse; ++column)
            colourCell(row, column);
}

// GitterTabelle is indexed [column][row], the reverse of the table's (row, column). Signals are
// blocked while filling, and colourAll then tints every cell in one pass.
void TKreuzEditForm::showGrid(const GitterTabelle& gitter)
{
    {
        const QSignalBlocker quiet(m_gitter);
        for (int column = 0; column < kGitterGroesse; ++column)
            for (int row = 0; row < kGitterGroesse; ++row)
                itemAt(m_gitter, row, column)
                    ->setText(gitter[std::size_t(column)][std::size_t(row)]);
    }
    colourAll();
}

void TKreuzEditForm::Load(const Document& doc)
{
    // showGrid runs first because it creates the grid's items.
    const CrosswordEdit edit = CrosswordEditFrom(doc);
    showGrid(edit.gitter);
    for (int n = 0; n < kGitterGroesse; ++n) {
        // Only the text column is written; the number labels stay as buildClueGrid set them.
        itemAt(m_across, n, 1)->setText(edit.across[std::size_t(n)]);
        itemAt(m_down, n, 1)->setText(edit.down[std::size_t(n)]);
    }
    // Same order as the names in buildSide.
    const Colour values[] = {edit.feldHtgd,    edit.feldRand,     edit.wortAnker,
                             edit.feldschrift, edit.beschreibung, edit.beschreibungTitel};
    for (int i = 0; i < 6; ++i)
        m_colours[std::size_t(i)]->setColour(values[i]);
    m_margins = edit.margins;
    // Each load reopens on the letter grid with the first cell current.
    m_tabs->setCurrentIndex(0);
    m_gitter->setCurrentCell(0, 0);
}

// Cells without an item read as empty strings. Fields that are not set here keep the values of a
// default CrosswordEdit.
CrosswordEdit TKreuzEditForm::CurrentEdit() const
{
    CrosswordEdit edit;
    for (int column = 0; column < kGitterGroesse; ++column) {
        for (int row = 0; row < kGitterGroesse; ++row) {
            const QTableWidgetItem* item = m_gitter->item(row, column);
            edit.gitter[std::size_t(column)][std::size_t(row)] = item ? item->text() : QString();
        }
    }
    for (int n = 0; n < kGitterGroesse; ++n) {
        const QTableWidgetItem* a = m_across->item(n, 1);
        const QTableWidgetItem* d = m_down->item(n, 1);
        edit.across[std::size_t(n)] = a ? a->text() : QString();
        edit.down[std::size_t(n)] = d ? d->text() : QString();
    }
    Colour* fields[] = {&edit.feldHtgd,    &edit.feldRand,     &edit.wortAnker,
                        &edit.feldschrift, &edit.beschreibung, &edit.beschreibungTitel};
    for (int i = 0; i < 6; ++i)
        *fields[i] = m_colours[std::size_t(i)]->colour();
    edit.margins = m_margins;
    return edit;
}

bool TKreuzEditForm::Edit(Document& doc)
{
    return RunEditor(
        *this, m_doc, doc, [this](const Document& d) { Load(d); },
        [this](Document& d) { CommitCrosswordEdit(d, CurrentEdit()); });
}

void TKreuzEditForm::done(int result)
{
    // OK closes at once; any other result closes only if the user confirms kVerwerfen.
    if (result != QDialog::Accepted && !ask(kVerwerfen))
        return;
    QDialog::done(result);
}

// Whether the windows are floating is judged by the across window alone, and both windows are
// hidden and shown together.
bool TKreuzEditForm::ask(const QString& text)
{
    // The floating clue windows stand above the editor; a question must not hide
    // behind them, so they step back while it is asked.
    const bool floating = m_acrossWindow->isVisible();
    if (floating) {
        m_acrossWindow->hide();
        m_downWindow->hide();
    }
    const bool yes = m_messages.ask(text, Messages::Buttons::YesNo) == Messages::Answer::Yes;
    // The windows are shown again only while the editor is still visible.
    if (floating && isVisible()) {
        m_acrossWindow->show();
        m_downWindow->show();
    }
    return yes;
}

// Sets the radio index as well, so a call from code and a click on the radio group leave the same
// state.
void TKreuzEditForm::SetClueDisplay(int index)
{
    m_darstellung->SetItemIndex(index);
    placeClueGrids();
}

// Tab mode hides the windows and adds both grids as tabs 1 and 2, unless they are already there.
// Window mode removes every tab after the letter grid, which does not delete the widgets, and puts
// the grids back into the windows' layouts.
void TKreuzEditForm::placeClueGrids()
{
    const bool inTabs = m_darstellung->ItemIndex() == 1;
    if (inTabs) {
        m_acrossWindow->hide();
        m_downWindow->hide();
        // A count of 1 means only the letter grid is a tab; adding the grids as tabs takes them
        // out of the window layouts.
        if (m_tabs->count() == 1) {
            m_tabs->addTab(m_across, u"  "_s + kWaagerecht + u"    "_s);
            m_tabs->addTab(m_down, u"  "_s + kSenkrecht + u"  "_s);
        }
        return;
    }
    while (m_tabs->count() > 1)
        m_tabs->removeTab(1);
    m_acrossWindow->layout()->addWidget(m_across);
    m_downWindow->layout()->addWidget(m_down);
    m_across->show();
    m_down->show();
    // Without this check, the windows would be positioned and shown before the editor itself
    // appears; showEvent calls this again once it does.
    if (isVisible()) {
        // Beside the editor, one above the other, as far as the screen lets them.
        const QRect screen = this->screen()->availableGeometry();
        // The window is kept on screen. With the editor's right edge at 1000, a screen right edge
        // of 1919 and a width of 300, x = min(1008, 1619) = 1008. With the right edge at 1800, x =
        // 1619. max then stops x from passing the screen's left edge.
        const int x = std::min(geometry().right() + 8, screen.right() - m_acrossWindow->width());
        const QPoint at(std::max(screen.left(), x), geometry().top());
        m_acrossWindow->move(at);
        // With a height of 500, the down window starts 290 pixels below the across window.
        m_downWindow->move(at + QPoint(0, m_acrossWindow->height() / 2 + 40));
        m_acrossWindow->show();
        m_downWindow->show();
        m_acrossWindow->raise();
        m_downWindow->raise();
    }
}

void TKreuzEditForm::tabChanged()
{
    // Shift also checks the current tab, so the disabled buttons are not its only guard.
    const bool gridShown = m_tabs->currentWidget() == m_gitter;
    for (const char* name : {"ObenBtn", "UntenBtn", "LinksBtn", "RechtsBtn"})
        button(QString::fromLatin1(name))->setEnabled(gridShown);
}

void TKreuzEditForm::showEvent(QShowEvent* event)
{
    // The base runs first so that isVisible is true when placeClueGrids decides whether to show
    // the windows.
    QDialog::showEvent(event);
    placeClueGrids();
    tabChanged();
}

void TKreuzEditForm::hideEvent(QHideEvent* event)
{
    // The tool windows are separate top-level windows, so they are hidden explicitly along with
    // the editor.
    m_acrossWindow->hide();
    m_downWindow->hide();
    QDialog::hideEvent(event);
}

void TKreuzEditForm::Shift(GridShift shift)
{
    if (m_tabs->currentWidget() != m_gitter)
        return;
    // Works on a copy of the current grid; the clue texts are not touched, and showGrid writes the
    // shifted grid back and recolours it.
    CrosswordEdit edit = CurrentEdit();
    if (ShiftLosesEntries(edit.gitter, shift) && !ask(kVerschiebenFrage))
        return;
    ShiftGrid(edit.gitter, shift);
    showGrid(edit.gitter);
}

void TKreuzEditForm::ClearGrid()
{
    // On Yes, a default-constructed GitterTabelle is written into every cell.
    if (ask(kGitterLoeschenFrage))
        showGrid(GitterTabelle{});
}

void TKreuzEditForm::ClearClues()
{
    // Only the text column is cleared; the number labels remain.
    if (!ask(kBeschreibungenLoeschenFrage))
        return;
    for (int n = 0; n < kGitterGroesse; ++n) {
        itemAt(m_across, n, 1)->setText(QString());
        itemAt(m_down, n, 1)->setText(QString());
    }
}

void TKreuzEditForm::Raender()
{
    // The margins form edits m_margins in place; they reach the Document only through CurrentEdit.
    m_raender->Edit(m_margins);
}

// Receives key presses from the grid and from every cell editor. Left and Right without modifiers
// move to the neighbouring column and stay clamped at the edges, so Left in column 0 stays in
// column 0 but is still consumed.
bool TKreuzEditForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any watched object other than the grid is a cell editor.
    const bool editor = watched != m_gitter;
    // With no current cell, row is -1 and neither key branch runs.
    const int row = m_gitter->currentRow();
    const int column = m_gitter->currentColumn();
    if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) &&
        key->modifiers() == Qt::NoModifier && row >= 0) {
        const int next = std::clamp(column + (key->key() == Qt::Key_Left ? -1 : 1), 0,
                                    kGitterGroesse - 1);
        // Moving on hands the edited text to the cell first.
        m_gitter->setCurrentCell(row, next);
        // The cell just left is recoloured, because its new text may only have been committed by
        // the move.
        colourCell(row, column);
        return true;
    }
    // Only on the grid itself; inside an editor, Delete still removes a single character. Clearing
    // the text emits itemChanged, which recolours the cell.
    if (key->key() == Qt::Key_Delete && !editor && row >= 0 && column >= 0) {
        itemAt(m_gitter, row, column)->setText(QString());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lw
