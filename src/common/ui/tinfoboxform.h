#pragma once

#include "common/ui/tbitbtn2.h"

#include <functional>
#include <memory>
#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLabel;
class QPrinter;
class QScrollArea;

namespace lw {

class Messages;
class QtMessages;

// The info window: the text of an info point, rendered as on the page, beside the main
// window without blocking it. It keeps its last text until it is filled again.
class TInfoboxForm : public QDialog {
    Q_OBJECT
public:
    explicit TInfoboxForm(QWidget* parent = nullptr);
    ~TInfoboxForm() override;

    // Puts the text (lines separated by line breaks) into the window, renders it in the
    // document font, sizes the window to it, places it at the top right of mainWindow
    // and shows it without blocking.
    void ShowInfoText(const QString& text, const QString& fontFamily, const QWidget* mainWindow);

    // The source lines with markup, and the plain copy that is printed, saved and copied.
    const QStringList& sourceLines() const { return m_sourceLines; }
    const QStringList& plainLines() const { return m_plainLines; }
    QScrollArea* scrollBox() const { return m_scrollBox; }
    QLabel* textImage() const { return m_textImage; }
    TBitBtn2* closeButton() const { return m_close; }

    // The printer whose settings the print dialog starts from; the main window passes
    // its own so that the printer set-up carries over. Without one the window keeps its own.
    void setPrinter(QPrinter* printer);
    // Tests answer the save dialog and collect the messages.
    using SavePathAsker = std::function<QString(QWidget* parent, const QString& title)>;
    void setSavePathAsker(SavePathAsker asker);
    void setMessages(Messages* messages);

    void DruckenClick();
    void SpeichernClick();
    void ZwischenablageClick();
    void PrintPlainCopy(QPrinter& printer) const;
    bool SavePlainCopy(const QString& path) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
    void scrollBySteps(int steps);
    bool textImageEvent(QEvent* event);

    QStringList m_sourceLines; // what the picture shows
    QStringList m_plainLines;  // rebuilt whenever the source lines change
    QWidget* m_textPanel = nullptr;
    QScrollArea* m_scrollBox = nullptr;
    QLabel* m_textImage = nullptr;
    TBitBtn2* m_close = nullptr;
    int m_textHeight = 0;
    QPointer<const QWidget> m_mainWindow;

    std::unique_ptr<QPrinter> m_ownPrinter;
    QPrinter* m_printer = nullptr;
    SavePathAsker m_askSavePath;
    std::unique_ptr<QtMessages> m_boxes;
    Messages* m_messages = nullptr;

    // Dragging the text like a sheet of paper.
    bool m_dragging = false;
    qreal m_dragMouseY = 0;
    int m_dragScroll = 0;
};

} // namespace lw
