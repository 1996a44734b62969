/*
 * Converts multiple-choice questions between the editor's TMultipleChoiceObj and the stored
 * ObjDataTyp. The stored Text holds the six question items as comma text, while other fields keep
 * the pictures, the answer kind and the info and link colours and opacities. QuestionsOf reads
 * every question object back in list order. CommitMultipleChoiceEdit replaces the stored questions
 * and generated objects with the edited questions, updates the header and asks the host for a
 * layout that makes new objects. AnswerLines is the shared line splitter for answer texts, with an
 * optional line limit.
 */
#include "editors/multiplechoice.h"

#include "document/commatext.h"
#include "document/documenthost.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

bool IsQuestion(qint32 typ)
{
    return typ == kTypMCFrage || typ == kTypMCFrageMitBild;
}

} // namespace

QuestionItems ReadQuestionItems(const QString& text)
{
    const QStringList read = fromCommaText(text);
    QuestionItems items;
    for (int i = 0; i < kQuestionItems; ++i)
        items[i] = i < read.size() ? read[i] : QString();
    // A title is defaulted only when the stored text is too short to hold it, while a stored empty
    // title stays empty. A text with four items gets both "Info" and "Link", and one with five
    // items keeps its info title and gets "Link".
    if (read.size() <= kItemInfotitel)
        items[kItemInfotitel] = u"Info"_s;
    if (read.size() <= kItemLinktitel)
        items[kItemLinktitel] = u"Link"_s;
    return items;
}

QString WriteQuestionItems(const QuestionItems& items)
{
    return toCommaText(QStringList(items.cbegin(), items.cend()));
}

QStringList AnswerLines(const QString& answers, int maxLines)
{
    QStringList lines;
    const qsizetype n = answers.size();
    qsizetype start = 0;
    qsizetype i = 0;
    // A damaged file may hold a million lines; only the first few are ever wanted.
    while (i < n && (maxLines < 0 || lines.size() < maxLines)) {
        const QChar c = answers.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(answers.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && answers.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    // Text after the last break becomes the last line, so "a\r\nb\n" gives ["a", "b"] with no
    // empty tail, while "a\r\n\r\nb" keeps the empty middle line.
    if (start < n && (maxLines < 0 || lines.size() < maxLines))
        lines.append(answers.mid(start));
    return lines;
}

QString NormaliseAnswers(const QString& answers)
{
    QStringList lines = AnswerLines(answers);
    for (QString& line : lines) {
        const QString trimmed = line.trimmed();
        // Only unmarked lines are rewritten, and they lose their leading spaces. Lines already
        // marked "+" or "-", and blank lines, keep their text until the final trim of the whole
        // text. For example, "Yes\r\n- No" becomes "+ Yes\r\n- No".
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'+') && !trimmed.startsWith(u'-'))
            line = u"+ "_s + trimmed;
    }
    return lines.join(u"\r\n"_s).trimmed();
}

QString PictureAnswersItem(const TMultipleChoiceObj& question)
{
    QString item;
    // The count is clamped to 0..kBildAntwAnzahl, so a bad BildAntwAnz never indexes past the
    // fixed arrays.
    const int count = std::clamp(question.BildAntwAnz, 0, kBildAntwAnzahl);
    for (int i = 0; i < count; ++i)
        item += (question.BildAntwZutreffend[i] ? u"+ "_s : u"- "_s) + u"Bild\r\n"_s;
    return item;
}

ObjDataTyp QuestionObject(const TMultipleChoiceObj& q, int index)
{
    ObjDataTyp obj;
    const bool pictures = q.AntwortArt == kAntwortArtBild;
    QuestionItems items;
    items[kItemFrage] = q.Fragetext;
    // Picture answers store lines rebuilt from the flags, not q.Antworten. An answers item that is
    // still blank becomes one applicable "+ Antwort".
    items[kItemAntworten] = pictures ? PictureAnswersItem(q) : q.Antworten;
    if (items[kItemAntworten].trimmed().isEmpty())
        items[kItemAntworten] = u"+ Antwort"_s;
    items[kItemInfotext] = q.Infotext;
    items[kItemLinkdatei] = q.Linkdatei;
    items[kItemInfotitel] = q.Infotitel;
    items[kItemLinktitel] = q.Linktitel;
    // The presence of a question picture decides the kind, and copy() stores an image of its own.
    obj.Typ = q.Fragebild.isNull() ? kTypMCFrage : kTypMCFrageMitBild;
    obj.Ebene = 1;
    if (!q.Fragebild.isNull())
        obj.Bild = q.Fragebild.copy();
    obj.Text = WriteQuestionItems(items);
    obj.Untertyp = q.AntwortArt;
    if (pictures) {
        obj.AntwortAnz = std::clamp(q.BildAntwAnz, 0, kBildAntwAnzahl);
        for (int i = 0; i < obj.AntwortAnz; ++i)
            obj.BildAntw[i] = q.BildAntw[i].copy();
    }
    obj.MCInfoLinkData = {q.InfotitelCol, q.LinktitelCol, q.InfoHtgdCol,
                          q.LinkHtgdCol,  q.InfoDeck,     q.LinkDeck};
    obj.FrageNummer = index + 1;
    obj.Sx = obj.Sy = obj.Kx = obj.Ky = -1.0;
    obj.KAusr = obj.TAusr = obj.Sline = obj.Fsize = 0;
    obj.Kennung = u"EUR"_s;
    return obj;
}

