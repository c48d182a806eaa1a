/*
 * Looks pictures up in the world's store and gives out copies of their descriptions. Unless the
 * world is headless, loading also starts preparing the pixels in the background.
 */
#include "engine/render/Picture.h"

#include "engine/render/PictureStore.h"

namespace qs {

std::unique_ptr<Picture> Picture::Load(const std::string& name)
{
    PictureStore& store = World::Get<PictureStore>();
    const Picture* picture = store.Find(name);
    if (!picture) return nullptr;
    if (!World::Current().GetSettings().headless) store.Prefetch(*picture);
    return std::make_unique<Picture>(*picture);
}

std::vector<std::string> Picture::List(const std::string& folder) { return World::Get<PictureStore>().List(folder); }

} // namespace qs
