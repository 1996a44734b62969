/*
 * Undo steps that each keep full copies of records and, on redo or undo, write them into the
 * Document's object list and then call the editor's afterStep, which marks the Document changed,
 * sets the selection and emits its signals. Insert and delete mirror each other: one inserts the
 * kept record at its index and the other removes the record at that index. Edit and move swap one
 * record between its before and after states. QUndoStack merges a step into the previous one when
 * both have the same id and mergeWith agrees, so the merged step keeps the first before and the
 * latest after. Replace swaps the whole list and leaves nothing selected.
 */
#include "editors/objectcommands.h"

#include "editors/objecteditor.h"

using namespace Qt::StringLiterals;

namespace lw {

namespace {
// Merge ids: fields use their own small numbers; a drag uses this one.
constexpr int kDragMergeId = 1000;
} // namespace

InsertObjectCommand::InsertObjectCommand(ObjectEditor& editor, int index, ObjDataTyp record,
                                         const QString& text)
    : QUndoCommand(text)
    , m_editor(editor)
    , m_index(index)
    , m_record(std::move(record))
{}

void InsertObjectCommand::redo()
{
    m_editor.document().Objektliste.insert(m_index, m_record);
    m_editor.afterStep(m_index);
}

void InsertObjectCommand::undo()
{
    m_editor.document().DeleteObject(m_index);
    m_editor.afterStep(-1);
}

// The record is copied here, before redo removes it, so undo can put it back at the same index.
DeleteObjectCommand::DeleteObjectCommand(ObjectEditor& editor, int index)
    : QUndoCommand(u"Löschen"_s)
    , m_editor(editor)
    , m_index(index)
    , m_record(editor.document().Objektliste.at(index))
{}

void DeleteObjectCommand::redo()
{
    m_editor.document().DeleteObject(m_index);
    m_editor.afterStep(-1);
}

void DeleteObjectCommand::undo()
{
    m_editor.document().Objektliste.insert(m_index, m_record);
    m_editor.afterStep(m_index);
}

EditObjectCommand::EditObjectCommand(ObjectEditor& editor, int index, ObjDataTyp before,
                                     ObjDataTyp after, const QString& text, int mergeId)
    : QUndoCommand(text)
    , m_editor(editor)
    , m_index(index)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_mergeId(mergeId)
{}

void EditObjectCommand::redo()
{
    m_editor.document().Objektliste[m_index] = m_after;
    m_editor.afterStep(m_index);
}

void EditObjectCommand::undo()
{
    m_editor.document().Objektliste[m_index] = m_before;
    m_editor.afterStep(m_index);
}

// QUndoStack offers only a step pushed right after this one with the same id, taken to be another
// EditObjectCommand. A step for another object stays separate.
bool EditObjectCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const EditObjectCommand*>(other);
    if (next->m_index != m_index)
        return false;
    m_after = next->m_after;
    return true;
}

MoveObjectCommand::MoveObjectCommand(ObjectEditor& editor, int index, ObjDataTyp before,
                                     ObjDataTyp after, int drag)
    : QUndoCommand(u"Verschieben"_s)
    , m_editor(editor)
    , m_index(index)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_drag(drag)
{}

int MoveObjectCommand::id() const
{
    return kDragMergeId;
}

void MoveObjectCommand::redo()
{
    m_editor.document().Objektliste[m_index] = m_after;
    m_editor.afterStep(m_index);
}

void MoveObjectCommand::undo()
{
    m_editor.document().Objektliste[m_index] = m_before;
    m_editor.afterStep(m_index);
}

// A new drag gets a new m_drag number, so every move shares kDragMergeId yet two drags of the same
// object stay two steps. Only moves within one drag of one object join.
bool MoveObjectCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const MoveObjectCommand*>(other);
    if (next->m_drag != m_drag || next->m_index != m_index)
        return false;
    m_after = next->m_after;
    return true;
}

ReplaceObjectsCommand::ReplaceObjectsCommand(ObjectEditor& editor, QList<ObjDataTyp> before,
                                             QList<ObjDataTyp> after, const QString& text)
    : QUndoCommand(text)
    , m_editor(editor)
    , m_before(std::move(before))
    , m_after(std::move(after))
{}

void ReplaceObjectsCommand::redo()
{
    m_editor.document().Objektliste = m_after;
    m_editor.afterStep(-1);
}

void ReplaceObjectsCommand::undo()
{
    m_editor.document().Objektliste = m_before;
    m_editor.afterStep(-1);
}

} // namespace lw
