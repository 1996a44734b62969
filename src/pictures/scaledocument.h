#pragma once

#include "document/documentlayout.h"

#include <QString>

namespace lw {

class Document;
class Messages;

// "Das Dokument beinhaltet keine Bilder, die ohne einen deutlichen Qualitätsverlust
// herunterskaliert werden können."
extern const QString kKeineBilderZumSkalieren;
// n + kBilderNeuSkaliert is the report after scaling.
extern const QString kBilderNeuSkaliert;

// Shrinks every picture of the document that is clearly larger than the document can
// show it, judged by the picture's own size setting: the base picture, the cell pictures
// of the tabular assignment, cluster and cross-assignment tables, the pictures of picture
// objects and multiple-choice questions, and picture answers. Pictures at most a little
// larger than needed stay as they are. When something was scaled the page margins are
// worked out anew for the new base picture (objects keep their fractions; layout may be
// null). With report the user is told the outcome. Returns the number of pictures scaled.
int ScaleDocumentPictures(Document& doc, bool report, Messages& messages, DocumentLayout layout);

} // namespace lw
