#pragma once
// What the app may ask of the device and its screen: the screen's size in pixels and density
// in dots per inch, the system memory in megabytes, and a request for a full-screen resolution.
// The host fills it in (the window's size, the machine's memory); tests set it directly. One
// belongs to each running engine. Main thread only.

#include <functional>

namespace engine {

class Engine;

class Device {
public:
    // The running engine's device, made on first use with a phone-like default.
    static Device& current();
    static Device& of(Engine& engine);

    int screenWidth = 540;
    int screenHeight = 960;
    // As the platform reports it; may be 0 when unknown.
    float dpi = 0;
    int systemMemoryMb = 4096;

    // Asks for a full-screen resolution; the host decides what it can do.
    std::function<void(int width, int height)> onSetResolution;
    void setResolution(int width, int height) {
        if (onSetResolution) onSetResolution(width, height);
    }
};

}  // namespace engine
