// The object editor's window, the author assistant and the editor font in the real main
// window: an arrow drag on the page, opening and closing, the assistant's hints and
// place, the editor font reaching an open field, and "&Dokument bearbeiten..." by type.
#include "authoringwindow.h"
#include "common/modalscript.h"
#include "document/document.h"
#include "editors/editorfont.h"
#include "editors/objecteditor.h"
#include "editors/objectkindlist.h"
#include "editors/shortcuthint.h"
#include "editors/ui/authoringmenu.h"
#include "editors/ui/tautorassistform.h"
#include "editors/ui/teditorschriftartform.h"
#include "editors/ui/tobjeditneuform.h"
#include "mainstatefixture.h"
#include "mainwindow/positiondrag.h"
#include "mainwindow/programsettings.h"
#include "page/viewstate.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"
#include "platform/secretstore.h"
#include "platform/settingsstore.h"
#include "support/recordingmessages.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

namespace {

// The constructor waits until the main form is exposed, so the mouse and key events sent by the
// tests reach a shown window.
struct Window : lwtest::AuthoringWindow {
    Window() { QVERIFY(QTest::qWaitForWindowExposed(form.get())); }
    lw::TObjEditneuForm& editorWindow() { return authoring().objectEditor(); }
    lw::ObjectEditor& editor() { return editorWindow().editor(); }
    // Looks up a control of the object editor window by its object name and warns with that name
    // when it is missing, so a later null dereference can be traced to the field.
    template <typename T> T* field(const QString& name)
    {
        T* w = editorWindow().findChild<T*>(name);
        if (!w)
            qWarning("no field %s", qPrintable(name));
        return w;
    }
    // Where a page pixel shows in the learning view.
    QPoint viewPoint(QPoint pagePixel)
    {
        // Maps page pixels to view pixels by removing the composer's scroll offset and adding the
        // image's top-left. For example, page pixel (300,200) with offset (100,50) and an image at
        // (10,20) gives (210,170). No scaling is applied, so a page pixel and a view pixel are the
        // same size.
        lw::LearningView* view = form->learningView();
        return pagePixel - state().composer().windowOffset() + view->imageRect().topLeft();
    }
};

} // namespace

// Each slot builds its own Window, so no document, selection or undo history carries over from one
// test to the next.
class TestObjectEditorWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void arrowDragFollowsAndIsOneStep();
    void openAndCloseRestoreTheView();
    void onlyInTheLearningView();
    void typingWritesAtOnce();
    void fieldsWaitForASelection();
    void hintsMatchTheShortcuts();
    void assistantAtItsPlace();
    void editorFontReachesAnOpenField();
    void editDocumentByType_data();
    void editDocumentByType();
};

