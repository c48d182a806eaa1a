#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Canvas;
class Image;
class Picture;
class RawImage;
class VideoPlayer;

/// Shows the pictures of the folder "SplashScreens" and the listed videos in the order of their names, and tells the
/// start-up when the last is over.
class SplashScreenMenu : public Component {
public:
    static void Describe(Schema<SplashScreenMenu>& schema);

private:
    struct Splash {
        std::string name;
        /// None for a video.
        Asset<Picture> picture;
    };

    void OnCreated() override;
    std::vector<Splash> GetSplashAssets() const;
    Routine DisplayAllAssets(std::vector<Splash> splashes);
    Routine DisplaySprite(Asset<Picture> picture);
    Routine Fade(float from, float to);
    Routine DisplayClip(std::string url);

    /// Files of the folder "SplashScreens".
    std::vector<std::string> splashVideoNames;
    Ref<Canvas> canvas;
    Ref<Image> image;
    Ref<RawImage> videoScreen;
    float fadeTime = 0.8f;
    float displayTime = 1;

    Ref<VideoPlayer> videoPlayer;
};

} // namespace qs
