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

    /// The videos are named in the settings, whatever the folder holds.
    const std::vector<std::string>& GetSplashVideoNames(const std::string& directory) const;
    /// The picture's opacity, in its own colour.
    void SetAlpha(float alpha);

private:
    struct Splash {
        std::string name;
        /// None for a video.
        Asset<Picture> picture;
    };

    void OnCreated() override;
    std::vector<Splash> GetSplashAssets() const;
    Routine DisplayAllAssets();
    Routine DisplayNextAsset();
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

    /// In the order they are shown.
    std::vector<Splash> splashes;
    /// The next one to show.
    int splashIndex = 0;
    Ref<VideoPlayer> videoPlayer;
};

} // namespace qs
