#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "model/JsonSave.h"
#include "platform/nrbf/Binding.h"

namespace {

// The member names of the file's Save record, in its order.
std::set<std::string> SaveMembers() {
    std::set<std::string> names;
    for (const auto& m : SaveRecordBinder().GetSchema().Get("Save").members) names.insert(m.key);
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
