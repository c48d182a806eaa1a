/*
 * Plays a sorted list of pictures and videos one after another, then reports that the splash
 * screens are done. `OnCreated` sets up the video target and the list before it starts the routine
 * that walks through it. Each step waits for the routine below it, so a picture's fades or a
 * video's playback must end before `splashIndex` moves on.
 */
#include "game/menus/SplashScreenMenu.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/MainManager.h"

namespace qs {

namespace {

const Registration<SplashScreenMenu> registration("SplashScreenMenu");

const std::string folder = "SplashScreens";
constexpr int videoWidth = 1920, videoHeight = 1080;
constexpr float pollTime = 0.1f;
/// A video plays unseen for this long, so that the screen never shows a texture that is still empty.
constexpr float videoLeadIn = 0.5f;

} // namespace

void SplashScreenMenu::Describe(Schema<SplashScreenMenu>& schema)
{
    schema.Field("splashVideoNames", &SplashScreenMenu::splashVideoNames)
        .Field("canvas", &SplashScreenMenu::canvas)
        .Field("image", &SplashScreenMenu::image)
        .Field("videoScreen", &SplashScreenMenu::videoScreen)
        .Field("fadeTime", &SplashScreenMenu::fadeTime)
        .Field("displayTime", &SplashScreenMenu::displayTime);
}

void SplashScreenMenu::OnCreated()
{
    const auto texture = std::make_shared<RenderTexture>(videoWidth, videoHeight);
    videoScreen->SetTexture(texture);
    videoPlayer = FindInChildren<VideoPlayer>();
    // The player draws into the same texture that the video screen shows.
    videoPlayer->SetTarget(texture);
    canvas->SetMode(Canvas::Mode::Camera);
    canvas->SetCamera(Camera::Main());

    splashes = GetSplashAssets();
    MainManager::SetSplashAssetsReady();
    // Started last, since the routine relies on the list and the video player.
    StartRoutine(DisplayAllAssets());
}

const std::vector<std::string>& SplashScreenMenu::GetSplashVideoNames(const std::string&) const
{
    return splashVideoNames;
}

void SplashScreenMenu::SetAlpha(float alpha) { image->SetAlpha(alpha); }

std::vector<SplashScreenMenu::Splash> SplashScreenMenu::GetSplashAssets() const
{
    std::vector<Splash> found;
    for (const Asset<Picture>& picture : LoadAssetFolder<Picture>(folder)) found.push_back({picture->Name(), picture});
    for (const std::string& name : GetSplashVideoNames(folder)) found.push_back({name, nullptr});
    // Case is ignored, so "a_logo" comes before "B_intro". The sort is stable, so of two equal
    // names the picture, added first, comes before the video.
    std::ranges::stable_sort(found, {}, [](const Splash& splash) { return ToLower(splash.name); });
    return found;
}

// An empty list skips the loop and is reported as done straight away.
Routine SplashScreenMenu::DisplayAllAssets()
{
    while (splashIndex < Count(splashes)) co_await DisplayNextAsset();
    MainManager::SetSplashScreensDone();
}

Routine SplashScreenMenu::DisplayNextAsset()
{
    const Splash splash = splashes[splashIndex];
    // The screen lies over the picture, and would hold the last frame of a video over the pictures after it.
    videoScreen->Object()->SetActive(false);
    if (splash.picture) co_await DisplaySprite(splash.picture);
    else co_await DisplayClip(folder + "/" + splash.name);
    ++splashIndex;
}

// With the default times a picture takes 0.8 + 1 + 0.8 = 2.6 seconds.
Routine SplashScreenMenu::DisplaySprite(Asset<Picture> picture)
{
    image->SetPicture(picture);
    co_await Fade(0, 1);
    co_await Seconds(displayTime);
    co_await Fade(1, 0);
}

Routine SplashScreenMenu::Fade(float from, float to)
{
    // A tween still running on this object would go on setting the opacity against the new one.
    Tween::Stop(Object());
    Tween::Value(Object(), from, to, fadeTime, [this](float alpha) { SetAlpha(alpha); });
    // The tween runs by itself; this wait of equal length is what holds the caller until the fade
    // is over.
    co_await Seconds(fadeTime);
}

Routine SplashScreenMenu::DisplayClip(std::string url)
{
    videoPlayer->SetUrl(url);
    // Preparing takes time, so playback waits until the player reports ready, checked every
    // `pollTime`.
    videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) co_await Seconds(pollTime);
    videoPlayer->Play();
    // One that cannot play has been reported, and is over before it began.
    if (!videoPlayer->IsPlaying()) co_return;

    co_await Seconds(videoLeadIn);
    // The screen stays on when the clip ends; `DisplayNextAsset` switches it off before the next
    // item.
    videoScreen->Object()->SetActive(true);
    while (videoPlayer->IsPlaying()) co_await Seconds(pollTime);
}

} // namespace qs
