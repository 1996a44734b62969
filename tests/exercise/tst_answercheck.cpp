// Judging a pupil's action: drops under each behaviour on right and wrong answers, the
// query modes and their protocol lines, questions, ticks, connections, typed answers,
// and the feedback that follows: texts, sounds, pauses and the gliding card.
#include "exercise/answercheck.h"
#include "exercise/answerview.h"
#include "exercise/baskets.h"
#include "exercise/querylist.h"
#include "exercise/typedfields.h"
#include "recordinghost.h"
#include "support/recordingsound.h"
#include "support/tempfiles.h"
#include "support/wavbuilder.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace lw::ExerciseState;
using lwtest::RunFixture;

namespace {

// Records each call the checking makes on its view so a test can compare the exact sequence;
// colours arrive as QRgb and are stored through QColor::name, so green 0x008000 is kept as
// "#008000".
struct RecordingView final : lw::AnswerView {
    QStringList texts; // "<text> #rrggbb"
    QStringList counters;
    int hides = 0;
    QList<int> highlighted;
    QList<int> restored;
    QList<int> cardChanges;
    QList<QPair<int, QRgb>> fields;
    QList<QPair<int, int>> connected;

    void showFeedbackText(const QString& text, QRgb colour) override
    {
        texts.append(text + u' ' + QColor(colour).name());
    }
    void showMultipleChoiceCounters(const QString& rl, int r, const QString& wl, int w,
                                    const QString& ml, int m) override
    {
        // Joins the six labels and numbers with single blanks; with the fixture's labels this
        // gives, for example, "Richtig: 2 Falsch: 1 Fehlend: 1".
        counters.append(u"%1 %2 %3 %4 %5 %6"_s.arg(rl).arg(r).arg(wl).arg(w).arg(ml).arg(m));
    }
    void hideFeedback() override { ++hides; }
    void highlightCard(int card, QRgb) override { highlighted.append(card); }
    void restoreCardColour(int card) override { restored.append(card); }
    void cardChanged(int card) override { cardChanges.append(card); }
    void colourField(int entry, QRgb colour) override { fields.append({entry, colour}); }
    void markConnected(int object, int partner) override { connected.append({object, partner}); }
};

// A run with a sound folder holding the two default sounds (or none), the feedback
// texts of a fresh installation, and the checking wired to the fake clock.
struct CheckFixture : RunFixture {
    // Writes an empty-sample WAV for each default sound into the temporary folder unless
    // withSounds is false, which the missing-sound test uses to make every sound absent.
    explicit CheckFixture(qint32 dokTyp, bool withSounds = true)
        : RunFixture(dokTyp)
    {
        if (withSounds) {
            lwtest::writeFile(folder() + u"richtig1.wav"_s, lwtest::wavBytes({}));
            lwtest::writeFile(folder() + u"falsch1.wav"_s, lwtest::wavBytes({}));
        }
    }
    // Ends with a slash so file names can be appended directly, as the constructor and the
    // expected error text do.
    QString folder() const { return dir.path() + u'/'; }
    lw::FeedbackOutput output() const
    {
        // Seven strings in this order: the right and wrong texts, the two sound file names, then
        // the three multiple-choice counter labels; they are followed by a flag and the sound
        // folder.
        return {{u"Richtig!"_s, u"Falsch!"_s, u"richtig1.wav"_s, u"falsch1.wav"_s, u"Richtig:"_s,
                 u"Falsch:"_s, u"Fehlend:"_s},
                true,
                folder()};
    }
    bool startWith(const lw::ExerciseOptions& o)
    {
        // The host hands these options back from dialogOptions when the run starts, so they become
        // the run's options.
        host.options = o;
        return start();
    }
    int cardOf(int object) const
    {
        // Linear search from an object index to the index of the card showing it; -1 when no card
        // carries that object.
        for (int i = 0; i < run.cards.size(); ++i)
            if (run.cards[i].object == object)
                return i;
        return -1;
    }
    // Releases the card of an object over a target, where it was picked up.
    void drop(int cardObject, int target)
    {
        const int card = cardOf(cardObject);
        // The target must be set before evaluating. The release point is the card's own top-left,
        // so a card sent back has no distance to glide and adds no step pauses to the clock.
        run.currentTarget = target;
        check.EvaluateAnswer(card, run.cards[card].rect.topLeft());
    }
    QStringList verdicts() const
    {
        // Keeps only time-stamped verdict lines, dropping announcements of the next query and
        // untimed lines.
        QStringList lines;
        for (const QString& line : host.protocol)
            if (line.startsWith(u"@ RICHTIG"_s) || line.startsWith(u"@ FALSCH"_s))
                lines.append(line);
        return lines;
    }
    QString lastLine() const { return host.protocol.isEmpty() ? QString() : host.protocol.last(); }
    QStringList played() const
    {
        // Stop calls are skipped; synchronous plays get "wait " and the others "play ", each
        // followed by the bare file name, so the folder path does not matter.
        QStringList names;
        for (const auto& c : sound.calls)
            if (c.kind != lwtest::RecordingSound::Call::Kind::Stop)
                names.append(
                    (c.kind == lwtest::RecordingSound::Call::Kind::Sync ? u"wait "_s : u"play "_s) +
                    QFileInfo(c.path).fileName());
        return names;
    }

    // Declared before check because check's initialiser calls output(), which reads the folder
    // path; the base fixture and its control are complete by then.
    QTemporaryDir dir;
    RecordingView view;
    lwtest::RecordingSound sound;
    lw::AnswerCheck check{doc, run, host, control, view, messages, sound, clock, output()};
};

// Three labels to drag; "Haus" is the card used, "Baum" the wrong place.
struct LabelRun : CheckFixture {
    // Three objects of one kind on a diagonal, each its own card and its own place, so a run
    // starts with three open queries.
    explicit LabelRun(qint32 dokTyp = 0, qint32 kind = lw::kTypAbfrageBeschriftung,
                      bool withSounds = true)
        : CheckFixture(dokTyp, withSounds)
    {
        haus = add(kind, u"Haus"_s, 0.2, 0.2);
        baum = add(kind, u"Baum"_s, 0.5, 0.5);
        maus = add(kind, u"Maus"_s, 0.8, 0.8);
    }
    int haus, baum, maus;
};

// Builds options for a query mode and the behaviours after a right and a wrong drop; Zeitlimit is
// fixed at 2 for every test.
lw::ExerciseOptions Options(int mode, int onRight, int onWrong)
{
    lw::ExerciseOptions o;
    o.AbfrageModus = mode;
    o.ZuordnungRichtig = onRight;
    o.ZuordnungFalsch = onWrong;
    o.Zeitlimit = 2;
    return o;
}

} // namespace

