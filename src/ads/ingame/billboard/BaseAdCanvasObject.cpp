/*
 * Prepares, shows, moves and fills the surfaces of one billboard. The first initAds builds the
 * table dicAds, which showing, hiding and default pictures then walk. While the billboard is
 * placed, onUpdate works off the height change still owed, measured from heights that setFollowY
 * records, and turns the board. Default creatives arrive through callbacks: setTextDefault asks
 * the manager and loads further frames, and cyclePictures rebooks itself by timer. These callbacks
 * hold a handle, since the billboard can be gone when they run.
 */
#include "ads/ingame/billboard/BaseAdCanvasObject.h"

#include <algorithm>
#include <cmath>

#include "ads/ingame/AdCanvasHelper.h"
#include "ads/ingame/billboard/TTAdCanvas.h"
#include "foundation/web/ImageLoader.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace muster {

namespace {
constexpr const char* kDefaultName = "adcanvasttdefault";
constexpr double kFrameWaitSeconds = 0.1;
constexpr double kRoundWaitSeconds = 3.5;
constexpr int kFrameHint = 100;

void switchRenderer(engine::MeshRenderer* renderer, bool on) {
    if (renderer) renderer->setEnabled(on);
}

// A surface's collider takes taps exactly while its mesh shows.
void switchColliders(engine::GameObject& object, bool on) {
    for (auto* collider : object.getComponents<engine::Collider>()) collider->setEnabled(on);
}
}  // namespace

void BaseAdCanvasObject::initAds(BaseAdCanvas* adhelper, const std::shared_ptr<engine::Texture2D>& ttdf) {
    adCanvasHelper = adhelper;
    // A repeat call keeps the table and the attached events and only prepares and settles again.
    // The table holds raw pointers, so listAdInfo must keep its entries while the table stands.
    if (!surfaceTable_) {
        isgetAllImg = false;
        isFollowY = false;
        dicAds.clear();
        for (auto& info : listAdInfo)
            if (info && info->mesh) dicAds.emplace_back(&info->mesh->gameObject(), info.get());
        surfaceTable_ = true;
        attachSurfaceEvents();
        hideAds();
    }
    if (ttdf) prepareSurfaces(ttdf);
    settleShown();
}

void BaseAdCanvasObject::settleShown() {
    isAdLoaded = anySurfaceLoaded();
    // At 1 the billboard counts as loaded and shows even without content; isLoaded() later
    // recomputes the flag from the surfaces alone.
    if (AdCanvasHelper::cf_adcanvas_alshow == 1) {
        isAdLoaded = true;
        showAds();
    } else if (isAdLoaded) {
        showAds();
    } else {
        hideAds();
    }
}

bool BaseAdCanvasObject::anySurfaceLoaded() const {
    return std::any_of(dicAds.begin(), dicAds.end(), [](const auto& e) { return e.second->isAdLoaded; });
}

bool BaseAdCanvasObject::isLoaded() {
    isAdLoaded = anySurfaceLoaded();
    return isAdLoaded;
}

BaseAdInfo* BaseAdCanvasObject::surfaceOn(const engine::GameObject* object) const {
    for (const auto& [on, info] : dicAds)
        if (on == object) return info;
    return nullptr;
}

// defaultOn is separate from on, so that a shown surface can leave its default mesh off when the
// manager's useMyDefault is false.
void BaseAdCanvasObject::setSurfaceShown(BaseAdInfo& info, bool on, bool defaultOn) {
    if (!info.mesh) return;
    engine::GameObject& surface = info.mesh->gameObject();
    if (auto* face = surface.parent() ? surface.parent()->getComponent<engine::MeshRenderer>() : nullptr)
        face->setEnabled(on);
    info.mesh->setEnabled(on);
    switchColliders(surface, on);
    if (switchesDefaultMeshes()) switchRenderer(info.defaultMesh, defaultOn);
}

void BaseAdCanvasObject::showAds() {
    setStatusObj(disableObj);
    AdCanvasHelper* manager = AdCanvasHelper::Instance();
    const bool useDefault = manager ? manager->useMyDefault : true;
    for (auto& [object, info] : dicAds) setSurfaceShown(*info, true, useDefault);
    shown_ = true;
    afterShow();
}

void BaseAdCanvasObject::hideAds() {
    for (auto& [object, info] : dicAds) setSurfaceShown(*info, false, false);
    for (auto* board : listObBoard)
        if (board) board->setActive(false);
    shown_ = false;
}

void BaseAdCanvasObject::setStatusObj(bool isDisable) {
    for (auto* board : listObBoard)
        if (board) board->setActive(!isDisable);
}

// yTagetOrigin stays as the centre of the dead band, while preYtaget moves on to the last height
// taken over. Without a live target only the flag changes.
void BaseAdCanvasObject::setFollowY(bool isfl, float yTaget) {
    isFollowY = isfl;
    engine::GameObject* followed = target.get();
    if (!followed) return;
    float height = yTaget <= kTargetHeight ? followed->transform().position().y : yTaget;
    yTagetOrigin = height;
    preYtaget = height;
}

