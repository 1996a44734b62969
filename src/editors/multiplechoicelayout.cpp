/*
 * Builds the page objects of a multiple-choice document and rearranges its answers. With
 * createObjects, MultipleChoiceLayout removes every laid-out object and adds five navigation
 * buttons. QuestionLayout then turns each stored question into a label, the question text, info
 * and link points, an optional picture, a box plus a text or picture per answer line, and an OK
 * button, each tagged with the question number. Without createObjects, only the picture height
 * limits follow the page's shape. ArrangeMultipleChoiceAnswers permutes each question's answer
 * rows by setting anchors from the laid-out start positions, and the two reset functions restore
 * boxes and positions.
 */
#include "editors/multiplechoicelayout.h"

#include "common/rounding.h"
#include "document/document.h"
#include "editors/clozepage.h"
#include "editors/multiplechoice.h"
#include "editors/singlequestionlayout.h"
#include "page/answerboxes.h"
#include "platform/random.h"

#include <algorithm>
#include <QHash>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

constexpr double kAnswerShift = 0.06; // from the box to its answer

bool IsLaidOut(qint32 typ)
{
    return (typ >= kTypFrageZurueck && typ <= kTypFrageBeschriftung) ||
           (typ >= kTypMCFrageText && typ <= kTypMCLink);
}

bool IsAnswer(qint32 typ)
{
    return typ == kTypMCAntwortText || typ == kTypMCAntwortBild;
}

// Pictures keep to a box width: their height limit follows the picture's shape and the
// page's.
void FitPictureWidth(ObjDataTyp& obj, double pageAspect)
{
    // Nothing changes for a missing picture, a missing width limit or a zero-width picture.
    if (obj.Bild.isNull() || obj.MaxBreite <= 0 || obj.Bild.width() < 1)
        return;
    // The height limit is kept as a fraction of the page height. A limit of 0.4 on a 4:3 page with
    // a 200 × 100 picture gives 0.4 × 1.333 × 0.5 ≈ 0.27.
    obj.MaxHoehe = obj.MaxBreite * pageAspect * obj.Bild.height() / obj.Bild.width();
}

double PageAspect(const Document& doc, const LayoutTarget& target)
{
    const ClozePage page = ClozePageFor(doc, target);
    // A zero-height page falls back to a square aspect.
    return page.height > 0 ? double(page.width) / page.height : 1.0;
}

struct Margins {
    double L, T, R, B;
};

class QuestionLayout {
public:
    QuestionLayout(Document& doc, const Margins& m, double pageAspect)
        : m_doc(doc)
        , m(m)
        , m_aspect(pageAspect)
    {}

