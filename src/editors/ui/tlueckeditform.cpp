/*
 * Edits a cloze exercise in one of five subtypes chosen with a radio group: the running-text and
 * C-test variants use a single memo, and the tabular variant uses a cell grid whose cells may also
 * hold pictures configured through a picture panel. Load fills the widgets from a ClozeEdit built
 * from the Document, and ApplySubtype then shows either the memo or the grid, together with the
 * buttons that suit the subtype. CurrentEdit reads everything back and turns the memo's line
 * breaks into CR LF. The gap, clipboard, file and generator commands all act on currentText(),
 * which is either the memo or the grid's current cell memo.
 */
#include "editors/ui/tlueckeditform.h"

#include "common/ui/commandcolumn.h"
#include "common/ui/dialogbuttons.h"
#include "pictures/ui/tbildergalerieform.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tradiogroup2.h"
#include "editors/clozegaps.h"
#include "editors/clozegenerators.h"
#include "editors/clozetextfile.h"
#include "editors/ui/bildkonfigpanel.h"
#include "editors/ui/cellgrideditor.h"
#include "editors/ui/colourbutton.h"
#include "editors/ui/editordialog.h"
#include "editors/ui/tautoctestform.h"
#include "editors/ui/tautolueckeform.h"
#include "editors/ui/tlueckfalschwoerterform.h"
#include "editors/ui/traenderform.h"
#include "platform/messages.h"
#include "platform/ui/cp1252fields.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Captions of the cell kinds handed to the CellGridEditor.
const QStringList kZellArten{u"Text"_s, u"Stat. Bild"_s, u"Abfrage-Bild"_s, u"Bild-Link"_s,
                             u"Abfrage-Text"_s};
// Bounds of the minimum gap size combo; Range includes both ends, so it offers 28 entries.
constexpr int kMinLueckeKleinste = 3;
constexpr int kMinLueckeGroesste = 30;

// A count typed or chosen in a combo: blanks removed, 0 when it is no number.
int Count(const QComboBox* combo)
{
    // " 1 2" becomes "12" and gives 12; "abc" gives 0, because toInt returns 0 on failure.
    QString text = combo->currentText();
    text.remove(u' ');
    return text.toInt();
}

// Both ends are included; when from is greater than to, the list is empty.
QStringList Range(int from, int to)
{
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QString::number(i);
    return items;
}

