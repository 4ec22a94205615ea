/*
 * Scans the format once from left to right, copying the text between replaced placeholders in
 * whole runs.
 */
#include "core/text/CompositeFormat.h"

#include <cstddef>

namespace Core {

void CompositeFormat::AppendFormat(std::string& out, std::string_view format,
                                   std::initializer_list<std::string_view> args) {
  std::size_t copied = 0;  // format[0, copied) is in `out`
  std::size_t scan = 0;
  while (true) {
    const std::size_t open = format.find('{', scan);
    if (open == std::string_view::npos) break;
    std::size_t close = open + 1;
    std::size_t index = 0;
    // The index bound stops long digit runs before they can overflow: with two arguments,
    // "{12345}" stops after 12, finds '3' instead of '}' and stays as text.
    while (close < format.size() && format[close] >= '0' && format[close] <= '9' &&
           index <= args.size()) {
      index = index * 10 + static_cast<std::size_t>(format[close] - '0');
      ++close;
    }
    const bool placeholder = close > open + 1 && close < format.size() && format[close] == '}';
    if (placeholder && index < args.size()) {
      out.append(format.substr(copied, open - copied));
      out.append(args.begin()[index]);
      copied = close + 1;
      scan = copied;
    } else {
      // Resumes just after this brace, so "{{0}" with argument "x" gives "{x".
      scan = open + 1;
    }
  }
  out.append(format.substr(copied));
}

}  // namespace Core
