#pragma once
// The screen the UI is laid out on: its size in pixels, its density in dots per inch, and the
// safe area (the part not covered by cut-outs or rounded corners), in screen pixels with y down.
// The host sets them; until it does the screen is 540x960 at 160 dpi, all of it safe.
// One Screen lives in each engine, as a service.

#include <cstdint>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Projection.h"

namespace engine {

class Engine;
class Camera;

class Screen {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 160;

    // The engine's screen, made on first use.
    static Screen& of(Engine& engine);

    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    // The safe area; the whole screen unless the host set one.
    UiRect safeArea() const;

    // A new size drops a safe area that no longer fits inside it.
    void setSize(int width, int height);
    void setDpi(float dpi) { dpi_ = dpi > 0 ? dpi : kDefaultDpi; }
    void setSafeArea(UiRect area);
    void clearSafeArea();
    // Where a world point seen by the camera appears on this screen (see Camera).
    Vec3 worldToScreenPoint(const Camera& camera, Vec3 world) const;
    Ray screenPointToRay(const Camera& camera, Vec2 screenPoint) const;
    // Rises at every change, so that layouts can tell when to refit.
    uint64_t revision() const { return revision_; }

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = kDefaultDpi;
    bool hasSafeArea_ = false;
    UiRect safeArea_;
    uint64_t revision_ = 1;
};

}  // namespace engine
