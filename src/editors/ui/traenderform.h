#pragma once

#include "document/document.h"

#include <QDialog>

namespace lw {

class Messages;
class TBitBtn2;
class TNumEditQ;

// "Ränder": the page margins of running text and grids, in percent of the page.
class TRaenderForm : public QDialog {
    Q_OBJECT
public:
    TRaenderForm(Messages& messages, QWidget* parent = nullptr);

    // Shows margins (fractions) and, after an OK whose values passed the check, puts the
    // new ones there. True after OK.
    bool Edit(RandTyp& margins);

    TNumEditQ* links() const { return m_links; }
    TNumEditQ* rechts() const { return m_rechts; }
    TNumEditQ* oben() const { return m_oben; }
    TNumEditQ* unten() const { return m_unten; }

    void accept() override;

private:
    Messages& m_messages;
    TNumEditQ* m_links;
    TNumEditQ* m_rechts;
    TNumEditQ* m_oben;
    TNumEditQ* m_unten;
    RandTyp m_result;
};

} // namespace lw
