#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// A decoded "application/x-www-form-urlencoded" body: fields in their order.
class Form {
public:
    // Decodes `body`; nullopt when it is not a well-formed form of UTF-8 texts.
    static std::optional<Form> Parse(std::string_view body);
    // The first value of `name`; nullopt when absent.
    std::optional<std::string> Get(const std::string& name) const;
    // All fields in order.
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return _fields; }

private:
    std::vector<std::pair<std::string, std::string>> _fields;
};

// Whether `text` is a decimal integer that fits 32 bits ("-" allowed, no spaces or "+").
bool IsDecimalInt(std::string_view text);

}  // namespace server
