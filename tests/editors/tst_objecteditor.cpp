// The object editor's record operations without its window: new objects and their
// cascade, duplicate, copy and paste, delete, nudging, grid, stacking, the field
// mapping, transforming, and undo restoring exactly what was there.
#include "document/document.h"
#include "document/documentwriter.h"
#include "editors/objecteditor.h"
#include "editors/objectfields.h"
#include "editors/objectkindlist.h"
#include "editors/objectrecords.h"
#include "support/recordingmessages.h"

#include <QBuffer>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::Messages;
using lw::ObjDataTyp;

namespace {

// Serialises the whole document into memory. Comparing two such byte arrays checks every record,
// pictures included, for an exact match, which the undo and no-change checks depend on.
QByteArray Stored(const lw::Document& doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    lw::WriteDocumentTo(doc, buffer);
    return buffer.data();
}

// The single half-transparent pixel makes any copy that loses alpha or pixel data fail an image
// comparison.
QImage Picture(QRgb colour)
{
    QImage img(7, 5, QImage::Format_ARGB32);
    img.fill(colour);
    img.setPixel(3, 2, qRgba(1, 2, 3, 128));
    return img;
}

// The label's second point lies 0.1 to the left of its main point, at the same height.
ObjDataTyp Label(double kx, double ky, const QString& text = u"Fluss"_s)
{
    ObjDataTyp o;
    o.Typ = lw::kTypAbfrageBeschriftung;
    o.Ebene = 1;
    o.Text = text;
    o.Kx = kx;
    o.Ky = ky;
    o.Sx = kx - 0.1;
    o.Sy = ky;
    return o;
}

lw::NeuesObjektVorgabe Vorgabe(const lw::RandTyp& window, const QImage& picture = {})
{
    lw::NeuesObjektVorgabe v;
    v.sichtbar = window;
    v.platzhalter = picture;
    return v;
}

// The members are constructed in declaration order, so doc and messages already exist when the
// editor is built with references to them.
struct Fixture {
    lw::Document doc;
    lwtest::RecordingMessages messages;
    lw::ObjectEditor editor{doc, messages};
};

} // namespace

// Registering RandTyp as a metatype lets it serve as a QTest data column.
Q_DECLARE_METATYPE(lw::RandTyp)

class TestObjectEditor : public QObject {
    Q_OBJECT
private slots:
    void cascadeInTheVisiblePart_data();
    void cascadeInTheVisiblePart();
    void newObjectDefaultsByKind();
    void duplicateStaysOnThePage();
    void copyAndPaste();
    void deleteQuestionPerKind_data();
    void deleteQuestionPerKind();
    void deleteNoKeepsTheObject();
    void textSizeList_data();
    void textSizeList();
    void automaticForgetsTheLastSide();
    void unofferedKindKeepsItsKind();
    void nudgeAndGrid();
    void gridForAllAsksFirst();
    void stacking();
    void wrapInTag_data();
    void wrapInTag();
    void transform();
    void undoRestoresExactRecords();
    void typingMergesPerField();
    void dragIsOneStep();
};

// On the whole page, object n gets Sx = 0.05 (n + 1) and Sy = 0.1 n, so the ninth is at (0.50,
// 0.90) and the tenth wraps back to the first place.
void TestObjectEditor::cascadeInTheVisiblePart_data()
{
    QTest::addColumn<lw::RandTyp>("window");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    // The whole page: 0.05 (n + 1) and 0.1 n.
    QTest::newRow("first") << lw::RandTyp{0, 0, 1, 1} << 1 << 0.10 << 0.10;
    QTest::newRow("second") << lw::RandTyp{0, 0, 1, 1} << 2 << 0.15 << 0.20;
    QTest::newRow("third") << lw::RandTyp{0, 0, 1, 1} << 3 << 0.20 << 0.30;
    QTest::newRow("ninth") << lw::RandTyp{0, 0, 1, 1} << 9 << 0.50 << 0.90;
    QTest::newRow("tenth is the first again") << lw::RandTyp{0, 0, 1, 1} << 10 << 0.10 << 0.10;
    // Zoomed into the lower right quarter: inside what shows, not at the top left.
    QTest::newRow("zoomed") << lw::RandTyp{0.5, 0.5, 1.0, 1.0} << 3 << 0.5 + 0.5 * 0.2
                            << 0.5 + 0.5 * 0.3;
}