void TestObjectEditorWindow::initTestCase()
{
    // Keeps the application running when a test closes the last visible window, which happens
    // whenever the editor, the assistant or a dialog is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Sets the default locale to German, matching the German captions, messages and shortcut hints
    // that the tests compare against.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestObjectEditorWindow::arrowDragFollowsAndIsOneStep()
{
    Window w;
    // A new picture-label document opens the object editor along with it.
    w.trigger(u"NeuBildbeschriftung1"_s);
    QVERIFY(w.editorWindow().isVisible());
    w.editorWindow().NewObject(lw::kTypFixeBeschriftung);
    QCOMPARE(w.editor().selected(), 0);
    // Clears the creation step, so that the single undo entry counted below can only be the drag.
    w.editor().undoStack().clear();
    const lw::ObjDataTyp before = w.doc().Objektliste[0];
    const QSize page = w.state().composer().pageSize();
    // Kx and Ky are fractions of the page, so the anchor in page pixels is the fraction times the
    // page size. For example, Kx 0.25 on an 870-pixel page gives qRound(217.5) = 218.
    const QPoint at(qRound(before.Kx * page.width()), qRound(before.Ky * page.height()));
    // ChooseDragMode picks the handle under that point; any mode other than Keiner means there is
    // an arrow to grab.
    const lw::DragArrow arrow = lw::ChooseDragMode(w.doc(), 0, at, page);
    QVERIFY(arrow.mode != lw::DragMode::Keiner);
    lw::LearningView* view = w.form->learningView();
    const QPoint grab = w.viewPoint(arrow.rect.center());
    // Hovers before pressing, so the view sees the pointer over the arrow when the press arrives.
    QTest::mouseMove(view, grab);
    QTest::mousePress(view, Qt::LeftButton, {}, grab);
    // Four moves of (20,10) add up to (80,40), the same offset as the release. The object must
    // follow through several moves and still end as one step.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(view, grab + QPoint(step * 20, step * 10));
    QTest::mouseRelease(view, Qt::LeftButton, {}, grab + QPoint(80, 40));
    const lw::ObjDataTyp& after = w.doc().Objektliste[0];
    // The thresholds are page fractions. 80 pixels exceeds 0.02 of the width on any page narrower
    // than 4000 pixels, and 40 pixels exceeds 0.01 of the height on any page lower than 4000
    // pixels.
    QVERIFY(after.Kx > before.Kx + 0.02);
    QVERIFY(after.Ky > before.Ky + 0.01);
    // The fields show where it went.
    QCOMPARE(w.field<QSpinBox>(u"KxEdit"_s)->value(), qRound(after.Kx * 10000));
    QCOMPARE(w.field<QSpinBox>(u"KyEdit"_s)->value(), qRound(after.Ky * 10000));
    // All four moves and the release together form a single undo entry.
    QCOMPARE(w.editor().undoStack().count(), 1);
    w.editorWindow().command(u"Rueckgaengig1"_s)->trigger();
    // The comparison is exact, because undo restores the stored values rather than recomputing
    // them.
    QCOMPARE(w.doc().Objektliste[0].Kx, before.Kx);
    QCOMPARE(w.doc().Objektliste[0].Ky, before.Ky);
    QCOMPARE(w.field<QSpinBox>(u"KxEdit"_s)->value(), qRound(before.Kx * 10000));
}

void TestObjectEditorWindow::openAndCloseRestoreTheView()
{
    Window w;
    w.trigger(u"NeuBildbeschriftung1"_s);
    // Closes the editor opened by the new document, so that BeschriftungEdit goes through the open
    // path on a prepared document.
    w.editorWindow().Close();
    // A hidden query label, plus the info point layer switched off, lets the test see opening
    // uncover the label and turn every layer on.
    w.doc().Objektliste.append(lw::ObjDataTyp{});
    w.doc().Objektliste[0].Typ = lw::kTypAbfrageBeschriftung;
    w.doc().Objektliste[0].Zustand = lw::kZustandVerdeckt;
    w.form->SetLayer(lw::kEbeneInfopunkte, false);
    const Qt::ContextMenuPolicy policy = w.form->contextMenuPolicy();
    w.trigger(u"BeschriftungEdit"_s);
    const lw::ViewState& view = w.state().view();
    QVERIFY(view.objectEditorOpen);
    QCOMPARE(view.layers, (std::array<bool, 4>{true, true, true, true}));
    QCOMPARE(w.doc().Objektliste[0].Zustand, lw::kZustandAufgedeckt);
    QCOMPARE(w.form->contextMenuPolicy(), Qt::CustomContextMenu);
    // At the top right of the main window.
    const QRect main = w.form->geometry();
    // The editor sits 4 pixels inside the top-right corner of the main window's geometry.
    QCOMPARE(w.editorWindow().frameGeometry().right(), main.right() - 4);
    QCOMPARE(w.editorWindow().y(), main.top() + 4);
    // The selected object's anchor is marked while the editor is open, and only then.
    w.doc().Objektliste[0].Sx = w.doc().Objektliste[0].Sy = 0.5;
    w.doc().Objektliste[0].Kx = w.doc().Objektliste[0].Ky = 0.7;
    const auto anchorMarked = [&w] {
        const QImage page = w.state().composer().pageImage();
        return page.pixelColor(page.width() / 2 - 4, page.height() / 2 - 4) == QColor(0xFF, 0x80, 0x00);
    };
    w.editor().select(0);
    QVERIFY(anchorMarked());
    // Closing clears the selection and the mark, and brings back the layers and context menu
    // policy from before opening. The label stays uncovered.
    w.editorWindow().Close();
    QVERIFY(!anchorMarked());
    QVERIFY(!view.objectEditorOpen);
    QCOMPARE(view.selectedObject, -1);
    QCOMPARE(w.editor().selected(), -1);
    QCOMPARE(view.layers, (std::array<bool, 4>{true, true, false, true}));
    QCOMPARE(w.form->contextMenuPolicy(), policy);
    QCOMPARE(w.doc().Objektliste[0].Zustand, lw::kZustandAufgedeckt);
    QVERIFY(!w.editorWindow().isVisible());
}

void TestObjectEditorWindow::onlyInTheLearningView()
{
    Window w;
    // In exercise mode, Open only reports the message; it shows no window and sets no open flag.
    w.state().setViewMode(lw::ViewMode::Uebung);
    w.editorWindow().Open();
    QCOMPARE(w.messages.texts(),
             QStringList{u"Beschriftungen können nur in der Lernansicht bearbeitet werden."_s});
    QVERIFY(!w.editorWindow().isVisible());
    QVERIFY(!w.state().view().objectEditorOpen);
}

void TestObjectEditorWindow::typingWritesAtOnce()
{
    Window w;
    w.trigger(u"NeuBildbeschriftung1"_s);
    w.editorWindow().NewObject(lw::kTypAbfrageBeschriftung);
    // Clears the creation step, so the count below covers only the typing and the size change.
    w.editor().undoStack().clear();
    auto* memo = w.field<QPlainTextEdit>(u"BezMemo"_s);
    // The new label's text is selected, so typing replaces it.
    QVERIFY(memo->hasFocus() || memo->textCursor().hasSelection());
    // Each key writes straight into the document and marks it changed, with no confirm step.
    QTest::keyClicks(memo, u"Elbe"_s);
    QCOMPARE(w.doc().Objektliste[0].Text, u"Elbe"_s);
    QVERIFY(w.doc().Header.Geaendert);
    // The size text "+12" is stored as 12.
    w.field<QComboBox>(u"FsizeCombo"_s)->setCurrentText(u"+12"_s);
    QCOMPARE(w.doc().Objektliste[0].Fsize, 12);
    // The four keystrokes merge into one undo step and the size change adds a second, so undo runs
    // in reverse order. The memo follows the document back to the new label's default text.
    QCOMPARE(w.editor().undoStack().count(), 2);
    w.editor().undoStack().undo();
    QCOMPARE(w.doc().Objektliste[0].Fsize, 0);
    w.editor().undoStack().undo();
    QCOMPARE(w.doc().Objektliste[0].Text, u"NEU"_s);
    QCOMPARE(memo->toPlainText(), u"NEU"_s);
    // The type list moves a point kind to the point layer.
    w.field<QComboBox>(u"TypCombo"_s)->setCurrentIndex(lw::ObjektArtIndex(lw::kTypInfopunkt));
    QCOMPARE(w.doc().Objektliste[0].Typ, lw::kTypInfopunkt);
    QCOMPARE(w.doc().Objektliste[0].Ebene, lw::kEbeneInfopunkte);
    QVERIFY(w.field<QWidget>(u"PasswortEdit"_s)->isVisible());
    QVERIFY(!w.field<QWidget>(u"TAusrCombo"_s)->isVisible());
}

void TestObjectEditorWindow::fieldsWaitForASelection()
{
    Window w;
    w.trigger(u"NeuBildbeschriftung1"_s);
    QVERIFY(w.editorWindow().isVisible());
    const QStringList fields{u"TypCombo"_s,   u"BezMemo"_s,     u"KxEdit"_s,
                             u"SlineCheck"_s, u"FsizeCombo"_s,  u"HtgdDeckCombo"_s,
                             u"FettCheck"_s,  u"PunktTitelEdit"_s};
    // With nothing selected, every listed field is disabled; creating an object selects it and
    // enables them all.
    for (const QString& name : fields)
        QVERIFY2(!w.field<QWidget>(name)->isEnabled(), qPrintable(name));
    w.editorWindow().NewObject(lw::kTypFixeBeschriftung);
    for (const QString& name : fields)
        QVERIFY2(w.field<QWidget>(name)->isEnabled(), qPrintable(name));
    // With the line off its start point waits; the selection alone does not free it.
    QVERIFY(!w.field<QWidget>(u"SxEdit"_s)->isEnabled());
}

void TestObjectEditorWindow::hintsMatchTheShortcuts()
{
    Window w;
    lw::TAutorAssistForm& assistant = w.authoring().assistant();
    // Every hint is "Tastenkürzel: " followed by the German text of the command's shortcut.
    const QList<std::pair<QString, QString>> expected{
        {u"AusDateiBtn"_s, u"Tastenkürzel: Umsch+Strg+O"_s},
        {u"AusZwablBtn"_s, u"Tastenkürzel: Umsch+Strg+V"_s},
        {u"LoeschenBtn"_s, u"Tastenkürzel: Umsch+Strg+Entf"_s},
        {u"InZwablBtn"_s, u"Tastenkürzel: Umsch+Strg+C"_s},
        {u"GroesseBtn"_s, u"Tastenkürzel: Umsch+Strg+G"_s},
        {u"DokBearbeitenBtn"_s, u"Tastenkürzel: F2"_s},
        {u"ObjekteditorBtn"_s, u"Tastenkürzel: F3"_s},
        {u"DokEigenschaftenBtn"_s, u"Tastenkürzel: Alt+Enter"_s},
        {u"SpeichernBtn"_s, u"Tastenkürzel: Strg+S"_s},
        {u"SpeichernUnterBtn"_s, u"Tastenkürzel: Umsch+Strg+S"_s},
    };
    for (const auto& [name, hint] : expected) {
        auto* button = assistant.findChild<QPushButton*>(name);
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->toolTip(), hint);
    }
    // A changed shortcut changes its hint: the hints are not written out by hand.
    w.form->action(u"Speichern1"_s)->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Delete));
    assistant.UpdateHints();
    QCOMPARE(assistant.findChild<QPushButton*>(u"SpeichernBtn"_s)->toolTip(),
             u"Tastenkürzel: Alt+Entf"_s);
    // NeuAnlegenBtn carries an empty tooltip.
    QCOMPARE(assistant.findChild<QPushButton*>(u"NeuAnlegenBtn"_s)->toolTip(), QString());
    assistant.show();
    auto* gallery = assistant.findChild<QPushButton*>(u"BildergalerieBtn"_s);
    // The gallery's command exists: its button shows, without a shortcut hint.
    QVERIFY(gallery->isVisible());
    QCOMPARE(gallery->toolTip(), QString());
}

