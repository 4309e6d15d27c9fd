#pragma once
// What the app may ask of the device beyond its screen (see ui/Screen.h): the system memory in
// megabytes, the device's unique identifier, model and name, the run-time platform's name, the
// app's product name and version as it was built, and a request for a full-screen resolution. The
// host fills it in (the machine's memory, the window's resize, the configured phone); tests set it
// directly. One belongs to each running engine.
// Main thread only.

#include <functional>
#include <string>

namespace engine {

class Engine;

class Device {
  public:
    // The running engine's device, made on first use with a mid-range phone's memory.
    static Device& current();
    static Device& of(Engine& engine);

    int systemMemoryMb = 4096;
    // Fixed for the device; the host sets it before the first scene loads.
    std::string deviceUniqueIdentifier;
    std::string deviceModel;
    std::string deviceName;
    // The platform the app runs on, as the phone build reports it.
    std::string platformName = "Android";
    // The app as built: its product name and version text.
    std::string productName;
    std::string version;

    // Asks for a full-screen resolution; the host decides what it can do.
    std::function<void(int width, int height)> onSetResolution;
    void setResolution(int width, int height) {
        if (onSetResolution) onSetResolution(width, height);
    }
};

}  // namespace engine
