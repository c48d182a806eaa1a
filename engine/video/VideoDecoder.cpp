/*
 * Splits an Ogg file into the packets of its first Theora stream, keeps them in memory and decodes
 * them up to the time asked for. Construction reads the headers and drops them, so that afterwards
 * a packet's index is its frame number. PictureAt then feeds the decoder in order and turns its
 * latest frame into the one bitmap that is handed out again and again; its contents last until the
 * next new picture.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/assets/Data.h"

#include <theora/theoradec.h>

#include <cstring>
#include <optional>

namespace qs {
namespace {

// Checked before the decoder is allocated, because the allocation grows with the sizes the header
// claims.
constexpr unsigned longestSide = 4096;

ogg_packet AsOggPacket(std::vector<unsigned char>& bytes, bool first = false)
{
    // The packet only points into the vector, which has to outlive it unchanged. The Theora
    // decoder accepts the first header only when it is marked as the beginning of the stream.
    return {bytes.data(), static_cast<long>(bytes.size()), first, false, -1, 0};
}

bool StartsTheora(const ogg_page& page)
{
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

/// ITU-R BT.601 with video levels, in 8-bit fixed point.
Pixel FromYCbCr(int y, int cb, int cr)
{
    // Adding 128 rounds to nearest before the shift. Luma 16 gives 0 and luma 235 gives 65390 >> 8
    // = 255; strong colours go beyond that range, hence the clamp.
    const auto channel = [luma = 298 * (y - 16) + 128](int chroma) {
        return static_cast<std::uint8_t>(std::clamp((luma + chroma) >> 8, 0, 255));
    };
    cb -= 128;
    cr -= 128;
    return {channel(409 * cr), channel(-100 * cb - 208 * cr), channel(516 * cb), 255};
}

} // namespace

VideoDecoder::VideoDecoder(const std::string& bytes, const std::string& fileName) : frames(ReadPackets(bytes))
{
    constexpr std::size_t headerCount = 3;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info);
    th_comment_init(&comment);
    // Asks for more than the headers alone, so a video that was accepted has at least one frame.
    bool valid = frames.size() > headerCount;
    for (std::size_t i = 0; valid && i < headerCount; ++i) {
        ogg_packet packet = AsOggPacket(frames[i], i == 0);
        valid = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
    }
    if (valid && std::max(info.frame_width, info.frame_height) <= longestSide && info.pic_width && info.pic_height) {
        context.reset(th_decode_alloc(&info, setup), th_decode_free);
    }
    // Freed before the throw, so that a refused file leaks neither; the decoder no longer needs
    // the setup once it is allocated.
    th_setup_free(setup);
    th_comment_clear(&comment);
    if (!context) throw DataError(fileName + ": not an Ogg Theora video");

    frames.erase(frames.begin(), frames.begin() + headerCount);
    framesPerSecond = static_cast<float>(info.fps_numerator) / static_cast<float>(info.fps_denominator);
    left = static_cast<int>(info.pic_x);
    top = static_cast<int>(info.pic_y);
    width = static_cast<int>(info.pic_width);
    height = static_cast<int>(info.pic_height);
}

std::vector<VideoDecoder::Packet> VideoDecoder::ReadPackets(const std::string& bytes)
{
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    if (char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()))) {
        std::memcpy(buffer, bytes.data(), bytes.size());
        ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    }

    std::vector<Packet> packets;
    std::optional<ogg_stream_state> stream;
    for (ogg_page page; const int found = ogg_sync_pageout(&sync, &page);) {
        // A negative result means that bytes were skipped to find the next page, so reading goes
        // on; zero ends the loop.
        if (found < 0) continue;
        if (!stream && StartsTheora(page)) ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
        // The stream refuses the pages of others, such as a sound track's.
        if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
        for (ogg_packet packet; const int taken = ogg_stream_packetout(&*stream, &packet);) {
            // Copied, because the packet's bytes belong to the stream, which is cleared below. A
            // negative result reports a gap and carries no packet.
            if (taken > 0) packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    if (stream) ogg_stream_clear(&*stream);
    ogg_sync_clear(&sync);
    return packets;
}

const Bitmap* VideoDecoder::PictureAt(float seconds)
{
    // Counts the frames to be decoded, not an index: at 25 frames a second, time 0 needs 1 and one
    // second needs 26. Times past the end stay at the last frame.
    const std::size_t wanted = std::min(static_cast<std::size_t>(seconds * framesPerSecond) + 1, frames.size());
    if (wanted == decodedFrames) return nullptr;
    // Frames build on those before them, so going back starts again at the first, which needs no
    // predecessor. Going forward cannot skip any either.
    if (wanted < decodedFrames) decodedFrames = 0;
    while (decodedFrames < wanted) {
        // A damaged frame leaves the one before it on show.
        const ogg_packet packet = AsOggPacket(frames[decodedFrames++]);
        th_decode_packetin(context.get(), &packet, nullptr);
    }
    Convert();
    return &picture;
}

void VideoDecoder::Convert()
{
    if (picture.pixels.empty()) picture = Bitmap(width, height);
    th_ycbcr_buffer planes{};
    if (th_decode_ycbcr_out(context.get(), planes) != 0 || !planes[0].data) return;

    // Colour planes may have half the width, half the height or both; then two neighbouring pixels
    // share a sample, and column 7 reads sample 3.
    const int shiftX = planes[1].width < planes[0].width, shiftY = planes[1].height < planes[0].height;
    // The stride, not the width, leads from row to row, since rows may be padded.
    const auto row = [&](int plane, int y) { return planes[plane].data + std::ptrdiff_t(y) * planes[plane].stride; };
    for (int y = top; y < top + height; ++y) {
        const unsigned char *luma = row(0, y), *cb = row(1, y >> shiftY), *cr = row(2, y >> shiftY);
        Pixel* out = &picture.At(0, y - top);
        for (int x = left, end = left + width; x < end; ++x)
            *out++ = FromYCbCr(luma[x], cb[x >> shiftX], cr[x >> shiftX]);
    }
}

} // namespace qs
