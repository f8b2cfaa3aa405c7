#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

const std::string kZooLib = "ZooLib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kCoreLib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The stream form of the short string `s`: its length, then its bytes.
std::string Token(const std::string& s) { return static_cast<char>(s.size()) + s; }

// `bytes` with each library or class name (a string holding a library version) respelled by the
// replacements `names`, its length prefix rewritten.
std::string RespellNames(const std::string& bytes, const std::vector<std::pair<std::string, std::string>>& names) {
    std::string out;
    std::size_t p = 0;
    while (p < bytes.size()) {
        // A length of one or two bytes, then a name.
        std::size_t n = static_cast<unsigned char>(bytes[p]);
        std::size_t head = 1;
        if ((n & 0x80) != 0 && p + 1 < bytes.size()) {
            n = (n & 0x7F) | (static_cast<std::size_t>(static_cast<unsigned char>(bytes[p + 1])) << 7);
            head = 2;
        }
        const std::string text = p + head + n <= bytes.size() ? bytes.substr(p + head, n) : std::string();
        const bool isName = (text.starts_with("System.") || text.starts_with("ZooLib,")) &&
                            text.find("Version=") != std::string::npos;
        if (!isName) {
            out.push_back(bytes[p++]);
            continue;
        }
        std::string respelled = text;
        for (const auto& [from, to] : names) {
            for (std::size_t at = respelled.find(from); at != std::string::npos; at = respelled.find(from, at + to.size())) {
                respelled.replace(at, from.size(), to);
            }
        }
        if (respelled.size() < 0x80) {
            out.push_back(static_cast<char>(respelled.size()));
        } else {
            out.push_back(static_cast<char>(0x80 | (respelled.size() & 0x7F)));
            out.push_back(static_cast<char>(respelled.size() >> 7));
        }
        out += respelled;
        p += head + n;
    }
    return out;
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
    // Library names and generic arguments in full, as the runtime names them.
    EXPECT_NE(bytes.find("ZooLib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), std::string::npos);
    EXPECT_NE(bytes.find("System.Collections.Generic.List`1[[Tag, " + kZooLib + "]]"), std::string::npos);
    EXPECT_NE(bytes.find("System.Collections.Generic.List`1[[System.Int32, " + kCoreLib + "]]"), std::string::npos);
    EXPECT_NE(bytes.find("System.Collections.Generic.Dictionary`2[[System.Int32, " + kCoreLib + "],[Animal, " + kZooLib +
                         "]]"),
              std::string::npos);
    EXPECT_NE(bytes.find("KeyValuePairs"), std::string::npos);
    for (const char* member : {"_items", "_size", "_version", "value__"}) {
        EXPECT_NE(bytes.find(member), std::string::npos) << member;
    }
    // Inherited public fields by their plain names, after the class's own.
    EXPECT_EQ(bytes.find("Animal+"), std::string::npos);
    EXPECT_NE(bytes.find(Token("legs") + Token("tags") + Token("name") + Token("color")), std::string::npos);
    EXPECT_NE(bytes.find(Token("indoor") + Token("collar") + Token("name") + Token("color")), std::string::npos);
    // Each class's metadata is written once; equal strings once, then referenced.
    EXPECT_EQ(Occurrences(bytes, Token("color")), 2u);  // once for Dog, once for Cat
    EXPECT_EQ(Occurrences(bytes, "江湖"), 1u);

    // An empty dictionary has no table and no entries member.
    std::string empty;
    RoundTrip(s, std::make_shared<Zoo>(), &empty);
    EXPECT_NE(empty.find("HashSize"), std::string::npos);
    EXPECT_EQ(empty.find("KeyValuePairs"), std::string::npos);
}

TEST(NrbfFormat, ReadsEarlierAndOtherSpellingsOfTheNames) {
    // Earlier builds wrote short library names, short generic arguments and "Base+field" for
    // inherited fields; other writers may record other versions, keys or library names.
    ZooSchema s;
    std::string canonical;
    RoundTrip(s, MakeZoo(), &canonical);
    const std::string inherited[] = {Token("legs") + Token("tags"), Token("indoor") + Token("collar")};
    struct Spelling {
        const char* name;
        std::vector<std::pair<std::string, std::string>> names;  // in library and class names
        bool baseMembers;                                         // inherited fields as "Animal+field"
    };
    const std::vector<Spelling> spellings = {
        {"earlier builds", {{", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", ""},
                            {", Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089", ""}}, true},
        {"both member spellings", {}, true},
        {"other versions and keys",
         {{"Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "Version=1.2.3.4, Culture=zh-CN, PublicKeyToken=0123456789abcdef"},
          {"Version=4.0.0.0", "Version=2.0.0.0"}}, false},
        {"another library for the game's classes", {{"ZooLib", "Zoo.Game"}}, false},
        {"another core library", {{"mscorlib, Version=4.0.0.0", "System.Private.CoreLib, Version=5.0.0.0"}}, false},
    };
    for (const Spelling& sp : spellings) {
        SCOPED_TRACE(sp.name);
        std::string bytes = RespellNames(canonical, sp.names);
        if (sp.baseMembers) {
            for (const std::string& own : inherited) {
                const std::string plain = own + Token("name") + Token("color");
                const std::size_t at = bytes.find(plain);
                ASSERT_NE(at, std::string::npos);
                bytes.replace(at, plain.size(), own + Token("Animal+name") + Token("Animal+color"));
            }
        }
        if (std::string(sp.name) == "both member spellings") {
            // One class with the old spelling, the other with the new.
            const std::size_t cat = bytes.find(Token("indoor") + Token("collar") + Token("Animal+name"));
            ASSERT_NE(cat, std::string::npos);
            bytes.replace(cat, (Token("indoor") + Token("collar") + Token("Animal+name") + Token("Animal+color")).size(),
                          Token("indoor") + Token("collar") + Token("name") + Token("color"));
        }
        ASSERT_NE(bytes, canonical);
        auto direct = s.binder.Decode<Zoo>(bytes, "Zoo");
        ASSERT_TRUE(direct);
        EXPECT_EQ(s.binder.Encode(direct), canonical);
        EXPECT_EQ(nrbf::Write(s.schema, nrbf::Read(s.schema, bytes, "Zoo")), canonical);
    }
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
    // A list of enum values holds zeros in its spare places.
    auto& colorList = std::get<nrbf::ObjectPtr>(graph->values[static_cast<std::size_t>(graph->cls->MemberIndex("colorList"))]);
    auto& colorItems = std::get<nrbf::ObjectPtr>(colorList->values[0]);
    for (int k = 0; k < 2; ++k) {
        nrbf::ObjectPtr zero = nrbf::Object::Instance(*colorItems->cls);
        zero->values[0] = std::int32_t{0};
        colorItems->values.push_back(zero);
    }
    const std::string spare = nrbf::Write(s.schema, graph);
    for (auto back : {s.binder.FromGraph<Zoo>(nrbf::Read(s.schema, spare, "Zoo")), s.binder.Decode<Zoo>(spare, "Zoo")}) {
        ASSERT_TRUE(back);
        ASSERT_EQ(back->animals.size(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<Cat>(back->animals[0]));
        EXPECT_EQ(back->colorList, (std::vector<Color>{}));
    }
}
