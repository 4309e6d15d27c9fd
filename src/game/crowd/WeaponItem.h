#pragma once
// A gun the crowd can carry: a template path of the weapon object. The guns themselves come
// with the backward mode; in a normal run nobody fires.

#include <string>

namespace muster {

struct WeaponItem {
    std::string templatePath;
};

}  // namespace muster
