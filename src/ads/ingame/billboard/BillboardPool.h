#pragma once
// The pool of one billboard network, written once for every network: per size class a free and
// an in-use bucket of billboards, filled from the network's templates. The first request of a
// size hands out the template itself; a copy is made (the template's builder run again, fresh)
// only when no free billboard is left, and nothing in the pool is ever destroyed. At most
// `kMaxInUse` billboards of one size are placed. Placing prefers a free billboard that already
// has content.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ingame/billboard/BaseAdCanvasObject.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

class BaseAdCanvas;

// One bucket of billboards of a size class.
template <class Board>
struct BillboardBucket {
    std::vector<Board*> listAds;
};

template <class Board>
class BillboardPool {
  public:
    static constexpr size_t kMaxInUse = 15;
    using Bucket = BillboardBucket<Board>;

    // The templates, by path; built under the network's object when the pool is set up.
    std::vector<std::string> AdsPrefabs;
    std::map<AdCanvasSize, Bucket> listAdsFree;
    std::map<AdCanvasSize, Bucket> listAdsUse;

    // Builds each template, prepares it and makes it the first free billboard of its size. A
    // second template of a size is a configuration error: logged and left unbuilt.
    void build(BaseAdCanvas& owner, const std::shared_ptr<engine::Texture2D>& ttdf);
    // Places one billboard of the size, or none. `resetsDefault` clears a copy's default flags.
    Board* genAd(BaseAdCanvas& owner, const std::shared_ptr<engine::Texture2D>& ttdf, AdCanvasSize type,
                 engine::Vec3 pos, bool isDisableObj, engine::Vec3 forward, engine::GameObject* target,
                 int stateLookat, bool isFloowY, bool resetsDefault = true);
    Board* getPrefab(AdCanvasSize type) const {
        for (Board* t : templates_)
            if (t && t->adType == type) return t;
        return nullptr;
    }
    void freeAd(BaseAdCanvasObject* ad);
    void freeAll();
    // The placed billboards' per-frame step, size classes in template order.
    void update();
    void clear() {
        listAdsFree.clear();
        listAdsUse.clear();
    }
    int placedCount() const {
        size_t n = 0;
        for (const auto& [size, bucket] : listAdsUse) n += bucket.listAds.size();
        return int(n);
    }
    int copiesMade() const { return copies_; }

  private:
    Board* take(BaseAdCanvas& owner, const std::shared_ptr<engine::Texture2D>& ttdf, AdCanvasSize type,
                engine::Vec3 pos, bool resetsDefault);
    std::vector<Board*> templates_;
    std::vector<AdCanvasSize> order_;
    int copies_ = 0;
};

template <class Board>
void BillboardPool<Board>::build(BaseAdCanvas& owner, const std::shared_ptr<engine::Texture2D>& ttdf) {
    clear();
    templates_.clear();
    order_.clear();
    for (const std::string& path : AdsPrefabs) {
        engine::GameObject* made = engine::Engine::current().instantiate(path, &owner.gameObject());
        Board* board = made ? made->getComponent<Board>() : nullptr;
        if (!board) {
            engine::Log::error("billboard template " + path + " has no billboard");
            if (made) engine::GameObject::destroy(made);
            continue;
        }
        if (listAdsFree.count(board->adType)) {
            engine::Log::error("billboard template " + path + " repeats the size " + sizeName(board->adType));
            engine::GameObject::destroy(made);
            continue;
        }
        board->templatePath = path;
        board->serial = 0;
        board->initAds(&owner, ttdf);
        listAdsFree[board->adType].listAds.push_back(board);
        made->setActive(false);
        listAdsUse[board->adType];
        templates_.push_back(board);
        order_.push_back(board->adType);
    }
}

template <class Board>
Board* BillboardPool<Board>::take(BaseAdCanvas& owner, const std::shared_ptr<engine::Texture2D>& ttdf,
                                  AdCanvasSize type, engine::Vec3 pos, bool resetsDefault) {
    auto& free = listAdsFree[type].listAds;
    if (free.empty()) {
        Board* prefab = getPrefab(type);
        if (!prefab) return nullptr;
        engine::GameObject* made = engine::Engine::current().instantiate(
            prefab->templatePath, pos, engine::Quat{1, 0, 0, 0}, prefab->gameObject().parent());
        Board* copy = made ? made->getComponent<Board>() : nullptr;
        if (!copy) return nullptr;
        copy->templatePath = prefab->templatePath;
        copy->serial = ++copies_;
        copy->initAds(&owner, ttdf);
        if (resetsDefault)
            for (auto& info : copy->listAdInfo) info->isLoadDefault = false;
        return copy;
    }
    auto loaded = std::find_if(free.begin(), free.end(), [](Board* b) { return b->isLoaded(); });
    if (loaded == free.end()) loaded = free.begin();
    Board* board = *loaded;
    free.erase(loaded);
    return board;
}

template <class Board>
Board* BillboardPool<Board>::genAd(BaseAdCanvas& owner, const std::shared_ptr<engine::Texture2D>& ttdf,
                                   AdCanvasSize type, engine::Vec3 pos, bool isDisableObj,
                                   engine::Vec3 forward, engine::GameObject* target, int stateLookat,
                                   bool isFloowY, bool resetsDefault) {
    auto use = listAdsUse.find(type);
    if (use == listAdsUse.end() || use->second.listAds.size() >= kMaxInUse) return nullptr;
    Board* board = take(owner, ttdf, type, pos, resetsDefault);
    if (!board) return nullptr;
    board->transform().setPosition(pos);
    board->target = engine::Handle<engine::GameObject>(target);
    board->pos = pos;
    board->forward = forward;
    board->stateLoockat = stateLookat;
    use->second.listAds.push_back(board);
    board->gameObject().setActive(true);
    board->setFollowY(isFloowY, BaseAdCanvasObject::kTargetHeight);
    board->enableMesh();
    board->disableObj = isDisableObj;
    // A shown billboard takes the board objects' state it was asked for, either way, so that a
    // billboard reused without hiding them shows them again.
    if (board->shown()) board->setStatusObj(isDisableObj);
    board->transform().setLocalScale({1, 1, 1});
    return board;
}

template <class Board>
void BillboardPool<Board>::freeAd(BaseAdCanvasObject* ad) {
    if (!ad) return;
    auto use = listAdsUse.find(ad->adType);
    if (use == listAdsUse.end()) return;
    auto& placed = use->second.listAds;
    auto at = std::find(placed.begin(), placed.end(), ad);
    if (at == placed.end()) return;
    Board* board = *at;
    placed.erase(at);
    listAdsFree[board->adType].listAds.push_back(board);
    board->gameObject().setActive(false);
}

template <class Board>
void BillboardPool<Board>::freeAll() {
    for (auto& [size, bucket] : listAdsUse) {
        while (!bucket.listAds.empty()) {
            Board* board = bucket.listAds.back();
            listAdsFree[board->adType].listAds.push_back(board);
            board->gameObject().setActive(false);
            bucket.listAds.pop_back();
        }
    }
}

template <class Board>
void BillboardPool<Board>::update() {
    for (AdCanvasSize size : order_) {
        auto use = listAdsUse.find(size);
        if (use == listAdsUse.end()) continue;
        // A billboard's step may not place or free others, but copy the list all the same.
        auto placed = use->second.listAds;
        for (Board* board : placed) board->onUpdate();
    }
}

}  // namespace muster