// The selection of a memo as plain text, with its line breaks.
QString SelectedText(const QTextCursor& cursor)
{
    QString text = cursor.selectedText();
    // QTextCursor::selectedText marks line breaks with U+2029, so they are turned back into '\n'
    // here.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// Replaces the selection and keeps what replaced it selected, so that the next command
// (or shortcut) can act on it again.
void ReplaceSelection(QPlainTextEdit* memo, const QString& text)
{
    QTextCursor cursor = memo->textCursor();
    // The start must be read before insertText, which collapses the selection. A selection at 10
    // replaced by "<<Haus>>" ends up selecting positions 10 to 18.
    const int start = cursor.selectionStart();
    cursor.insertText(text);
    cursor.setPosition(start);
    cursor.setPosition(start + int(text.size()), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
}

void ReplaceAll(QPlainTextEdit* memo, const QString& text)
{
    QTextCursor cursor = memo->textCursor();
    // Selects the whole document, so the new text replaces everything; the cursor ends after the
    // inserted text.
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    memo->setTextCursor(cursor);
}

} // namespace

// "a\nb" becomes "a\r\nb"; ToMemoLines does the reverse, so a memo text survives the round trip.
QString ToDocumentLines(const QString& memoText)
{
    QString text = memoText;
    return text.replace(u'\n', u"\r\n"_s);
}

QString ToMemoLines(const QString& documentText)
{
    QString text = documentText;
    return text.replace(u"\r\n"_s, u"\n"_s);
}

TLueckEditForm::TLueckEditForm(Messages& messages, PasswordEntry& passwords, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_art(new TRadioGroup2(this))
    , m_memo1(new Cp1252Memo(this))
    , m_grid(new CellGridEditor(kZellArten, kZelleText, this))
    , m_falsch(new TLueckFalschwoerterForm(this))
    , m_raender(new TRaenderForm(messages, this))
    , m_autoLuecke(new TAutoLueckeForm(this))
    , m_autoCTest(new TAutoCTestForm(this))
{
    setObjectName(u"TLueckEditForm"_s);
    m_panel = new BildKonfigPanel(*m_grid, m_config, messages, passwords, this);
    // The panel reads m_doc only when it needs it, so it always sees the document currently being
    // edited.
    m_panel->document = [this] { return m_doc; };
    m_grid->pictureButtonClicked = [this](int row, int column) { m_panel->Open(row, column); };
    // A click on a cell's picture button and a request for a picture both open the panel on that
    // cell.
    m_grid->pictureNeeded = [this](int row, int column) { m_panel->Open(row, column); };
    buildControls();
    // As at the program's start: width 3, five rows, two columns, running text.
    m_minLuecke->setCurrentText(u"3"_s);
    m_zeilen->setCurrentText(u"5"_s);
    m_spalten->setCurrentText(u"2"_s);
    // The grid counts are set to match the combo texts set just above.
    m_grid->SetCounts(5, 2);
    m_art->SetItemIndex(kUnterTypLueckentext);
    // ApplySubtype looks up buttons by name, so it must run after buildControls.
    ApplySubtype(kUnterTypLueckentext);
    resize(900, 640);
    ApplyDialogLook(this);
}

QWidget* TLueckEditForm::buildGridOptions()
{
    auto* options = new QWidget;
    options->setObjectName(u"TabOptionenPan"_s);
    m_zeilen = new QComboBox;
    m_zeilen->setObjectName(u"ZeilenBox"_s);
    // Rows start at 1 and columns at 2, so the grid never offers fewer than two columns.
    m_zeilen->addItems(Range(1, kZellenZeilen));
    m_spalten = new QComboBox;
    m_spalten->setObjectName(u"SpaltenBox"_s);
    m_spalten->addItems(Range(2, kZellenSpalten));
    m_linie = new QCheckBox(u"Gitterlinien anzeigen"_s);
    m_linie->setObjectName(u"LinieCheck"_s);
    m_linienfarbe = new ColourButton(u"LinienfarbeBtn"_s);
    // activated fires only on a user choice, not on setCurrentText, so Load does not switch the
    // subtype through countsChanged.
    connect(m_zeilen, &QComboBox::activated, this, &TLueckEditForm::countsChanged);
    connect(m_spalten, &QComboBox::activated, this, &TLueckEditForm::countsChanged);
    auto* row = new QHBoxLayout(options);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(u"Zeilen:"_s));
    row->addWidget(m_zeilen);
    row->addWidget(new QLabel(u"Spalten:"_s));
    row->addWidget(m_spalten);
    row->addWidget(m_linie);
    row->addWidget(m_linienfarbe->label(u"Gitterfarbe:"_s));
    row->addWidget(m_linienfarbe);
    row->addStretch(1);
    return options;
}

void TLueckEditForm::buildControls()
{
    m_art->setObjectName(u"LueckTextArt"_s);
    m_art->SetItems({u"Fließ-Lückentext"_s, u"Tabellarischer Lückentext"_s, u"C-Test"_s,
                     u"Lückentext mit Falschwörtern"_s, u"C-Test mit Falschwörtern"_s});
    connect(m_art, &TRadioGroup2::itemClicked, this, [this](int index) { ApplySubtype(index); });

    m_memo1->setObjectName(u"Memo1"_s);
    // Tab moves the focus instead of inserting a tab character.
    m_memo1->setTabChangesFocus(true);
    m_memo1->setPlaceholderText(u"Die Sonne geht im <<Osten>> auf."_s);

    m_minLuecke = new QComboBox;
    m_minLuecke->setObjectName(u"MinLueckeCombo"_s);
    m_minLuecke->addItems(Range(kMinLueckeKleinste, kMinLueckeGroesste));
    m_textCol = new ColourButton(u"TextCol"_s);
    m_lueckentextCol = new ColourButton(u"LueckentextCol"_s);
    auto* settings = new QGridLayout;
    auto* minLabel = new QLabel(u"Mindestlückengröße:"_s);
    minLabel->setBuddy(m_minLuecke);
    settings->addWidget(minLabel, 0, 0);
    settings->addWidget(m_minLuecke, 0, 1);
    settings->addWidget(m_textCol->label(u"Textfarbe:"_s), 1, 0);
    settings->addWidget(m_textCol, 1, 1);
    settings->addWidget(m_lueckentextCol->label(u"Lückentextfarbe:"_s), 2, 0);
    settings->addWidget(m_lueckentextCol, 2, 1);
    m_gridOptions = buildGridOptions();

    auto* top = new QHBoxLayout;
    top->addWidget(m_art);
    top->addLayout(settings);
    top->addStretch(1);

    auto* buttons = new QVBoxLayout;
    // The object names given here are looked up later by button(), in ApplySubtype and for the
    // shortcut tooltips; renaming one breaks those lookups.
    AddCommandButtons<TLueckEditForm>(buttons, this, {
        {"BitBtn24", u"Lücke << ... >> setzen"_s, &TLueckEditForm::SetGap},
        {"BitBtn25", u"Markierte << ... >> entfernen"_s, &TLueckEditForm::RemoveSelectedGaps},
        {"BitBtn27", u"Alle << ... >> entfernen"_s, &TLueckEditForm::RemoveAllGaps},
        {"AllesLoeschenBtn", u"Alles löschen"_s, &TLueckEditForm::ClearAll},
        {"BitBtn22", u"Aus Zwischenablage einfügen"_s, &TLueckEditForm::PasteText},
        {"BitBtn23", u"In Zwischenablage kopieren"_s, &TLueckEditForm::CopyText},
        {"BitBtn26", u"Aus Datei einfügen..."_s, &TLueckEditForm::InsertFile},
        {"AutoLueckeBtn", u"Wörter oder Wortteile als Lücken automatisch setzen..."_s,
         &TLueckEditForm::AutoLuecke},
        {"CTestBtn", u"Lücken für C-Test automatisch setzen..."_s, &TLueckEditForm::AutoCTest},
        {"FalschwoerterBtn", u"Falschwörter eingeben..."_s, &TLueckEditForm::Falschwoerter},
        {"RaenderBtn", u"Ränder..."_s, &TLueckEditForm::Raender},
    });
    // These buttons are connected separately because each calls a callback that may be unset.
    TBitBtn2* editorFont = CommandButton(u"Editor-Schriftart..."_s, u"EditorSchriftartBtn"_s, this);
    connect(editorFont, &QAbstractButton::clicked, this, [this] {
        if (editorFontRequested)
            editorFontRequested(*this);
    });
    TBitBtn2* font = CommandButton(u"Schriftart..."_s, u"SchriftartBtn"_s, this);
    connect(font, &QAbstractButton::clicked, this, [this] {
        if (documentFontRequested && m_doc)
            documentFontRequested(*m_doc);
    });
    TBitBtn2* gallery = CommandButton(u"Bildergalerie..."_s, u"BilderGalerieBtn"_s, this);
    connect(gallery, &QPushButton::clicked, this, [this] { OpenPictureGallery(this); });
    buttons->addWidget(editorFont);
    buttons->addWidget(font);
    buttons->addWidget(gallery);
    buttons->addStretch(1);

    // Keyboard alone: setting and removing gaps keep the memo and its selection.
    const struct {
        const char* button;
        QKeySequence keys;
        void (TLueckEditForm::*action)();
    } shortcuts[] = {{"BitBtn24", QKeySequence(Qt::CTRL | Qt::Key_L), &TLueckEditForm::SetGap},
                     {"BitBtn25", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
                      &TLueckEditForm::RemoveSelectedGaps}};
    // Each shortcut belongs to the form, and the matching button's tooltip shows its keys, for
    // instance "Lücke << ... >> setzen (Ctrl+L)".
    for (const auto& s : shortcuts) {
        auto* shortcut = new QShortcut(s.keys, this);
        connect(shortcut, &QShortcut::activated, this, s.action);
        // The button must already exist under that name from AddCommandButtons.
        TBitBtn2* b = button(QString::fromLatin1(s.button));
        b->setToolTip(b->text() + u" ("_s + s.keys.toString(QKeySequence::NativeText) + u')');
    }

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_gridOptions);
    texts->addWidget(m_memo1, 1);
    texts->addWidget(m_grid, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(texts, 1);
    middle->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s), new TBitBtn2(u"Abbrechen"_s)));
}

