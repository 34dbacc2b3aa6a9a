#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tallvik {

// A page fetched from the web: its body, or nothing when it could not be fetched. The caller
// decides how to wait for it (the window keeps painting meanwhile, a test answers at once).
using FetchPage = std::function<std::optional<std::string>(const std::string& url)>;

} // namespace tallvik
