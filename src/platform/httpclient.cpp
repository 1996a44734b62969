#include "httpclient.h"

namespace lw {

HttpClient::~HttpClient() = default;

} // namespace lw
