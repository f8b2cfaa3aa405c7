#include "screens/roles/RoleText.h"

#include <array>
#include <string_view>

#include "model/Records.h"
#include "model/RoleManager.h"

namespace {

// The length of the white-space character at the start of text, or 0.
std::size_t LeadingSpace(std::string_view text) {
    static constexpr std::array<std::string_view, 8> kSpaces = {" ", "\t", "\n", "\r", "\v", "\f", "\xC2\xA0",
                                                                "\xE3\x80\x80"};
    for (std::string_view space : kSpaces)
        if (text.starts_with(space)) return space.size();
    return 0;
}

// The length of the white-space character at the end of text, or 0.
std::size_t TrailingSpace(std::string_view text) {
    static constexpr std::array<std::string_view, 8> kSpaces = {" ", "\t", "\n", "\r", "\v", "\f", "\xC2\xA0",
                                                                "\xE3\x80\x80"};
    for (std::string_view space : kSpaces)
        if (text.ends_with(space)) return space.size();
    return 0;
}

}  // namespace

std::string TrimWhiteSpace(const std::string& text) {
    std::string_view view(text);
    while (std::size_t n = LeadingSpace(view)) view.remove_prefix(n);
    while (std::size_t n = TrailingSpace(view)) view.remove_suffix(n);
    return std::string(view);
}

std::string RoleDisplayName(const Role& role) {
    if (const auto* dizi = dynamic_cast<const Dizi*>(&role)) return RoleManager::Instance().RoleNameWithColor(*dizi);
    return role.RoleName;
}
