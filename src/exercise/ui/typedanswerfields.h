#pragma once

#include "exercise/answercheck.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRgb>
#include <QSize>

class QLineEdit;
class QPushButton;
class QWidget;

namespace lw {

class Document;
struct ExerciseRun;

// The text fields of a typed-answer run, one over each asked object, and the "OK" button
// that hands them in. They live on the exercise panel.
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

    QList<TypedAnswer> answers() const;
    void colour(int entry, QRgb colour);
    QLineEdit* field(int entry) const;
    QPushButton* okButton() const { return m_ok; }

signals:
    void submitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_panel;
    const Document& m_doc;
    const ExerciseRun& m_run;
    QList<QLineEdit*> m_fields; // by query-list entry; null for an entry without object
    QPushButton* m_ok = nullptr;
};

} // namespace lw
