// The Document's own operations: defaults, type names and margins, adding and
// deleting objects, and the two questions that guard bulk deletions.
#include "document/document.h"
#include "support/recordingmessages.h"
#include "testhost.h"

#include <QTest>

using lwtest::RecordingMessages;
using Answer = lw::Messages::Answer;

class tst_Document : public QObject {
    Q_OBJECT

private slots:
    void newDocumentDefaults()
    {
        lw::Document doc;
        doc.Header.DokTyp = lw::kDokTypMultipleChoice;
        doc.Header.Titel = QStringLiteral("alt");
        doc.Header.Zellen[2][3].Bild = QImage(2, 2, QImage::Format_RGB32);
        doc.Header.Gitter[4][4] = QStringLiteral("X");
        doc.Header.FeldHtgdCol = 0;
        doc.Header.Geaendert = true;
        // NewDocument resets the header, including type, title, cell pictures, grid, colours and
        // the changed flag. It takes the page ratio kind, width and height from its argument.
        doc.NewDocument({0, 4, 3});
        const lw::HeaderDataTyp& h = doc.Header;
        QCOMPARE(h.DokTyp, 0);
        QCOMPARE(h.Titel, QString());
        QCOMPARE(h.DokVersion, QStringLiteral("1.00"));
        QCOMPARE(h.EinrueckRand, lw::RandTyp{});
        QCOMPARE(h.MinLuecke, 3);
        QCOMPARE(h.BasisbildDeck, 100);
        QCOMPARE(h.Zielpunktgroesse, 100);
        QCOMPARE(h.LueckenTabelleZeilen, 5);
        QCOMPARE(h.LueckenTabelleSpalten, 2);
        QCOMPARE(h.ABAufgabe, QStringLiteral("Aufgabe: Fülle die freien Felder aus!"));
        QVERIFY(h.Zellen[2][3].Bild.isNull());
        QCOMPARE(h.Gitter[4][4], QString());
        // These colours are fixed defaults; the 0 set before the reset is gone.
        QCOMPARE(h.FeldHtgdCol, 0xF0F0F0);
        QCOMPARE(h.BeschreibungTitelCol, 0xC0);
        QVERIFY(!h.Geaendert);
        QCOMPARE(h.Anordnung.SeitRatioArt, 0);
        QCOMPARE(h.Anordnung.SeitRatioBreite, 4);
        QCOMPARE(h.Anordnung.SeitRatioHoehe, 3);
        QCOMPARE(h.Anordnung.BildGroesse, 100.0);
        QCOMPARE(h.Anordnung.BildPosX, 50.0);
        // Column colours repeat every five columns; every column starts half opaque.
        QCOMPARE(h.SpaltenHtgd[0].Farbe, 0xBEFF7F);
        QCOMPARE(h.SpaltenHtgd[4].Farbe, 0xFF7FBE);
        QCOMPARE(h.SpaltenHtgd[5].Farbe, 0xBEFF7F);
        QCOMPARE(h.SpaltenHtgd[11].Farbe, 0xBF7FFF);
        QCOMPARE(h.SpaltenHtgd[11].Deckkraft, 50);
    }

