/*
 * Moves a screen between foreground, background and destruction, with the manager's stack, reuse
 * list and current screen as shared state. Show sends the current screen to the background, takes
 * its place and enables the controls once its clip is over. Hide and Finish both go through
 * AnimateHide and part at its end: gotoBackground keeps the screen on the stack, Destroy takes it
 * off and shows the next one. A counter of lifecycle steps catches subclasses that override awake
 * or onEnable without calling the base versions.
 */
#include "ui/BaseScreen.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/ScreenManager.h"
#include "ui/ViewStack.h"

namespace muster::GamePlugins {

namespace {
constexpr float kShowFinishMargin = 0.1f;
constexpr float kFlowCheckDelay = 0.5f;
// Creation, enable and first-frame steps each count once.
constexpr int kLifecycleSteps = 3;

void logLine(const std::string& text) {
    engine::Log::info(text);
}
const char* flag(bool value) {
    return value ? "True" : "False";
}
}  // namespace

// Before `start` the handle may still be empty, so this falls back to whichever manager exists.
// The result can be null, and callers test it.
ScreenManager* BaseScreen::manager() const {
    if (ScreenManager* m = refStacks.get()) return m;
    return ScreenManager::CheckInstance();
}

void BaseScreen::onCreateScreen() {
    logLine("mysdk: Screen base onCreateScreen of " + name());
}
void BaseScreen::onShowScreen() {
    logLine("mysdk: Screen base onShowScreen of " + name());
}
void BaseScreen::onHideScreen() {
    logLine("mysdk: Screen base onHideScreen of " + name());
}
void BaseScreen::onDestroyScreen() {
    logLine("mysdk: Screen base onDestroyScreen of " + name());
}
void BaseScreen::onEnableControl() {
    logLine("mysdk: Screen base onEnableControl of " + name());
}
void BaseScreen::onDisableControl() {
    logLine("mysdk: Screen base onDisableControl of " + name());
}

void BaseScreen::callOnCreate() {
    if (isCallOncreate) return;
    // Set first, so that a hook leading back to this method does not run creation again.
    isCallOncreate = true;
    onCreateScreen();
}

void BaseScreen::initScreen() {
    // Reached from both awake and Show. The setup is repeated while the manager handle is empty,
    // since the manager may not exist yet when the screen is created.
    if (!initialised_ || !refStacks) {
        initialised_ = true;
        screenanimation = engine::Handle<UiAnimation>(getComponent<UiAnimation>());
        mSortOrder = transform().siblingIndex();
        if (ScreenManager* m = ScreenManager::CheckInstance()) refStacks = engine::Handle<ScreenManager>(m);
        if (screenanimation && showAnimationClip && hideAnimationClip) {
            screenanimation->addClip(*showAnimationClip);
            screenanimation->addClip(*hideAnimationClip);
        }
    }
    callOnCreate();
}

void BaseScreen::checkFlowScreen() {
    // Example: awake, onEnable and start bring the count to 3; an awake override that leaves out
    // the base call stops at 2 and raises. The test is "less than" because onEnable counts again
    // each time the screen is enabled.
    if (flagCheckFollow < kLifecycleSteps)
        throw std::logic_error("Screen flow is incorrect: " + name() +
                               " must run the base creation, enable and first-frame steps; check its "
                               "overrides of awake and onEnable");
}

void BaseScreen::awake() {
    ++flagCheckFollow;
    initScreen();
}

void BaseScreen::onEnable() {
    // Kept apart from `screenStatus`: this one follows the object being switched on and off, the
    // other follows the Show, Hide and Finish calls.
    screenStatusInLifecycle = ScreenStatus::Foreground;
    ++flagCheckFollow;
}

void BaseScreen::start() {
    // Counted before the check, which needs this step to reach its total.
    ++flagCheckFollow;
    checkFlowScreen();
    refStacks = engine::Handle<ScreenManager>(ScreenManager::Instance());
    // A screen that nobody has shown by its first frame shows itself, without a clip or callbacks.
    if (!isCallShow) Show(false, {}, {});
}

void BaseScreen::onDisable() {
    screenStatusInLifecycle = ScreenStatus::Background;
}

bool BaseScreen::onStack() const {
    ScreenManager* m = manager();
    return m && views::contains(m->screenStacks, this);
}

void BaseScreen::checkListCache() {
    if (ScreenManager* m = manager()) views::erase(m->cacheScreen, this);
}

void BaseScreen::ChangeSortOrder(int newSortOrder) {
    views::changeSortOrder(transform(), mSortOrder, newSortOrder);
}

float BaseScreen::GetAnimationClipDuration(const std::optional<UiClip>& clip) const {
    return views::clipDuration(screenanimation, clip);
}

void BaseScreen::cancelPendingHide() {
    if (pendingHide_) cancelInvoke(pendingHide_);
    // Zero stands for "nothing pending", so a second cancel does nothing.
    pendingHide_ = 0;
}

void BaseScreen::Show(bool isAni, Callback showCompletedCallback, Callback hideCompletedCallback) {
    logLine("mysdk: Screen base show " + name());
    ScreenManager* m = refStacks ? refStacks.get() : ScreenManager::Instance();
    if (!m) return;
    // The current screen ignores a repeated show entirely: no clip, no hook, and the callbacks
    // passed in are dropped.
    if (m->currentScreen.get() == this) {
        logLine("mysdk: Screen base show curr is this");
        return;
    }
    initScreen();
    if (!refStacks) refStacks = engine::Handle<ScreenManager>(m);
    // A hide step still waiting for its clip belongs to the hide this show replaces.
    cancelPendingHide();
    isCallShow = true;
    // A screen caught while its hide clip is playing returns with its show clip even if none was
    // asked for. The flag is also what AnimateHide later consults to decide whether to play the
    // hide clip.
    isAniShow = isAni || isAniHide;
    gameObject().setActive(true);
    // A hide step checks this status and lets the screen stay when it finds Foreground.
    screenStatus = ScreenStatus::Foreground;
    showCompletedCallback_ = std::move(showCompletedCallback);
    hideCompletedCallback_ = std::move(hideCompletedCallback);
    // Has to run before `currentScreen` is replaced, because it hides whichever screen is current
    // at that moment.
    if (!m->screenStacks.empty()) pushCurrScreenToBg();
    m->currentScreen = engine::Handle<BaseScreen>(this);
    if (onStack()) {
        // Asked by identity: cached positions go stale as siblings shift, so the top screen
        // may claim this screen's position.
        if (m->screenStacks.size() > 1 && m->top() && m->top() != this) MoveElementToTopStack(mSortOrder);
    } else {
        // Taken off the reuse list before it joins the stack, so that it is not listed in both.
        checkListCache();
        m->screenStacks.emplace_back(this);
    }
    // One place above the highest screen: with the top at position 2, this one asks for 3.
    if (m->top()) ChangeSortOrder(m->top()->mSortOrder + 1);
    AnimateShow(isAniShow);
    onShowScreen();
}

void BaseScreen::pushCurrScreenToBg() {
    logLine("mysdk: Screen base pushCurrScreenToBg " + name());
    ScreenManager* m = manager();
    if (!m) return;
    if (BaseScreen* current = m->currentScreen.get()) {
        logLine("mysdk: Screen base pushCurrScreenToBg " + current->name());
        // No callback is passed, so the one the outgoing screen had stored is replaced by an empty
        // one.
        current->Hide();
    }
}

void BaseScreen::AnimateShow(bool isAni) {
    logLine("mysdk: Screen base " + name() + " isAni=" + flag(isAni));
    if (isAni && screenanimation && showAnimationClip) {
        // The controls stay off until the clip has passed: a clip of 0.4 seconds leads to
        // OnShowFinish after 0.5.
        invoke([this] { OnShowFinish(); }, GetAnimationClipDuration(showAnimationClip) + kShowFinishMargin);
        screenanimation->play(showAnimationClip->name);
    } else {
        // A screen that left with its hide clip comes back in its shown pose.
        if (screenanimation) screenanimation->showPose();
        OnShowFinish();
    }
}

void BaseScreen::OnShowFinish() {
    logLine("mysdk: Screen base " + name() + " OnShowFinish");
    onEnableControl();
    if (showCompletedCallback_) {
        // Called through a copy, because the callback may show another screen or this one again
        // and so overwrite the member while it runs.
        Callback callback = showCompletedCallback_;
        callback();
    }
    // Checks the lifecycle count half a second later, which gives a screen shown before its first
    // frame time to run the remaining steps.
    invoke([this] { checkFlowScreen(); }, kFlowCheckDelay);
}

// Replays the show clip and its completion without changing the stack, the status or the current
// screen.
void BaseScreen::GotoForeground() {
    logLine("mysdk: Screen base GotoForeground " + name());
    if (screenanimation && showAnimationClip) {
        screenanimation->play(showAnimationClip->name);
        invoke([this] { OnShowFinish(); }, GetAnimationClipDuration(showAnimationClip));
    } else if (screenanimation) {
        screenanimation->showPose();
    }
}

void BaseScreen::Hide(Callback hideCompletedCallback) {
    logLine("mysdk: Screen base hide " + name());
    screenStatus = ScreenStatus::Background;
    hideCompletedCallback_ = std::move(hideCompletedCallback);
    // Comes before any clip, so the screen takes no input while it is leaving.
    onDisableControl();
    // The second test covers a screen that is active in the scene although Show was never called
    // on it. The screen stays on the stack, which lets Destroy bring it back once those above it
    // are finished.
    if (isCallShow || gameObject().activeInHierarchy()) {
        isCallShow = false;
        AnimateHide(false, false);
    }
}

void BaseScreen::Finish(bool isAni, Callback hideCompletedCallback) {
    logLine("mysdk: Screen base finish " + name());
    // Set to Destroy rather than Background; a waiting hide step treats both alike, as it stops
    // for Foreground alone.
    screenStatus = ScreenStatus::Destroy;
    hideCompletedCallback_ = std::move(hideCompletedCallback);
    onDisableControl();
    if (isCallShow) {
        isCallShow = false;
        AnimateHide(isAni, true);
    }
}

void BaseScreen::AnimateHide(bool isAni, bool isFinish) {
    logLine(std::string("mysdk: Screen base ") + name() + " AnimateHide, isAni=" + flag(isAni) +
            ", isFinish=" + flag(isFinish));
    isAniHide = false;
    // The hide clip plays only for a screen whose last Show was animated.
    if (isAniShow && screenanimation && hideAnimationClip) {
        screenanimation->play(hideAnimationClip->name);
        isAniHide = true;
        onHideScreen();
        // With the game clock stopped the wait is left out, and the screen goes on to leave
        // immediately below.
        if (engine::Time::timeScale() != 0) {
            // Keeps at most one hide step pending, so a screen does not leave twice.
            cancelPendingHide();
            pendingHide_ = invoke(
                [this, isFinish] {
                    // Cleared first, since this step has now fired and must not be cancelled later
                    // under its old number.
                    pendingHide_ = 0;
                    // A screen shown again since must stay; any other change (a finish during the
                    // clip, say) still lets the screen leave, or it would stay drawn beneath.
                    if (screenStatus == ScreenStatus::Foreground) return;
                    if (isFinish)
                        Destroy();
                    else
                        gotoBackground();
                },
                GetAnimationClipDuration(hideAnimationClip));
            return;
        }
    }
    if (isFinish)
        Destroy();
    else
        gotoBackground();
}

// Switches the screen off but leaves it on the stack. The callback runs before the order is reset,
// so the reset also takes in what the callback changed.
void BaseScreen::gotoBackground() {
    logLine("mysdk: Screen base gotoBackground " + name());
    isAniHide = false;
    gameObject().setActive(false);
    views::runStored(hideCompletedCallback_);
    if (ScreenManager* m = manager()) m->ResetOrder();
}

void BaseScreen::Destroy() {
    logLine("mysdk: Screen base Destroy " + name());
    isAniHide = false;
    ScreenManager* m = manager();
    if (m) {
        // Must precede the call to `top` below, or this screen could be picked as its own
        // successor.
        views::erase(m->screenStacks, this);
        // A finished screen is no longer current, also when it was the last one: left current,
        // a cached screen could never be shown again ("curr is this").
        if (m->currentScreen.get() == this) {
            // Cleared before the next screen is shown; otherwise that Show would find this one
            // still current and call Hide on it, replacing the callback that has yet to run.
            m->currentScreen.reset();
            if (BaseScreen* next = m->top()) next->Show(false, {}, {});
        }
    }
    if (isCache) {
        gameObject().setActive(false);
        if (m && !views::addOnce(m->cacheScreen, this))
            logLine("mysdk: Screen base Destroy " + name() + ", cache follow err");
    } else if (gameObject().activeSelf()) {
        // The callback and the hook below still use this object, so they rely on destroy not
        // freeing it at once.
        engine::GameObject::destroy(&gameObject());
    }
    // Runs after the next screen has been shown, so the callback already sees the new current
    // screen.
    views::runStored(hideCompletedCallback_);
    if (m) m->ResetOrder();
    onDestroyScreen();
}

void BaseScreen::MoveElementToTopStack(int order) {
    ScreenManager* m = manager();
    if (!m) return;
    logLine("mysdk: Screen base MoveElementToTopStack " + name() + ", order=" + std::to_string(order));
    // The empty function means no per-screen action: the move changes the order and leaves what is
    // switched on or off to Show and gotoBackground.
    views::moveToTop<BaseScreen>(m->screenStacks, order, this, {});  // screens keep their active state
}

}  // namespace muster::GamePlugins
