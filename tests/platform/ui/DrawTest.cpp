// The draw list: drawing order, group alpha, what is skipped, clips, canvas scale and best fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiTestSupport.h"

using namespace engine;
using namespace uitest;

namespace {

// Builds small canvas trees on the fixture's engine, flattens them with buildUiDrawList and checks
// the resulting flat command list. The order of the commands is the painting order, so most checks
// read the list by index or compare it as a sequence. A new list is made for each draw, so what
// carries over between two draws in a test, such as a loaded texture, must live in the engine or
// its components. Renderer services come in as callbacks in UiResources, which lets a test count
// the calls or make them fail.
class DrawTest : public UiTest {
  protected:
    // With the default argument there is no text measurer and no texture loader, so tests that
    // need one pass their own resources.
    UiDrawList draw(const UiResources& resources = {}) {
        UiDrawList list;
        buildUiDrawList(engine, list, resources);
        return list;
    }
};

// Each box's image gets a red channel equal to its number, so commands name their source.
GameObject& numbered(GameObject& parent, int n) {
    auto& object = box(parent, "Box" + std::to_string(n), {0, 0, 10, 10});
    // Alpha starts at 1, so an alpha read from a command later is the product of the groups and
    // any alpha the test sets itself.
    object.getComponent<Image>()->colour = {float(n), 1, 1, 1};
    return object;
}

// Recovers the numbers given by numbered() from the red channel. Group alpha changes the alpha
// channel alone, so the number survives fading; clip, text and image commands are left out.
std::vector<int> order(const UiDrawList& list) {
    std::vector<int> seen;
    for (auto& c : list.commands)
        if (c.kind == UiCommand::Kind::Panel) seen.push_back(int(c.colour.r));
    return seen;
}

TEST_F(DrawTest, CanvasesDrawBySortOrderThenChildrenAfterParentsAndLaterSiblingsOnTop) {
    auto& top = pixelCanvas("Top", 5);
    // Made first but on sort order 5, so 9 still comes last: sort order outweighs creation order.
    numbered(top, 9);
    auto& main = pixelCanvas("Main", 0);
    auto& one = numbered(main, 1);
    numbered(one, 2);
    numbered(main, 4);
    // Added after 4, yet it draws before it, because the walk finishes the whole branch of 1
    // before moving on to the next sibling.
    numbered(one, 3);
    EXPECT_EQ(order(draw()), (std::vector<int>{1, 2, 3, 4, 9}));
    // Moving the parent takes its branch along: 1, 2 and 3 now all follow 4.
    one.transform().setAsLastSibling();
    EXPECT_EQ(order(draw()), (std::vector<int>{4, 1, 2, 3, 9}));
}

TEST_F(DrawTest, GroupAlphaMultipliesDownAndHiddenBranchesAddNothing) {
    auto& canvas = pixelCanvas();
    auto& outer = numbered(canvas, 1);
    outer.addComponent<CanvasGroup>().alpha = 0.5f;
    auto& inner = numbered(outer, 2);
    inner.addComponent<CanvasGroup>().alpha = 0.5f;
    auto& leaf = numbered(inner, 3);
    leaf.getComponent<Image>()->colour.a = 0.8f;
    auto& fresh = numbered(inner, 4);
    auto& own = fresh.addComponent<CanvasGroup>();
    // Cuts the chain of factors, so the 0.25 gathered from outer and inner does not reach this
    // box.
    own.ignoreParentGroups = true;
    own.alpha = 0.9f;

    auto list = draw();
    ASSERT_EQ(order(list), (std::vector<int>{1, 2, 3, 4}));
    // The factors multiply on the way down: 0.5 for box 1, 0.5 x 0.5 = 0.25 for box 2, 0.25 x 0.8
    // = 0.2 for box 3 with its own colour alpha, and a plain 0.9 for box 4.
    EXPECT_FLOAT_EQ(list.commands[0].colour.a, 0.5f);
    EXPECT_FLOAT_EQ(list.commands[1].colour.a, 0.25f);
    EXPECT_FLOAT_EQ(list.commands[2].colour.a, 0.2f);
    EXPECT_FLOAT_EQ(list.commands[3].colour.a, 0.9f);

    numbered(canvas, 5).setActive(false);
    numbered(canvas, 6).getComponent<Image>()->setEnabled(false);
    // A group at zero drops its whole branch. That includes box 4, although its own group ignores
    // its parents and has alpha 0.9, so box 1 is all that remains.
    inner.getComponent<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(order(draw()), (std::vector<int>{1}));
}

TEST_F(DrawTest, AMaskClipsItsChildrenBetweenAPushAndAPop) {
    auto& canvas = pixelCanvas();
    auto& view = box(canvas, "View", {100, 200, 300, 400});
    view.addComponent<Mask>();
    box(view, "Row", {0, 0, 300, 50});
    box(canvas, "After", {0, 0, 10, 10});
    auto list = draw();
    std::vector<UiCommand::Kind> kinds;
    for (auto& c : list.commands) kinds.push_back(c.kind);
    using K = UiCommand::Kind;
    // The view's own panel comes before the push, so a mask clips its children and not its own
    // graphic. The pop must come before the next sibling, or "After" would be clipped too.
    EXPECT_EQ(kinds, (std::vector<K>{K::Panel, K::PushClip, K::Panel, K::PopClip, K::Panel}));
    expectRect(list.commands[1].rect, {100, 200, 300, 400});
}

TEST_F(DrawTest, SizesScaleWithTheCanvasIntoScreenPixels) {
    // Half the 1080x1920 reference in both directions, so one canvas unit is half a pixel.
    Screen::of(engine).setSize(540, 960);
    auto& canvas = kit::canvas("Canvas", 0);
    Image& panel = kit::panel(canvas, "Panel", {800, 600});
    Text& text = kit::label(canvas, "Hello", "HELLO", 60, {800, 100});
    auto list = draw();
    ASSERT_EQ(list.commands.size(), 2u);
    const UiCommand& p = list.commands[0];
    // 800x600 units become 400x300 pixels, centred: (540 - 400) / 2 = 70 and (960 - 300) / 2 =
    // 330.
    expectRect(p.rect, {70, 330, 400, 300});
    EXPECT_FLOAT_EQ(p.cornerRadius, panel.cornerRadius / 2);
    EXPECT_FLOAT_EQ(p.borderWidth, panel.borderWidth / 2);
    EXPECT_EQ(p.gradientBottom, panel.gradientBottom);
    const UiCommand& t = list.commands[1];
    EXPECT_EQ(t.kind, UiCommand::Kind::Text);
    EXPECT_EQ(t.text, "HELLO");
    EXPECT_FLOAT_EQ(t.fontSize, 30) << "no measurer: the size stays, at the canvas scale";
    EXPECT_FLOAT_EQ(t.outlineWidth, text.outlineWidth / 2);
}

TEST_F(DrawTest, ALinearFillShortensAPanelAndKeepsItsEndsRound) {
    auto& canvas = pixelCanvas();
    auto& bar = box(canvas, "Bar", {100, 100, 400, 40});
    Image& image = *bar.getComponent<Image>();
    image.cornerRadius = 20;
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    auto list = draw();
    ASSERT_EQ(list.commands.size(), 1u);
    // A quarter of 400 is 100. The left edge and the height stay as they were.
    expectRect(list.commands[0].rect, {100, 100, 100, 40});
    // 2% of 400 leaves a strip 8 wide, so the radius of 20 has to come down to 8 / 2 = 4.
    image.fillAmount = 0.02f;
    list = draw();
    EXPECT_FLOAT_EQ(list.commands[0].cornerRadius, 4) << "the radius never exceeds half the shape";
    image.fillAmount = 0;
    EXPECT_TRUE(draw().commands.empty());
}

// Glyphs half as wide as they are tall; lines as tall as the size.
UiResources fixedWidthFont() {
    return {.measureText = [](const std::string& text, float size, FontId) {
        // "HELLO WORLD" at size 60 measures 11 x 60 x 0.5 = 330 wide and 60 tall.
        return Vec2(float(text.size()) * size * 0.5f, size);
    }};
}

TEST_F(DrawTest, BestFitShrinksTextUntilItFitsItsBox) {
    auto& canvas = pixelCanvas();
    auto& object = box(canvas, "Title", {0, 0, 200, 100});
    // Leaves the text as the one command, so commands[0] is the text in the checks below.
    object.getComponent<Image>()->setEnabled(false);
    Text& text = object.addComponent<Text>();
    text.text = "HELLO WORLD";  // 11 glyphs: 5.5 sizes wide
    text.fontSize = 60;
    text.bestFit = true;
    text.minFontSize = 10;
    struct Case {
        bool wrap;
        float minSize;
        // A range and not one value, so a search that stops just short of the largest fitting size
        // passes; the upper bound lies only a rounding margin above the exact limit.
        float low, high;
    };
    const Case cases[] = {
        {false, 10, 35.9f, 36.37f},  // one line: 5.5 x size <= 200
        {true, 10, 49.5f, 50.01f},   // two lines of 5 glyphs: 2 x size <= 100
        {false, 40, 40, 40},         // never below the floor
    };
    for (const auto& c : cases) {
        text.wrap = c.wrap;
        text.minFontSize = c.minSize;
        auto list = draw(fixedWidthFont());
        ASSERT_EQ(list.commands.size(), 1u);
        EXPECT_GE(list.commands[0].fontSize, c.low) << "wrap " << c.wrap << " floor " << c.minSize;
        EXPECT_LE(list.commands[0].fontSize, c.high) << "wrap " << c.wrap << " floor " << c.minSize;
    }
    // At 60 this measures 60x60, inside the box, so best fit does not shrink it. Nor does it carry
    // over the smaller size from the cases before.
    text.text = "HI";
    EXPECT_FLOAT_EQ(draw(fixedWidthFont()).commands[0].fontSize, 60) << "text that fits keeps its size";
}

TEST_F(DrawTest, PicturesLoadOnceThroughTheRenderer) {
    auto& canvas = pixelCanvas();
    Image& icon = kit::icon(canvas, "Coin", "ui/coin.svg", {64, 64});
    int loads = 0;
    UiResources resources{.loadTexture = [&](const std::string& path) {
        ++loads;
        // Zero stands for a picture that could not be loaded, as in the upload test below.
        return path == "ui/coin.svg" ? 7 : 0;
    }};
    // This first draw triggers the load. The second one uses a new list and still gets texture 7
    // without another call.
    draw(resources);
    auto list = draw(resources);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].kind, UiCommand::Kind::Image);
    EXPECT_EQ(list.commands[0].texture, 7);
    EXPECT_TRUE(list.commands[0].preserveAspect);
    EXPECT_EQ(loads, 1);
    // A new path makes the kept texture stale, so the next draw asks the loader once more.
    icon.setSprite("ui/gem.svg");
    draw(resources);
    EXPECT_EQ(loads, 2);
}