// Each *_data slot fills rows that QtTest feeds one by one to the slot of the same name without
// the suffix.
class TestAnswerCheck : public QObject {
    Q_OBJECT

private slots:
    // The rows show right drops pausing 750 with an asynchronous sound and wrong drops pausing 100
    // with a synchronous one. onRight 2 silences the feedback for wrong drops too, as the last row
    // expects, and onWrong 2 still gives wrong-drop feedback but locks the place silently.
    void dropUnderEachBehaviour_data()
    {
        QTest::addColumn<int>("onRight");
        QTest::addColumn<int>("onWrong");
        QTest::addColumn<bool>("right");
        QTest::addColumn<qint32>("state");
        QTest::addColumn<bool>("cardVisible");
        QTest::addColumn<QList<int>>("pauses");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QStringList>("texts");

        const QStringList rightSound{u"play richtig1.wav"_s};
        const QStringList wrongSound{u"wait falsch1.wav"_s};
        const QStringList rightText{u"Richtig! #008000"_s};
        const QStringList wrongText{u"Falsch! #ff0000"_s};
        QTest::newRow("right, label shown")
            << 0 << 0 << true << Neutral << false << QList<int>{750} << rightSound << rightText;
        QTest::newRow("right, green tick")
            << 1 << 0 << true << SolvedTick << false << QList<int>{750} << rightSound << rightText;
        QTest::newRow("right, no feedback") << 2 << 0 << true << LockedSilent << false
                                            << QList<int>{} << QStringList{} << QStringList{};
        QTest::newRow("wrong, unlimited attempts")
            << 0 << 0 << false << Open << true << QList<int>{100} << wrongSound << wrongText;
        QTest::newRow("wrong, red cross")
            << 1 << 1 << false << LockedCross << true << QList<int>{100} << wrongSound << wrongText;
        QTest::newRow("wrong, locked silently") << 1 << 2 << false << LockedSilent << false
                                                << QList<int>{100} << wrongSound << wrongText;
        QTest::newRow("wrong without feedback on right")
            << 2 << 0 << false << Open << true << QList<int>{} << QStringList{} << QStringList{};
    }
    void dropUnderEachBehaviour()
    {
        QFETCH(int, onRight);
        QFETCH(int, onWrong);
        QFETCH(bool, right);
        QFETCH(qint32, state);
        QFETCH(bool, cardVisible);
        QFETCH(QList<int>, pauses);
        QFETCH(QStringList, sounds);
        QFETCH(QStringList, texts);

        LabelRun f;
        QVERIFY(f.startWith(Options(0, onRight, onWrong)));
        // A right drop puts "Haus" on its own place; a wrong one puts it on the place of "Baum".
        const int target = right ? f.haus : f.baum;
        f.drop(f.haus, target);

        QCOMPARE(f.doc.Objektliste[target].Zustand, state);
        QCOMPARE(f.run.cards[f.cardOf(f.haus)].visible, cardVisible);
        QCOMPARE(f.clock.pauses, pauses);
        QCOMPARE(f.played(), sounds);
        QCOMPARE(f.view.texts, texts);
        QCOMPARE(f.run.rightCount, right ? 1.0 : 0.0);
        QCOMPARE(f.run.wrongCount, right ? 0.0 : 1.0);
        QCOMPARE(f.doc.Objektliste[target].ZielFehler, right ? 0 : 1);
        QCOMPARE(f.doc.Objektliste[f.haus].KartenFehler, right ? 0 : 1);
        // Three queries are open at the start. A right drop closes one, leaving 2. A wrong drop
        // leaves 3 only when the place stays Open; a crossed or silently locked place also counts
        // as closed, so those rows expect 2.
        QCOMPARE(f.run.openCount, right ? 2 : (state == Open ? 3 : 2));
        // Every evaluation clears the current target, so a later drop without a new target is
        // ignored.
        QCOMPARE(f.run.currentTarget, -1);
        QCOMPARE(f.host.finished, 0);
    }