    // The objects of question k of n, made from the question object.
    void lay(const ObjDataTyp& question, int k, int n)
    {
        const QuestionItems items = ReadQuestionItems(question.Text);
        const double width = 1.0 - m.L - m.R;
        // The label sits just below the top margin, with a fixed size of −5.
        AddQuestionObject(m_doc, kTypFrageBeschriftung, 1, u"Frage Nr. %1 von %2"_s.arg(k).arg(n),
                          -5, m.L, m.T + 0.01, k);
        layQuestionText(items[kItemFrage], k);
        layPoints(question, items, k);

        // This is the vertical centre of the answer area. With both margins at 0.05 it lies at
        // 0.05 + 0.9 × 0.47 / 0.915 ≈ 0.51.
        const double yc = m.T + (1.0 - m.T - m.B) * 0.47 / 0.915;
        const bool pictures = question.Untertyp == kAntwortArtBild;
        double column = pictures ? m.L + 0.05 : m.L + 0.12;
        const double secondColumn = m.L + width * 0.45 / 0.9;
        const bool withPicture = question.Typ == kTypMCFrageMitBild;
        if (withPicture) {
            layQuestionPicture(question.Bild, yc, k);
            column = secondColumn;
        }

        // At most kMaxAnswers lines are read. With none, a single applicable "+ Antwort" stands
        // in.
        QStringList answers = AnswerLines(items[kItemAntworten].trimmed(), kMaxAnswers);
        if (answers.isEmpty())
            answers.append(u"+ Antwort"_s);
        const int count = int(answers.size());
        const bool twoColumns = pictures && !withPicture;
        // Picture answers without a question picture are split over two columns, with the left one
        // holding the extra answer. For example, 5 answers give 3 rows: answers 0–2 on the left
        // and 3–4 on the right.
        const int rows = twoColumns ? (count + 1) / 2 : count;
        const double c = pictures ? 0.2 : 0.15;
        // The pitch is capped at c and shrinks with more rows. Four text answers with 0.05 margins
        // give min(0.15, 0.158) × 0.9 / 0.915 ≈ 0.148.
        const double pitch =
            std::min(c, (count * 0.1 / 12.0 + 0.6) / rows) * (1.0 - m.T - m.B) / 0.915;
        const double pictureWidth = twoColumns ? (width - 0.3) * 0.5 : (width - 0.15) * 0.5;
        // The rows are centred on yc. With 3 rows, they sit one pitch above yc, at yc and one
        // pitch below.
        const auto rowY = [&](int j) { return yc + (j - (rows - 1) / 2.0) * pitch; };

        for (int i = 0; i < count; ++i) {
            const QString line = answers[i].trimmed();
            // A blank line still counts in count and rows, so it leaves an empty slot.
            if (line.isEmpty())
                continue;
            const bool second = twoColumns && i >= rows;
            const double x = second ? secondColumn : column;
            const double y = rowY(second ? i - rows : i);
            // The box shows the line's first character, and the box is ticked only when that
            // character is "+".
            const QString sign = line.left(1);
            QString text = line.mid(1).trimmed();
            // "<br>" in an answer becomes a line break.
            text.replace(u"<br>"_s, u"\r\n"_s);
            const int box = AddQuestionObject(m_doc, kTypMCAntwortBox, 1, sign, 4, x, y, k);
            m_doc.Objektliste[box].AntwortAnz = count;
            m_doc.Objektliste[box].Bild = AnswerBoxPicture(sign == u"+"_s);
            if (!pictures) {
                const int answer =
                    AddQuestionObject(m_doc, kTypMCAntwortText, 1, text, 1, x + kAnswerShift, y, k);
                // Long answers wrap before the right margin.
                m_doc.Objektliste[answer].MaxBreite =
                    std::max(0.05, 1.0 - m.R - (x + kAnswerShift));
            } else {
                const int answer =
                    AddQuestionObject(m_doc, kTypMCAntwortBild, 1, QString(),
                                      roundHalfEven(pitch * 240) - 10, x + kAnswerShift, y, k);
                ObjDataTyp& a = m_doc.Objektliste[answer];
                // Answer line i takes picture i, and lines past the picture slots get no picture.
                if (i < kBildAntwAnzahl)
                    a.Bild = question.BildAntw[i];
                a.MaxBreite = pictureWidth;
                FitPictureWidth(a, m_aspect);
            }
        }
        // The OK button sits one pitch below the last row (0.9 pitch for pictures), in the first
        // column.
        const double below = pictures ? 0.9 * pitch : pitch;
        AddQuestionObject(m_doc, kTypWeiterButton, 1, u"OK"_s, 0, column, rowY(rows - 1) + below,
                          k);
    }

private:
    void layQuestionText(const QString& text, int k)
    {
        QString shown = text;
        // Trailing spaces and control characters are dropped before the length is measured.
        while (!shown.isEmpty() && shown.back().unicode() <= 0x20)
            shown.chop(1);
        // The size drops one step per 12 characters beyond 60, down to −1. For example, 100
        // characters give 5 − 3 = 2. The cap at 2^20 keeps the length within int.
        const int longer = std::max<int>(0, int(std::min<qsizetype>(shown.size(), 1 << 20)) - 60);
        const int fsize = std::max(-1, 5 - longer / 12);
        const int index =
            AddQuestionObject(m_doc, kTypMCFrageText, 1, shown, fsize, m.L, m.T + 0.08, k);
        // The question wraps within the margins.
        m_doc.Objektliste[index].MaxBreite = std::max(0.05, 1.0 - m.L - m.R);
    }

