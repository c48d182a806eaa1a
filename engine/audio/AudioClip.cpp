/*
 * Finds Ogg files in the content by name and describes them as clips, opening each one that is
 * loaded to measure its length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Content.h"
#include "engine/audio/OggReader.h"

namespace qs {

namespace {
constexpr const char* extension = ".ogg";
}

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& name)
{
    const std::string file = name + extension;
    if (!Content::Exists(file)) return nullptr;
    // The reader is gone after this line; a file it cannot decode throws `DataError` out of
    // `Load`.
    return std::make_unique<AudioClip>(file, OggReader(file).Length());
}

std::vector<std::string> AudioClip::List(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& file : Content::List(folder)) {
        if (file.ends_with(extension))
            names.push_back(std::filesystem::path(file).replace_extension().generic_string());
    }
    return names;
}

std::string AudioClip::Name() const { return std::filesystem::path(file).stem().string(); }

} // namespace qs
