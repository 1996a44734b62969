// The cloze editor as the author uses it: the gap commands on the memo, the grid with
// its hidden cells and picture panel, the generator, margin and wrong-word dialogs, text
// files, and OK and the discard question.
#include "../common/modalscript.h"
#include "common/ui/tnumeditq.h"
#include "document/document.h"
#include "document/fileerrors.h"
#include "document/ui/tbilderpasswortform.h"
#include "editors/ui/bildkonfigpanel.h"
#include "editors/ui/cellgrideditor.h"
#include "editors/ui/tautolueckeform.h"
#include "editors/ui/tlueckeditform.h"
#include "editors/ui/tlueckfalschwoerterform.h"
#include "editors/ui/traenderform.h"
#include "platform/ui/cp1252fields.h"
#include "support/recordingmessages.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QtTest>

using namespace Qt::StringLiterals;
using Answer = lw::Messages::Answer;
Q_DECLARE_METATYPE(lw::Messages::Answer)

namespace {

// A cloze document of the given subtype on a blank 870×609 base with the cloze default margins.
lw::Document ClozeDocument(qint32 subtype)
{
    lw::Document doc;
    doc.NewDocument();
    doc.SetBasisbild(QImage(870, 609, QImage::Format_RGB32));
    doc.Header.DokTyp = lw::kDokTypLueckentext;
    doc.Header.DokUnterTyp = subtype;
    doc.Header.EinrueckRand = lw::DefaultMargins(lw::kDokTypLueckentext);
    return doc;
}

// The anchor goes to from and the cursor to to, so from == to leaves an empty selection at the
// caret.
void Select(QPlainTextEdit* memo, int from, int to)
{
    QTextCursor c = memo->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
}

// QVERIFY returns from this helper early when the item is missing. activated is emitted by hand
// because setCurrentIndex alone does not emit it, and the form reacts to activated.
void Choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Adds one for each object of the gap type; the comparison yields 0 or 1.
int GapCount(const lw::Document& doc)
{
    int n = 0;
    for (const lw::ObjDataTyp& o : doc.Objektliste)
        n += o.Typ == lw::kTypLueckenfeld;
    return n;
}

} // namespace