    void layPoints(const ObjDataTyp& question, const QuestionItems& items, int k)
    {
        const auto& d = question.MCInfoLinkData;
        double offset = 0.0;
        const auto point = [&](qint32 typ, const QString& text, const QString& title,
                               Colour titleColour, Colour background, qint32 opacity) {
            const int index =
                AddQuestionObject(m_doc, typ, 1, text, 0, m.L + offset, m.T + 0.16, k);
            ObjDataTyp& p = m_doc.Objektliste[index];
            p.PktCap = title;
            p.Farbe = titleColour;
            p.HFarbe = background;
            p.HDeck = opacity;
        };
        if (!items[kItemInfotext].isEmpty()) {
            point(kTypMCInfopunkt, items[kItemInfotext], items[kItemInfotitel], d[0], d[2], d[4]);
            // The link point moves right by the info title's length times 0.01, but at least 0.06.
            // "Info" gives 0.06, and a 10-character title gives 0.1.
            offset += std::max(0.01 * items[kItemInfotitel].size(), 0.06);
        }
        if (!items[kItemLinkdatei].isEmpty())
            point(kTypMCLink, items[kItemLinkdatei], items[kItemLinktitel], d[1], d[3], d[5]);
    }

    void layQuestionPicture(const QImage& picture, double yc, int k)
    {
        const double width = 1.0 - m.L - m.R;
        // Pictures wider than 1.05:1 get a size reduced by their aspect. A usable width of 0.9
        // gives s = 114, and an aspect of 2.1 then gives 57.
        const int s = roundHalfEven(width * 120 / 0.95);
        const double aspect =
            picture.height() > 0 ? double(picture.width()) / picture.height() : 1.0;
        const int fsize = roundHalfEven(s / (std::max(aspect, 1.05) / 1.05));
        const int index =
            AddQuestionObject(m_doc, kTypMCFrageBild, 1, QString(), fsize, m.L, yc, k);
        ObjDataTyp& obj = m_doc.Objektliste[index];
        obj.Bild = picture;
        obj.MaxBreite = width * 0.4 / 0.9;
        FitPictureWidth(obj, m_aspect);
    }

    Document& m_doc;
    Margins m;
    double m_aspect;
};

Margins MarginsOf(const Document& doc)
{
    const RandTyp r = ClozeMargins(doc);
    return {r.Links, r.Oben, r.Rechts, r.Unten};
}

} // namespace

int MultipleChoiceLayout(Document& doc, bool createObjects, const LayoutTarget& target)
{
    const double aspect = PageAspect(doc, target);
    // The page's shape only rescales picture heights, and the stored question count is returned
    // unchanged.
    if (!createObjects) {
        // Places are fractions of the page; only the pictures follow its shape.
        for (ObjDataTyp& obj : doc.Objektliste)
            if (obj.Typ == kTypMCFrageBild || obj.Typ == kTypMCAntwortBild)
                FitPictureWidth(obj, aspect);
        return doc.Header.AnzFrageNummern;
    }
    doc.Objektliste.removeIf([](const ObjDataTyp& o) { return IsLaidOut(o.Typ); });
    const Margins m = MarginsOf(doc);

    // A damaged file may hold any number of questions; the layout stops at a number no
    // class works through.
    QList<int> questions;
    // The positions are collected before any object is added, and the count stops at
    // kMaxQuestions.
    for (int i = 0; i < doc.Objektliste.size() && questions.size() < kMaxQuestions; ++i) {
        const qint32 typ = doc.Objektliste[i].Typ;
        if (typ == kTypMCFrage || typ == kTypMCFrageMitBild)
            questions.append(i);
    }
    const int n = int(questions.size());

    const qint32 buttons[] = {kTypFrageErste, kTypFrageZurueck, kTypFrageVor, kTypFrageLetzte,
                              kTypFrageZufall};
    // The five buttons sit 0.06 apart just above the bottom margin, on layer 2, with no question
    // number.
    for (int i = 0; i < 5; ++i)
        AddQuestionObject(doc, buttons[i], 2, QString(), 0, m.L + 0.06 * i, 1.0 - m.B - 0.03, -1);

    QuestionLayout layout(doc, m, aspect);
    for (int k = 1; k <= n; ++k) {
        // A copy: laying out appends to the list the question lives in.
        const ObjDataTyp question = doc.Objektliste[questions[k - 1]];
        layout.lay(question, k, n);
    }
    doc.Header.AnzFrageNummern = n;
    return n;
}

