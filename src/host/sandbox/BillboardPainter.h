#pragma once
// The picture a sandbox billboard service puts on a surface it fills: the network's test colour
// under a striped band that marks it as a test ad, and its label in the project's face ("Test ad"
// large, then the rest of the label after its first " · ").

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace host {

std::shared_ptr<engine::Texture2D> paintBillboard(const std::string& network, const std::string& label);
// The same picture shared by every surface that shows it, painted again once none does. Main
// thread only.
std::shared_ptr<engine::Texture2D> sharedBillboardPicture(const std::string& network,
                                                          const std::string& label);

}  // namespace host
