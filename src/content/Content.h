#pragma once
// What the editor would have saved: the two scenes (build index 0 the services scene, 1 the game
// scene) and the templates they create by resource path. The host registers them all before it
// loads the services scene.

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace muster::content {

constexpr int kServicesScene = 0;
constexpr int kGameScene = 1;

void registerContent(engine::Engine& engine);

// The mistakes in the authored tables that stop the game's load, each naming its file and entry;
// empty when the content is sound. The programs refuse to play with any.
std::vector<std::string> contentErrors();
// Every sound effect the game can play by name.
const std::vector<std::string>& gameSounds();

// The mistakes of the tables the game scene reads (tracks, backward tracks, the wheel), part
// of `contentErrors`.
std::vector<std::string> gameTableErrors();
// The mistakes of the tables the services scene reads (the ad-unit ids), part of
// `contentErrors`.
const std::vector<std::string>& servicesTableErrors();

// What the services scene holds besides its fixed services, as the app's configuration asks; the
// host provides it to the engine before the scene loads (without it, the defaults).
struct ServicesSceneOptions {
    // The switched-off networks' adapters and bridges (MAX, Facebook, TopOn, the own open ad).
    // A build without them serves the same ads: they never load or show one.
    bool switchedOffNetworks = true;
    // The live networks' adapters and bridges (AdMob, its low floor, ironSource, myTarget, Yandex).
    // Test tooling: a build without them, and without their stand-ins, serves no ad of theirs, as a
    // baseline for what they cost.
    bool liveNetworks = true;
};

// The parts, for tests that build only some of it.
void registerServicesScene(engine::Engine& engine);
// The services scene's audio-ad manager with its networks, under `root`.
void buildAudioAds(engine::GameObject& root);
void registerGameScene(engine::Engine& engine);
void registerShellTemplates(engine::Engine& engine);
void registerGateTemplates(engine::Engine& engine);
void registerShellPopupTemplates(engine::Engine& engine);
// The cross-promotion views: a promo tile, the list of tiles and the menu's rotating button.
inline constexpr const char* kPromoTileResource = "Promo/PromoGame";
inline constexpr const char* kPromoListResource = "Promo/ListOtherGame";
inline constexpr const char* kPromoButtonResource = "Promo/BtOtherGame";
void registerPromoTemplates(engine::Engine& engine);

}  // namespace muster::content