// The renderer out of texture memory: a picture made in code is logged once by name and draws
// as nothing, frame after frame, while the rest of the screen draws on.
TEST_F(DrawTest, APictureThatCannotBeUploadedIsLoggedOnceAndDrawsAsNothing) {
    auto& canvas = pixelCanvas();
    // Four pixels of four bytes each, 16 bytes in all, to match the 2x2 size.
    auto picture = std::make_shared<Texture2D>(2, 2, std::vector<uint8_t>(2 * 2 * 4, 255));
    picture->name = "flag";
    box(canvas, "Flag", {0, 0, 20, 20}).getComponent<Image>()->setSprite(Sprite::whole(picture));
    box(canvas, "Panel", {0, 30, 20, 20});
    int uploads = 0;
    std::vector<std::string> errors;
    int sink = Log::addSink({.line = [&](LogLevel level, std::string_view text) {
        // Makes a string of its own from the view, so the text can still be read after the logging
        // call has returned.
        if (level == LogLevel::Error) errors.emplace_back(text);
    }});
    UiResources resources{.createTexture = [&](int, int, const std::vector<uint8_t>&, TextureSampling) {
        ++uploads;
        return TextureId(0);
    }};
    // Several frames show that the failure is remembered: one upload attempt and one error in
    // total, not one for each frame.
    for (int frame = 0; frame < 3; ++frame) {
        UiDrawList list = draw(resources);
        ASSERT_EQ(list.commands.size(), 1u) << "frame " << frame;
        EXPECT_EQ(list.commands[0].kind, UiCommand::Kind::Panel);
    }
    Log::removeSink(sink);
    EXPECT_EQ(uploads, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("flag"), std::string::npos) << errors[0];
}

}  // namespace
