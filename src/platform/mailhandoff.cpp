#include "platform/mailhandoff.h"

namespace lw {

MailHandOff::~MailHandOff() = default;

} // namespace lw
