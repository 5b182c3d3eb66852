/*
 * Looks up a component on a node given by reference or by pointer, and checks that the very object
 * added comes back, or that a std::runtime_error carries the caller's message.
 */
#include "engine/core/require.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class Marker : public eng::Behaviour<Marker> {
public:
    static constexpr std::string_view kType = "Marker";
};

// A lookup that succeeds yields "no error", which equals none of the expected messages, so a
// missing throw shows up as a plain string mismatch.
std::string error_of(auto&& lookup) {
    try {
        lookup();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(Require, GivesTheComponentOrTheErrorSayingWhatIsMissing) {
    eng::Node with;
    Marker& marker = with.add<Marker>();
    EXPECT_EQ(&eng::require<Marker>(with, "no marker"), &marker);
    EXPECT_EQ(&eng::require<Marker>(&with, "no marker"), &marker);

    eng::Node without("plain");
    const eng::Node* none = nullptr;
    EXPECT_EQ(error_of([&] { eng::require<Marker>(without, "no marker"); }), "no marker");
    EXPECT_EQ(error_of([&] { eng::require<Marker>(none, "no node"); }), "no node");
    EXPECT_EQ(error_of([&] { eng::require<Marker>(without, [&] { return "'" + without.name() + "' has none"; }); }),
              "'plain' has none");
}

TEST(Require, BuildsAMessageOnlyWhenTheComponentIsMissing) {
    eng::Node n;
    n.add<Marker>();
    // Stays 0 only if the callable is never run on the success path.
    int built = 0;
    eng::require<Marker>(n, [&] {
        ++built;
        return std::string("never");
    });
    EXPECT_EQ(built, 0);
}

}  // namespace
