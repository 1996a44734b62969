/*
 * Provides a main window whose answers are set by plain fields and whose calls are recorded in
 * lists and counters, plus a fixture that wires a document, a run record, that host, recorded
 * messages, a seeded random source and a fake clock into one lw::ExerciseControl. Tests set the
 * host fields before calling start(). They then read the recorded protocol, clock texts and
 * counters, or the run's query list through cards() and targets(). The control is built from
 * references to the other members, so it must be declared after all of them.
 */
#pragma once

#include "document/document.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "platform/random.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <QStringList>

namespace lwtest {

// A main window that remembers what the run asked of it.
struct RecordingHost final : lw::ExerciseHost {
    // These fields set what the host reports or returns when the control asks, so a test can
    // choose, for example, whether the option dialog is accepted or which name the pupil typed.
    bool participation = false;
    bool initiated = false;
    bool editorOpen = false;
    bool dialogAccepts = true;
    lw::ExerciseOptions options;
    bool askName = false;
    QString typedName;

    QStringList protocol; // time-stamped lines start with "@ "
    QStringList clockTexts;
    QList<int> highlights;
    int finished = 0;
    int textEvaluations = 0;
    int dialogs = 0;

    bool networkParticipationRunning() const override { return participation; }
    bool networkExerciseInitiated() const override { return initiated; }
    bool objectEditorOpen() const override { return editorOpen; }
    // Counts every call whatever the qint32 argument, then returns dialogAccepts, so a test can
    // check that the dialog was shown and also refuse it.
    bool runOptionDialog(qint32) override
    {
        ++dialogs;
        return dialogAccepts;
    }
    // Always returns the stored options and never an empty optional, so a started run takes
    // exactly the options a test put into this field.
    std::optional<lw::ExerciseOptions> dialogOptions(qint32) override { return options; }
    bool askNameBeforeExercise() const override { return askName; }
    QString askPupilName() override { return typedName; }
    void clockTextChanged(const QString& text) override { clockTexts.append(text); }
    void highlightTarget(int object) override { highlights.append(object); }
    void appendProtocol(const QString& text, bool timeStamp) override
    {
        // Marking time-stamped lines with "@ " lets tests tell verdict and announcement lines
        // apart from plain lines such as the tick summary.
        protocol.append(timeStamp ? QStringLiteral("@ ") + text : text);
    }
    void finishExercise() override { ++finished; }
    void evaluateTextInput() override { ++textEvaluations; }
};

// A document, the run record and everything the control needs, wired together.
struct RunFixture {
    // The seed defaults to 1, so a fixture built with the same seed produces the same random order
    // of queries in every run.
    explicit RunFixture(qint32 dokTyp, quint32 seed = 1)
        : random(seed)
    {
        doc.Header.DokTyp = dokTyp;
    }
    int add(qint32 typ, const QString& text, double kx = 0.5, double ky = 0.5, qint32 frage = -1)
    {
        // Returns AddObject's result, which the tests use as an index into doc.Objektliste; the
        // same point is passed twice, and frage defaults to -1.
        return doc.AddObject(typ, 1, text, 12, kx, ky, kx, ky, frage);
    }
    bool start(int repeatMode = 0, lw::RunKind kind = lw::RunKind::Individual)
    {
        // Always passes false as the first argument and an individual run unless told otherwise;
        // the result tells whether the exercise actually started.
        return control.StartExercise(false, repeatMode, kind);
    }
    // The objects of the card and target halves, in list order.
    QList<int> cards() const
    {
        QList<int> out;
        for (const auto& p : run.queries)
            out.append(p.card);
        return out;
    }
    QList<int> targets() const
    {
        QList<int> out;
        for (const auto& p : run.queries)
            out.append(p.target);
        return out;
    }

    lw::Document doc;
    lw::ExerciseRun run;
    RecordingHost host;
    RecordingMessages messages;
    lw::SeededRandom random;
    // The clock starts at 1000 rather than 0, and tests advance it explicitly.
    FakeClock clock{1000};
    // Members are initialised in declaration order, so doc, run, host, messages, random and clock
    // all exist before the control takes references to them.
    lw::ExerciseControl control{doc, run, host, messages, random, clock};
};

} // namespace lwtest
