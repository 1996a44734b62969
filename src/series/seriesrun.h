#pragma once

#include "seriesstate.h"

#include <functional>
#include <QString>

namespace lw {

class Document;
class DocumentHost;
class ExerciseControl;
class Messages;
struct ExerciseOptions;
struct ExerciseRun;
struct ProtocolHeaderInput;

// What the series summary window shows.
struct SeriesSummary {
    QString performanceText; // "62.5 %"
    QString verbal;
    QString scaleLabel; // "Note:" or "Punkte:"
    QString grade;
    double performance = 0.0;
    int scale = 0;
};

// What a series needs from the main window.
class SeriesHost {
public:
    virtual ~SeriesHost();
    // Reads the item's document into the Document: from the package at its offset when
    // package is set, from its path otherwise. False after the reader's message.
    virtual bool loadDocument(const UebungsserieDokTyp& item, const QString& package) = 0;
    // The parts replace the Document: the change question guards it first.
    virtual bool mayReplaceDocument() { return true; }
    virtual bool askNameBeforeExercise() const { return false; }
    virtual QString askPupilName() { return {}; }
    // "Teilübung:" part "von  " count; part 0 hides it.
    virtual void showPartNumber(int /*part*/, int /*count*/) {}
    virtual void hideExercisePanel() {}
    virtual void hideStatusPanels() {}
    // The overall protocol into the protocol window, emptied first.
    virtual void showOverallProtocol(const QString& /*markedUp*/) {}
    // The summary window, modal.
    virtual void showSummary(const SeriesSummary& /*summary*/,
                             const ExerciseOptions& /*options*/) {}
    // Back to the learning view as after aborting, without a question.
    virtual void endRun() {}
    virtual void closeDocument() {}
    virtual void refreshTopicMenu() {}
};

// Runs an exercise series: starts its parts one after the other through the exercise
// control, collects each part's weighted performance and protocol, and ends with the
// summary and the overall protocol.
class SeriesRunner {
public:
    SeriesRunner(SeriesState& state, Document& doc, ExerciseRun& run, ExerciseControl& control,
                 SeriesHost& host, Messages& messages);

    bool running() const { return m_state.Laeuft; }
    SeriesState& state() { return m_state; }
    // The item of the part running now; null outside a series.
    const UebungsserieDokTyp* currentItem() const;

    // Reads the package at path and, after the confirmation question, starts it with the
    // name dialog. False when nothing started.
    bool RunPackage(const QString& path);
    // Starts the series held in the state with its first part.
    bool StartSeries(bool forceNameDialog);

    // The exercise control's hooks for a series part.
    bool LoadSeriesDocument();
    void ApplyOverrides(qint32 dokTyp, ExerciseOptions& options) const;
    // The end sequence of a part: its protocol summary with the part number and weight,
    // then closed (the window's share: protocol window, saving), then the next part or
    // the summary.
    void PartFinished(const ProtocolHeaderInput& header, const std::function<void()>& closed);
    // The exercise view was left (aborted, or the Document replaced): the series ends
    // without a summary.
    void ExerciseLeft();

private:
    bool StartPart();
    void NextSeriesPart();
    void Summary();
    void Stop();

    SeriesState& m_state;
    Document& m_doc;
    ExerciseRun& m_run;
    ExerciseControl& m_control;
    SeriesHost& m_host;
    Messages& m_messages;
    bool m_starting = false;
    bool m_startNext = false;
    bool m_summing = false;
};

// Reads the item's document into doc: from the package at the item's offset and no
// further than its length when package is set, from the item's own path otherwise.
bool ReadSeriesDocument(Document& doc, const UebungsserieDokTyp& item, const QString& package,
                        Messages& messages, DocumentHost& host);

// The confirmation question before a package runs.
QString SeriesStartQuestion(const QString& title, const QString& information);
// The overall protocol of a finished series.
QString OverallProtocol(const SeriesState& state, const QString& pupilName,
                        const SeriesSummary& summary);
// The weighted overall performance and its grade, in the texts of the summary window.
SeriesSummary SummaryOf(double performance, const ExerciseOptions& options);

} // namespace lw
