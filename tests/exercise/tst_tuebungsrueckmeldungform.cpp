// The feedback settings dialog: its words and fields, OK storing every field into the
// program settings and Abbrechen keeping them, and the test buttons playing the sound
// named in their field through the sound output.
#include "common/ui/dialoglook.h"
#include "exercise/ui/tuebungsrueckmeldungform.h"
#include "support/recordingmessages.h"
#include "support/recordingsound.h"
#include "support/tempfiles.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using Form = lw::TUebungsrueckmeldungForm;
using Call = lwtest::RecordingSound::Call;

namespace {

using EditOf = QLineEdit* (Form::*)() const;
using FieldOf = QString lw::ProgramSettings::*;

// Every field with the setting it edits.
const std::pair<EditOf, FieldOf> kFields[] = {
    {&Form::richtigTextEdit, &lw::ProgramSettings::UebungsrueckmeldungRichtigText},
    {&Form::falschTextEdit, &lw::ProgramSettings::UebungsrueckmeldungFalschText},
    {&Form::richtigTonEdit, &lw::ProgramSettings::UebungsrueckmeldungRichtigTonDatei},
    {&Form::falschTonEdit, &lw::ProgramSettings::UebungsrueckmeldungFalschTonDatei},
    {&Form::mcRichtigEdit, &lw::ProgramSettings::UebungsrueckmeldungMCRichtigText},
    {&Form::mcFalschEdit, &lw::ProgramSettings::UebungsrueckmeldungMCFalschText},
    {&Form::mcFehlendEdit, &lw::ProgramSettings::UebungsrueckmeldungMCFehlendText},
};

// The label whose buddy is edit.
QLabel* captionOf(const Form& form, const QWidget* edit)
{
    // Every label of the form is searched; the first one whose buddy is the given field wins, and
    // null means none.
    const auto labels = form.findChildren<QLabel*>();
    for (QLabel* label : labels)
        if (label->buddy() == edit)
            return label;
    return nullptr;
}

struct Fixture {
    QTemporaryDir dir;
    lwtest::RecordingSound sound;
    lwtest::RecordingMessages messages;
    // The form is built last, from the sound and message recorders above it and the temporary
    // folder with a trailing slash, which the test-button tests use as the sound folder.
    Form form{sound, messages, dir.path() + u'/'};
};

// Once the dialog is up: the fields it shows, then a new text typed into every field,
// then the button pressed.
void editLater(Form& form, QStringList& shown, QPushButton* button)
{
    // A zero-delay timer fires inside the event loop of the modal Edit call, so the dialog is
    // already showing. The captured references stay valid because Edit blocks until the button
    // ends it.
    QTimer::singleShot(0, &form, [&form, &shown, button] {
        QVERIFY(form.isVisible());
        for (const auto& [edit, field] : kFields) {
            QLineEdit* line = (form.*edit)();
            shown.append(line->text());
            // Selecting all first makes the typed text replace the old entry rather than add to
            // it.
            line->selectAll();
            // Each new text is "neu " plus the field's object name, so a value stored into the
            // wrong setting shows up.
            QTest::keyClicks(line, u"neu "_s + line->objectName());
        }
        // The click closes the dialog and lets Edit return.
        button->click();
    });
}

// The fields get "alt 1" to "alt 7" in table order. Sound is set false so that any change outside
// the fields is caught.
lw::ProgramSettings changedSettings()
{
    lw::ProgramSettings s;
    int i = 0;
    for (const auto& [edit, field] : kFields)
        s.*field = u"alt %1"_s.arg(++i);
    s.Sound = false;
    return s;
}

} // namespace

class TestTUebungsrueckmeldungForm : public QObject {
    Q_OBJECT

private slots:
    void wordsAndFields();
    void okStoresEveryField();
    void abbrechenKeepsTheSettings();
    void defaultsAreShown();
    void testButtonsPlayTheSoundInTheirField_data();
    void testButtonsPlayTheSoundInTheirField();
    void testButtonReportsAMissingFile();
};

void TestTUebungsrueckmeldungForm::wordsAndFields()
{
    Fixture f;
    Form& form = f.form;
    QCOMPARE(form.windowTitle(), u"Übungsrückmeldung"_s);
    QVERIFY(lw::DialogBackground(&form));

    const QString textCaption = u"Textrückmeldung (bis ca. 30 Zeichen, Größe skaliert)"_s;
    QCOMPARE(captionOf(form, form.richtigTextEdit())->text(), textCaption);
    QCOMPARE(captionOf(form, form.falschTextEdit())->text(), textCaption);
    QCOMPARE(captionOf(form, form.mcRichtigEdit())->text(), u"Richtige Häkchen:"_s);
    QCOMPARE(captionOf(form, form.mcFalschEdit())->text(), u"Falsche Häkchen:"_s);
    QCOMPARE(captionOf(form, form.mcFehlendEdit())->text(), u"Fehlende Häkchen:"_s);
    QVERIFY(captionOf(form, form.richtigTonEdit()));
    QVERIFY(captionOf(form, form.falschTonEdit()));

    // Each answer's text, sound and test button belong together.
    const auto groupOf = [](const QWidget* w) {
        return qobject_cast<QGroupBox*>(w->parentWidget());
    };
    QVERIFY(groupOf(form.richtigTextEdit()));
    QCOMPARE(groupOf(form.richtigTonEdit()), groupOf(form.richtigTextEdit()));
    QCOMPARE(groupOf(form.richtigTestButton()), groupOf(form.richtigTextEdit()));
    QCOMPARE(groupOf(form.falschTonEdit()), groupOf(form.falschTextEdit()));
    QCOMPARE(groupOf(form.falschTestButton()), groupOf(form.falschTextEdit()));
    QVERIFY(groupOf(form.falschTextEdit()) != groupOf(form.richtigTextEdit()));

    QCOMPARE(form.richtigTestButton()->text(), u"Test"_s);
    QCOMPARE(form.falschTestButton()->text(), u"Test"_s);
    QCOMPARE(form.okButton()->text(), u"OK"_s);
    QVERIFY(form.okButton()->isDefault());
    QCOMPARE(form.cancelButton()->text(), u"Abbrechen"_s);
}

