#pragma once
// The base of full-screen views. Showing a screen sends the current one to the background
// (hidden, kept on the stack); finishing one removes it and brings the screen beneath back.
// Screens may play show and hide clips; their completion steps are delayed calls on game time.
// A delayed hide step acts only while the screen is still in the hide that scheduled it.

#include <functional>
#include <optional>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "ui/UiAnimation.h"

namespace muster::GamePlugins {

class ScreenManager;

enum class ScreenStatus { Foreground = 0, Background = 1, Destroy = 2 };

class BaseScreen : public engine::Component {
  public:
    using Callback = std::function<void()>;

    engine::Handle<UiAnimation> screenanimation;
    std::optional<UiClip> showAnimationClip;
    std::optional<UiClip> hideAnimationClip;
    bool isCache = false;
    ScreenStatus screenStatus = ScreenStatus::Foreground;
    ScreenStatus screenStatusInLifecycle = ScreenStatus::Foreground;
    bool isCallShow = false;
    int mSortOrder = 0;
    bool isAniShow = false;
    bool isAniHide = false;
    int flagCheckFollow = 0;

    engine::Transform& mTransform() const { return transform(); }

    // Makes the screen the current one, sending the current one to the background, and plays the
    // show clip when `isAni` (or when it was leaving with its hide clip).
    void Show(bool isAni = false, Callback showCompletedCallback = {}, Callback hideCompletedCallback = {});
    // Sends the screen to the background: its controls go off, and it is hidden (after its hide
    // clip when its show was animated) but stays on the stack.
    void Hide(Callback hideCompletedCallback = {});
    // Removes the screen from the stack (onto the reuse list, or destroyed) and shows the one
    // beneath.
    void Finish(bool isAni = false, Callback hideCompletedCallback = {});
    // Replays the show clip and completes the show after it; without a clip it only takes the
    // shown pose.
    void GotoForeground();
    // The show is complete: the controls go on and the show's completion callback runs.
    virtual void OnShowFinish();
    // Runs onCreateScreen the first time only.
    void callOnCreate();
    int SortOrder() const { return mSortOrder; }
    // Moves the screen to this display position among its siblings; -1 leaves it.
    void ChangeSortOrder(int newSortOrder);
    // The length of the clip as registered with the screen's animation; 0 without either.
    float GetAnimationClipDuration(const std::optional<UiClip>& clip) const;
    // Looks up the animation, position and manager once (again while there is no manager), then
    // runs the creation hook.
    void initScreen();
    // Throws when a subclass skipped a base lifecycle step (creation, enable, first frame).
    void checkFlowScreen();

    // Lifecycle steps; a subclass that replaces one calls the base step too.
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

    // The screen's controls go on (it is current and no popup covers it) or off.
    virtual void onEnableControl();
    virtual void onDisableControl();

  protected:
    // Hooks for subclasses, at the first creation, each show, each animated hide and each
    // removal; the base ones log.
    virtual void onCreateScreen();
    virtual void onShowScreen();
    virtual void onHideScreen();
    virtual void onDestroyScreen();

  private:
    friend class ScreenManager;
    void pushCurrScreenToBg();
    void AnimateShow(bool isAni);
    void AnimateHide(bool isAni, bool isFinish);
    void gotoBackground();
    void Destroy();
    void MoveElementToTopStack(int order);
    void checkListCache();
    bool onStack() const;
    void cancelPendingHide();
    ScreenManager* manager() const;

    engine::Handle<ScreenManager> refStacks;
    Callback hideCompletedCallback_;
    Callback showCompletedCallback_;
    bool isCallOncreate = false;
    bool initialised_ = false;
    engine::DelayedCallId pendingHide_ = 0;
};

}  // namespace muster::GamePlugins