void TestObjectEditor::cascadeInTheVisiblePart()
{
    QFETCH(lw::RandTyp, window);
    QFETCH(int, count);
    QFETCH(double, sx);
    QFETCH(double, sy);
    Fixture f;
    f.editor.Opened();
    for (int i = 0; i < count; ++i)
        f.editor.NewObject(lw::kTypAbfrageBeschriftung, Vorgabe(window));
    const ObjDataTyp& last = f.doc.Objektliste.last();
    QCOMPARE(f.doc.Objektliste.size(), count);
    QCOMPARE(f.editor.selected(), count - 1);
    QVERIFY(qAbs(last.Sx - sx) < 1e-9);
    QVERIFY(qAbs(last.Sy - sy) < 1e-9);
    // The main point of a new object sits 0.2 to the right of its second point, at the same
    // height. The last object created is the one selected.
    QVERIFY(qAbs(last.Kx - (sx + 0.2)) < 1e-9);
    QCOMPARE(last.Ky, last.Sy);
    QVERIFY(f.doc.Header.Geaendert);
    // Three in a row never share a place.
    if (count >= 3) {
        const auto& l = f.doc.Objektliste;
        QVERIFY(l[0].Sy != l[1].Sy && l[1].Sy != l[2].Sy && l[0].Sy != l[2].Sy);
    }
}

// The new info point takes ZIndex 7 from the label already present. Its sline and kausr come from
// the defaults passed in, and KAusrLetzte mirrors KAusr.
void TestObjectEditor::newObjectDefaultsByKind()
{
    Fixture f;
    f.doc.Objektliste.append(Label(0.5, 0.5));
    f.doc.Objektliste[0].ZIndex = 7;
    const QImage placeholder = Picture(qRgb(200, 200, 200));
    lw::NeuesObjektVorgabe point3;
    point3.sline = 1;
    point3.kausr = 3;
    f.editor.NewObject(lw::kTypInfopunkt, point3);
    f.editor.NewObject(lw::kTypAbfrageBild, Vorgabe({0, 0, 1, 1}, placeholder));
    const ObjDataTyp& point = f.doc.Objektliste[1];
    QCOMPARE(point.Text, u"NEU"_s);
    QCOMPARE(point.Kennung, u"EUR"_s);
    QCOMPARE(point.PktCap, u"Info"_s);
    QCOMPARE(point.Farbe, 0xFFFFFF);
    QCOMPARE(point.HFarbe, lw::DefaultPointBackground(lw::kTypInfopunkt));
    QCOMPARE(point.HDeck, 100);
    QCOMPARE(point.Sline, 1);
    QCOMPARE(point.KAusr, 3);
    QCOMPARE(point.KAusrLetzte, 3);
    QCOMPARE(point.ZIndex, 7);
    QVERIFY(point.Bild.isNull());
    // A picture object gets its own colour defaults, which differ from the info point's, and it
    // takes the placeholder as its Bild.
    const ObjDataTyp& pic = f.doc.Objektliste[2];
    QCOMPARE(pic.Farbe, 0);
    QCOMPARE(pic.HFarbe, 0xFFFFFF);
    QCOMPARE(pic.HDeck, 0);
    QCOMPARE(pic.BildkarteAnpassen, 1);
    QCOMPARE(pic.Bild, placeholder);
    // The placeholder is copied, not shared: drawing into it leaves the window's alone.
    QVERIFY(pic.Bild.constBits() != placeholder.constBits());
}

