/*
 * Decodes URL-encoded request bodies and checks integer texts. Parse splits the body at "&" and
 * each piece at its first "=", then decodes both halves; one bad piece rejects the whole form, so
 * no partly read form is handed out. Splitting comes before decoding, which lets an encoded "%26"
 * or "%3D" stand inside a value.
 */
#include "server/Form.h"

#include <charconv>
#include <cstdint>

#include "engine/Utf8.h"

namespace server {

namespace {

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both hex digits must follow: "%41" becomes "A", while "%4" at the end of the text
            // fails.
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = engine::HexDigitValue(text[i + 1]);
            const int lo = engine::HexDigitValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::optional<Form> Form::Parse(std::string_view body) {
    Form form;
    if (body.empty()) return form;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            auto name = Decode(pair.substr(0, eq));
            // A piece without "=" is a name with an empty value.
            auto value = Decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
            if (!name || !value || name->empty() || !engine::IsValidUtf8(*name) || !engine::IsValidUtf8(*value)) return std::nullopt;
            form._fields.emplace_back(std::move(*name), std::move(*value));
        }
        start = end + 1;
    }
    return form;
}

std::optional<std::string> Form::Get(const std::string& name) const {
    for (const auto& [n, v] : _fields) {
        if (n == name) return v;
    }
    return std::nullopt;
}

bool IsDecimalInt(std::string_view text) {
    if (text.empty() || text.front() == '+') return false;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12a"; 2147483648 fails through ec.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace server
