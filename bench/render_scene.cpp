/*
 * Fills plain draw lists for a renderer to draw: world lists of mesh instances, blob shadows,
 * texts and particles, and a UI list of panels and texts. The meshes must be created first, since
 * the world scenes only refer to them by id. The effects scene takes the finished crowd scene and
 * appends to it, while the popup stands alone. Positions come from loop indices and fixed
 * constants, with no random source or kept state, so equal arguments give an equal frame.
 */
#include "render_scene.h"

#include <cmath>

#include "content/Props.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/ReferenceFigure.h"
#include "scene_view.h"

namespace bench {

using namespace engine;
namespace palette = engine::palette;

namespace {
constexpr float kRoadHalfWidth = 7;
constexpr float kRoadLength = 260;
constexpr int kTreesPerSide = 18;
constexpr float kFormationSpacing = 0.9f;

MeshInstance place(MeshId mesh, Vec3 position, Vec3 scale = Vec3(1), Colour tint = {1, 1, 1, 1},
                   float yawDegrees = 0) {
    return {mesh, mesh::transform(position, {0, yawDegrees, 0}, scale), tint};
}

UiCommand panel(UiRect rect, Colour top, Colour bottom, float radius, float border = 0,
                Colour borderColour = palette::panelBorder) {
    UiCommand c;
    c.rect = rect;
    c.colour = top;
    c.gradientBottom = bottom;
    c.cornerRadius = radius;
    c.borderWidth = border;
    c.borderColour = borderColour;
    return c;
}

UiCommand text(UiRect rect, const std::string& value, float size, Colour colour, float outline) {
    UiCommand c;
    c.kind = UiCommand::Kind::Text;
    c.rect = rect;
    c.text = value;
    c.fontSize = size;
    c.colour = colour;
    c.outlineWidth = outline;
    c.outlineColour = palette::textOutline;
    return c;
}

// A chunky button: a darker base under a raised face with a gradient, and an outlined label.
void button(UiDrawList& ui, UiRect rect, Colour top, Colour bottom, Colour base, const std::string& label) {
    constexpr float kDepth = 8, kRadius = 18, kBorder = 3;
    // The base goes in first so that the face and label land over it. It sits kDepth lower at the
    // same size, so a button takes up rect.h + 8 in height.
    ui.commands.push_back(
        panel({rect.x, rect.y + kDepth, rect.w, rect.h}, base, base, kRadius, kBorder, palette::textOutline));
    ui.commands.push_back(panel(rect, top, bottom, kRadius, kBorder, palette::textOutline));
    ui.commands.push_back(text(rect, label, 34, palette::textWhite, 3));
}
}  // namespace

SceneMeshes createSceneMeshes(Renderer& renderer) {
    SceneMeshes m;
    m.figure = renderer.createMesh(mesh::referenceFigure());
    m.enemy = renderer.createMesh(
        mesh::referenceFigure({palette::enemyRed, palette::enemyRedDark, palette::skin, palette::metalDark}));
    // White, so that the tint of each instance sets its colour: this one mesh serves the ground,
    // road, edges and markings. The figures and the coin carry their colours in the mesh and are
    // placed with a white tint.
    m.cube = renderer.createMesh(mesh::box({1, 1, 1}, {1, 1, 1, 1}));
    m.tree = renderer.createMesh(muster::content::treeMesh());
    m.gate = renderer.createMesh(mesh::roundedBox({1, 1, 1}, 0.08f, {1, 1, 1, 1}));
    m.coin = renderer.createMesh(mesh::cylinder(0.5f, 0.5f, 0.15f, 12, palette::coin));
    return m;
}

WorldDrawList crowdScene(const SceneMeshes& m, int figures) {
    WorldDrawList w;
    applyView(w, {.eye = {0, 11, -13}, .target = {0, 0, 9}, .fogStart = 40, .fogEnd = 150});

    // Ground, road, its edges and markings.
    w.instances.push_back(
        place(m.cube, {0, -0.5f, kRoadLength / 2 - 20}, {400, 1, kRoadLength + 200}, palette::grass));
    // Centred at z = 110, the road runs from -20 to 240. The slabs are stacked by small height
    // steps, road 0.05 above the grass and edges higher still, so that no two top faces share a
    // plane and flicker.
    w.instances.push_back(place(m.cube, {0, -0.45f, kRoadLength / 2 - 20},
                                {2 * kRoadHalfWidth, 1, kRoadLength}, palette::road));
    for (float side : {-1.0f, 1.0f})
        w.instances.push_back(place(m.cube, {side * (kRoadHalfWidth + 0.3f), -0.3f, kRoadLength / 2 - 20},
                                    {0.6f, 1, kRoadLength}, palette::roadEdge));
    // The two lines at a third of the half width, about -2.33 and 2.33, split the 14 wide road
    // into three equal lanes.
    for (float z = -16; z < kRoadLength - 20; z += 8)
        for (float lane : {-kRoadHalfWidth / 3, kRoadHalfWidth / 3})
            w.instances.push_back(place(m.cube, {lane, 0.02f, z}, {0.25f, 0.1f, 3}, palette::roadMarking));
    for (int i = 0; i < kTreesPerSide; ++i)
        for (float side : {-1.0f, 1.0f}) {
            // The right-hand trees stand 5 further on, so the two sides don't line up in pairs.
            float z = -10 + float(i) * 12 + (side > 0 ? 5 : 0);
            // The remainders vary distance and size in a repeating pattern: the distance from the
            // centre cycles through 11, 13, 15, 12 and 14, the scale through 0.9, 1.35, 1.2 and
            // 1.05.
            float x = side * (kRoadHalfWidth + 4 + float((i * 7) % 5));
            float s = 0.9f + float((i * 3) % 4) * 0.15f;
            w.instances.push_back(place(m.tree, {x, 0, z}, Vec3(s), {1, 1, 1, 1}, float(i * 40)));
            w.shadows.push_back({{x, 0, z}, 1.6f * s, 0.3f});
        }

    // The crowd: rings around its centre, nearest first; enemies in rows further on.
    int enemies = figures / 5;
    // The runners are what the rounded-down fifth leaves, so both groups add up to `figures`: 500
    // gives 100 enemies and 400 runners, 4 gives no enemies.
    int runners = figures - enemies;
    for (int i = 0; i < runners; ++i) {
        // The square root keeps the density even, as the area of a disc grows with the square of
        // its radius: runner 4 stands 1.8 from the centre, runner 16 stands 3.6.
        float radius = kFormationSpacing * std::sqrt(float(i));
        float angle = float(i) * 2.39996f;  // the golden angle spreads them evenly
        Vec3 p{std::cos(angle) * radius, 0, 2 + std::sin(angle) * radius * 0.8f};
        w.instances.push_back(place(m.figure, p, Vec3(1), {1, 1, 1, 1}, std::sin(float(i)) * 15));
        w.shadows.push_back({p, 0.5f, 0.35f});
    }
    for (int i = 0; i < enemies; ++i) {
        // Rows of twelve. The row is an integer division made before the conversion to float;
        // enemy 13 is in column 1 of row 1, at x = -4.9, z = 35.3.
        Vec3 p{-kRoadHalfWidth + 1 + float(i % 12) * 1.1f, 0, 34 + float(i / 12) * 1.3f};
        w.instances.push_back(place(m.enemy, p, Vec3(1), {1, 1, 1, 1}, 180));
        w.shadows.push_back({p, 0.5f, 0.35f});
    }
    // A pair of gates: blue for gain, red for loss.
    w.instances.push_back(place(m.gate, {-kRoadHalfWidth / 2, 1.6f, 22}, {kRoadHalfWidth - 0.4f, 3.2f, 0.3f},
                                palette::gateGain));
    // Each gate is 6.6 wide around x = -3.5 or 3.5, which leaves 0.4 between them, and its centre
    // at half its height puts its foot at y = 0.
    w.instances.push_back(place(m.gate, {kRoadHalfWidth / 2, 1.6f, 22}, {kRoadHalfWidth - 0.4f, 3.2f, 0.3f},
                                palette::gateLoss));
    return w;
}

WorldDrawList effectsScene(const SceneMeshes& m, int figures) {
    WorldDrawList w = crowdScene(m, figures);
    // The gates' numbers, just in front of their panels.
    auto label = [&](const char* text, float x) {
        WorldText t;
        t.model = mesh::transform({x, 1.7f, 21.7f});
        t.text = text;
        t.size = 2.2f;
        t.outline = 0.1f;
        t.outlineColour = palette::textOutline;
        w.texts.push_back(t);
    };
    label("X2", -kRoadHalfWidth / 2);
    label("-12", kRoadHalfWidth / 2);
    // Bursts: puffs where runners fell, sparks over the gates, coins flying up.
    int spark = 0;
    // `spark` runs on across the bursts, so each continues the pattern of angles, heights and
    // sizes instead of repeating it. Puffs fill a disc of radius `spread` and rise from the centre
    // by less than `spread`; the size factor stays from 0.6 to below 1.4. A count of zero adds
    // nothing and never reaches the division.
    auto burst = [&](Vec3 centre, int count, float spread, float size, Colour colour) {
        for (int i = 0; i < count; ++i, ++spark) {
            float a = float(spark) * 2.39996f, r = spread * std::sqrt(float(i) / float(count));
            Vec3 p = centre +
                     Vec3(std::cos(a) * r, std::fmod(float(spark) * 0.37f, 1.0f) * spread, std::sin(a) * r);
            w.particles.push_back({p, size * (0.6f + std::fmod(float(spark) * 0.13f, 0.8f)), colour});
        }
    };
    burst({-kRoadHalfWidth / 2, 2, 21.5f}, 120, 2.5f, 0.35f, palette::withAlpha(palette::gateGain, 0.8f));
    burst({3, 1, 6}, 80, 1.2f, 0.6f, palette::hex(0xFF8A3D, 0.75f));
    burst({-2, 1, 3}, 80, 1.0f, 0.5f, palette::hex(0xC8D0DC, 0.6f));
    for (int i = 0; i < 12; ++i) {
        Vec3 p{-1 + float(i % 4) * 0.7f, 2.5f + float(i / 4) * 0.6f, 10};
        // Built directly because place() can only turn about the vertical axis, and the coins also
        // need a pitch of 90 degrees.
        w.instances.push_back({m.coin, mesh::transform(p, {90, float(i) * 30, 0}, Vec3(0.5f)), {1, 1, 1, 1}});
    }
    return w;
}

UiDrawList popupUi(float width, float height) {
    UiDrawList ui;
    ui.commands.push_back(panel({0, 0, width, height}, palette::backdrop, palette::backdrop, 0));
    // Centred vertically with margins of 40 at the sides: a 540 by 960 screen gives a box at 40,
    // 180 that is 460 wide and 600 high.
    UiRect box{40, height * 0.5f - 300, width - 80, 600};
    ui.commands.push_back(panel(box, palette::panel, palette::panelBottom, 28, 5));
    UiRect header{box.x + 30, box.y - 30, box.w - 60, 80};
    ui.commands.push_back(panel(header, palette::panelHeader, palette::buttonBlueBase, 24, 4));
    ui.commands.push_back(text(header, "Level Complete!", 40, palette::textWhite, 4));
    ui.commands.push_back(text({box.x, box.y + 70, box.w, 60}, "+250", 56, palette::textGold, 4));
    // The progress bar to the next reward.
    UiRect track{box.x + 40, box.y + 160, box.w - 80, 40};
    ui.commands.push_back(
        panel(track, palette::progressTrack, palette::progressTrack, 20, 3, palette::textOutline));
    // The fill is inset by 4 on each side and its share is taken of the inner width: a track of
    // 380 gives 372 * 0.65 = 241.8. The label below is a separate literal, so the two must change
    // together.
    ui.commands.push_back(panel({track.x + 4, track.y + 4, (track.w - 8) * 0.65f, track.h - 8},
                                palette::progressFill, palette::grassDark, 16));
    ui.commands.push_back(text(track, "65%", 26, palette::textWhite, 3));
    float buttonWidth = box.w - 100;
    button(ui, {box.x + 50, box.y + 250, buttonWidth, 90}, palette::buttonGreen, palette::buttonGreenBottom,
           palette::buttonGreenBase, "Claim x3");
    button(ui, {box.x + 50, box.y + 365, buttonWidth, 90}, palette::buttonOrange, palette::buttonOrangeBottom,
           palette::buttonOrangeBase, "Next Level");
    button(ui, {box.x + 50, box.y + 480, buttonWidth, 80}, palette::buttonGrey, palette::buttonGreyBottom,
           palette::buttonGreyBase, "No, thanks");
    return ui;
}

}  // namespace bench