class TestTLueckEditForm : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a new form, which holds references to the messages and the password form.
    void init()
    {
        m_messages = std::make_unique<lwtest::RecordingMessages>();
        m_passwords = std::make_unique<lw::TBilderPasswortForm>();
        m_form = std::make_unique<lw::TLueckEditForm>(*m_messages, *m_passwords);
    }
    // The form goes first because it refers to the other two; m_messages is replaced by the next
    // init.
    void cleanup()
    {
        m_form.reset();
        m_passwords.reset();
    }

    void gapCommandsWorkOnTheSelectionAndKeepIt()
    {
        lw::Document doc = ClozeDocument(lw::kUnterTypLueckentext);
        doc.Header.Lueckentext = u"Die Sonne geht im Osten. Dann"_s;
        m_form->Load(doc);
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QPlainTextEdit* memo = m_form->memo1();
        memo->setFocus();
        // Positions 17 to 25 are the word with its surrounding space and full stop. The gap wraps
        // only the word, and the selection grows by the four bracket characters.
        Select(memo, 17, 25); // " Osten. "
        // The shortcut, so the memo keeps the focus and the selection.
        QTest::keyClick(memo, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), u"Die Sonne geht im <<Osten>>. Dann"_s);
        QCOMPARE(memo->textCursor().selectedText(), u" <<Osten>>. "_s);
        QVERIFY(memo->hasFocus());
        QTest::keyClick(memo, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(memo->toPlainText(), u"Die Sonne geht im Osten. Dann"_s);
        // An empty selection puts an empty gap at the caret.
        Select(memo, 4, 4);
        m_form->SetGap();
        QCOMPARE(memo->toPlainText(), u"Die <<>>Sonne geht im Osten. Dann"_s);
        // Only one pair of brackets comes off each gap: "<<<c>>>" keeps "<c>", and the "|" inside
        // a gap stays.
        memo->setPlainText(u"<<a|b>> <<<c>>>"_s);
        m_form->RemoveAllGaps();
        QCOMPARE(memo->toPlainText(), u"a|b <c>"_s);
        QVERIFY(m_form->button(u"BitBtn24"_s)->toolTip().contains(u"Ctrl+L"_s));
    }

    void gridCommandsNeedAnEnteredCell()
    {
        lw::Document doc = ClozeDocument(lw::kUnterTypTabellarisch);
        doc.Header.Zellen[0][1].Text = u"zwei Wort"_s;
        m_form->Load(doc);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // No cell has been entered yet, so there is no current text and SetGap does nothing.
        QVERIFY(!m_form->currentText());
        m_form->SetGap(); // nothing happens before a cell was entered
        QPlainTextEdit* memo = m_form->grid().memo(0, 1);
        QCOMPARE(memo->objectName(), u"TabLueckMemo0x1"_s);
        memo->setFocus();
        // QTRY because the focus change reaches the form through the event loop.
        QTRY_COMPARE(m_form->currentText(), memo);
        // Positions 5 to 9 select "Wort".
        Select(memo, 5, 9);
        m_form->SetGap();
        QCOMPARE(memo->toPlainText(), u"zwei <<Wort>>"_s);
        // Tab leaves the memo instead of going into it.
        QTest::keyClick(memo, Qt::Key_Tab);
        QVERIFY(!memo->hasFocus());
        QCOMPARE(memo->toPlainText(), u"zwei <<Wort>>"_s);
    }

    // Four columns by two rows, with texts in columns 2 and 3. Going down to 2 columns only hides
    // those cells; going back to 4 shows the same texts. The commit then makes exactly one gap,
    // from "<<vier>>".
    void fewerColumnsAndBackKeepTheHiddenCells()
    {
        lw::Document doc = ClozeDocument(lw::kUnterTypTabellarisch);
        doc.Header.LueckenTabelleSpalten = 4;
        doc.Header.LueckenTabelleZeilen = 2;
        doc.Header.Zellen[1][3].Text = u"<<vier>>"_s;
        doc.Header.Zellen[0][2].Text = u"drei"_s;
        m_form->Load(doc);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QVERIFY(m_form->grid().memo(1, 3)->isVisible());
        Choose(m_form->spalten(), u"2"_s);
        QVERIFY(!m_form->grid().memo(1, 3)->isVisible());
        QVERIFY(!m_form->grid().memo(0, 2)->isVisible());
        Choose(m_form->spalten(), u"4"_s);
        QCOMPARE(m_form->grid().text(1, 3), u"<<vier>>"_s);
        QCOMPARE(m_form->grid().text(0, 2), u"drei"_s);
        const lw::ClozeEdit edit = m_form->CurrentEdit();
        lw::Document stored = doc;
        lw::CommitClozeEdit(stored, edit);
        QCOMPARE(stored.Header.Zellen[1][3].Text, u"<<vier>>"_s);
        QCOMPARE(GapCount(stored), 1);
    }

    // Changing the row count of a plain cloze switches it to the tabular subtype. The memo, the
    // wrong-word button and the gallery button are hidden and the title changes.
    void changingACountSwitchesToTheGrid()
    {
        lw::Document doc = ClozeDocument(lw::kUnterTypLueckentext);
        m_form->Load(doc);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QVERIFY(m_form->memo1()->isVisible());
        QVERIFY(m_form->button(u"FalschwoerterBtn"_s)->isVisible());
        Choose(m_form->zeilen(), u"3"_s);
        QCOMPARE(m_form->subtype(), lw::kUnterTypTabellarisch);
        QVERIFY(!m_form->memo1()->isVisible());
        QVERIFY(m_form->grid().isVisible());
        QVERIFY(!m_form->button(u"FalschwoerterBtn"_s)->isVisible());
        QVERIFY(!m_form->button(u"BilderGalerieBtn"_s)->isVisible());
        QCOMPARE(m_form->windowTitle(), u"Tabellarische Text-/Bild- / Bild-Text-Zuordnung"_s);
        QCOMPARE(m_form->grid().rows(), 3);
    }

    void thePicturePanelKeepsItsCellsSettings()
    {
        lw::Document doc = ClozeDocument(lw::kUnterTypTabellarisch);
        m_form->Load(doc);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        lw::BildKonfigPanel& panel = m_form->panel();
        // A picture kind for a cell without a picture opens the panel at once.
        Choose(m_form->grid().selector(1, 0), u"Bild-Link"_s);
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.cell(), QPoint(0, 1));
        QVERIFY(panel.datei()->isVisible());
        Choose(panel.groesse(), u"55"_s);
        panel.bildKenn()->setText(u"k7"_s);
        panel.datei()->setText(u"blatt.pdf"_s);
        panel.inUebung()->setChecked(true);

        // A file of another kind is refused with the message, and the panel closes.
        panel.fromFilePath(u"/tmp/bild.gif"_s);
        QCOMPARE(m_messages->errors(),
                 QStringList{u"Öffnen fehlgeschlagen wegen ungültiger Dateinamenserweiterung."_s});
        QVERIFY(!panel.isVisible());
        QVERIFY(m_form->grid().picture(1, 0).isNull());

        QTemporaryDir dir;
        // The upper-case .PNG is accepted, so the extension check ignores case. Reopening the
        // panel shows size 55 kept from before.
        const QString png = dir.filePath(u"Bild.PNG"_s);
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(png, "PNG"));
        panel.Open(1, 0);
        QCOMPARE(panel.groesse()->currentText(), u"55"_s);
        panel.fromFilePath(png);
        QVERIFY(!panel.isVisible());
        QCOMPARE(m_form->grid().picture(1, 0).size(), QSize(30, 20));

        const lw::ClozeEdit edit = m_form->CurrentEdit();
        QCOMPARE(edit.cells[1][0].art, lw::kZelleBildLink);
        QCOMPARE(edit.config[1][0].Groesse, 55);
        QCOMPARE(edit.config[1][0].BildKenn, u"k7"_s);
        QCOMPARE(edit.config[1][0].Datei, u"blatt.pdf"_s);
        QCOMPARE(edit.config[1][0].InUebung, 1);
        // The committed link object carries Datei as Text, Groesse as Fsize and InUebung as
        // PunktInUebung.
        lw::CommitClozeEdit(doc, edit);
        bool linked = false;
        for (const lw::ObjDataTyp& o : doc.Objektliste)
            linked = linked || (o.Typ == lw::kTypZelleBildLink && o.Text == u"blatt.pdf"_s &&
                                o.Fsize == 55 && o.PunktInUebung == 1);
        QVERIFY(linked);
    }

    void theDiscardQuestionDecides_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("yes discards") << Answer::Yes << true;
        QTest::newRow("no keeps editing") << Answer::No << false;
    }
    // After the memo has changed, Escape asks the discard question. Yes closes the form and No
    // keeps it open. Either way doc still holds "alt", because the form does not write into the
    // loaded document.
    void theDiscardQuestionDecides()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, closed);
        lw::Document doc = ClozeDocument(lw::kUnterTypLueckentext);
        doc.Header.Lueckentext = u"alt"_s;
        m_form->Load(doc);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->memo1()->setPlainText(u"neu"_s);
        m_messages->answers = {answer};
        QTest::keyClick(m_form->memo1(), Qt::Key_Escape);
        QCOMPARE(m_messages->texts(),
                 QStringList{
                     u"Alle Änderungen werden verworfen. Möchten Sie tatsächlich verwerfen?"_s});
        QCOMPARE(m_form->isVisible(), !closed);
        QCOMPARE(doc.Header.Lueckentext, u"alt"_s);
    }

    // The scripted edit dialog calls Falschwoerter, and the scripted wrong-word dialog then gets
    // two lines. After OK the subtype is the C-test with wrong words, the line breaks are stored
    // as CRLF, and there is one wrong-word object per line.
    void okStoresAndLaysOut()
    {
        lw::Document doc = ClozeDocument(lw::kUnterTypCTest);
        lwtest::ModalScript<lw::TLueckFalschwoerterForm> words({[](lw::TLueckFalschwoerterForm& f) {
            f.memo()->setPlainText(u"Mond\nSterne"_s);
            f.accept();
        }});
        lwtest::ModalScript<lw::TLueckEditForm> edit({[](lw::TLueckEditForm& f) {
            f.memo1()->setPlainText(u"Die Sonne scheint. Der Tag ist hell."_s);
            f.Falschwoerter();
            f.accept();
        }});
        QVERIFY(m_form->Edit(doc));
        QCOMPARE(doc.Header.DokUnterTyp, lw::kUnterTypCTestFalschwoerter);
        QCOMPARE(doc.Header.Fragentext, u"Mond\r\nSterne"_s);
        QCOMPARE(doc.Header.Lueckentext, u"Die Sonne scheint. Der Tag ist hell."_s);
        QVERIFY(doc.Header.Geaendert);
        int wrong = 0;
        for (const lw::ObjDataTyp& o : doc.Objektliste)
            wrong += o.Typ == lw::kTypFalschesWort;
        QCOMPARE(wrong, 2);
    }

    // Starting at word 1 and gapping every second word, each two-word cell gets only its first
    // word gapped, because the count restarts in each cell. The dialog is played once for the
    // whole grid.
    void theAutomaticClozeRunsOnEveryCell()
    {
        lw::Document doc = ClozeDocument(lw::kUnterTypTabellarisch);
        doc.Header.Zellen[0][0].Text = u"eins zwei"_s;
        doc.Header.Zellen[1][1].Text = u"drei vier"_s;
        m_form->Load(doc);
        lwtest::ModalScript<lw::TAutoLueckeForm> script({[](lw::TAutoLueckeForm& f) {
            QCOMPARE(f.abWort()->currentText(), u"1."_s);
            f.periode()->setCurrentText(u"jedes 2."_s);
            f.accept();
        }});
        m_form->AutoLuecke();
        QCOMPARE(script.played, 1);
        // The count starts anew in every cell.
        QCOMPARE(m_form->grid().text(0, 0), u"<<eins>> zwei"_s);
        QCOMPARE(m_form->grid().text(1, 1), u"<<drei>> vier"_s);
    }

    void marginsAreCheckedBeforeTheyAreTaken()
    {
        lw::Document doc = ClozeDocument(lw::kUnterTypLueckentext);
        doc.Header.Lueckentext = u"<<a>>"_s;
        m_form->Load(doc);
        // Values are percentages. First try: top 40 plus bottom 30 is 70, over 60, so it is
        // refused. Second try: top 10 plus bottom 30 is 40, but left −1 is negative, so it is
        // refused. Third try: left 12.5 is accepted. The dialog stays open after each refusal.
        lwtest::ModalScript<lw::TRaenderForm> script({[this](lw::TRaenderForm& f) {
            f.oben()->SetValue(40);
            f.unten()->SetValue(30);
            f.accept();
            QVERIFY(f.isVisible());
            f.oben()->SetValue(10);
            f.links()->SetValue(-1);
            f.accept();
            QVERIFY(f.isVisible());
            f.links()->SetValue(12.5);
            f.accept();
            QCOMPARE(m_messages->errors().size(), 2);
        }});
        m_form->Raender();
        QCOMPARE(m_messages->errors(),
                 (QStringList{u"Oberer und unterer Rand dürfen nicht negativ sein und in der Summe "
                              "maximal 60 % betragen."_s,
                              u"Linker und rechter Rand dürfen nicht negativ sein und in der Summe "
                              "maximal 60 % betragen."_s}));
        // Stored as fractions: 12.5 % becomes 0.125, 10 % becomes 0.1 and 30 % becomes 0.3. They
        // live only in the edit until it is committed.
        const lw::ClozeEdit edit = m_form->CurrentEdit();
        QCOMPARE(edit.margins.Links, 0.125);
        QCOMPARE(edit.margins.Oben, 0.1);
        QCOMPARE(edit.margins.Unten, 0.3);
        // Cancel afterwards leaves the Document's margins alone.
        QCOMPARE(doc.Header.EinrueckRand, lw::DefaultMargins(lw::kDokTypLueckentext));
    }

    void textFilesByTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // CRLF line breaks come out as LF, and a leading byte order mark is dropped. The
        // Windows-1252 row is not valid UTF-8 and still reads as expected with no message.
        QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xBC\xC3\x9F <<Gott>>\r\nzwei")
                               << u"Grüß <<Gott>>\nzwei"_s;
        QTest::newRow("UTF-8 with a byte order mark")
            << QByteArray("\xEF\xBB\xBF\xC3\xA4") << u"ä"_s;
        QTest::newRow("Windows-1252") << QByteArray("Gr\xFC\xDF \x80") << u"Grüß €"_s;
    }
    void textFilesByTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath(u"text.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        m_form->Load(ClozeDocument(lw::kUnterTypLueckentext));
        m_form->InsertFilePath(file.fileName());
        QCOMPARE(m_form->memo1()->toPlainText(), expected);
        QVERIFY(m_messages->entries.isEmpty());
    }

    void aFileTooLargeForAClozeIsNotRead()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(u"gross.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over 16 MiB is refused with the unreadable-file message, and the memo keeps its
        // text.
        QVERIFY(file.resize(16 * 1024 * 1024 + 1));
        file.close();
        m_form->Load(ClozeDocument(lw::kUnterTypLueckentext));
        m_form->memo1()->setPlainText(u"bleibt"_s);
        m_form->InsertFilePath(file.fileName());
        QCOMPARE(m_messages->errors(), QStringList{lw::FileUnreadableMessage(file.fileName())});
        QCOMPARE(m_form->memo1()->toPlainText(), u"bleibt"_s);
    }

private:
    // Declared in this order so that the form, declared last, is destroyed before the objects it
    // refers to.
    std::unique_ptr<lwtest::RecordingMessages> m_messages;
    std::unique_ptr<lw::TBilderPasswortForm> m_passwords;
    std::unique_ptr<lw::TLueckEditForm> m_form;
};

QTEST_MAIN(TestTLueckEditForm)
#include "tst_tlueckeditform.moc"
