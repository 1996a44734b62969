#pragma once

#include "common/ui/tbitbtn2.h"
#include "exercise/answercheck.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRgb>
#include <QSize>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace lw {

class Document;
struct ExerciseRun;

// The text fields of a typed-answer run, one over each asked object, and the "OK" button
// that hands them in. They live on the exercise panel. Tab and Shift+Tab go round the
// fields in reading order and the button; Enter goes to the next field and, in the last
// one or on the button, hands the answers in as the button does.
class TypedAnswerFields : public QObject {
    Q_OBJECT
public:
    TypedAnswerFields(QWidget& panel, const Document& doc, const ExerciseRun& run);
    ~TypedAnswerFields() override;

    // Creates the fields of the run on a page of this size whose top left corner lies
    // at origin on the panel.
    void build(QSize page, QPoint origin);
    // Follows the page after the window changed; what was typed stays.
    void place(QSize page, QPoint origin);
    void clear();
    bool built() const { return !m_fields.isEmpty(); }
    // The first field in reading order takes the keyboard, so the pupil can start typing
    // at once; false when there is none (or it cannot take it yet, being hidden).
    bool takeFocus();

    QList<TypedAnswer> answers() const;
    void colour(int entry, QRgb colour);
    QLineEdit* field(int entry) const;
    TBitBtn2* okButton() const { return m_ok; }

signals:
    void submitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shown fields in reading order, then the button.
    QList<QWidget*> keyOrder() const;
    bool handleKey(QWidget* at, const QKeyEvent& key);
    QWidget& m_panel;
    const Document& m_doc;
    const ExerciseRun& m_run;
    QList<QLineEdit*> m_fields; // by query-list entry; null for an entry without object
    TBitBtn2* m_ok = nullptr;
};

} // namespace lw