// With nothing selected, Duplicate fails and reports kKeinObjektMarkiert. The copy is inserted
// directly after its original, pushing "zweite" to index 2, and becomes the selected object.
void TestObjectEditor::duplicateStaysOnThePage()
{
    Fixture f;
    f.doc.Objektliste.append(Label(0.4, 0.98));
    f.doc.Objektliste.append(Label(0.1, 0.1, u"zweite"_s));
    f.doc.Objektliste[0].Bild = Picture(qRgb(10, 20, 30));
    QVERIFY(!f.editor.Duplicate());
    QCOMPARE(f.messages.texts(), QStringList{lw::kKeinObjektMarkiert});
    f.editor.select(0);
    QVERIFY(f.editor.Duplicate());
    QCOMPARE(f.doc.Objektliste.size(), 3);
    QCOMPARE(f.editor.selected(), 1);
    const ObjDataTyp& copy = f.doc.Objektliste[1];
    QCOMPARE(copy.Text, u"KOPIE von Fluss"_s);
    // The original sits at 0.98, and the copy ends at exactly 1.0 in both Ky and Sy, so its offset
    // is clamped at the page edge.
    QCOMPARE(copy.Ky, 1.0);
    QCOMPARE(copy.Sy, 1.0);
    QCOMPARE(copy.Bild, f.doc.Objektliste[0].Bild);
    QCOMPARE(f.doc.Objektliste[2].Text, u"zweite"_s);
}

// Pasting before anything has been copied fails with kNichtsKopiert. Copy takes a snapshot of the
// object, and Paste appends that snapshot at the end of the list and selects it.
void TestObjectEditor::copyAndPaste()
{
    Fixture f;
    QVERIFY(!f.editor.Paste());
    QCOMPARE(f.messages.texts(), QStringList{lw::kNichtsKopiert});
    f.doc.Objektliste.append(Label(0.3, 0.3));
    f.doc.Objektliste.append(Label(0.6, 0.6, u"B"_s));
    f.doc.Objektliste[0].Bild = Picture(qRgb(1, 1, 1));
    f.editor.select(0);
    QVERIFY(f.editor.Copy());
    // Changing the original afterwards does not change what was copied.
    f.doc.Objektliste[0].Text = u"geändert"_s;
    f.doc.Objektliste[0].Bild.fill(Qt::red);
    QVERIFY(f.editor.Paste());
    QCOMPARE(f.doc.Objektliste.size(), 3);
    QCOMPARE(f.editor.selected(), 2);
    QCOMPARE(f.doc.Objektliste[2].Text, u"Fluss"_s);
    QCOMPARE(f.doc.Objektliste[2].Bild, Picture(qRgb(1, 1, 1)));
}

// The wording of the confirmation depends on the kind. Labels, info points and the three link
// kinds quote the object's Text, while pictures and generated objects do not. With the object at
// index 1 selected, the question names ID 1.
void TestObjectEditor::deleteQuestionPerKind_data()
{
    QTest::addColumn<qint32>("typ");
    QTest::addColumn<QString>("question");
    QTest::newRow("query label") << lw::kTypAbfrageBeschriftung
                                 << u"Soll die Beschriftung \"Rhein\" (ID 1) wirklich gelöscht werden?"_s;
    QTest::newRow("static label") << lw::kTypFixeBeschriftung
                                  << u"Soll die Beschriftung \"Rhein\" (ID 1) wirklich gelöscht werden?"_s;
    QTest::newRow("info point") << lw::kTypInfopunkt
                                << u"Soll der Infopunkt \"Rhein\" (ID 1) wirklich gelöscht werden?"_s;
    QTest::newRow("query picture") << lw::kTypAbfrageBild
                                   << u"Soll das Bild (ID 1) wirklich gelöscht werden?"_s;
    QTest::newRow("static picture") << lw::kTypFixesBild
                                    << u"Soll das Bild (ID 1) wirklich gelöscht werden?"_s;
    QTest::newRow("external link")
        << lw::kTypLink << u"Soll die Dateiverknüpfung \"Rhein\" (ID 1) wirklich gelöscht werden?"_s;
    QTest::newRow("document link")
        << lw::kTypDokLink << u"Soll die Dateiverknüpfung \"Rhein\" (ID 1) wirklich gelöscht werden?"_s;
    QTest::newRow("picture link")
        << lw::kTypBildLink << u"Soll die Dateiverknüpfung \"Rhein\" (ID 1) wirklich gelöscht werden?"_s;
    QTest::newRow("generated") << lw::kTypFrageAntwort
                               << u"Soll das Objekt (ID 1) wirklich gelöscht werden?"_s;
}

