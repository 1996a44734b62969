/*
 * Edits the multiple-choice questions of a Document in a working copy. Load fills m_questions from
 * MultipleChoiceEditFrom, and m_current indexes the question the controls show. Every field's
 * change signal runs storeFields, which writes all fields back into that question. While
 * showQuestion, renumberQuestions or showPictureAnswers fill the controls, m_showing is set, so
 * those writes and list-selection handlers do nothing. Edit runs the dialog modally and, only
 * after OK, hands CurrentEdit to CommitMultipleChoiceEdit. The answer text is normalised whenever
 * the memo loses focus, the question changes, OK is pressed or CurrentEdit is read.
 */
#include "editors/ui/tmultiplechoiceeditform.h"

#include "common/ui/dialogbuttons.h"
#include "pictures/ui/tbildergalerieform.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "editors/clozetextfile.h"
#include "editors/ui/colourbutton.h"
#include "editors/ui/editordialog.h"
#include "editors/ui/tlueckeditform.h"
#include "editors/ui/traenderform.h"
#include "page/answerboxes.h"
#include "pictures/ui/picturetransfer.h"
#include "platform/messages.h"
#include "platform/ui/cp1252fields.h"

#include <algorithm>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

const QString kAlleLoeschen = QStringLiteral("Alle Fragen löschen?");
const QString kMaximal = QStringLiteral("Es sind maximal 12 Antwortbilder pro Frage möglich.");
const QString kBildAntwWaehlen = QStringLiteral(
    "Bitte zunächst die gewünschte Antwortbild-Nummer in der Liste markieren oder mittels "
    "\"Neue Antwort\" neu erstellen.");
const QStringList kBildFilter{u"Alle Dateien (*.*)"_s, u"PNG (*.png)"_s, u"JPEG (*.jpg)"_s,
                              u"Bitmap (*.bmp)"_s};
// Width of both picture previews; their height is three quarters of it.
constexpr int kVorschau = 120;

// Eleven entries, so index i stands for i * 10 percent opacity: 0 is "transparent", 1 to 9 are
// "10%" to "90%", and 10 is "deckend".
QStringList DeckItems()
{
    QStringList items{u"transparent"_s};
    for (int i = 1; i <= 9; ++i)
        items << u"%1%"_s.arg(i * 10);
    items << u"deckend"_s;
    return items;
}

QComboBox* DeckCombo(const QString& name)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->addItems(DeckItems());
    return combo;
}

