#include "host/sandbox/SandboxPromotions.h"

#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/text/Json.h"

namespace host {

std::vector<std::shared_ptr<muster::PromoGameOb>> sandboxPromotions(const std::string& pictureBase) {
    std::vector<std::shared_ptr<muster::PromoGameOb>> games;
    auto* files = engine::Engine::current().service<engine::Files>();
    std::optional<std::string> text = files ? files->readResource(kSandboxPromotions) : std::nullopt;
    engine::Json json = text ? engine::Json::parseOr(*text) : engine::Json();
    const engine::Json::List* list = json["games"].asList();
    if (!list) return games;
    for (const engine::Json& entry : *list) {
        auto game = std::make_shared<muster::PromoGameOb>();
        game->name = entry["name"].asText();
        game->pkg = entry["pkg"].asText();
        game->appid = entry["appid"].asText();
        game->link = entry["link"].asText();
        game->des = entry["des"].asText();
        std::string icons;
        if (const engine::Json::List* pictures = entry["icons"].asList())
            for (const engine::Json& picture : *pictures)
                icons += (icons.empty() ? "" : ",") + pictureBase + picture.asText();
        game->setImg(icons);
        if (!entry["imgV"].asText().empty()) game->imgV = pictureBase + entry["imgV"].asText();
        games.push_back(std::move(game));
    }
    return games;
}

}  // namespace host
