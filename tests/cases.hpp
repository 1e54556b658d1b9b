// Tables of named test cases: a row prints as its name in GoogleTest's
// messages, and names its test.
#pragma once

#include <ostream>
#include <string>

// GoogleTest finds PrintTo beside the row's type, so each table declares it
// there, by this one definition.
#define NAMED_CASE(Type) \
    [[maybe_unused]] void PrintTo(const Type& c, std::ostream* os) { *os << c.name; }

namespace cases {

// The name of a row's test: the row's own name.
inline constexpr auto by_name = [](const auto& info) { return std::string(info.param.name); };

}  // namespace cases