// Answering Yes removes only the selected object and clears the selection, -1.
void TestObjectEditor::deleteQuestionPerKind()
{
    QFETCH(qint32, typ);
    QFETCH(QString, question);
    Fixture f;
    f.doc.Objektliste.append(Label(0.1, 0.1, u"Main"_s));
    f.doc.Objektliste.append(Label(0.2, 0.2, u"Rhein"_s));
    f.doc.Objektliste[1].Typ = typ;
    f.editor.select(1);
    f.messages.answers = {Messages::Answer::Yes};
    QVERIFY(f.editor.Delete());
    QCOMPARE(f.messages.texts(), QStringList{question});
    QCOMPARE(f.doc.Objektliste.size(), 1);
    QCOMPARE(f.doc.Objektliste[0].Text, u"Main"_s);
    QCOMPARE(f.editor.selected(), -1);
}

// Answering No asks exactly once, keeps the selection, leaves the stored bytes unchanged and
// pushes no undo step.
void TestObjectEditor::deleteNoKeepsTheObject()
{
    Fixture f;
    f.doc.Objektliste.append(Label(0.1, 0.1));
    const QByteArray before = Stored(f.doc);
    f.editor.select(0);
    f.messages.answers = {Messages::Answer::No};
    QVERIFY(!f.editor.Delete());
    QCOMPARE(f.messages.texts().size(), 1);
    QCOMPARE(f.editor.selected(), 0);
    QCOMPARE(Stored(f.doc), before);
    QVERIFY(!f.editor.undoStack().canUndo());
}

// The size list runs from -8 to +400, and 0 is shown as "0 (standard)". A stored value outside the
// list maps to the nearest end, so reading and then writing turns -20 into -8 and 999 into 400.
void TestObjectEditor::textSizeList_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qint32>("written");
    QTest::newRow("+12") << 12 << u"+12"_s << 12;
    QTest::newRow("standard") << 0 << u"0 (standard)"_s << 0;
    QTest::newRow("-8") << -8 << u"-8"_s << -8;
    QTest::newRow("below the list") << -20 << u"-8"_s << -8;
    QTest::newRow("above the list") << 999 << u"+400"_s << 400;
}

void TestObjectEditor::textSizeList()
{
    QFETCH(qint32, stored);
    QFETCH(QString, shown);
    QFETCH(qint32, written);
    ObjDataTyp o = Label(0.5, 0.5);
    o.Fsize = stored;
    const lw::ObjektFelder f = lw::ReadFields(o);
    QCOMPARE(lw::FsizeEintrag(f.fsizeIndex), shown);
    lw::WriteFields(o, f);
    QCOMPARE(o.Fsize, written);
}

// Choosing a side stores it in both KAusr and KAusrLetzte, and writing any other field leaves the
// remembered side alone. Choosing 0 clears both values.
void TestObjectEditor::automaticForgetsTheLastSide()
{
    ObjDataTyp o = Label(0.5, 0.5);
    lw::ObjektFelder f = lw::ReadFields(o);
    f.kausr = 4; // "unten"
    lw::WriteFields(o, f);
    QCOMPARE(o.KAusr, 4);
    QCOMPARE(o.KAusrLetzte, 4);
    // Another field written keeps the remembered side.
    f.text = u"anders"_s;
    lw::WriteFields(o, f);
    QCOMPARE(o.KAusrLetzte, 4);
    f.kausr = 0; // "automatisch"
    lw::WriteFields(o, f);
    QCOMPARE(o.KAusr, 0);
    QCOMPARE(o.KAusrLetzte, 0);
}

