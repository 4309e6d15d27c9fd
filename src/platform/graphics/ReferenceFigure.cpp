/*
 * Assembles the toy soldier by appending coloured primitives, each with its own transform, to a
 * single mesh. The constants above the function place the parts relative to the ground at y = 0,
 * and neighbouring parts overlap a little to hide the joints. The overload without arguments only
 * supplies the ally colours.
 */
#include "platform/graphics/ReferenceFigure.h"

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/Palette.h"

namespace engine::mesh {

namespace {
constexpr float kHeadRadius = 0.34f;
constexpr float kHeadY = 1.22f;
constexpr float kEyeRadius = 0.07f;
constexpr float kEyeSpacing = 0.12f;
constexpr Vec3 kBodySize{0.56f, 0.5f, 0.38f};
// The body spans 0.47 to 0.97, overlapping the leg tops at 0.48 and the head's lowest point at
// 0.88; moving it by more than 0.01 upwards opens a gap above the legs.
constexpr float kBodyY = 0.72f;
constexpr float kBodyBevel = 0.1f;
constexpr float kArmRadius = 0.09f;
constexpr float kArmLength = 0.5f;
constexpr float kArmX = 0.37f;
constexpr float kLegSize = 0.17f;
constexpr float kLegHeight = 0.48f;
constexpr float kLegX = 0.14f;
}  // namespace

MeshData referenceFigure(const FigureColours& colours) {
    MeshData figure;
    append(figure, sphere(kHeadRadius, 8, 4, colours.skin), transform({0, kHeadY, 0}));
    for (float side : {-1.0f, 1.0f}) {
        Vec3 eye{side * kEyeSpacing, kHeadY + 0.05f, kHeadRadius * 0.88f};
        append(figure, sphere(kEyeRadius, 4, 2, palette::eyeDark), transform(eye, Vec3(0), {1, 1.3f, 0.6f}));
    }
    append(figure, roundedBox(kBodySize, kBodyBevel, colours.body), transform({0, kBodyY, 0}));
    for (float side : {-1.0f, 1.0f}) {
        // Arms hang slightly away from the body.
        append(figure, capsule(kArmRadius, kArmLength, 5, 1, colours.bodyDark),
               transform({side * kArmX, kBodyY - 0.02f, 0}, {0, 0, side * 12.0f}));
        // Centred at half its height, so the soles rest on y = 0.
        append(figure, box({kLegSize, kLegHeight, kLegSize * 1.2f}, colours.bodyDark),
               transform({side * kLegX, kLegHeight * 0.5f, 0}));
    }
    // A sword held forward in the right hand: blade and cross guard.
    Vec3 hand{kArmX + 0.04f, kBodyY - 0.26f, 0.12f};
    // The blade is 0.62 long and centred 0.3 ahead, so it starts just behind the hand.
    append(figure, box({0.07f, 0.06f, 0.62f}, colours.weapon), transform(hand + Vec3(0, 0, 0.3f)));
    append(figure, box({0.24f, 0.06f, 0.06f}, palette::gold), transform(hand + Vec3(0, 0, 0.02f)));
    return figure;
}

MeshData referenceFigure() {
    return referenceFigure({palette::allyBlue, palette::allyBlueDark, palette::skin, palette::metal});
}

}  // namespace engine::mesh