    void typeNames_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("unter");
        QTest::addColumn<QString>("name");
        // Type 0 has one name whatever the subtype.
        QTest::newRow("0") << 0 << 3 << QStringLiteral("Freie Text-Bild-/Bild-Text-Zuordnung");
        QTest::newRow("1/0") << 1 << 0 << QStringLiteral("Lückentext");
        QTest::newRow("1/1") << 1 << 1
                             << QStringLiteral("Tabellarische Text-Bild-/Bild-Text-Zuordnung");
        QTest::newRow("1/2") << 1 << 2 << QStringLiteral("C-Test");
        QTest::newRow("1/3") << 1 << 3 << QStringLiteral("Lückentext mit Falschwörtern");
        QTest::newRow("1/4") << 1 << 4 << QStringLiteral("C-Test mit Falschwörtern");
        // Subtypes of type 1 outside 1 to 4 get the same name as subtype 0.
        QTest::newRow("1/9") << 1 << 9 << QStringLiteral("Lückentext");
        QTest::newRow("1/-1") << 1 << -1 << QStringLiteral("Lückentext");
        QTest::newRow("2") << 2 << 0 << QStringLiteral("Einzelfragen");
        QTest::newRow("3") << 3 << 0 << QStringLiteral("Multiple-Choice-Fragen");
        QTest::newRow("4") << 4 << 0 << QStringLiteral("Cluster-Übung");
        QTest::newRow("5") << 5 << 0 << QStringLiteral("Über-Kreuz-Zuordnung");
        QTest::newRow("6") << 6 << 0 << QStringLiteral("Kreuzworträtsel");
        // Types outside 0 to 6 have no name.
        QTest::newRow("7") << 7 << 0 << QString();
        QTest::newRow("-1") << -1 << 0 << QString();
    }

    void typeNames()
    {
        QFETCH(int, typ);
        QFETCH(int, unter);
        QFETCH(QString, name);
        QCOMPARE(lw::TypeName(typ, unter), name);
    }

    void defaultMargins_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<lw::RandTyp>("margins");
        QTest::newRow("0") << 0 << lw::RandTyp{0, 0, 0, 0};
        // Each margin set is four fractions of the page; types outside 1 to 6 get all zeros, like
        // type 0.
        QTest::newRow("1") << 1 << lw::RandTyp{0.035, 0.01, 0.035, 0.0};
        QTest::newRow("2") << 2 << lw::RandTyp{0.1, 0.165, 0.05, 0.195};
        QTest::newRow("3") << 3 << lw::RandTyp{0.05, 0.04, 0.05, 0.045};
        QTest::newRow("4") << 4 << lw::RandTyp{0.035, 0.03, 0.035, 0.03};
        QTest::newRow("5") << 5 << lw::RandTyp{0.035, 0.03, 0.035, 0.03};
        QTest::newRow("6") << 6 << lw::RandTyp{0.035, 0.035, 0.035, 0.035};
        QTest::newRow("99") << 99 << lw::RandTyp{0, 0, 0, 0};
    }

    void defaultMargins()
    {
        QFETCH(int, typ);
        QFETCH(lw::RandTyp, margins);
        QCOMPARE(lw::DefaultMargins(typ), margins);
    }

    void pointKinds()
    {
        // Every type from −1 to 100 is checked, so exactly 2, 4 and 5 count as points in that
        // range.
        for (int typ = -1; typ <= 100; ++typ)
            QCOMPARE(lw::IsPoint(typ), typ == 2 || typ == 4 || typ == 5);
    }

    void addObjectDefaults()
    {
        lw::Document doc;
        doc.Header.TextCol = 0x0000FF;
        // AddObject returns the new object's index in Objektliste, starting at 0.
        const int label = doc.AddObject(lw::kTypAbfrageBeschriftung, 1, QStringLiteral("Wort"), 2, 0.1, 0.2, 0.3, 0.4, 5);
        const int point =
            doc.AddObject(lw::kTypLink, 2, QStringLiteral("http://x"), 0, 0.5, 0.5, 0.5, 0.5, -1);
        QCOMPARE(label, 0);
        QCOMPARE(point, 1);
        const lw::ObjDataTyp& l = doc.Objektliste.at(label);
        // A new object takes its colour from the header's TextCol.
        QCOMPARE(l.Farbe, 0x0000FF);
        QCOMPARE(l.HDeck, 0);
        QCOMPARE(l.Zustand, -1);
        QCOMPARE(l.Nummer, -1);
        QCOMPARE(l.FrageNummer, 5);
        QCOMPARE(l.Sx, 0.1);
        QCOMPARE(l.Ky, 0.4);
        QCOMPARE(l.HFarbe, 0xFFFFFF);
        QCOMPARE(l.LinieDicke, 1);
        QCOMPARE(l.BildDeck, 100);
        QCOMPARE(l.Rahmen.Unten, -1.0);
        QCOMPARE(l.MaxBreite, -1.0);
        QVERIFY(l.Aktiv);
        // HDeck starts at 0 for the label but at 100 for the link, so this default depends on the
        // type.
        QCOMPARE(doc.Objektliste.at(point).HDeck, 100);
    }

    void deleteObjectMovesLaterOnesDown()
    {
        lw::Document doc;
        for (int i = 0; i < 5; ++i) {
            const int k = doc.AddObject(lw::kTypFixesBild, 1, QStringLiteral("o%1").arg(i), 0, 0, 0, 0, 0, -1);
            // Each picture is one pixel wider than the one before, so the widths show which object
            // ended up where.
            doc.Objektliste[k].Bild = QImage(i + 1, 1, QImage::Format_RGB32);
        }
        // Deleting index 2 shifts the later objects down by one, and their pictures move with
        // them.
        doc.DeleteObject(2);
        QCOMPARE(doc.Objektliste.size(), 4);
        QCOMPARE(doc.Objektliste.at(2).Text, QStringLiteral("o3"));
        QCOMPARE(doc.Objektliste.at(3).Text, QStringLiteral("o4"));
        QCOMPARE(doc.Objektliste.at(2).Bild.width(), 4);
        QCOMPARE(doc.Objektliste.at(3).Bild.width(), 5);
        // With four objects left, index 4 is one past the end.
        doc.DeleteObject(4); // out of range: nothing happens
        doc.DeleteObject(-1);
        QCOMPARE(doc.Objektliste.size(), 4);
    }

    void deleteAuthoredObjects_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("yes") << Answer::Yes << 2;
        QTest::newRow("no") << Answer::No << 5;
    }

    void deleteAuthoredObjects()
    {
        QFETCH(Answer, answer);
        QFETCH(int, left);
        lw::Document doc;
        doc.Header.DokTyp = lw::kDokTypMultipleChoice;
        // Of these five types only 20 and 21 stay after a yes, leaving 2 of the 5.
        for (int typ : {20, 0, 21, 7, 2})
            doc.AddObject(typ, 1, QString(), 0, 0, 0, 0, 0, -1);
        RecordingMessages msgs;
        msgs.answers = {answer};
        TestHost host;
        // The result is true only after a yes; the same single question is asked in either case.
        QCOMPARE(doc.DeleteAuthoredObjects(msgs, host), answer == Answer::Yes);
        QCOMPARE(msgs.texts(),
                 QStringList{QStringLiteral(
                     "Wirklich alle Beschriftungs- und Bildobjekte sowie Infopunkte löschen?\r\n"
                     "Ggf. vorhandene Inhalte eines anderen Dokumententyps (wie Lückentext, "
                     "Einzelfragen, Multiple-Choice-Fragen, etc.) bleiben erhalten.")});
        QCOMPARE(doc.Objektliste.size(), left);
        QCOMPARE(doc.Header.Geaendert, answer == Answer::Yes);
        if (answer == Answer::Yes) {
            // The questions stay, and the layout rebuilds its navigation around them.
            QCOMPARE(doc.Objektliste.at(0).Typ, 20);
            QCOMPARE(doc.Objektliste.at(1).Typ, 21);
            // "layout:3:1" is runLayout on the multiple-choice type with create true, followed by
            // one redraw; after a no, the host is not called at all.
            QCOMPARE(host.calls,
                     (QStringList{QStringLiteral("layout:3:1"), QStringLiteral("redraw")}));
        } else {
            QVERIFY(host.calls.isEmpty());
        }
    }

    void deleteAuthoredObjectsWithNoObjects()
    {
        lw::Document doc;
        RecordingMessages msgs;
        TestHost host;
        // With no objects there is nothing to ask, so one information message takes the place of
        // the question and the result is false.
        QVERIFY(!doc.DeleteAuthoredObjects(msgs, host));
        QCOMPARE(msgs.entries.size(), 1);
        QCOMPARE(msgs.entries.at(0).kind, lwtest::RecordingMessages::Entry::Kind::Information);
        QCOMPARE(msgs.entries.at(0).text,
                 QStringLiteral("Es sind keine zu löschenden Objekte vorhanden."));
    }

    void clearBasisbildFillsWithTheBackground()
    {
        lw::Document doc;
        doc.Header.HtgdCol = 0x0000FF; // red in the Windows byte order
        doc.Basisbild = QImage(50, 50, QImage::Format_ARGB32);
        const QImage start(30, 20, QImage::Format_RGB32);
        RecordingMessages msgs;
        // The first call gets No and keeps the 50 by 50 picture; the second call gets Yes.
        msgs.answers = {Answer::No, Answer::Yes};
        QVERIFY(!doc.ClearBasisbild(msgs, start));
        QCOMPARE(doc.Basisbild.width(), 50);
        QVERIFY(doc.ClearBasisbild(msgs, start));
        // texts().at(1) is the question of the second call.
        QCOMPARE(msgs.texts().at(1), QStringLiteral("Basisbild wirklich löschen?"));
        // The cleared picture takes the size of the start picture, not the old 50 by 50.
        QCOMPARE(doc.Basisbild.size(), QSize(30, 20));
        // HtgdCol is read as 0x00BBGGRR, so 0x0000FF fills the picture with red.
        QCOMPARE(doc.Basisbild.pixel(29, 19), qRgb(255, 0, 0));
    }

    void presence()
    {
        lw::Document doc;
        // A new empty document is not present; a set subtype alone, or a single object, makes it
        // present.
        QVERIFY(!doc.IsPresent());
        doc.Header.DokUnterTyp = lw::kUnterTypCTest;
        QVERIFY(doc.IsPresent());
        doc.NewDocument();
        doc.AddObject(lw::kTypFixeBeschriftung, 1, QString(), 0, 0, 0, 0, 0, -1);
        QVERIFY(doc.IsPresent());
    }
};

QTEST_GUILESS_MAIN(tst_Document)
#include "tst_document.moc"
