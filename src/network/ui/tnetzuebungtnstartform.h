#pragma once

#include "network/netfolder.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QLineEdit;

namespace lw {

class Messages;
class TBitBtn2;

// "An Netzwerk-Übung teilnehmen": looks every 500 ms whether the exercise is offered on
// the channel, and takes the pupil's name.
class TNetzUebungTnStartForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPollInterval = 500;

    TNetzUebungTnStartForm(const NetzUebungFolder& files, Messages& messages,
                           QWidget* parent = nullptr);

    // Shows the dialog; the name entered when "Teilnehmen" was chosen, else empty.
    QString AskName(const QString& lastName);

    QLabel* statusLabel() const { return m_status; }
    QLineEdit* nameEdit() const { return m_name; }
    TBitBtn2* joinButton() const { return m_join; }
    QTimer& pollTimer() { return m_timer; }
    // One look at the folder, as the timer makes it.
    void Poll();

protected:
    void accept() override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    NetzUebungFolder m_files;
    Messages& m_messages;
    QLabel* m_status;
    QLineEdit* m_name;
    TBitBtn2* m_join;
    QTimer m_timer;
};

} // namespace lw
