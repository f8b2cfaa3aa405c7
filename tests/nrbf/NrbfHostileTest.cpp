/*
 * Feeds damaged, contradictory and overly deep NRBF streams to the reader and binder, and checks
 * that what they refuse is refused with an nrbf::NrbfError. Bad input comes from three sources: a
 * valid Zoo stream cut or altered byte by byte, streams assembled by hand with Bytes, and object
 * graphs edited after ToGraph and then written out. ReadZoo and ReadTag turn the outcome into
 * text, where an empty string means accepted, so tests compare strings instead of catching
 * exceptions. Tests match a fragment of the message, so rewording an error in the library can fail
 * them.
 */
#include <gtest/gtest.h>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "tests/nrbf/TestGraph.h"

using namespace nrbftest;
namespace nrbf = platform::nrbf;

namespace {

// Builds streams byte by byte.
struct Bytes {
    std::string b;
    // Keeps the low eight bits of `v`, so 0xFF becomes one byte of all ones. Like the other
    // builders it returns the object itself, letting a whole stream be written as one chain.
    Bytes& U8(int v) {
        b.push_back(static_cast<char>(v));
        return *this;
    }
    // Copies the integer in the host's byte order. The format is little-endian, so these streams
    // come out right only on a little-endian machine.
    Bytes& I32(std::int32_t v) {
        b.append(reinterpret_cast<const char*>(&v), 4);
        return *this;
    }
    // Writes the length as a single byte, which limits `t` to 127 bytes: from 128 on, the top bit
    // would tell the reader that another length byte follows.
    Bytes& Str(const std::string& t) {
        U8(static_cast<int>(t.size()));
        b += t;
        return *this;
    }
    Bytes& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& Library(std::int32_t id = 2) { return U8(12).I32(id).Str("ZooLib"); }
    // The start of a Tag record with typed members (id Int32, name String); values follow.
    Bytes& TagClass(std::int32_t id) {
        // The trailing 2 is the library id, matching the default of Library(). Without a Library()
        // call before it, the class names a library that was never declared, which the "unknown
        // library" case relies on.
        return U8(5).I32(id).Str("Tag").I32(2).Str("id").Str("name").U8(0).U8(1).U8(8).I32(2);
    }
};

// Reads `bytes` as a Zoo and converts it; the error text, "" when it was accepted. Reading
// through the object graph and straight into records must agree.
std::string ReadZoo(const std::string& bytes) {
    static ZooSchema s;
    // A null result becomes "null" so that it can't pass for acceptance. Only NrbfError is caught:
    // another exception type escapes and fails the test.
    auto attempt = [&](auto read) -> std::string {
        try {
            return read() ? "" : "null";
        } catch (const nrbf::NrbfError& e) {
            return e.what();
        }
    };
    const std::string graph = attempt([&] { return s.binder.FromGraph<Zoo>(nrbf::Read(s.schema, bytes, "Zoo")); });
    const std::string direct = attempt([&] { return s.binder.Decode<Zoo>(bytes, "Zoo"); });
    // Compares the message texts too, so both paths must word the same fault identically.
    EXPECT_EQ(direct, graph);
    return direct;
}

// Stops at the object graph and converts nothing into a Tag, so the errors seen here come from
// nrbf::Read alone.
std::string ReadTag(const std::string& bytes) {
    static ZooSchema s;
    try {
        nrbf::Read(s.schema, bytes, "Tag");
        return "";
    } catch (const nrbf::NrbfError& e) {
        return e.what();
    }
}

std::string ValidZooBytes() {
    ZooSchema s;
    return nrbf::Write(s.schema, s.binder.ToGraph(MakeZoo()));
}

}  // namespace

TEST(NrbfHostile, EveryTruncationIsACleanError) {
    const std::string full = ValidZooBytes();
    // If the full stream were refused, the prefixes below would be refused as well and the loop
    // would prove nothing.
    ASSERT_EQ(ReadZoo(full), "");
    for (std::size_t n = 0; n < full.size(); ++n) {
        EXPECT_NE(ReadZoo(full.substr(0, n)), "") << "prefix " << n;
    }
    EXPECT_NE(ReadZoo(full + '\x0b'), "");  // trailing bytes
}

TEST(NrbfHostile, BitFlipsNeverCrash) {
    const std::string full = ValidZooBytes();
    for (std::size_t i = 0; i < full.size(); ++i) {
        // Flips the lowest bit, a middle bit, the top bit, then all eight: 0x05 becomes 0x04,
        // 0x15, 0x85 and 0xFA.
        for (int mask : {0x01, 0x10, 0x80, 0xFF}) {
            std::string bad = full;
            bad[i] = static_cast<char>(bad[i] ^ mask);
            // The text is ignored because a flip inside a string or number may leave a readable
            // stream. ReadZoo still checks that both paths agree on it.
            ReadZoo(bad);  // accepted or a clean error; the sanitizers catch anything else
        }
    }
}

