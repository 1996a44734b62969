#pragma once

#include "series/seriesrun.h"

#include <memory>
#include <QObject>

class QMenu;

namespace lw {

class TForm1;
class TUebungsserieForm;
class WidgetExerciseHost;

// The main window's side of an exercise series: its two commands, the composing dialog,
// loading each part, the part number in the status strip and the summary window.
class SeriesController final : public QObject, public SeriesHost {
    Q_OBJECT
public:
    SeriesController(TForm1& form, WidgetExerciseHost& exercise);
    ~SeriesController() override;

    SeriesRunner& runner() { return *m_runner; }
    // "Übungs-Serie erstellen...": the composing dialog, refused while an exercise runs or
    // the object editor is open.
    void Uebungsserie1Click();
    // "Übungs-/Testserie ausführen...": the open dialog, then the package.
    void UebungsSerienPaketausfuehren1Click();
    // Runs the package at path after its confirmation question.
    bool RunPackage(const QString& path);
    // Creates the composing dialog on first use; tests script its file dialogs.
    TUebungsserieForm& composer();

    // The series entries of the exercise menu, and of the authoring menu's new-document
    // commands when that menu is there.
    void AddMenuEntries(QMenu& exerciseMenu, QMenu* authoringMenu);

    // SeriesHost
    bool loadDocument(const UebungsserieDokTyp& item, const QString& package) override;
    bool mayReplaceDocument() override;
    bool askNameBeforeExercise() const override;
    QString askPupilName() override;
    void showPartNumber(int part, int count) override;
    void hideExercisePanel() override;
    void hideStatusPanels() override;
    void showOverallProtocol(const QString& markedUp) override;
    void showSummary(const SeriesSummary& summary, const ExerciseOptions& options) override;
    void endRun() override;
    void closeDocument() override;
    void refreshTopicMenu() override;

private:
    bool RefuseWhileBusy();

    TForm1& m_form;
    WidgetExerciseHost& m_exercise;
    std::unique_ptr<SeriesRunner> m_runner;
    TUebungsserieForm* m_composer = nullptr;
};

} // namespace lw
