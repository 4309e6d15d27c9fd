#pragma once
// Pictures from addresses for the services (promotion icons, native-ad images, avatars): one
// request at a time with a queue, answered from the file cache when the address was fetched
// before (a file that no longer decodes counts as not cached), else fetched (60 s at most),
// handed to the callback and stored in the cache as PNG. A failed fetch never calls back. Decoding
// and PNG encoding run off the main thread.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace engine {
class Image;
}

namespace muster {

using onLoadImageTexture = std::function<void(std::shared_ptr<engine::Texture2D> texture)>;

struct Object4Imageloadder {
    int type = 0;
    std::string url;
    engine::Handle<engine::Image> img;
    engine::Handle<engine::Component> spRender;
    onLoadImageTexture cbTT;
    int wImg = 0;
    int hImg = 0;
};

class ImageLoader : public engine::Component {
  public:
    static ImageLoader* Instance() { return Registration::get(); }

    static void loadImageTexture(const std::string& url, int w, int h, onLoadImageTexture cb);
    // The cache file name of an address, shared by downloads, pictures and cached web answers.
    static std::string url2nameData(const std::string& url, int typeData);
    static std::shared_ptr<engine::Sprite> CreateSprite(std::shared_ptr<engine::Texture2D> texture);
    // Stores the picture as PNG in the persistent data folder, as the name followed by ".png".
    static void SaveTexture(std::shared_ptr<engine::Texture2D> texture, const std::string& name);
    // When the data folder holds the name followed by ".png", a sprite of it goes to `action`.
    static void LoadSprite(const std::string& name, int width, int height,
                           std::function<void(std::shared_ptr<engine::Sprite>)> action);
    // As above with a name; with an empty name and a web address, fetches it, hands a sprite to
    // `action` and saves it under the empty name.
    engine::Routine LoadSprite(std::string path, std::string name, int width, int height,
                               std::function<void(std::shared_ptr<engine::Sprite>)> action);
    // A social profile picture of the user at the size, as a sprite.
    static void loadImageFB(const std::string& fbId, std::function<void(std::shared_ptr<engine::Sprite>)> s,
                            int w, int h);

    void loadTexttureFromCache(const std::string& name, int, int, onLoadImageTexture cbLoad);
    void saveTextturetocache(std::shared_ptr<engine::Texture2D> texture, const std::string& name);

    bool isloading = false;
    std::vector<Object4Imageloadder> listLoad;

    void awake() override;

    static constexpr int kTimeoutSeconds = 60;

  private:
    using Registration = engine::RegisteredInstance<ImageLoader, engine::SecondInstance::DestroyComponent>;
    void request(const std::string& url, int w, int h, onLoadImageTexture cb);
    engine::Routine requestRoutine(std::string url, onLoadImageTexture cb);
    engine::Routine cacheRoutine(std::string path, onLoadImageTexture cb);
    engine::Routine saveToCache(std::shared_ptr<engine::Texture2D> texture, std::string name);
    void next();

    // Cache files being written; shared with the routines writing them.
    std::shared_ptr<std::multiset<std::string>> writing_ = std::make_shared<std::multiset<std::string>>();
};

}  // namespace muster