TEST(NrbfHostile, HandMadeStreamsAreRejected) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    // Header() names object 1 as the root unless told otherwise, so most cases give their first
    // record id 1. In "huge string length" the bytes FF FF FF FF 07 carry seven bits each and
    // decode to 2147483647. In "bad utf-8", C3 opens a two-byte sequence that "(" cannot continue.
    // In "null run past the end", three nulls are offered to an array of two.
    const std::vector<Case> cases = {
        {"not a stream", Bytes().U8(7).b, "not a serialized stream"},
        {"unknown class",
         Bytes().Header().Library().U8(5).I32(1).Str("Virus").I32(0).I32(2).U8(11).b, "unknown class Virus"},
        {"unknown member",
         Bytes().Header().Library().U8(5).I32(1).Str("Tag").I32(1).Str("evil").U8(0).U8(8).I32(2).I32(0).U8(11).b,
         "unknown member evil"},
        {"missing member",
         Bytes().Header().Library().U8(5).I32(1).Str("Tag").I32(1).Str("id").U8(0).U8(8).I32(2).I32(0).U8(11).b,
         "member name missing"},
        {"wrong member type",
         Bytes().Header().Library().U8(5).I32(1).Str("Tag").I32(2).Str("id").Str("name").U8(1).U8(1).I32(2).b,
         "member id has the wrong type"},
        {"unknown library", Bytes().Header().TagClass(1).I32(5).U8(10).U8(11).b, "unknown library id"},
        {"huge string length",
         Bytes().Header().Library().TagClass(1).I32(5).U8(6).I32(9).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).b,
         "string longer than the stream"},
        {"bad utf-8", Bytes().Header().Library().TagClass(1).I32(5).U8(6).I32(9).Str("\xC3(").U8(11).b,
         "not UTF-8"},
        {"reference to a missing object", Bytes().Header().Library().TagClass(1).I32(5).U8(9).I32(77).U8(11).b,
         "missing object 77"},
        {"reference to an object of the wrong type",
         Bytes().Header().Library().TagClass(1).I32(5).U8(9).I32(1).U8(11).b, "wrong type"},
        {"duplicate object id",
         Bytes().Header().Library().TagClass(1).I32(5).U8(6).I32(1).Str("x").U8(11).b, "object id used twice"},
        {"root of the wrong class", Bytes().Header(9).Library().TagClass(1).I32(5).U8(10).U8(11).b,
         "root object is not a Tag"},
        {"metadata not defined", Bytes().Header().U8(1).I32(1).I32(99).U8(11).b, "metadata 99 not defined"},
        {"huge member count",
         Bytes().Header().Library().U8(5).I32(1).Str("Tag").I32(0x7FFFFFFF).U8(11).b, "too many members"},
        {"huge primitive array",
         Bytes().Header().Library().U8(15).I32(3).I32(0x7FFFFFFF).U8(8).U8(11).b, "array longer than the stream"},
        {"huge class array",
         Bytes().Header().Library().U8(7).I32(3).U8(0).I32(1).I32(0x7FFFFFFF).U8(4).Str("Tag").I32(2).U8(11).b,
         "arrays larger than the stream allows"},
        {"null run past the end",
         Bytes().Header().Library().U8(7).I32(3).U8(0).I32(1).I32(2).U8(4).Str("Tag").I32(2).U8(13).U8(3).U8(11).b,
         "null run past the end"},
        {"multi-dimensional array",
         Bytes().Header().Library().U8(7).I32(3).U8(2).I32(2).I32(1).I32(1).U8(4).Str("Tag").I32(2).U8(11).b,
         "single-dimension"},
        {"top-level null", Bytes().Header().U8(10).U8(11).b, "unexpected record type 10"},
        {"a record nothing refers to",
         Bytes().Header().Library().TagClass(1).I32(5).U8(10).U8(6).I32(7).Str("orphan").U8(11).b,
         "1 records not reached from the root"},
        {"subclass record without its inherited members",
         Bytes().Header().Library().U8(5).I32(1).Str("Cat").I32(2).Str("indoor").Str("collar").U8(0).U8(4).U8(1)
             .Str("Tag").I32(2).I32(2).U8(1).U8(10).U8(11).b,
         "member name missing in Cat"},
        {"bad boolean",
         Bytes().Header().Library().U8(5).I32(1).Str("Cat").I32(4).Str("indoor").Str("collar").Str("Animal+name")
             .Str("Animal+color").U8(0).U8(4).U8(1).U8(4).U8(1).Str("Tag").I32(2).Str("Color").I32(2).I32(2)
             .U8(7).U8(11).b,
         "bad boolean"},
    };
    for (const Case& c : cases) {
        const std::string err = ReadTag(c.bytes);
        // An accepted stream gives an empty text, which contains none of the expected fragments,
        // so acceptance fails here too.
        EXPECT_NE(err.find(c.expected), std::string::npos) << c.name << ": " << err;
    }
}