TMultipleChoiceObj QuestionFromObject(const ObjDataTyp& obj)
{
    TMultipleChoiceObj q;
    const QuestionItems items = ReadQuestionItems(obj.Text);
    q.Fragetext = items[kItemFrage];
    q.Antworten = items[kItemAntworten];
    q.Infotext = items[kItemInfotext];
    q.Linkdatei = items[kItemLinkdatei];
    q.Infotitel = items[kItemInfotitel];
    q.Linktitel = items[kItemLinktitel];
    if (obj.Typ == kTypMCFrageMitBild)
        q.Fragebild = obj.Bild;
    // Any Untertyp other than the picture kind is read as text answers.
    q.AntwortArt = obj.Untertyp == kAntwortArtBild ? kAntwortArtBild : kAntwortArtText;
    const auto& d = obj.MCInfoLinkData;
    // The six MCInfoLinkData entries are read in the order QuestionObject writes them: title
    // colours, backgrounds, then opacities.
    q.InfotitelCol = d[0];
    q.LinktitelCol = d[1];
    q.InfoHtgdCol = d[2];
    q.LinkHtgdCol = d[3];
    q.InfoDeck = d[4];
    q.LinkDeck = d[5];
    if (q.AntwortArt == kAntwortArtBild) {
        q.BildAntwAnz = std::clamp(obj.AntwortAnz, 0, kBildAntwAnzahl);
        // Picture i counts as applicable when answer line i starts with '+'. A picture without a
        // matching line is marked not applicable.
        const QStringList lines = AnswerLines(q.Antworten.trimmed(), kBildAntwAnzahl);
        for (int i = 0; i < q.BildAntwAnz; ++i) {
            q.BildAntw[i] = obj.BildAntw[i];
            q.BildAntwZutreffend[i] = i < lines.size() && lines[i].startsWith(u'+');
        }
    }
    return q;
}

QList<TMultipleChoiceObj> QuestionsOf(const Document& doc)
{
    QList<TMultipleChoiceObj> questions;
    for (const ObjDataTyp& obj : doc.Objektliste)
        if (IsQuestion(obj.Typ))
            questions.append(QuestionFromObject(obj));
    return questions;
}

MultipleChoiceEdit MultipleChoiceEditFrom(const Document& doc)
{
    const HeaderDataTyp& h = doc.Header;
    return {QuestionsOf(doc), h.TextCol, h.FragBtnHtgdCol, h.FragBtnTextCol, h.EinrueckRand};
}

void CommitMultipleChoiceEdit(Document& doc, const MultipleChoiceEdit& edit, DocumentHost& host)
{
    // The questions replace the stored ones and everything the layouts made.
    doc.Objektliste.removeIf(
        [](const ObjDataTyp& o) { return o.Typ >= kTypErsterGenerierter && !IsQuestion(o.Typ); });
    doc.Objektliste.removeIf([](const ObjDataTyp& o) { return IsQuestion(o.Typ); });
    for (int i = 0; i < edit.questions.size(); ++i)
        doc.Objektliste.append(QuestionObject(edit.questions[i], i));
    HeaderDataTyp& h = doc.Header;
    h.Geaendert = true;
    h.DokTyp = kDokTypMultipleChoice;
    h.DokUnterTyp = 0;
    // Lueckentext and Fragentext are cleared along with the type change.
    h.Lueckentext.clear();
    h.Fragentext.clear();
    h.TextCol = edit.textCol;
    h.FragBtnHtgdCol = edit.fragBtnHtgdCol;
    h.FragBtnTextCol = edit.fragBtnTextCol;
    h.EinrueckRand = edit.margins;
    host.runLayout(doc, true);
}

} // namespace lw
