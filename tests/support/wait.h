#pragma once

#include <functional>
#include <string>

namespace support {

// Keeps this thread's windows responsive until the condition holds. Throws std::runtime_error,
// naming what was awaited, when that takes far longer than it ever should.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

}  // namespace support