    void protocolLinePerTypeAndMode_data()
    {
        QTest::addColumn<qint32>("dokTyp");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("line"); // %1 card, %2 target
        QTest::addColumn<QList<int>>("pauses");

        // In the single-card mode a wrong drop waits 100 and then a further 900 ms before the card
        // leaves; other modes wait only 100.
        const QList<int> rightPause{750}, wrongPause{100}, singleCardWrong{100, 900};
        QTest::newRow("labels, free, right")
            << 0 << 0 << true
            << u"RICHTIG - Text-/Bildkärtchen \"%1\" wird der richtigen Position zugeordnet"_s
            << rightPause;
        QTest::newRow("labels, free, wrong")
            << 0 << 0 << false
            << u"FALSCH - Text-/Bildkärtchen \"%1\" wird der Position von \"%2\" zugeordnet"_s
            << wrongPause;
        QTest::newRow("labels, one card, right")
            << 0 << 1 << true << u"RICHTIG - Text-/Bildkärtchen \"%1\" wird richtig zugeordnet"_s
            << rightPause;
        QTest::newRow("labels, one card, wrong")
            << 0 << 1 << false
            << u"FALSCH - Text-/Bildkärtchen \"%1\" wird der Position von \"%2\" zugeordnet"_s
            << singleCardWrong;
        QTest::newRow("labels, one position, right")
            << 0 << 2 << true
            << u"RICHTIG - Der Position von \"%2\" wird das richtige Text-/Bildkärtchen zugeordnet"_s
            << rightPause;
        QTest::newRow("labels, one position, wrong")
            << 0 << 2 << false
            << u"FALSCH - Der Position von \"%2\" wird das Text-/Bildkärtchen \"%1\" zugeordnet"_s
            << wrongPause;
        QTest::newRow("cloze, free, right")
            << 1 << 0 << true
            << u"RICHTIG - Lückentext \"%1\" wird der richtigen Lücke zugeordnet"_s << rightPause;
        QTest::newRow("cloze, one card, wrong")
            << 1 << 1 << false
            << u"FALSCH - Lückentext \"%1\" wird der Lücke von \"%2\" zugeordnet"_s
            << singleCardWrong;
        QTest::newRow("cloze, one gap, right")
            << 1 << 2 << true
            << u"RICHTIG - Der Lücke \"%2\" wird der richtige Lückentext zugeordnet"_s
            << rightPause;
        QTest::newRow("cloze, one gap, wrong")
            << 1 << 2 << false
            << u"FALSCH - Der Lücke \"%2\" wird der Lückentext \"%1\" zugeordnet"_s << wrongPause;
        QTest::newRow("letters, one card, right")
            << 6 << 1 << true << u"RICHTIG - Buchstabenkärtchen \"%1\" wird richtig zugeordnet"_s
            << rightPause;
        QTest::newRow("letters, one position, wrong")
            << 6 << 2 << false
            << u"FALSCH - Der Position von \"%2\" wird das Buchstabenkärtchen \"%1\" zugeordnet"_s
            << wrongPause;
    }
    void protocolLinePerTypeAndMode()
    {
        QFETCH(qint32, dokTyp);
        QFETCH(int, mode);
        QFETCH(bool, right);
        QFETCH(QString, line);
        QFETCH(QList<int>, pauses);

        // Document type 1 uses gaps as objects and the others use labels; type 6 produces the
        // letter-card wording.
        LabelRun f(dokTyp, dokTyp == 1 ? lw::kTypLueckenfeld : lw::kTypAbfrageBeschriftung);
        QVERIFY(f.startWith(Options(mode, 0, 0)));
        // The card and place the mode offers: the single card, or the single position.
        int card = -1, target = -1;
        // Mode 2 offers one position: the target comes from the current query. For a right drop
        // the card is the one whose object equals the target; otherwise it is the last card with a
        // different object.
        if (mode == 2) {
            // The start lays out no cards for this mode yet; every card is offered.
            if (f.run.cards.isEmpty())
                for (int i = 0; i < f.run.queries.size(); ++i)
                    f.run.cards.append({i, f.run.queries[i].card, QRect(0, 40 * i, 80, 30), true});
            target = f.run.queries[f.run.currentQuery].target;
            for (const auto& c : std::as_const(f.run.cards))
                if ((c.object == target) == right)
                    card = c.object;
        } else {
            // In the other modes the last visible card is taken; a wrong target is the place of
            // "Baum", or of "Haus" when the card itself is "Baum".
            for (const auto& c : std::as_const(f.run.cards))
                if (c.visible)
                    card = c.object;
            target = right ? card : (card == f.baum ? f.haus : f.baum);
        }
        QVERIFY(card >= 0 && target >= 0);
        // Taken before the drop because a wrong card in the single-card mode is hidden during the
        // evaluation.
        const int cardIndex = f.cardOf(card);
        f.drop(card, target);

        // The next query's announcement may follow the verdict.
        QCOMPARE(f.verdicts(), QStringList{u"@ "_s + line.arg(f.doc.Objektliste[card].Text,
                                                              f.doc.Objektliste[target].Text)});
        QCOMPARE(f.clock.pauses, pauses);
        // In the single-card mode a wrong card leaves after its pause; elsewhere it
        // stays to be tried again.
        if (!right && mode != 1)
            QVERIFY(f.run.cards[cardIndex].visible);
        QCOMPARE(f.run.wrongCount, right ? 0.0 : 1.0);
    }

    void comparedTexts_data()
    {
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<QString>("cardText");
        QTest::addColumn<QString>("cardKey");
        QTest::addColumn<QString>("targetText");
        QTest::addColumn<QString>("targetKey");
        QTest::addColumn<bool>("right");

        const qint32 label = lw::kTypAbfrageBeschriftung;
        const qint32 picture = lw::kTypAbfrageBild;
        // A hyphen followed by a line break and a lower-case letter is joined away, while before a
        // capital the hyphen stays. A trailing blank does not matter, but case does. Pictures are
        // compared by BildKenn, and an empty one never matches.
        QTest::newRow("hyphenated word joined")
            << label << u"Haus-\r\ntür"_s << QString() << u"Haustür"_s << QString() << true;
        QTest::newRow("hyphen before a capital stays")
            << label << u"Nord-\r\nSee"_s << QString() << u"Nord-See"_s << QString() << true;
        QTest::newRow("hyphen before a capital is no join")
            << label << u"Nord-\r\nSee"_s << QString() << u"NordSee"_s << QString() << false;
        QTest::newRow("case matters")
            << label << u"Haus"_s << QString() << u"haus"_s << QString() << false;
        QTest::newRow("equal texts are interchangeable")
            << label << u"Haus"_s << QString() << u"Haus "_s << QString() << true;
        QTest::newRow("pictures without id never match")
            << picture << QString() << QString() << QString() << QString() << false;
        QTest::newRow("pictures with one id match")
            << picture << QString() << u"Baum"_s << QString() << u"Baum"_s << true;
    }
    void comparedTexts()
    {
        QFETCH(qint32, kind);
        QFETCH(QString, cardText);
        QFETCH(QString, cardKey);
        QFETCH(QString, targetText);
        QFETCH(QString, targetKey);
        QFETCH(bool, right);

        // Only two objects exist, so the drop of the first card on the second place is right
        // exactly when the two texts or picture ids count as equal.
        CheckFixture f(0);
        const int card = f.add(kind, cardText, 0.2, 0.2);
        const int target = f.add(kind, targetText, 0.6, 0.6);
        f.doc.Objektliste[card].BildKenn = cardKey;
        f.doc.Objektliste[target].BildKenn = targetKey;
        QVERIFY(f.startWith(Options(0, 0, 0)));
        f.drop(card, target);
        QCOMPARE(f.run.rightCount, right ? 1.0 : 0.0);
        QCOMPARE(f.run.wrongCount, right ? 0.0 : 1.0);
    }

    // Two labels with the same text: either card fits either place, so the second card on the
    // first place is right, and then the first card fills the remaining place and ends the run.
    void sameTextFitsTheSecondPlaceAfterTheFirst()
    {
        CheckFixture f(0);
        const int first = f.add(lw::kTypAbfrageBeschriftung, u"Haus"_s, 0.2, 0.2);
        const int second = f.add(lw::kTypAbfrageBeschriftung, u"Haus"_s, 0.6, 0.6);
        QVERIFY(f.startWith(Options(0, 1, 0)));
        // Not finished yet: one of the two queries is still open.
        f.drop(second, first);
        QCOMPARE(f.doc.Objektliste[first].Zustand, SolvedTick);
        QCOMPARE(f.host.finished, 0);
        f.drop(first, second);
        QCOMPARE(f.doc.Objektliste[second].Zustand, SolvedTick);
        QCOMPARE(f.run.rightCount, 2.0);
        QCOMPARE(f.run.openCount, 0);
        QCOMPARE(f.host.finished, 1);
    }

