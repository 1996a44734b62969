#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace lw {

// "Information zu den Kennzahlen": what the figures of the status strip mean and how
// the two rates are computed.
class TKennzInfoBox : public QDialog {
    Q_OBJECT
public:
    explicit TKennzInfoBox(QWidget* parent = nullptr);

    static QString explanation();

    QLabel* textLabel() const { return m_text; }
    QPushButton* closeButton() const { return m_close; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_text;
    QPushButton* m_close;
};

} // namespace lw
