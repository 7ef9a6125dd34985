#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/units.h"

namespace tw::inline runtime {

struct CaselessLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

/// Values by name, where names match in any letter case.
using HttpHeaders = std::map<std::string, std::string, CaselessLess>;

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Only http and https.
    std::string url;
    /// Dropped at a redirect to another scheme, host or port.
    HttpHeaders headers;
    /// Sent by `Post` only. A post that is redirected to another scheme, host or port fails there.
    std::string body;
    /// Real time for the whole exchange, redirects included.
    Milliseconds timeout = 30s;
    /// Headers included.
    size_t maxResponseBytes = 16 << 20;
};

/// A whole answer, whatever its status.
struct HttpResponse {
    std::optional<std::string> header(std::string_view name) const;

    int status = 0;
    HttpHeaders headers;
    std::string body;
};

/// For one piece of an address: every byte but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);

}  // namespace tw::inline runtime