// The buddy lets the ampersand shortcut in the caption move focus to that control.
QLabel* Caption(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// The look of an info or link point: its title, the title's and the disc's colours and
// the disc's opacity.
QHBoxLayout* PointRow(QLineEdit* title, ColourButton* titleColour, ColourButton* background,
                      QComboBox* opacity)
{
    auto* row = new QHBoxLayout;
    row->addWidget(Caption(u"Punkttitel:"_s, title));
    row->addWidget(title);
    row->addWidget(titleColour->label(u"Titelfarbe:"_s));
    row->addWidget(titleColour);
    row->addWidget(background->label(u"Hintergrundfarbe:"_s));
    row->addWidget(background);
    row->addWidget(Caption(u"Deckkraft:"_s, opacity));
    row->addWidget(opacity);
    return row;
}

QLabel* Preview(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    // The extra 4 pixels leave room for the frame; e.g. 120 gives a 124 x 94 label, holding a
    // picture of at most 120 x 90.
    label->setFixedSize(kVorschau + 4, kVorschau * 3 / 4 + 4);
    label->setFrameShape(QFrame::StyledPanel);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A null image clears the preview. Any other image is scaled to fit the label inside its frame,
// keeping its aspect ratio.
void ShowPicture(QLabel* label, const QImage& picture)
{
    if (picture.isNull()) {
        label->setPixmap({});
        return;
    }
    label->setPixmap(QPixmap::fromImage(picture.scaled(
        label->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Relative links are resolved against this folder. Without a Document, or for one not yet saved,
// the process's current directory is used instead.
QString DocumentFolderOf(const Document* doc)
{
    if (!doc || doc->Header.Dateiname.isEmpty())
        return QDir::currentPath();
    return QFileInfo(doc->Header.Dateiname).absolutePath();
}

// List text of a picture answer, e.g. applicable answer 3 gives "+ Bild 3" and a not applicable
// one gives "- Bild 3".
QString PictureAnswerEntry(bool applicable, int number)
{
    return (applicable ? u"+"_s : u"-"_s) + u" Bild "_s + QString::number(number);
}

} // namespace

TMultipleChoiceEditForm::TMultipleChoiceEditForm(Messages& messages, PasswordEntry& passwords,
                                                 QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_passwords(passwords)
    , m_raender(new TRaenderForm(messages, this))
{
    setObjectName(u"TMultipleChoiceEditForm"_s);
    setWindowTitle(u"Multiple-Choice-Fragen bearbeiten"_s);
    buildControls();
    resize(1000, 700);
    ApplyDialogLook(this);
}

// Wraps a member command in a lambda, so the std::function overload does the work.
TBitBtn2* TMultipleChoiceEditForm::addButton(const QString& caption, const char* name,
                                             void (TMultipleChoiceEditForm::*action)())
{
    return addButton(caption, name, [this, action] { (this->*action)(); });
}

TBitBtn2* TMultipleChoiceEditForm::addButton(const QString& caption, const char* name,
                                             const std::function<void()>& action)
{
    // The object name given here is the one button() later looks up.
    TBitBtn2* b = CommandButton(caption, QString::fromLatin1(name), this);
    connect(b, &QAbstractButton::clicked, this, action);
    return b;
}

TBitBtn2* TMultipleChoiceEditForm::button(const QString& name) const
{
    return findChild<TBitBtn2*>(name);
}

QWidget* TMultipleChoiceEditForm::buildQuestionColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frageList = new QListWidget;
    m_frageList->setObjectName(u"FrageListBox"_s);
    m_frageList->setMaximumWidth(160);
    // Ignored while the list is being refilled, and when the row is already the current question,
    // so a programmatic setCurrentRow does not reselect and renormalise.
    connect(m_frageList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_showing && row >= 0 && row != m_current)
            SelectQuestion(row);
    });
    layout->addWidget(Caption(u"Frage-&Nummer:"_s, m_frageList));
    layout->addWidget(m_frageList, 1);
    // Each tuple gives a caption, an object name and a command; the buttons stack under the list
    // in this order.
    for (const auto& [caption, name, action] :
         {std::tuple{u"Neue Frage"_s, "NeuBtn", &TMultipleChoiceEditForm::NeuBtnClick},
          std::tuple{u"Duplizieren"_s, "Kopierenbtn", &TMultipleChoiceEditForm::KopierenBtnClick},
          std::tuple{u"Löschen"_s, "LoeschenBtn", &TMultipleChoiceEditForm::LoeschenBtnClick},
          std::tuple{u"nach oben"_s, "NachObenBtn", &TMultipleChoiceEditForm::NachObenBtnClick},
          std::tuple{u"nach unten"_s, "NachUntenBtn", &TMultipleChoiceEditForm::NachUntenBtnClick},
          std::tuple{u"Alles löschen"_s, "AllesLoeschenBtn",
                     &TMultipleChoiceEditForm::AllesLoeschenBtnClick}})
        layout->addWidget(addButton(caption, name, action));
    return column;
}

QWidget* TMultipleChoiceEditForm::buildAnswers()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_textAntworten = new QRadioButton(u" &Text-Antworten "_s);
    m_textAntworten->setObjectName(u"TextAntwortenCheck"_s);
    m_bildAntworten = new QRadioButton(u" &Bild-Antworten "_s);
    m_bildAntworten->setObjectName(u"BildAntwortenCheck"_s);
    // The group makes the two kinds exclusive, so checking one unchecks the other.
    auto* kinds = new QButtonGroup(box);
    kinds->addButton(m_textAntworten);
    kinds->addButton(m_bildAntworten);
    // Only the text button is connected. In an exclusive group, one switch toggles both buttons,
    // so connecting just one runs answerKindChanged once per switch.
    connect(m_textAntworten, &QRadioButton::toggled, this, [this] { answerKindChanged(); });
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(m_textAntworten);
    kindRow->addWidget(m_bildAntworten);
    kindRow->addStretch(1);
    layout->addLayout(kindRow);

    m_textPanel = new QWidget;
    auto* text = new QVBoxLayout(m_textPanel);
    text->setContentsMargins(0, 0, 0, 0);
    m_antwortMemo = new Cp1252Memo;
    m_antwortMemo->setObjectName(u"AntwortMemo"_s);
    m_antwortMemo->setTabChangesFocus(true);
    // Lets eventFilter see this memo's focus-out and normalise the answers there.
    m_antwortMemo->installEventFilter(this);
    connect(m_antwortMemo, &QPlainTextEdit::textChanged, this, [this] { storeFields(); });
    auto* antwortLabel =
        Caption(u"Text-&Antworten  (+ zutreffende, - nicht zutreffende, insgesamt maximal 12 "
                "Antwortvorgaben zu jeder Frage möglich):"_s,
                m_antwortMemo);
    antwortLabel->setWordWrap(true);
    text->addWidget(antwortLabel);
    text->addWidget(m_antwortMemo, 1);
    layout->addWidget(m_textPanel, 1);

    m_bildPanel = new QWidget;
    auto* pictures = new QGridLayout(m_bildPanel);
    pictures->setContentsMargins(0, 0, 0, 0);
    m_bildAntwList = new QListWidget;
    m_bildAntwList->setObjectName(u"BildAntwListBox"_s);
    m_bildAntwList->setMaximumWidth(130);
    // Ignored while showPictureAnswers refills the list, because that method calls showPictures
    // itself once it is done.
    connect(m_bildAntwList, &QListWidget::currentRowChanged, this, [this] {
        if (!m_showing)
            showPictures();
    });
    m_plus = new QRadioButton(u" &zutreffend (+) "_s);
    m_plus->setObjectName(u"PlusBildAntw"_s);
    m_minus = new QRadioButton(u" n&icht zutreffend (-) "_s);
    m_minus->setObjectName(u"MinusBildAntw"_s);
    auto* flags = new QButtonGroup(m_bildPanel);
    flags->addButton(m_plus);
    flags->addButton(m_minus);
    // Connected to clicked, not toggled, so the checks set in showPictures do not write back into
    // the question.
    connect(m_plus, &QRadioButton::clicked, this, [this] { SetPictureAnswerApplicable(true); });
    connect(m_minus, &QRadioButton::clicked, this, [this] { SetPictureAnswerApplicable(false); });
    m_bildAntwVorschau = Preview(u"BildAntwVorschau"_s);
    pictures->addWidget(Caption(u"&Antwortbild-Nr.:"_s, m_bildAntwList), 0, 0);
    pictures->addWidget(m_bildAntwList, 1, 0, 6, 1);
    pictures->addWidget(m_plus, 1, 1);
    pictures->addWidget(m_minus, 2, 1);
    pictures->addWidget(m_bildAntwVorschau, 3, 1, 4, 1);
    // The six command buttons fill rows 1 to 6 of the third column, the copy button takes the next
    // row, and the row after it takes up the spare height.
    int row = 1;
    for (const auto& [caption, name, action] :
         {std::tuple{u"Neue Antwort"_s, "NeuBildAntwBtn",
                     &TMultipleChoiceEditForm::NeuBildAntwBtnClick},
          std::tuple{u"Löschen"_s, "LoeschenBildAntwBtn",
                     &TMultipleChoiceEditForm::LoeschenBildAntwBtnClick},
          std::tuple{u"nach oben"_s, "NachObenBildAntwBtn",
                     &TMultipleChoiceEditForm::NachObenBildAntwBtnClick},
          std::tuple{u"nach unten"_s, "NachUntenBildAntwBtn",
                     &TMultipleChoiceEditForm::NachUntenBildAntwBtnClick},
          std::tuple{u"aus Zwisch.abl."_s, "BildAntwAusZwischenablageBtn",
                     &TMultipleChoiceEditForm::pictureAnswerFromClipboard},
          std::tuple{u"aus Datei..."_s, "BildAntwAusDateiEinfuegenBtn",
                     &TMultipleChoiceEditForm::pictureAnswerFromFile}})
        pictures->addWidget(addButton(caption, name, action), row++, 2);
    pictures->addWidget(addButton(u"In Zw.abl. kopieren"_s, "BildAntwInZwischenablageKopierenBtn",
                                  [this] {
                                      // Copying needs a selected answer; otherwise
                                      // pictureAnswerSelected shows its hint and nothing is
                                      // copied.
                                      if (pictureAnswerSelected())
                                          copyPicture(current()->BildAntw[selectedPictureAnswer()]);
                                  }),
                        row, 2);
    pictures->setColumnStretch(3, 1);
    pictures->setRowStretch(row + 1, 1);
    layout->addWidget(m_bildPanel, 1);
    return box;
}

QWidget* TMultipleChoiceEditForm::buildTabs()
{
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(u"ZusatzTabs"_s);

    auto* picture = new QWidget;
    auto* pictureLayout = new QGridLayout(picture);
    m_frageBildVorschau = Preview(u"FrageBildVorschau"_s);
    pictureLayout->addWidget(m_frageBildVorschau, 0, 0, 4, 1);
    pictureLayout->addWidget(addButton(u"aus Zwisch.abl."_s, "BildAusZwischenablageBtn",
                                       &TMultipleChoiceEditForm::questionPictureFromClipboard),
                             0, 1);
    pictureLayout->addWidget(addButton(u"aus Datei..."_s, "BildAusDateiEinfuegenBtn",
                                       &TMultipleChoiceEditForm::questionPictureFromFile),
                             1, 1);
    pictureLayout->addWidget(
        addButton(u"Löschen"_s, "BildLoeschenBtn", [this] { SetQuestionPicture({}); }), 2, 1);
    pictureLayout->addWidget(addButton(u"In Zw.abl. kopieren"_s, "BildInZwischenablageKopierenBtn",
                                       [this] {
                                           if (current())
                                               copyPicture(current()->Fragebild);
                                       }),
                             3, 1);
    pictureLayout->setColumnStretch(2, 1);
    m_tabs->addTab(picture, u"Bild zur Frage (optional)"_s);

    auto* info = new QWidget;
    auto* infoLayout = new QGridLayout(info);
    m_infoMemo = new Cp1252Memo;
    m_infoMemo->setObjectName(u"InfoMemo"_s);
    m_infoMemo->setTabChangesFocus(true);
    connect(m_infoMemo, &QPlainTextEdit::textChanged, this, [this] { storeFields(); });
    infoLayout->addWidget(m_infoMemo, 0, 0, 4, 1);
    infoLayout->addWidget(
        addButton(
            u"aus Zwisch.abl."_s, "InfoAusZwischenablageBtn",
            [this] { replaceText(m_infoMemo, Cp1252Only(QGuiApplication::clipboard()->text())); }),
        0, 1);
    infoLayout->addWidget(
        addButton(u"aus Datei..."_s, "InfoAusDateiBtn", [this] { textFromFile(m_infoMemo); }), 1,
        1);
    infoLayout->addWidget(
        addButton(u"In Zw.abl. kopieren"_s, "InfoKopierenBtn",
                  [this] { QGuiApplication::clipboard()->setText(m_infoMemo->toPlainText()); }),
        2, 1);
    infoLayout->addWidget(
        addButton(u"Löschen"_s, "InfoLoeschenBtn", [this] { m_infoMemo->clear(); }), 3, 1);
    m_infoTitel = new QLineEdit;
    m_infoTitel->setObjectName(u"infotitelEdit"_s);
    KeepCp1252(m_infoTitel);
    m_infoTitelCol = new ColourButton(u"infotitelcolBtn"_s);
    m_infoHtgdCol = new ColourButton(u"infohtgdcolBtn"_s);
    m_infoDeck = DeckCombo(u"infodeckCombo"_s);
    infoLayout->addLayout(PointRow(m_infoTitel, m_infoTitelCol, m_infoHtgdCol, m_infoDeck), 4, 0, 1,
                          2);
    m_tabs->addTab(info, u"Infopunkt zur Frage (optional)"_s);

    auto* link = new QWidget;
    auto* linkLayout = new QGridLayout(link);
    m_datei = new QLineEdit;
    m_datei->setObjectName(u"DateiEdit"_s);
    KeepCp1252(m_datei);
    linkLayout->addWidget(Caption(u"Verknüpfte Datei:"_s, m_datei), 0, 0);
    linkLayout->addWidget(m_datei, 0, 1, 1, 3);
    linkLayout->addWidget(
        addButton(u"Durchsuchen..."_s, "DurchsuchenBtn", &TMultipleChoiceEditForm::browseLink), 1,
        1);
    linkLayout->addWidget(addButton(u"In relativen Pfad umwandeln"_s, "RelativBtn",
                                    &TMultipleChoiceEditForm::makeLinkRelative),
                          1, 2);
    linkLayout->addWidget(addButton(u"Löschen"_s, "DateiLoeschenBtn", [this] { m_datei->clear(); }),
                          1, 3);
    m_linkTitel = new QLineEdit;
    m_linkTitel->setObjectName(u"linktitelEdit"_s);
    KeepCp1252(m_linkTitel);
    m_linkTitelCol = new ColourButton(u"linktitelcolBtn"_s);
    m_linkHtgdCol = new ColourButton(u"linkhtgdcolBtn"_s);
    m_linkDeck = DeckCombo(u"linkdeckCombo"_s);
    linkLayout->addLayout(PointRow(m_linkTitel, m_linkTitelCol, m_linkHtgdCol, m_linkDeck), 2, 0, 1,
                          4);
    linkLayout->setRowStretch(3, 1);
    m_tabs->addTab(link, u"Ext. Link zur Frage (optional)"_s);

    // Titles and link path go into the question on every keystroke.
    for (QLineEdit* edit : {m_infoTitel, m_datei, m_linkTitel})
        connect(edit, &QLineEdit::textChanged, this, [this] { storeFields(); });
    for (QComboBox* combo : {m_infoDeck, m_linkDeck})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { storeFields(); });
    // The colour is chosen first; then it goes into the question.
    for (ColourButton* colour : {m_infoTitelCol, m_infoHtgdCol, m_linkTitelCol, m_linkHtgdCol})
        connect(colour, &QAbstractButton::clicked, this, [this] { storeFields(); });
    return m_tabs;
}

void TMultipleChoiceEditForm::buildControls()
{
    // Made in the order the keyboard walks them: the questions, then the selected one.
    QWidget* questionColumn = buildQuestionColumn();
    // Height is capped, so the answers area gets most of the vertical space.
    m_frageMemo = new Cp1252Memo;
    m_frageMemo->setObjectName(u"FrageMemo"_s);
    m_frageMemo->setTabChangesFocus(true);
    m_frageMemo->setMaximumHeight(90);
    connect(m_frageMemo, &QPlainTextEdit::textChanged, this, [this] { storeFields(); });
    auto* frageButtons = new QVBoxLayout;
    frageButtons->addWidget(
        addButton(u"aus Datei einfügen..."_s, "BitBtn21", [this] { textFromFile(m_frageMemo); }));
    frageButtons->addWidget(addButton(u"aus Zw.abl. einfügen"_s, "BitBtn22", [this] {
        replaceText(m_frageMemo, Cp1252Only(QGuiApplication::clipboard()->text()));
    }));
    frageButtons->addWidget(addButton(u"In Zw.abl. kopieren"_s, "BitBtn23", [this] {
        QGuiApplication::clipboard()->setText(m_frageMemo->toPlainText());
    }));
    auto* frageRow = new QHBoxLayout;
    frageRow->addWidget(m_frageMemo, 1);
    frageRow->addLayout(frageButtons);

    auto* edit = new QVBoxLayout;
    edit->addWidget(Caption(u"&Fragetext:"_s, m_frageMemo));
    edit->addLayout(frageRow);
    edit->addWidget(buildAnswers(), 1);
    edit->addWidget(buildTabs());

    m_textCol = new ColourButton(u"TextCol"_s);
    m_fragBtnHtgdCol = new ColourButton(u"FragBtnHtgdCol"_s);
    m_fragBtnTextCol = new ColourButton(u"FragBtnTextCol"_s);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_textCol->label(u"Textfarbe"_s));
    bottom->addWidget(m_textCol);
    auto* navigation = new QGroupBox(u"Farben der Navigationsknöpfe"_s);
    auto* navigationRow = new QHBoxLayout(navigation);
    navigationRow->addWidget(m_fragBtnHtgdCol->label(u"Hintergr.:"_s));
    navigationRow->addWidget(m_fragBtnHtgdCol);
    navigationRow->addWidget(m_fragBtnTextCol->label(u"Symb.:"_s));
    navigationRow->addWidget(m_fragBtnTextCol);
    bottom->addWidget(navigation);
    bottom->addWidget(
        addButton(u"Ränder..."_s, "RaenderBtn", [this] { m_raender->Edit(m_margins); }));
    bottom->addWidget(addButton(u"Schriftart..."_s, "SchriftartBtn", [this] {
        // Runs the font callbacks only if a caller installed them; showEvent also hides those
        // buttons when they are absent.
        if (documentFontRequested)
            documentFontRequested();
    }));
    bottom->addWidget(addButton(u"Editor-Schriftart..."_s, "EditorSchriftartBtn", [this] {
        if (editorFontRequested)
            editorFontRequested();
    }));
    bottom->addWidget(
        addButton(u"Bildergalerie..."_s, "BilderGalerieBtn", [this] { OpenPictureGallery(this); }));
    bottom->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(questionColumn);
    middle->addLayout(edit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    layout->addWidget(OkCancelButtons(this, new TBitBtn2(u"OK"_s), new TBitBtn2(u"Abbrechen"_s)));
}

void TMultipleChoiceEditForm::SetEditorFont(const QFont& font)
{
    // Only the three memos take the editor font; single-line fields keep the dialog's font.
    for (Cp1252Memo* memo : {m_frageMemo, m_antwortMemo, m_infoMemo})
        memo->setFont(font);
}

// Button visibility is decided at each show, because the gallery and the font callbacks may change
// after construction.
void TMultipleChoiceEditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    button(u"BilderGalerieBtn"_s)->setVisible(PictureGalleryAvailable());
    button(u"SchriftartBtn"_s)->setVisible(bool(documentFontRequested));
    button(u"EditorSchriftartBtn"_s)->setVisible(bool(editorFontRequested));
    m_frageMemo->setFocus(Qt::OtherFocusReason);
}