TEST(NrbfHostile, DictionaryEntriesMustFitItsTable) {
    // A dictionary records its hash table size with its entries: entries that cannot be in the
    // table, or a table whose entries are gone, are a damaged file, never a shorter dictionary.
    struct Case {
        const char* name;
        std::int32_t hashSize;
        bool keepEntries;
        const char* expected;
    };
    const Case cases[] = {
        {"a table without its entries", 3, false, "dictionary without its entries"},
        {"more entries than the table holds", 1, true, "dictionary of 2 entries in a table of 1"},
        {"a negative table size", -3, true, "negative dictionary hash size"},
    };
    for (const Case& c : cases) {
        // The graph is edited in place, so each case starts from a new one.
        ZooSchema s;
        auto graph = s.binder.ToGraph(MakeZoo());
        const auto map = std::get<nrbf::ObjectPtr>(graph->values[static_cast<std::size_t>(graph->cls->MemberIndex("byId"))]);
        // Slot 2 holds the table size and slot 3 the entries. MakeZoo's dictionary has two
        // entries, so a size of 1 is already too small.
        map->values[2] = c.hashSize;
        if (!c.keepEntries) map->values[3] = std::monostate{};
        const std::string err = ReadZoo(nrbf::Write(s.schema, graph));
        EXPECT_NE(err.find(c.expected), std::string::npos) << c.name << ": " << err;
    }
}

TEST(NrbfHostile, AListCutShortIsRejected) {
    // The runtime clears the places of a list past its size: a record there is a list whose size
    // was cut, not one to read shorter.
    ZooSchema s;
    auto graph = s.binder.ToGraph(MakeZoo());
    const auto list = std::get<nrbf::ObjectPtr>(graph->values[static_cast<std::size_t>(graph->cls->MemberIndex("animals"))]);
    // Slot 1 is the list's size. The animals are a Dog, a null and a Cat: with the size cut to 1,
    // the null at index 1 could be spare room, but the Cat at index 2 gives the cut away.
    list->values[1] = std::int32_t{1};
    EXPECT_NE(ReadZoo(nrbf::Write(s.schema, graph)).find("list with entries past its size"), std::string::npos);
}

TEST(NrbfHostile, EnumOutOfRangeIsRejected) {
    ZooSchema s;
    auto graph = s.binder.ToGraph(MakeZoo());
    const auto colors = std::get<nrbf::ObjectPtr>(graph->values[static_cast<std::size_t>(graph->cls->MemberIndex("colors"))]);
    // An enum value is an object of its own whose single slot holds the integer, hence the second
    // step through a pointer.
    std::get<nrbf::ObjectPtr>(colors->values[0])->values[0] = std::int32_t{9};
    EXPECT_NE(ReadZoo(nrbf::Write(s.schema, graph)).find("out of range for Color"), std::string::npos);
}

namespace {

struct Node {
    std::shared_ptr<Node> next;
};

}  // namespace

TEST(NrbfHostile, DeepNestingIsLimited) {
    nrbf::Schema schema("ZooLib");
    nrbf::Binder binder(schema);
    binder.Class<Node>("Node").Field("next", &Node::next);

    // 5000 inline records, each the "next" of the one before.
    Bytes b;
    b.Header().Library().U8(5).I32(1).Str("Node").I32(1).Str("next").U8(4).Str("Node").I32(2).I32(2);
    // Each record reuses the class described by object 1 and sits directly where the previous
    // record's value is due. Ids run from 10 to 5009, clear of the root's 1 and the library's 2.
    for (int i = 0; i < 5000; ++i) b.U8(1).I32(10 + i).I32(1);
    // The null fills the innermost `next`, which completes all the open records at once.
    b.U8(10);
    b.U8(11);
    try {
        nrbf::Read(schema, b.b, "Node");
        FAIL() << "accepted";
    } catch (const nrbf::NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
    }

    // A long chain of referenced records reads, but turning it into records stops at the limit.
    auto head = std::make_shared<Node>();
    auto tail = head;
    // The new node is linked first and `tail` then moves onto it, giving 201 nodes with the head.
    for (int i = 0; i < 200; ++i) tail = tail->next = std::make_shared<Node>();
    // Stands outside EXPECT_THROW on purpose: writing and reading this chain must succeed, so that
    // the refusals below come from the conversion into records.
    auto graph = nrbf::Read(schema, nrbf::Write(schema, binder.ToGraph(head)), "Node");
    EXPECT_THROW(binder.FromGraph<Node>(graph), nrbf::NrbfError);
    EXPECT_THROW(binder.Decode<Node>(nrbf::Write(schema, binder.ToGraph(head)), "Node"), nrbf::NrbfError);
    // Moving `next` out empties it before the old head is released, so each node is destroyed
    // without a successor to take along.
    tail.reset();
    while (head) head = std::move(head->next);  // no recursive destruction of a long chain
}
