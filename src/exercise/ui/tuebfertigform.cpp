/*
 * Shows the result of a finished exercise. fill() puts caller-formatted texts into bold labels and
 * draws the scale image with the pupil's position. The buttons decide the exec() result: repeat
 * accepts and the learning view rejects. Protocol, high-score list and entry only emit signals and
 * leave the window open. The repetition group and the note label let the caller ask how to repeat
 * and show extra text. The entry button stays hidden until setEntryButtonVisible().
 */
#include "tuebfertigform.h"

#include "common/backgroundpictures.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tradiogroup2.h"
#include "exercise/keyfigures.h"
#include "exercise/scaleimage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

// The image and its label share this size, so the picture neither scales nor gets cropped.
constexpr QSize kImageSize(240, 300);

QLabel* namedLabel(const QString& name, bool emphasised = false)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    // Values and names from the run, never markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    if (emphasised)
        font.setPointSize(font.pointSize() + 3);
    label->setFont(font);
    return label;
}

} // namespace

void ShowScaleImage(QLabel& label, double performance, const ExerciseOptions& options)
{
    // The image is created new on each call at the fixed size, and DrawScaleImage paints it on the
    // dialog's content colour.
    QImage image(kImageSize, QImage::Format_RGB32);
    DrawScaleImage(image, performance, options, dialogColours().contentFace);
    label.setFixedSize(kImageSize);
    label.setPixmap(QPixmap::fromImage(image));
}

