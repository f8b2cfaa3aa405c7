#pragma once
#include <string>
#include <string_view>

namespace platform {

// MD5 (RFC 1321) of the bytes of `text` as 32 upper-case hexadecimal digits. The empty text gives
// the digest of no bytes; the game's own rule that an empty text hashes to "" lives with its caller.
std::string Md5HexUpper(std::string_view text);

}  // namespace platform