void ArrangeMultipleChoiceAnswers(Document& doc, Random& random, bool shuffled)
{
    auto& objects = doc.Objektliste;
    // The answer rows of each question: a box and the answer that follows it.
    struct Row {
        int box;
        int answer;
    };
    QHash<int, QList<Row>> questions;
    QList<int> order;
    for (int i = 0; i < objects.size(); ++i) {
        if (objects[i].Typ != kTypMCAntwortBox)
            continue;
        // An answer belongs to a box only when it directly follows the box. Otherwise the row has
        // no answer (−1).
        const int answer = i + 1 < objects.size() && IsAnswer(objects[i + 1].Typ) ? i + 1 : -1;
        const int frage = objects[i].FrageNummer;
        // order keeps the questions in the order their first box appears.
        if (!questions.contains(frage))
            order.append(frage);
        questions[frage].append({i, answer});
    }
    for (const int frage : std::as_const(order)) {
        const QList<Row>& rows = questions[frage];
        QList<Row> free = rows;
        for (const Row& row : rows) {
            // Unshuffled, each row takes the first free place, which is its own, so the rows stay
            // as laid out. Shuffled, a drawn index into the remaining places decides.
            const int drawn = shuffled ? random.bounded(int(free.size())) : 0;
            const Row place = free.takeAt(drawn);
            // The places are the laid-out ones, which the anchors keep.
            ObjDataTyp& box = objects[row.box];
            // Anchors are taken from the start positions Sx and Sy, so repeated arranging never
            // compounds earlier moves.
            box.Kx = objects[place.box].Sx;
            box.Ky = objects[place.box].Sy;
            if (row.answer >= 0) {
                ObjDataTyp& answer = objects[row.answer];
                const ObjDataTyp& home = objects[place.answer >= 0 ? place.answer : place.box];
                // A place without an answer puts the answer kAnswerShift right of the place's box,
                // the same shift the layout used.
                answer.Kx = home.Sx + (place.answer >= 0 ? 0.0 : kAnswerShift);
                answer.Ky = home.Sy;
            }
        }
    }
}

void ResetAnswerBoxes(Document& doc, int questionNumber)
{
    for (ObjDataTyp& obj : doc.Objektliste) {
        if (obj.Typ != kTypMCAntwortBox || obj.FrageNummer != questionNumber)
            continue;
        // The first character is kept and '-' appended, so "+" becomes "+-". The box shows an
        // unticked picture and takes kZustandAufgedeckt.
        obj.Text = obj.Text.left(1) + u'-';
        obj.Bild = AnswerBoxPicture(false);
        obj.Zustand = kZustandAufgedeckt;
    }
}

void ShowAnswersInDocumentOrder(Document& doc)
{
    for (ObjDataTyp& obj : doc.Objektliste) {
        if (obj.Typ != kTypMCAntwortBox && !IsAnswer(obj.Typ))
            continue;
        // Anchors return to the start positions, and each box drops anything after its first
        // character and shows the picture for that sign.
        obj.Kx = obj.Sx;
        obj.Ky = obj.Sy;
        if (obj.Typ == kTypMCAntwortBox) {
            obj.Text = obj.Text.left(1);
            obj.Bild = AnswerBoxPicture(obj.Text == u"+"_s);
        }
    }
}

} // namespace lw
