#pragma once
#include <string>

// Digests of texts.
class HashUtils {
public:
    HashUtils() = delete;
    // MD5 of the UTF-8 bytes of `content` as 32 upper-case hex digits; "" for an empty text or
    // when no digest can be made.
    static std::string MD5Encrypt2(const std::string& content);
};
