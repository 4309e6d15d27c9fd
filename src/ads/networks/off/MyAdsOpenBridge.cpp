/*
 * Turns plug-in messages and too-short load paths into four events. A message is looked up by name
 * in a table, its receiver passes on or drops the text, and the static result raises the event on
 * the spot. The bridge must win the registration in awake before its object takes the name that
 * messages are sent to.
 */
#include "ads/networks/off/MyAdsOpenBridge.h"

#include <array>

#include "foundation/PerEngine.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
using B = MyAdsOpenBridge;

struct Message {
    std::string_view name;
    void (MyAdsOpenBridge::*receive)(const std::string&);
};
constexpr std::array kMessages{
    Message{"iOSCBLoaded", &B::iOSCBLoaded},
    Message{"iOSCBLoadFail", &B::iOSCBLoadFail},
    Message{"iOSCBOpen", &B::iOSCBOpen},
    Message{"iOSCBClose", &B::iOSCBClose},
};

// Characters of a UTF-8 text: every byte that does not continue a sequence starts one, so a text
// that is not valid UTF-8 still has a length.
size_t characters(std::string_view text) {
    size_t count = 0;
    // For example "né" is the bytes 6E C3 A9; A9 masked with C0 gives 80, a continuation, so the
    // count is 2.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

template <class Event, class... Values>
void raiseIfHeard(Event& event, const Values&... values) {
    if (event.hasSubscribers()) event.raise(values...);
}
}  // namespace

MyAdsOpenEvents& MyAdsOpenBridge::events() {
    return perEngine<MyAdsOpenEvents>();
}

void MyAdsOpenBridge::awake() {
    if (!Registration::claim(*this)) return;  // a later bridge stays inert
    gameObject().setName(kObjectName);
}

void MyAdsOpenBridge::onDestroy() {
    Registration::release(*this);
}

bool MyAdsOpenBridge::receiveMessage(std::string_view method, std::string_view argument) {
    for (const Message& m : kMessages) {
        if (m.name != method) continue;
        (this->*m.receive)(std::string(argument));
        return true;
    }
    return false;
}

void MyAdsOpenBridge::load(const std::string& path, bool /*isCache*/) {
    // The limit itself still fails: 4 characters are reported, 5 return silently, and an empty
    // path counts 0 and is reported.
    if (characters(path) > kShortestWrongPath) return;  // no load is made here
    CBLoadFail(kPathNotCorrect);
}

void MyAdsOpenBridge::CBLoaded() {
    raiseIfHeard(events().onLoaded);
}
void MyAdsOpenBridge::CBLoadFail(const std::string& err) {
    // The text is passed by reference and the raise ends before this returns, so no copy is
    // needed.
    raiseIfHeard(events().onLoadFail, err);
}
void MyAdsOpenBridge::CBOpen() {
    raiseIfHeard(events().onOpen);
}
void MyAdsOpenBridge::CBClose() {
    raiseIfHeard(events().onClose);
}

void MyAdsOpenBridge::iOSCBLoaded(const std::string&) {
    CBLoaded();
}
void MyAdsOpenBridge::iOSCBLoadFail(const std::string& err) {
    CBLoadFail(err);
}
void MyAdsOpenBridge::iOSCBOpen(const std::string&) {
    CBOpen();
}
void MyAdsOpenBridge::iOSCBClose(const std::string&) {
    CBClose();
}

}  // namespace muster
