#include "exercise/exercisehost.h"

namespace lw {

ExerciseHost::~ExerciseHost() = default;

} // namespace lw
