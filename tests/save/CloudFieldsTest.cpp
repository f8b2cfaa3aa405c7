#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "model/JsonSave.h"

namespace {

// The member names of `class Save`, read from its declaration so that a new field is seen here.
std::set<std::string> SaveMembers() {
    std::ifstream in(std::string(JH_SOURCE_DIR) + "/model/Records.h");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const auto begin = all.find("class Save {");
    const auto end = all.find("\n};", begin);
    EXPECT_NE(begin, std::string::npos);
    std::stringstream body(all.substr(begin, end - begin));
    std::set<std::string> names;
    // Each member line: a type, the name, an optional initialiser, a semicolon.
    for (std::string line; std::getline(body, line);) {
        line = line.substr(0, line.find("//"));
        const auto semicolon = line.find(';');
        if (semicolon == std::string::npos || line.find('(') != std::string::npos) continue;
        std::string declarator = line.substr(0, std::min({semicolon, line.find('='), line.find("{}")}));
        while (!declarator.empty() && declarator.back() == ' ') declarator.pop_back();
        const auto start = declarator.find_last_of(" >*&");
        if (start != std::string::npos) names.insert(declarator.substr(start + 1));
    }
    return names;
}

// Every field of a Save has its place in the cloud form: copied alike (and written under its own
// key) or named as reshaped, never both.
TEST(CloudForm, EverySaveFieldIsCopiedAlikeOrNamedAsReshaped) {
    std::set<std::string> shared;
    ForEachSharedSaveField([&](std::string_view name, auto, auto) { EXPECT_TRUE(shared.insert(std::string(name)).second) << name; });
    const std::set<std::string> reshaped(kReshapedSaveFields.begin(), kReshapedSaveFields.end());
    const std::set<std::string> members = SaveMembers();
    ASSERT_GT(members.size(), 40u);
    for (const auto& name : members) {
        EXPECT_NE(shared.contains(name), reshaped.contains(name)) << name;
    }
    for (const auto& name : shared) EXPECT_TRUE(members.contains(name)) << name << " is not a Save field";
    for (const auto& name : reshaped) EXPECT_TRUE(members.contains(name)) << name << " is not a Save field";

    const std::string text = JsonSave{}.ToText();
    for (const auto& name : shared) EXPECT_NE(text.find("\"" + name + "\":"), std::string::npos) << name;
}

}  // namespace
