#include "game/screens/UnitPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/board/ChessContainerSO.h"
#include "game/flow/DataManager.h"
#include "game/units/AICharacter.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ModelView.h"

namespace muster {

namespace {
constexpr engine::Colour kLit{1, 1, 1, 1};
constexpr engine::Colour kSilhouette{0.16f, 0.13f, 0.25f, 1};
constexpr int kStatDigits = 6;
}  // namespace

std::string statText(float value) {
    if (!std::isfinite(value) || value == 0) return engine::toText(value);
    int whole = int(std::floor(std::log10(std::fabs(value)))) + 1;
    int decimals = std::max(0, kStatDigits - whole);
    return engine::toText(engine::parseFloat(engine::toFixed(value, decimals), value));
}

std::string cardName(ChessType type, int level) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", level);
    return std::string(type == ChessType::MELEE ? "Melee" : "Ranger") + digits;
}

AICharacter* showUnitModel(engine::ModelView& view, ChessType type, int level, bool locked,
                           const ChessContainerSO* table) {
    DataManager* data = DataManager::Instance();
    if (!table) table = data ? data->chessContainer.get() : nullptr;
    const ChessInfo* info = table ? table->GetChess(level, type) : nullptr;
    engine::GameObject* copy = info ? view.showTemplate(info->templatePath) : nullptr;
    if (!copy) {
        view.setModel(nullptr);
        return nullptr;
    }
    view.colour = locked ? kSilhouette : kLit;
    return copy->getComponent<AICharacter>();
}

}  // namespace muster
