/*
 * Defines a small object graph and the schema that binds it, giving tests one value that passes
 * through many member forms at once. ZooSchema registers the enum, the plain record and the class
 * hierarchy under fixed names, listing each field by member pointer. MakeZoo builds a filled Zoo
 * whose dog and cat can be reached by several paths, so a round trip can be checked for shared
 * identity as well as for values.
 */
#pragma once
// A small record family that exercises every member form the binder supports.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/Binding.h"

namespace nrbftest {

enum class Color : int { Red = 0, Green = 1, Blue = 2 };

struct Tag {
    int id = 0;
    std::string name;
};

class Animal {
public:
    // Makes the family polymorphic, so the real class behind a shared_ptr<Animal> can be told at
    // run time.
    virtual ~Animal() = default;
    std::string name;
    Color color = Color::Red;
};

class Dog : public Animal {
public:
    int legs = 0;
    std::vector<Tag> tags;
};

class Cat : public Animal {
public:
    bool indoor = false;
    std::shared_ptr<Tag> collar;
};

class Zoo {
public:
    std::string motto;
    float weight = 0.0f;
    double area = 0.0;
    std::int64_t visitors = 0;
    std::vector<std::shared_ptr<Animal>> animals;
    std::array<std::shared_ptr<Animal>, 3> pens{};
    std::vector<int> ids;
    std::array<int, 4> nums{};
    std::array<Color, 2> colors{};
    std::vector<Color> colorList;
    std::unordered_map<int, std::shared_ptr<Animal>> byId;
    std::optional<std::vector<Tag>> maybeTags;
    std::shared_ptr<Cat> star;
    Tag main;
};

// The range must follow Color: a new enumerator with value 3 would be refused until the upper
// bound is raised.
inline bool ValidColor(std::int32_t v) { return v >= 0 && v <= 2; }

// The descriptions of the family, recorded under the library "ZooLib".
struct ZooSchema {
    platform::nrbf::Schema schema{"ZooLib"};
    // Must stay below schema: members are initialised in declaration order, and the binder is
    // built from it.
    platform::nrbf::Binder binder{schema};
    ZooSchema() {
        binder.Enum<Color>("Color", ValidColor);
        binder.Class<Tag>("Tag").Field("id", &Tag::id).Field("name", &Tag::name);
        binder.Class<Animal>("Animal").Field("name", &Animal::name).Field("color", &Animal::color);
        // Names Animal as the base and lists only what Dog adds; name and color are registered
        // once, on Animal.
        binder.Class<Dog, Animal>("Dog").Field("legs", &Dog::legs).Field("tags", &Dog::tags);
        binder.Class<Cat, Animal>("Cat").Field("indoor", &Cat::indoor).Field("collar", &Cat::collar);
        binder.Class<Zoo>("Zoo")
            .Field("motto", &Zoo::motto)
            .Field("weight", &Zoo::weight)
            .Field("area", &Zoo::area)
            .Field("visitors", &Zoo::visitors)
            .Field("animals", &Zoo::animals)
            .Field("pens", &Zoo::pens)
            .Field("ids", &Zoo::ids)
            .Field("nums", &Zoo::nums)
            .Field("colors", &Zoo::colors)
            .Field("colorList", &Zoo::colorList)
            .Field("byId", &Zoo::byId)
            .Field("maybeTags", &Zoo::maybeTags)
            .Field("star", &Zoo::star)
            .Field("main", &Zoo::main);
    }
};

// A zoo with shared animals, nulls, both subclasses and repeated strings.
inline std::shared_ptr<Zoo> MakeZoo() {
    auto zoo = std::make_shared<Zoo>();
    zoo->motto = "江湖";
    zoo->weight = 1.5f;
    zoo->area = -2.25;
    // The 64-bit type is needed before the shift: 2^40 is 1099511627776, which no 32-bit int can
    // hold.
    zoo->visitors = std::int64_t{1} << 40;
    auto dog = std::make_shared<Dog>();
    dog->name = "旺财";
    dog->color = Color::Blue;
    dog->legs = 4;
    dog->tags = {{1, "江湖"}, {2, "good"}};
    auto cat = std::make_shared<Cat>();
    cat->name = "江湖";
    cat->indoor = true;
    cat->collar = std::make_shared<Tag>(Tag{7, "red"});
    // These are the same two objects that pens, byId and star hold, so a reader that builds one
    // copy per reference would lose the sharing.
    zoo->animals = {dog, nullptr, cat};
    zoo->pens = {nullptr, cat, dog};
    zoo->ids = {3, -1, 2147483647};
    zoo->nums = {1, 2, 3, 4};
    zoo->colors = {Color::Green, Color::Blue};
    zoo->colorList = {Color::Blue, Color::Red};
    zoo->byId = {{10, dog}, {20, cat}};
    zoo->star = cat;
    zoo->main = {9, "main"};
    // maybeTags has been left without a value, which covers the empty optional.
    return zoo;
}

}  // namespace nrbftest
