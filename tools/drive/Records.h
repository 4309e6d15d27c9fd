#pragma once
// The driver's output: one JSON record a line, {"t": seconds, "kind": ..., "name": ..., "data": {...}},
// in the order things happened. `t` is the app's unscaled time. The recorder keeps what it printed
// so that `until` can wait for the next record of a kind and name. Log lines may come from other
// threads, so records are taken one at a time. No registered secret reaches the output.

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace muster::drive {

struct Record {
    double t = 0;
    std::string kind;
    std::string name;
    std::string dataJson = "{}";  // the data member, as JSON text
};

class Recorder {
  public:
    explicit Recorder(std::FILE* out = stdout) : out_(out) {}
    void emit(double t, std::string kind, std::string name, std::string dataJson = "{}");
    // Records since `from` (an index from `count()`).
    bool seenSince(size_t from, const std::string& kind, const std::string& name) const;
    size_t count() const;

  private:
    mutable std::mutex mutex_;
    std::FILE* out_;
    std::vector<Record> records_;
};

}  // namespace muster::drive
