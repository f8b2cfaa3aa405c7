/*
 * Shields callers from the platform's MD5 routine by turning an empty text or std::exception into
 * "".
 */
#include "model/HashUtils.h"

#include <exception>

#include "platform/Md5.h"

std::string HashUtils::MD5Encrypt2(const std::string& content) {
    if (content.empty()) return "";
    try {
        return platform::Md5HexUpper(content);
    } catch (const std::exception&) {
        return "";
    }
}
