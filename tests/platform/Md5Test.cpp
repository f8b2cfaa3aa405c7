/*
 * Compares Md5HexUpper with known digests, from the empty string up to an 80-byte text.
 */
#include "platform/Md5.h"

#include <gtest/gtest.h>

namespace {

// RFC 1321 test suite, plus Chinese text hashed as its UTF-8 bytes.
TEST(Md5HexUpper, MatchesReferenceDigestsInUpperCase) {
    // The last input is written as escaped bytes, so its digest does not depend on how the
    // compiler encodes source text.
    const std::pair<std::string, std::string> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
        {"\xE6\xB1\x9F\xE6\xB9\x96", "2E9C7F32DFBAE4F0E001F917576EE827"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(platform::Md5HexUpper(text), digest) << text;
}

}  // namespace
