/*
 * Drives a popup through showing, covering, hiding and removal, using the manager's stack and
 * reuse list as shared state. Show hides or covers the popups beneath, pushes this one and runs
 * AnimateShow, which ends in OnShowFinish; Hide runs AnimateHide, which ends in DoHide, where the
 * popup leaves the stack and the one below comes back. Steps that wait for a clip go through
 * queueStep, and the generation counter cancels them when the popup's state changes in the
 * meantime. The screens are told when the first popup opens and when the last one has gone.
 */
#include "ui/BasePopup.h"

#include "ads/core/AdsProcessCB.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/ViewStack.h"

namespace muster::GamePlugins {

namespace {
// A show's completion waits this much past its clip, so the clip's last frame is drawn.
constexpr float kShowFinishMargin = 0.1f;

void logLine(const std::string& text) {
    engine::Log::info(text);
}
}  // namespace

PopupManager* BasePopup::manager() const {
    return refStacks.get();
}

// Runs from awake, or from Show when the manager handle is still empty, as it is for a popup that
// skipped the base creation.
void BasePopup::lookUpReferences() {
    popAnimation = engine::Handle<UiAnimation>(getComponent<UiAnimation>());
    mSortOrder = transform().siblingIndex();
    refStacks = engine::Handle<PopupManager>(PopupManager::Instance());
}

void BasePopup::awake() {
    if (skipBaseCreation_) return;
    lookUpReferences();
    // The clips are registered as a pair: with one of them missing, neither is added here.
    if (popAnimation && showAnimationClip && hideAnimationClip) {
        popAnimation->addClip(*showAnimationClip);
        popAnimation->addClip(*hideAnimationClip);
    }
    isQueueShow_ = false;
    callOnCreate();
}

void BasePopup::callOnCreate() {
    if (isCallOncreate) return;
    // Set before the hook runs, so a hook that leads back here, through Show for instance, does
    // not run creation twice.
    isCallOncreate = true;
    onCreatePopup();
}

void BasePopup::onCreatePopup() {
    logLine("mysdk: Popup base onCreatePopup of " + name());
}
void BasePopup::onShowPopup() {
    logLine("mysdk: Popup base onShowPopup of " + name());
}
void BasePopup::onHidePopup() {
    logLine("mysdk: Popup base onHidePopup of " + name());
}
void BasePopup::onDestroyPopup() {
    logLine("mysdk: Popup base onDestroyPopup of " + name());
}

bool BasePopup::onStack() const {
    PopupManager* m = manager();
    return m && views::contains(m->popupStacks, this);
}

void BasePopup::checkListCache() {
    if (PopupManager* m = manager()) views::erase(m->cachePopup, this);
}

void BasePopup::ChangeSortOrder(int newSortOrder) {
    views::changeSortOrder(transform(), mSortOrder, newSortOrder);
}

float BasePopup::GetAnimationClipDuration(const std::optional<UiClip>& clip) const {
    return views::clipDuration(popAnimation, clip);
}

// Example: a Show raises the generation to 1 and queues OnShowFinish; a Hide during the clip
// raises it to 2, so the step finds 2 instead of 1 and does nothing. The handle covers the other
// case, a popup gone before its step runs.
void BasePopup::queueStep(float seconds, void (BasePopup::*step)()) {
    engine::Handle<BasePopup> self(this);
    const int queuedIn = generation_;
    AdsProcessCB::Instance().Enqueue(
        [self, queuedIn, step] {
            BasePopup* popup = self.get();
            if (!popup || popup->generation_ != queuedIn) return;  // shown or hidden again since
            (popup->*step)();
        },
        seconds);
}

void BasePopup::Show(Callback showCompletedCallback, Callback hideCompletedCallback, bool overlay,
                     bool /*isRenderCamera*/) {
    logLine("mysdk: Popup base Show " + name());
    if (!refStacks) lookUpReferences();
    PopupManager* m = manager();
    if (!m) return;
    ScreenManager* screens = ScreenManager::CheckInstance();
    // The stack must be tested before this popup is pushed: empty means it is the first one, and
    // the screens have to give up their controls.
    if (screens && m->popupStacks.empty()) screens->showPopup();
    callOnCreate();
    isQueueShow_ = false;

    // A popup already shown keeps its first callbacks; the ones passed now are dropped. The
    // generation stays as it was, so steps queued by the running show remain valid.
    if (isShowed) {
        Reshow();
        // Whether another popup covers this one is asked by identity: cached positions go stale
        // as siblings shift, so the top popup may claim this popup's position.
        if (m->popupStacks.size() >= 2 && m->top() && m->top() != this) MoveElementToTopStack(mSortOrder);
        return;
    }

    showCompletedCallback_ = std::move(showCompletedCallback);
    hideCompletedCallback_ = std::move(hideCompletedCallback);
    isShowed = true;
    // Also cancels a DoHide still waiting for the hide clip; otherwise it would remove the popup
    // in the middle of its new show.
    ++generation_;
    float waitTime = 0;
    const bool hidOthers = !overlay && !m->popupStacks.empty();
    if (hidOthers) ForceHideAllCurrent(waitTime);
    // An overlay leaves the popups beneath on the stack. They are switched off here unless the
    // manager keeps covered popups visible, and DoHide switches the new top on again.
    if (!m->isShowOverPop && !m->popupStacks.empty())
        if (BasePopup* covered = m->top()) covered->gameObject().setActive(false);
    // A popup hidden a moment ago may still be on the stack, and a second entry must not be added.
    // A reused one leaves the reuse list first, so that it is not in both.
    if (!onStack()) {
        checkListCache();
        m->popupStacks.emplace_back(this);
    }
    // One place above the highest popup: with the top at position 4, this one asks for 5.
    if (!m->popupStacks.empty() && m->top()) ChangeSortOrder(m->top()->mSortOrder + 1);
    gameObject().setActive(true);
    // Hiding the popups beneath without clips may have emptied the stack and handed the screen
    // its controls back; this popup is modal, so take them away again.
    if (hidOthers)
        if (ScreenManager* s = ScreenManager::CheckInstance()) s->showPopup();

    // `waitTime` is the sum of the hide clips just started, for example 0.3 and 0.2 seconds give
    // 0.5, so the show clip begins after them.
    if (waitTime != 0)
        queueStep(waitTime, &BasePopup::AnimateShow);
    else
        AnimateShow();
    // Called at once, even while AnimateShow is still waiting, so a hook cannot assume that the
    // clip has started.
    onShowPopup();
}

// Replays the show clip without touching the stack, the generation or the stored callbacks.
void BasePopup::Reshow() {
    logLine("mysdk: Popup base Reshow " + name());
    if (popAnimation && showAnimationClip) {
        popAnimation->play(showAnimationClip->name);
        queueStep(GetAnimationClipDuration(showAnimationClip), &BasePopup::OnShowFinish);
    } else if (popAnimation) {
        popAnimation->showPose();
    }
    if (PopupManager* m = manager()) m->onShowPopup(*this);
}

void BasePopup::AnimateShow() {
    // In a direct call from Show, a hook run while the other popups were being hidden may already
    // have hidden this one.
    if (!isShowed) return;
    logLine("mysdk: Popup base AnimateShow " + name());
    gameObject().setActive(true);
    if (popAnimation && showAnimationClip) {
        queueStep(GetAnimationClipDuration(showAnimationClip) + kShowFinishMargin, &BasePopup::OnShowFinish);
        popAnimation->play(showAnimationClip->name);
    } else {
        // Without a show clip, the end of a hide clip (played or still playing) must not stay.
        if (popAnimation) popAnimation->showPose();
        OnShowFinish();
    }
    if (PopupManager* m = manager()) m->onShowPopup(*this);
}

void BasePopup::OnShowFinish() {
    logLine("mysdk: Popup base OnShowFinish " + name());
    if (showCompletedCallback_) {
        Callback callback = showCompletedCallback_;  // kept: a reshow runs it again
        // Calling the copy also keeps the running function alive if it hides and shows the popup
        // again, which overwrites the stored one.
        callback();
    }
}

void BasePopup::OnCloseClick() {
    Hide();
}

void BasePopup::Hide(Callback hideCompletedCallback, bool /*isRenderCamera*/) {
    logLine("mysdk: Popup base hide " + name());
    hideCompletedCallback_ = std::move(hideCompletedCallback);
    if (isShowed) {
        isShowed = false;
        // Drops a waiting AnimateShow or OnShowFinish, so a popup closed during its show clip
        // never reports that show as complete.
        ++generation_;
        AnimateHide();
    }
    // Runs for a popup that was not shown too. Without a hide clip DoHide has already run by now,
    // so onDestroyPopup comes before this hook.
    onHidePopup();
}

void BasePopup::AnimateHide() {
    logLine("mysdk: Popup base AnimateHide " + name());
    if (PopupManager* m = manager()) m->onHidePopup(*this);
    if (popAnimation && hideAnimationClip) {
        popAnimation->play(hideAnimationClip->name);
        // With the game clock stopped there is no wait for the clip: the popup is removed
        // immediately.
        if (engine::Time::timeScale() != 0) {
            queueStep(GetAnimationClipDuration(hideAnimationClip), &BasePopup::DoHide);
            return;
        }
    }
    DoHide();
}

void BasePopup::DoHide() {
    logLine("mysdk: Popup base DoHide " + name());
    onDestroyPopup();
    PopupManager* m = manager();
    // Must come before the callback and the search for a new top, or this popup would still count
    // as open in both.
    if (m) views::erase(m->popupStacks, this);
    if (isCache) {
        gameObject().setActive(false);
        if (m && !views::addOnce(m->cachePopup, this))
            logLine("mysdk: Popup base DoHide " + name() + ", cache follow err");
    } else if (gameObject().activeSelf()) {
        // The lines below go on using this object, so they depend on destroy not freeing it at
        // once.
        engine::GameObject::destroy(&gameObject());
    }
    views::runStored(hideCompletedCallback_);
    if (!m) return;
    m->ResetOrder();
    if (!m->popupStacks.empty()) {
        if (BasePopup* newTop = m->top()) {
            newTop->gameObject().setActive(true);
            // Keeps the leaving popup directly above the new top in display order.
            transform().setSiblingIndex(newTop->mSortOrder + 1);
            m->onShowPopup(*newTop);
        }
    } else if (ScreenManager* screens = ScreenManager::CheckInstance()) {
        // Nothing is left on the stack, so the screens get back the controls that Show took from
        // them.
        screens->hidePopup();
    }
}

// Adds the length of each hidden popup's hide clip to `waitTime`; popups without one add 0.
void BasePopup::ForceHideAllCurrent(float& waitTime) {
    PopupManager* m = manager();
    if (!m) return;
    logLine("mysdk: Popup base ForceHideAllCurrent " + name());
    // A popup shown again while its own hide clip plays is still on the stack: it stays there
    // and is not hidden by its own show.
    bool keepSelf = false;
    while (!m->popupStacks.empty()) {
        engine::Handle<BasePopup> popped = m->popupStacks.back();
        // Popped before Hide is called, because Hide may reach DoHide at once and change the same
        // stack. It also makes the loop shrink on every pass, even for an empty handle.
        m->popupStacks.pop_back();
        BasePopup* p = popped.get();
        if (p == this) {
            keepSelf = true;
        } else if (p) {
            waitTime += p->GetAnimationClipDuration(p->hideAnimationClip);
            p->Hide();
        }
    }
    if (keepSelf) m->popupStacks.emplace_back(this);
}

void BasePopup::MoveElementToTopStack(int order) {
    PopupManager* m = manager();
    if (!m) return;
    logLine("mysdk: Popup base MoveElementToTopStack " + name() + ", order=" + std::to_string(order));
    // Only the moved popup stays awake, unless the manager keeps covered popups visible.
    const bool showOver = m->isShowOverPop;
    views::moveToTop<BasePopup>(m->popupStacks, order, this, [showOver](BasePopup& popup, bool isTop) {
        if (isTop)
            popup.gameObject().setActive(true);
        else if (!showOver)
            popup.gameObject().setActive(false);
    });
}

}  // namespace muster::GamePlugins
