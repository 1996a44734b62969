/*
 * Creates and manages the text fields of a typed-answer run on the exercise panel: one field for
 * each query entry that has a target object, plus an OK button. build makes them from the run's
 * query list and positions them through PlaceTypedField, place moves them after the page changed,
 * and clear deletes them all. An event filter on every field and on the button handles Enter, Tab
 * and Shift+Tab through keyOrder, and it removes the grey character-count hint once the pupil
 * enters a field. m_fields is indexed by query entry, so the entry numbers used by answers, colour
 * and field match the run's queries.
 */
#include "typedanswerfields.h"

#include "common/ui/dialogbuttons.h"
#include "document/document.h"
#include "exercise/exerciserun.h"
#include "exercise/keyboardorder.h"
#include "exercise/typedfields.h"

#include <algorithm>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace lw {

namespace {

const QColor kFieldFill(238, 238, 255);
const QColor kHintInk(128, 128, 128);
// Dynamic property that marks a field as still showing the count hint rather than an answer.
const char* const kHintProperty = "lernwerkHint";

// Text colour and background are set together; the hint, typed text and answer colouring each
// reuse one of the two.
void SetInk(QLineEdit& field, const QColor& ink, const QColor& fill)
{
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, ink);
    palette.setColor(QPalette::Base, fill);
    field.setPalette(palette);
}

} // namespace

TypedAnswerFields::TypedAnswerFields(QWidget& panel, const Document& doc, const ExerciseRun& run)
    : QObject(&panel)
    , m_panel(panel)
    , m_doc(doc)
    , m_run(run)
{}

TypedAnswerFields::~TypedAnswerFields() = default;

void TypedAnswerFields::build(QSize page, QPoint origin)
{
    // Fields from an earlier build are deleted first, so building twice does not stack fields on
    // the panel.
    clear();
    for (int entry = 0; entry < m_run.queries.size(); ++entry) {
        const int object = m_run.queries[entry].target;
        // An entry without an object keeps a null slot, so later entries keep their index; queries
        // with targets 5, -1 and 7 give fields at 0 and 2 and null at 1.
        if (object < 0) {
            m_fields.append(nullptr);
            continue;
        }
        auto* field = new QLineEdit(&m_panel);
        field->setObjectName(QStringLiteral("UebElemPan%1").arg(entry));
        field->setMaxLength(255);
        field->setFrame(false);
        SetInk(*field, Qt::blue, kFieldFill);
        // With AnzZeichenVorgeben the field starts with a hint that CharacterCountHint makes from
        // the object's text, in grey, and flagged so the event filter can wipe it.
        if (m_run.options.AnzZeichenVorgeben) {
            field->setText(CharacterCountHint(m_doc.Objektliste[object].Text));
            field->setProperty(kHintProperty, true);
            SetInk(*field, kHintInk, kFieldFill);
        }
        field->installEventFilter(this);
        m_fields.append(field);
    }
    m_ok = CommandButton(QStringLiteral("OK"), QStringLiteral("UebOkBtn"), &m_panel);
    m_ok->installEventFilter(this);
    // The button only forwards its click as submitted; the fields themselves never hand anything
    // in.
    connect(m_ok, &TBitBtn2::clicked, this, &TypedAnswerFields::submitted);
    // The fields are positioned before they are shown.
    place(page, origin);
    for (QLineEdit* field : std::as_const(m_fields))
        if (field)
            field->show();
    m_ok->show();
    // keyOrder counts only visible fields, so this fails while the panel is still hidden; redraw
    // calls takeFocus again right after showing the panel.
    takeFocus();
}

bool TypedAnswerFields::takeFocus()
{
    const QList<QWidget*> order = keyOrder();
    // With no visible field the order holds at most the button, which gives the pupil nowhere to
    // type.
    if (order.size() < 2)
        return false; // the button alone is no answer
    order.first()->setFocus(Qt::OtherFocusReason);
    return true;
}

void TypedAnswerFields::place(QSize page, QPoint origin)
{
    // An empty page size gives no geometry, so the fields keep their present place.
    if (page.isEmpty())
        return;
    for (int entry = 0; entry < m_fields.size(); ++entry) {
        QLineEdit* field = m_fields[entry];
        if (!field)
            continue;
        // The place comes in page pixels from the page's top left corner; translating by origin
        // puts it on the panel.
        const TypedFieldPlace p = PlaceTypedField(m_doc, m_run, entry, page);
        field->setFont(p.font);
        field->setGeometry(p.rect.translated(origin));
    }
    if (m_ok) {
        m_ok->adjustSize();
        // One pixel inside the lower right corner of the picture area.
        const int right = m_run.pictureWidth > 0 ? m_run.pictureWidth : m_panel.width();
        // With pictureWidth 600, a button of 80 by 24 and a panel 400 high, the button moves to
        // (519, 375); without a picture width the panel's own width is the right edge.
        m_ok->move(right - m_ok->width() - 1, m_panel.height() - m_ok->height() - 1);
    }
}

