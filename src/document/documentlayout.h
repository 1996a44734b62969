#pragma once

#include <array>
#include <QSize>

class QPainter;

namespace lw {
class Random;
}

namespace lw {

class Document;

// What a layout draws for. Outside a view (reading a file, a dialog's OK) there is no
// painter and no page: the layouts then place their objects for the canvas at its own
// size. The learning view hands in its page picture, its size and what the view shows.
struct LayoutTarget {
    QPainter* painter = nullptr; // the page picture; null: only place the objects
    QSize pageSize;              // W x H; empty: the canvas at its own size
    // The layer switches of the view: " Basisbild ", " Texte && Bilder ", ...
    std::array<bool, 4> layers{true, true, true, true};
    int printMode = 0; // 0 the screen, else a worksheet print mode
    bool exerciseRuns = false;
    // Where layouts that draw identifications take their chance; null: the system's.
    Random* random = nullptr;
};

// The one entry to the layouts of the special document types. The layouts live above
// the document and the page engine, so reading a document and composing a page get it
// handed in by whoever owns them; without one, documents keep their objects as stored.
// With createObjects a layout deletes and rebuilds its type's generated objects;
// without, it moves them to where the page now puts them and draws its fixed parts.
using DocumentLayout = void (*)(Document& doc, bool createObjects, const LayoutTarget& target);

} // namespace lw
