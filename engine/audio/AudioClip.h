#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace qs {

/// A piece of music or a sound: an Ogg Vorbis file, named by its path without the extension, such as "music/Menu".
/// It only describes the file, so its length is known with or without a sound device; the `Mixer` holds the samples.
class AudioClip {
public:
    static std::unique_ptr<AudioClip> Load(const std::string& name);
    static std::vector<std::string> List(const std::string& folder);

    AudioClip(std::string file, float length) : file(std::move(file)), length(length) {}

    /// The file's name without folder or extension.
    std::string Name() const;
    const std::string& File() const { return file; }
    /// In seconds.
    float Length() const { return length; }

private:
    std::string file;
    float length;
};

} // namespace qs
