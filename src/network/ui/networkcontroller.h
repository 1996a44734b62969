#pragma once

#include "exercise/networkside.h"
#include "network/networkinitiator.h"
#include "network/networkparticipation.h"

#include <QObject>
#include <QPointer>

class QMenu;

namespace lw {

class TForm1;
class TMasterProtForm;
class WidgetExerciseHost;

// The network exercise in the main window: its menu commands, the teacher's control
// display, and a participant's run reporting to the teacher.
class NetworkController final : public QObject, public NetworkSide {
    Q_OBJECT
public:
    NetworkController(TForm1& form, WidgetExerciseHost& host);
    ~NetworkController() override;

    // Adds the commands to the exercise and options menus.
    void AddMenuEntries(QMenu& exercise, QMenu& options);

    // "An Netzwerk-Übung teilnehmen..." and the tool button.
    bool Netzwerkuebung1Click();
    // "Netzwerk-Übung initiieren...".
    bool Netzwerkuebunginitiieren1Click();
    // "Netzwerk-Übung beenden".
    bool LehrerNetzwerkUebungbeenden1Click();
    // "Kontrollanzeige...".
    void NetzwerkbungKontrollanzeige1Click();
    // "Netzwerk-Kommunikation...".
    void Kommunikationsverzeichnis1Click();

    // Shutdown: a running participation is reported as aborted; then every mailbox and
    // the timer stop and an initiated exercise's files go.
    void ReportAbortAtClose();
    void StopAtClose();

    NetworkInitiator& initiator() { return m_initiator; }
    NetworkParticipation& participation() { return m_participation; }
    // The control display; null before it was first shown.
    TMasterProtForm* controlDisplay() const;

    // NetworkSide
    bool participationRunning() const override;
    bool initiated() const override;
    ExerciseOptions participantOptions() const override;
    void reportAction(const ExerciseRun& run, const Document& doc, int object) override;
    void reportEnd(const ExerciseRun& run, const Document& doc) override;
    bool rejoin() override;

signals:
    void stateChanged();

private:
    NetzKomSettings settings() const;
    bool join(const QString& name);
    void showControlDisplay(const NetzUebungSettings& exercise);
    // The control display, made on first use.
    TMasterProtForm& display();

    TForm1& m_form;
    WidgetExerciseHost& m_host;
    NetworkInitiator m_initiator;
    NetworkParticipation m_participation;
    QPointer<TMasterProtForm> m_display;
    QString m_lastName;
};

} // namespace lw
