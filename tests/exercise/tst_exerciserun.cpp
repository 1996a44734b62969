// Starting an exercise run: which objects are asked, the order of cards and targets,
// the numbers, the single-query modes, repetition, the refusals and leaving a run.
#include "exercise/querylist.h"
#include "recordinghost.h"

#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::ExerciseState::Neutral;
using lw::ExerciseState::Open;
using lwtest::RunFixture;

namespace {

// Four labels whose alphabetical order (case ignored), Document order and reading order
// all differ, a fixed label that is never asked and a query picture with a key.
struct FreeDoc : RunFixture {
    explicit FreeDoc(quint32 seed = 1, qint32 dokTyp = 0)
        : RunFixture(dokTyp, seed)
    {
        delta = add(lw::kTypAbfrageBeschriftung, u"Delta"_s, 0.7, 0.1);
        add(lw::kTypFixeBeschriftung, u"Titel"_s, 0.1, 0.0);
        alpha = add(lw::kTypAbfrageBeschriftung, u"alpha"_s, 0.5, 0.9);
        charlie = add(lw::kTypAbfrageBeschriftung, u"Charlie"_s, 0.6, 0.4);
        bravo = add(lw::kTypAbfrageBeschriftung, u"bravo"_s, 0.2, 0.4);
        picture = add(lw::kTypAbfrageBild, QString(), 0.9, 0.95);
        doc.Objektliste[picture].BildKenn = u"Baum"_s; // sorts between Charlie and Delta
    }
    int delta, alpha, charlie, bravo, picture;
};

QList<int> Sorted(QList<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

class TestExerciseRun : public QObject {
    Q_OBJECT

private slots:
    void queryObjectsPerDocumentType_data()
    {
        QTest::addColumn<qint32>("dokTyp");
        QTest::addColumn<QList<qint32>>("kinds");
        QTest::addColumn<QList<qint32>>("openKinds");
        QTest::addColumn<int>("asked");
        const QList<qint32> mixed{0, 1, 2, 3, 6, 7, 10, 32, 34, 41, 51, 53, 60, 90};
        QTest::newRow("free assignment") << 0 << mixed << QList<qint32>{0, 3, 6, 32, 34, 60} << 6;
        QTest::newRow("crossword") << 6 << mixed << QList<qint32>{0, 3, 6, 32, 34, 60} << 6;
        QTest::newRow("single questions")
            << 2 << QList<qint32>{11, 10, 11, 10, 0} << QList<qint32>{10, 10} << 2;
        QTest::newRow("cluster") << 4 << QList<qint32>{0, 6, 41, 43, 41}
                                 << QList<qint32>{41, 43, 41} << 3;
    }
    void queryObjectsPerDocumentType()
    {
        QFETCH(qint32, dokTyp);
        QFETCH(QList<qint32>, kinds);
        QFETCH(QList<qint32>, openKinds);
        QFETCH(int, asked);
        RunFixture f(dokTyp);
        for (int i = 0; i < kinds.size(); ++i)
            f.add(kinds[i], u"T%1"_s.arg(i), 0.1 * i, 0.1, 1 + i / 2);
        QVERIFY(f.start());
        QList<qint32> open;
        for (const auto& o : f.doc.Objektliste) {
            if (o.Zustand == Open)
                open.append(o.Typ);
            // Plain labels and pictures of a cluster are shown, never asked.
            if (dokTyp == lw::kDokTypCluster &&
                (o.Typ == lw::kTypAbfrageBeschriftung || o.Typ == lw::kTypAbfrageBild))
                QCOMPARE(o.Zustand, Neutral);
        }
        QCOMPARE(open, openKinds);
        QCOMPARE(f.run.askedCount, asked);
        QCOMPARE(f.run.totalCount, asked);
        QCOMPARE(f.run.openCount, asked);
        QCOMPARE(f.run.queries.size(), asked);
        QVERIFY(f.run.exerciseView);
        QCOMPARE(f.host.protocol.first(), u"@ Übung wird gestartet"_s);
    }

    void cardsAlphabeticalTargetsInReadingOrder_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 77") << 77u;
        QTest::newRow("seed 4242") << 4242u;
    }
    void cardsAlphabeticalTargetsInReadingOrder()
    {
        QFETCH(quint32, seed);
        FreeDoc f(seed);
        f.host.options.Zuordnungstexte = 0;
        f.host.options.Zuordnungsziele = 0;
        QVERIFY(f.start());
        // Case is ignored; the picture sorts by its key "Baum (Bildkennung)".
        QCOMPARE(f.cards(), (QList<int>{f.alpha, f.picture, f.bravo, f.charlie, f.delta}));
        // Smaller Ky first; bravo and Charlie share a height, so left before right.
        QCOMPARE(f.targets(), (QList<int>{f.delta, f.bravo, f.charlie, f.alpha, f.picture}));
        for (int i = 0; i < f.run.queries.size(); ++i)
            QCOMPARE(f.doc.Objektliste[f.run.queries[i].target].Nummer, i + 1);
        QCOMPARE(f.run.pictureKeys.value(f.picture), u"Baum (Bildkennung)"_s);
    }

    void targetsAlphabeticalWhenTheDocumentSaysSo()
    {
        FreeDoc f;
        f.doc.Header.Anordnung.GeordnetArt = 1;
        f.host.options.Zuordnungsziele = 0;
        QVERIFY(f.start());
        // The picture has no text, so it comes first.
        QCOMPARE(f.targets(), (QList<int>{f.picture, f.alpha, f.bravo, f.charlie, f.delta}));
    }

    void shuffledOrdersFollowTheSeed()
    {
        // The same seed replays a run; other seeds give other orders, yet every order
        // holds each query once and shuffles cards and targets independently.
        QSet<QList<int>> cardOrders;
        bool halvesDiffer = false;
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            FreeDoc a(seed);
            FreeDoc b(seed);
            QVERIFY(a.start());
            QVERIFY(b.start());
            QCOMPARE(a.run.queries, b.run.queries);
            const QList<int> all{a.delta, a.alpha, a.charlie, a.bravo, a.picture};
            QCOMPARE(Sorted(a.cards()), Sorted(all));
            QCOMPARE(Sorted(a.targets()), Sorted(all));
            halvesDiffer = halvesDiffer || a.cards() != a.targets();
            cardOrders.insert(a.cards());
            QList<int> numbers;
            for (int t : a.targets())
                numbers.append(a.doc.Objektliste[t].Nummer);
            QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5}));
        }
        QVERIFY(cardOrders.size() > 1);
        QVERIFY(halvesDiffer);
    }

    void questionMarksNumberEveryTargetZero()
    {
        FreeDoc f;
        f.host.options.Zuordnungsziele = 2;
        QVERIFY(f.start());
        for (int t : f.targets())
            QCOMPARE(f.doc.Objektliste[t].Nummer, 0);
    }

    void picturesWithoutKeyNeverMatch()
    {
        RunFixture f(0);
        const int a = f.add(lw::kTypAbfrageBild, QString());
        const int b = f.add(lw::kTypAbfrageBild, QString());
        const int c = f.add(lw::kTypZelleAbfrageBild, QString());
        const int d = f.add(lw::kTypZelleAbfrageBild, QString());
        f.doc.Objektliste[a].BildKenn = u"  "_s;
        f.doc.Objektliste[c].BildKenn = u"Haus"_s;
        f.doc.Objektliste[d].BildKenn = u"Haus"_s;
        QVERIFY(f.start());
        const QRegularExpression random(u"^[a-z]{20} \\(Zufallskennung für Bild\\)$"_s);
        QVERIFY(f.run.pictureKeys.value(a).contains(random));
        QVERIFY(f.run.pictureKeys.value(b).contains(random));
        QVERIFY(f.run.pictureKeys.value(a) != f.run.pictureKeys.value(b));
        QCOMPARE(f.run.pictureKeys.value(c), f.run.pictureKeys.value(d));
    }

    void allCardsFormTheColumn()
    {
        FreeDoc f;
        QVERIFY(f.start());
        QCOMPARE(f.run.cards.size(), 5);
        for (const auto& card : f.run.cards) {
            QVERIFY(card.visible);
            QCOMPARE(card.object, f.run.queries[card.listIndex].card);
            QCOMPARE(card.rect.right() + 1, f.run.panel.width());
        }
        // The first entry lies on top.
        QVERIFY(f.run.cards[0].rect.top() < f.run.cards[4].rect.top());
        QCOMPARE(f.run.pictureWidth, f.run.panel.width() - 180 - 5);
    }

    void oneCardAtATimeComesRoundAgain()
    {
        FreeDoc f;
        f.host.options.AbfrageModus = 1;
        f.host.options.Zuordnungstexte = 0;
        QVERIFY(f.start());
        const auto visibleCards = [&f] {
            QList<int> out;
            for (const auto& card : f.run.cards)
                if (card.visible)
                    out.append(card.object);
            return out;
        };
        QCOMPARE(visibleCards(), QList<int>{f.alpha});
        QCOMPARE(f.host.protocol.last(),
                 u"@ Text-/Bildkärtchen \"alpha\" soll der richtigen Position zugeordnet werden"_s);
        // A card that was not solved stays in the round; solved ones are skipped.
        f.doc.Objektliste[f.picture].Zustand = lw::ExerciseState::SolvedTick;
        f.control.NextQuery();
        QCOMPARE(visibleCards(), QList<int>{f.bravo});
        f.doc.Objektliste[f.charlie].Zustand = lw::ExerciseState::LockedCross;
        f.doc.Objektliste[f.delta].Zustand = lw::ExerciseState::LockedSilent;
        f.control.NextQuery();
        QCOMPARE(visibleCards(), QList<int>{f.alpha});
        QCOMPARE(f.run.currentQuery, 0);
    }

    void onePositionAtATimeIsMarked()
    {
        FreeDoc f;
        f.host.options.AbfrageModus = 2;
        f.host.options.Zuordnungsziele = 0;
        QVERIFY(f.start());
        QCOMPARE(f.run.currentTarget, f.delta);
        QCOMPARE(f.host.highlights, QList<int>{f.delta});
        QCOMPARE(
            f.host.protocol.last(),
            u"@ Der Position \"Delta\" soll das richtige Text- oder Bildkärtchen zugeordnet werden"_s);
        // Every card is on offer for the marked position, each in its own place.
        QCOMPARE(f.run.cards.size(), 5);
        QSet<QPoint> places;
        for (const auto& card : f.run.cards) {
            QVERIFY(card.visible);
            places.insert(card.rect.topLeft());
        }
        QCOMPARE(places.size(), 5);
        const auto laidOut = f.run.cards;
        f.doc.Objektliste[f.delta].Zustand = lw::ExerciseState::SolvedTick;
        f.doc.Objektliste[f.bravo].Zustand = lw::ExerciseState::LockedCross;
        f.control.NextQuery();
        QCOMPARE(f.run.currentTarget, f.charlie);
        // Moving on to the next position leaves the cards where the pupil left them.
        QCOMPARE(f.run.cards, laidOut);
    }

    void singleQuestionShowsItsAnswerAmongDistinctOthers()
    {
        RunFixture f(2, 5);
        f.doc.SetBasisbild(QImage(870, 600, QImage::Format_RGB32));
        const QStringList answers{u"Rom"_s,  u"Paris"_s, u"rom"_s,    u"Paris"_s, u"Bern"_s,
                                  u"Wien"_s, u"Oslo"_s,  u"Madrid"_s, u"Prag"_s};
        for (int n = 1; n <= answers.size(); ++n) {
            f.add(lw::kTypFrageText, u"Frage  %1?"_s.arg(n), 0.1, 0.1, n);
            f.add(lw::kTypFrageAntwort, answers[n - 1], 0.1, 0.2, n);
        }
        QVERIFY(f.start());
        const int target = f.run.queries[f.run.currentQuery].target;
        QCOMPARE(f.run.currentQuestion, f.doc.Objektliste[target].FrageNummer);
        QStringList shownTexts;
        QSet<QPoint> places;
        bool correctShown = false;
        for (const auto& card : f.run.cards) {
            if (!card.visible)
                continue;
            shownTexts.append(f.doc.Objektliste[card.object].Text);
            places.insert(card.rect.topLeft());
            correctShown = correctShown || card.object == target;
        }
        QVERIFY(correctShown);
        QCOMPARE(shownTexts.size(), 6);
        QCOMPARE(places.size(), 6);
        shownTexts.removeDuplicates();
        QCOMPARE(shownTexts.size(), 6); // "rom" differs from "Rom"

        const QStringList p = f.host.protocol;
        QCOMPARE(p[p.size() - 3], QString());
        QCOMPARE(p[p.size() - 2], u"@ Frage Nr. %1\r\nFrage %1?"_s.arg(f.run.currentQuestion));
        const QString line = p.last();
        QVERIFY(line.startsWith(u"Antwortmöglichkeiten: \""_s));
        QCOMPARE(line.count(u" (Lösung)"_s), 1);
        QVERIFY(line.contains(u"\"%1\" (Lösung)"_s.arg(f.doc.Objektliste[target].Text)));
        QCOMPARE(line.count(u", "_s), 5);

        // The next question is another one, and its cards are dealt anew.
        const int before = f.run.currentQuestion;
        f.doc.Objektliste[target].Zustand = lw::ExerciseState::SolvedTick;
        f.control.NextQuery();
        QVERIFY(f.run.currentQuestion != before);
        const int next = f.run.queries[f.run.currentQuery].target;
        QCOMPARE(f.doc.Objektliste[next].Zustand, Open);
        QVERIFY(std::any_of(f.run.cards.cbegin(), f.run.cards.cend(),
                            [next](const auto& c) { return c.visible && c.object == next; }));
    }

    void repeatAsksOnlyWhatFailedAtFirst()
    {
        FreeDoc f;
        QVERIFY(f.start());
        // What the checking of the first run left behind.
        f.doc.Objektliste[f.bravo].ZielFehler = 2;
        f.doc.Objektliste[f.delta].KartenFehler = 1;
        f.run.endState = lw::EndState::Finished;

        QVERIFY(f.start(1));
        QCOMPARE(f.doc.Objektliste[f.bravo].Zustand, Open);
        QCOMPARE(f.doc.Objektliste[f.delta].Zustand, Open);
        for (int o : {f.alpha, f.charlie, f.picture})
            QCOMPARE(f.doc.Objektliste[o].Zustand, Neutral);
        QCOMPARE(Sorted(f.cards()), Sorted(QList<int>{f.bravo, f.delta}));
        QCOMPARE(f.run.askedCount, 2);
        QCOMPARE(f.run.totalCount, 5);
        QCOMPARE(f.run.openCount, 2);
        // Counters start again, so the next repetition asks what fails in this one.
        QCOMPARE(f.doc.Objektliste[f.bravo].ZielFehler, 0);
        QCOMPARE(f.doc.Objektliste[f.delta].KartenFehler, 0);

        // Nothing failed in the repetition: a further one finds nothing to ask.
        f.run.endState = lw::EndState::Finished;
        QVERIFY(!f.start(1));
        QCOMPARE(f.messages.texts().last(), u"Dieses Dokument enthält keine Abfrageobjekte."_s);
    }

    void wrongWordsAreCardsWithoutTarget_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("entries");
        QTest::newRow("all at once") << 0 << 4;
        QTest::newRow("one card at a time") << 1 << 2;
        QTest::newRow("one position at a time") << 2 << 4;
    }
    void wrongWordsAreCardsWithoutTarget()
    {
        QFETCH(int, modus);
        QFETCH(int, entries);
        RunFixture f(1);
        f.doc.Header.DokUnterTyp = lw::kUnterTypLueckentextFalschwoerter;
        f.add(lw::kTypLueckenfeld, u"Haus"_s, 0.1, 0.1);
        const int wrong1 = f.add(lw::kTypFalschesWort, u"Maus"_s);
        f.add(lw::kTypLueckenfeld, u"Garten"_s, 0.5, 0.1);
        f.add(lw::kTypFalschesWort, u"Karten"_s);
        f.host.options.AbfrageModus = modus;
        f.host.options.Zuordnungsziele = 0;
        QVERIFY(f.start());
        QCOMPARE(f.run.queries.size(), entries);
        QCOMPARE(f.run.wrongWordCount, 2);
        QCOMPARE(f.run.askedCount, 2);
        QCOMPARE(f.run.openCount, 2);
        const auto targets = f.targets();
        QCOMPARE(targets.count(-1), entries - 2);
        if (entries == 4) {
            QVERIFY(f.cards().contains(wrong1));
            // Targets sorted by position leave the entries without one at the end.
            QCOMPARE(targets.mid(2), (QList<int>{-1, -1}));
            QCOMPARE(f.doc.Objektliste[targets[0]].Nummer, 1);
            QCOMPARE(f.doc.Objektliste[targets[1]].Nummer, 2);
        }
        if (modus == 2)
            QVERIFY(f.run.currentTarget >= 0);
    }

    void textInputAddsOkAndAsksTypedKindsInDocumentOrder()
    {
        FreeDoc f;
        f.host.options.AbfrageModus = 3;
        const int gap = f.add(lw::kTypLueckenfeld, u"Lücke"_s, 0.0, 0.0);
        QVERIFY(f.start());
        QCOMPARE(f.cards(), (QList<int>{f.delta, f.alpha, f.charlie, f.bravo, gap}));
        QCOMPARE(f.doc.Objektliste[f.picture].Zustand, Neutral);
        QVERIFY(f.run.cards.isEmpty());
        const auto okButtons = [&f] {
            QStringList out;
            for (const auto& o : f.doc.Objektliste)
                if (o.Typ == lw::kTypWeiterButton)
                    out.append(o.Text);
            return out;
        };
        QCOMPARE(okButtons(), QStringList{u"OK"_s});
        f.messages.answers = {lw::Messages::Answer::Yes};
        QVERIFY(f.control.AbortExercise());
        QVERIFY(f.start());
        QCOMPARE(okButtons(), QStringList{u"OK"_s});
    }

    void pupilNameIsAskedWhenTheSettingSaysSo_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("off") << false << u"Ina"_s << QString();
        QTest::newRow("on") << true << u"Ina"_s << u"Ina"_s;
        QTest::newRow("too long") << true << QString(40, u'x') << QString(30, u'x');
    }
    void pupilNameIsAskedWhenTheSettingSaysSo()
    {
        QFETCH(bool, ask);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        FreeDoc f;
        f.run.pupilName = u"vorher"_s;
        f.host.askName = ask;
        f.host.typedName = typed;
        QVERIFY(f.start());
        QCOMPARE(f.run.pupilName, name);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::newRow("network participation")
            << u"participation"_s
            << u"Die aktuelle Netzwerk-Übung muss zunächst beendet werden, um eine eigene Übung "
               "starten zu können."_s;
        QTest::newRow("network initiated")
            << u"initiated"_s
            << u"Auf diesem Rechner wurde eine Netzwerk-Übung initiiert, die zuerst beendet "
               "werden muss. Daher kann im Moment keine eigene Übung gestartet werden."_s;
        QTest::newRow("exercise running")
            << u"running"_s
            << u"Die aktuelle Übung ist noch nicht beendet.\r\nWählen Sie \"Übung abbrechen\", "
               "um die aktuelle Übung vorzeitig abzubrechen."_s;
        QTest::newRow("object editor")
            << u"editor"_s << u"Bitte zuerst den Beschriftungseditor schließen."_s;
        QTest::newRow("no query") << u"empty"_s
                                  << u"Dieses Dokument enthält keine Abfrageobjekte."_s;
        QTest::newRow("only wrong words")
            << u"wrongwords"_s << u"Dieses Dokument enthält keine Abfrageobjekte."_s;
        QTest::newRow("dialog cancelled") << u"cancel"_s << QString();
    }
    void refusals()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        FreeDoc f;
        if (situation == u"running") {
            QVERIFY(f.start());
            f.run.queries.clear();
        }
        f.host.participation = situation == u"participation";
        f.host.initiated = situation == u"initiated";
        f.host.editorOpen = situation == u"editor";
        f.host.dialogAccepts = situation != u"cancel";
        if (situation == u"empty" || situation == u"wrongwords") {
            f.doc.ClearObjects();
            f.add(lw::kTypFixeBeschriftung, u"nur Text"_s);
        }
        if (situation == u"wrongwords") {
            f.doc.Header.DokTyp = lw::kDokTypLueckentext;
            f.doc.Header.DokUnterTyp = lw::kUnterTypCTestFalschwoerter;
            f.add(lw::kTypFalschesWort, u"falsch"_s);
        }
        const bool wasRunning = f.run.exerciseView;
        QVERIFY(!f.control.StartExercise(true, 0, lw::RunKind::Individual));
        QCOMPARE(f.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // A refused start leaves the window as it was.
        QCOMPARE(f.run.exerciseView, wasRunning);
        QVERIFY(wasRunning || f.run.queries.isEmpty());
    }

    void networkRunsPassTheirOwnRefusal()
    {
        FreeDoc f;
        f.host.participation = true;
        QVERIFY(f.control.StartExercise(false, 0, lw::RunKind::NetworkParticipant));
        QCOMPARE(f.run.kind, lw::RunKind::NetworkParticipant);
        QVERIFY(f.messages.entries.isEmpty());
    }

    void abortAsksWhileTheRunIsUnfinished_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the run") << false;
        QTest::newRow("Yes ends it") << true;
    }
    void abortAsksWhileTheRunIsUnfinished()
    {
        QFETCH(bool, yes);
        FreeDoc f;
        const int covered = f.add(lw::kTypFixeBeschriftung, u"verdeckt"_s);
        QVERIFY(f.start());
        f.doc.Objektliste[f.alpha].Zustand = lw::ExerciseState::SolvedTick;
        f.messages.answers = {yes ? lw::Messages::Answer::Yes : lw::Messages::Answer::No};
        QCOMPARE(f.control.AbortExercise(), yes);
        QCOMPARE(f.messages.texts(),
                 QStringList{
                     u"Die aktuelle Übung ist noch nicht beendet.\r\nÜbung wirklich abbrechen?"_s});
        QCOMPARE(f.messages.entries[0].kind, lwtest::RecordingMessages::Entry::Kind::Question);
        QCOMPARE(f.run.exerciseView, !yes);
        QCOMPARE(f.run.cards.isEmpty(), yes);
        QCOMPARE(f.doc.Objektliste[f.alpha].Zustand, yes ? Neutral : lw::ExerciseState::SolvedTick);
        QCOMPARE(f.doc.Objektliste[f.bravo].Zustand, yes ? Neutral : Open);
        QCOMPARE(f.doc.Objektliste[covered].Zustand, lw::kZustandVerdeckt);
    }

    void finishedRunIsLeftWithoutQuestion()
    {
        FreeDoc f;
        QVERIFY(f.start());
        f.run.endState = lw::EndState::Finished;
        QVERIFY(f.control.CanLeaveExercise());
        QVERIFY(f.control.AbortExercise());
        QVERIFY(f.messages.entries.isEmpty());
        QVERIFY(!f.run.exerciseView);
        QCOMPARE(f.run.endState, lw::EndState::Finished);
    }
};

QTEST_GUILESS_MAIN(TestExerciseRun)
#include "tst_exerciserun.moc"
