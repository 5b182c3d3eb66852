#include "game/catch_log/history.h"

#include <algorithm>
#include <tuple>

namespace {

int bucket(float v, int size, int count) {
    if (size <= 0 || !(v > 0.0f)) return 0;
    const int i = static_cast<int>(v / static_cast<float>(size) * static_cast<float>(count));
    return std::min(i, count - 1);
}

CatchLog_totals& totals_for(std::vector<CatchLog_totals>& all, CatchLog_kind kind, const std::string& set) {
    for (CatchLog_totals& t : all)
        if (t.kind == kind && t.set == set) return t;
    all.push_back({kind, set});
    return all.back();
}

}  // namespace

void CatchLog_heat::add(float x, float y, int screen_width, int screen_height) {
    ++cells[static_cast<std::size_t>(bucket(y, screen_height, kRows) * kColumns + bucket(x, screen_width, kColumns))];
}

void CatchLog_totals::add(const CatchLog_session& s) {
    ++sessions;
    real_ms += s.real_ms;
    touches += s.touches;
    catches += s.catches;
    taps += s.taps;
}

void CatchLog_totals::add(const CatchLog_totals& t) {
    sessions += t.sessions;
    real_ms += t.real_ms;
    touches += t.touches;
    catches += t.catches;
    taps += t.taps;
}

void CatchLog_history::add(CatchLog_session session, const CatchLog_heat& heat) {
    sessions.push_back(std::move(session));
    last_heat = heat;
    if (sessions.size() <= kKeptSessions) return;
    const auto excess = static_cast<std::ptrdiff_t>(sessions.size() - kKeptSessions);
    for (auto it = sessions.begin(); it != sessions.begin() + excess; ++it)
        totals_for(folded, it->kind, it->set).add(*it);
    sessions.erase(sessions.begin(), sessions.begin() + excess);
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
