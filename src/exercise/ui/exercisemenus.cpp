/*
 * Adds the exercise commands to two menus of the main window. Plain commands are actions connected
 * to lambdas that call the host or open a dialog. The options menu gets checkable switches, each
 * tied to a bool member of ProgramSettings through a pointer-to-member. A switch writes its
 * setting when toggled, and all switches are refreshed from the settings before the menu opens.
 * The dialogs at the end edit the settings in place.
 */
#include "exercisemenus.h"

#include "mainwindow/ui/tform1.h"
#include "tbestlistverzform.h"
#include "tnotenskalaform.h"
#include "tuebungsrueckmeldungform.h"
#include "widgetexercisehost.h"

#include <functional>
#include <QAction>
#include <QMenu>

namespace lw {

namespace {

QAction* AddCommand(QMenu& menu, const char* name, const QString& text,
                    const std::function<void()>& command)
{
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    // The menu is the connection context, so the connection ends with the menu. The lambdas hold
    // form and host by reference, so both must outlive the menu.
    QObject::connect(action, &QAction::triggered, &menu, command);
    return action;
}

} // namespace

void BuildExerciseMenus(TForm1& form, WidgetExerciseHost& host, QMenu& exercise, QMenu& options)
{
    exercise.addSeparator();
    AddCommand(exercise, "ProtokollderletztenUebung1",
               QStringLiteral("&Protokoll der letzten Übung..."),
               [&host] { host.ShowLastProtocol(); });
    AddCommand(exercise, "Bestenliste1", QStringLiteral("&Bestenliste Individual-Übung..."),
               [&host] { host.ShowHighScoreList(false); });
    AddCommand(exercise, "BestenlistezurNetzwerkuebung1",
               QStringLiteral("Besten&liste Netzwerk-Übung..."),
               [&host] { host.ShowHighScoreList(true); });

    // The switches show the settings as they are whenever the menu opens.
    ProgramSettings& settings = form.state().settings();
    // Each row gives the object name, the UTF-8 menu text and the setting the switch flips. Adding
    // a switch takes only a new row here.
    const struct {
        const char* name;
        const char* text;
        bool ProgramSettings::*value;
    } switches[] = {
        {"Tonausgabe1", "&Tonausgabe", &ProgramSettings::Sound},
        {"OptNameEingabe1", "&Namenseingabe bei Übungen", &ProgramSettings::UebNameEingabe},
        {"StatusinfoUebungen", "&Statusinformation bei Übungen anzeigen",
         &ProgramSettings::UebStatusInfo},
        {"UebErgebAnzeigen", "Übungs&ergebnisfenster anzeigen", &ProgramSettings::UebErgebAnzeigen},
        {"AutoProtSpeichern1", "Übungs&protokolle automatisch speichern",
         &ProgramSettings::AutoProtSpeichern},
        {"ErgebBestListEintragen1",
         "Ergebnisse Individual-Übung automatisch in &Bestenliste "
         "eintragen",
         &ProgramSettings::ErgebBestListEintragen},
    };
    // Pairs each action with its setting for sync below.
    QList<std::pair<QAction*, bool ProgramSettings::*>> checks;
    for (const auto& entry : switches) {
        QAction* action = options.addAction(QString::fromUtf8(entry.text));
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        const auto value = entry.value;
        // Writes the setting whenever the check state changes, whether the user clicked it or an
        // unblocked setChecked did.
        QObject::connect(action, &QAction::toggled, &options, [&form, &settings, value](bool on) {
            settings.*value = on;
            // The status strip appears or goes at once, also during a run.
            form.UpdateModeDisplay();
        });
        checks.append({action, value});
    }
    // checks is copied into the lambda, so sync still works after this function returns.
    const auto sync = [&settings, checks] {
        for (const auto& [action, value] : checks) {
            // Blocked so that showing the stored state neither fires toggled nor reruns
            // UpdateModeDisplay.
            const QSignalBlocker quiet(action);
            action->setChecked(settings.*value);
        }
    };
    // Run once now for the starting state, then each time the menu is about to show, so changes
    // made elsewhere appear.
    sync();
    QObject::connect(&options, &QMenu::aboutToShow, &options, sync);

    options.addSeparator();
    // The grade-scale action is handed to addLearningViewOnly. The dialog is told whether a run is
    // in progress.
    form.addLearningViewOnly(
        AddCommand(options, "Notenskala1", QStringLiteral("Notens&kala..."), [&form, &host] {
            TNotenskalaForm::EditGradeScale(&form, form.state().settings(), form.messages(),
                                            host.run().running());
        }));
    AddCommand(options, "Uebungsrueckmeldung1", QStringLiteral("Übungsrückmeldung..."),
               [&form, &host] {
                   // Each dialog is built on the stack per trigger and lives only for this call.
                   TUebungsrueckmeldungForm dialog(host.sound(), form.messages(),
                                                   form.state().folders().Sound, &form);
                   dialog.Edit(form.state().settings());
               });
    AddCommand(options, "OrdnerBestenlisten1", QStringLiteral("&Dateiordner..."), [&form] {
        TBestListVerzForm dialog(form.messages(), &form);
        dialog.Edit(form.state().settings());
    });
}

} // namespace lw
