/*
 * Builds the documents the worksheet tests paint, with one builder per document type. Each starts
 * from begun(), which gives a new document with a uniform 800 x 600 base picture, the type, that
 * type's default margins and a fixed title. The builder then fills in the type's own content and,
 * for most types, runs the document layout before returning. documentOfType chooses a builder by
 * type number.
 */
#include "worksheetfixtures.h"

#include "editors/layouts.h"
#include "editors/multiplechoice.h"
#include "editors/tablecommit.h"

namespace lwtest {

namespace {

lw::Document begun(qint32 dokTyp)
{
    lw::Document doc;
    doc.NewDocument();
    // A uniform light colour that differs from the white and the single-colour pictures the tests
    // look for.
    QImage base(800, 600, QImage::Format_RGB32);
    base.fill(QColor(230, 240, 250));
    doc.SetBasisbild(base);
    doc.Header.DokTyp = dokTyp;
    doc.Header.EinrueckRand = lw::DefaultMargins(dokTyp);
    doc.Header.Titel = QStringLiteral("Übung Größen");
    return doc;
}

// Three rows of two cells, a heading row and two rows of animals, committed as a cluster or as a
// cross table depending on dokTyp.
lw::Document tableDocument(qint32 dokTyp)
{
    lw::Document doc = begun(dokTyp);
    lw::TableEdit edit = lw::TableEditFrom(doc);
    edit.rows = 3;
    edit.columns = 2;
    edit.lines = true;
    const char16_t* texts[3][2] = {{u"Säugetiere", u"Vögel"}, {u"Hund", u"Amsel"}, {u"Katze", u"Meise"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c)
            edit.cells[r][c] = {QString::fromUtf16(texts[r][c]), lw::kZelleFrageText, {}};
    }
    if (dokTyp == lw::kDokTypCluster)
        lw::CommitClusterEdit(doc, edit);
    else
        lw::CommitCrossEdit(doc, edit);
    return doc;
}

} // namespace

QImage colourPicture(QColor colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

lw::Document questionDocument(const QStringList& lines)
{
    lw::Document doc = begun(lw::kDokTypEinzelfragen);
    // The lines are joined with CRLF into the document's single question text.
    doc.Header.Fragentext = lines.join(QStringLiteral("\r\n"));
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    return doc;
}

lw::Document freeDocument(const QStringList& fieldTexts, const QList<QColor>& pictures)
{
    lw::Document doc = begun(lw::kDokTypFreieZuordnung);
    // Fields stack downward from y 0.1 in steps of 0.1. The pictures follow below the last field
    // in steps of 0.05, and each object gets the same y in both of its y arguments.
    double y = 0.1;
    for (const QString& text : fieldTexts) {
        doc.AddObject(lw::kTypAbfrageBeschriftung, 1, text, 0, 0.2, y, 0.5, y, -1);
        y += 0.1;
    }
    for (const QColor& colour : pictures) {
        // AddObject returns the new object's index, which is used here to set its picture in
        // Objektliste.
        const int i = doc.AddObject(lw::kTypAbfrageBild, 1, QString(), 0, 0.7, y, 0.7, y, -1);
        doc.Objektliste[i].Bild = colourPicture(colour);
        y += 0.05;
    }
    return doc;
}

lw::Document clozeDocument(const QString& text)
{
    lw::Document doc = begun(lw::kDokTypLueckentext);
    doc.Header.DokUnterTyp = lw::kUnterTypLueckentext;
    doc.Header.Lueckentext = text;
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    return doc;
}

lw::Document gridDocument()
{
    // A 2 x 2 table with lines: a text with a gap in the first cell, then an answer text, a fixed
    // picture and an answer picture.
    lw::Document doc = begun(lw::kDokTypLueckentext);
    doc.Header.DokUnterTyp = lw::kUnterTypTabellarisch;
    doc.Header.LueckenTabelleZeilen = 2;
    doc.Header.LueckenTabelleSpalten = 2;
    doc.Header.LueckenTabelleLinie = 1;
    doc.Header.Zellen[0][0].Text = QStringLiteral("Der <<Hund>> bellt.");
    doc.Header.Zellen[0][1].Art = lw::kZelleAbfrageText;
    doc.Header.Zellen[0][1].Text = QStringLiteral("Dackel");
    doc.Header.Zellen[1][0].Art = lw::kZelleFixesBild;
    doc.Header.Zellen[1][0].Bild = colourPicture(Qt::green);
    doc.Header.Zellen[1][1].Art = lw::kZelleAbfrageBild;
    doc.Header.Zellen[1][1].Bild = colourPicture(Qt::blue);
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    return doc;
}

lw::Document choiceDocument(int questions)
{
    // Every question has the same three answers, two marked with + and one with -; only the second
    // question gets an 80 x 60 picture.
    lw::Document doc = begun(lw::kDokTypMultipleChoice);
    for (int i = 0; i < questions; ++i) {
        lw::TMultipleChoiceObj q;
        q.Fragetext = QStringLiteral("Welche Zahl ist gerade? (%1)").arg(i + 1);
        q.Antworten = QStringLiteral("+ Zwei\r\n- Drei\r\n+ Vier");
        if (i == 1)
            q.Fragebild = colourPicture(Qt::yellow, {80, 60});
        doc.Objektliste.append(lw::QuestionObject(q, i));
    }
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    return doc;
}

lw::Document clusterDocument()
{
    return tableDocument(lw::kDokTypCluster);
}

lw::Document crossDocument()
{
    return tableDocument(lw::kDokTypUeberKreuz);
}

lw::Document crosswordDocument()
{
    lw::Document doc = begun(lw::kDokTypKreuzwortraetsel);
    // The cells go into first index 0 to 3 with second index 0, "#W1" ahead of the three letters;
    // the first description belongs to this word.
    const QStringList word{QStringLiteral("#W1"), QStringLiteral("H"), QStringLiteral("U"),
                           QStringLiteral("T")};
    int column = 0;
    for (const QString& cell : word)
        doc.Header.Gitter[std::size_t(column++)][0] = cell;
    doc.Header.BeschreibungW[0] = QStringLiteral("Kopfbedeckung");
    lw::RunDocumentLayout(doc, true, lw::LayoutTarget{});
    return doc;
}

lw::Document documentOfType(int typ)
{
    // Any number not listed, including the crossword's own type, gives the crossword document.
    switch (typ) {
    case lw::kDokTypFreieZuordnung:
        return freeDocument({QStringLiteral("Baum"), QStringLiteral("Haus"),
                             QStringLiteral("Fluss"), QStringLiteral("Berg")},
                            {Qt::red, Qt::blue, Qt::green});
    case lw::kDokTypLueckentext: {
        QString text;
        // Twenty lines with two gaps each.
        for (int i = 0; i < 20; ++i)
            text += QStringLiteral("Die Sonne geht im <<Osten>> auf und im <<Westen>> unter.\r\n");
        return clozeDocument(text);
    }
    case lw::kDokTypEinzelfragen: {
        QStringList lines;
        for (int i = 1; i <= 12; ++i)
            lines << QStringLiteral("Wie heißt die Hauptstadt von Land %1? // Stadt %1").arg(i);
        return questionDocument(lines);
    }
    case lw::kDokTypMultipleChoice:
        return choiceDocument(4);
    case lw::kDokTypCluster:
        return clusterDocument();
    case lw::kDokTypUeberKreuz:
        return crossDocument();
    default:
        return crosswordDocument();
    }
}

} // namespace lwtest
