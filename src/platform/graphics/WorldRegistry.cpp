/*
 * Keeps the live drawables sorted in walk order while doing little work when one comes or goes.
 * `wentLive` only appends to the arrivals and `leftLive` only blanks a slot; both mark the
 * registry dirty. The next call to `live` drops the blanks, sorts the arrivals, merges them into
 * the held list and rebuilds `live_` and `index_`. When the tree's order has changed, paths are
 * worked out anew and the whole list is sorted.
 */
#include "platform/graphics/WorldRegistry.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace {
// Marks an index into the arrivals rather than the ordered list.
constexpr size_t kArriving = size_t(1) << (sizeof(size_t) * 8 - 1);

bool isLive(const Component& c) {
    return c.stage() == ComponentStage::Enabled || c.stage() == ComponentStage::Started;
}
}  // namespace

WorldRegistry::WorldRegistry(Engine& engine) : engine_(engine) {
    engine_.setLiveListener(this);
    // The listener hears only of later changes, so components that are live already are taken in
    // here.
    engine_.forEachObject([this](GameObject& object) {
        for (auto& c : object.components())
            if (c->listedKind() != 0 && isLive(*c)) wentLive(*c);
    });
}

WorldRegistry::~WorldRegistry() {
    engine_.setLiveListener(nullptr);
}

WorldRegistry& WorldRegistry::of(Engine& engine) {
    return engine.serviceOrMake<WorldRegistry>();
}

void WorldRegistry::wentLive(Component& component) {
    if (index_.count(&component)) return;
    if (DrawableKind(component.listedKind()) == DrawableKind::Camera) cameras_.push_back(&component);
    arriving_.push_back({{&component, DrawableKind(component.listedKind())}, {}});
    index_[&component] = kArriving | (arriving_.size() - 1);
    dirty_ = true;
}

void WorldRegistry::leftLive(Component& component) {
    auto found = index_.find(&component);
    if (found == index_.end()) return;
    if (DrawableKind(component.listedKind()) == DrawableKind::Camera)
        cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &component), cameras_.end());
    // The slot is blanked, not erased, because the other positions in `index_` must stay right
    // until the next update.
    size_t at = found->second;
    if (at & kArriving)
        arriving_[at & ~kArriving].entry.component = nullptr;
    else
        held_[at].entry.component = nullptr;
    index_.erase(found);
    gaps_ = true;
    dirty_ = true;
}

// An object with key 7 under a root with key 3 gets {0, 3, 7}, or {1, 3, 7} in the persistent
// scene. Its parent's {0, 3} is a prefix of that and so sorts first.
void WorldRegistry::placePath(Held& held) const {
    held.path.clear();
    const GameObject* object = &held.entry.component->gameObject();
    for (const GameObject* o = object; o; o = o->parent()) held.path.push_back(o->siblingKey());
    const GameObject* root = object;
    while (root->parent()) root = root->parent();
    held.path.push_back(root->scene() == &engine_.persistentScene() ? 1 : 0);
    std::reverse(held.path.begin(), held.path.end());
}

bool WorldRegistry::before(const Held& a, const Held& b) {
    if (a.path != b.path)
        return std::lexicographical_compare(a.path.begin(), a.path.end(), b.path.begin(), b.path.end());
    return a.entry.component->attachOrder() < b.entry.component->attachOrder();
}

void WorldRegistry::bringUpToDate() {
    uint64_t version = GameObject::treeOrderVersion();
    if (!dirty_ && version == orderVersion_) return;
    // Blanks have to go before `placePath` and `before`, which both follow the component pointer.
    if (gaps_) {
        std::erase_if(held_, [](const Held& h) { return !h.entry.component; });
        std::erase_if(arriving_, [](const Held& h) { return !h.entry.component; });
    }
    for (Held& h : arriving_) placePath(h);
    std::sort(arriving_.begin(), arriving_.end(), before);
    const bool reorder = version != orderVersion_;
    if (reorder)
        for (Held& h : held_) placePath(h);
    auto middle = long(held_.size());
    held_.insert(held_.end(), std::make_move_iterator(arriving_.begin()),
                 std::make_move_iterator(arriving_.end()));
    arriving_.clear();
    // Merging needs both halves sorted by current paths, which holds for the held half only while
    // the tree's order is unchanged.
    if (reorder)
        std::stable_sort(held_.begin(), held_.end(), before);
    else
        std::inplace_merge(held_.begin(), held_.begin() + middle, held_.end(), before);
    live_.clear();
    live_.reserve(held_.size());
    for (size_t i = 0; i < held_.size(); ++i) {
        index_[held_[i].entry.component] = i;
        live_.push_back(held_[i].entry);
    }
    orderVersion_ = version;
    gaps_ = false;
    dirty_ = false;
}

const std::vector<WorldRegistry::Entry>& WorldRegistry::live() {
    bringUpToDate();
    return live_;
}

}  // namespace engine
