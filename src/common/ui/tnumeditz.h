#pragma once

#include "common/ui/numberedit.h"

#include <limits>

namespace lw {

// An edit for a whole number between MinValue and MaxValue; leaving it clamps the
// value into that range, also a value too large for 32 bits.
class TNumEditZ : public NumberEdit {
    Q_OBJECT
public:
    explicit TNumEditZ(QWidget* parent = nullptr);

    int MinValue() const { return m_minValue; }
    void SetMinValue(int value) { m_minValue = value; }
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int value) { m_maxValue = value; }

    // Shows value clamped to MinValue .. MaxValue.
    void SetValue(qint64 value);
    // The text without blanks as a number rounded to a whole one (halves to even) and
    // held within 32 bits; 0 when the text is no number.
    int GetValue() const;

protected:
    void Rewrite() override;

private:
    int m_minValue = 0;
    int m_maxValue = std::numeric_limits<qint32>::max();
};

} // namespace lw
