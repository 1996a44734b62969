#pragma once

#include <functional>
#include <memory>
#include <QDialog>

class QPrinter;
class QTextEdit;

namespace lw {

class Messages;

// A window around one read-only rich-text box filled from protocol markup, with the
// commands the protocol and topic list windows share: print, save as RTF and copy. The
// markup stays the model, so what is printed, saved and copied is always what is shown.
class RichTextWindow : public QDialog {
    Q_OBJECT
public:
    RichTextWindow(Messages& messages, QString jobTitle, QString saveTitle,
                   QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~RichTextWindow() override;

    // Replaces the text; appending adds to it, as the same markup.
    void SetMarkup(const QString& markedUp);
    void AppendMarkup(const QString& markedUp);
    const QString& markup() const { return m_markup; }
    QTextEdit* textBox() const { return m_box; }

    // The printer whose settings the print dialog starts from; the main window may pass
    // its own so that the printer set-up carries over.
    void setPrinter(QPrinter* printer);
    // Tests answer the save dialog.
    using SavePathAsker = std::function<QString(QWidget* parent, const QString& title)>;
    void setSavePathAsker(SavePathAsker asker);

    void DruckenClick();
    void SpeichernClick();
    void ZwischenablageClick();
    void PrintTo(QPrinter& printer) const;

protected:
    Messages& m_messages;

private:
    QString m_markup;
    QString m_jobTitle;
    QString m_saveTitle;
    QTextEdit* m_box = nullptr;
    std::unique_ptr<QPrinter> m_ownPrinter;
    QPrinter* m_printer = nullptr;
    SavePathAsker m_askSavePath;
};

} // namespace lw
