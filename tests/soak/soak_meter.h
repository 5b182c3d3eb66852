#pragma once
// What the soak measures: a trace that keeps only error, warning, quit and scene lines, and per
// scene the peak and end-of-visit counts of live nodes, routines, tweens and components.
#include <cstddef>
#include <cstdint>
#include <map>
#include <streambuf>
#include <string>
#include <vector>

namespace soak {

class TraceTally : public std::streambuf {
public:
    int errors() const { return errors_; }
    int quits() const { return quits_; }
    // Scene loads so far: each one starts a new visit, also a scene loaded again.
    std::uint64_t scene_loads() const { return scene_loads_; }
    const std::vector<std::string>& first_errors() const { return first_errors_; }
    // Warning texts (frame number dropped) with how often each came; at most kMaxDistinct texts.
    const std::map<std::string, int>& warnings() const { return warnings_; }
    static constexpr std::size_t kMaxDistinct = 50;

protected:
    int overflow(int c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    void end_line();
    std::string line_;
    int errors_ = 0;
    int quits_ = 0;
    std::uint64_t scene_loads_ = 0;
    std::vector<std::string> first_errors_;
    std::map<std::string, int> warnings_;
};

struct Counts {
    std::size_t nodes = 0;
    std::size_t routines = 0;
    std::size_t tweens = 0;
    std::size_t shakes = 0;
    std::size_t components = 0;
};

struct SceneStats {
    int visits = 0;
    Counts peak;
    Counts peak_warmup;  // peak during the warm-up only
    Counts final_last;   // at the end of the last visit
    Counts final_max;    // largest end-of-visit counts
    bool seen_in_warmup = false;
};

class SceneMeter {
public:
    // One sample; `visit` changes whenever a scene is loaded.
    void sample(const std::string& scene, std::uint64_t visit, const Counts& c, bool warmup);
    // Closes the visit in progress.
    void finish();
    const std::map<std::string, SceneStats>& scenes() const { return scenes_; }
    std::string table() const;

private:
    void close_visit();
    std::map<std::string, SceneStats> scenes_;
    std::string scene_;
    std::uint64_t visit_ = 0;
    bool open_ = false;
    Counts last_;
};

// Resident memory of this process in bytes, from /proc/self/statm, after the allocator gave back
// what it could.
std::size_t resident_bytes();

}  // namespace soak
