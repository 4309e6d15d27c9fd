/*
 * Builds the cross-promotion list from a JSON resource, turning picture names into addresses under
 * the given base. Problems in the table are gathered while reading and logged at the end, so they
 * do not stop the function from returning what it has built.
 */
#include "host/sandbox/SandboxPromotions.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/text/Json.h"
#include "platform/text/TableReader.h"

namespace host {

std::vector<std::shared_ptr<muster::PromoGameOb>> sandboxPromotions(const std::string& pictureBase) {
    std::vector<std::shared_ptr<muster::PromoGameOb>> games;
    auto* files = engine::Engine::current().service<engine::Files>();
    // Having no file service counts as having no resource: the list comes back empty and nothing
    // is logged.
    std::optional<std::string> text = files ? files->readResource(kSandboxPromotions) : std::nullopt;
    if (!text) return games;
    // Read as the authored table it is: a member of another kind is named in an error line.
    const std::string file = std::string(kSandboxPromotions) + ".json";
    engine::TableErrors errors;
    if (std::optional<engine::Json> doc = engine::readTableText(*text, file, errors)) {
        engine::TableReader table(*doc, file, errors);
        for (size_t i = 0; const engine::Json& entry : table.list("games")) {
            engine::TableReader r = table.entry(entry, file + ": game " + std::to_string(i++));
            auto game = std::make_shared<muster::PromoGameOb>();
            game->name = r.text("name", "");
            game->pkg = r.text("pkg", "");
            game->appid = r.text("appid", "");
            game->link = r.text("link", "");
            game->des = r.text("des", "");
            std::string icons;
            // With the base "b/", the pictures "x.png" and "y.png" become "b/x.png,b/y.png".
            for (const engine::Json& picture : r.listOr("icons"))
                icons += (icons.empty() ? "" : ",") + pictureBase + picture.asText();
            game->setImg(icons);
            // A blank name is not prefixed, since the bare base would look like a picture's
            // address.
            if (std::string imgV = r.text("imgV", ""); !imgV.empty()) game->imgV = pictureBase + imgV;
            games.push_back(std::move(game));
        }
    }
    for (const std::string& error : errors) engine::Log::error(error);
    return games;
}

}  // namespace host
