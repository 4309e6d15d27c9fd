#pragma once
// The outside remote-configuration service: the app asks it to fetch the values published for
// it (no older than a cache age), learns how the last fetch went, activates what was fetched, and
// reads active values by key. A value is a text, never null (an unknown key reads as empty);
// its integer and double readings fail on any text that is not such a number, NaN and the
// infinities included, so a caller never mistakes a bad value for zero. Continuations run on the
// main thread on a later frame, never inside the call. Installed by the host as a service of the
// engine; without one, nothing is ever fetched.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How the last fetch ended.
enum class LastFetchStatus { Success, Failure, Pending };

// The status's name as logs show it: "Success", "Failure" or "Pending".
std::string_view lastFetchStatusName(LastFetchStatus status);
std::optional<LastFetchStatus> lastFetchStatusFromName(std::string_view name);

// One remote value as read by key.
class RemoteValue {
  public:
    RemoteValue() = default;
    explicit RemoteValue(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    // The whole number the text holds (an optional sign and decimal digits within 64 bits); none
    // for any other text.
    std::optional<int64_t> asLong() const;
    // The finite number the text holds; none for any other text, "NaN" and infinities included.
    std::optional<double> asDouble() const;

  private:
    std::string text_;
};

class RemoteConfig {
  public:
    // `completed` is false when the fetch task did not complete (the service gave up waiting).
    using FetchDone = std::function<void(bool completed)>;
    // `changed` is true when the fetched values differed from the active ones.
    using ActivateDone = std::function<void(bool changed)>;

    virtual ~RemoteConfig() = default;
    // Fetches the published values; a cached fetch younger than `cacheAgeSeconds` may serve
    // (0: always fetch). The outcome shows in `lastFetchStatus`.
    virtual void fetch(int64_t cacheAgeSeconds, FetchDone done) = 0;
    virtual LastFetchStatus lastFetchStatus() const = 0;
    // Makes the last fetched values the active ones.
    virtual void activate(ActivateDone done) = 0;
    // The active value of `key`; empty when there is none.
    virtual RemoteValue value(std::string_view key) const = 0;

    // The running engine's remote configuration, or null.
    static RemoteConfig* currentOrNull();
};

}  // namespace engine
