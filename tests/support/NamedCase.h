#pragma once

#include <concepts>
#include <ostream>
#include <string>

// Parameterised tests take a table of cases, each with a name: the name is
// what the test is called and what GoogleTest prints for the case. A test
// file brings PrintTo into the namespace of its case types (a using
// declaration), where GoogleTest finds it, and passes CaseName() to
// INSTANTIATE_TEST_SUITE_P.
namespace testing_support {

template <typename Case>
concept NamedCase = requires(const Case& c) {
    { c.name } -> std::convertible_to<const char*>;
};

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return info.param.name;
    }
};

} // namespace testing_support
