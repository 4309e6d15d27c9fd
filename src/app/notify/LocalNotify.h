#pragma once
// Hands the shipped schedule of local notifications to the plug-in, once per schedule version:
// the start-up controller runs it 10 s (game time) after its first frame. The plug-in's
// notification environment is set up at every launch. The version is stored only once the
// plug-in has taken the list (or the list is empty), so a call that fails is tried again at the
// next launch; every failure is logged with its step and stores nothing.

namespace muster {

class LocalNotify {
  public:
    LocalNotify() = delete;

    static constexpr const char* kResource = "LocalNotify/Android/dataNotify";
    static constexpr const char* kIconName = "app_icon";

    static void handOver();
};

}  // namespace muster
