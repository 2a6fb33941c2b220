#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

// Sets an environment variable, or unsets it (given std::nullopt), for the
// life of the object, then puts back what was there before (or unsets it).
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name), old_(Value(name))
    {
        Put(name, value);
    }
    ScopedEnvironment(const char* name, std::nullopt_t) : name_(name), old_(Value(name)) { Put(name, std::nullopt); }
    ~ScopedEnvironment() { Put(name_, old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static std::optional<std::string> Value(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    static void Put(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    const char* name_;
    std::optional<std::string> old_;
};

} // namespace testing_support
