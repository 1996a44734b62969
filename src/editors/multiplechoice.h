#pragma once

#include "document/document.h"

#include <array>
#include <QImage>
#include <QList>
#include <QString>

namespace lw {

class DocumentHost;

// One question of a multiple-choice document while the editor holds it. Texts keep
// their lines joined by CR LF, as the Document does.
class TMultipleChoiceObj {
public:
    QString Fragetext;
    // One answer per line: "+" (applicable) or "-" (not applicable), then its text.
    QString Antworten;
    QString Infotext;  // empty: no info point
    QString Linkdatei; // file or address; empty: no link point
    QString Infotitel = QStringLiteral("Info");
    QString Linktitel = QStringLiteral("Link");
    Colour InfotitelCol = 0xFFFFFF;
    Colour LinktitelCol = 0xFFFFFF;
    Colour InfoHtgdCol = 0xFD5F00;
    Colour LinkHtgdCol = 0x2F35A4;
    qint32 InfoDeck = 100; // 0..100 in steps of 10
    qint32 LinkDeck = 100;
    QImage Fragebild;       // may be empty
    qint32 AntwortArt = 0;  // 0 text answers, 1 picture answers
    qint32 BildAntwAnz = 0; // picture answers in use, 0..12
    std::array<bool, kBildAntwAnzahl> BildAntwZutreffend;
    std::array<QImage, kBildAntwAnzahl> BildAntw;

    TMultipleChoiceObj() { BildAntwZutreffend.fill(true); }
};

constexpr qint32 kAntwortArtText = 0;
constexpr qint32 kAntwortArtBild = 1;

// The six items a question keeps in its Text, in this order.
enum QuestionItem {
    kItemFrage,
    kItemAntworten,
    kItemInfotext,
    kItemLinkdatei,
    kItemInfotitel,
    kItemLinktitel,
    kQuestionItems
};
using QuestionItems = std::array<QString, kQuestionItems>;

// The items of a stored question: its comma text read, and a short one filled up with
// empty items, but "Info" and "Link" for missing titles.
QuestionItems ReadQuestionItems(const QString& text);
// The comma text of the six items.
QString WriteQuestionItems(const QuestionItems& items);

// Lines of an answers text as the layout and the editor take them: at CR LF, CR or LF.
QStringList AnswerLines(const QString& answers, int maxLines = -1);

// The answers field after leaving it: a line with text that does not begin with "+" or
// "-" becomes "+ " and its trimmed text; the whole is trimmed.
QString NormaliseAnswers(const QString& answers);

// The answers item of picture answers: one line per picture, "+ Bild" or "- Bild",
// each ended by CR LF.
QString PictureAnswersItem(const TMultipleChoiceObj& question);

// The stored form of a question at list position index (0-based).
ObjDataTyp QuestionObject(const TMultipleChoiceObj& question, int index);
// A question read back from its stored form.
TMultipleChoiceObj QuestionFromObject(const ObjDataTyp& obj);
// Every question of the Document (kinds 20 and 21), in Document order.
QList<TMultipleChoiceObj> QuestionsOf(const Document& doc);

// Everything the multiple-choice editor changes of a Document.
struct MultipleChoiceEdit {
    QList<TMultipleChoiceObj> questions;
    Colour textCol = 0;
    Colour fragBtnHtgdCol = 0xFF0000;
    Colour fragBtnTextCol = 0xFFFFFF;
    RandTyp margins; // EinrueckRand
};

MultipleChoiceEdit MultipleChoiceEditFrom(const Document& doc);

// The editor's OK: the questions replace the stored ones, every other generated object
// goes, the Document becomes a changed multiple-choice document and the host lays it
// out with new objects.
void CommitMultipleChoiceEdit(Document& doc, const MultipleChoiceEdit& edit, DocumentHost& host);

} // namespace lw