    // onWrong 1 crosses the place after a wrong drop. A card dropped on a crossed place, even its
    // own, gives no verdict, no count and stays visible.
    void crossedPlaceTakesNoCard()
    {
        LabelRun f;
        QVERIFY(f.startWith(Options(0, 0, 1)));
        f.drop(f.haus, f.baum);
        QCOMPARE(f.doc.Objektliste[f.baum].Zustand, LockedCross);
        const qsizetype lines = f.host.protocol.size();
        f.drop(f.baum, f.baum);
        QCOMPARE(f.host.protocol.size(), lines);
        QCOMPARE(f.run.rightCount, 0.0);
        QVERIFY(f.run.cards[f.cardOf(f.baum)].visible);
    }

    // A release with no current target, and a release of a hidden card, are both ignored: no
    // verdict line and no count.
    void nothingWithoutTargetOrForAHiddenCard()
    {
        LabelRun f;
        QVERIFY(f.startWith(Options(0, 0, 0)));
        const int card = f.cardOf(f.haus);
        f.run.currentTarget = -1;
        f.check.EvaluateAnswer(card, {});
        f.run.cards[card].visible = false;
        f.run.currentTarget = f.haus;
        f.check.EvaluateAnswer(card, {});
        QVERIFY(f.host.protocol.filter(u"RICHTIG"_s).isEmpty());
        QCOMPARE(f.run.rightCount + f.run.wrongCount, 0.0);
    }

    // With this subtype a wrong-word card joins the cards but fits no gap: dropping it is wrong,
    // it charges the gap and the card, and the gap stays Open.
    void wrongWordCardIsWrongEverywhere()
    {
        CheckFixture f(1);
        f.doc.Header.DokUnterTyp = lw::kUnterTypLueckentextFalschwoerter;
        const int gap = f.add(lw::kTypLueckenfeld, u"Sonne"_s, 0.2, 0.2);
        const int wrongWord = f.add(lw::kTypFalschesWort, u"Mond"_s, 0.5, 0.5);
        QVERIFY(f.startWith(Options(0, 0, 0)));
        QVERIFY(f.cardOf(wrongWord) >= 0);
        f.drop(wrongWord, gap);
        QCOMPARE(f.lastLine(),
                 u"@ FALSCH - Lückentext \"Mond\" wird der Lücke von \"Sonne\" zugeordnet"_s);
        QCOMPARE(f.doc.Objektliste[gap].ZielFehler, 1);
        QCOMPARE(f.doc.Objektliste[wrongWord].KartenFehler, 1);
        QCOMPARE(f.doc.Objektliste[gap].Zustand, Open);
    }

    void clusterCardsFillTheirBaskets()
    {
        // Two baskets: "Hund" twice and "Katze" in basket 0, "Rose" in basket 1.
        CheckFixture f(4);
        // Each object sits in its basket's half of the page, x 0.25 for column 0 and 0.75 for
        // column 1, and KorbSpalte records its basket.
        const auto place = [&](const QString& text, int column) {
            const int i = f.add(lw::kTypKorbText, text, 0.25 + 0.5 * column, 0.5);
            f.doc.Objektliste[i].KorbSpalte = column;
            return i;
        };
        const int hund1 = place(u"Hund"_s, 0);
        const int katze = place(u"Katze"_s, 0);
        const int hund2 = place(u"Hund"_s, 0);
        const int rose = place(u"Rose"_s, 1);
        QVERIFY(f.startWith(Options(0, 0, 0)));
        QCOMPARE(f.run.options.Zuordnungsziele, 2); // forced: places show "?"
        // Baskets are chosen through currentBasket rather than currentTarget; the evaluation
        // resets it to -1 afterwards.
        const auto dropIn = [&](int cardObject, int basket) {
            const int card = f.cardOf(cardObject);
            f.run.currentBasket = basket;
            f.check.EvaluateAnswer(card, f.run.cards[card].rect.topLeft());
        };
        // The second "Hund" card lands first: the first free "Hund" place takes it.
        dropIn(hund2, 0);
        QCOMPARE(f.lastLine(),
                 u"@ RICHTIG - Text-/Bildkärtchen \"Hund\" wird dem richtigen Korb zugeordnet"_s);
        // The first "Hund" place is solved and shows Neutral, while the second card's own place
        // remains Open for the other "Hund" card.
        QCOMPARE(f.doc.Objektliste[hund1].Zustand, Neutral);
        QCOMPARE(f.doc.Objektliste[hund2].Zustand, Open);
        QVERIFY(!f.run.cards[f.cardOf(hund2)].visible);
        QCOMPARE(f.run.currentBasket, -1);
        // A wrong basket: the card goes back and is charged to its own place.
        dropIn(rose, 0);
        QCOMPARE(f.lastLine(),
                 u"@ FALSCH - Text-/Bildkärtchen \"Rose\" wird dem falschen Korb zugeordnet"_s);
        // A wrong basket charges both error counters on the card's own object.
        QCOMPARE(f.doc.Objektliste[rose].ZielFehler, 1);
        QCOMPARE(f.doc.Objektliste[rose].KartenFehler, 1);
        QCOMPARE(f.doc.Objektliste[rose].Zustand, Open);
        QVERIFY(f.run.cards[f.cardOf(rose)].visible);
        // Released beside every basket: nothing happens.
        const qsizetype lines = f.host.protocol.size();
        dropIn(katze, -1);
        QCOMPARE(f.host.protocol.size(), lines);
        // The remaining three right drops fill the last places: four right and one wrong in all,
        // no open query, and the run finishes once.
        dropIn(hund1, 0);
        dropIn(katze, 0);
        dropIn(rose, 1);
        QCOMPARE(f.run.rightCount, 4.0);
        QCOMPARE(f.run.wrongCount, 1.0);
        QCOMPARE(f.run.openCount, 0);
        QCOMPARE(f.host.finished, 1);
    }

