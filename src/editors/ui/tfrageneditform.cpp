/*
 * Builds the single-question editor and moves a Document's question data in and out of it. Load()
 * fills the text field, the three colour buttons and the margins from the Document. CurrentEdit()
 * collects them again, and Edit() commits that only when the dialog ends with OK. Any other ending
 * asks before discarding. The text field is kept to Cp1252 text, whether it comes from the
 * clipboard or from a file. The font buttons depend on callbacks that the owner sets from outside,
 * and they are shown or hidden at each showing.
 */
#include "editors/ui/tfrageneditform.h"

#include "common/ui/commandcolumn.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "editors/clozetextfile.h"
#include "editors/ui/colourbutton.h"
#include "editors/ui/editordialog.h"
#include "editors/ui/tlueckeditform.h"
#include "editors/ui/traenderform.h"
#include "platform/messages.h"
#include "platform/ui/cp1252fields.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {


// Replaces the whole text through a cursor, unlike setPlainText, so the change stays one undoable
// edit and the undo history is kept.
void ReplaceAll(QPlainTextEdit* memo, const QString& text)
{
    QTextCursor cursor = memo->textCursor();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    // Puts the view's cursor after the inserted text.
    memo->setTextCursor(cursor);
}

} // namespace

TFragenEditForm::TFragenEditForm(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_memo1(new Cp1252Memo(this))
    , m_count(new QLabel(this))
    , m_textCol(new ColourButton(u"TextCol"_s))
    , m_fragBtnHtgdCol(new ColourButton(u"FragBtnHtgdCol"_s))
    , m_fragBtnTextCol(new ColourButton(u"FragBtnTextCol"_s))
    , m_raender(new TRaenderForm(messages, this))
{
    setObjectName(u"TFragenEditForm"_s);
    setWindowTitle(u"Einzelfragen bearbeiten"_s);
    buildControls();
    resize(820, 560);
    ApplyDialogLook(this);
}

void TFragenEditForm::buildControls()
{
    auto* hint = new QLabel(u"Geben Sie hier Ihre Einzelfragen ein. Jede Zeile entspricht dabei "
                            "einer Frage."_s);
    hint->setWordWrap(true);
    auto* example = new QLabel(u"Beispiel: In Welchem Monat ist Sommeranfang? // Juni"_s);
    example->setObjectName(u"BeispielLab"_s);

    m_memo1->setObjectName(u"Memo1"_s);
    m_memo1->setTabChangesFocus(true);
    m_memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo1->setPlaceholderText(u"In Welchem Monat ist Sommeranfang? // Juni"_s);
    hint->setBuddy(m_memo1);
    // The question count follows every change, including Load and ClearAll.
    connect(m_memo1, &QPlainTextEdit::textChanged, this, &TFragenEditForm::countChanged);
    m_count->setObjectName(u"AnzFragLab"_s);

    auto* buttons = new QVBoxLayout;
    // The object names given here are the ones button() and setKeyboardOrder look up later.
    AddCommandButtons<TFragenEditForm>(buttons, this, {
        {"AllesLoeschenBtn", u"Alles löschen"_s, &TFragenEditForm::ClearAll},
        {"BitBtn22", u"Aus Zwischenablage einfügen"_s, &TFragenEditForm::PasteText},
        {"BitBtn23", u"In Zwischenablage kopieren"_s, &TFragenEditForm::CopyText},
        {"BitBtn26", u"Aus Datei einfügen..."_s, &TFragenEditForm::InsertFile},
        {"RaenderBtn", u"Ränder..."_s, &TFragenEditForm::Raender},
    });
    TBitBtn2* font = CommandButton(u"Schriftart..."_s, u"SchriftartBtn"_s, this);
    connect(font, &QAbstractButton::clicked, this, [this] {
        // An empty callback makes the click do nothing; showEvent hides the button in that case
        // anyway.
        if (documentFontRequested)
            documentFontRequested();
    });
    TBitBtn2* editorFont = CommandButton(u"Editor-Schriftart..."_s, u"EditorSchriftartBtn"_s, this);
    connect(editorFont, &QAbstractButton::clicked, this, [this] {
        if (editorFontRequested)
            editorFontRequested();
    });
    buttons->addWidget(font);
    buttons->addWidget(editorFont);
    buttons->addStretch(1);

    auto* colours = new QHBoxLayout;
    colours->addWidget(m_textCol->label(u"Textfarbe:"_s));
    colours->addWidget(m_textCol);
    colours->addSpacing(24);
    auto* navigation = new QGroupBox(u"Farben der Navigationsknöpfe"_s);
    navigation->setObjectName(u"NavigationGroup"_s);
    auto* navigationRow = new QHBoxLayout(navigation);
    navigationRow->addWidget(m_fragBtnHtgdCol->label(u"Hintergrund:"_s));
    navigationRow->addWidget(m_fragBtnHtgdCol);
    navigationRow->addSpacing(12);
    navigationRow->addWidget(m_fragBtnTextCol->label(u"Symbole:"_s));
    navigationRow->addWidget(m_fragBtnTextCol);
    colours->addWidget(navigation);
    colours->addStretch(1);

    auto* texts = new QVBoxLayout;
    texts->addWidget(hint);
    texts->addWidget(example);
    texts->addWidget(m_memo1, 1);
    texts->addWidget(m_count);
    auto* middle = new QHBoxLayout;
    middle->addLayout(texts, 1);
    middle->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addLayout(colours);
    m_ok = new TBitBtn2(u"OK"_s);
    m_cancel = new TBitBtn2(u"Abbrechen"_s);
    layout->addWidget(OkCancelButtons(this, m_ok, m_cancel));

    // Fills the count label for the empty text before any Load.
    countChanged();
}

void TFragenEditForm::setKeyboardOrder()
{
    // Keyboard alone: the text first, then its commands, the colours and the answer.
    QWidget* order[] = {m_memo1,
                        button(u"AllesLoeschenBtn"_s),
                        button(u"BitBtn22"_s),
                        button(u"BitBtn23"_s),
                        button(u"BitBtn26"_s),
                        button(u"RaenderBtn"_s),
                        button(u"SchriftartBtn"_s),
                        button(u"EditorSchriftartBtn"_s),
                        m_textCol,
                        m_fragBtnHtgdCol,
                        m_fragBtnTextCol,
                        m_ok,
                        m_cancel};
    // Links each neighbouring pair. A missing entry is skipped, so the widgets on either side of
    // it are not linked to each other.
    for (std::size_t i = 1; i < std::size(order); ++i)
        if (order[i - 1] && order[i])
            setTabOrder(order[i - 1], order[i]);
}

TBitBtn2* TFragenEditForm::button(const QString& name) const
{
    return findChild<TBitBtn2*>(name);
}

void TFragenEditForm::countChanged()
{
    m_count->setText(QuestionCountText(CountQuestionLines(m_memo1->toPlainText())));
}

void TFragenEditForm::SetEditorFont(const QFont& font)
{
    m_memo1->setFont(font);
}

void TFragenEditForm::Load(const Document& doc)
{
    const SingleQuestionEdit edit = SingleQuestionEditFrom(doc);
    m_memo1->setPlainText(ToMemoLines(edit.text));
    m_textCol->setColour(edit.textCol);
    m_fragBtnHtgdCol->setColour(edit.fragBtnHtgdCol);
    m_fragBtnTextCol->setColour(edit.fragBtnTextCol);
    // The margins have no control of their own. They are kept here, changed only through Raender,
    // and stored with the rest on OK.
    m_margins = edit.margins;
    countChanged();
}

SingleQuestionEdit TFragenEditForm::CurrentEdit() const
{
    SingleQuestionEdit edit;
    edit.text = ToDocumentLines(m_memo1->toPlainText());
    edit.textCol = m_textCol->colour();
    edit.fragBtnHtgdCol = m_fragBtnHtgdCol->colour();
    edit.fragBtnTextCol = m_fragBtnTextCol->colour();
    edit.margins = m_margins;
    return edit;
}

bool TFragenEditForm::Edit(Document& doc, DocumentHost& host)
{
    Load(doc);
    // Cancel, Escape and the close button all pass through done(), so the dialog returns here only
    // after the discard question is answered Yes.
    const bool ok = exec() == QDialog::Accepted;
    if (ok)
        CommitSingleQuestionEdit(doc, CurrentEdit(), host);
    return ok;
}

void TFragenEditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The tab order is set only once, at the first showing.
    if (!m_tabOrderSet) {
        m_tabOrderSet = true;
        setKeyboardOrder();
    }
    // Checked again at each showing, so callbacks that are set or cleared after construction take
    // effect the next time the dialog opens.
    button(u"SchriftartBtn"_s)->setVisible(bool(documentFontRequested));
    button(u"EditorSchriftartBtn"_s)->setVisible(bool(editorFontRequested));
    m_memo1->setFocus(Qt::OtherFocusReason);
}

