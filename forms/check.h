#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// Passes on the result of a Windows function, or throws std::runtime_error when it is zero or null.
template <typename Result>
Result Check(Result result, const char* function) {
  if (!result) throw std::runtime_error(function + std::string(" failed"));
  return result;
}

}  // namespace forms
