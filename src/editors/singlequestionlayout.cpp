/*
 * Generates the objects of a single-question document from its CR LF separated question text, and
 * stores the question editor's settings before a new layout. SingleQuestionLayout first removes
 * the question kinds it created earlier, so rerunning it does not duplicate them.
 * CommitSingleQuestionEdit removes every generated kind, writes the edit into the header and
 * leaves the layout to the host.
 */
#include "singlequestionlayout.h"

#include "document/documenthost.h"

using namespace Qt::StringLiterals;

namespace lw {

int AddQuestionObject(Document& doc, qint32 typ, qint32 ebene, const QString& text, qint32 fsize,
                      double x, double y, qint32 frage)
{
    const int index = doc.AddObject(typ, ebene, text, fsize, x, y, x, y, frage);
    doc.Objektliste[index].KAusr = kSeiteRechts;
    return index;
}

int SingleQuestionLayout(Document& doc, bool createObjects, bool exerciseRuns)
{
    if (!createObjects)
        return doc.Header.AnzFrageNummern;
    doc.Objektliste.removeIf([](const ObjDataTyp& o) {
        return o.Typ >= kTypFrageAntwort && o.Typ <= kTypFrageBeschriftung;
    });
    // Empty question text leaves no buttons and a count of 0.
    if (doc.Header.Fragentext.isEmpty()) {
        doc.Header.AnzFrageNummern = 0;
        return 0;
    }
    const RandTyp& m = doc.Header.EinrueckRand;
    const double left = m.Links;
    const double top = m.Oben;
    const double bottom = m.Unten;

    // The navigation buttons: first, previous, next, last, and the solution.
    const qint32 buttons[] = {kTypFrageErste, kTypFrageZurueck, kTypFrageVor, kTypFrageLetzte,
                              kTypFrageZufall};
    // The buttons sit 0.06 apart from the left margin, 0.03 above the bottom margin.
    for (int i = 0; i < 5; ++i)
        AddQuestionObject(doc, buttons[i], 2, QString(), 0, left + 0.06 * i, 1.0 - bottom - 0.03,
                          -1);

    QStringList lines;
    // Blank lines are dropped before the cap is checked, so the cap counts kept lines only.
    for (const QString& line : doc.Header.Fragentext.split(u"\r\n"_s)) {
        // A damaged or hostile file could hold millions of lines, four objects each.
        if (lines.size() == kMaxQuestions)
            break;
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    const int n = static_cast<int>(lines.size());
    // Offsets scale with the free height: margins of 0.1 top and bottom give d = 1.25, putting the
    // question at 0.1 + 0.275 = 0.375 and the answer row at 0.64375.
    const double d = (1.0 - top - bottom) / 0.64;
    for (int k = 1; k <= n; ++k) {
        const QString& line = lines[k - 1];
        // Splits at the first "//": "Hauptstadt? // Berlin" gives "Hauptstadt?" and "Berlin"; a
        // line without "//" gets the answer "---".
        const qsizetype split = line.indexOf(u"//"_s);
        const QString question = (split < 0 ? line : line.left(split)).trimmed();
        const QString answer = split < 0 ? u"---"_s : line.mid(split + 2).trimmed();
        AddQuestionObject(doc, kTypFrageBeschriftung, 1, u"Frage Nr. %1 von %2"_s.arg(k).arg(n), -5,
                          left, top + 0.01, k);
        AddQuestionObject(doc, kTypFrageText, 1, question, 5, left, top + 0.22 * d, k);
        AddQuestionObject(doc, kTypFrageBeschriftung, 1, u"Antwort:"_s, 0, left, top + 0.435 * d,
                          k);
        const int a = AddQuestionObject(doc, kTypFrageAntwort, 1, answer, 0, left + 0.125,
                                        top + 0.435 * d, k);
        if (!exerciseRuns)
            doc.Objektliste[a].Zustand = kZustandVerdeckt;
    }
    doc.Header.AnzFrageNummern = n;
    return n;
}

int CountQuestionLines(const QString& text)
{
    int count = 0;
    // Splits on LF alone; a CR left at a line end is trimmed away, so CR LF text counts the same.
    for (const QString& line : text.split(u'\n'))
        count += !line.trimmed().isEmpty();
    return count;
}

QString QuestionCountText(int count)
{
    return QString::number(count) + (count == 1 ? u" Frage"_s : u" Fragen"_s);
}

SingleQuestionEdit SingleQuestionEditFrom(const Document& doc)
{
    const HeaderDataTyp& h = doc.Header;
    return {h.Fragentext, h.TextCol, h.FragBtnHtgdCol, h.FragBtnTextCol, h.EinrueckRand};
}

void CommitSingleQuestionEdit(Document& doc, const SingleQuestionEdit& edit, DocumentHost& host)
{
    doc.Objektliste.removeIf([](const ObjDataTyp& o) { return o.Typ >= kTypErsterGenerierter; });
    HeaderDataTyp& h = doc.Header;
    h.Geaendert = true;
    h.DokTyp = kDokTypEinzelfragen;
    h.DokUnterTyp = 0;
    h.Fragentext = edit.text;
    h.Lueckentext.clear();
    h.TextCol = edit.textCol;
    h.FragBtnHtgdCol = edit.fragBtnHtgdCol;
    h.FragBtnTextCol = edit.fragBtnTextCol;
    h.EinrueckRand = edit.margins;
    // The layout runs only after the header holds the new text, colours and margins.
    host.runLayout(doc, true);
}

} // namespace lw