// Null whenever m_current is out of range, e.g. -1 before a question is chosen or after every
// question was removed.
TMultipleChoiceObj* TMultipleChoiceEditForm::current()
{
    return m_current >= 0 && m_current < m_questions.size() ? &m_questions[m_current] : nullptr;
}

void TMultipleChoiceEditForm::Load(const Document& doc)
{
    const MultipleChoiceEdit edit = MultipleChoiceEditFrom(doc);
    m_questions = edit.questions;
    m_textCol->setColour(edit.textCol);
    m_fragBtnHtgdCol->setColour(edit.fragBtnHtgdCol);
    m_fragBtnTextCol->setColour(edit.fragBtnTextCol);
    m_margins = edit.margins;
    // -1 before renumberQuestions, so the rebuilt list has no current row and no stale index
    // points into the new questions.
    m_current = -1;
    renumberQuestions();
    // There is always at least one question to edit: an empty Document gets a fresh one, which
    // also starts with one picture answer.
    if (m_questions.isEmpty())
        NeuBtnClick();
    else
        SelectQuestion(0);
}

MultipleChoiceEdit TMultipleChoiceEditForm::CurrentEdit()
{
    // Normalises first, because the memo may hold unnormalised text that storeFields has already
    // copied into the question.
    normaliseAnswers();
    MultipleChoiceEdit edit;
    edit.questions = m_questions;
    edit.textCol = m_textCol->colour();
    edit.fragBtnHtgdCol = m_fragBtnHtgdCol->colour();
    edit.fragBtnTextCol = m_fragBtnTextCol->colour();
    edit.margins = m_margins;
    return edit;
}

