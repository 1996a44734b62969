#pragma once

#include "editors/singlequestionlayout.h"

#include <functional>
#include <QDialog>

class QLabel;

namespace lw {

class ColourButton;
class Cp1252Memo;
class DocumentHost;
class Messages;
class TBitBtn2;
class TRaenderForm;

// "Einzelfragen bearbeiten": the question lines of a single-question document, one
// question per line ("question // answer"). Made once with the program; each edit
// reloads it from the Document, and only OK changes the Document.
class TFragenEditForm : public QDialog {
    Q_OBJECT
public:
    TFragenEditForm(Messages& messages, QWidget* parent = nullptr);

    // Loads the Document, shows the dialog and on OK stores the edit and has the host
    // lay the Document out anew. True after OK.
    bool Edit(Document& doc, DocumentHost& host);

    void Load(const Document& doc);
    // What OK would store.
    SingleQuestionEdit CurrentEdit() const;

    void SetEditorFont(const QFont& font);
    // "Editor-Schriftart..." and "Schriftart...": the author assistant's font dialogs.
    // Their buttons show only once these are given.
    std::function<void()> editorFontRequested;
    std::function<void()> documentFontRequested;

    // The commands of the buttons.
    void ClearAll();
    void PasteText();
    void CopyText();
    void InsertFile();
    void InsertFilePath(const QString& path);
    void Raender();

    Cp1252Memo* memo1() const { return m_memo1; }
    QLabel* countLabel() const { return m_count; }
    ColourButton* textCol() const { return m_textCol; }
    ColourButton* buttonBackground() const { return m_fragBtnHtgdCol; }
    ColourButton* buttonSymbols() const { return m_fragBtnTextCol; }
    TRaenderForm& raenderForm() const { return *m_raender; }
    TBitBtn2* button(const QString& name) const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void countChanged();
    void setKeyboardOrder();

    Messages& m_messages;
    Cp1252Memo* m_memo1;
    QLabel* m_count;
    ColourButton* m_textCol;
    ColourButton* m_fragBtnHtgdCol;
    ColourButton* m_fragBtnTextCol;
    TRaenderForm* m_raender;
    RandTyp m_margins;
    TBitBtn2* m_ok = nullptr;
    TBitBtn2* m_cancel = nullptr;
    bool m_tabOrderSet = false;
};

} // namespace lw
