#pragma once

#include "common/ui/tbitbtn2.h"
#include "exercise/feedbacksettings.h"

#include <QDialog>

class QLineEdit;

namespace lw {

class Messages;
class Sound;

// "Übungsrückmeldung": the texts shown and the sounds played after right and wrong
// answers, and the three labels of the multiple-choice counters. The test buttons play
// the sound file now in their field, whatever the sound output is set to, since the
// user asks for exactly that.
class TUebungsrueckmeldungForm : public QDialog {
    Q_OBJECT
public:
    TUebungsrueckmeldungForm(Sound& sound, Messages& messages, QString soundFolder,
                             QWidget* parent = nullptr);

    void load(const FeedbackSettings& settings);
    FeedbackSettings entered() const;
    // Shows the settings modally; "OK" stores the fields into settings and gives true,
    // "Abbrechen" leaves settings as they were.
    bool Edit(ProgramSettings& settings);

    QLineEdit* richtigTextEdit() const { return m_richtigText; }
    QLineEdit* falschTextEdit() const { return m_falschText; }
    QLineEdit* richtigTonEdit() const { return m_richtigTon; }
    QLineEdit* falschTonEdit() const { return m_falschTon; }
    QLineEdit* mcRichtigEdit() const { return m_mcRichtig; }
    QLineEdit* mcFalschEdit() const { return m_mcFalsch; }
    QLineEdit* mcFehlendEdit() const { return m_mcFehlend; }
    TBitBtn2* richtigTestButton() const { return m_richtigTest; }
    TBitBtn2* falschTestButton() const { return m_falschTest; }
    TBitBtn2* okButton() const { return m_ok; }
    TBitBtn2* cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void playTest(const QLineEdit* soundEdit);

    Sound& m_sound;
    Messages& m_messages;
    QString m_soundFolder;
    QLineEdit* m_richtigText;
    QLineEdit* m_falschText;
    QLineEdit* m_richtigTon;
    QLineEdit* m_falschTon;
    QLineEdit* m_mcRichtig;
    QLineEdit* m_mcFalsch;
    QLineEdit* m_mcFehlend;
    TBitBtn2* m_richtigTest;
    TBitBtn2* m_falschTest;
    TBitBtn2* m_ok;
    TBitBtn2* m_cancel;
};

} // namespace lw
