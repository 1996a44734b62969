#include "messages.h"

namespace lw {

Messages::~Messages() = default;

} // namespace lw