// Returns null when no TBitBtn2 child has that object name.
TBitBtn2* TLueckEditForm::button(const QString& name) const
{
    return findChild<TBitBtn2*>(name);
}

int TLueckEditForm::subtype() const
{
    // The radio index is the subtype and is compared with the kUnterTyp constants.
    return m_art->ItemIndex();
}

// Only the tabular subtype shows the grid and its options. The C-test subtypes show the C-test
// generator instead of the gap generator, the tabular subtype hides the wrong-words button, and
// the gallery button needs the grid as well as an available gallery.
void TLueckEditForm::ApplySubtype(int subtype)
{
    const bool grid = subtype == kUnterTypTabellarisch;
    const bool cTest = subtype == kUnterTypCTest || subtype == kUnterTypCTestFalschwoerter;
    setWindowTitle(grid ? u"Tabellarische Text-/Bild- / Bild-Text-Zuordnung"_s
                        : u"Lückentext bearbeiten"_s);
    m_memo1->setVisible(!grid);
    m_grid->setVisible(grid);
    m_gridOptions->setVisible(grid);
    // Each subtype offers the generator that suits it.
    button(u"CTestBtn"_s)->setVisible(cTest);
    button(u"AutoLueckeBtn"_s)->setVisible(!cTest);
    button(u"FalschwoerterBtn"_s)->setVisible(!grid);
    button(u"BilderGalerieBtn"_s)->setVisible(grid && PictureGalleryAvailable());
    // The font buttons appear only when their callbacks are set, and this is checked again on
    // every call.
    button(u"EditorSchriftartBtn"_s)->setVisible(bool(editorFontRequested));
    button(u"SchriftartBtn"_s)->setVisible(bool(documentFontRequested));
    // Leaving the tabular subtype closes the picture panel.
    if (!grid)
        m_panel->Close();
    // Counts are at least 1 because Count returns 0 for text that is not a number; an empty row
    // combo gives SetCounts(1, ...).
    m_grid->SetCounts(std::max(1, Count(m_zeilen)), std::max(1, Count(m_spalten)));
}

