/*
 * Base dialog of the cluster and cross-assignment editors. The constructor makes the cell grid,
 * colour buttons, margins form and picture panel, and routes the grid's picture events to the
 * panel. A subclass then calls build to lay out the prompts, count lists, command buttons and
 * grid. Edit runs the modal loop through RunEditor: Load fills the widgets from
 * TableEditFrom(doc), and on OK CurrentEdit gathers them into a TableEdit, which the subclass's
 * commit writes into the Document. loadExtras, storeExtras and countsChanged let subclasses add
 * their own fields and react to the counts.
 */
#include "editors/ui/tableeditorform.h"

#include "common/ui/dialogbuttons.h"
#include "pictures/ui/tbildergalerieform.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "editors/ui/bildkonfigpanel.h"
#include "editors/ui/cellgrideditor.h"
#include "editors/ui/colourbutton.h"
#include "editors/ui/editordialog.h"
#include "editors/ui/traenderform.h"
#include "editors/ui/tlueckeditform.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// The selector items of every cell; the kinds handed to the grid are the positions in this list.
const QStringList kTabellenArten{u"Stat. Text"_s, u"Abfrage-Text"_s, u"Stat. Bild"_s,
                                 u"Abfrage-Bild"_s};

// The items are the numbers from to to, both included, so item i holds from + i; from 2 to 4 gives
// "2", "3" and "4".
QComboBox* CountBox(const QString& name, int from, int to)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (int i = from; i <= to; ++i)
        box->addItem(QString::number(i));
    return box;
}

} // namespace

int ComboCount(const QComboBox* combo)
{
    // Spaces are removed before the conversion; text that is not a number yields 0 from toInt, for
    // example "1 2" becomes 12.
    QString text = combo->currentText();
    text.remove(u' ');
    return text.toInt();
}

TableEditorForm::TableEditorForm(const QString& name, Messages& messages, PasswordEntry& passwords,
                                 QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_grid(new CellGridEditor(kTabellenArten, kZelleFrageText, this))
    , m_textCol(new ColourButton(u"TextCol"_s))
    , m_linienfarbe(new ColourButton(u"LinienfarbeBtn"_s))
    , m_raender(new TRaenderForm(messages, this))
{
    setObjectName(name);
    // Only the two picture kinds show a picture over the memo and ask for one when chosen.
    m_grid->isPictureKind = [](int kind) {
        return kind == kZelleStatBild || kind == kZelleFrageBild;
    };
    // The panel is made after the grid because it works on the grid's cells and on m_config.
    m_panel = new BildKonfigPanel(*m_grid, m_config, messages, passwords, this);
    // m_doc is null outside Edit, so the panel sees no document then.
    m_panel->document = [this] { return m_doc; };
    // No cell kind of these editors counts as a link kind.
    m_panel->isLinkKind = [](int) { return false; };
    // A click on a cell's picture button and a picture kind chosen for an empty cell both open the
    // panel on that cell.
    m_grid->pictureButtonClicked = [this](int row, int column) { m_panel->Open(row, column); };
    m_grid->pictureNeeded = [this](int row, int column) { m_panel->Open(row, column); };
}

void TableEditorForm::build(const QStringList& prompts, const QString& rowsCaption, int mostRows,
                            const QString& columnsCaption, int fewestColumns, int mostColumns,
                            QBoxLayout* extras, QWidget* overGrid)
{
    auto* layout = new QVBoxLayout(this);
    for (const QString& prompt : prompts) {
        auto* label = new QLabel(prompt);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    m_zeilen = CountBox(u"ZeilenBox"_s, 1, mostRows);
    m_spalten = CountBox(u"SpaltenBox"_s, fewestColumns, mostColumns);
    // activated fires only on a user's choice, not on the setCurrentIndex calls in Load, which
    // therefore sets the grid's counts itself.
    connect(m_zeilen, &QComboBox::activated, this, [this] { countsChanged(); });
    connect(m_spalten, &QComboBox::activated, this, [this] { countsChanged(); });
    auto* counts = new QHBoxLayout;
    // Each count list gets its caption as a label whose buddy it is.
    for (const auto& [caption, box] :
         {std::pair{rowsCaption, m_zeilen}, std::pair{columnsCaption, m_spalten}}) {
        auto* label = new QLabel(caption);
        label->setBuddy(box);
        counts->addWidget(label);
        counts->addWidget(box);
    }
    counts->addWidget(m_textCol->label(u"Textfarbe:"_s));
    counts->addWidget(m_textCol);
    // A subclass's extras stand after the text colour, before the stretch.
    if (extras)
        counts->addLayout(extras);
    counts->addStretch(1);
    layout->addLayout(counts);

    auto* buttons = new QVBoxLayout;
    // The lambda captures buttons by reference and is used only while build runs.
    const auto command = [&](const QString& caption, const QString& objectName, auto action) {
        TBitBtn2* b = CommandButton(caption, objectName, this);
        connect(b, &QAbstractButton::clicked, this, action);
        buttons->addWidget(b);
        return b;
    };
    command(u"Alles löschen"_s, u"AllesLoeschenBtn"_s, [this] { ClearAll(); });
    command(u"Ränder..."_s, u"RaenderBtn"_s, [this] { Raender(); });
    command(u"Schriftart..."_s, u"SchriftartBtn"_s, [this] {
        // Nothing happens without a handler or outside Edit, when m_doc is null.
        if (documentFontRequested && m_doc)
            documentFontRequested(*m_doc);
    });
    command(u"Bildergalerie..."_s, u"BilderGalerieBtn"_s, [this] {
        OpenPictureGallery(this);
    })->setVisible(PictureGalleryAvailable());
    buttons->addStretch(1);

    auto* grid = new QVBoxLayout;
    if (overGrid)
        grid->addWidget(overGrid);
    grid->addWidget(m_grid, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(grid, 1);
    middle->addLayout(buttons);
    layout->addLayout(middle, 1);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s), new TBitBtn2(u"Abbrechen"_s)));
    resize(900, 640);
    ApplyDialogLook(this);
}

