/*
 * Sorts touches into a grid of screen cells and keeps play sessions in two forms: whole records
 * for the newest and totals per set for those pushed out. A session enters through add or amend;
 * past the limit, add folds the oldest into `folded` before erasing them, so totals still covers
 * them by merging both lists. Counters grow through catch_log_sum, which keeps them in bounds.
 */
#include "game/catch_log/history.h"

#include <algorithm>
#include <tuple>

namespace {

int bucket(float v, int size, int count) {
    // The negated comparison also sends NaN to cell 0, along with zero and negative points.
    if (size <= 0 || !(v > 0.0f)) return 0;
    // Clamped while still a float: a point far off the screen is past what an int holds.
    const float cell = v / static_cast<float>(size) * static_cast<float>(count);
    // With 1080 pixels and 12 cells, 540 gives 6 and 1079 gives 11.99, cut to 11; 1080 itself
    // would give 12 and is held at 11.
    return static_cast<int>(std::min(cell, static_cast<float>(count - 1)));
}

// The reference points into `all` and holds only until the next entry is appended, so callers use
// it at once.
CatchLog_totals& totals_for(std::vector<CatchLog_totals>& all, CatchLog_kind kind, const std::string& set) {
    for (CatchLog_totals& t : all)
        if (t.kind == kind && t.set == set) return t;
    all.push_back({kind, set});
    return all.back();
}

}  // namespace

std::int64_t catch_log_sum(std::int64_t a, std::int64_t b) {
    a = std::clamp<std::int64_t>(a, 0, kCatchLogMostCount);
    b = std::clamp<std::int64_t>(b, 0, kCatchLogMostCount);
    // Two clamped values reach 2 * 10^15 at most, so the addition itself cannot overflow.
    return std::min(a + b, kCatchLogMostCount);
}

void CatchLog_heat::add(float x, float y, int screen_width, int screen_height) {
    std::int64_t& cell =
        cells[static_cast<std::size_t>(bucket(y, screen_height, kRows) * kColumns + bucket(x, screen_width, kColumns))];
    cell = catch_log_sum(cell, 1);
}

void CatchLog_totals::add(const CatchLog_session& s) {
    sessions = catch_log_sum(sessions, 1);
    real_ms = catch_log_sum(real_ms, s.real_ms);
    touches = catch_log_sum(touches, s.touches);
    catches = catch_log_sum(catches, s.catches);
    taps = catch_log_sum(taps, s.taps);
}

void CatchLog_totals::add(const CatchLog_totals& t) {
    sessions = catch_log_sum(sessions, t.sessions);
    real_ms = catch_log_sum(real_ms, t.real_ms);
    touches = catch_log_sum(touches, t.touches);
    catches = catch_log_sum(catches, t.catches);
    taps = catch_log_sum(taps, t.taps);
}

void CatchLog_history::add(CatchLog_session session, const CatchLog_heat& heat) {
    sessions.push_back(std::move(session));
    last_heat = heat;
    if (sessions.size() <= kKeptSessions) return;
    const auto excess = static_cast<std::ptrdiff_t>(sessions.size() - kKeptSessions);
    // Must run before the erase, which destroys these records: of 501 sessions, one is folded and
    // 500 stay.
    for (auto it = sessions.begin(); it != sessions.begin() + excess; ++it)
        totals_for(folded, it->kind, it->set).add(*it);
    sessions.erase(sessions.begin(), sessions.begin() + excess);
}

void CatchLog_history::amend(const CatchLog_session& earlier, CatchLog_session session, const CatchLog_heat& heat) {
    const auto it = std::find(sessions.rbegin(), sessions.rend(), earlier);
    if (it == sessions.rend()) return add(std::move(session), heat);
    // Another instance's play recorded since stays the newest, with its touches.
    if (it == sessions.rbegin()) last_heat = heat;
    *it = std::move(session);
}

std::vector<CatchLog_totals> CatchLog_history::totals() const {
    std::vector<CatchLog_totals> all;
    for (const CatchLog_totals& t : folded) totals_for(all, t.kind, t.set).add(t);
    for (const CatchLog_session& s : sessions) totals_for(all, s.kind, s.set).add(s);
    std::sort(all.begin(), all.end(), [](const CatchLog_totals& a, const CatchLog_totals& b) {
        return std::tie(a.kind, a.set) < std::tie(b.kind, b.set);
    });
    return all;
}
