#pragma once
// A launched services layer with real files in a temporary data folder and real HTTP to the
// sandbox server behind http://sandbox.test/: the device facade and the web client in a small
// services scene. `pump` lets requests and stand-in threads settle before each frame, as the
// test driver does.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/AppFixture.h"
#include "foundation/GameHelper.h"
#include "foundation/web/ApiManager.h"
#include "host/TempDir.h"
#include "host/desktop/CurlWebBackend.h"
#include "host/desktop/DiskFiles.h"
#include "host/sandbox/SandboxServer.h"
#include "platform/core/BackgroundTasks.h"
#include "platform/device/AppValues.h"
#include "platform/scene/GameObject.h"
#include "platform/web/Web.h"

namespace apptest {

class WebStackFixture : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        std::filesystem::create_directories(dir.path() / "promo");
        server = std::make_unique<host::SandboxServer>(
            host::SandboxServer::Options{dir.path() / "data", dir.path() / "promo", "key",
                                         [this] { return clock ? clock->utcMillis() : 0; }});
        ASSERT_TRUE(server->start());
    }
    void TearDown() override {
        // A picture may still be encoding for the cache when a test ends: let it finish before
        // the engine and its folder go, and before the process exits under it.
        engine::BackgroundTasks::waitIdle(60);
        AppFixture::TearDown();
        web.reset();  // the client goes before the server
        server->stop();
    }

    // Launches with the web and files installed and the facade and web client created.
    engine::Engine& launchWeb(std::map<std::string, engine::SettingValue> stored = {},
                              const std::function<void(engine::GameObject&)>& more = {}) {
        web.reset();
        launch(std::move(stored));
        app->provide<engine::Files>(std::make_shared<host::DiskFiles>(dataDir(), dir.path() / "assets"));
        web = engine::Web::install(
            *app, std::make_unique<host::CurlWebBackend>(host::CurlWebBackend::Options{server->port()}));
        web->setHeldOnPurpose([](const engine::WebRequest& request) {
            return host::SandboxServer::holdsOnPurpose(request.url());
        });
        engine::AppValues::of(*app).set("time_url", "http://sandbox.test/time");
        app->registerScene(0, "Services", [more](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("GameHelper", &root).addComponent<muster::GameHelper>();
            engine::GameObject::create("ApiManager", &root).addComponent<muster::ApiManager>();
            if (more) more(root);
        });
        app->loadScene(0);
        return *app;
    }
    // Settles requests, pictures being decoded and the stand-ins, then runs a frame; `frames` times.
    void pump(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::BackgroundTasks::waitIdle(60);
            web->settle(10);
            threads->settle();
            app->step();
        }
    }
    // Pumps until `done` holds, at most `maxFrames`; true when it held.
    bool pumpUntil(const std::function<bool()>& done, int maxFrames = 120) {
        for (int i = 0; i < maxFrames && !done(); ++i) pump();
        return done();
    }
    // Pumps until `done` holds for work on other threads (decoding, encoding): a short real pause
    // between frames, for at most the bound that only a fault reaches.
    bool pumpUntilBackground(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return done();
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    std::filesystem::path dataDir() const { return dir.path() / "data"; }
    std::string readData(const std::string& name) const {
        std::ifstream in(dataDir() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writePromo(const std::string& name, const std::string& bytes) {
        std::ofstream(dir.path() / "promo" / name, std::ios::binary) << bytes;
    }

    host::testing::TempDir dir;
    std::unique_ptr<host::SandboxServer> server;
    std::shared_ptr<engine::Web> web;
};

}  // namespace apptest
