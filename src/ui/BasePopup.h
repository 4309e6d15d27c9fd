#pragma once
// The base of every modal popup on the shared popup canvas. A popup is shown and hidden through
// `Show` and `Hide` (or by type through the PopupManager); it pushes itself on the manager's
// stack, may play a show or hide clip, and runs its completion steps through the main-thread
// callback queue on wall-clock time, so they finish even while the game clock is stopped. Each
// queued step first checks that the popup is still in the show or hide that queued it.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "ui/UiAnimation.h"

namespace muster::GamePlugins {

class PopupManager;

class BasePopup : public engine::Component {
  public:
    using Callback = std::function<void()>;

    engine::Handle<UiAnimation> popAnimation;
    std::optional<UiClip> showAnimationClip;
    std::optional<UiClip> hideAnimationClip;
    bool isCache = false;
    bool isShowed = false;
    int mSortOrder = 0;

    // Whether the popup waits in the manager's show queue (no queue joins yet: always false).
    bool isQueueShow() const { return isQueueShow_; }
    engine::Transform& mTransform() const { return transform(); }

    // Puts the popup on top of the stack and plays its show clip; hides the popups beneath first
    // unless it is an `overlay`. Shown already, it comes forward and replays its show clip only.
    void Show(Callback showCompletedCallback = {}, Callback hideCompletedCallback = {}, bool overlay = false,
              bool isRenderCamera = false);
    // Plays the hide clip, then takes the popup off the stack onto the reuse list or destroys it.
    void Hide(Callback hideCompletedCallback = {}, bool isRenderCamera = false);
    // The close button's action: hides the popup.
    virtual void OnCloseClick();
    // The show is complete: runs the show's completion callback (again at every reshow).
    virtual void OnShowFinish();
    // Runs onCreatePopup the first time only.
    void callOnCreate();
    int SortOrder() const { return mSortOrder; }
    // Moves the popup to this display position among its siblings; -1 leaves it.
    void ChangeSortOrder(int newSortOrder);
    // The length of the clip as registered with the popup's animation; 0 without either.
    float GetAnimationClipDuration(const std::optional<UiClip>& clip) const;

    // The creation step; a subclass that replaces it calls this one.
    void awake() override;

  protected:
    // Hooks for subclasses, at the first creation, each show, each hide and each removal; the
    // base ones log.
    virtual void onCreatePopup();
    virtual void onShowPopup();
    virtual void onHidePopup();
    virtual void onDestroyPopup();
    // The creation step of SingletonPopup, which only records the instance.
    bool skipBaseCreation_ = false;

  private:
    friend class PopupManager;
    void lookUpReferences();
    void Reshow();
    void AnimateShow();
    void AnimateHide();
    void DoHide();
    void ForceHideAllCurrent(float& waitTime);
    void MoveElementToTopStack(int order);
    void checkListCache();
    bool onStack() const;
    // Queues `step` on the callback queue; it runs only while the popup is in the same show or
    // hide as now.
    void queueStep(float seconds, void (BasePopup::*step)());
    PopupManager* manager() const;

    engine::Handle<PopupManager> refStacks;
    Callback hideCompletedCallback_;
    Callback showCompletedCallback_;
    bool isCallOncreate = false;
    bool isQueueShow_ = false;
    // Rises at every Show and Hide that changes the popup's state.
    int generation_ = 0;
};

}  // namespace muster::GamePlugins
