// One pupil action in a free-assignment exercise with 200 query fields on a 1920 x 1080
// view: finding the position under the released card among all fields, judging the
// card, marking the position with a green tick and repainting it. The feedback pause
// and sound are the pupil's time to read and listen, not work, so the clock here does
// not wait and the sound is silent.

#include "benchsupport.h"
#include "document/document.h"
#include "editors/layouts.h"
#include "exercise/answercheck.h"
#include "exercise/answerview.h"
#include "exercise/droptarget.h"
#include "exercise/exercisecontrol.h"
#include "exercise/exercisehost.h"
#include "page/pagecomposer.h"
#include "page/viewstate.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "platform/sound.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kFieldCount = 200;
const QSize kView(1920, 1080);

struct NoWaitClock final : lw::Clock {
    qint64 now = 0;
    qint64 tickCount() const override { return now; }
    void sleep(int ms) override { now += ms; }
};

struct SilentSound final : lw::Sound {
    void playAsync(const QString&) override {}
    void playSync(const QString&) override {}
    void stop() override {}
};

struct QuietMessages final : lw::Messages {
    void error(const QString&) override {}
    void warning(const QString&) override {}
    void information(const QString&) override {}
    Answer ask(const QString&, Buttons) override { return Answer::Yes; }
};

// The window's side of the run, reduced to drawing the page.
struct PageHost final : lw::ExerciseHost, lw::AnswerView {
    lw::Document& doc;
    lw::PageComposer composer{lw::RunDocumentLayout};
    lw::ViewState view;
    lw::ExerciseOptions options;
    explicit PageHost(lw::Document& d)
        : doc(d)
    {
        view.exerciseRuns = true;
        options.ZuordnungRichtig = 1;
        options.Zeitlimit = 2;
    }
    std::optional<lw::ExerciseOptions> dialogOptions(qint32) override { return options; }
    QSize cardAreaSize() const override { return kView; }
    QSize pictureSize() const override { return composer.pageSize(); }
    void redraw() override { composer.Redraw(doc, view, kView); }
    void repaintObject(int) override { composer.PartialRedraw(doc, view); }
};

lw::Document fieldPage()
{
    lw::Document doc;
    QImage picture(3000, 2000, QImage::Format_RGB32);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, picture.width(), picture.height());
    sky.setColorAt(0.0, QColor(0x9C, 0xC8, 0xF0));
    sky.setColorAt(1.0, QColor(0x3C, 0x80, 0x40));
    p.fillRect(picture.rect(), sky);
    p.end();
    doc.SetBasisbild(picture);
    for (int i = 0; i < kFieldCount; ++i) {
        const auto n = quint32(i);
        const double x = 0.05 + 0.7 * ((mix(n * 11 + 3) % 1000) / 1000.0);
        const double y = 0.05 + 0.9 * ((mix(n * 13 + 5) % 1000) / 1000.0);
        doc.AddObject(lw::kTypAbfrageBeschriftung, 1, QStringLiteral("Feld %1").arg(i + 1), 0, x, y,
                      x, y, -1);
    }
    return doc;
}

void BM_DropCheckRedraw(benchmark::State& state)
{
    lw::Document doc = fieldPage();
    lw::ExerciseRun run;
    PageHost host(doc);
    QuietMessages messages;
    lw::SeededRandom random(7);
    NoWaitClock clock;
    SilentSound sound;
    lw::ExerciseControl control(doc, run, host, messages, random, clock);
    lw::AnswerCheck check(doc, run, host, control, host, messages, sound, clock,
                          {{}, false, QString()});
    const auto restart = [&] {
        control.EndRun();
        control.StartExercise(false, 0, lw::RunKind::Individual);
    };
    restart();
    int next = 0;
    double right = 0, wrong = 0;
    for (auto _ : state) {
        if (next == run.cards.size()) {
            state.PauseTiming();
            right += run.rightCount;
            wrong += run.wrongCount;
            restart();
            next = 0;
            state.ResumeTiming();
        }
        // The card is released over its own field; the search runs as the drag's last
        // step does.
        const int card = next++;
        const lw::RandTyp& box = doc.Objektliste[run.cards[card].object].Rahmen;
        const QRectF onPage(QPointF(box.Links, box.Oben), QPointF(box.Rechts, box.Unten));
        run.currentTarget = lw::FindDropTarget(doc, run, onPage);
        check.EvaluateAnswer(card, run.cards[card].rect.topLeft());
        benchmark::DoNotOptimize(host.composer.viewImage().constBits());
    }
    // Fields that overlap make some drops land on a neighbour: those are judged wrong
    // and glide back, which is part of what a pupil's drop costs.
    state.counters["right"] = right + run.rightCount;
    state.counters["wrong"] = wrong + run.wrongCount;
}

} // namespace

BENCHMARK(BM_DropCheckRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
