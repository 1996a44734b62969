/*
 * Turns each editor command into one step on its own QUndoStack, where pushing runs the step's
 * redo at once. Every step reports back through afterStep. The selection is an index into the
 * Document's object list, with -1 for none, and commands that need one show a message when it is
 * missing. The cascade counter feeds each new object's default placing. The clipboard keeps one
 * record with a detached picture. A drag notes the record as it was when grabbed, so all of the
 * drag's moves undo together.
 */
#include "editors/objecteditor.h"

#include "editors/objectcommands.h"
#include "platform/messages.h"

using namespace Qt::StringLiterals;

namespace lw {

namespace {
// Merge ids kept apart from the small field numbers: successive stacking changes of one object
// merge into one step, and so do successive nudges.
constexpr int kStackId = 900;
constexpr int kNudgeId = 901;
} // namespace

ObjectEditor::ObjectEditor(Document& document, Messages& messages, QObject* parent)
    : QObject(parent)
    , m_document(document)
    , m_messages(messages)
{}

void ObjectEditor::select(int index)
{
    // Any index outside the list becomes -1; with five objects, 5 gives -1. Nothing is emitted
    // when the selection stays the same.
    const int valid = index >= 0 && index < m_document.Objektliste.size() ? index : -1;
    if (valid == m_selected)
        return;
    m_selected = valid;
    emit selectionChanged(m_selected);
}

const ObjDataTyp* ObjectEditor::selectedRecord() const
{
    if (m_selected < 0 || m_selected >= m_document.Objektliste.size())
        return nullptr;
    return &m_document.Objektliste.at(m_selected);
}

void ObjectEditor::DocumentReplaced()
{
    m_undo.clear();
    m_dragIndex = -1;
    m_selected = -1;
    emit selectionChanged(-1);
}

void ObjectEditor::afterStep(int selection)
{
    m_document.Header.Geaendert = true;
    // select turns every index into 0..size-1 or -1, so -2 never equals its result and
    // selectionChanged is emitted even when the index stays the same.
    m_selected = -2; // forces the signal: the record itself may have changed
    select(selection);
    emit documentChanged();
}

bool ObjectEditor::needSelection()
{
    if (selectedRecord())
        return true;
    m_messages.information(kKeinObjektMarkiert);
    return false;
}

int ObjectEditor::pushInsert(int index, ObjDataTyp record, const QString& text)
{
    m_undo.push(new InsertObjectCommand(*this, index, std::move(record), text));
    // The returned index is where the record now sits, because push has already run the insert
    // step's redo.
    return index;
}

int ObjectEditor::NewObject(qint32 typ, NeuesObjektVorgabe vorgabe)
{
    // The current cascade goes into this object's defaults and then advances for the next new
    // object; Opened starts it over.
    vorgabe.kaskade = m_kaskade;
    ObjDataTyp record = NewObjectRecord(m_document, typ, vorgabe);
    m_kaskade = NextCascade(m_kaskade);
    return pushInsert(m_document.Objektliste.size(), std::move(record), u"Neu"_s);
}

bool ObjectEditor::Duplicate()
{
    if (!needSelection())
        return false;
    // The copy goes right behind the original, and the insert step selects it.
    pushInsert(m_selected + 1, DuplicateRecord(*selectedRecord()), u"Duplizieren"_s);
    return true;
}

bool ObjectEditor::Copy()
{
    if (!needSelection())
        return false;
    ObjDataTyp copy = *selectedRecord();
    // copy() detaches the picture, so the clipboard holds pixel data of its own instead of sharing
    // the record's.
    copy.Bild = copy.Bild.copy();
    m_clipboard = std::move(copy);
    return true;
}

bool ObjectEditor::Paste()
{
    if (!m_clipboard) {
        m_messages.information(kNichtsKopiert);
        return false;
    }
    // The clipboard is kept, so the same record can be pasted again and again, each time appended
    // at the end.
    pushInsert(m_document.Objektliste.size(), *m_clipboard, u"Einfügen"_s);
    return true;
}

bool ObjectEditor::Delete()
{
    if (!needSelection())
        return false;
    if (m_messages.ask(DeleteQuestion(*selectedRecord(), m_selected),
                       Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return false;
    m_undo.push(new DeleteObjectCommand(*this, m_selected));
    return true;
}

void ObjectEditor::Edit(const ObjDataTyp& after, int fieldId, const QString& text)
{
    // Unlike the commands that use needSelection, this shows no message when nothing is selected.
    if (!selectedRecord())
        return;
    m_undo.push(new EditObjectCommand(*this, m_selected, *selectedRecord(), after, text, fieldId));
}

void ObjectEditor::Nudge(int dxUnits, int dyUnits)
{
    if (!needSelection())
        return;
    ObjDataTyp after = *selectedRecord();
    NudgeRecord(after, dxUnits, dyUnits);
    m_undo.push(
        new EditObjectCommand(*this, m_selected, *selectedRecord(), after, u"Verschieben"_s,
                              kNudgeId));
}

bool ObjectEditor::AlignToGrid()
{
    if (const ObjDataTyp* obj = selectedRecord()) {
        ObjDataTyp after = *obj;
        AlignRecordToGrid(after);
        m_undo.push(new EditObjectCommand(*this, m_selected, *obj, after,
                                          u"Am Raster ausrichten"_s, -1));
        return true;
    }
    // With no selection the whole list is aligned on a scratch Document, and the old and new lists
    // form one step that clears the selection.
    if (m_messages.ask(kFrageAllesAmRaster, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return false;
    Document aligned;
    aligned.Objektliste = m_document.Objektliste;
    AlignAllToGrid(aligned);
    m_undo.push(new ReplaceObjectsCommand(*this, m_document.Objektliste, aligned.Objektliste,
                                          u"Am Raster ausrichten"_s));
    return true;
}

void ObjectEditor::BringToFront()
{
    if (!needSelection())
        return;
    ObjDataTyp after = *selectedRecord();
    // One above the current highest, so a highest of 7 gives 8. The header's maximum is set
    // directly, not through the undo step.
    after.ZIndex = HighestZIndex(m_document) + 1;
    m_document.Header.ZIndexMax = after.ZIndex;
    m_undo.push(new EditObjectCommand(*this, m_selected, *selectedRecord(), after,
                                      u"In den Vordergrund setzen"_s, kStackId));
}

void ObjectEditor::SendToBack()
{
    if (!needSelection())
        return;
    ObjDataTyp after = *selectedRecord();
    after.ZIndex = LowestZIndex(m_document) - 1;
    m_document.Header.ZIndexMin = after.ZIndex;
    m_undo.push(new EditObjectCommand(*this, m_selected, *selectedRecord(), after,
                                      u"In den Hintergrund setzen"_s, kStackId));
}

bool ObjectEditor::Transform(const ObjTransform& t)
{
    Document moved;
    moved.Objektliste = m_document.Objektliste;
    TransformObjects(moved, t);
    m_undo.push(new ReplaceObjectsCommand(*this, m_document.Objektliste, moved.Objektliste,
                                          u"Transformieren"_s));
    return true;
}

void ObjectEditor::DragStarted(int index)
{
    if (index < 0 || index >= m_document.Objektliste.size())
        return;
    // Each drag gets a new number so that its moves merge only with each other. The selection is
    // set and announced even when it does not change.
    ++m_drag;
    m_dragIndex = index;
    m_dragBefore = m_document.Objektliste.at(index);
    m_selected = index;
    emit selectionChanged(index);
}

void ObjectEditor::DragMoved(int index)
{
    // Moves reported for any object other than the grabbed one are ignored.
    if (index != m_dragIndex || index >= m_document.Objektliste.size())
        return;
    // The current record is the after state of this move. Pushing it merges with the earlier moves
    // of the same drag, so undo returns to m_dragBefore.
    m_undo.push(new MoveObjectCommand(*this, index, m_dragBefore,
                                      m_document.Objektliste.at(index), m_drag));
}

} // namespace lw
