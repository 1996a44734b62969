/*
 * Gives a card's comparison text: the stored picture key of the object if there is one, else its
 * normalised text.
 */
#include "exercise/exerciserun.h"

#include "exercise/normalizedtext.h"

namespace lw {

QString CardText(const ExerciseRun& run, const QString& objectText, int object)
{
    const auto key = run.pictureKeys.constFind(object);
    return key != run.pictureKeys.cend() ? *key : NormalizedText(objectText);
}

} // namespace lw
