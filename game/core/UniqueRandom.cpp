/*
 * Draws distinct numbers by rejection: the public overloads only pack their exclusions for draw,
 * which checks that the request can be met and then redraws until enough unused values have come
 * up.
 */
#include "game/core/UniqueRandom.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/platform.h"
#include "engine/core/world.h"

std::vector<int> UniqueRandom::getRandoms(int totalNum, int count) { return draw(totalNum, count, {}); }

std::vector<int> UniqueRandom::getRandoms(int totalNum, int count, int except_num) {
    return draw(totalNum, count, {except_num});
}

std::vector<int> UniqueRandom::getRandoms(int totalNum, int count, int except_num1, int except_num2) {
    return draw(totalNum, count, {except_num1, except_num2});
}

std::vector<int> UniqueRandom::draw(int totalNum, int count, std::initializer_list<int> excluded) {
    // A set, so an exclusion given twice counts once; one outside the range takes nothing away.
    // With totalNum 5 and exclusions 2 and 2, four values stay allowed; with 2 and 7, also four.
    std::set<int> out_of_play;
    for (int e : excluded)
        if (e >= 0 && e < totalNum) out_of_play.insert(e);
    const int allowed = std::max(totalNum, 0) - static_cast<int>(out_of_play.size());
    // The loop below relies on this check to end. It also turns away a negative totalNum, where
    // `allowed` is 0, before the size cast.
    if (count < 1 || count > allowed) {
        world_->log().error("getRandoms: " + std::to_string(count) + " distinct values asked of " +
                            std::to_string(allowed) + " allowed");
        return {};
    }
    std::vector<int> result(static_cast<std::size_t>(count));
    std::vector<bool> taken(static_cast<std::size_t>(totalNum), false);
    eng::Random& random = world_->platform().random;
    // `i` advances only on an accepted value, so a rejected draw is repeated for the same slot.
    for (int i = 0; i < count;) {
        const int r = random.range(0, totalNum);
        if (out_of_play.count(r) || taken[static_cast<std::size_t>(r)]) continue;
        taken[static_cast<std::size_t>(r)] = true;
        result[static_cast<std::size_t>(i++)] = r;
    }
    return result;
}