void BaseAdCanvasObject::onUpdate() {
    engine::GameObject* followed = target.get();
    if (!followed) return;
    const engine::Vec3 aim = followed->transform().position();
    if (isFollowY) {
        float d = aim.y - yTagetOrigin;
        // Within 1 unit of the origin nothing is added; outside it the whole change since
        // preYtaget is owed. From origin 0, a target at 3 adds 3, a return to 0.5 adds nothing,
        // and a drop to -2 then adds -5, which nets to -2.
        if (d > 1 || d < -1) {
            yWillSet += aim.y - preYtaget;
            preYtaget = aim.y;
        }
    }
    // Amounts up to 0.1 stay pending and join the next change. With 1.5 owed, a 0.1 s frame allows
    // a step of 0.75, so 0.75 is still owed afterwards.
    if (yWillSet > kLeastChange || yWillSet < -kLeastChange) {
        float step = kFollowSpeed * engine::Time::deltaTime();
        float move = std::fabs(yWillSet) < step ? yWillSet : std::copysign(step, yWillSet);
        yWillSet = move == yWillSet ? 0 : yWillSet - move;
        engine::Vec3 at = transform().position();
        at.y += move;
        transform().setPosition(at);
    }
    if (stateLoockat >= 1) {
        engine::Vec3 at = transform().position();
        // Aiming at the board's own height keeps it upright. A target straight above or below
        // gives no direction to face, so lookAt is left out then.
        engine::Vec3 facing{aim.x, at.y, aim.z};
        if (facing.x != at.x || facing.z != at.z) transform().lookAt(facing);
        if (stateLoockat == 2) stateLoockat = 0;
    }
}

void BaseAdCanvasObject::showOnSurface(BaseAdInfo& info, const std::shared_ptr<engine::Texture2D>& picture) {
    if (picture && info.mesh && info.mesh->material().hasTexture())
        info.mesh->material().mainTexture = picture;
}

void BaseAdCanvasObject::showDefaultPicture(const std::shared_ptr<engine::Texture2D>& picture) {
    if (!picture) return;
    for (auto& [object, info] : dicAds)
        if (info->mesh && info->mesh->material().hasTexture()) {
            info->mesh->material().mainTexture = picture;
            info->isLoadDefault = true;
        }
}

void BaseAdCanvasObject::setTextDefault() {
    AdCanvasHelper* manager = AdCanvasHelper::Instance();
    if (!manager) return;
    engine::Handle<BaseAdCanvasObject> self(this);
    for (auto& [object, info] : dicAds) {
        // One delivered picture flags every textured surface, so if the callback runs during the
        // request, the later surfaces are skipped here.
        if (info->isLoadDefault) continue;
        obTTDefault =
            manager->getTTDefault(adType, [self](const std::shared_ptr<TTAdCanvas>& creative,
                                                 const std::shared_ptr<engine::Texture2D>& picture) {
                BaseAdCanvasObject* board = self.get();
                if (!board) return;
                board->showAds();
                board->showDefaultPicture(picture);
                // Each further frame gets its slot once, however many boards share the creative.
                if (creative->urlImgs.size() <= 1 || creative->textures.size() >= creative->urlImgs.size()) {
                    // With several pictures, the slots already exist here, so the board starts
                    // cycling without waiting for loads. A slot still empty is null, and
                    // showDefaultPicture then leaves the current picture up.
                    if (creative->urlImgs.size() > 1 && !board->isgetAllImg) {
                        board->isgetAllImg = true;
                        board->cyclePictures();
                    }
                    return;
                }
                // Resizing before the loads start marks the slots as claimed for the size test
                // above. Three addresses give 3 slots and loads for 1 and 2; slot 0 is not filled
                // here.
                creative->textures.resize(creative->urlImgs.size());
                for (size_t j = 1; j < creative->urlImgs.size(); ++j) {
                    std::weak_ptr<TTAdCanvas> weak = creative;
                    ImageLoader::loadImageTexture(
                        creative->urlImgs[j], kFrameHint, kFrameHint,
                        [weak, self, j](std::shared_ptr<engine::Texture2D> frame) {
                            auto live = weak.lock();
                            if (!live || !frame || j >= live->textures.size()) return;
                            frame->name = kDefaultName;
                            // Stored before the board is checked, because other boards sharing the
                            // creative can use the frame even when this one is gone.
                            live->textures[j] = frame;
                            BaseAdCanvasObject* b = self.get();
                            if (!b || b->isgetAllImg) return;
                            if (std::all_of(live->textures.begin(), live->textures.end(),
                                            [](const auto& t) { return t != nullptr; })) {
                                b->isgetAllImg = true;
                                b->cyclePictures();
                            }
                        });
                }
            });
    }
}

// Shows the creative's pictures in turn: 0.1 s a frame, 3.5 s more after the last, for as long
// as the billboard is active.
void BaseAdCanvasObject::cyclePictures() {
    engine::Handle<BaseAdCanvasObject> self(this);
    invoke(
        [self] {
            BaseAdCanvasObject* b = self.get();
            // Each step books the next, so returning here ends the cycle.
            if (!b || !b->gameObject().activeInHierarchy() || !b->obTTDefault) return;
            const auto& frames = b->obTTDefault->textures;
            if (frames.empty()) return;
            b->idxAniDf = b->idxAniDf + 1 >= int(frames.size()) ? 0 : b->idxAniDf + 1;
            b->showDefaultPicture(frames[size_t(b->idxAniDf)]);
            // The long pause falls on picture 0: with 3 frames the order is 1, 2, 0, and picture 0
            // stays for 3.5 s plus the next 0.1 s wait.
            if (b->idxAniDf == 0)
                b->invoke(
                    [self] {
                        if (auto* again = self.get()) again->cyclePictures();
                    },
                    kRoundWaitSeconds);
            else
                b->cyclePictures();
        },
        kFrameWaitSeconds);
}

void BaseAdCanvasObject::onDestroy() {
    // The infos are shared and can outlive the billboard, so their mesh pointers are cleared
    // before the table goes.
    for (auto& [object, info] : dicAds) info->mesh = nullptr;
    dicAds.clear();
    surfaceTable_ = false;
}

}  // namespace muster
