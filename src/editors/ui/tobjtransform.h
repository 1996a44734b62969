#pragma once

#include "editors/objectrecords.h"

#include <optional>
#include <QDialog>

namespace lw {

class TNumEditQ;
class TNumEditZ;

// "Beschriftungen/Infopunkte transformieren": scales and shifts all authored objects
// against the base picture. Made once; the fields keep their values between uses.
class TObjtransForm : public QDialog {
    Q_OBJECT
public:
    explicit TObjtransForm(QWidget* parent = nullptr);
    // The transform on OK, nothing on Cancel.
    std::optional<ObjTransform> Ask();

private:
    TNumEditQ* m_fakX;
    TNumEditQ* m_fakY;
    TNumEditZ* m_offsetX;
    TNumEditZ* m_offsetY;
};

} // namespace lw
