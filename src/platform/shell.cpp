#include "shell.h"

namespace lw {

Shell::~Shell() = default;

} // namespace lw
