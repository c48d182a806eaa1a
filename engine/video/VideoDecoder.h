#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

struct th_dec_ctx;

namespace qs {

/// Decodes the pictures of an Ogg Theora file that is held in memory, and only as far as somebody asks.
class VideoDecoder {
public:
    /// Throws `DataError`, naming `fileName`, when the bytes are no such video.
    VideoDecoder(const std::string& bytes, const std::string& fileName);

    float Duration() const { return static_cast<float>(frames.size()) / framesPerSecond; }
    /// The picture at that time, or null when it is the one given last. Going back decodes from the start.
    const Bitmap* PictureAt(float seconds);

private:
    using Packet = std::vector<unsigned char>;

    static std::vector<Packet> ReadPackets(const std::string& bytes);
    void Convert();

    std::vector<Packet> frames;
    float framesPerSecond = 1;
    std::shared_ptr<th_dec_ctx> context;
    std::size_t decodedFrames = 0;
    /// The picture is this part of the coded frame, whose sides are multiples of 16.
    int left = 0, top = 0, width = 0, height = 0;
    Bitmap picture;
};

} // namespace qs