void TLueckEditForm::countsChanged()
{
    // Only the tabular subtype has counts, so changing one switches to it.
    m_art->SetItemIndex(kUnterTypTabellarisch);
    ApplySubtype(kUnterTypTabellarisch);
}

void TLueckEditForm::SetEditorFont(const QFont& font)
{
    m_memo1->setFont(font);
    // The grid's cell memos get the same font as the single memo.
    m_grid->setMemoFont(font);
}

void TLueckEditForm::Load(const Document& doc)
{
    const ClozeEdit edit = ClozeEditFrom(doc);
    // Both views are cleared, so the one not in use keeps nothing from a previous document.
    m_memo1->clear();
    m_grid->clearAll(kZelleText);
    m_art->SetItemIndex(edit.subtype);
    m_config = edit.config;
    if (edit.subtype == kUnterTypTabellarisch) {
        m_zeilen->setCurrentText(QString::number(edit.rows));
        // Fewer than two columns becomes 2, the smallest entry in the column combo.
        m_spalten->setCurrentText(QString::number(std::max(2, edit.columns)));
        m_grid->SetCounts(Count(m_zeilen), Count(m_spalten));
        // Only the cells inside the counts taken from the combos are filled.
        for (int r = 0; r < m_grid->rows(); ++r) {
            for (int c = 0; c < m_grid->columns(); ++c) {
                const ClozeCellEdit& cell = edit.cells[r][c];
                m_grid->setCell(r, c, ToMemoLines(cell.text), cell.art, cell.bild);
            }
        }
    } else {
        m_memo1->setPlainText(ToMemoLines(edit.text));
    }
    m_linie->setChecked(edit.lines);
    m_linienfarbe->setColour(edit.lineColour);
    m_wrongWords = ToMemoLines(edit.wrongWords);
    m_minLuecke->setCurrentText(QString::number(edit.minLuecke));
    m_textCol->setColour(edit.textCol);
    m_lueckentextCol->setColour(edit.lueckentextCol);
    m_margins = edit.margins;
    m_panel->Close();
    // Called last, so the visibility and grid counts follow the loaded subtype.
    ApplySubtype(edit.subtype);
}

