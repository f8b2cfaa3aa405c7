#include "screens/roles/RoleText.h"

#include <array>
#include <string_view>

#include "model/Records.h"
#include "model/RoleManager.h"

namespace {

// Every Unicode white-space character in UTF-8: the ASCII controls and space, next line, no-break space,
// ogham space, the en quad to hair space, line and paragraph separators, narrow no-break, medium
// mathematical and ideographic space.
constexpr std::array<std::string_view, 25> kSpaces = {
    " ",            "\t",           "\n",           "\r",           "\v",           "\f",           "\xC2\x85",
    "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84",
    "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

// The length of the white-space character at the start of text, or 0.
std::size_t LeadingSpace(std::string_view text) {
    for (std::string_view space : kSpaces)
        if (text.starts_with(space)) return space.size();
    return 0;
}

// The length of the white-space character at the end of text, or 0.
std::size_t TrailingSpace(std::string_view text) {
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
