#pragma once

#include "game/ui/Menu.h"

namespace qs {

class Image;
class SkeletonGraphic;
class Text;

/// The screen shown while a location loads: a bar that never jumps, a walking figure and a hint.
class LoadingMenu : public Menu {
public:
    static void Describe(Schema<LoadingMenu>& schema);

    void Init() override;

    void ShowLoadingVisuals();
    void HideLoadingVisuals();
    /// Empties the bar, which then waits for the first progress.
    void ResetProgressBar();
    void ResetProgress() { ResetProgressBar(); }
    /// The bar eases towards this; from 1 on it fills evenly over the minimum loading time.
    void SetProgress(float progress) { actualProgress = std::min(progress, 1.0f); }
    bool LoadingBarInProgress() const { return barRoutine.IsRunning(); }

private:
    Routine AnimateBar();
    void SetLoadBarFill(float value);
    std::string GetRandomLoadingHint() const;
    void SetCharacter(Ref<SceneObject> characterTemplate);
    void SetRandomAnimation();

    Ref<SceneObject> loadingVisuals;
    Ref<Image> progressBar;
    Ref<SkeletonGraphic> character;
    Ref<Text> loadingHint;
    std::vector<std::string> genericLoadingScreenHints;

    bool initialized = false;
    RoutineHandle barRoutine;
    float actualProgress = 0;
};

} // namespace qs
