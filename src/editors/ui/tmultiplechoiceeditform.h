#pragma once

#include "editors/multiplechoice.h"

#include <functional>
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace lw {

class ColourButton;
class Cp1252Memo;
class DocumentHost;
class Messages;
class PasswordEntry;
class TBitBtn2;
class TRaenderForm;

// "Multiple-Choice-Fragen bearbeiten": the questions of a multiple-choice document,
// each with text or picture answers, a question picture, an info point and a link.
// Made once with the program; each edit reloads it from the Document, and only OK
// changes the Document. Every field goes into the selected question as it changes.
class TMultipleChoiceEditForm : public QDialog {
    Q_OBJECT
public:
    TMultipleChoiceEditForm(Messages& messages, PasswordEntry& passwords,
                            QWidget* parent = nullptr);

    // Loads the Document, shows the dialog and on OK stores the questions and has the
    // host lay the Document out anew. True after OK.
    bool Edit(Document& doc, DocumentHost& host);
    void Load(const Document& doc);
    // What OK would store.
    MultipleChoiceEdit CurrentEdit();

    void SetEditorFont(const QFont& font);
    std::function<void()> editorFontRequested;
    std::function<void()> documentFontRequested;

    // The questions.
    void NeuBtnClick();
    void KopierenBtnClick();
    void LoeschenBtnClick();
    void NachObenBtnClick();
    void NachUntenBtnClick();
    void AllesLoeschenBtnClick();
    void SelectQuestion(int index);
    // The picture answers of the selected question.
    void NeuBildAntwBtnClick();
    void LoeschenBildAntwBtnClick();
    void NachObenBildAntwBtnClick();
    void NachUntenBildAntwBtnClick();
    void SetPictureAnswerApplicable(bool applicable);
    void SetPictureAnswer(const QImage& picture);
    // The question picture.
    void SetQuestionPicture(const QImage& picture);

    const QList<TMultipleChoiceObj>& questions() const { return m_questions; }
    int currentQuestion() const { return m_current; }
    QListWidget* frageList() const { return m_frageList; }
    QListWidget* bildAntwList() const { return m_bildAntwList; }
    Cp1252Memo* frageMemo() const { return m_frageMemo; }
    Cp1252Memo* antwortMemo() const { return m_antwortMemo; }
    Cp1252Memo* infoMemo() const { return m_infoMemo; }
    QLineEdit* dateiEdit() const { return m_datei; }
    QRadioButton* textAnswers() const { return m_textAntworten; }
    QRadioButton* pictureAnswers() const { return m_bildAntworten; }
    QComboBox* infoDeck() const { return m_infoDeck; }
    TRaenderForm& raenderForm() const { return *m_raender; }
    TBitBtn2* button(const QString& name) const;

    void accept() override;
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildQuestionColumn();
    QWidget* buildAnswers();
    QWidget* buildTabs();
    void buildControls();
    TBitBtn2* addButton(const QString& caption, const char* name,
                        void (TMultipleChoiceEditForm::*action)());
    TBitBtn2* addButton(const QString& caption, const char* name,
                        const std::function<void()>& action);

    TMultipleChoiceObj* current();
    // The controls show the selected question.
    void showQuestion();
    void showPictureAnswers(int select);
    void showPictures();
    void renumberQuestions();
    // Each control writes its field into the selected question.
    void storeFields();
    void normaliseAnswers();
    void answerKindChanged();
    bool pictureAnswerSelected();
    int selectedPictureAnswer() const;
    void swapPictureAnswers(int a, int b);
    void questionPictureFromFile();
    void questionPictureFromClipboard();
    void copyPicture(const QImage& picture);
    void pictureAnswerFromFile();
    void pictureAnswerFromClipboard();
    void browseLink();
    void makeLinkRelative();
    void replaceText(Cp1252Memo* memo, const QString& text);
    void textFromFile(Cp1252Memo* memo);

    Messages& m_messages;
    PasswordEntry& m_passwords;
    Document* m_doc = nullptr;
    QList<TMultipleChoiceObj> m_questions;
    int m_current = -1;
    bool m_showing = false;

    QListWidget* m_frageList;
    Cp1252Memo* m_frageMemo;
    QRadioButton* m_textAntworten;
    QRadioButton* m_bildAntworten;
    QWidget* m_textPanel;
    QWidget* m_bildPanel;
    Cp1252Memo* m_antwortMemo;
    QListWidget* m_bildAntwList;
    QRadioButton* m_plus;
    QRadioButton* m_minus;
    QLabel* m_bildAntwVorschau;
    QTabWidget* m_tabs;
    QLabel* m_frageBildVorschau;
    Cp1252Memo* m_infoMemo;
    QLineEdit* m_infoTitel;
    ColourButton* m_infoTitelCol;
    ColourButton* m_infoHtgdCol;
    QComboBox* m_infoDeck;
    QLineEdit* m_datei;
    QLineEdit* m_linkTitel;
    ColourButton* m_linkTitelCol;
    ColourButton* m_linkHtgdCol;
    QComboBox* m_linkDeck;
    ColourButton* m_textCol;
    ColourButton* m_fragBtnHtgdCol;
    ColourButton* m_fragBtnTextCol;
    TRaenderForm* m_raender;
    RandTyp m_margins;
};

} // namespace lw
