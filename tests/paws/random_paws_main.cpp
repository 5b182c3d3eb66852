// Random paws on the chase play, on three screen shapes, at a cat's pace and at a frenzy, with
// the paw-proof lock off and on: how many trials leave the play, and how soon.
//   random_paws [--seeds N] [--minutes M]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/paws/random_paws.h"

int main(int argc, char** argv) {
    int seeds = 20;
    double minutes = 10.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seeds")
            seeds = std::atoi(argv[i + 1]);
        else if (a == "--minutes")
            minutes = std::atof(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: random_paws [--seeds N] [--minutes M]\n");
            return 2;
        }
    }
    if (seeds < 1 || minutes <= 0) {
        std::fprintf(stderr, "random_paws: give at least one seed and a positive number of minutes\n");
        return 2;
    }
    const int shapes[][2] = {{750, 1334}, {1080, 2400}, {1334, 750}};
    std::printf("| screen | taps a second | paw-proof lock | trials | left the play | soonest | median |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const auto& shape : shapes)
        for (double rate : {3.0, 20.0})
            for (bool hold : {false, true}) {
                std::vector<double> left_after;
                for (int s = 1; s <= seeds; ++s) {
                    const paws::Outcome o =
                        paws::run({shape[0], shape[1], rate, hold, minutes * 60.0, static_cast<std::uint64_t>(s)});
                    if (o.left) left_after.push_back(o.after_seconds);
                }
                std::sort(left_after.begin(), left_after.end());
                const auto n = left_after.size();
                std::printf("| %dx%d | %g | %s | %d | %zu |", shape[0], shape[1], rate, hold ? "on" : "off", seeds, n);
                if (n)
                    std::printf(" %.0f s | %.0f s |\n", left_after.front(), left_after[n / 2]);
                else
                    std::printf(" - | - |\n");
                std::fflush(stdout);
            }
    return 0;
}
