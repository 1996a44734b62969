/*
 * Builds the feedback settings dialog: one group each for right and wrong answers, each with a
 * text field, a sound-file field and a test button, then a grid of three multiple-choice counter
 * labels and OK and cancel buttons. Edit fills the fields from the program settings, runs the
 * dialog modally and writes the fields back only when it is accepted. The test buttons play
 * whatever their sound field holds at that moment. entered builds FeedbackSettings by position, so
 * it and load must follow the member order of that struct.
 */
#include "tuebungsrueckmeldungform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "exercise/feedbacksound.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Each edit gets an object name, so it can be found by name through findChild.
QLineEdit* namedEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

// One answer's feedback: its text and its sound with the button that tries the sound.
QGroupBox* answerGroup(const QString& title, QLineEdit* text, QLineEdit* sound, TBitBtn2* test)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    auto* textLabel = new QLabel(u"Textrückmeldung (bis ca. 30 Zeichen, Größe skaliert)"_s);
    textLabel->setBuddy(text);
    auto* soundLabel = new QLabel(u"Tonrückmeldung (WAV-Datei im Ordner \"sound\"):"_s);
    soundLabel->setBuddy(sound);
    grid->addWidget(textLabel, 0, 0, 1, 2);
    grid->addWidget(text, 1, 0, 1, 2);
    grid->addWidget(soundLabel, 2, 0, 1, 2);
    // The sound field and its test button share the last row; the labels and the text field span
    // both columns above it.
    grid->addWidget(sound, 3, 0);
    grid->addWidget(test, 3, 1);
    return group;
}

} // namespace

TUebungsrueckmeldungForm::TUebungsrueckmeldungForm(Sound& sound, Messages& messages,
                                                   QString soundFolder, QWidget* parent)
    : QDialog(parent)
    , m_sound(sound)
    , m_messages(messages)
    , m_soundFolder(std::move(soundFolder))
    , m_richtigText(namedEdit(u"RichtigTextEdit"_s))
    , m_falschText(namedEdit(u"FalschTextEdit"_s))
    , m_richtigTon(namedEdit(u"RichtigTonEdit"_s))
    , m_falschTon(namedEdit(u"FalschTonEdit"_s))
    , m_mcRichtig(namedEdit(u"MCRichtigEdit"_s))
    , m_mcFalsch(namedEdit(u"MCFalschEdit"_s))
    , m_mcFehlend(namedEdit(u"MCFehlendEdit"_s))
    , m_richtigTest(CommandButton(u"Test"_s, u"RichtigTestBtn"_s))
    , m_falschTest(CommandButton(u"Test"_s, u"FalschTestBtn"_s))
    , m_ok(new TBitBtn2(u"OK"_s))
    , m_cancel(new TBitBtn2(u"Abbrechen"_s))
{
    setObjectName(u"TUebungsrueckmeldungForm"_s);
    setWindowTitle(u"Übungsrückmeldung"_s);
    setModal(true);

    auto* counters = new QGroupBox(u"Rückmeldung bei Multiple-Choice-Fragen"_s);
    auto* counterGrid = new QGridLayout(counters);
    // The table pairs each caption with its field, so the loop below lays them out as
    // label-and-field rows 0, 1 and 2, with each label as buddy of its field.
    const std::pair<QString, QLineEdit*> counterRows[] = {
        {u"Richtige Häkchen:"_s, m_mcRichtig},
        {u"Falsche Häkchen:"_s, m_mcFalsch},
        {u"Fehlende Häkchen:"_s, m_mcFehlend},
    };
    int row = 0;
    for (const auto& [caption, edit] : counterRows) {
        auto* label = new QLabel(caption);
        label->setBuddy(edit);
        counterGrid->addWidget(label, row, 0);
        counterGrid->addWidget(edit, row++, 1);
    }

    // Each test button plays the file name now typed in its sound field, not the stored setting,
    // so a name can be tried before OK is pressed.
    connect(m_richtigTest, &TBitBtn2::clicked, this, [this] { playTest(m_richtigTon); });
    connect(m_falschTest, &TBitBtn2::clicked, this, [this] { playTest(m_falschTon); });

    // The two buttons are members, reachable through okButton and cancelButton; OkCancelButtons
    // places them into the box it returns.
    QDialogButtonBox* buttons = OkCancelButtons(this, m_ok, m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        answerGroup(u"Richtige Antwort"_s, m_richtigText, m_richtigTon, m_richtigTest));
    layout->addWidget(answerGroup(u"Falsche Antwort"_s, m_falschText, m_falschTon, m_falschTest));
    layout->addWidget(counters);
    layout->addWidget(buttons);
    setMinimumWidth(420);
    ApplyDialogLook(this);
}

void TUebungsrueckmeldungForm::load(const FeedbackSettings& settings)
{
    m_richtigText->setText(settings.RichtigText);
    m_falschText->setText(settings.FalschText);
    m_richtigTon->setText(settings.RichtigTonDatei);
    m_falschTon->setText(settings.FalschTonDatei);
    m_mcRichtig->setText(settings.MCRichtigText);
    m_mcFalsch->setText(settings.MCFalschText);
    m_mcFehlend->setText(settings.MCFehlendText);
}

FeedbackSettings TUebungsrueckmeldungForm::entered() const
{
    // The values go in by position: the two texts, the two sound files, then the three counter
    // labels. Swapping two here would swap the stored settings without any error.
    return {m_richtigText->text(), m_falschText->text(), m_richtigTon->text(), m_falschTon->text(),
            m_mcRichtig->text(),   m_mcFalsch->text(),   m_mcFehlend->text()};
}

bool TUebungsrueckmeldungForm::Edit(ProgramSettings& settings)
{
    // The fields always start from the current settings, so edits left over from an earlier
    // cancelled call do not linger.
    load(FeedbackSettingsOf(settings));
    if (exec() != QDialog::Accepted)
        return false;
    // Only an accepted dialog reaches this line; on cancel the settings stay untouched.
    StoreFeedbackSettings(entered(), settings);
    return true;
}

void TUebungsrueckmeldungForm::showEvent(QShowEvent* event)
{
    ApplyDialogLook(this);
    QDialog::showEvent(event);
}

void TUebungsrueckmeldungForm::playTest(const QLineEdit* soundEdit)
{
    // SoundWait::No lets the call return without waiting for the sound to end.
    PlayFeedbackSound(m_sound, m_messages, true, soundEdit->text(), m_soundFolder, SoundWait::No);
}

} // namespace lw