    void basketUnderAPoint_data()
    {
        QTest::addColumn<QPointF>("onPage");
        QTest::addColumn<int>("basket");
        // Page 1000 x 500, margins 0.1 left and right, 0.2 top, 0.1 bottom, 4 baskets of
        // round(800 / 4) = 200 px from x = 100.
        QTest::newRow("first basket") << QPointF(0.15, 0.5) << 0;
        // x 0.3 is 300 px, the first pixel of basket 1 (300 to 499); 0.85 gives 850, inside basket
        // 3 (700 to 899).
        QTest::newRow("left edge of the second") << QPointF(0.3, 0.5) << 1;
        QTest::newRow("last basket") << QPointF(0.85, 0.5) << 3;
        // 0.05 and 0.95 give 50 and 950 px, outside the baskets between 100 and 900.
        QTest::newRow("left margin") << QPointF(0.05, 0.5) << -1;
        QTest::newRow("right margin") << QPointF(0.95, 0.5) << -1;
        // y 0.1 is 50 px, above the top margin of 0.2 × 500 = 100 px.
        QTest::newRow("above the baskets") << QPointF(0.5, 0.1) << -1;
        // 0.901 of 500 is 450.5, at the bottom margin line of 450, and x 500 opens basket 2, so it
        // still counts.
        QTest::newRow("bottom line plus one pixel") << QPointF(0.5, 0.901) << 2;
        // y 0.95 is 475 px, below the bottom edge at 450.
        QTest::newRow("below the baskets") << QPointF(0.5, 0.95) << -1;
    }
    void basketUnderAPoint()
    {
        QFETCH(QPointF, onPage);
        QFETCH(int, basket);
        lw::HeaderDataTyp header;
        header.LueckenTabelleSpalten = 4;
        // Margins are given in the order left, top, right, bottom.
        header.EinrueckRand = {0.1, 0.2, 0.1, 0.1};
        QCOMPARE(lw::BasketAt(header, QSize(1000, 500), onPage), basket);
    }

    void wrongCardGlidesBack()
    {
        LabelRun f;
        QVERIFY(f.startWith(Options(0, 0, 0)));
        const int card = f.cardOf(f.haus);
        const QPoint start = f.run.cards[card].rect.topLeft();
        // 40 right and 30 up is sqrt(1600 + 900) = 50 px, so each of the 25 steps covers 2 px.
        f.run.cards[card].rect.translate(40, -30); // 50 px away: 25 steps
        f.run.currentTarget = f.baum;
        f.check.EvaluateAnswer(card, start);

        QCOMPARE(f.run.cards[card].rect.topLeft(), start);
        // One card change for each of the 25 steps, plus one more.
        QCOMPARE(f.view.cardChanges.size(), 26);
        // The wrong pause, then each step waits for its own millisecond.
        QCOMPARE(f.clock.pauses, QList<int>{100} + QList<int>(25, 1));
        QCOMPARE(f.view.restored.isEmpty(), false);
    }

    void missingSoundIsReportedOncePerRun()
    {
        // No sound files exist. Two wrong drops yield a single error naming falsch1.wav, no sound
        // call reaches the player, and the pauses of all three drops still happen.
        LabelRun f(0, lw::kTypAbfrageBeschriftung, false);
        QVERIFY(f.startWith(Options(0, 0, 0)));
        f.drop(f.haus, f.baum);
        f.drop(f.haus, f.maus);
        f.drop(f.haus, f.haus);
        QCOMPARE(f.messages.errors(),
                 QStringList{u"Sounddatei \"%1falsch1.wav\" nicht gefunden."_s.arg(f.folder())});
        QVERIFY(f.sound.calls.isEmpty());
        // The feedback goes on without the sound.
        QCOMPARE(f.clock.pauses, (QList<int>{100, 100, 750}));

        // The queued Yes answers the abort confirmation. The clock moves on before the restart,
        // and the new run reports the missing sound again, so two errors exist in all.
        f.messages.answers.append(lw::Messages::Answer::Yes);
        QVERIFY(f.control.AbortExercise());
        f.clock.advance(5000);
        QVERIFY(f.startWith(Options(0, 0, 0)));
        f.drop(f.baum, f.maus);
        QCOMPARE(f.messages.errors().size(), 2);
    }

    // RiFaRueckmeldung 1 defers feedback: each judged place is locked silently, with no pause,
    // sound or text, while the counts still change. RevealEndFeedback then turns places into
    // crosses or ticks.
    void feedbackAtTheEndConsumesEveryCard()
    {
        LabelRun f;
        lw::ExerciseOptions o = Options(0, 1, 0);
        o.RiFaRueckmeldung = 1;
        QVERIFY(f.startWith(o));
        f.drop(f.haus, f.baum);
        f.drop(f.maus, f.maus);
        QCOMPARE(f.doc.Objektliste[f.baum].Zustand, LockedSilent);
        QCOMPARE(f.doc.Objektliste[f.maus].Zustand, LockedSilent);
        QVERIFY(!f.run.cards[f.cardOf(f.haus)].visible);
        QVERIFY(f.clock.pauses.isEmpty());
        QVERIFY(f.sound.calls.isEmpty());
        QVERIFY(f.view.texts.isEmpty());
        QCOMPARE(f.run.wrongCount, 1.0);
        QCOMPARE(f.run.rightCount, 1.0);

        f.check.RevealEndFeedback();
        QCOMPARE(f.doc.Objektliste[f.baum].Zustand, LockedCross);
        QCOMPARE(f.doc.Objektliste[f.maus].Zustand, SolvedTick);
        // "Haus" was never dropped, yet its place shows a tick because it collected no failure.
        QCOMPARE(f.doc.Objektliste[f.haus].Zustand, SolvedTick); // still open, no failure
    }

