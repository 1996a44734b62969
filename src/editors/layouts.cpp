#include "layouts.h"

#include "document/document.h"
#include "editors/clozelayout.h"
#include "editors/multiplechoicelayout.h"
#include "editors/clusterlayout.h"
#include "editors/crosslayout.h"
#include "editors/crosswordlayout.h"
#include "singlequestionlayout.h"

namespace lw {

void RunDocumentLayout(Document& doc, bool createObjects, const LayoutTarget& target)
{
    // Free assignment (0) keeps the objects as authored. The layouts of cluster,
    // cross-assignment and crossword documents register here as they are built.
    switch (doc.Header.DokTyp) {
    case kDokTypLueckentext:
        ClozeLayout(doc, createObjects, target);
        break;
    case kDokTypEinzelfragen:
        SingleQuestionLayout(doc, createObjects);
        break;
    case kDokTypMultipleChoice:
        MultipleChoiceLayout(doc, createObjects, target);
        break;
    // Cluster, cross-assignment and crossword.
    case kDokTypCluster:
        ClusterLayout(doc, createObjects, target);
        break;
    case kDokTypUeberKreuz:
        CrossLayout(doc, createObjects, target);
        break;
    case kDokTypKreuzwortraetsel:
        CrosswordLayout(doc, createObjects, target);
        break;
    default:
        break;
    }
}

} // namespace lw
