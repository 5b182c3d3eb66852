#pragma once
// Draws of distinct whole numbers from 0 to totalNum - 1, in the order drawn, optionally
// leaving out one or two values. Each user makes its own instance.
#include <initializer_list>
#include <vector>

namespace eng {
class World;
}

class UniqueRandom {
public:
    explicit UniqueRandom(eng::World& world) : world_(&world) {}

    // A request for no values, or for more than there are allowed values, would never end: it
    // gives an empty array and logs an error.
    std::vector<int> getRandoms(int totalNum, int count);
    std::vector<int> getRandoms(int totalNum, int count, int except_num);
    std::vector<int> getRandoms(int totalNum, int count, int except_num1, int except_num2);

private:
    std::vector<int> draw(int totalNum, int count, std::initializer_list<int> excluded);
    eng::World* world_;
};