    void singleQuestion_data()
    {
        QTest::addColumn<int>("onWrong");
        QTest::addColumn<bool>("right");
        QTest::addColumn<qint32>("state");
        QTest::addColumn<QList<int>>("pauses");

        // A right answer waits 750 and then 500; with onWrong 2 only 750. A wrong answer waits 100
        // then 900, and without feedback just 100.
        QTest::newRow("right") << 0 << true << Neutral << QList<int>{750, 500};
        QTest::newRow("right, asked once silently") << 2 << true << Neutral << QList<int>{750};
        QTest::newRow("wrong, asked again") << 0 << false << Open << QList<int>{100, 900};
        QTest::newRow("wrong, asked once") << 1 << false << QuestionFailed << QList<int>{100, 900};
        QTest::newRow("wrong, once without feedback")
            << 2 << false << QuestionFailed << QList<int>{100};
    }
    void singleQuestion()
    {
        QFETCH(int, onWrong);
        QFETCH(bool, right);
        QFETCH(qint32, state);
        QFETCH(QList<int>, pauses);

        // Two questions with numbers 1 and 2. Which one is asked depends on the seeded order, so
        // the chosen answer is computed from the current query's target.
        CheckFixture f(2);
        f.add(lw::kTypFrageText, u"Hauptstadt von Frankreich?"_s, 0.1, 0.1, 1);
        const int paris = f.add(lw::kTypFrageAntwort, u"Paris"_s, 0.1, 0.2, 1);
        f.add(lw::kTypFrageText, u"Hauptstadt von Italien?"_s, 0.1, 0.5, 2);
        const int rom = f.add(lw::kTypFrageAntwort, u"Rom"_s, 0.1, 0.6, 2);
        QVERIFY(f.startWith(Options(0, 0, onWrong)));
        const int asked = f.run.queries[f.run.currentQuery].target;
        const int chosen = right ? asked : (asked == paris ? rom : paris);
        // The answer card is selected before the evaluation, which is given an empty point.
        f.check.SelectAnswerCard();
        f.check.EvaluateAnswer(f.cardOf(chosen), {});

        QCOMPARE(f.host.protocol.filter(u"Gewählte Antwort"_s),
                 QStringList{u"@ %1 - Gewählte Antwort: \"%2\""_s.arg(
                     right ? u"RICHTIG"_s : u"FALSCH"_s, f.doc.Objektliste[chosen].Text)});
        QCOMPARE(f.doc.Objektliste[asked].Zustand, state);
        QCOMPARE(f.clock.pauses, pauses);
        QCOMPARE(f.run.rightCount, right ? 1.0 : 0.0);
    }

    void multipleChoice_data()
    {
        QTest::addColumn<QStringList>("boxes"); // correct sign, tick
        QTest::addColumn<double>("rightCount");
        QTest::addColumn<double>("wrongCount");
        QTest::addColumn<QString>("ticksLine");
        QTest::addColumn<QStringList>("counters");
        QTest::addColumn<QList<int>>("pauses");

        // Three boxes are correct; two of them are ticked, one wrong box is ticked and one correct
        // box is missing. The figures fit max(0, (right - wrong) / correct), so (2 - 1) / 3 = 1/3
        // right and the remaining 2/3 wrong.
        QTest::newRow("two of three, one wrong tick")
            << QStringList{u"++"_s, u"++"_s, u"+-"_s, u"-+"_s} << 1.0 / 3 << 2.0 / 3
            << u"Häkchen - richtig: 2 - falsch: 1 - fehlend: 1"_s
            << QStringList{u"Richtig: 2 Falsch: 1 Fehlend: 1"_s} << QList<int>{100, 1900};
        QTest::newRow("all right") << QStringList{u"++"_s, u"--"_s, u"++"_s} << 1.0 << 0.0
                                   << u"Häkchen - richtig: 2 - falsch: 0 - fehlend: 0"_s
                                   << QStringList{} << QList<int>{750, 500};
        // (1 - 2) / 1 would be negative; the expected right share is 0, and the wrong share is 1.
        QTest::newRow("wrong ticks outweigh right ones")
            << QStringList{u"++"_s, u"-+"_s, u"-+"_s} << 0.0 << 1.0
            << u"Häkchen - richtig: 1 - falsch: 2 - fehlend: 0"_s
            << QStringList{u"Richtig: 1 Falsch: 2 Fehlend: 0"_s} << QList<int>{100, 1900};
        // With no correct box at all the question counts fully wrong and no counters are shown.
        QTest::newRow("no correct answer at all")
            << QStringList{u"--"_s, u"-+"_s} << 0.0 << 1.0
            << u"Häkchen - richtig: 0 - falsch: 1 - fehlend: 0"_s << QStringList{}
            << QList<int>{100, 900};
    }
    void multipleChoice()
    {
        QFETCH(QStringList, boxes);
        QFETCH(double, rightCount);
        QFETCH(double, wrongCount);
        QFETCH(QString, ticksLine);
        QFETCH(QStringList, counters);
        QFETCH(QList<int>, pauses);

        CheckFixture f(3);
        const int question = f.add(lw::kTypMCFrage, u"Frage"_s, 0.1, 0.1, 1);
        QStringList ticked;
        for (int i = 0; i < boxes.size(); ++i) {
            f.add(lw::kTypMCAntwortBox, boxes[i], 0.1, 0.2 + 0.1 * i, 1);
            // The answer text holds a line break, while the expected protocol quotes "Antwort 0"
            // with a blank in its place.
            f.add(lw::kTypMCAntwortText, u"Antwort\r\n%1"_s.arg(i), 0.2, 0.2 + 0.1 * i, 1);
            if (boxes[i][1] == u'+')
                ticked.append(u"\"Antwort %1\""_s.arg(i));
        }
        QVERIFY(f.startWith(Options(0, 0, 0)));
        f.check.EvaluateMultipleChoice();

        // qFuzzyCompare cannot compare against zero, so both sides are shifted by 1.
        QVERIFY(qFuzzyCompare(f.run.rightCount + 1, rightCount + 1));
        QVERIFY(qFuzzyCompare(f.run.wrongCount + 1, wrongCount + 1));
        const bool right = wrongCount == 0.0;
        const QString verdict = right ? u"RICHTIG"_s : u"FALSCH bzw. NICHT KOMPLETT RICHTIG"_s;
        // A question that stays open is asked again after its verdict.
        const QString verdictLine =
            u"@ "_s + verdict + u" - Gewählte Antwort(en): "_s + ticked.join(u", "_s);
        const qsizetype at = f.host.protocol.indexOf(verdictLine);
        QVERIFY2(at >= 0, qPrintable(f.host.protocol.join(u'|')));
        // The tick summary follows the verdict directly and carries no time stamp.
        QCOMPARE(f.host.protocol.value(at + 1), ticksLine);
        QCOMPARE(f.view.counters, counters);
        // Counters and feedback text exclude each other: counters appear only when a wrong answer
        // has correct boxes to count, and otherwise a text is shown.
        QCOMPARE(f.view.texts.isEmpty(), !counters.isEmpty());
        QCOMPARE(f.clock.pauses, pauses);
        QCOMPARE(f.doc.Objektliste[question].ZielFehler, right ? 0 : 1);
    }

