#pragma once
// Push messaging for the analytics component: following or leaving the app's push topic as the
// user chose, and keeping the device's push token. Tokens and messages arrive on the service's
// thread and are handed to the main thread before they touch anything. The token is kept in
// the settings and never written to a log.

#include <memory>
#include <string>

namespace muster {

class FirPush {
  public:
    static constexpr const char* kTopic = "/topics/all";

    FirPush();
    ~FirPush();
    FirPush(const FirPush&) = delete;
    FirPush& operator=(const FirPush&) = delete;

    // Reads the stored token.
    void load();
    // Registers the token on start and listens for tokens and messages.
    void startListening();
    // Stops listening; a token or message already on its way is dropped.
    void stopListening();
    // Stores the choice (1 or 0) and follows or leaves the topic.
    void SetActivePushNotificationsForUser(bool active);

    // The last token received.
    std::string gcm_id;

  private:
    struct Alive;
    std::shared_ptr<Alive> alive_;  // what the service's threads may still reach
    int tokenHandler_ = 0;
    int messageHandler_ = 0;
};

}  // namespace muster
