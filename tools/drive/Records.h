#pragma once
// The driver's output: one JSON record a line, {"t": seconds, "kind": ..., "name": ..., "data": {...}},
// in the order things happened. `t` is the app's unscaled time. The recorder keeps, of what it
// printed, where each kind and name last came, so that `until` can wait for the next record of
// that kind and name: not the records themselves, which would pile up over a long `play` (every
// event's body, every sound). Log lines may come from other threads, so records are taken one
// at a time. No registered secret reaches the output.

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>

namespace muster::drive {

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
    size_t count_ = 0;
    // By kind and name: the number of the last such record.
    std::unordered_map<std::string, size_t> last_;
};

}  // namespace muster::drive