void TypedAnswerFields::clear()
{
    // Null slots are passed to delete as well, which does nothing for a null pointer.
    qDeleteAll(m_fields);
    m_fields.clear();
    delete m_ok;
    m_ok = nullptr;
}

QList<TypedAnswer> TypedAnswerFields::answers() const
{
    QList<TypedAnswer> out;
    // Each answer carries its query entry, the text and whether the field was visible; null slots
    // give no answer.
    for (int entry = 0; entry < m_fields.size(); ++entry)
        if (const QLineEdit* field = m_fields[entry])
            out.append({entry, field->text(), field->isVisible()});
    return out;
}

void TypedAnswerFields::colour(int entry, QRgb colour)
{
    // Only the background changes, and the current text colour, grey hint or blue answer, is kept;
    // an out-of-range entry or a null slot is ignored.
    if (QLineEdit* f = field(entry))
        SetInk(*f, f->palette().color(QPalette::Text), QColor::fromRgb(colour));
}

QLineEdit* TypedAnswerFields::field(int entry) const
{
    return entry >= 0 && entry < m_fields.size() ? m_fields[entry] : nullptr;
}

QList<QWidget*> TypedAnswerFields::keyOrder() const
{
    QList<int> entries;
    for (int entry = 0; entry < m_fields.size(); ++entry)
        if (m_fields[entry] && m_fields[entry]->isVisible())
            entries.append(entry);
    // stable_sort keeps query order among fields that ReadsBefore ranks equal; the sorted entries
    // are then mapped back to their fields.
    std::stable_sort(entries.begin(), entries.end(), [this](int a, int b) {
        return ReadsBefore(m_doc.Objektliste[m_run.queries[a].target],
                           m_doc.Objektliste[m_run.queries[b].target]);
    });
    QList<QWidget*> order;
    for (int entry : std::as_const(entries))
        order.append(m_fields[entry]);
    // The button always comes last, so Tab in the last field in reading order reaches it.
    if (m_ok)
        order.append(m_ok);
    return order;
}

bool TypedAnswerFields::handleKey(QWidget* at, const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool tab = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    // Shift+Tab can arrive either as Key_Backtab or as Key_Tab with Shift held; both count as
    // backwards.
    const bool backTab = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && !tab);
    if (!enter && !tab && !backTab)
        return false;
    const QList<QWidget*> order = keyOrder();
    // The step is -1 for a back tab and +1 for Tab and Enter alike.
    QWidget* const next = StepRound<QWidget*>(order, at, backTab ? -1 : 1, nullptr);
    // Enter in the last field, or on the button, hands in; the button shows it pressed.
    if (enter && (at == m_ok || next == m_ok)) {
        if (m_ok)
            m_ok->animateClick();
        return true;
    }
    if (next)
        next->setFocus(Qt::TabFocusReason);
    // Every Enter, Tab or back tab is consumed even when there is no next widget, so neither the
    // line edit nor the button handles these keys itself.
    return true;
}

bool TypedAnswerFields::eventFilter(QObject* watched, QEvent* event)
{
    // Key handling comes first; a key consumed there never reaches the hint logic below.
    if (event->type() == QEvent::KeyPress &&
        handleKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event)))
        return true;
    // The count hint goes as soon as the pupil clicks or tabs into the field, or starts
    // typing in the field that had the keyboard from the start.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && field->property(kHintProperty).toBool()) {
        bool enters = event->type() == QEvent::MouseButtonPress;
        // takeFocus gives focus with OtherFocusReason, so the field that has the keyboard from the
        // start keeps its hint until a key with text is pressed, while a click or Tab clears it at
        // once; keys without text, such as arrows, leave it.
        if (event->type() == QEvent::FocusIn)
            enters = static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason;
        if (event->type() == QEvent::KeyPress)
            enters = !static_cast<QKeyEvent*>(event)->text().isEmpty();
        if (enters) {
            field->setProperty(kHintProperty, false);
            // The filter returns false afterwards, so the pressed key still reaches the field and
            // its first character lands in the emptied text.
            field->clear();
            SetInk(*field, Qt::blue, kFieldFill);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lw
