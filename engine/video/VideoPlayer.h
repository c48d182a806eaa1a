#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace qs {

class VideoDecoder;

/// Plays an Ogg Theora file of the content folder into a texture, in real time and without sound. A video that is
/// missing or broken is reported and counts as prepared and over at once, so that nobody waits for it for ever.
class VideoPlayer : public Component, public RenderTexture::Feed {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& Url() const { return url; }
    /// A path in the content folder, such as "SplashScreens/Quayside.ogv". Stops what is playing.
    void SetUrl(std::string value);
    const std::shared_ptr<RenderTexture>& Target() const { return target; }
    void SetTarget(std::shared_ptr<RenderTexture> value);

    void Prepare();
    bool IsPrepared() const { return prepared; }
    /// From the start; prepares it if need be. The last picture stays when it is over.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    /// In seconds; 0 until it is prepared.
    float Duration() const;

    void Update() override;
    void OnDisabled() override { Stop(); }
    const Bitmap* NewPicture() override;

private:
    std::string url;
    std::shared_ptr<RenderTexture> target;
    std::unique_ptr<VideoDecoder> decoder;
    bool prepared = false, playing = false;
    float time = 0;
};

} // namespace qs
