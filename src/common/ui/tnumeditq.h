#pragma once

#include "common/ui/numberedit.h"

namespace lw {

// An edit for a decimal number, shown with Nkst decimals and the locale's decimal
// separator; "," and "." are both read as the decimal point.
class TNumEditQ : public NumberEdit {
    Q_OBJECT
public:
    explicit TNumEditQ(QWidget* parent = nullptr);

    int Nkst() const { return m_nkst; }
    // Shows the current value again with the new number of decimals (0 or more).
    void SetNkst(int decimals);

    void SetValue(double value);
    // 0 when the text is no number.
    double GetValue() const;

protected:
    void Rewrite() override;

private:
    int m_nkst = 1;
};

} // namespace lw
