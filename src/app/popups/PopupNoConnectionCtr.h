#pragma once
// The no-connection popup: a title and a message, each replaced by its default when missing or
// shorter than 6 characters, and an OK that hides the popup.

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace muster {

class PopupNoConnectionCtr : public engine::Component {
  public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> msgtxt;
    engine::Handle<engine::Button> btOk;

    static constexpr const char* kDefaultTitle = "Warning!";
    static constexpr const char* kDefaultMessage =
        "Can't load new levels from server. Please check the connection and try again";
    static constexpr size_t kMinTextLength = 6;

    void show(const std::string& titleText, const std::string& msg);
    void onClickOk();

    void awake() override;
};

}  // namespace muster
