#include "model/CatalogueMap.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using Map = CatalogueMap<int>;

std::vector<int> Ids(const Map& map) {
    std::vector<int> ids;
    for (const auto& [id, value] : map) ids.push_back(id);
    return ids;
}

// Each ID holds its own value (ID × 2, or -7 for the extremes), so a wrong position shows.
int ValueOf(int id) { return id == INT_MIN || id == INT_MAX ? -7 : id * 2; }

// IDs on both sides of the table's bounds (0 and 65535 in it; -1, 65536 and the extremes hashed)
// are found, refused twice, removed and found again, in insertion order, in a map and its copy.
TEST(CatalogueMap, IdsOnBothSidesOfTheTableBoundsBehaveAlike) {
    const std::vector<int> ids = {1001, 65535, -1, 0, 65536, INT_MIN, 7, INT_MAX};
    Map map;
    for (int id : ids) EXPECT_TRUE(map.Add(id, std::make_shared<int>(ValueOf(id)))) << id;
    for (int id : ids) EXPECT_FALSE(map.Add(id, std::make_shared<int>(0))) << id;
    EXPECT_EQ(Ids(map), ids);
    const Map copy = map;
    for (const Map* m : std::initializer_list<const Map*>{&map, &copy}) {
        for (int id : ids) {
            ASSERT_TRUE(m->Contains(id)) << id;
            EXPECT_EQ(*m->Get(id), ValueOf(id)) << id;
            EXPECT_EQ(m->Find(id).get(), m->Get(id)) << id;
        }
        for (int absent : {1, 1000, 65534, 65537, -2, 70000})
            EXPECT_FALSE(m->Contains(absent) || m->Get(absent) || m->Find(absent)) << absent;
    }

    // Removing shifts the later entries; every ID still finds its own record.
    EXPECT_TRUE(map.Remove(65535));
    EXPECT_TRUE(map.Remove(-1));
    EXPECT_FALSE(map.Remove(-1));
    EXPECT_FALSE(map.Remove(12345));
    const std::vector<int> left = {1001, 0, 65536, INT_MIN, 7, INT_MAX};
    EXPECT_EQ(Ids(map), left);
    for (int id : left) EXPECT_EQ(*map.Get(id), ValueOf(id)) << id;
    EXPECT_FALSE(map.Contains(65535));
    EXPECT_TRUE(map.Add(65535, std::make_shared<int>(ValueOf(65535))));
    EXPECT_EQ(Ids(map).back(), 65535);
    EXPECT_EQ(*map.Get(65535), ValueOf(65535));
    EXPECT_EQ(*copy.Get(-1), ValueOf(-1));  // the copy keeps its own entries

    map.clear();
    EXPECT_TRUE(map.empty());
    for (int id : ids) EXPECT_FALSE(map.Contains(id)) << id;
    EXPECT_TRUE(map.Add(7, std::make_shared<int>(14)));
    EXPECT_EQ(*map.Get(7), 14);
}

}  // namespace