ClozeEdit TLueckEditForm::CurrentEdit() const
{
    ClozeEdit edit;
    edit.subtype = subtype();
    edit.rows = Count(m_zeilen);
    edit.columns = Count(m_spalten);
    edit.lines = m_linie->isChecked();
    edit.lineColour = m_linienfarbe->colour();
    // The memo text and every grid cell are stored whatever the subtype is.
    edit.text = ToDocumentLines(m_memo1->toPlainText());
    edit.wrongWords = ToDocumentLines(m_wrongWords);
    edit.minLuecke = Count(m_minLuecke);
    edit.textCol = m_textCol->colour();
    edit.lueckentextCol = m_lueckentextCol->colour();
    edit.margins = m_margins;
    edit.config = m_config;
    // The full cell array is saved, including cells beyond the current counts.
    for (int r = 0; r < kZellenZeilen; ++r)
        for (int c = 0; c < kZellenSpalten; ++c)
            edit.cells[r][c] = {ToDocumentLines(m_grid->text(r, c)), m_grid->kind(r, c),
                                m_grid->picture(r, c)};
    return edit;
}

bool TLueckEditForm::Edit(Document& doc)
{
    return RunEditor(
        *this, m_doc, doc, [this](const Document& d) { Load(d); },
        [this](Document& d) { CommitClozeEdit(d, CurrentEdit()); });
}

void TLueckEditForm::done(int result)
{
    // MayClose decides whether this result may close the dialog; if not, the dialog stays open.
    if (!MayClose(result, m_messages))
        return;
    // The open picture panel keeps what it shows.
    m_panel->Close();
    QDialog::done(result);
}

QPlainTextEdit* TLueckEditForm::currentText() const
{
    // In tabular mode this is the grid's current cell memo and may be null; every caller checks.
    return subtype() == kUnterTypTabellarisch ? m_grid->currentMemo() : m_memo1;
}

void TLueckEditForm::SetGap()
{
    // The new gap is left selected, so the command can be repeated on it.
    if (QPlainTextEdit* memo = currentText())
        ReplaceSelection(memo, MakeGap(SelectedText(memo->textCursor())));
}

void TLueckEditForm::RemoveSelectedGaps()
{
    QPlainTextEdit* memo = currentText();
    // Without a selection nothing happens.
    if (memo && memo->textCursor().hasSelection())
        ReplaceSelection(memo, RemoveGapMarks(SelectedText(memo->textCursor())));
}

void TLueckEditForm::RemoveAllGaps()
{
    // Memo subtypes strip the marks from the whole memo in one replacement.
    if (subtype() != kUnterTypTabellarisch) {
        ReplaceAll(m_memo1, RemoveGapMarks(m_memo1->toPlainText()));
        return;
    }
    // Tabular mode visits every cell of the array and skips empty ones.
    for (int r = 0; r < kZellenZeilen; ++r) {
        for (int c = 0; c < kZellenSpalten; ++c) {
            const QString text = m_grid->text(r, c);
            if (!text.isEmpty())
                m_grid->setText(r, c, RemoveGapMarks(text));
        }
    }
}

