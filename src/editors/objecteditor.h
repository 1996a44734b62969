#pragma once

#include "document/document.h"
#include "editors/objectrecords.h"

#include <optional>
#include <QObject>
#include <QUndoStack>

namespace lw {

class Messages;

// The object editor without its window: the selection, the cascade of new objects, the
// internal clipboard and every record operation, each one undo step. The window maps
// its controls to these and follows the signals.
class ObjectEditor : public QObject {
    Q_OBJECT
public:
    ObjectEditor(Document& document, Messages& messages, QObject* parent = nullptr);

    Document& document() { return m_document; }
    QUndoStack& undoStack() { return m_undo; }

    // "ID": an index beyond the list counts as no selection.
    int selected() const { return m_selected; }
    void select(int index);
    const ObjDataTyp* selectedRecord() const;

    // Opening starts the cascade of new objects again.
    void Opened() { m_kaskade = kKaskadeErste; }
    // Another Document took the place of this one: nothing to undo, nothing selected.
    void DocumentReplaced();

    // "&Neu...": appends a new object of the kind and selects it.
    int NewObject(qint32 typ, NeuesObjektVorgabe vorgabe);
    int kaskade() const { return m_kaskade; }
    bool Duplicate();
    bool Copy();
    bool hasCopy() const { return m_clipboard.has_value(); }
    bool Paste();
    // Asks first; No keeps the object and its selection.
    bool Delete();
    // Writes a new state of the selected record (a field of the window, a side chosen);
    // steps with the same field id in a row merge into one.
    void Edit(const ObjDataTyp& after, int fieldId, const QString& text);
    void Nudge(int dxUnits, int dyUnits);
    // With a selection only that object; otherwise asks about all of them.
    bool AlignToGrid();
    void BringToFront();
    void SendToBack();
    bool Transform(const ObjTransform& t);

    // An arrow drag on the page: the record before the drag is noted when it is
    // grabbed, every move joins one step.
    void DragStarted(int index);
    void DragMoved(int index);

    // Called by the undo steps after they changed the list.
    void afterStep(int selection);

signals:
    // The selection changed (also to -1); the window reloads its fields.
    void selectionChanged(int index);
    // The Document changed; the page is redrawn (at once or on "&Vorschau").
    void documentChanged();

private:
    bool needSelection();
    int pushInsert(int index, ObjDataTyp record, const QString& text);

    Document& m_document;
    Messages& m_messages;
    QUndoStack m_undo;
    int m_selected = -1;
    int m_kaskade = kKaskadeErste;
    std::optional<ObjDataTyp> m_clipboard;
    int m_drag = 0;
    ObjDataTyp m_dragBefore;
    int m_dragIndex = -1;
};

} // namespace lw
