/*
 * Turns a short text into a single mesh of block characters and shows it on a label. Each
 * character is looked up as a few flat bars in cell units, which are then scaled by the height and
 * added as a white box with a larger dark one behind. Nothing is kept between calls, so every new
 * text builds its whole mesh again.
 */
#include "content/BlockText.h"

#include <memory>

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/scene/GameObject.h"

namespace muster::content {

namespace {

using namespace engine;

// Seven segments of a cell 0.6 wide and 1 tall: a top, b upper right, c lower right, d bottom,
// e lower left, f upper left, g middle.
constexpr int kSegments[10] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                               0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};
constexpr float kCell = 0.6f;
constexpr float kBar = 0.16f;
// A digit's bars span 0.6 + 0.16 = 0.76, so neighbouring digits stay 0.06 apart.
constexpr float kAdvance = 0.82f;
constexpr float kOutline = 0.09f;

struct Bar {
    Vec2 centre, size;
    float angle = 0;
};

std::vector<Bar> barsOf(char c) {
    std::vector<Bar> bars;
    float w = kCell, h = 1;
    if (c >= '0' && c <= '9') {
        int mask = kSegments[c - '0'];
        const Bar segs[7] = {
            {{0, h / 2}, {w, kBar}},  {{w / 2, h / 4}, {kBar, h / 2}},   {{w / 2, -h / 4}, {kBar, h / 2}},
            {{0, -h / 2}, {w, kBar}}, {{-w / 2, -h / 4}, {kBar, h / 2}}, {{-w / 2, h / 4}, {kBar, h / 2}},
            {{0, 0}, {w, kBar}}};
        // Bit i switches on segs[i], so the array must keep the order a to g: '4' is 0b1100110,
        // bits 1, 2, 5 and 6, giving b, c, f and g.
        for (int i = 0; i < 7; ++i)
            if (mask & (1 << i)) bars.push_back(segs[i]);
    } else if (c == '+') {
        bars.push_back({{0, 0}, {w, kBar * 1.2f}});
        bars.push_back({{0, 0}, {kBar * 1.2f, w}});
    } else if (c == '-') {
        bars.push_back({{0, 0}, {w, kBar * 1.2f}});
    } else if (c == 'X' || c == 'x') {
        bars.push_back({{0, 0}, {kBar * 1.2f, h * 0.85f}, 35});
        bars.push_back({{0, 0}, {kBar * 1.2f, h * 0.85f}, -35});
    }
    // An unknown character yields no bars but still advances, leaving a blank cell.
    return bars;
}

}  // namespace

MeshData blockTextMesh(const std::string& text, float height) {
    MeshData out;
    float width = float(text.size()) * kAdvance;
    // Centre of the first cell: "+12" is 2.46 wide, so its cells sit at -0.82, 0 and 0.82.
    float x = -width / 2 + kAdvance / 2;
    for (char c : text) {
        for (const Bar& b : barsOf(c)) {
            Vec3 at{(x + b.centre.x) * height, b.centre.y * height, 0};
            Vec3 euler{0, 0, b.angle};
            // Face towards -z, where the camera is; the outline sits just behind.
            mesh::append(out, mesh::box({b.size.x * height, b.size.y * height, 0.12f}, palette::textWhite),
                         mesh::transform(at + Vec3(0, 0, -0.06f), euler));
            mesh::append(out,
                         mesh::box({(b.size.x + kOutline) * height, (b.size.y + kOutline) * height, 0.1f},
                                   palette::textOutline),
                         mesh::transform(at + Vec3(0, 0, 0.04f), euler));
        }
        x += kAdvance;
    }
    return out;
}

void BlockLabel::setText(const std::string& text) {
    GateLabel::setText(text);
    auto* renderer = getComponent<MeshRenderer>();
    if (!renderer) renderer = &gameObject().addComponent<MeshRenderer>();
    // The height is read here, so changing it shows only after the next setText.
    renderer->mesh = std::make_shared<const MeshData>(blockTextMesh(text, height));
}

}  // namespace muster::content
