// A short run of the random-paw trials (the full one: build/tests/random_paws, figures in
// docs/reliability.md): a frenzy of paws finds its way out past the plain lock, never past the
// paw-proof one.
#include "tests/paws/random_paws.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomPaws, LeaveThePlainLockButNeverThePawProofOne) {
    int left_plain = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        for (const auto& [w, h] : {std::pair{750, 1334}, std::pair{1334, 750}}) {
            const paws::Trial t{w, h, 20.0, true, 120.0, seed};
            EXPECT_FALSE(paws::run(t).left) << w << "x" << h << " seed " << seed;
            paws::Trial plain = t;
            plain.lock_hold = false;
            left_plain += paws::run(plain).left;
        }
    }
    EXPECT_GT(left_plain, 0) << "the paws never reach the lock: the trial proves nothing";
}

}  // namespace
