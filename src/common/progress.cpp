#include "common/progress.h"

namespace lw {

// The destructor is defined out of line so the class's virtual table is emitted in this one file.
ProgressReporter::~ProgressReporter() = default;

} // namespace lw