bool TMultipleChoiceEditForm::Edit(Document& doc, DocumentHost& host)
{
    // Set only during exec, so copyPicture and the link buttons can use the Document's header and
    // folder.
    m_doc = &doc;
    Load(doc);
    const bool ok = exec() == QDialog::Accepted;
    if (ok)
        CommitMultipleChoiceEdit(doc, CurrentEdit(), host);
    m_doc = nullptr;
    // The questions are the Document's again; the dialog keeps none.
    m_questions.clear();
    m_current = -1;
    return ok;
}

void TMultipleChoiceEditForm::accept()
{
    normaliseAnswers();
    QDialog::accept();
}

void TMultipleChoiceEditForm::done(int result)
{
    // Every close other than OK, whether Abbrechen, Escape or the window's close box, asks first.
    // Answering anything but Yes returns without closing, so the dialog stays open.
    if (result != QDialog::Accepted &&
        m_messages.ask(kVerwerfen, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    QDialog::done(result);
}

bool TMultipleChoiceEditForm::eventFilter(QObject* watched, QEvent* event)
{
    // Passes the event on, so the memo still handles the focus change itself.
    if (watched == m_antwortMemo && event->type() == QEvent::FocusOut)
        normaliseAnswers();
    return QDialog::eventFilter(watched, event);
}

void TMultipleChoiceEditForm::renumberQuestions()
{
    // Clearing and refilling the list fire currentRowChanged; m_showing keeps its handler from
    // selecting questions along the way.
    m_showing = true;
    m_frageList->clear();
    // Entries are numbered by position ("Frage 1", "Frage 2", ...), so moving questions needs no
    // relabelling, only a new current row.
    for (int i = 0; i < m_questions.size(); ++i)
        m_frageList->addItem(u"Frage "_s + QString::number(i + 1));
    m_frageList->setCurrentRow(m_current);
    m_showing = false;
}

void TMultipleChoiceEditForm::SelectQuestion(int index)
{
    if (index < 0 || index >= m_questions.size())
        return;
    // Normalises while m_current still points at the question being left, because normaliseAnswers
    // works on current().
    normaliseAnswers();
    m_current = index;
    showQuestion();
}

void TMultipleChoiceEditForm::showQuestion()
{
    TMultipleChoiceObj* q = current();
    if (!q)
        return;
    // Each setPlainText and setText below fires a change signal. Without m_showing, storeFields
    // would copy the half-filled controls into q, e.g. the previous question's answers over this
    // one's.
    m_showing = true;
    m_frageList->setCurrentRow(m_current);
    m_frageMemo->setPlainText(ToMemoLines(q->Fragetext));
    m_antwortMemo->setPlainText(ToMemoLines(q->Antworten));
    m_infoMemo->setPlainText(ToMemoLines(q->Infotext));
    m_infoTitel->setText(q->Infotitel);
    m_infoTitelCol->setColour(q->InfotitelCol);
    m_infoHtgdCol->setColour(q->InfoHtgdCol);
    // The stored opacity is a percentage; dividing by 10 picks the combo entry, e.g. 45 shows
    // "40%", 150 shows "deckend" and negative values show "transparent". storeFields writes the
    // entry index times 10 back.
    m_infoDeck->setCurrentIndex(std::clamp(q->InfoDeck / 10, 0, 10));
    m_datei->setText(q->Linkdatei);
    m_linkTitel->setText(q->Linktitel);
    m_linkTitelCol->setColour(q->LinktitelCol);
    m_linkHtgdCol->setColour(q->LinkHtgdCol);
    m_linkDeck->setCurrentIndex(std::clamp(q->LinkDeck / 10, 0, 10));
    // Both radio buttons are set explicitly, and the panels are switched here because
    // answerKindChanged returns early while m_showing is set.
    const bool pictures = q->AntwortArt == kAntwortArtBild;
    m_textAntworten->setChecked(!pictures);
    m_bildAntworten->setChecked(pictures);
    m_textPanel->setVisible(!pictures);
    m_bildPanel->setVisible(pictures);
    m_showing = false;
    // Called after m_showing is cleared; it sets the flag again itself while refilling the picture
    // list.
    showPictureAnswers(0);
}

void TMultipleChoiceEditForm::showPictureAnswers(int select)
{
    const TMultipleChoiceObj* q = current();
    if (!q)
        return;
    m_showing = true;
    m_bildAntwList->clear();
    for (int i = 0; i < q->BildAntwAnz; ++i)
        m_bildAntwList->addItem(PictureAnswerEntry(q->BildAntwZutreffend[i], i + 1));
    // The requested row is clamped into range, e.g. select 5 with 3 answers gives row 2. With no
    // picture answers, no row is current.
    m_bildAntwList->setCurrentRow(q->BildAntwAnz > 0 ? std::clamp(select, 0, q->BildAntwAnz - 1)
                                                     : -1);
    m_showing = false;
    showPictures();
}

// Refreshes the question picture, the selected answer picture and its + or - state from the
// question. Nothing in the list itself is changed.
void TMultipleChoiceEditForm::showPictures()
{
    TMultipleChoiceObj* q = current();
    if (!q)
        return;
    ShowPicture(m_frageBildVorschau, q->Fragebild);
    const int selected = selectedPictureAnswer();
    ShowPicture(m_bildAntwVorschau, selected >= 0 ? q->BildAntw[selected] : QImage());
    // With no answer selected, the radio buttons keep their previous state.
    if (selected >= 0) {
        m_plus->setChecked(q->BildAntwZutreffend[selected]);
        m_minus->setChecked(!q->BildAntwZutreffend[selected]);
    }
}

void TMultipleChoiceEditForm::storeFields()
{
    TMultipleChoiceObj* q = current();
    // Skipped while the controls are being filled. Otherwise every field is rewritten together,
    // whichever one changed.
    if (!q || m_showing)
        return;
    q->Fragetext = ToDocumentLines(m_frageMemo->toPlainText());
    q->Antworten = ToDocumentLines(m_antwortMemo->toPlainText());
    q->Infotext = ToDocumentLines(m_infoMemo->toPlainText());
    q->Infotitel = m_infoTitel->text();
    q->InfotitelCol = m_infoTitelCol->colour();
    q->InfoHtgdCol = m_infoHtgdCol->colour();
    q->InfoDeck = m_infoDeck->currentIndex() * 10;
    q->Linkdatei = m_datei->text();
    q->Linktitel = m_linkTitel->text();
    q->LinktitelCol = m_linkTitelCol->colour();
    q->LinkHtgdCol = m_linkHtgdCol->colour();
    q->LinkDeck = m_linkDeck->currentIndex() * 10;
}

void TMultipleChoiceEditForm::normaliseAnswers()
{
    TMultipleChoiceObj* q = current();
    if (!q)
        return;
    // The memo text is converted to the Document's line form before NormaliseAnswers, and the
    // result is always stored in the question.
    const QString normalised = NormaliseAnswers(ToDocumentLines(m_antwortMemo->toPlainText()));
    q->Antworten = normalised;
    // The memo is only rewritten when normalising changed something, so an unchanged memo keeps
    // its cursor and undo history. m_showing keeps this rewrite from re-entering storeFields.
    if (ToMemoLines(normalised) != m_antwortMemo->toPlainText()) {
        m_showing = true;
        m_antwortMemo->setPlainText(ToMemoLines(normalised));
        m_showing = false;
    }
}

void TMultipleChoiceEditForm::answerKindChanged()
{
    TMultipleChoiceObj* q = current();
    // Returns while showQuestion sets the radio buttons, so showing a question never changes its
    // answer kind.
    if (!q || m_showing)
        return;
    q->AntwortArt = m_bildAntworten->isChecked() ? kAntwortArtBild : kAntwortArtText;
    m_textPanel->setVisible(q->AntwortArt == kAntwortArtText);
    m_bildPanel->setVisible(q->AntwortArt == kAntwortArtBild);
    // Picture answers begin with one.
    if (q->AntwortArt == kAntwortArtBild && q->BildAntwAnz == 0)
        NeuBildAntwBtnClick();
}

void TMultipleChoiceEditForm::NeuBtnClick()
{
    normaliseAnswers();
    // The new question goes at the end; the list entry is appended by hand, without rebuilding the
    // whole list.
    m_questions.append(TMultipleChoiceObj());
    m_current = int(m_questions.size()) - 1;
    m_frageList->addItem(u"Frage "_s + QString::number(m_questions.size()));
    showQuestion();
    // Gives the new question its first picture answer, so switching it to picture answers finds
    // one already there.
    NeuBildAntwBtnClick();
    m_frageMemo->setFocus(Qt::OtherFocusReason);
}

void TMultipleChoiceEditForm::KopierenBtnClick()
{
    const TMultipleChoiceObj* q = current();
    if (!q)
        return;
    normaliseAnswers();
    // Copies from m_questions after normalising, so the copy takes the normalised answers and
    // every picture. The copy is added last and becomes the current question.
    TMultipleChoiceObj copy = m_questions[m_current];
    copy.Fragetext = u"KOPIE von "_s + copy.Fragetext;
    m_questions.append(copy);
    m_current = int(m_questions.size()) - 1;
    m_frageList->addItem(u"Frage "_s + QString::number(m_questions.size()));
    showQuestion();
}

void TMultipleChoiceEditForm::LoeschenBtnClick()
{
    if (!current())
        return;
    if (m_messages.ask(u"Die aktuelle Frage Nr. %1 löschen?"_s.arg(m_current + 1),
                       Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    m_questions.removeAt(m_current);
    // The following question moves into the freed index, except after deleting the last one, e.g.
    // deleting index 2 of 3 selects index 1. Deleting the only question gives -1, and a new one is
    // then created.
    m_current = std::min(m_current, int(m_questions.size()) - 1);
    renumberQuestions();
    if (m_questions.isEmpty())
        NeuBtnClick();
    else
        showQuestion();
}

void TMultipleChoiceEditForm::NachObenBtnClick()
{
    if (!current() || m_current == 0)
        return;
    normaliseAnswers();
    // Swaps with the question above and follows it, so the same question stays selected at its new
    // position.
    m_questions.swapItemsAt(m_current, m_current - 1);
    --m_current;
    showQuestion();
}

void TMultipleChoiceEditForm::NachUntenBtnClick()
{
    // Returns for the bottom question, as there is nothing below it to swap with.
    if (!current() || m_current + 1 >= m_questions.size())
        return;
    normaliseAnswers();
    m_questions.swapItemsAt(m_current, m_current + 1);
    ++m_current;
    showQuestion();
}

void TMultipleChoiceEditForm::AllesLoeschenBtnClick()
{
    if (m_messages.ask(kAlleLoeschen, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    // m_current must be -1 before renumberQuestions, so the emptied list gets no current row;
    // NeuBtnClick then starts over with one question.
    m_questions.clear();
    m_current = -1;
    renumberQuestions();
    NeuBtnClick();
}

int TMultipleChoiceEditForm::selectedPictureAnswer() const
{
    const int row = m_bildAntwList->currentRow();
    // -1 when no question is current, when no row is selected, or when the row lies beyond this
    // question's picture answers.
    return m_current >= 0 && row >= 0 && row < m_questions[m_current].BildAntwAnz ? row : -1;
}

// Unlike selectedPictureAnswer, this shows the kBildAntwWaehlen hint when nothing is selected, so
// each command only has to return on false.
bool TMultipleChoiceEditForm::pictureAnswerSelected()
{
    if (selectedPictureAnswer() >= 0)
        return true;
    m_messages.information(kBildAntwWaehlen);
    return false;
}

void TMultipleChoiceEditForm::NeuBildAntwBtnClick()
{
    TMultipleChoiceObj* q = current();
    if (!q)
        return;
    // kBildAntwAnzahl limits the fixed slots of BildAntw and BildAntwZutreffend; past it only
    // kMaximal is shown.
    if (q->BildAntwAnz >= kBildAntwAnzahl) {
        m_messages.information(kMaximal);
        return;
    }
    // The old count is the new slot's index. The slot gets PictureAnswerPlaceholder and starts as
    // applicable, then becomes the selected row.
    const int slot = q->BildAntwAnz++;
    q->BildAntw[slot] = PictureAnswerPlaceholder();
    q->BildAntwZutreffend[slot] = true;
    showPictureAnswers(slot);
}

void TMultipleChoiceEditForm::LoeschenBildAntwBtnClick()
{
    if (!pictureAnswerSelected())
        return;
    const int n = selectedPictureAnswer();
    if (m_messages.ask(u"Die aktuelle Bild-Antwort Nr. %1 löschen?"_s.arg(n + 1),
                       Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    TMultipleChoiceObj* q = current();
    // Later answers shift down one slot, e.g. deleting 2 of 4 moves 3 and 4 into slots 2 and 3.
    // The freed last slot is then reset to an empty, applicable one.
    for (int i = n; i + 1 < q->BildAntwAnz; ++i) {
        q->BildAntw[i] = q->BildAntw[i + 1];
        q->BildAntwZutreffend[i] = q->BildAntwZutreffend[i + 1];
    }
    --q->BildAntwAnz;
    q->BildAntw[q->BildAntwAnz] = QImage();
    q->BildAntwZutreffend[q->BildAntwAnz] = true;
    // A question never keeps zero picture answers; a fresh placeholder replaces the last one
    // deleted. Otherwise the same row is selected again, clamped, so deleting the last answer
    // selects the one before it.
    if (q->BildAntwAnz == 0)
        NeuBildAntwBtnClick();
    else
        showPictureAnswers(n);
}

// Callers pass two valid indexes of the current question. The selection moves to b, so it follows
// the moved answer.
void TMultipleChoiceEditForm::swapPictureAnswers(int a, int b)
{
    TMultipleChoiceObj* q = current();
    std::swap(q->BildAntw[a], q->BildAntw[b]);
    std::swap(q->BildAntwZutreffend[a], q->BildAntwZutreffend[b]);
    showPictureAnswers(b);
}

void TMultipleChoiceEditForm::NachObenBildAntwBtnClick()
{
    if (!pictureAnswerSelected())
        return;
    const int n = selectedPictureAnswer();
    if (n > 0)
        swapPictureAnswers(n, n - 1);
}

void TMultipleChoiceEditForm::NachUntenBildAntwBtnClick()
{
    if (!pictureAnswerSelected())
        return;
    const int n = selectedPictureAnswer();
    if (n + 1 < current()->BildAntwAnz)
        swapPictureAnswers(n, n + 1);
}

void TMultipleChoiceEditForm::SetPictureAnswerApplicable(bool applicable)
{
    if (!pictureAnswerSelected())
        return;
    const int n = selectedPictureAnswer();
    current()->BildAntwZutreffend[n] = applicable;
    // Only this list entry's sign is rewritten; the list is not rebuilt, so the selection stays.
    m_bildAntwList->item(n)->setText(PictureAnswerEntry(applicable, n + 1));
    showPictures();
}

void TMultipleChoiceEditForm::SetPictureAnswer(const QImage& picture)
{
    // A null image is ignored, so the answer keeps its present picture.
    if (!pictureAnswerSelected() || picture.isNull())
        return;
    current()->BildAntw[selectedPictureAnswer()] = picture;
    showPictures();
}

void TMultipleChoiceEditForm::SetQuestionPicture(const QImage& picture)
{
    if (TMultipleChoiceObj* q = current()) {
        q->Fragebild = picture;
        showPictures();
    }
}

void TMultipleChoiceEditForm::questionPictureFromFile()
{
    const QString path = AskPictureFile(this, u"Bild zur Frage aus Datei einfügen"_s, kBildFilter);
    if (path.isEmpty())
        return;
    // An empty optional from ReadPictureFileWaiting leaves the question picture unchanged.
    if (const std::optional<QImage> picture = ReadPictureFileWaiting(path, m_messages))
        SetQuestionPicture(*picture);
}

void TMultipleChoiceEditForm::questionPictureFromClipboard()
{
    // Only a picture actually taken from the clipboard replaces the question picture.
    if (const std::optional<QImage> picture = TakeClipboardPicture(m_messages))
        SetQuestionPicture(*picture);
}

void TMultipleChoiceEditForm::pictureAnswerFromFile()
{
    // Checked before the file dialog, so the user is not asked for a file that has nowhere to go.
    if (!pictureAnswerSelected())
        return;
    const QString path = AskPictureFile(this, u"Antwortbild aus Datei einfügen"_s, kBildFilter);
    if (path.isEmpty())
        return;
    if (const std::optional<QImage> picture = ReadPictureFileWaiting(path, m_messages))
        SetPictureAnswer(*picture);
}

void TMultipleChoiceEditForm::pictureAnswerFromClipboard()
{
    if (!pictureAnswerSelected())
        return;
    if (const std::optional<QImage> picture = TakeClipboardPicture(m_messages))
        SetPictureAnswer(*picture);
}

void TMultipleChoiceEditForm::copyPicture(const QImage& picture)
{
    // Nothing is copied for an empty picture, or when no Document is being edited, because the
    // copy needs the Document's header.
    if (picture.isNull() || !m_doc)
        return;
    CopyPictureToClipboard(picture, m_doc->Header, m_passwords, m_messages);
}

void TMultipleChoiceEditForm::browseLink()
{
    // A dialog of its own, so that the main window's open dialog keeps its settings.
    const QString start = QDir(DocumentFolderOf(m_doc)).absoluteFilePath(m_datei->text());
    const QString path = QFileDialog::getOpenFileName(this, u"Zu verknüpfende Datei auswählen"_s,
                                                      start, u"Alle Dateien (*.*)"_s);
    // Native separators, so a chosen path looks the same as a typed one, e.g. backslashes on
    // Windows.
    if (!path.isEmpty())
        m_datei->setText(QDir::toNativeSeparators(path));
}

void TMultipleChoiceEditForm::makeLinkRelative()
{
    const QString path = m_datei->text();
    if (path.isEmpty())
        return;
    const QDir folder(DocumentFolderOf(m_doc));
    // The path is turned into Qt's forward-slash form for relativeFilePath and back into native
    // separators. For example, folder C:/Docs and link C:\Docs\pics\a.png give pics\a.png on
    // Windows.
    m_datei->setText(
        QDir::toNativeSeparators(folder.relativeFilePath(QDir::fromNativeSeparators(path))));
}

void TMultipleChoiceEditForm::replaceText(Cp1252Memo* memo, const QString& text)
{
    // Replaces everything through a text cursor rather than setPlainText, so the undo history is
    // kept and the replacement can be undone. The memo's textChanged still runs storeFields.
    QTextCursor cursor = memo->textCursor();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    memo->setTextCursor(cursor);
}

void TMultipleChoiceEditForm::textFromFile(Cp1252Memo* memo)
{
    const QString path = QFileDialog::getOpenFileName(this, u"Textdatei öffnen"_s, QString(),
                                                      u"Text (*.txt);;Alle Dateien (*.*)"_s);
    if (path.isEmpty())
        return;
    // The file text goes through Cp1252Only before it replaces the memo's whole content; an empty
    // optional leaves the memo unchanged.
    if (const std::optional<QString> text = ReadClozeTextFile(path, m_messages))
        replaceText(memo, Cp1252Only(*text));
}

} // namespace lw