void TLueckEditForm::ClearAll()
{
    if (subtype() != kUnterTypTabellarisch) {
        m_memo1->clear();
        return;
    }
    // The picture panel is closed before the cells are cleared and reset to the text kind.
    m_panel->Close();
    m_grid->clearAll(kZelleText);
}

void TLueckEditForm::PasteText()
{
    // The clipboard text replaces the whole text, not just the selection, and passes through
    // Cp1252Only first.
    if (QPlainTextEdit* memo = currentText())
        ReplaceAll(memo, Cp1252Only(QGuiApplication::clipboard()->text()));
}

void TLueckEditForm::CopyText()
{
    if (QPlainTextEdit* memo = currentText())
        QGuiApplication::clipboard()->setText(memo->toPlainText());
}

void TLueckEditForm::InsertFile()
{
    // Checked first, so no file dialog opens when there is no text to receive the file.
    if (!currentText())
        return;
    const QString path = QFileDialog::getOpenFileName(this, u"Textdatei öffnen"_s, QString(),
                                                      u"Text (*.txt);;Alle Dateien (*.*)"_s);
    if (!path.isEmpty())
        InsertFilePath(path);
}

void TLueckEditForm::InsertFilePath(const QString& path)
{
    QPlainTextEdit* memo = currentText();
    if (!memo)
        return;
    // If ReadClozeTextFile returns no text, the memo stays as it was.
    if (const std::optional<QString> text = ReadClozeTextFile(path, m_messages))
        ReplaceAll(memo, Cp1252Only(*text));
}

// Applies the generator to the whole text or only to the selection; with selectionOnly set and no
// selection, nothing happens.
void TLueckEditForm::generate(QPlainTextEdit* memo, bool selectionOnly,
                              const std::function<QString(const QString&)>& generator)
{
    if (!memo)
        return;
    if (!selectionOnly) {
        ReplaceAll(memo, generator(memo->toPlainText()));
        return;
    }
    if (memo->textCursor().hasSelection())
        ReplaceSelection(memo, generator(SelectedText(memo->textCursor())));
}

void TLueckEditForm::applyGenerator(bool selectionOnly,
                                    const std::function<QString(const QString&)>& generator)
{
    // A memo subtype, or a run on the selection only, works on the current text alone.
    if (subtype() != kUnterTypTabellarisch || selectionOnly) {
        generate(currentText(), selectionOnly, generator);
        return;
    }
    // Each cell is a text of its own: the count starts anew in every one.
    for (int r = 0; r < m_grid->rows(); ++r)
        for (int c = 0; c < m_grid->columns(); ++c)
            generate(m_grid->memo(r, c), false, generator);
}

void TLueckEditForm::AutoLuecke()
{
    if (m_autoLuecke->exec() != QDialog::Accepted)
        return;
    const AutoLueckeOptions options = m_autoLuecke->options();
    // The options are copied first; the lambda holds them by reference and is used only within
    // applyGenerator.
    applyGenerator(m_autoLuecke->fields().nurMarkiert(),
                   [&](const QString& text) { return lw::AutoLuecke(text, options); });
}

void TLueckEditForm::AutoCTest()
{
    if (m_autoCTest->exec() != QDialog::Accepted)
        return;
    const CTestOptions options = m_autoCTest->options();
    applyGenerator(m_autoCTest->fields().nurMarkiert(),
                   [&](const QString& text) { return lw::AutoCTest(text, options); });
}

void TLueckEditForm::Falschwoerter()
{
    // The wrong-words memo is reloaded each time, so Cancel discards whatever was typed in it.
    m_falsch->memo()->setPlainText(m_wrongWords);
    if (m_falsch->exec() == QDialog::Accepted)
        m_wrongWords = m_falsch->memo()->toPlainText();
}

void TLueckEditForm::Raender()
{
    // The margins form edits m_margins in place; CurrentEdit copies them into the edit.
    m_raender->Edit(m_margins);
}

} // namespace lw