    void multipleChoiceWithoutTicks()
    {
        // A single correct box left unticked: the verdict line names no answer and writes "- keine
        // -".
        CheckFixture f(3);
        f.add(lw::kTypMCFrage, u"Frage"_s, 0.1, 0.1, 1);
        f.add(lw::kTypMCAntwortBox, u"+-"_s, 0.1, 0.2, 1);
        QVERIFY(f.startWith(Options(0, 0, 0)));
        f.check.EvaluateMultipleChoice();
        QCOMPARE(f.host.protocol.filter(u"Gewählte"_s),
                 QStringList{
                     u"@ FALSCH bzw. NICHT KOMPLETT RICHTIG - Gewählte Antwort(en): - keine -"_s});
    }

    void pressesTickBoxesAndConfirm()
    {
        CheckFixture f(3);
        f.add(lw::kTypMCFrage, u"Frage 1"_s, 0.1, 0.1, 1);
        const int yes = f.add(lw::kTypMCAntwortBox, u"+-"_s, 0.1, 0.2, 1);
        const int no = f.add(lw::kTypMCAntwortBox, u"--"_s, 0.1, 0.3, 1);
        const int weiter = f.add(lw::kTypWeiterButton, u"Weiter"_s, 0.8, 0.9, 1);
        f.add(lw::kTypMCFrage, u"Frage 2"_s, 0.1, 0.1, 2);
        const int later = f.add(lw::kTypMCAntwortBox, u"+-"_s, 0.1, 0.2, 2);
        QVERIFY(f.startWith(Options(0, 0, 0)));
        QCOMPARE(f.run.currentQuestion, 1);
        // Pressing a box flips the second character, its tick; pressing "no" twice leaves it
        // unticked.
        QVERIFY(f.check.PressObject(yes));
        QVERIFY(f.check.PressObject(no));
        QVERIFY(f.check.PressObject(no)); // ticked and unticked again
        QCOMPARE(f.doc.Objektliste[yes].Text, u"++"_s);
        QCOMPARE(f.doc.Objektliste[no].Text, u"--"_s);
        // A box of a question not shown takes no tick.
        QVERIFY(!f.check.PressObject(later));
        QCOMPARE(f.doc.Objektliste[later].Text, u"+-"_s);
        // The continue button judges question 1, where the ticked box is correct and the unticked
        // one is not, giving one right and moving on to question 2.
        QVERIFY(f.check.PressObject(weiter));
        QCOMPARE(f.run.rightCount, 1.0);
        QCOMPARE(f.run.currentQuestion, 2);
    }

    void pressesSelectThenConnectElements()
    {
        CheckFixture f(5);
        const int hund = f.add(lw::kTypKreuzText, u"Hund"_s, 0.1, 0.1);
        const int dog = f.add(lw::kTypKreuzText, u"dog"_s, 0.7, 0.1);
        const int katze = f.add(lw::kTypKreuzText, u"Katze"_s, 0.1, 0.5);
        f.doc.Objektliste[hund].BildKenn = u"1"_s;
        f.doc.Objektliste[dog].BildKenn = u"1"_s;
        f.doc.Objektliste[hund].Partner = dog;
        f.doc.Objektliste[dog].Partner = hund;
        // "Hund" and "Katze" get -1 and "dog" gets 1, which places them on the two sides of the
        // connection.
        f.doc.Objektliste[hund].FrageNummer = -1;
        f.doc.Objektliste[dog].FrageNummer = 1;
        f.doc.Objektliste[katze].FrageNummer = -1;
        QVERIFY(f.startWith(Options(0, 0, 0)));
        // Set after the start so that every element can be pressed.
        for (const int o : {hund, dog, katze})
            f.doc.Objektliste[o].Zustand = InPlay;
        // Two elements of the same side: the second press only moves the selection.
        QVERIFY(f.check.PressObject(hund));
        QCOMPARE(f.run.selectedElement, hund);
        QVERIFY(f.check.PressObject(katze));
        QCOMPARE(f.run.selectedElement, katze);
        QVERIFY(f.host.protocol.filter(u"verbunden"_s).isEmpty());
        // Selecting "Hund" again and then pressing its partner on the other side makes the
        // connection.
        QVERIFY(f.check.PressObject(hund));
        QVERIFY(f.check.PressObject(dog));
        QCOMPARE(f.lastLine().contains(u"RICHTIG - \"Hund\" wird mit \"dog\" verbunden"_s), true);
        QCOMPARE(f.run.rightCount, 1.0);
    }