// A kind that the list does not offer reads as index -1, and writing any index back leaves that
// Typ untouched. Only an object of an offered kind is changed by the index.
void TestObjectEditor::unofferedKindKeepsItsKind()
{
    ObjDataTyp o = Label(0.5, 0.5);
    o.Typ = lw::kTypMCFrage;
    lw::ObjektFelder f = lw::ReadFields(o);
    QCOMPARE(f.typIndex, -1);
    f.typIndex = 0;
    lw::WriteFields(o, f);
    QCOMPARE(o.Typ, lw::kTypMCFrage);
    // An offered kind does change.
    o.Typ = lw::kTypFixeBeschriftung;
    f.typIndex = lw::ObjektArtIndex(lw::kTypAbfrageBild);
    lw::WriteFields(o, f);
    QCOMPARE(o.Typ, lw::kTypAbfrageBild);
}

// One nudge unit is 0.0001, so -100 and +100 move the label by 0.01 to (0.4137, 0.5651). With an
// object selected, AlignToGrid rounds it to the 0.01 grid, giving 0.41 and 0.57, without asking
// anything.
void TestObjectEditor::nudgeAndGrid()
{
    Fixture f;
    f.doc.Objektliste.append(Label(0.4237, 0.5551));
    f.editor.select(0);
    f.editor.Nudge(-100, 0);
    f.editor.Nudge(0, 100);
    const ObjDataTyp& o = f.doc.Objektliste[0];
    QVERIFY(qAbs(o.Kx - 0.4137) < 1e-9);
    QVERIFY(qAbs(o.Ky - 0.5651) < 1e-9);
    QVERIFY(f.editor.AlignToGrid());
    QVERIFY(qAbs(o.Kx - 0.41) < 1e-12);
    QVERIFY(qAbs(o.Ky - 0.57) < 1e-12);
    QVERIFY(f.messages.entries.isEmpty());
}

// With nothing selected, AlignToGrid first asks kFrageAllesAmRaster. Answering No changes nothing.
// Answering Yes rounds every object except the cloze gap to 0.01, for example 0.014 to 0.01, and a
// single undo restores all of them.
void TestObjectEditor::gridForAllAsksFirst()
{
    Fixture f;
    f.doc.Objektliste.append(Label(0.123, 0.456));
    f.doc.Objektliste.append(Label(0.789, 0.014));
    f.doc.Objektliste.append(Label(0.333, 0.333));
    f.doc.Objektliste[2].Typ = lw::kTypLueckenfeld;
    const QByteArray before = Stored(f.doc);
    f.messages.answers = {Messages::Answer::No};
    QVERIFY(!f.editor.AlignToGrid());
    QCOMPARE(f.messages.texts(), QStringList{lw::kFrageAllesAmRaster});
    QCOMPARE(Stored(f.doc), before);
    f.messages.answers = {Messages::Answer::Yes};
    QVERIFY(f.editor.AlignToGrid());
    QVERIFY(qAbs(f.doc.Objektliste[0].Kx - 0.12) < 1e-12);
    QVERIFY(qAbs(f.doc.Objektliste[0].Ky - 0.46) < 1e-12);
    QVERIFY(qAbs(f.doc.Objektliste[1].Kx - 0.79) < 1e-12);
    QVERIFY(qAbs(f.doc.Objektliste[1].Ky - 0.01) < 1e-12);
    QCOMPARE(f.doc.Objektliste[2].Kx, 0.333); // the cloze gap stays
    f.editor.undoStack().undo();
    QCOMPARE(Stored(f.doc), before);
}

