#pragma once
// The app-wide quality switches: whether objects cast their shadows, and how many frames a second
// the host aims to show. One set lives in each engine, made on first use: a new engine starts with
// shadows on and the host's own rate (the 60 Hz of the frame step).

namespace engine {

class Engine;

class Quality {
  public:
    static constexpr int kDefaultFrameRate = 60;

    static Quality& of(Engine& engine);

    bool shadows() const { return shadows_; }
    void setShadows(bool on) { shadows_ = on; }
    // Frames shown per second; 0 or less leaves it to the host (one per frame step).
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  private:
    bool shadows_ = true;
    int targetFrameRate_ = kDefaultFrameRate;
};

}  // namespace engine
