#pragma once
// The owner's catch log: one record per play session, the last sessions kept whole and older ones
// folded into totals per set, and where the touches of the last session landed.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class CatchLog_kind { chase, scare };

// More than any count can reach in play (10^15 ms is 31,000 years): a stored count beyond it cannot be
// real, and every sum stops there, so that no figure overflows or turns negative.
inline constexpr std::int64_t kCatchLogMostCount = 1'000'000'000'000'000;

// a + b, each first brought into [0, kCatchLogMostCount], and the sum kept there.
std::int64_t catch_log_sum(std::int64_t a, std::int64_t b);

// Touches bucketed over the screen: column 0 at the left edge, row 0 at the bottom edge.
struct CatchLog_heat {
    static constexpr int kColumns = 12;
    static constexpr int kRows = 20;
    std::array<std::int64_t, kColumns * kRows> cells{};

    // A screen pixel (origin bottom left); points off the screen count in the nearest edge cell.
    void add(float x, float y, int screen_width, int screen_height);
    std::int64_t at(int column, int row) const { return cells[static_cast<std::size_t>(row * kColumns + column)]; }
    // No touch on record.
    bool empty() const {
        return std::all_of(cells.begin(), cells.end(), [](std::int64_t c) { return c == 0; });
    }
    friend bool operator==(const CatchLog_heat&, const CatchLog_heat&) = default;
};

struct CatchLog_session {
    CatchLog_kind kind = CatchLog_kind::chase;
    std::string scene;
    std::string set;  // the object set's name, or the scare set's
    std::int64_t real_ms = 0;
    std::int64_t touches = 0;
    std::int64_t catches = 0;  // chase creatures hit
    std::int64_t taps = 0;     // scare objects tapped away
    friend bool operator==(const CatchLog_session&, const CatchLog_session&) = default;
};

struct CatchLog_totals {
    CatchLog_kind kind = CatchLog_kind::chase;
    std::string set;
    std::int64_t sessions = 0;
    std::int64_t real_ms = 0;
    std::int64_t touches = 0;
    std::int64_t catches = 0;
    std::int64_t taps = 0;

    void add(const CatchLog_session& s);
    void add(const CatchLog_totals& t);
    friend bool operator==(const CatchLog_totals&, const CatchLog_totals&) = default;
};

struct CatchLog_history {
    static constexpr std::size_t kKeptSessions = 500;

    std::vector<CatchLog_session> sessions;  // oldest first, at most kKeptSessions after add
    std::vector<CatchLog_totals> folded;     // one per set, of the sessions no longer kept
    CatchLog_heat last_heat;                 // the newest session's

    void add(CatchLog_session session, const CatchLog_heat& heat);
    // Puts `session` in the place of `earlier`, the newest kept session equal to it (a play recorded
    // before it ended, and since gone on); adds it when none is.
    void amend(const CatchLog_session& earlier, CatchLog_session session, const CatchLog_heat& heat);
    // Every session ever recorded, per set: the folded totals plus the kept sessions; chase sets
    // first, each kind by name.
    std::vector<CatchLog_totals> totals() const;
    friend bool operator==(const CatchLog_history&, const CatchLog_history&) = default;
};
