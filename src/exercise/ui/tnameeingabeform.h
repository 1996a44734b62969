#pragma once

#include <QDialog>

class QLineEdit;

namespace lw {

// Asks the pupil's name for the protocol and the high-score list before an exercise.
class TNameEingabeForm : public QDialog {
    Q_OBJECT
public:
    explicit TNameEingabeForm(const QString& name, QWidget* parent = nullptr);

    QString name() const;
    QLineEdit* nameEdit() const { return m_name; }

private:
    QLineEdit* m_name = nullptr;
};

} // namespace lw
