#pragma once
// The in-world billboards' content: their templates by path, the house card that is every
// board's default picture, and the services scene's billboard block.

#include <memory>
#include <string>
#include <vector>

#include "content/Props.h"

namespace engine {
class Engine;
class GameObject;
class Texture2D;
}  // namespace engine

namespace muster::content {

void registerBillboardTemplates(engine::Engine& engine);
// The template paths of one network ("Gadsme", "Adverty", "Google", "Bidstack", "AdTest").
std::vector<std::string> billboardTemplates(const char* network);
// Our own card, shown on boards that have no content yet.
std::shared_ptr<engine::Texture2D> houseCard();
const SharedMesh& billboardSurfaceMesh();
// The billboard manager and its networks under `root`, the networks first.
void wireBillboards(engine::GameObject& root);

}  // namespace muster::content