TUebFertigForm::TUebFertigForm(QWidget* parent)
    : QDialog(parent)
    , m_right(namedLabel(u"RichtigLab"_s))
    , m_wrong(namedLabel(u"FalschLab"_s))
    , m_rate(namedLabel(u"ErfolgsquoteLab"_s))
    , m_open(namedLabel(u"OffenLab"_s))
    , m_timeLabel(new QLabel)
    , m_time(namedLabel(u"ZeitLab"_s))
    , m_performance(namedLabel(u"GesamtleistungLab"_s))
    , m_verbal(namedLabel(u"BewertungLab"_s, true))
    , m_scaleLabel(new QLabel)
    , m_grade(namedLabel(u"NoteLab"_s, true))
    , m_image(new QLabel)
    , m_repetition(new TRadioGroup2)
    , m_note(new QLabel)
    , m_repeat(CommandButton(u"Übung wiederholen"_s, u"WiederholenBtn"_s))
    , m_learningView(CommandButton(u"Zur Lernansicht"_s, u"LernansichtBtn"_s))
    , m_protocol(CommandButton(u"Übungsprotokoll..."_s, u"ProtokollBtn"_s))
    , m_highScores(CommandButton(u"Bestenliste..."_s, u"BestenlisteBtn"_s))
    , m_entry(CommandButton(u"In Bestenliste eintragen"_s, u"BestListEintragenBtn"_s))
{
    setObjectName(u"TUebFertigForm"_s);
    setWindowTitle(u"Übung beendet"_s);
    setModal(true);
    m_timeLabel->setObjectName(u"ZeitTitelLab"_s);
    m_scaleLabel->setObjectName(u"SkalaTitelLab"_s);
    QFont scaleFont = m_scaleLabel->font();
    scaleFont.setPointSize(scaleFont.pointSize() + 3);
    m_scaleLabel->setFont(scaleFont);

    auto* figures = new QGridLayout;
    figures->setVerticalSpacing(4);
    // Each pair is a caption and its value label. The time caption is a member because fill() sets
    // its text from ResultTexts.
    const std::pair<QLabel*, QLabel*> rows[] = {
        {new QLabel(u"Richtig gelöst:"_s), m_right},
        {new QLabel(u"Fehlversuche:"_s), m_wrong},
        {new QLabel(u"Erfolgsquote:"_s), m_rate},
        {new QLabel(u"Offene Positionen:"_s), m_open},
        {m_timeLabel, m_time},
        {new QLabel(u"Gesamtleistung:"_s), m_performance},
    };
    int row = 0;
    for (const auto& [caption, value] : rows) {
        figures->addWidget(caption, row, 0);
        figures->addWidget(value, row++, 1);
    }
    // This adds an empty 10 pixel row between the figures and the two grade rows below.
    figures->setRowMinimumHeight(row++, 10);
    auto* verbalCaption = new QLabel(u"Bewertung:"_s);
    verbalCaption->setFont(scaleFont);
    figures->addWidget(verbalCaption, row, 0);
    figures->addWidget(m_verbal, row++, 1);
    figures->addWidget(m_scaleLabel, row, 0);
    figures->addWidget(m_grade, row++, 1);
    figures->setColumnStretch(1, 1);

    m_repetition->setObjectName(u"WiederholenGroup"_s);
    m_repetition->setTitle(u" Übung wiederholen "_s);
    m_repetition->SetItems(
        {u"Komplett wiederholen"_s,
         u"Nur Abfragen wiederholen, die nicht auf Anhieb korrekt gelöst wurden"_s});
    m_repetition->SetItemIndex(0);

    m_note->setObjectName(u"HinweisLab"_s);
    m_note->setWordWrap(true);

    auto* left = new QVBoxLayout;
    left->addLayout(figures);
    left->addStretch(1);
    left->addWidget(m_repetition);
    left->addWidget(m_note);

    auto* scaleGroup = new QGroupBox(u" Bewertungsskala "_s);
    scaleGroup->setObjectName(u"BewertungsskalaGroup"_s);
    auto* scaleColumn = new QVBoxLayout(scaleGroup);
    m_image->setObjectName(u"SkalaImg"_s);
    m_image->setFixedSize(kImageSize);
    scaleColumn->addWidget(m_image);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(scaleGroup);

    // Repeat is the default button, so Return repeats the exercise.
    m_repeat->setDefault(true);
    // The entry button stays hidden until the caller calls setEntryButtonVisible(true).
    m_entry->hide();
    auto* buttons = new QHBoxLayout;
    for (TBitBtn2* button : {m_repeat, m_learningView, m_protocol, m_highScores, m_entry})
        buttons->addWidget(button);
    buttons->addStretch(1);
    connect(m_repeat, &TBitBtn2::clicked, this, &QDialog::accept);
    // Closing the window also rejects, so it gives LearningView just like this button.
    connect(m_learningView, &TBitBtn2::clicked, this, &QDialog::reject);
    // These three buttons only emit signals, and the dialog stays open while the caller handles
    // them.
    connect(m_protocol, &TBitBtn2::clicked, this, &TUebFertigForm::protocolRequested);
    connect(m_highScores, &TBitBtn2::clicked, this, &TUebFertigForm::highScoresRequested);
    connect(m_entry, &TBitBtn2::clicked, this, &TUebFertigForm::enterHighScoreRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    ApplyDialogLook(this);
}

void TUebFertigForm::fill(const ResultTexts& texts, const ExerciseOptions& options)
{
    m_right->setText(texts.right);
    m_wrong->setText(texts.wrong);
    m_rate->setText(texts.rate);
    m_open->setText(texts.open);
    m_timeLabel->setText(texts.timeLabel);
    m_time->setText(texts.time);
    m_performance->setText(texts.performanceText);
    m_verbal->setText(texts.verbal);
    m_scaleLabel->setText(texts.scaleLabel);
    m_grade->setText(texts.grade);

    ShowScaleImage(*m_image, texts.performance, options);

    m_repetition->setEnabled(texts.repetitionEnabled);
    // A disabled group is reset to "Komplett wiederholen", so repeatMode() then gives 0. An
    // enabled group keeps the pupil's last choice.
    if (!texts.repetitionEnabled)
        m_repetition->SetItemIndex(0);
}

int TUebFertigForm::repeatMode() const
{
    // Only index 1 gives 1. Any other index, including no selection, gives 0.
    return m_repetition->ItemIndex() == 1 ? 1 : 0;
}

QRadioButton* TUebFertigForm::completeButton() const
{
    return m_repetition->Button(0);
}

QRadioButton* TUebFertigForm::failedOnlyButton() const
{
    return m_repetition->Button(1);
}

void TUebFertigForm::setEntryButtonVisible(bool visible)
{
    m_entry->setVisible(visible);
}

void TUebFertigForm::setNote(const QString& note)
{
    m_note->setText(note);
}

void TUebFertigForm::showEvent(QShowEvent* event)
{
    // The look is applied again on every show, not only in the constructor.
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

} // namespace lw
