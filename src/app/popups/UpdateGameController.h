#pragma once
// The update popup: a title and a description from remote configuration, an Update button that
// opens the given link or the store page of the game id, and a close button unless the update
// is forced (status 2). Versions up to 20 are ignored. It lives on a canvas of its own, which it
// shows and hides with itself.

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace muster {

class UpdateGameController : public engine::Component {
  public:
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtDes;
    engine::Handle<engine::GameObject> btClose;
    engine::Handle<engine::Button> btUpdate;
    int statusUpdate = 0;
    std::string gameidUpdate;
    std::string linkUpdate;

    static constexpr int kIgnoredUpToVersion = 20;
    static constexpr int kOptional = 1;
    static constexpr int kForced = 2;
    // Texts and links this short are no texts or links.
    static constexpr size_t kMinTextLength = 4;

    void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                    const std::string& title, const std::string& des);
    void onClickUpdate();
    void onclickClose();

    void awake() override;
};

}  // namespace muster