void TestTUebungsrueckmeldungForm::okStoresEveryField()
{
    Fixture f;
    lw::ProgramSettings settings = changedSettings();
    QStringList shown;
    editLater(f.form, shown, f.form.okButton());
    // Edit returns true on OK and writes the fields back into the settings passed in.
    QVERIFY(f.form.Edit(settings));

    int i = 0;
    for (const auto& [edit, field] : kFields) {
        ++i;
        // The shown entries matching "alt i" prove the dialog loaded the settings before editing.
        QCOMPARE(shown.at(i - 1), u"alt %1"_s.arg(i));
        QCOMPARE(settings.*field, u"neu "_s + (f.form.*edit)()->objectName());
    }
    // Nothing outside the dialog's fields changes.
    QCOMPARE(settings.Sound, false);
    QVERIFY(f.sound.calls.isEmpty());
}

void TestTUebungsrueckmeldungForm::abbrechenKeepsTheSettings()
{
    Fixture f;
    lw::ProgramSettings settings = changedSettings();
    QStringList shown;
    editLater(f.form, shown, f.form.cancelButton());
    // Abbrechen makes Edit return false; only the feedback part of the settings is compared.
    QVERIFY(!f.form.Edit(settings));
    QCOMPARE(lw::FeedbackSettingsOf(settings), lw::FeedbackSettingsOf(changedSettings()));

    // The abandoned entries are not offered again: the next showing loads the settings.
    shown.clear();
    editLater(f.form, shown, f.form.cancelButton());
    f.form.Edit(settings);
    QCOMPARE(shown, (QStringList{u"alt 1"_s, u"alt 2"_s, u"alt 3"_s, u"alt 4"_s, u"alt 5"_s,
                                 u"alt 6"_s, u"alt 7"_s}));
}

void TestTUebungsrueckmeldungForm::defaultsAreShown()
{
    Fixture f;
    lw::ProgramSettings settings;
    QStringList shown;
    editLater(f.form, shown, f.form.cancelButton());
    f.form.Edit(settings);
    // A default-built ProgramSettings supplies these texts and sound files, in table order.
    QCOMPARE(shown, (QStringList{u"Richtig!"_s, u"Falsch!"_s, u"richtig1.wav"_s, u"falsch1.wav"_s,
                                 u"Richtig:"_s, u"Falsch:"_s, u"Fehlend:"_s}));
}

void TestTUebungsrueckmeldungForm::testButtonsPlayTheSoundInTheirField_data()
{
    QTest::addColumn<bool>("richtig");
    QTest::newRow("Richtig") << true;
    QTest::newRow("Falsch") << false;
}

void TestTUebungsrueckmeldungForm::testButtonsPlayTheSoundInTheirField()
{
    QFETCH(bool, richtig);
    Fixture f;
    const QString folder = f.dir.path() + u'/';
    QVERIFY(!lwtest::writeFile(folder + u"gong.wav"_s, "RIFF").isEmpty());
    // load fills the fields without showing the dialog, so the buttons can be clicked directly.
    f.form.load(lw::FeedbackSettingsOf(lw::ProgramSettings{}));

    // The entry typed just now counts, before any OK.
    QLineEdit* field = richtig ? f.form.richtigTonEdit() : f.form.falschTonEdit();
    QLineEdit* other = richtig ? f.form.falschTonEdit() : f.form.richtigTonEdit();
    field->setText(u"gong"_s);
    // The other field gets a different name, so a play of "anderer" would show the wrong field was
    // used.
    other->setText(u"anderer"_s);
    QTest::mouseClick(richtig ? f.form.richtigTestButton() : f.form.falschTestButton(),
                      Qt::LeftButton);

    // The field holds "gong" without an extension, yet the played file is folder plus gong.wav.
    // The current sound is stopped before the new one starts asynchronously.
    const QList<Call> expected{{Call::Kind::Stop, {}}, {Call::Kind::Async, folder + u"gong.wav"_s}};
    QCOMPARE(f.sound.calls, expected);
    QVERIFY(f.messages.entries.isEmpty());
}

void TestTUebungsrueckmeldungForm::testButtonReportsAMissingFile()
{
    Fixture f;
    f.form.load(lw::FeedbackSettingsOf(lw::ProgramSettings{}));
    f.form.falschTestButton()->click();
    // The default falsch1.wav was never written, so the button reports the full path as an error
    // and plays nothing.
    QCOMPARE(f.messages.errors(),
             QStringList{u"Sounddatei \""_s + f.dir.path() + u"/falsch1.wav\" nicht gefunden."_s});
    QVERIFY(f.sound.played().isEmpty());
}

QTEST_MAIN(TestTUebungsrueckmeldungForm)
#include "tst_tuebungsrueckmeldungform.moc"
