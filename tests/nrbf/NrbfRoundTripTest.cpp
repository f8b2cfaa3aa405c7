#include <gtest/gtest.h>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "tests/nrbf/TestGraph.h"

using namespace nrbftest;
namespace nrbf = platform::nrbf;

namespace {

// Writes `zoo` both ways (they must give the same bytes) and reads it back through the object
// graph, or straight into records when `direct`.
std::shared_ptr<Zoo> RoundTrip(ZooSchema& s, const std::shared_ptr<Zoo>& zoo, std::string* bytesOut = nullptr,
                               bool direct = true) {
    const std::string bytes = nrbf::Write(s.schema, s.binder.ToGraph(zoo));
    EXPECT_EQ(s.binder.Encode(zoo), bytes);
    if (bytesOut != nullptr) *bytesOut = bytes;
    if (direct) return s.binder.Decode<Zoo>(bytes, "Zoo");
    return s.binder.FromGraph<Zoo>(nrbf::Read(s.schema, bytes, "Zoo"));
}

std::size_t Occurrences(const std::string& hay, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) ++n;
    return n;
}

}  // namespace

TEST(NrbfRoundTrip, KeepsValuesClassesIdentityAndNulls) {
  for (bool direct : {true, false}) {
    SCOPED_TRACE(direct ? "straight into records" : "through the object graph");
    ZooSchema s;
    auto back = RoundTrip(s, MakeZoo(), nullptr, direct);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->motto, "江湖");
    EXPECT_EQ(back->weight, 1.5f);
    EXPECT_EQ(back->area, -2.25);
    EXPECT_EQ(back->visitors, std::int64_t{1} << 40);
    ASSERT_EQ(back->animals.size(), 3u);
    auto dog = std::dynamic_pointer_cast<Dog>(back->animals[0]);
    auto cat = std::dynamic_pointer_cast<Cat>(back->animals[2]);
    ASSERT_TRUE(dog);
    ASSERT_TRUE(cat);
    EXPECT_EQ(back->animals[1], nullptr);
    EXPECT_EQ(dog->name, "旺财");
    EXPECT_EQ(dog->color, Color::Blue);
    EXPECT_EQ(dog->legs, 4);
    ASSERT_EQ(dog->tags.size(), 2u);
    EXPECT_EQ(dog->tags[1].name, "good");
    EXPECT_EQ(cat->name, "江湖");
    EXPECT_TRUE(cat->indoor);
    ASSERT_TRUE(cat->collar);
    EXPECT_EQ(cat->collar->id, 7);
    // Shared objects come back as one object wherever they were referred to.
    EXPECT_EQ(back->pens[0], nullptr);
    EXPECT_EQ(back->pens[1].get(), cat.get());
    EXPECT_EQ(back->pens[2].get(), dog.get());
    EXPECT_EQ(back->star.get(), cat.get());
    EXPECT_EQ(back->byId.at(10).get(), dog.get());
    EXPECT_EQ(back->byId.at(20).get(), cat.get());
    EXPECT_EQ(back->ids, (std::vector<int>{3, -1, 2147483647}));
    EXPECT_EQ(back->nums, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(back->colors, (std::array<Color, 2>{Color::Green, Color::Blue}));
    EXPECT_EQ(back->colorList, (std::vector<Color>{Color::Blue, Color::Red}));
    EXPECT_FALSE(back->maybeTags.has_value());
    EXPECT_EQ(back->main.name, "main");
  }
}

TEST(NrbfRoundTrip, EmptyCollectionsAndPresentOptionalList) {
    ZooSchema s;
    auto zoo = std::make_shared<Zoo>();
    zoo->maybeTags = std::vector<Tag>{};
    auto back = RoundTrip(s, zoo);
    EXPECT_TRUE(back->animals.empty());
    EXPECT_TRUE(back->byId.empty());
    ASSERT_TRUE(back->maybeTags.has_value());
    EXPECT_TRUE(back->maybeTags->empty());
    EXPECT_EQ(back->star, nullptr);
}

TEST(NrbfFormat, WritesTheStandardRecordForms) {
    ZooSchema s;
    std::string bytes;
    RoundTrip(s, MakeZoo(), &bytes);
    // Header: record 0, root id 1, header id -1, version 1.0; then the library before the root class.
    ASSERT_GE(bytes.size(), 17u);
    EXPECT_EQ(bytes.substr(0, 17), std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17));
    EXPECT_EQ(static_cast<unsigned char>(bytes[17]), 12u);
    EXPECT_EQ(static_cast<unsigned char>(bytes.back()), 11u);
    EXPECT_NE(bytes.find("ZooLib"), std::string::npos);
    EXPECT_NE(bytes.find("System.Collections.Generic.List`1[[Tag, ZooLib]]"), std::string::npos);
    EXPECT_NE(bytes.find("System.Collections.Generic.List`1[[System.Int32, mscorlib]]"), std::string::npos);
    EXPECT_NE(bytes.find("System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib],[Animal, ZooLib]]"),
              std::string::npos);
    EXPECT_NE(bytes.find("KeyValuePairs"), std::string::npos);
    for (const char* member : {"_items", "_size", "_version", "value__", "Animal+name", "Animal+color"}) {
        EXPECT_NE(bytes.find(member), std::string::npos) << member;
    }
    // Each class's metadata is written once; equal strings once, then referenced.
    EXPECT_EQ(Occurrences(bytes, "Animal+name"), 2u);  // once for Dog, once for Cat
    EXPECT_EQ(Occurrences(bytes, "江湖"), 1u);
}

TEST(NrbfFormat, ReadsWhatAnotherWriterMayEmit) {
    // Members in another order, no member types, a forward reference to a later string.
    ZooSchema s;
    std::string b;
    auto i32 = [&b](std::int32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
    auto str = [&b](const std::string& t) {
        b.push_back(static_cast<char>(t.size()));
        b += t;
    };
    b.push_back(0);
    i32(1); i32(-1); i32(1); i32(0);
    b.push_back(12); i32(2); str("OtherLib");
    b.push_back(3); i32(1); str("Tag"); i32(2); str("name"); str("id"); i32(2);
    b.push_back(9); i32(5);
    i32(42);
    b.push_back(6); i32(5); str("later");
    b.push_back(11);
    auto root = nrbf::Read(s.schema, b, "Tag");
    Tag t;
    nrbf::FromGraphContext ctx{s.binder, {}, 0};
    nrbf::Codec<Tag>::From(t, root, ctx);
    EXPECT_EQ(t.id, 42);
    EXPECT_EQ(t.name, "later");
    auto direct = s.binder.Decode<Tag>(b, "Tag");
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->id, 42);
    EXPECT_EQ(direct->name, "later");

    // A list with spare capacity: one element, then a run of nulls.
    auto zoo = std::make_shared<Zoo>();
    zoo->animals = {std::make_shared<Cat>()};
    auto graph = s.binder.ToGraph(zoo);
    auto& list = std::get<nrbf::ObjectPtr>(graph->values[static_cast<std::size_t>(graph->cls->MemberIndex("animals"))]);
    auto& items = std::get<nrbf::ObjectPtr>(list->values[0]);
    items->values.resize(4);
    const std::string spare = nrbf::Write(s.schema, graph);
    for (auto back : {s.binder.FromGraph<Zoo>(nrbf::Read(s.schema, spare, "Zoo")), s.binder.Decode<Zoo>(spare, "Zoo")}) {
        ASSERT_EQ(back->animals.size(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<Cat>(back->animals[0]));
    }
}