    void typedFieldWidth_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("minGap");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QString>("widest");
        // Each width must equal the advance of the blank-led string minus 2. Wide fields take the
        // longer of the answer and minGap X's, with at least two X; narrow fields take the answer
        // itself, with at least one X.
        QTest::newRow("wide: the shortest gap rules a short answer")
            << u"ab"_s << 6 << true << u" XXXXXX"_s;
        QTest::newRow("wide: a long answer rules")
            << u"Donaudampfschiff"_s << 3 << true << u" Donaudampfschiff"_s;
        QTest::newRow("wide: at least two X") << u"a"_s << 0 << true << u" XX"_s;
        QTest::newRow("narrow: the answer rules") << u"ab"_s << 6 << false << u" ab"_s;
        QTest::newRow("narrow: at least one X") << QString() << 6 << false << u" X"_s;
    }
    void typedFieldWidth()
    {
        QFETCH(QString, expected);
        QFETCH(int, minGap);
        QFETCH(bool, wide);
        QFETCH(QString, widest);
        const QFont font(u"Liberation Sans"_s, 14);
        QCOMPARE(lw::TypedFieldWidth(font, expected, minGap, wide),
                 QFontMetrics(font).horizontalAdvance(widest) - 2);
        // Leading and trailing blanks are dropped and the hyphenated line break is joined, leaving
        // "Hausboot" with 8 letters.
        QCOMPARE(lw::CharacterCountHint(u"  Haus-\r\nboot "_s), u"<8>"_s);
    }

    void connection_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addRow("pair") << true;
        QTest::addRow("no pair") << false;
    }
    // No exercise is started: the view flag, the open count and the selected element are set by
    // hand. right2's id 2 differs from left's id 1.
    void connection()
    {
        QFETCH(bool, right);
        CheckFixture f(5);
        const int left = f.add(lw::kTypKreuzText, u"Hund"_s, 0.1, 0.1);
        const int right1 = f.add(lw::kTypKreuzText, u"dog"_s, 0.7, 0.1);
        f.add(lw::kTypKreuzText, u"Katze"_s, 0.1, 0.5);
        const int right2 = f.add(lw::kTypKreuzText, u"cat"_s, 0.7, 0.5);
        f.doc.Objektliste[left].BildKenn = u"1"_s;
        f.doc.Objektliste[right1].BildKenn = u"1"_s;
        f.doc.Objektliste[right2].BildKenn = u"2"_s;
        for (auto& o : f.doc.Objektliste)
            o.Zustand = InPlay;
        f.run.exerciseView = true;
        f.run.openCount = 2;
        f.run.selectedElement = left;
        const int clicked = right ? right1 : right2;
        f.check.EvaluateConnection(clicked);

        QCOMPARE(f.lastLine(),
                 u"@ %1 - \"Hund\" wird mit \"%2\" verbunden"_s.arg(
                     right ? u"RICHTIG"_s : u"FALSCH"_s, f.doc.Objektliste[clicked].Text));
        QCOMPARE(f.run.openCount, right ? 1 : 2);
        QCOMPARE(f.run.selectedElement, -1);
        if (right) {
            // The clicked element is recorded first and the selected one second.
            QCOMPARE(f.view.connected, (QList<QPair<int, int>>{{clicked, left}}));
            QCOMPARE(f.doc.Objektliste[left].Zustand, Neutral);
            QCOMPARE(f.doc.Objektliste[clicked].Zustand, Neutral);
            QCOMPARE(f.clock.pauses, QList<int>{750});
        } else {
            // A wrong connection charges both error counters on both elements, waits 100 then 900,
            // and leaves the clicked element in play.
            for (const int o : {left, clicked}) {
                QCOMPARE(f.doc.Objektliste[o].ZielFehler, 1);
                QCOMPARE(f.doc.Objektliste[o].KartenFehler, 1);
            }
            QCOMPARE(f.clock.pauses, (QList<int>{100, 900}));
            QCOMPARE(f.doc.Objektliste[clicked].Zustand, InPlay);
        }
    }

    void typedAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("right");

        // BildKenn lists the accepted alternatives between bars. The exact text and the normalised
        // input count as a plain right entry, "3" and "Drei " as alternatives, the latter logged
        // with its blank kept. "DREI" is not listed and counts wrong.
        QTest::newRow("exact") << u"drei"_s << false
                               << u"RICHTIG - Texteingabe \"drei\" wurde richtig eingegeben"_s
                               << true;
        QTest::newRow("blanks and line break normalised")
            << u"  drei\n"_s << false
            << u"RICHTIG - Texteingabe \"drei\" wurde richtig eingegeben"_s << true;
        QTest::newRow("accepted digit")
            << u"3"_s << false
            << u"RICHTIG - alternative Texteingabe \"3\" für \"drei\" eingegeben"_s << true;
        QTest::newRow("accepted capital")
            << u"Drei "_s << false
            << u"RICHTIG - alternative Texteingabe \"Drei \" für \"drei\" eingegeben"_s << true;
        QTest::newRow("capitals only are wrong")
            << u"DREI"_s << false << u"FALSCH - Texteingabe \"DREI\" statt \"drei\" eingegeben"_s
            << false;
        // With the hint option on, the unchanged "<4>" left in the field is judged like any other
        // wrong text.
        QTest::newRow("character-count hint left in the field")
            << u"<4>"_s << true << u"FALSCH - Texteingabe \"<4>\" statt \"drei\" eingegeben"_s
            << false;
    }
    void typedAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, hint);
        QFETCH(QString, line);
        QFETCH(bool, right);

        CheckFixture f(1);
        const int gap = f.add(lw::kTypLueckenfeld, u"drei"_s, 0.2, 0.2);
        const int other = f.add(lw::kTypLueckenfeld, u"Haus"_s, 0.6, 0.2);
        f.doc.Objektliste[gap].BildKenn = u"|Drei|drei|3|"_s;
        lw::ExerciseOptions o = Options(3, 0, 0);
        o.AnzZeichenVorgeben = hint;
        QVERIFY(f.startWith(o));
        QList<lw::TypedAnswer> fields;
        // One field per query: the gap gets the typed text and the other gap its own right answer.
        // The third value true marks the field as shown, and the hidden-field test passes false.
        for (int entry = 0; entry < f.run.queries.size(); ++entry)
            fields.append({entry, f.run.queries[entry].target == gap ? typed : u"Haus"_s, true});
        f.check.EvaluateTextInput(fields);

        // One verdict line per field, so a single wrong field gives one right and one wrong count.
        QCOMPARE(f.host.protocol.filter(u"Texteingabe \""_s).size(), 2);
        QVERIFY(f.host.protocol.contains(u"@ "_s + line));
        QCOMPARE(f.run.rightCount, right ? 2.0 : 1.0);
        QCOMPARE(f.run.wrongCount, right ? 0.0 : 1.0);
        QCOMPARE(f.doc.Objektliste[gap].ZielFehler, right ? 0 : 1);
        // Both places end Neutral whether the input was right or wrong.
        QCOMPARE(f.doc.Objektliste[gap].Zustand, Neutral);
        QCOMPARE(f.doc.Objektliste[other].Zustand, Neutral);
        // The whole input gets one sound and one pause, chosen by whether every field was right; a
        // text appears only in that case.
        QCOMPARE(f.played(), QStringList{right ? u"play richtig1.wav"_s : u"wait falsch1.wav"_s});
        QCOMPARE(f.clock.pauses, QList<int>{right ? 750 : 100});
        QCOMPARE(f.view.texts.size(), right ? 1 : 0);
        QCOMPARE(f.host.finished, 1); // one evaluation of the whole input ends the run
    }

    void hiddenFieldIsNotJudgedButClosed()
    {
        CheckFixture f(1);
        const int gap = f.add(lw::kTypLueckenfeld, u"drei"_s, 0.2, 0.2);
        QVERIFY(f.startWith(Options(3, 0, 0)));
        // A hidden field with a wrong text gets no verdict and no count, yet its place is closed
        // and the run finishes.
        f.check.EvaluateTextInput({{0, u"falsch"_s, false}});
        QVERIFY(f.host.protocol.filter(u"Texteingabe"_s).isEmpty());
        QCOMPARE(f.doc.Objektliste[gap].Zustand, Neutral);
        QCOMPARE(f.run.wrongCount, 0.0);
        QCOMPARE(f.host.finished, 1);
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
