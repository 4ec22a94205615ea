#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Core {

// Fills a format whose placeholders are "{0}", "{1}", ... with argument texts and
// appends the result to `out`. Each placeholder is replaced by the argument with
// its index, wherever it stands and however often; everything else in the format,
// a brace that does not open a placeholder included, is copied unchanged. The
// argument texts are copied as they are: a brace inside one is not a placeholder.
// A placeholder whose index has no argument is copied unchanged.
//
// No locale, no allocation beyond what `out` needs to grow.
class CompositeFormat {
 public:
  static void AppendFormat(std::string& out, std::string_view format,
                           std::initializer_list<std::string_view> args);
};

}  // namespace Core
