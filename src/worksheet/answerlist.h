#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

namespace lw {

class Document;
struct SheetContext;
struct WorksheetOptions;

// The generator behind the picture order of the answer list: seed := seed x 134775813
// + 1 (32 bits), and a number below n is (seed x n) >> 32. Starts at seed 0, so the
// same document always gives the same order.
class FixedSeedRandom {
public:
    explicit FixedSeedRandom(quint32 seed = 0)
        : m_seed(seed)
    {}
    int next(int n);

private:
    quint32 m_seed;
};

// What the answer list offers: the pictures in their shuffled order and the texts in
// their single-line form, sorted without regard to case.
struct AnswerSelection {
    QList<QImage> pictures;
    QStringList texts;
};

// Whether the page carries an answer list at all.
bool HasAnswerList(const Document& doc, const WorksheetOptions& options);
AnswerSelection SelectAnswers(const Document& doc, const WorksheetOptions& options);

// Lays the answer list out below ctx.y: pictures first, then the texts in lines, or
// on the cut-out sheet one framed card per row, copied once per column.
void PlaceAnswerList(SheetContext& ctx);

} // namespace lw
