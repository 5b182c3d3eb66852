/*
 * Reduces a trace stream and a run of count samples to figures a test can check. TraceTally
 * gathers characters into lines and tallies each by its kind when the newline comes. SceneMeter
 * keeps one visit open at a time and closes it when a sample brings another visit number, so
 * finish() has to follow the last sample or that visit's end counts are missing.
 */
#include "tests/soak/soak_meter.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace soak {

int TraceTally::overflow(int c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    if (c == '\n')
        end_line();
    else
        line_ += static_cast<char>(c);
    return c;
}

std::streamsize TraceTally::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i) {
        if (s[i] == '\n')
            end_line();
        else
            line_ += s[i];
    }
    return n;
}

void TraceTally::end_line() {
    // "FRAME KIND TEXT"
    const std::size_t a = line_.find(' ');
    const std::size_t b = a == std::string::npos ? std::string::npos : line_.find(' ', a + 1);
    // For "12 warn low sound" a is 2 and b is 7, so four characters from index 3 give "warn".
    // Without a second space the length npos takes the rest of the line.
    const std::string kind =
        a == std::string::npos ? std::string() : line_.substr(a + 1, b == std::string::npos ? b : b - a - 1);
    if (kind == "error") {
        ++errors_;
        if (first_errors_.size() < 20) first_errors_.push_back(line_);
    } else if (kind == "warn") {
        const std::string text = b == std::string::npos ? std::string() : line_.substr(b + 1);
        auto it = warnings_.find(text);
        // Once kMaxDistinct texts are held, known ones still count up while new ones are dropped.
        if (it != warnings_.end())
            ++it->second;
        else if (warnings_.size() < kMaxDistinct)
            warnings_[text] = 1;
    } else if (kind == "scene") {
        ++scene_loads_;
    } else if (kind == "quit") {
        ++quits_;
    }
    line_.clear();
}

namespace {

void raise_to(Counts& peak, const Counts& c) {
    peak.nodes = std::max(peak.nodes, c.nodes);
    peak.routines = std::max(peak.routines, c.routines);
    peak.tweens = std::max(peak.tweens, c.tweens);
    peak.shakes = std::max(peak.shakes, c.shakes);
    peak.components = std::max(peak.components, c.components);
}

std::string row(const Counts& c) {
    char buf[96];
    // The order follows the heading in table(), not the order of the fields in Counts.
    std::snprintf(buf, sizeof buf, "%6zu %6zu %6zu %6zu %6zu", c.nodes, c.components, c.routines, c.tweens, c.shakes);
    return buf;
}

}  // namespace

void SceneMeter::sample(const std::string& scene, std::uint64_t visit, const Counts& c, bool warmup) {
    if (open_ && visit != visit_) close_visit();
    if (!open_) {
        open_ = true;
        scene_ = scene;
        visit_ = visit;
        ++scenes_[scene].visits;
    }
    SceneStats& s = scenes_[scene_];
    raise_to(s.peak, c);
    if (warmup) {
        raise_to(s.peak_warmup, c);
        s.seen_in_warmup = true;
    }
    last_ = c;
}

void SceneMeter::finish() {
    if (open_) close_visit();
}

void SceneMeter::close_visit() {
    SceneStats& s = scenes_[scene_];
    // last_ still holds the closing visit's final sample, because sample() closes before it stores
    // the new counts.
    s.final_last = last_;
    // Each field is raised on its own: visits ending with 10 nodes, 3 tweens and 8 nodes, 5 tweens
    // leave 10 and 5.
    raise_to(s.final_max, last_);
    open_ = false;
}

std::string SceneMeter::table() const {
    std::string out =
        "scene          visits |   peak: nodes  comps routns tweens shakes | last end: nodes  comps routns tweens "
        "shakes\n";
    for (const auto& [name, s] : scenes_) {
        char head[40];
        std::snprintf(head, sizeof head, "%-14s %6d", name.c_str(), s.visits);
        out += std::string(head) + " |        " + row(s.peak) + " |           " + row(s.final_last) + "\n";
    }
    return out;
}

std::size_t resident_bytes() {
    // Freed memory the allocator keeps at the top of its heap is not the game's: give it back first,
    // so only what is still held counts (without it the figure moved by 6 MB with heap layout alone).
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    // statm counts in pages; if it can't be read, resident stays 0 and so does the result.
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace soak