void TestObjectEditorWindow::assistantAtItsPlace()
{
    Window w;
    lw::TAutorAssistForm& assistant = w.authoring().assistant();
    QAction* toggle = w.form->action(u"Assistenteinblenden1"_s);
    QVERIFY(!assistant.isVisible());
    // The assistant has a fixed size of 165 by 351 and stays hidden until a document is created.
    QCOMPARE(assistant.size(), QSize(165, 351));
    w.trigger(u"NeuBildbeschriftung1"_s);
    QVERIFY(assistant.isVisible());
    const QRect main = w.form->frameGeometry();
    // The right edge is 4 pixels inside the main frame, and the top is 250 below it. For example,
    // a main frame at left 100 and 1000 wide puts the 165-wide assistant at 100 + 1000 − 165 − 4 =
    // 931.
    QCOMPARE(assistant.frameGeometry().left(),
             main.left() + main.width() - assistant.frameGeometry().width() - 4);
    QCOMPARE(assistant.frameGeometry().top(), main.top() + 250);
    // The toggle's caption follows visibility and only carries a mnemonic in its "einblenden"
    // form.
    QCOMPARE(toggle->text(), u"Assistent ausblenden"_s);
    toggle->trigger();
    QVERIFY(!assistant.isVisible());
    QCOMPARE(toggle->text(), u"&Assistent einblenden"_s);
    // A new document shows it again, even after it was closed.
    w.trigger(u"NeuBildbeschriftung1"_s);
    QVERIFY(assistant.isVisible());
    // Its new-document menu runs the same command as the main window's.
    QMenu* neu = assistant.NeuPopupMenu();
    QStringList captions;
    for (const QAction* a : neu->actions())
        captions << a->text();
    QVERIFY(captions.contains(u"Freie Text-&Bild-/Bild-Text-Zuordnung"_s));
    // An exercise has the page to itself; the learning view brings the assistant back,
    // but only where it was shown before.
    w.state().setViewMode(lw::ViewMode::Uebung);
    w.form->UpdateModeDisplay();
    QVERIFY(!assistant.isVisible());
    w.state().setViewMode(lw::ViewMode::Lernansicht);
    w.form->UpdateModeDisplay();
    QVERIFY(assistant.isVisible());
    // Hides the assistant in the learning view, so the round trip through the exercise must leave
    // it hidden.
    toggle->trigger();
    w.state().setViewMode(lw::ViewMode::Uebung);
    w.form->UpdateModeDisplay();
    w.state().setViewMode(lw::ViewMode::Lernansicht);
    w.form->UpdateModeDisplay();
    QVERIFY(!assistant.isVisible());
}

