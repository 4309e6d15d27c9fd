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

    void Show(bool isAni = false, Callback showCompletedCallback = {}, Callback hideCompletedCallback = {});
    void Hide(Callback hideCompletedCallback = {});
    void Finish(bool isAni = false, Callback hideCompletedCallback = {});
    void GotoForeground();
    virtual void OnShowFinish();
    void callOnCreate();
    int SortOrder() const { return mSortOrder; }
    void ChangeSortOrder(int newSortOrder);
    float GetAnimationClipDuration(const std::optional<UiClip>& clip) const;
    void initScreen();
    void checkFlowScreen();

    // Lifecycle steps; a subclass that replaces one calls the base step too.
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

    virtual void onEnableControl();
    virtual void onDisableControl();

  protected:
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