// BringToFront sets the z value one above the current maximum and SendToBack one below the
// minimum. Starting from 3, -2 and 5 this gives 6, then 7, then -3. The header keeps 7 as its
// maximum even after object 2 drops to -3.
void TestObjectEditor::stacking()
{
    Fixture f;
    for (int z : {3, -2, 5}) {
        f.doc.Objektliste.append(Label(0.1, 0.1));
        f.doc.Objektliste.last().ZIndex = z;
    }
    f.editor.select(0);
    f.editor.BringToFront();
    QCOMPARE(f.doc.Objektliste[0].ZIndex, 6);
    f.editor.select(2);
    f.editor.BringToFront();
    QCOMPARE(f.doc.Objektliste[2].ZIndex, 7);
    f.editor.SendToBack();
    QCOMPARE(f.doc.Objektliste[2].ZIndex, -3);
    QCOMPARE(f.doc.Header.ZIndexMax, 7);
    QCOMPARE(f.doc.Header.ZIndexMin, -3);
}

// Blanks before and after the selection move outside the tag and shrink to one blank on each side.
// Trailing punctuation such as "." or "?" also stays outside the tag, and an empty selection
// yields an empty tag pair.
void TestObjectEditor::wrapInTag_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("result");
    QTest::newRow("plain") << u"Wort"_s << u"b"_s << u"<b>Wort</b>"_s;
    QTest::newRow("blanks outside") << u"  zwei Worte   "_s << u"i"_s << u" <i>zwei Worte</i> "_s;
    QTest::newRow("full stop behind") << u"Ende."_s << u"u"_s << u"<u>Ende</u>."_s;
    QTest::newRow("punctuation then blank") << u" Frage? "_s << u"b"_s << u" <b>Frage</b>? "_s;
    QTest::newRow("empty") << QString() << u"b"_s << u"<b></b>"_s;
}

void TestObjectEditor::wrapInTag()
{
    QFETCH(QString, selection);
    QFETCH(QString, tag);
    QFETCH(QString, result);
    QCOMPARE(lw::WrapInTag(selection, tag), result);
}

// Each x becomes 2x plus the offset, where -5000 units is -0.5. The label's Kx stays at 0.5 and
// its Sx goes from 0.4 to 0.3. The selected object's Kx would reach 1.3 and is clamped to 1.0. The
// cloze gap and the generated object keep their positions. After the transform the selection is
// cleared.
void TestObjectEditor::transform()
{
    Fixture f;
    f.doc.Objektliste.append(Label(0.5, 0.3));
    f.doc.Objektliste.append(Label(0.9, 0.3));
    f.doc.Objektliste.append(Label(0.9, 0.3));
    f.doc.Objektliste[2].Typ = lw::kTypLueckenfeld;
    f.doc.Objektliste.append(Label(0.9, 0.3));
    f.doc.Objektliste[3].Typ = lw::kTypFrageAntwort;
    f.doc.Objektliste[1].Rahmen = {0.1, 0.1, 0.2, 0.2};
    f.editor.select(1);
    QVERIFY(f.editor.Transform({.fakX = 2.0, .offsetX = -5000}));
    const auto& l = f.doc.Objektliste;
    QCOMPARE(l[0].Kx, 0.5);
    QVERIFY(qAbs(l[0].Sx - 0.3) < 1e-12);
    QCOMPARE(l[1].Kx, 1.0);
    QCOMPARE(l[1].Rahmen.Links, -1.0);
    QCOMPARE(l[1].Ky, 0.3);
    QCOMPARE(l[2].Kx, 0.9);
    QCOMPARE(l[3].Kx, 0.9);
    QCOMPARE(f.editor.selected(), -1);
    QVERIFY(f.doc.Header.Geaendert);
}

