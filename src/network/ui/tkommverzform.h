#pragma once

#include <QDialog>

class QLineEdit;

namespace lw {

class Messages;
class TRadioGroup2;
class TBitBtn2;
struct ProgramSettings;

// "Kommunikation für Netzwerk-Übungen": the shared folder, the way pupils' messages
// travel and the channel, with an access test of the folder.
class TKommVerzForm : public QDialog {
    Q_OBJECT
public:
    TKommVerzForm(Messages& messages, QWidget* parent = nullptr);

    // Shows the dialog with the settings' values and stores them on OK.
    bool Edit(ProgramSettings& settings);

    QLineEdit* folderEdit() const { return m_folder; }
    QLineEdit* channelEdit() const { return m_channel; }
    TRadioGroup2* methodGroup() const { return m_method; }
    TBitBtn2* testButton() const { return m_test; }

    // The access test of the folder shown now; says how it went when verbose.
    bool AccessTest(bool verbose);

    // OK: checks folder and channel and runs the access test; stays open on a problem.
    void accept() override;

private:
    void browse();
    QString folder() const;

    Messages& m_messages;
    QLineEdit* m_folder;
    QLineEdit* m_channel;
    TRadioGroup2* m_method;
    TBitBtn2* m_test;
};

} // namespace lw