TBitBtn2* TableEditorForm::button(const QString& name) const
{
    return findChild<TBitBtn2*>(name);
}

void TableEditorForm::countsChanged()
{
    // The panel is closed first, so that it does not keep showing a cell that the new counts hide.
    m_panel->Close();
    // std::max keeps the counts at 1 or more even when a list's text yields 0.
    m_grid->SetCounts(std::max(1, ComboCount(m_zeilen)), std::max(1, ComboCount(m_spalten)));
}

void TableEditorForm::SetEditorFont(const QFont& font)
{
    m_grid->setMemoFont(font);
}

void TableEditorForm::Load(const Document& doc)
{
    const TableEdit edit = TableEditFrom(doc);
    // The grid hides cells rather than destroying them, so every cell is cleared to a query text
    // first, and nothing from an earlier document survives in hidden cells.
    m_grid->clearAll(kZelleFrageText);
    m_config = edit.config;
    // A count the lists do not offer opens with their first item.
    m_zeilen->setCurrentIndex(std::max(0, m_zeilen->findText(QString::number(edit.rows))));
    m_spalten->setCurrentIndex(std::max(0, m_spalten->findText(QString::number(edit.columns))));
    // The counts come from the lists, not from edit, so the grid matches what they show; a row
    // count of 0 is not offered and opens as "1".
    m_grid->SetCounts(ComboCount(m_zeilen), ComboCount(m_spalten));
    // Only the cells within the counts are filled from edit; the rest stay cleared.
    for (int r = 0; r < m_grid->rows(); ++r) {
        for (int c = 0; c < m_grid->columns(); ++c) {
            const ClozeCellEdit& cell = edit.cells[r][c];
            m_grid->setCell(r, c, ToMemoLines(cell.text), cell.art, cell.bild);
        }
    }
    m_textCol->setColour(edit.textCol);
    m_linienfarbe->setColour(edit.lineColour);
    m_margins = edit.margins;
    // Closed after loading, so the panel shows no cell of the earlier document.
    m_panel->Close();
    // Subclass fields load last, after the grid and the counts are set.
    loadExtras(edit);
}

TableEdit TableEditorForm::CurrentEdit() const
{
    TableEdit edit;
    edit.rows = ComboCount(m_zeilen);
    edit.columns = ComboCount(m_spalten);
    edit.lineColour = m_linienfarbe->colour();
    edit.textCol = m_textCol->colour();
    edit.margins = m_margins;
    edit.config = m_config;
    // All kZellenZeilen x kZellenSpalten cells are read, not just the shown ones, so hidden cells
    // also reach the edit.
    for (int r = 0; r < kZellenZeilen; ++r)
        for (int c = 0; c < kZellenSpalten; ++c)
            edit.cells[r][c] = {ToDocumentLines(m_grid->text(r, c)), m_grid->kind(r, c),
                                m_grid->picture(r, c)};
    // Subclass fields are added last, over the base fields.
    storeExtras(edit);
    return edit;
}

bool TableEditorForm::Edit(Document& doc)
{
    // RunEditor sets m_doc for the time of exec and calls commit only after OK.
    return RunEditor(
        *this, m_doc, doc, [this](const Document& d) { Load(d); },
        [this](Document& d) { commit(d, CurrentEdit()); });
}

void TableEditorForm::done(int result)
{
    // A close without OK needs the user's consent; if they decline, the dialog stays open.
    if (!MayClose(result, m_messages))
        return;
    // The open picture panel keeps what it shows.
    m_panel->Close();
    QDialog::done(result);
}

void TableEditorForm::ClearAll()
{
    // Closed before the clearing, so the panel does not go on showing a cleared cell.
    m_panel->Close();
    m_grid->clearAll(kZelleFrageText);
}

void TableEditorForm::Raender()
{
    // The margins reach the Document only through CurrentEdit after OK; a cancelled dialog leaves
    // them unstored.
    m_raender->Edit(m_margins);
}

} // namespace lw
