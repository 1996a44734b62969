/*
 * Widget tests for the worksheet dialog TArbeitsblattForm. They cover opening it from the exercise
 * window's menu and the question asked when the title box is unticked. They also cover reading and
 * resetting the options string, export by file extension, the preview panel's size, and how it
 * shrinks thin lines. Forms built directly get a RecordingMessages, which supplies scripted
 * answers and records the texts and errors shown. Activate loads a document before the form is
 * inspected.
 */
#include "common/modalscript.h"
#include "exercise/exercisewindow.h"

#include "common/ui/tnumeditq.h"
#include "common/ui/tradiogroup2.h"
#include "worksheet/ui/tarbeitsblattform.h"
#include "worksheet/ui/worksheetcommands.h"
#include "worksheet/ui/worksheetpreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

template <typename T> T* child(QWidget& w, const QString& name)
{
    // The warning names a missing widget before the caller uses the null result, so a renamed
    // widget shows its name in the log.
    T* found = w.findChild<T*>(name);
    if (!found)
        qWarning("no %s", qPrintable(name));
    return found;
}

lw::Document plainDocument()
{
    // The document gets a white 600x400 base picture, so the dialog has a picture to place and
    // fit.
    lw::Document doc;
    doc.NewDocument();
    QImage base(600, 400, QImage::Format_RGB32);
    base.fill(Qt::white);
    doc.SetBasisbild(base);
    return doc;
}

} // namespace

class TestArbeitsblattForm : public QObject {
    Q_OBJECT

private slots:
    // The menu item and the tool button open the dialog; closing it stores the task
    // and the options string; opening it again keeps the options.
    void theMenuOpensTheDialogAndClosingStoresTheOptions()
    {
        lwtest::ExerciseWindow window;
        QAction* item = window.form->action(u"Arbeitsblatterstellen1"_s);
        QVERIFY(item);
        QCOMPARE(item->text(), u"&Arbeitsblatt erstellen..."_s);
        auto* datei = window.form->findChild<QMenu*>(u"DateiMenu"_s);
        QVERIFY(datei->actions().contains(item));
        QVERIFY(window.form->findChild<QWidget*>(u"ABBtn"_s));

        lw::Document& doc = window.form->state().document();
        doc.Header.Titel = u"Bäume"_s;
        // Clearing the options string makes the dialog start from its defaults, such as 110 %,
        // which the first step checks.
        doc.Header.Arbeitsblatt.clear();
        QSize previewSize;
        // The first step runs at the first opening and the second at the reopening, as the played
        // counts after each trigger check.
        lwtest::ModalScript<lw::TArbeitsblattForm> script({
            [&](lw::TArbeitsblattForm& form) {
                QCOMPARE(form.windowTitle(), u"Arbeitsblatt"_s);
                QCOMPARE(child<QLineEdit>(form, u"TitelEdit"_s)->text(), u"Bäume"_s);
                QVERIFY(child<QWidget>(form, u"Typ0Pan"_s)->isVisible());
                QVERIFY(!child<QWidget>(form, u"Typ1Pan"_s)->isVisible());
                QVERIFY(!child<QWidget>(form, u"Typ2Pan"_s)->isVisible());
                QVERIFY(child<QWidget>(form, u"KaestchengroessePan"_s)->isVisible());
                QCOMPARE(child<QComboBox>(form, u"KaestchengroesseCombo"_s)->currentText(),
                         u"110 %"_s);
                // frame is read before the orientation change, so it holds the upright size that
                // is compared after the dialog closes.
                previewSize = form.page().frame;
                child<QPlainTextEdit>(form, u"AufgMemo"_s)->setPlainText(u"Benenne die Bäume!"_s);
                child<QComboBox>(form, u"KaestchengroesseCombo"_s)->setCurrentText(u"150 %"_s);
                child<lw::TRadioGroup2>(form, u"OrientRadio"_s)->SetItemIndex(1);
                // After OrientRadio index 1, the sheet is wider than it is high.
                QCOMPARE(form.page().sheet, QSize(1625, 1000));
                form.accept();
            },
            [&](lw::TArbeitsblattForm& form) {
                QCOMPARE(child<QComboBox>(form, u"KaestchengroesseCombo"_s)->currentText(),
                         u"150 %"_s);
                form.accept();
            },
        });
        item->trigger();
        QCOMPARE(script.played, 1);
        QCOMPARE(previewSize, QSize(1001, 1625));
        QCOMPARE(doc.Header.ABAufgabe, u"Benenne die Bäume!"_s);
        // Only the ends of the stored string are checked: it must start with the box size text
        // picked above. The middle fields are left alone.
        QVERIFY(doc.Header.Arbeitsblatt.startsWith(u"150 %|"_s));
        QVERIFY(doc.Header.Arbeitsblatt.endsWith(u"|1|"_s));
        // The reopening finds 150 % because it is taken from the stored string, not from the
        // default.
        item->trigger();
        QCOMPARE(script.played, 2);
    }

    // Unticking "Titel des Dokuments verwenden" asks before emptying the title.
    void untickingTheTitleAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void untickingTheTitleAsks()
    {
        QFETCH(bool, yes);
        lwtest::RecordingMessages messages;
        messages.answers = {yes ? lw::Messages::Answer::Yes : lw::Messages::Answer::No};
        lw::TArbeitsblattForm form(messages);
        lw::Document doc = plainDocument();
        doc.Header.Titel = u"Titel"_s;
        form.Activate(doc, {});
        auto* check = child<QCheckBox>(form, u"TitelCheck"_s);
        check->click();
        // Exactly one question is asked, whatever the answer.
        QCOMPARE(messages.texts(), QStringList{u"Titelzeile ganz entfernen?"_s});
        QCOMPARE(child<QLineEdit>(form, u"TitelEdit"_s)->text(), yes ? QString() : u"Titel"_s);
        // Ticking again brings the document title back in both rows, even after Yes emptied the
        // field.
        check->click();
        QCOMPARE(child<QLineEdit>(form, u"TitelEdit"_s)->text(), u"Titel"_s);
    }

