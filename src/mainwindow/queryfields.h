#pragma once

#include "links.h"

#include <optional>
#include <QPointF>
#include <QString>

namespace lw {

class Document;
class Messages;
class Random;
class Shell;
struct ObjDataTyp;
struct ViewState;

// Covering and uncovering act on every object, whatever its kind.
void CoverAll(Document& doc);
void UncoverAll(Document& doc);
// A covered field opens, anything else is covered.
void ToggleField(ObjDataTyp& obj);

// Whether a click in the learning view may hit the object: query fields, points,
// links and question buttons, and the answers of the question being shown.
bool IsClickable(const ObjDataTyp& obj, const ViewState& state);

// What a click needs from the main window besides the Document and the view.
class QueryFieldHost {
public:
    virtual ~QueryFieldHost();
    // The link password dialog; nullopt when it was cancelled.
    virtual std::optional<QString> askLinkPassword() = 0;
    // The info window shows the point's text without blocking.
    virtual void showInfoPoint(const ObjDataTyp& point) = 0;
    // A link to a document or folder: the main window runs OpenDocumentLink.
    virtual void openDocumentLink(const QString& text) = 0;
    // Where relative links are looked up, as things stand at the click.
    virtual LinkFolders linkFolders() const = 0;
    // Single objects changed, or another question is shown.
    virtual void partialRedraw() = 0;
};

// What a click did, for the caller and for tests.
enum class ClickEffect {
    Nothing,
    Toggled,
    InfoPoint,
    Link,
    DocumentLink,
    QuestionStep,
    Refused, // cancelled or wrong password, or a link that could not be opened
};

// The click of the pointer tool (or the middle button) in the learning view, at a
// point of the page in fractions. Does nothing while the object editor is open or an
// exercise runs; those handle their own clicks.
class QueryFieldClicks {
public:
    QueryFieldClicks(Messages& messages, Shell& shell, Random& random, QueryFieldHost& host)
        : m_messages(messages)
        , m_shell(shell)
        , m_random(random)
        , m_host(host)
    {}

    ClickEffect Click(Document& doc, ViewState& state, QPointF fractions);
    // During an exercise only the points and links marked as usable in it, and the info
    // and link points of multiple-choice questions, answer a click.
    ClickEffect ExerciseClick(Document& doc, const ViewState& state, QPointF fractions);
    static int ExercisePointAt(const Document& doc, const ViewState& state, QPointF fractions);

    // The steps a click on each kind takes; usable on their own (for example by the
    // exercise engine for points that stay usable in an exercise).
    ClickEffect OpenInfoPoint(const ObjDataTyp& point);
    ClickEffect OpenLink(const ObjDataTyp& link);
    ClickEffect StepQuestion(Document& doc, ViewState& state, int buttonTyp);
    // What a click on a point or link does: the info window, the linked file or address,
    // or the linked document. The object editor's "&Testen" goes the same way.
    ClickEffect OpenPoint(const ObjDataTyp& obj);

private:
    bool passwordAccepted(const ObjDataTyp& obj);

    Messages& m_messages;
    Shell& m_shell;
    Random& m_random;
    QueryFieldHost& m_host;
};

} // namespace lw
