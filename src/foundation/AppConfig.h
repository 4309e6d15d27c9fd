#pragma once
// The app's build identity as the app's own event log reports it.

namespace muster {

struct AppConfig {
    static constexpr int gameID = 0;
    static constexpr int verapp = 21;
};

}  // namespace muster
