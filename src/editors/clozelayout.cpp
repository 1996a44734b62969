/*
 * Lays out a cloze Document by sending it to the grid layout or to ClozeTextLayout. For running
 * text, FitClozeFontHeight finds the font height through measure-only runs. That height is cached
 * per thread in LastFit and reused while the FitInputs stay equal. The text is then drawn once
 * with that height, and gap objects go through a GapObjectCursor. When objects are created for a
 * wrong-word subtype, one object per wrong word follows.
 */
#include "editors/clozelayout.h"

#include "document/document.h"
#include "editors/clozegridlayout.h"
#include "editors/clozepage.h"
#include "page/viewstate.h"

#include <QPaintDevice>
#include <QPainter>

namespace lw {

namespace {


// Makes one object per non-blank line, at most kMaxFalschwoerter of them, stripping a CR left from
// CRLF text. For example, "Haus\r\n\r\nBaum" gives "Haus" and "Baum".
void addWrongWords(Document& doc)
{
    int added = 0;
    for (const QString& line : doc.Header.Fragentext.split(u'\n')) {
        if (added == kMaxFalschwoerter)
            break;
        if (line.trimmed().isEmpty())
            continue;
        QString word = line;
        if (word.endsWith(u'\r'))
            word.chop(1);
        const int index =
            doc.AddObject(kTypFalschesWort, kEbeneBasisbild, word, 0, 0.0, 0.0, 0.0, 0.0, -1);
        doc.Objektliste[index].KAusr = kSeiteRechts;
        ++added;
    }
}

// Everything the fit of a running text depends on. Each redraw lays the text out again;
// while none of this changed, the height found last time is still the one that fits.
struct FitInputs {
    QString text;
    QString family;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    qint32 minLuecke = 0;
    // Logical DPI is part of the key because measuring depends on the device; without a painter
    // both values are 0.
    int dpiX = 0;
    int dpiY = 0;
    friend bool operator==(const FitInputs&, const FitInputs&) = default;
};

FitInputs FitInputsOf(const Document& doc, const LayoutTarget& target, const ClozePage& page)
{
    const QPaintDevice* device = target.painter ? target.painter->device() : nullptr;
    return {doc.Header.Lueckentext, doc.Schriftart,       page.width,
            page.height,            page.left,            page.top,
            page.right,             page.bottom,          doc.Header.MinLuecke,
            device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0};
}

struct LastFit {
    FitInputs inputs;
    int fontHeight = 0;
};

} // namespace

void ClozeTextLayout(Document& doc, bool createObjects, const LayoutTarget& target)
{
    if (createObjects) {
        // This runs before the empty-text check, so emptying the text also clears its old gap and
        // wrong-word objects.
        doc.Objektliste.removeIf([](const ObjDataTyp& o) {
            return o.Typ == kTypLueckenfeld || o.Typ == kTypFalschesWort;
        });
    }
    if (doc.Header.Lueckentext.isEmpty())
        return;
    const ClozePage page = ClozePageFor(doc, target);
    if (page.width < 1 || page.height < 1)
        return;
    const QStringList lines = ClozeLines(doc.Header.Lueckentext);

    const int limit = page.height - page.bottom;
    // The cache is shared across documents on the same thread. It is safe to share because every
    // input the fit depends on is in the key.
    thread_local LastFit last;
    FitInputs inputs = FitInputsOf(doc, target, page);
    if (!(inputs == last.inputs)) {
        last.fontHeight = FitClozeFontHeight(page.width, limit, [&](int height) {
            RichTextLineInput in = ClozeLineInput(doc, target, page.width, page.height, height);
            in.measureOnly = true;
            in.rightMargin = page.right;
            in.x = page.left;
            in.stopBelow = limit;
            return DrawClozeLines(lines, in, page.top);
        });
        last.inputs = std::move(inputs);
    }
    const int fontHeight = last.fontHeight;

    GapObjectCursor cursor{doc};
    RichTextLineInput in = ClozeLineInput(doc, target, page.width, page.height, fontHeight);
    in.rightMargin = page.right;
    in.x = page.left;
    in.createObjects = createObjects;
    in.gapObjects = &cursor;
    // What starts below the page is never seen, nor can its gaps be reached.
    in.stopBelow = page.height;
    DrawClozeLines(lines, in, page.top);
    doc.Header.TextHoehe = fontHeight;

    const qint32 subtype = doc.Header.DokUnterTyp;
    // Wrong-word objects appear only when objects are created, never on a plain redraw.
    if (createObjects &&
        (subtype == kUnterTypLueckentextFalschwoerter || subtype == kUnterTypCTestFalschwoerter))
        addWrongWords(doc);
}

void ClozeLayout(Document& doc, bool createObjects, const LayoutTarget& target)
{
    // Documents of any other type are left untouched.
    if (doc.Header.DokTyp != kDokTypLueckentext)
        return;
    if (doc.Header.DokUnterTyp == kUnterTypTabellarisch)
        ClozeGridLayout(doc, createObjects, target);
    else
        ClozeTextLayout(doc, createObjects, target);
}

} // namespace lw