void TestObjectEditorWindow::editorFontReachesAnOpenField()
{
    Window w;
    w.trigger(u"NeuBildbeschriftung1"_s);
    auto* memo = w.field<QPlainTextEdit>(u"BezMemo"_s);
    // Memos start at 10 points.
    QCOMPARE(memo->font().pointSize(), 10);
    // The script plays when the font dialog runs modally; played counts how many times it ran.
    lwtest::ModalScript<lw::TEditorSchriftartForm> script({[](lw::TEditorSchriftartForm& d) {
        d.findChild<QComboBox*>(u"FontNameComboBox"_s)->setCurrentText(u"Verdana"_s);
        d.findChild<QComboBox*>(u"FontSizeComboBox"_s)->setCurrentText(u"12"_s);
        d.findChild<QCheckBox*>(u"FontFettCheckBox"_s)->setChecked(true);
        d.accept();
    }});
    w.trigger(u"EditorSchriftart1"_s);
    QCOMPARE(script.played, 1);
    QCOMPARE(memo->font().pointSize(), 12);
    QVERIFY(memo->font().bold());
    QCOMPARE(memo->font().family(), u"Verdana"_s);
    // Kept for the next start.
    w.state().WriteAllSettings();
    QCOMPARE(w.state().settings().EditorSchriftartFontSize, 12);
    QVERIFY(w.state().settings().EditorSchriftartFontFett);
    // A stored name the dialog cannot show falls back.
    lw::EditorFont font;
    lw::ProgramSettings s;
    s.EditorSchriftartFontName = u"Comic"_s;
    s.EditorSchriftartFontSize = 30;
    // Falls back to the whole default record, so the stored size 30 is also dropped in favour of
    // Arial 10, not bold.
    font.LoadFrom(s);
    QCOMPARE(font.data(), (lw::EditorSchriftartDataTyp{u"Arial"_s, 10, false}));
}

