#pragma once

#include "model/TRegExClass.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tallvik {

using PatternList = std::vector<std::unique_ptr<TRegExClass>>;

// Reads the pattern file (XML): every pattern element holds one expression as its only
// content; its attribute SingleLine="1" lets "." match line breaks. The patterns come back in
// document order, which is what the matching operations go by. Empty or malformed XML gives
// no patterns.
PatternList LoadPatterns(std::string_view xml);

} // namespace tallvik