    // A document's options string is taken at opening and by "Zurücksetzen"; changing
    // the orientation fits the picture afresh, which the size field shows.
    void optionsStringAndFreshFit()
    {
        lwtest::RecordingMessages messages;
        lw::TArbeitsblattForm form(messages);
        lw::Document doc = plainDocument();
        doc.Header.DokTyp = lw::kDokTypLueckentext;
        doc.Header.Lueckentext = u"Ein <<Text>>."_s;
        // options() is expected to yield boxSize 2, fontAdjust 2 and pictureSize 50 from this
        // string.
        doc.Header.Arbeitsblatt = u"70 %|0|2|1|1|0.0|1.0|50.0|0|0|"_s;
        form.Activate(doc, {});
        QCOMPARE(form.options().boxSize, 2);
        QCOMPARE(form.options().fontAdjust, 2);
        QCOMPARE(form.options().pictureSize, 50.0);
        form.show();
        child<lw::TRadioGroup2>(form, u"OrientRadio"_s)->SetItemIndex(1);
        // The new fit for landscape makes the picture larger than the stored 50 and puts it at the
        // top, pictureY 0.
        QVERIFY(form.options().pictureSize > 50.0);
        QCOMPARE(form.options().pictureY, 0.0);
        // Zurücksetzen rereads the document's string, which undoes both the fit and the
        // orientation.
        form.ResetBtnClick();
        QCOMPARE(form.options().pictureSize, 50.0);
        QCOMPARE(form.options().landscape, false);
        form.hide();
    }

    // Export writes by the extension, in any case; another extension writes nothing.
    void exportChecksTheExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::newRow("X.WMF") << u"X.WMF"_s << true;
        QTest::newRow("blatt.emf") << u"blatt.emf"_s << true;
        QTest::newRow("x.txt") << u"x.txt"_s << false;
    }
    void exportChecksTheExtension()
    {
        QFETCH(QString, name);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        lwtest::RecordingMessages messages;
        lw::TArbeitsblattForm form(messages);
        lw::Document doc = plainDocument();
        form.Activate(doc, {});
        // The asker stands in for the file dialog, so each row writes its own name inside a fresh
        // temporary directory.
        form.setExportPathAsker([&](QWidget*) { return path; });
        form.SaveBtnClick();
        QCOMPARE(QFile::exists(path), written);
        QCOMPARE(messages.errors(),
                 written ? QStringList{}
                         : QStringList{u"Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung."_s});
        if (name == u"X.WMF"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The uppercase .WMF row must start with the same four bytes that the command-line
            // tool's WMF output is checked for.
            QCOMPARE(file.read(4), QByteArray("\xD7\xCD\xC6\x9A", 4));
        }
    }

    void previewKeepsThePageProportions_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("panel");
        // In the high box the width limits: 416 - 16 = 400, and (400 - 40) * 2600 / 1600 + 40 =
        // 625. In the low box the height limits instead: 641 - 16 = 625, which gives the same 400
        // by the same ratio.
        QTest::newRow("upright, high box") << QSize(416, 2000) << false << QSize(400, 625);
        QTest::newRow("upright, low box") << QSize(600, 641) << false << QSize(400, 625);
        // (840 - 40) * 1600 / 2600 + 40 = 532.3
        QTest::newRow("landscape") << QSize(856, 2000) << true << QSize(840, 532);
    }
    void previewKeepsThePageProportions()
    {
        QFETCH(QSize, box);
        QFETCH(bool, landscape);
        QFETCH(QSize, panel);
        QCOMPARE(lw::WorksheetPreview::PanelSize(box, landscape), panel);
    }

    // A page of thin lines shown at less than half its size: every line still shows.
    void thinLinesSurviveThePreview()
    {
        QImage page(1001, 1625, QImage::Format_RGB32);
        page.fill(Qt::white);
        QList<int> rows;
        // Rows run 23 pixels apart from 40 up to 1581, 68 in all. At the 0.4 scale below they land
        // about 9 pixels apart, so the 5-pixel window at each row sees only its own line.
        for (int y = 40; y < 1600; y += 23)
            rows.append(y);
        for (int y : std::as_const(rows))
            for (int x = 100; x < 900; ++x)
                page.setPixel(x, y, qRgb(0, 0, 0));
        lw::WorksheetPagePanel panel;
        // The panel is the 400x650 page area plus 40 pixels, which the sampling treats as a
        // 20-pixel margin on each side.
        panel.resize(400 + 40, 650 + 40);
        panel.setPage(page);
        const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double scale = 650.0 / 1625.0;
        for (int y : std::as_const(rows)) {
            // For example, y = 63 maps to 20 + int(25.2) = 45, and pixels 43 to 47 are checked.
            // Column 220 lies at page x 500, inside the drawn span of 100 to 899.
            const int at = 20 + int(y * scale);
            int darkest = 255;
            for (int dy = -2; dy <= 2; ++dy)
                darkest = std::min(darkest, qGray(shown.pixel(220, at + dy)));
            // A grey below 235 shows the line was not averaged away into the white.
            QVERIFY2(darkest < 235, qPrintable(u"line %1: %2"_s.arg(y).arg(darkest)));
        }
    }
};

QTEST_MAIN(TestArbeitsblattForm)
#include "tst_arbeitsblattform.moc"
