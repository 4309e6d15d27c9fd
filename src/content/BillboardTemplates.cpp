// The billboards of the in-world ads, by resource path ("AdCanvas/<network>/<size>"): a board on
// two posts with a lit frame, two-sided, each face one textured surface in front of the board
// face on its parent, with a collider on the billboards' layer. Every network has `Size6x5`;
// Gadsme and Adverty also `Size4x3Video`. The house card is the default picture of every board.
#include <cmath>

#include "ads/ingame/billboard/AdCanvasLayer.h"
#include "ads/ingame/billboard/networks/AdTestHelper.h"
#include "ads/ingame/billboard/networks/AdvertyHelper.h"
#include "ads/ingame/billboard/networks/BidstackHelper.h"
#include "ads/ingame/billboard/networks/GadsmeHelper.h"
#include "ads/ingame/billboard/networks/GoogleHelper.h"
#include "content/BillboardContent.h"
#include "content/Props.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace muster::content {

namespace {
using namespace engine;

constexpr float kPostHeight = 2.2f;
constexpr float kBoardDepth = 0.16f;
constexpr float kFrameWidth = 0.14f;
// Distance between a picture and the board face behind it; lying in one plane, the two would
// flicker against each other.
constexpr float kSurfaceGap = 0.015f;
constexpr Colour kBoardFace = palette::hex(0x2A3145);
constexpr Colour kFrameLight = palette::hex(0xFFE9A8);
constexpr Colour kPostColour = palette::metalDark;
constexpr float kSurfaceGlow = 1.45f;

enum class Network { Gadsme, Adverty, Google, Bidstack, AdTest };

// Only Size6x5 keeps its literal dimensions; anything else gets 5.6 by 4.2, which is a 4:3 face.
Vec2 faceSize(AdCanvasSize size) {
    return size == AdCanvasSize::Size6x5 ? Vec2{6, 5} : Vec2{5.6f, 4.2f};
}

// Adds the network's surface record (and its service component) for one face.
void addSurface(Network network, BaseAdCanvasObject& board, GameObject& surface, MeshRenderer& mesh) {
    // Gadsme's record is a GadsmeInfo that also points at the placement component added here, so
    // this branch returns before the plain record is made. Both kinds of record hold the address
    // of the renderer, so they are of use only while the surface object lives.
    if (network == Network::Gadsme) {
        auto info = std::make_shared<GadsmeInfo>();
        info->mesh = &mesh;
        info->placement = &surface.addComponent<GadsmePlacement>();
        board.listAdInfo.push_back(info);
        return;
    }
    // Adverty needs a component on the surface but no pointer to it in the record, so it shares
    // the plain BaseAdInfo below.
    if (network == Network::Adverty) surface.addComponent<AdvertyUnit>();
    auto info = std::make_shared<BaseAdInfo>();
    info->mesh = &mesh;
    board.listAdInfo.push_back(info);
}

BaseAdCanvasObject& addBoard(Network network, GameObject& root) {
    switch (network) {
        case Network::Gadsme:
            return root.addComponent<GadsmeObject>();
        case Network::Adverty:
            return root.addComponent<AdvertyObject>();
        case Network::Google:
            return root.addComponent<GoogleObject>();
        case Network::Bidstack:
            return root.addComponent<BidstackObject>();
        case Network::AdTest:
            return root.addComponent<AdTestObject>();
    }
    // Each case above returns, so only a value outside the enumerators gets here.
    return root.addComponent<AdTestObject>();
}

void buildBillboard(GameObject& root, Network network, AdCanvasSize size) {
    // The board component has to exist before the faces, because addSurface appends to its
    // listAdInfo, the front face's record before the back's.
    BaseAdCanvasObject& board = addBoard(network, root);
    board.adType = size;
    const Vec2 face = faceSize(size);
    // The face starts at the top of the posts: one 5 high is centred at 2.2 + 2.5 = 4.7, which
    // puts its lower edge at 2.2.
    const float centreY = kPostHeight + face.y / 2;

    // The posts and the lit frame: the board objects, hidden on request.
    GameObject& posts = child(root, "Posts", {0, 0, 0});
    for (float x : {-face.x / 3, face.x / 3})
        placeMesh(posts, "Post", unitCylinder(), {x, kPostHeight / 2, 0}, {}, {0.22f, kPostHeight, 0.22f},
                  kPostColour);
    GameObject& frame = child(root, "Frame", {0, centreY, 0});
    // Outer size of the frame, 6.28 by 5.28 round a 6 by 5 face. The bars run the full outer
    // length on all four sides, which closes the corners.
    const float w = face.x + 2 * kFrameWidth, h = face.y + 2 * kFrameWidth;
    placeMesh(frame, "Top", unitBox(), {0, face.y / 2 + kFrameWidth / 2, 0}, {},
              {w, kFrameWidth, kBoardDepth * 1.4f}, kFrameLight);
    placeMesh(frame, "Bottom", unitBox(), {0, -face.y / 2 - kFrameWidth / 2, 0}, {},
              {w, kFrameWidth, kBoardDepth * 1.4f}, kFrameLight);
    placeMesh(frame, "Left", unitBox(), {-face.x / 2 - kFrameWidth / 2, 0, 0}, {},
              {kFrameWidth, h, kBoardDepth * 1.4f}, kFrameLight);
    placeMesh(frame, "Right", unitBox(), {face.x / 2 + kFrameWidth / 2, 0, 0}, {},
              {kFrameWidth, h, kBoardDepth * 1.4f}, kFrameLight);
    // The two faces hang from the root and not from these objects, so they stay out of whatever is
    // done to this list.
    board.listObBoard = {&posts, &frame};

    // Two faces, front and back, each a board face carrying its surface.
    const SharedMesh& surfaceMesh = billboardSurfaceMesh();
    for (int side = 0; side < 2; ++side) {
        const float turn = side == 0 ? 0.f : 180.f;
        GameObject& boardFace =
            placeMesh(root, side == 0 ? "FaceFront" : "FaceBack", unitBox(), {0, centreY, 0}, {0, turn, 0},
                      {face.x, face.y, kBoardDepth / 2}, kBoardFace);
        // The surface sits just before its face, unscaled by it.
        GameObject& surface = GameObject::create("Surface", &boardFace);
        // The parent is scaled to the face's size and a depth of 0.08. The unit square keeps that
        // width and height, while 2 / 0.16 = 12.5 cancels the depth, as 0.08 * 12.5 = 1.
        surface.transform().setLocalScale({1, 1, 2 / kBoardDepth});
        // Measured in the parent's scaled units: 0.5 reaches the box's front side and 0.015 * 12.5
        // = 0.1875 is the gap. Scaled back, 0.6875 * 0.08 = 0.055, half the box's 0.08 plus 0.015.
        // The back face is turned by 180 degrees, so its -z points outwards as well.
        surface.transform().setLocalPosition({0, 0, -(0.5f + kSurfaceGap * 2 / kBoardDepth)});
        surface.setLayer(kAdCanvasLayer);
        auto& mesh = surface.addComponent<MeshRenderer>();
        mesh.mesh = surfaceMesh;
        mesh.material().mainTexture = houseCard();
        // A lit screen: brighter than the daylight alone makes it.
        mesh.material().setFloat(Material::kIntensity, kSurfaceGlow);
        auto& collider = surface.addComponent<BoxCollider>();
        // One by one covers the whole face through the parent's scale, while the depth stays 0.05
        // because that axis is cancelled above.
        collider.setSize({1, 1, 0.05f});
        addSurface(network, board, surface, mesh);
    }
}

struct TemplateRow {
    const char* path;
    Network network;
    AdCanvasSize size;
};

// Registration and lookup both read this table. The network's name in the path is what
// billboardTemplates matches, and the enum value is what picks the components, so the two must
// agree in each row.
constexpr TemplateRow kTemplates[] = {
    {"AdCanvas/Gadsme/Size6x5", Network::Gadsme, AdCanvasSize::Size6x5},
    {"AdCanvas/Gadsme/Size4x3Video", Network::Gadsme, AdCanvasSize::Size4x3Video},
    {"AdCanvas/Adverty/Size6x5", Network::Adverty, AdCanvasSize::Size6x5},
    {"AdCanvas/Adverty/Size4x3Video", Network::Adverty, AdCanvasSize::Size4x3Video},
    {"AdCanvas/Google/Size6x5", Network::Google, AdCanvasSize::Size6x5},
    {"AdCanvas/Bidstack/Size6x5", Network::Bidstack, AdCanvasSize::Size6x5},
    {"AdCanvas/AdTest/Size6x5", Network::AdTest, AdCanvasSize::Size6x5},
};
}  // namespace

