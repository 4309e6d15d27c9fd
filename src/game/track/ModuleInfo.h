#pragma once
// What a track module says of itself: its kind, length, width and turn (world units and
// degrees), its difficulty and the resource path of its template.

#include <string>
#include <vector>

namespace muster {

enum class ModuleType { Module_empty2 = 0, Jumping = 1, Module = 2, Speed = 3, Turning = 4 };

struct ModuleInfo {
    ModuleType type = ModuleType::Module;
    int id = 0;
    float length = 0;
    float width = 0;
    float turnAngle = 0;
    bool isOverBegin = false;
    bool isEmptyEnd = true;
    bool isUse4StartLevel = false;
    int hardlevel = 1;
    std::string pathRes = "Modules/";
};

// The module tables: the normal levels' modules one per level, the backward levels', and the
// pools by kind that a generated level draws from.
struct ModulesContainer {
    std::vector<ModuleInfo> mapStart;
    std::vector<ModuleInfo> backwardLevels;
    std::vector<ModuleInfo> mapItemJump;
    std::vector<ModuleInfo> mapItemModule;
    std::vector<ModuleInfo> mapItemSpeed;
    std::vector<ModuleInfo> mapItemTurning;
    std::vector<ModuleInfo> mapItemBonus;
};

}  // namespace muster
