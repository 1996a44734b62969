#pragma once

#include <functional>
#include <memory>
#include <QDialog>

class QComboBox;
class QPrinter;
class QTextEdit;

namespace lw {

class Messages;
class TBitBtn2;

// "Notizbox": a floating notepad that stays on top while a document is shown or an
// exercise runs. It is made once and only hidden when closed, so the note lives until
// the program ends; nothing is written unless the teacher saves it.
class TNotizboxForm : public QDialog {
    Q_OBJECT
public:
    // fontName gives the current document font, which the note takes on each activation.
    TNotizboxForm(Messages& messages, std::function<QString()> fontName,
                  QWidget* parent = nullptr);
    ~TNotizboxForm() override;

    // "Noti&zbox...": shows the window without blocking, or brings it to the front.
    void ShowNotizbox();

    QTextEdit* note() const { return m_note; }
    QComboBox* fontSizeList() const { return m_fontSize; }
    QComboBox* widthList() const { return m_width; }
    QComboBox* heightList() const { return m_height; }

    // The printer whose settings the print dialog starts from (the main window's).
    void setPrinter(QPrinter* printer);
    // Tests answer the file dialogs; an empty path means cancelled.
    using PathAsker = std::function<QString(QWidget* parent, const QString& title)>;
    void setSavePathAsker(PathAsker asker);
    void setOpenPathAsker(PathAsker asker);

    void DruckenClick();
    void SpeichernClick();
    void ZwischenablageClick();
    void LoeschenClick();
    void AusDateiClick();
    void AusZwischenablageClick();
    // Prints the note under the job title "Notiz".
    void PrintTo(QPrinter& printer) const;
    // Replaces the note by a file's content: rich text keeps its formatting, anything
    // else is plain text. False, after the message, when the file cannot be read.
    bool LoadFile(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void activate();
    void applyFontSize();
    void applyWindowSize();
    int fontSize() const;

    Messages& m_messages;
    std::function<QString()> m_fontName;
    QTextEdit* m_note;
    QComboBox* m_fontSize;
    QComboBox* m_width;
    QComboBox* m_height;
    TBitBtn2* m_close = nullptr;
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_ownPrinter;
    PathAsker m_askSavePath;
    PathAsker m_askOpenPath;
};

} // namespace lw