// A unit square facing -z, its picture upright and unmirrored as seen from there; both windings,
// so that it shows whichever way faces are culled.
const SharedMesh& billboardSurfaceMesh() {
    // Built on the first call and shared by later ones; the returned reference stays valid as long
    // as the program runs.
    static const SharedMesh mesh = [] {
        MeshData m;
        m.name = "BillboardSurface";
        const Vec4 white{1, 1, 1, 1};
        const Vec3 normal{0, 0, -1};
        // v is 0 at the upper edge and grows downwards, matching houseCard, which writes its top
        // row first.
        m.vertices = {{{0.5f, -0.5f, 0}, normal, white, {1, 1}},
                      {{-0.5f, -0.5f, 0}, normal, white, {0, 1}},
                      {{-0.5f, 0.5f, 0}, normal, white, {0, 0}},
                      {{0.5f, 0.5f, 0}, normal, white, {1, 0}}};
        m.indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
        return share(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<Texture2D> houseCard() {
    // A weak pointer, so the card is shared while some board still holds it, freed with the last
    // one and painted again on the next call.
    static std::weak_ptr<Texture2D> kept;
    if (auto live = kept.lock()) return live;
    constexpr int kW = 96, kH = 80;
    std::vector<uint8_t> rgba(size_t(kW * kH * 4));
    const Colour top = palette::allyBlue, bottom = palette::allyBlueDark, ring = palette::gold;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Runs from exactly 0 in the top row to exactly 1 in the last, hence the division by
            // kH - 1.
            const float t = float(y) / float(kH - 1);
            Colour c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                     top.b + (bottom.b - top.b) * t, 1};
            const bool border = x < 4 || y < 4 || x >= kW - 4 || y >= kH - 4;
            const float dx = float(x) - kW / 2.f, dy = float(y) - kH / 2.f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Distances are from the centre (48, 40): pixel (72, 40) has r = 24 and is gold, the
            // centre itself is white, and between 14 and 20 the gradient shows through.
            if (border || (r > 20 && r < 27))
                c = ring;
            else if (r <= 14)
                c = palette::eyeWhite;
            uint8_t* p = &rgba[size_t((y * kW + x) * 4)];
            p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255), p[3] = 255;
        }
    auto card = std::make_shared<Texture2D>(kW, kH, std::move(rgba));
    card->filterMode = FilterMode::Bilinear;
    card->wrapMode = TextureWrapMode::Clamp;
    kept = card;
    return card;
}

void registerBillboardTemplates(Engine& engine) {
    for (const TemplateRow& row : kTemplates)
        engine.registerTemplate(row.path,
                                [row](GameObject& root) { buildBillboard(root, row.network, row.size); });
}

std::vector<std::string> billboardTemplates(const char* network) {
    std::vector<std::string> paths;
    // The closing slash makes the whole name match, so "Ad" does not find "AdTest". Case counts,
    // an unknown network gives an empty list, and `network` must not be null.
    const std::string prefix = std::string("AdCanvas/") + network + "/";
    for (const TemplateRow& row : kTemplates)
        if (std::string(row.path).rfind(prefix, 0) == 0) paths.emplace_back(row.path);
    return paths;
}

}  // namespace muster::content
