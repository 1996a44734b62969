#pragma once

#include "common/ui/richtextwindow.h"
#include "common/ui/tbitbtn2.h"

namespace lw {

// The numbered list of the topics of the current folder, to print, save and copy.
class TThemenlisteForm : public RichTextWindow {
    Q_OBJECT
public:
    explicit TThemenlisteForm(Messages& messages, QWidget* parent = nullptr);

    TBitBtn2* closeButton() const { return m_close; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void takeActivation();

    TBitBtn2* m_close = nullptr;
};

// Shows the topic list text (protocol markup) modally until the window is closed.
void ShowTopicListWindow(QWidget* parent, const QString& text, Messages& messages);

} // namespace lw