void TestObjectEditorWindow::editDocumentByType_data()
{
    QTest::addColumn<qint32>("dokTyp");
    QTest::addColumn<bool>("objectEditor");
    QTest::newRow("free assignment") << lw::kDokTypFreieZuordnung << true;
    // Type 9 has no registered editor and goes to the object editor, like free assignment.
    QTest::newRow("unknown type") << 9 << true;
    QTest::newRow("a type with its own editor") << lw::kDokTypEinzelfragen << false;
}

void TestObjectEditorWindow::editDocumentByType()
{
    QFETCH(qint32, dokTyp);
    QFETCH(bool, objectEditor);
    Window w;
    int ownEditor = 0;
    // Registers a callback for single questions; the counter records whether F2 ran it instead of
    // the object editor.
    w.authoring().SetDocumentEditor(lw::kDokTypEinzelfragen, [&ownEditor] { ++ownEditor; });
    w.doc().Header.DokTyp = dokTyp;
    // F2 is a window shortcut, so the main form must be active before the key is sent.
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_F2);
    QCOMPARE(w.editorWindow().isVisible(), objectEditor);
    QCOMPARE(ownEditor, objectEditor ? 0 : 1);
}

QTEST_MAIN(TestObjectEditorWindow)
#include "tst_objecteditorwindow.moc"
