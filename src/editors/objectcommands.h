#pragma once

#include "document/document.h"

#include <QUndoCommand>

namespace lw {

class ObjectEditor;

// The undo steps of the object editor, one class per verb. Each keeps whole records
// (pictures included, which QImage shares until written), so undo restores them exactly,
// and each leaves the selection on the object it touched.

// A new, duplicated or pasted object at `index`.
class InsertObjectCommand : public QUndoCommand {
public:
    InsertObjectCommand(ObjectEditor& editor, int index, ObjDataTyp record, const QString& text);
    void redo() override;
    void undo() override;

private:
    ObjectEditor& m_editor;
    int m_index;
    ObjDataTyp m_record;
};

class DeleteObjectCommand : public QUndoCommand {
public:
    DeleteObjectCommand(ObjectEditor& editor, int index);
    void redo() override;
    void undo() override;

private:
    ObjectEditor& m_editor;
    int m_index;
    ObjDataTyp m_record;
};

// A change of one record: a field typed into (steps of the same field merge), a nudge,
// grid alignment, stacking or a side chosen.
class EditObjectCommand : public QUndoCommand {
public:
    EditObjectCommand(ObjectEditor& editor, int index, ObjDataTyp before, ObjDataTyp after,
                      const QString& text, int mergeId);
    void redo() override;
    void undo() override;
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    ObjectEditor& m_editor;
    int m_index;
    ObjDataTyp m_before;
    ObjDataTyp m_after;
    int m_mergeId;
};

// Dragging an object's arrow on the page: all moves of one drag make one step.
class MoveObjectCommand : public QUndoCommand {
public:
    MoveObjectCommand(ObjectEditor& editor, int index, ObjDataTyp before, ObjDataTyp after,
                      int drag);
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    ObjectEditor& m_editor;
    int m_index;
    ObjDataTyp m_before;
    ObjDataTyp m_after;
    int m_drag;
};

// Changes to every object at once: transforming, aligning all to the grid.
class ReplaceObjectsCommand : public QUndoCommand {
public:
    ReplaceObjectsCommand(ObjectEditor& editor, QList<ObjDataTyp> before, QList<ObjDataTyp> after,
                          const QString& text);
    void redo() override;
    void undo() override;

private:
    ObjectEditor& m_editor;
    QList<ObjDataTyp> m_before;
    QList<ObjDataTyp> m_after;
};

} // namespace lw
