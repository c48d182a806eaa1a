/*
 * Runs a clock over a video and lets the target texture fetch the picture for the present time.
 * Preparing reads and opens the file once, Play rewinds the clock, and Update moves it on until
 * the duration is reached.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/assets/Content.h"
#include "engine/base/Console.h"
#include "engine/scene/Schema.h"
#include "engine/video/VideoDecoder.h"

namespace qs {
namespace {

const Registration<VideoPlayer> registration("VideoPlayer");

} // namespace

void VideoPlayer::Describe(Schema<VideoPlayer>& schema)
{
    schema.Field("url", &VideoPlayer::url).Operation("Play", &VideoPlayer::Play).Operation("Stop", &VideoPlayer::Stop);
}

// Defined here, where VideoDecoder is complete, as the unique_ptr to it requires.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string value)
{
    url = std::move(value);
    decoder.reset();
    prepared = playing = false;
    time = 0;
}

void VideoPlayer::SetTarget(std::shared_ptr<RenderTexture> value)
{
    if (target) target->SetFeed(nullptr);
    target = std::move(value);
    if (target) target->SetFeed(Ref<Feed>(this, *this));
}

void VideoPlayer::Prepare()
{
    // Marked before the attempt, so a file that failed is not read again until SetUrl clears the
    // mark.
    if (std::exchange(prepared, true)) return;
    try {
        const std::optional<std::string> bytes = Content::Read(url);
        if (!bytes) throw DataError(url + ": there is no such video");
        decoder = std::make_unique<VideoDecoder>(*bytes, url);
    } catch (const DataError& error) {
        Console::Error("{}", error.what());
    }
}

void VideoPlayer::Play()
{
    Prepare();
    time = 0;
    playing = decoder && IsActiveAndEnabled();
}

float VideoPlayer::Duration() const { return decoder ? decoder->Duration() : 0; }

void VideoPlayer::Update()
{
    if (!playing) return;
    time += Time::RealDelta();
    playing = time < Duration();
}

// Does not ask whether it is playing, so a stopped video can still deliver the picture at which
// its clock stands.
const Bitmap* VideoPlayer::NewPicture() { return decoder ? decoder->PictureAt(time) : nullptr; }

} // namespace qs
