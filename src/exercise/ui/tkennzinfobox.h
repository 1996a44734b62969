#pragma once

#include "common/ui/tbitbtn2.h"

#include <QDialog>

class QLabel;

namespace lw {

// "Information zu den Kennzahlen": what the figures of the status strip mean and how
// the two rates are computed.
class TKennzInfoBox : public QDialog {
    Q_OBJECT
public:
    explicit TKennzInfoBox(QWidget* parent = nullptr);

    static QString explanation();

    QLabel* textLabel() const { return m_text; }
    TBitBtn2* closeButton() const { return m_close; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_text;
    TBitBtn2* m_close;
};

} // namespace lw