// The steps are duplicate, nudge, bring to front, delete and new object. Undoing the last two
// brings back the exact bytes from before the delete and reselects the duplicate. Undoing
// everything returns to the start, and redoing everything brings back the new picture.
void TestObjectEditor::undoRestoresExactRecords()
{
    Fixture f;
    f.doc.Objektliste.append(Label(0.2, 0.2));
    f.doc.Objektliste[0].Typ = lw::kTypFixesBild;
    f.doc.Objektliste[0].Bild = Picture(qRgb(50, 60, 70));
    const QByteArray start = Stored(f.doc);
    f.editor.select(0);
    f.editor.Duplicate();
    f.editor.Nudge(100, 0);
    f.editor.BringToFront();
    const QByteArray afterSteps = Stored(f.doc);
    f.messages.answers = {Messages::Answer::Yes};
    QVERIFY(f.editor.Delete());
    f.editor.NewObject(lw::kTypFixesBild, Vorgabe({0, 0, 1, 1}, Picture(qRgb(9, 9, 9))));
    QCOMPARE(f.doc.Objektliste.size(), 2);
    QUndoStack& undo = f.editor.undoStack();
    undo.undo(); // the new object
    undo.undo(); // the deletion
    QCOMPARE(Stored(f.doc), afterSteps);
    QCOMPARE(f.editor.selected(), 1);
    while (undo.canUndo())
        undo.undo();
    QCOMPARE(Stored(f.doc), start);
    while (undo.canRedo())
        undo.redo();
    QCOMPARE(f.doc.Objektliste.size(), 2);
    QCOMPARE(f.doc.Objektliste[1].Bild, Picture(qRgb(9, 9, 9)));
    // Replacing the document drops the whole undo history and clears the selection.
    f.editor.DocumentReplaced();
    QVERIFY(!undo.canUndo());
    QCOMPARE(f.editor.selected(), -1);
}

// The four Edit calls with the same second argument and field name merge into one undo step. A
// different field opens a second step, so two undos bring the text back to empty.
void TestObjectEditor::typingMergesPerField()
{
    Fixture f;
    f.doc.Objektliste.append(Label(0.2, 0.2, QString()));
    f.editor.select(0);
    ObjDataTyp o = f.doc.Objektliste[0];
    for (const QChar c : u"Elbe"_s) {
        o.Text += c;
        f.editor.Edit(o, 1, u"Text"_s);
    }
    o.PktCap = u"x"_s;
    f.editor.Edit(o, 2, u"Punkttitel"_s);
    QCOMPARE(f.editor.undoStack().count(), 2);
    f.editor.undoStack().undo();
    QCOMPARE(f.doc.Objektliste[0].Text, u"Elbe"_s);
    f.editor.undoStack().undo();
    QCOMPARE(f.doc.Objektliste[0].Text, QString());
}

// DragStarted selects the object. All DragMoved calls that follow for it form a single undo step,
// even though the test writes the positions straight into Objektliste. After five moves object 1
// sits at 0.6 + 5 * 0.01 = 0.65, and a new drag opens a second step.
void TestObjectEditor::dragIsOneStep()
{
    Fixture f;
    f.doc.Objektliste.append(Label(0.2, 0.2));
    f.doc.Objektliste.append(Label(0.6, 0.6));
    f.editor.DragStarted(1);
    QCOMPARE(f.editor.selected(), 1);
    for (int i = 1; i <= 5; ++i) {
        f.doc.Objektliste[1].Kx = 0.6 + i * 0.01;
        f.editor.DragMoved(1);
    }
    f.editor.DragStarted(0);
    f.doc.Objektliste[0].Ky = 0.5;
    f.editor.DragMoved(0);
    QCOMPARE(f.editor.undoStack().count(), 2);
    f.editor.undoStack().undo();
    QCOMPARE(f.doc.Objektliste[0].Ky, 0.2);
    QVERIFY(qAbs(f.doc.Objektliste[1].Kx - 0.65) < 1e-12);
    f.editor.undoStack().undo();
    QCOMPARE(f.doc.Objektliste[1].Kx, 0.6);
}

QTEST_GUILESS_MAIN(TestObjectEditor)
#include "tst_objecteditor.moc"