void TFragenEditForm::done(int result)
{
    // Any result other than OK asks kVerwerfen. Unless the answer is Yes, the dialog stays open
    // with the edits intact. OK closes without asking.
    if (result != QDialog::Accepted &&
        m_messages.ask(kVerwerfen, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    QDialog::done(result);
}

void TFragenEditForm::ClearAll()
{
    m_memo1->clear();
}

void TFragenEditForm::PasteText()
{
    // Pasting replaces the whole text rather than inserting at the cursor; characters outside
    // Cp1252 are filtered out first.
    ReplaceAll(m_memo1, Cp1252Only(QGuiApplication::clipboard()->text()));
}

void TFragenEditForm::CopyText()
{
    QGuiApplication::clipboard()->setText(m_memo1->toPlainText());
}

void TFragenEditForm::InsertFile()
{
    const QString path = QFileDialog::getOpenFileName(this, u"Textdatei öffnen"_s, QString(),
                                                      u"Text (*.txt);;Alle Dateien (*.*)"_s);
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty())
        InsertFilePath(path);
}

void TFragenEditForm::InsertFilePath(const QString& path)
{
    // If no text comes back, the memo keeps its current text.
    if (const std::optional<QString> text = ReadClozeTextFile(path, m_messages))
        ReplaceAll(m_memo1, Cp1252Only(*text));
}

void TFragenEditForm::Raender()
{
    // The margin dialog edits m_margins in place. They reach the Document only through CurrentEdit
    // on OK, and the next Load overwrites them.
    m_raender->Edit(m_margins);
}

} // namespace lw
