// An environment variable set or unset for one test, and restored afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace zrk::testing {

/// Sets `name` to `value`, or unsets it when `value` is empty, until this goes; then gives it
/// back the value it had.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value)
        : m_name(std::move(name)) {
        if (const char* previous = std::getenv(m_name.c_str())) {
            m_previous = previous;
        }
        set(value);
    }
    ~ScopedEnvironmentVariable() { set(m_previous); }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

    /// Sets the variable to `value`, or unsets it when `value` is empty.
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(m_name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(m_name.c_str());
        }
    }

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

}  // namespace zrk::testing
